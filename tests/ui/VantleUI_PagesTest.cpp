// The behaviour every option page shares, over one table of the thirteen
// pages: what each loads for absent keys and writes back, what "Do not
// format" erases, what "Use global settings" copies and disables, and how
// an invalid entry holds the page.

#include "PagesFixture.h"

#include "VantleConstants.h"
#include "VantleMessages.h"

#include "Ui_Control.h"
#include "Ui_ControlTemplate.h"
#include "Ui_Ids.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace
{

// An own key of a page: the type it is stored under ('b', 'i', 's') and
// what an absent key loads as, in its text form.
struct OwnKey
{
    std::string key;
    // Selects how valueOf reads the key: 'b' through getBool, 'i' through getInt, and any other
    // letter, in practice 's', through getString.
    char type;
    // This is compared with valueOf's text: "0" or "1" for a bool, decimal digits for an int such
    // as "-1", and the raw string otherwise. Here "" means an empty string is stored, which
    // differs from "<absent>".
    std::string byDefault;
};

// A key that "Use global settings" ties to a global key.
using LinkedKey = std::pair<std::string, std::string>;

// An edit that refuses what is typed, and the message it shows.
struct BadEntry
{
    // Zero marks a page with no refusing edit. EditPageTest runs only on rows where this is
    // nonzero, so Preprocessor's empty entry is left out.
    int control = 0;
    std::string text;
    // Each test scripts an OK answer to a message box with exactly this text, once per refused
    // action.
    std::string message;
};

// One row per option page. Every PageTest test runs on all rows, and the three aliased suites
// below each run on a filtered subset.
struct PageCase
{
    // This position is used to index sheet.pages and is passed to SetActivePage and GetPage. It
    // equals the row's place in pageCases.
    int index;
    // caseName uses this as the parameterised test's suffix, so it must be unique and hold only
    // characters gtest accepts in a test name.
    std::string name;
    // Also serves as the help owner for every control on the page that is not one of the shared
    // ids listed in NamesItselfAndItsTemplate.
    int dialogId;
    std::string caption;
    int height;
    std::string previewName;
    std::string helpTopic;
    std::uint32_t helpContextBase;
    std::string doNotFormatKey;
    // This is empty for pages without the box, and those pages never read it. PointersRefs has a
    // key here but no disabled controls, so the Use-global checks skip it.
    std::string useGlobalSettingsKey;
    // Chooses whether control 347 is shown. It is also the filter for DoNotFormatPageTest.
    bool doNotFormatVisible;
    // These keys load with their own defaults, are erased by "Do not format", and are left
    // unchanged by "Use global settings".
    std::vector<OwnKey> ownKeys;
    // Each pair maps a page key to the global key it copies. An absent page key loads and saves as
    // an empty string.
    std::vector<LinkedKey> linkedKeys;
    // The controls "Use global settings" disables; empty: the page has none.
    std::vector<int> disabledByUseGlobal;
    BadEntry bad;
};

// Builds the four links that every page with a brace-delimited body shares. For example,
// body("NS") gives INDENT_NS_CONTENT→GLOBAL_INDENT_CONTENT, plus the before-open, after-open and
// before-close brace pairs.
std::vector<LinkedKey> body(const std::string& part)
{
    return {{"INDENT_" + part + "_CONTENT", "GLOBAL_INDENT_CONTENT"},
            {"WS_BEFORE_" + part + "_OPEN_BRACE", "GLOBAL_WS_BEFORE_OPEN_BRACE"},
            {"WS_AFTER_" + part + "_OPEN_BRACE", "GLOBAL_WS_AFTER_OPEN_BRACE"},
            {"WS_BEFORE_" + part + "_CLOSE_BRACE", "GLOBAL_WS_BEFORE_CLOSE_BRACE"}};
}

// Takes the left vector by value, appends the right one and returns the copy. This lets the table
// chain body(...) with extra literal links in one expression.
std::vector<LinkedKey> operator+(std::vector<LinkedKey> a, const std::vector<LinkedKey>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<LinkedKey> NO_LINKS;
// These are the controls that body links disable. The same ids appear among the shared controls
// whose help belongs to the Classes dialog (107).
const std::vector<int> BODY_CONTROLS{209, 210, 211, 213, 221};
// Copied into a std::string so that each BadEntry row holds its message by value.
const std::string WHITE_SPACE_ONLY = MSG_WHITE_SPACE_ONLY;

// Same appending rule as the LinkedKey overload, used to extend BODY_CONTROLS per page, for
// example {318, 319, 1029} on Functions.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The static local is built once on first use. It is shared by every instantiation and by
// pagesWhere, so the table is not rebuilt.
const std::vector<PageCase>& pageCases()
{
    static const std::vector<PageCase> cases = {
        {0, "Globals", 109, "Global Settings", 200, "GlobalsPreview", "Globals.htm", 0x10000000,
         "GLOBALS_DO_NOT_FORMAT", "", false,
         {{"TAB_SIZE", 'i', "4"}, {"CONVERT_WS", 'i', "1"}, {"LEFT_MARGIN", 's', ""},
          {"GLOBAL_INDENT_CONTENT", 's', ""}, {"GLOBAL_WS_AFTER_OPEN_PAREN", 's', ""},
          {"GLOBAL_WS_BEFORE_CLOSE_PAREN", 's', ""}, {"GLOBAL_WS_BEFORE_OPEN_BRACE", 's', ""},
          {"GLOBAL_WS_AFTER_OPEN_BRACE", 's', ""}, {"GLOBAL_WS_BEFORE_CLOSE_BRACE", 's', ""},
          {"GLOBAL_WS_BEFORE_COMMA", 's', ""}},
         NO_LINKS, {}, {209, "x", WHITE_SPACE_ONLY}},
        {1, "Classes", 107, "Classes, Structs and Unions", 200, "ClassesPreview", "Classes.htm", 0x20000000,
         "CLASS_DO_NOT_FORMAT", "CLASS_USE_GLOBAL_SETTINGS", true,
         {{"INDENT_ACCESS_SPEC_LABEL", 's', ""}, {"WS_AFTER_CLASS_NAME", 's', ""},
          {"WS_BEFORE_BASE_CLAUSES", 's', ""}, {"WS_BETWEEN_BASE_CLAUSES", 's', ""},
          {"ALIGN_CLASS_MEMBER_NAMES_LEFT", 'b', "0"}},
         body("CLASS") + std::vector<LinkedKey>{{"WS_BEFORE_BASE_CLAUSES_COMMA", "GLOBAL_WS_BEFORE_COMMA"}},
         BODY_CONTROLS + std::vector<int>{1029}, {250, "x", WHITE_SPACE_ONLY}},
        {2, "Enums", 292, "Enums", 200, "EnumsPreview", "Enums.htm", 0x30000000, "ENUMS_DO_NOT_FORMAT",
         "ENUM_USE_GLOBAL_SETTINGS", true,
         {{"WS_BETWEEN_ENUM_ELEMENTS", 's', ""}, {"ALIGN_ENUM_INITIALIZERS", 'b', "0"}},
         body("ENUM") + std::vector<LinkedKey>{{"WS_BEFORE_ENUM_COMMA", "GLOBAL_WS_BEFORE_COMMA"}},
         BODY_CONTROLS + std::vector<int>{1029}, {214, "\\x", WHITE_SPACE_ONLY}},
        {3, "Namespaces", 106, "Namespaces", 200, "NamespacesPreview", "Namespaces.htm", 0x40000000,
         "NAMESPACES_DO_NOT_FORMAT", "NS_USE_GLOBAL_SETTINGS", true, {}, body("NS"), BODY_CONTROLS,
         {211, "\\\"", WHITE_SPACE_ONLY}},
        {4, "Functions", 108, "Functions", 200, "FunctionsPreview", "Functions.htm", 0x50000000, "FN_DO_NOT_FORMAT",
         "FN_USE_GLOBAL_SETTINGS", true,
         {{"WS_AFTER_FN_DECL_RETURN_TYPE", 's', " "}, {"WS_AFTER_FN_NAME", 's', ""},
          {"WS_BETWEEN_FN_PARAMS", 's', ""}, {"WS_AFTER_FN_DEFN_RETURN_TYPE", 's', " "},
          {"ALIGN_FN_DECL_NAMES_LEFT", 'b', "0"}},
         body("FN") + std::vector<LinkedKey>{{"WS_AFTER_FN_OPEN_PAREN", "GLOBAL_WS_AFTER_OPEN_PAREN"},
                                             {"WS_BEFORE_FN_CLOSE_PAREN", "GLOBAL_WS_BEFORE_CLOSE_PAREN"},
                                             {"WS_BEFORE_FN_COMMA", "GLOBAL_WS_BEFORE_COMMA"}},
         BODY_CONTROLS + std::vector<int>{318, 319, 1029}, {279, "x", WHITE_SPACE_ONLY}},
        {5, "MemberInits", 110, "Member Initializer Lists", 200, "MemberInitsPreview", "InitializerLists.htm", 0,
         "MEMBERINITS_DO_NOT_FORMAT", "", true,
         {{"WS_BEFORE_CLASS_INIT_LIST", 's', ""}, {"WS_BEFORE_CLASS_INITS", 's', ""},
          {"WS_BETWEEN_CLASS_INITS", 's', ""}, {"WS_AFTER_CLASS_INIT_LIST", 's', ""},
          {"WS_BEFORE_CLASS_INITS_COMMA", 's', ""}},
         NO_LINKS, {}, {275, "x", WHITE_SPACE_ONLY}},
        {6, "Data", 291, "Variable Declarations", 200, "DataPreview", "Variables.htm", 0x70000000,
         "DATA_DO_NOT_FORMAT", "DATA_USE_GLOBAL_SETTINGS", true,
         {{"WS_AFTER_DD_TYPE_ID", 's', " "}, {"WS_BETWEEN_DD_ELEMENTS", 's', " "},
          {"ALIGN_DD_NAMES_LEFT", 'b', "0"}, {"ALIGN_DD_INITIALIZERS", 'b', "0"}},
         body("DD") + std::vector<LinkedKey>{{"WS_BEFORE_DD_COMMA", "GLOBAL_WS_BEFORE_COMMA"}},
         BODY_CONTROLS + std::vector<int>{1029}, {1022, "x", WHITE_SPACE_ONLY}},
        {7, "ControlStatements", 286, "Control Statements", 210, "ControlStatementsPreview",
         "ControlStatements.htm", 0x60000000, "CONTROL_STATEMENTS_DO_NOT_FORMAT",
         "CONTROL_STATEMENTS_USE_GLOBAL_SETTINGS", true,
         {{"INDENT_CS_CASE_LABELS", 's', ""}, {"INDENT_CS_CASE_CONTENT", 's', ""}, {"WS_AFTER_CS_KEY", 's', ""},
          {"WS_BETWEEN_CS_FOR_CLAUSES", 's', ""}, {"WS_BETWEEN_CS", 's', ""}, {"WS_AFTER_CS_CASE_LABELS", 's', ""}},
         body("CS") + std::vector<LinkedKey>{{"WS_AFTER_CS_OPEN_PAREN", "GLOBAL_WS_AFTER_OPEN_PAREN"},
                                             {"WS_BEFORE_CS_CLOSE_PAREN", "GLOBAL_WS_BEFORE_CLOSE_PAREN"}},
         BODY_CONTROLS + std::vector<int>{318, 319}, {306, "x", WHITE_SPACE_ONLY}},
        {8, "Preprocessor", 288, "Preprocessor Directives", 200, "PreprocessorPreview", "Preprocessor.htm", 0,
         "PPD_DO_NOT_FORMAT", "", false, {{"ALIGN_PPD_LEFT_MOST", 'b', "1"}}, NO_LINKS, {}, {}},
        {9, "Expressions", 289, "Expressions", 200, "ExpressionsPreview", "Expressions.htm", 0x80000000,
         "EXPR_DO_NOT_FORMAT", "EXPR_USE_GLOBAL_SETTINGS", true,
         {{"WS_BETWEEN_EXPR_OP_OPERANDS", 's', ""}, {"WS_AFTER_LBRACKET", 's', ""}, {"WS_BEFORE_RBRACKET", 's', ""},
          {"WS_AFTER_FN_CALL_NAME", 's', ""}, {"WS_BETWEEN_FN_CALL_ARGS", 's', ""}},
         {{"WS_AFTER_EXPR_OPEN_PAREN", "GLOBAL_WS_AFTER_OPEN_PAREN"},
          {"WS_BEFORE_EXPR_CLOSE_PAREN", "GLOBAL_WS_BEFORE_CLOSE_PAREN"},
          {"WS_BEFORE_FN_CALL_COMMA", "GLOBAL_WS_BEFORE_COMMA"}},
         {318, 319, 1029}, {320, "x", WHITE_SPACE_ONLY}},
        {10, "PointersRefs", 290, "Pointers && References", 200, "PointersReferencesPreview", "PointersRefs.htm", 0,
         "POINTERSREFS_DO_NOT_FORMAT", "POINTERSREFS_USE_GLOBAL_SETTINGS", true,
         {{"ASTERISK_ANCHOR", 'i', "-1"}, {"AMPERSAND_ANCHOR", 'i', "-1"}, {"WS_BETWEEN_ASTERISK_ANCHOR", 's', ""},
          {"WS_BETWEEN_AMPERSAND_ANCHOR", 's', ""}, {"HANGING_ASTERISK", 'b', "0"}, {"HANGING_AMPERSAND", 'b', "0"}},
         NO_LINKS, {}, {328, "x", WHITE_SPACE_ONLY}},
        {11, "Templates", 111, "Templates", 200, "TemplatesPreview", "Templates.htm", 0, "TEMPLATES_DO_NOT_FORMAT",
         "", true,
         {{"WS_BEFORE_TP_OPEN_BRACKET", 's', ""}, {"WS_AFTER_TP_OPEN_BRACKET", 's', ""},
          {"WS_BEFORE_TP_CLOSE_BRACKET", 's', ""}, {"WS_AFTER_TP_CLOSE_BRACKET", 's', ""},
          {"WS_BETWEEN_TP_PARAMS", 's', ""}, {"WS_BEFORE_TP_COMMA", 's', ""}},
         NO_LINKS, {}, {1031, "x", WHITE_SPACE_ONLY}},
        {12, "LineWrapping", 350, "Line Wrapping", 200, "LineWrappingPreview", "LineWrapping.htm", 0,
         "LINE_WRAP_DO_NOT_FORMAT", "", false,
         {{"LINE_WRAP", 'b', "0"}, {"RIGHT_MARGIN", 'i', "78"}, {"WRAP_STYLE", 'i', "1"}, {"WRAP_INDENT", 's', ""},
          {"EXPR_WRAP_STYLE", 'i', "2"}, {"SHIFT_WRAP_STYLE", 'i', "1"}, {"COMMA_WRAP_STYLE", 'i', "2"},
          {"LIST_WRAP_STRATEGY", 'i', "1"}},
         NO_LINKS, {}, {217, "", "Please enter an integer."}},
    };
    return cases;
}

// The key's value in its text form; "<absent>" when the scheme lacks it
// under that type.
std::string valueOf(const Vantle::PropertySet& scheme, const std::string& key, char type)
{
    bool flag = false;
    int number = 0;
    std::string text;
    // Non-matching letters fall to the default branch, so a mistyped type letter reads as a string
    // instead of failing.
    switch (type)
    {
    case 'b':
        // Renders a bool as "1" or "0" so it can be compared with byDefault text. A failed read
        // yields "<absent>", never a default.
        return scheme.getBool(key, flag) ? (flag ? "1" : "0") : "<absent>";
    case 'i':
        return scheme.getInt(key, number) ? std::to_string(number) : "<absent>";
    default:
        return scheme.getString(key, text) ? text : "<absent>";
    }
}

// PagesFixture supplies `sheet` and `ui`. GetParam selects the row that each helper and test works
// on.
class PageTest : public PagesFixture, public ::testing::WithParamInterface<PageCase>
{
protected:
    // No bounds check: the row's index must be below sheet.pages.size(), which holds for indices 0
    // to 12 when the sheet has all thirteen pages.
    VantleUI::StylesBasePage& page() { return *sheet.pages[static_cast<std::size_t>(GetParam().index)]; }

    // An ASSERT inside a void helper returns only from the helper, so a failed activation does not
    // stop the calling test.
    void activate() { ASSERT_TRUE(sheet.SetActivePage(GetParam().index)); }

    // The visible controls that a user addresses.
    std::vector<int> addressedControls()
    {
        // Keeps only controls a user acts on. Labels, group boxes, IDC_STATIC and hidden controls
        // such as an invisible 347 are left out, so they are never checked against the disabled
        // list.
        std::vector<int> ids;
        for (const Ui::ControlTemplate& control : page().GetTemplate().controls)
            if (control.id != Ui::IDC_STATIC && !control.has(Ui::hidden) &&
                control.kind != Ui::ControlKind::staticText && control.kind != Ui::ControlKind::groupBox)
                ids.push_back(control.id);
        return ids;
    }
};

// Checks the page's identifying accessors against its row, then checks every control's geometry
// and help id in the template.
TEST_P(PageTest, NamesItselfAndItsTemplate)
{
    const PageCase& c = GetParam();
    EXPECT_EQ(sheet.GetPage(c.index), &page());
    EXPECT_EQ(page().caption(), c.caption);
    EXPECT_EQ(page().GetTemplate().id, c.dialogId);
    EXPECT_EQ(page().GetTemplate().width, 280);
    EXPECT_EQ(page().GetTemplate().height, c.height);
    EXPECT_EQ(page().previewName(), c.previewName);
    EXPECT_EQ(page().helpTopic(), c.helpTopic);
    EXPECT_EQ(page().helpContextBase(), c.helpContextBase);
    EXPECT_EQ(page().doNotFormatKey(), c.doNotFormatKey);
    EXPECT_EQ(page().useGlobalSettingsKey(), c.useGlobalSettingsKey);
    EXPECT_EQ(page().propertySet(), &sheet.scheme);

    const Ui::DialogTemplate& dialog = page().GetTemplate();
    EXPECT_EQ(dialog.font, (Ui::Font{"MS Sans Serif", 8}));
    const Ui::ControlTemplate* doNotFormat = dialog.findControl(347);
    ASSERT_NE(doNotFormat, nullptr);
    // The hidden flag must be the inverse of the row's visibility. For example, Globals (false)
    // must have 347 hidden.
    EXPECT_EQ(doNotFormat->has(Ui::hidden), !c.doNotFormatVisible);
    for (const Ui::ControlTemplate& control : dialog.controls)
    {
        // Every template is 280 wide, so each control's right edge must stay within it.
        EXPECT_LE(control.rect.right, dialog.width) << control.id << " " << control.text;
        // A drop-down list's rectangle includes its opened list.
        if (control.kind != Ui::ControlKind::dropDownList)
        {
            EXPECT_LE(control.rect.bottom, dialog.height) << control.id << " " << control.text;
        }
        // Counts take digits only, white space scrolls sideways.
        if (control.kind == Ui::ControlKind::edit)
        {
            // EXPECT_NE on two bools requires exactly one of the flags. An edit with both flags,
            // or with neither, fails.
            EXPECT_NE(control.has(Ui::digitsOnly), control.has(Ui::scroll)) << control.id;
        }
        if (control.kind == Ui::ControlKind::groupBox)
        {
            EXPECT_GT(control.rect.Height(), 0) << control.text;
        }
        if (control.kind == Ui::ControlKind::staticText || control.kind == Ui::ControlKind::groupBox)
            continue;
        // The shared controls carry the help of their owner pages.
        const int id = control.id;
        // These ids appear on several pages, but their help ids are taken from the Classes dialog.
        // For example, control 209 on Enums (292) expects helpIdOf(107, 209), while 318 and 319
        // come from ControlStatements (286).
        const bool body = id == 209 || id == 210 || id == 211 || id == 213 || id == 221 || id == 229 || id == 347 ||
                          id == 1029;
        const int owner = body ? 107 : (id == 318 || id == 319) ? 286 : c.dialogId;
        EXPECT_EQ(control.helpId, Ui::helpIdOf(owner, id)) << id;
    }
}

TEST_P(PageTest, AbsentKeysShowDefaultsReportAModificationAndAreSavedWithTheirTypes)
{
    const PageCase& c = GetParam();
    // An empty scheme makes every key absent. The flag and the counter are reset so that only this
    // load's effect is measured.
    sheet.setPropertySet(Vantle::PropertySet("Empty"));
    page().SetModified(false);
    sheet.modifications = 0;

    // Loading into the controls marks the page modified only when an own key was absent.
    // Namespaces, which has only linked keys, must report no change.
    ASSERT_TRUE(page().UpdateData(false));
    EXPECT_EQ(page().isModified(), !c.ownKeys.empty());
    EXPECT_EQ(sheet.modifications > 0, !c.ownKeys.empty());

    // Saving back must write each own default with its type and each linked key as an empty
    // string.
    ASSERT_TRUE(page().UpdateData(true));
    for (const OwnKey& own : c.ownKeys)
        EXPECT_EQ(valueOf(sheet.scheme, own.key, own.type), own.byDefault) << own.key;
    for (const LinkedKey& linked : c.linkedKeys)
        EXPECT_EQ(valueOf(sheet.scheme, linked.first, 's'), "") << linked.first;
    EXPECT_EQ(valueOf(sheet.scheme, c.doNotFormatKey, 'b'), "0");
    // Only pages that disable controls under "Use global settings" are expected to write its key
    // as false. PointersRefs is skipped.
    if (!c.disabledByUseGlobal.empty())
    {
        EXPECT_EQ(valueOf(sheet.scheme, c.useGlobalSettingsKey, 'b'), "0");
    }
}

// The pages whose "Do not format" box the user can click.
using DoNotFormatPageTest = PageTest;

// Only runs on the ten pages whose "Do not format" box is visible.
TEST_P(DoNotFormatPageTest, ErasesExactlyThePagesKeysAndUncheckingWritesDefaults)
{
    const PageCase& c = GetParam();
    installCompleteScheme();
    const Vantle::PropertySet before = sheet.scheme;
    activate();

    ui.click(page(), 347);
    EXPECT_EQ(valueOf(sheet.scheme, c.doNotFormatKey, 'b'), "1");
    // The expected scheme is the earlier scheme with only these changes: the flag set true and
    // every own and linked key removed. Any other difference fails the equality check.
    Vantle::PropertySet expected = before;
    expected.setBool(c.doNotFormatKey, true);
    for (const OwnKey& own : c.ownKeys)
        expected.erase(own.key);
    for (const LinkedKey& linked : c.linkedKeys)
        expected.erase(linked.first);
    EXPECT_EQ(sheet.scheme, expected);
    // The use-global key stays.
    if (!c.disabledByUseGlobal.empty())
    {
        EXPECT_TRUE(sheet.scheme.has(c.useGlobalSettingsKey));
    }
    // Labels and group boxes are greyed with the controls.
    for (const Ui::ControlTemplate& control : page().GetTemplate().controls)
        EXPECT_EQ(page().GetDlgItem(control.id).IsWindowEnabled(), control.id == 347) << control.text;
    EXPECT_TRUE(page().isModified());

    // The second click unchecks the box. The erased keys come back with their defaults, not with
    // the values held before erasing.
    ui.click(page(), 347);
    EXPECT_EQ(valueOf(sheet.scheme, c.doNotFormatKey, 'b'), "0");
    for (const Ui::ControlTemplate& control : page().GetTemplate().controls)
        if (control.kind == Ui::ControlKind::staticText || control.kind == Ui::ControlKind::groupBox)
        {
            EXPECT_TRUE(page().GetDlgItem(control.id).IsWindowEnabled()) << control.text;
        }
    for (const OwnKey& own : c.ownKeys)
        EXPECT_EQ(valueOf(sheet.scheme, own.key, own.type), own.byDefault) << own.key;
    for (const LinkedKey& linked : c.linkedKeys)
        EXPECT_EQ(valueOf(sheet.scheme, linked.first, 's'), "") << linked.first;
}

// The pages with "Use global settings".
using UseGlobalSettingsPageTest = PageTest;

// Runs on the seven pages whose disabled list is non-empty.
TEST_P(UseGlobalSettingsPageTest, CopiesTheGlobalsAndDisablesExactlyTheLinkedControls)
{
    const PageCase& c = GetParam();
    installCompleteScheme();
    Vantle::PropertySet scheme = sheet.scheme;
    // Each global gets a distinct non-empty value, so a copied value is told apart from an
    // untouched or empty one. For example, a comma link must read " \t ".
    scheme.setString(GLOBAL_INDENT_CONTENT, "\t\t");
    scheme.setString(GLOBAL_WS_BEFORE_OPEN_BRACE, "\n");
    scheme.setString(GLOBAL_WS_AFTER_OPEN_BRACE, "\n\n");
    scheme.setString(GLOBAL_WS_BEFORE_CLOSE_BRACE, "\r\n");
    scheme.setString(GLOBAL_WS_AFTER_OPEN_PAREN, "   ");
    scheme.setString(GLOBAL_WS_BEFORE_CLOSE_PAREN, "\t");
    scheme.setString(GLOBAL_WS_BEFORE_COMMA, " \t ");
    sheet.setPropertySet(scheme);
    std::vector<std::string> ownBefore;
    // Own values are snapshotted in table order so that they can be compared index by index after
    // the click.
    for (const OwnKey& own : c.ownKeys)
        ownBefore.push_back(valueOf(sheet.scheme, own.key, own.type));
    activate();

    // Control 229 is the "Use global settings" box. Clicking it sets the flag and copies each
    // global into its linked key.
    ui.click(page(), 229);
    EXPECT_EQ(valueOf(sheet.scheme, c.useGlobalSettingsKey, 'b'), "1");
    for (const LinkedKey& linked : c.linkedKeys)
        EXPECT_EQ(valueOf(sheet.scheme, linked.first, 's'), valueOf(sheet.scheme, linked.second, 's'))
            << linked.first;
    // The page's own keys keep their values.
    for (std::size_t i = 0; i < c.ownKeys.size(); ++i)
        EXPECT_EQ(valueOf(sheet.scheme, c.ownKeys[i].key, c.ownKeys[i].type), ownBefore[i]) << c.ownKeys[i].key;
    const std::vector<int>& disabled = c.disabledByUseGlobal;
    // Each addressed control must be enabled exactly when it is missing from the row's list. On
    // Expressions, only 318, 319 and 1029 are disabled.
    for (int id : addressedControls())
        EXPECT_EQ(page().GetDlgItem(id).IsWindowEnabled(),
                  std::find(disabled.begin(), disabled.end(), id) == disabled.end())
            << id;
    // The reload shows the copied values (the comma's and the parens' are
    // never empty here).
    EXPECT_FALSE(page().GetDlgItem(c.disabledByUseGlobal.back()).GetWindowText().empty());
}

// The pages with an edit that can refuse what is typed.
using EditPageTest = PageTest;

// Message answers are scripted before the action that raises them, because the box appears during
// that action.
TEST_P(EditPageTest, AnInvalidEntryShowsTheMessageKeepsTheFocusWritesNoOwnKeyAndHoldsThePage)
{
    const PageCase& c = GetParam();
    installCompleteScheme();
    activate();
    const Vantle::PropertySet before = sheet.scheme;

    ui.answerMessageBox(c.bad.message, Ui::IDOK);
    // Typing refused text shows the message, keeps the focus on the edit, leaves the scheme
    // unchanged and leaves the page unmodified.
    ui.type(page(), c.bad.control, c.bad.text);
    EXPECT_EQ(ui.focusedControl(page()), c.bad.control);
    EXPECT_EQ(sheet.scheme, before);
    EXPECT_FALSE(page().isModified());

    // Any page other than this one will do: Globals (index 0) tries tab 1, and every other page
    // tries tab 0.
    const int other = c.index == 0 ? 1 : 0;
    ui.answerMessageBox(c.bad.message, Ui::IDOK);
    // Leaving the page shows the message again. clickTab returns false and the active page stays
    // the same.
    EXPECT_FALSE(ui.clickTab(sheet, other));
    EXPECT_EQ(sheet.GetActivePage(), &page());
}

// The built-in schemes name every key, so loading them must neither modify the page nor bump the
// sheet's counter.
TEST_P(PageTest, TheBuiltInSchemesOpenUnmodified)
{
    for (const char* name : {"Default", "Attached", "Stroustrup"})
    {
        sheet.modifications = 0;
        sheet.setPropertySet(builtIn(name));
        page().SetModified(false);
        ASSERT_TRUE(page().UpdateData(false));
        EXPECT_FALSE(page().isModified()) << name;
        EXPECT_EQ(sheet.modifications, 0) << name;
    }
}

std::string caseName(const ::testing::TestParamInfo<PageCase>& instance)
{
    return instance.param.name;
}

// Copies the table rows that match the predicate, keeping their order. Each instantiation below
// gets its own subset.
template <typename Predicate>
std::vector<PageCase> pagesWhere(Predicate predicate)
{
    std::vector<PageCase> chosen;
    std::copy_if(pageCases().begin(), pageCases().end(), std::back_inserter(chosen), predicate);
    return chosen;
}

// PageTest runs on all thirteen rows. The aliases are separate suites: "Do not format" on the ten
// visible rows, "Use global settings" on the seven with disabled controls, and the edit test on
// the twelve rows with a refusing edit.
INSTANTIATE_TEST_SUITE_P(EveryPage, PageTest, ::testing::ValuesIn(pageCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Pages, DoNotFormatPageTest,
                         ::testing::ValuesIn(pagesWhere([](const PageCase& c) { return c.doNotFormatVisible; })),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Pages, UseGlobalSettingsPageTest,
                         ::testing::ValuesIn(pagesWhere([](const PageCase& c) {
                             return !c.disabledByUseGlobal.empty();
                         })),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Pages, EditPageTest,
                         ::testing::ValuesIn(pagesWhere([](const PageCase& c) { return c.bad.control != 0; })),
                         caseName);

} // namespace
