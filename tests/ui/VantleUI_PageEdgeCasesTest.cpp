// The edge cases of single pages: what their own rules (labels, hangs,
// three-way choices, enabling, ranges) do at the borders.

#include "PagesFixture.h"

#include "VantleConstants.h"
#include "VantleMessages.h"

#include "Ui_Control.h"
#include "Ui_Ids.h"

#include <string>
#include <vector>

namespace
{

// The prompt that the indent edits give for a count outside 0 to 1000.
const std::string INDENT_RANGE_PROMPT = "Please enter an integer between 0 and 1000.";

// The pages all share the sheet's scheme, so the helpers read what a page saved directly from
// sheet.scheme.
class PageEdgeCasesTest : public PagesFixture
{
protected:
    // Installs the scheme and makes the page the active one.
    void open(const Vantle::PropertySet& scheme, VantleUI::StylesBasePage& page)
    {
        sheet.setPropertySet(scheme);
        ASSERT_TRUE(sheet.SetActivePage(&page));
        // The flag and the sheet's counter are cleared after activation, so later checks of
        // isModified and modifications see only what the test itself does.
        page.SetModified(false);
        sheet.modifications = 0;
    }

    std::string text(Ui::Window& page, int id) { return page.GetDlgItem(id).GetWindowText(); }
    bool enabled(Ui::Window& page, int id) { return page.GetDlgItem(id).IsWindowEnabled(); }
    bool checked(Ui::Window& page, int id) { return page.GetDlgItem(id).GetCheck() == 1; }

    std::string stringOf(const std::string& key)
    {
        // The preset sentinel is returned when getString does not overwrite it, so tests read
        // "<absent>" as a missing key and "" as a stored empty value.
        std::string value = "<absent>";
        sheet.scheme.getString(key, value);
        return value;
    }

    int intOf(const std::string& key)
    {
        // -999 plays the same part for integers; it must differ from real stored values such as -1
        // and 0 that the tests compare against.
        int value = -999;
        sheet.scheme.getInt(key, value);
        return value;
    }

    std::string boolOf(const std::string& key)
    {
        bool value = false;
        // getBool's result decides presence, so a stored false gives "false" and a missing key
        // gives "<absent>".
        return sheet.scheme.getBool(key, value) ? (value ? "true" : "false") : "<absent>";
    }
};

TEST_F(PageEdgeCasesTest, AFunctionWithoutItsReturnTypeSpacingShowsOneBlank)
{
    Vantle::PropertySet scheme = builtIn("Default");
    scheme.erase(WS_AFTER_FN_DECL_RETURN_TYPE);
    sheet.setPropertySet(scheme);
    // The flag is cleared after installing so that the check below sees only this reload: the
    // missing key is shown as one escaped blank, and the page counts that as a modification.
    sheet.functions.SetModified(false);
    ASSERT_TRUE(sheet.functions.UpdateData(false));
    EXPECT_EQ(text(sheet.functions, 277), "\\s");
    EXPECT_TRUE(sheet.functions.isModified());
}

// The exchange order decides which edit a failing save points at and what
// it leaves unwritten: the page's own keys come last.
TEST_F(PageEdgeCasesTest, AFailingEditLeavesThePagesOwnKeysUnwritten)
{
    open(builtIn("Default"), sheet.classes);
    // Checking 334 gives the page one of its own keys to change; the "x" typed into 250 is then
    // refused, and ALIGN_CLASS_MEMBER_NAMES_LEFT stays false because the page's own keys are
    // exchanged after the edit.
    sheet.classes.GetDlgItem(334).SetCheck(1);
    ui.answerMessageBox(MSG_WHITE_SPACE_ONLY, Ui::IDOK);
    ui.type(sheet.classes, 250, "x");
    EXPECT_EQ(boolOf(ALIGN_CLASS_MEMBER_NAMES_LEFT), "false");

    // A valid escape lets the whole exchange finish, so both the checked box and the edit's space
    // are written.
    ui.type(sheet.classes, 250, "\\s");
    EXPECT_EQ(boolOf(ALIGN_CLASS_MEMBER_NAMES_LEFT), "true");
    EXPECT_EQ(stringOf(WS_AFTER_CLASS_NAME), " ");
}

TEST_F(PageEdgeCasesTest, FunctionsExchangeTheFunctionNameBeforeTheReturnType)
{
    open(builtIn("Default"), sheet.functions);
    // Each refused text needs its own queued answer.
    ui.answerMessageBox(MSG_WHITE_SPACE_ONLY, Ui::IDOK);
    ui.type(sheet.functions, 277, "x");
    EXPECT_EQ(ui.focusedControl(sheet.functions), 277);
    ui.answerMessageBox(MSG_WHITE_SPACE_ONLY, Ui::IDOK);
    // With 277 still invalid, a bad 249 takes the focus, which shows that 249 is checked first.
    ui.type(sheet.functions, 249, "x");
    EXPECT_EQ(ui.focusedControl(sheet.functions), 249);
    ui.answerMessageBox(MSG_WHITE_SPACE_ONLY, Ui::IDOK);
    // Once 249 is empty and valid, the refusal moves on to 277.
    ui.type(sheet.functions, 249, "");
    EXPECT_EQ(ui.focusedControl(sheet.functions), 277);
    ui.type(sheet.functions, 277, "\\t");
    // Only with 277 valid too does the save finish: the tab goes to WS_AFTER_FN_DECL_RETURN_TYPE
    // and the emptied 249 is stored as an empty string, not left absent.
    EXPECT_EQ(stringOf(WS_AFTER_FN_DECL_RETURN_TYPE), "\t");
    EXPECT_EQ(stringOf(WS_AFTER_FN_NAME), "");
}

TEST_F(PageEdgeCasesTest, SavingControlStatementsRemovesTheBetweenCasesKey)
{
    Vantle::PropertySet scheme = builtIn("Default");
    scheme.setString(WS_BETWEEN_CS_CASES, "\n");
    open(scheme, sheet.controlStatements);
    // A save drops WS_BETWEEN_CS_CASES even though the installed scheme set it to a newline.
    ASSERT_TRUE(sheet.controlStatements.UpdateData(true));
    EXPECT_FALSE(sheet.scheme.has(WS_BETWEEN_CS_CASES));

    // Its edit and label are there but hidden, and never exchanged.
    const Ui::ControlTemplate* betweenCases = sheet.controlStatements.GetTemplate().findControl(217);
    ASSERT_NE(betweenCases, nullptr);
    EXPECT_TRUE(betweenCases->has(Ui::hidden));
    bool hiddenLabel = false;
    // The label is matched by its caption, and any hidden control with that text satisfies the
    // check.
    for (const Ui::ControlTemplate& control : sheet.controlStatements.GetTemplate().controls)
        hiddenLabel = hiddenLabel || (control.text == "Between cases:" && control.has(Ui::hidden));
    EXPECT_TRUE(hiddenLabel);
    // The edit stays empty although the scheme loaded had the key set, so loading never fills it.
    EXPECT_EQ(text(sheet.controlStatements, 217), "");
}

TEST_F(PageEdgeCasesTest, GlobalSettingsWithoutKeysShowTheirDefaults)
{
    // A set named "Empty" has none of the page's keys, so every control shows its fallback and the
    // reload marks the page modified.
    open(Vantle::PropertySet("Empty"), sheet.globals);
    ASSERT_TRUE(sheet.globals.UpdateData(false));
    EXPECT_TRUE(sheet.globals.isModified());
    EXPECT_EQ(text(sheet.globals, 296), "4");
    EXPECT_TRUE(checked(sheet.globals, 1016));
    EXPECT_EQ(text(sheet.globals, 215), "0");
    EXPECT_EQ(text(sheet.globals, 295), "spaces");
    EXPECT_EQ(text(sheet.globals, 213), "0");
    EXPECT_EQ(text(sheet.globals, 221), "spaces");
    // These edits fall back to empty text, not to an escaped blank.
    for (int id : {209, 210, 211, 318, 319, 1029})
        EXPECT_EQ(text(sheet.globals, id), "") << id;
}

TEST_F(PageEdgeCasesTest, TheConversionButtonsStandInTheirCaptionedGroupInsideTabsAndSpaces)
{
    const Ui::DialogTemplate& globals = sheet.globals.GetTemplate();
    // Looks the group up by caption in the page's template; a missing caption adds a failure and
    // returns an empty rect, which no control lies inside.
    const auto groupBox = [&globals](const std::string& caption) {
        for (const Ui::ControlTemplate& control : globals.controls)
            if (control.kind == Ui::ControlKind::groupBox && control.text == caption)
                return control.rect;
        ADD_FAILURE() << "no group \"" << caption << "\"";
        return Ui::Rect{};
    };
    // Strict on all four sides, so a control that touches a group's edge does not count as inside
    // it.
    const auto holds = [](const Ui::Rect& outer, const Ui::Rect& inner) {
        return outer.left < inner.left && inner.right < outer.right && outer.top < inner.top &&
               inner.bottom < outer.bottom;
    };
    const Ui::Rect convert = groupBox("Convert");
    EXPECT_TRUE(holds(groupBox("Tabs and spaces"), convert));
    for (int id : {1016, 1017, 1018})
        EXPECT_TRUE(holds(convert, globals.findControl(id)->rect)) << id;
    // 296 is not one of the three buttons and must lie outside the Convert group.
    EXPECT_FALSE(holds(convert, globals.findControl(296)->rect));
}

TEST_F(PageEdgeCasesTest, AnUnknownConversionShowsDoNotConvertAndIsSavedAsZero)
{
    Vantle::PropertySet scheme = builtIn("Default");
    // 5 matches none of the three buttons; the test expects 1018 to be checked and 0 to be written
    // back.
    scheme.setInt(CONVERT_WS, 5);
    open(scheme, sheet.globals);
    EXPECT_TRUE(checked(sheet.globals, 1018));
    ASSERT_TRUE(sheet.globals.UpdateData(true));
    EXPECT_EQ(intOf(CONVERT_WS), 0);
}

TEST_F(PageEdgeCasesTest, TheTabSizeTakesZeroToItsLimit)
{
    open(builtIn("Default"), sheet.globals);
    // Typing saves the page, so the key holds the typed value at once; 0 is the lower end and is
    // accepted.
    ui.type(sheet.globals, 296, "0");
    EXPECT_EQ(intOf(TAB_SIZE), 0);

    ui.answerMessageBox("Please enter an integer between 0 and 32767.", Ui::IDOK);
    // 32768 is one past the upper end; the refusal keeps the stored 0 and puts the focus back on
    // the edit.
    ui.type(sheet.globals, 296, "32768");
    EXPECT_EQ(intOf(TAB_SIZE), 0);
    EXPECT_EQ(ui.focusedControl(sheet.globals), 296);
}

// Every indent count stops at the engine's largest tab size, so that a
// typed count cannot build a huge indent.
TEST_F(PageEdgeCasesTest, IndentCountsAreCheckedAsZeroToAThousand)
{
    struct Case
    {
        VantleUI::StylesBasePage* page;
        int control;
        std::string key;
    };
    // Two count edits each on the classes, control statements and globals pages, and the wrap
    // indent edit on the line wrapping page.
    const std::vector<Case> cases = {
        {&sheet.classes, 213, INDENT_CLASS_CONTENT},      {&sheet.classes, 218, INDENT_ACCESS_SPEC_LABEL},
        {&sheet.controlStatements, 219, INDENT_CS_CASE_LABELS}, {&sheet.controlStatements, 223, INDENT_CS_CASE_CONTENT},
        {&sheet.globals, 215, LEFT_MARGIN},                {&sheet.globals, 213, GLOBAL_INDENT_CONTENT},
        {&sheet.lineWrapping, 1026, WRAP_INDENT},
    };
    Vantle::PropertySet scheme = builtIn("Default");
    // Style 2 is the one under which 1026 is enabled, as TheWrapIndentFollowsIndentBy shows, so
    // the loop can type into it.
    scheme.setInt(WRAP_STYLE, 2);
    for (const Case& c : cases)
    {
        open(scheme, *c.page);
        ui.type(*c.page, c.control, "1000");
        // The key holds the indent itself, so a count of 1000 gives a string of 1000 characters.
        EXPECT_EQ(stringOf(c.key).size(), 1000u) << c.key;

        ui.answerMessageBox(INDENT_RANGE_PROMPT, Ui::IDOK);
        // 2000000000 is refused: the key keeps its 1000 characters and the focus returns to the
        // edit.
        ui.type(*c.page, c.control, "2000000000");
        EXPECT_EQ(stringOf(c.key).size(), 1000u) << c.key;
        EXPECT_EQ(ui.focusedControl(*c.page), c.control);
        // A valid count leaves this page valid before the loop opens the next page.
        ui.type(*c.page, c.control, "2");
    }
}

TEST_F(PageEdgeCasesTest, AMixedIndentShowsAsTabsAndIsSavedAsTabs)
{
    Vantle::PropertySet scheme = builtIn("Default");
    // Two spaces and a tab count as three indent units; the mix shows as tabs, and saving rewrites
    // it as three tabs.
    scheme.setString(INDENT_CLASS_CONTENT, "  \t");
    open(scheme, sheet.classes);
    EXPECT_EQ(text(sheet.classes, 213), "3");
    EXPECT_EQ(text(sheet.classes, 221), "tabs");
    ASSERT_TRUE(sheet.classes.UpdateData(true));
    EXPECT_EQ(stringOf(INDENT_CLASS_CONTENT), "\t\t\t");

    // A count of 0 is saved as an empty string, not as a missing key.
    ui.type(sheet.classes, 213, "0");
    EXPECT_EQ(stringOf(INDENT_CLASS_CONTENT), "");
}

TEST_F(PageEdgeCasesTest, AChangeOfTheGlobalsReachesAPageUsingThemAtOnce)
{
    Vantle::PropertySet scheme = builtIn("Default");
    // CLASS_USE_GLOBAL_SETTINGS links the classes page to the globals, so a globals save reaches
    // it through the sheet's propagateGlobals.
    scheme.setBool(CLASS_USE_GLOBAL_SETTINGS, true);
    open(scheme, sheet.globals);
    // Cleared here so that the isModified check below shows that the propagation marked the page.
    sheet.classes.SetModified(false);

    ui.type(sheet.globals, 1029, "\\n");
    // WS_BEFORE_BASE_CLAUSES_COMMA belongs to the classes page, yet it follows the globals edit
    // 1029 at once.
    EXPECT_EQ(stringOf(WS_BEFORE_BASE_CLAUSES_COMMA), "\n");
    EXPECT_TRUE(sheet.classes.isModified());
    // A page without the link keeps its own value.
    EXPECT_NE(stringOf(WS_BEFORE_ENUM_COMMA), "\n");

    // The global indent count carries over as well: 2 becomes two spaces in INDENT_CLASS_CONTENT.
    ui.type(sheet.globals, 213, "2");
    EXPECT_EQ(stringOf(INDENT_CLASS_CONTENT), "  ");
}

TEST_F(PageEdgeCasesTest, InstallingASchemePropagatesNothing)
{
    Vantle::PropertySet scheme = builtIn("Default");
    scheme.setBool(CLASS_USE_GLOBAL_SETTINGS, true);
    scheme.setString(GLOBAL_WS_BEFORE_COMMA, "\t");
    scheme.setString(WS_BEFORE_BASE_CLAUSES_COMMA, " ");
    // setPropertySet raises the sheet's busy flag, so propagateGlobals returns without touching
    // other pages while the globals load, and the class key keeps its own space.
    sheet.setPropertySet(scheme);
    EXPECT_EQ(stringOf(WS_BEFORE_BASE_CLAUSES_COMMA), " ");
    // The page copies the global value when it is saved itself.
    ASSERT_TRUE(sheet.updatePropertySet());
    EXPECT_EQ(stringOf(WS_BEFORE_BASE_CLAUSES_COMMA), "\t");
}

TEST_F(PageEdgeCasesTest, UseGlobalSettingsWithoutGlobalKeysWritesEmptyBodyKeys)
{
    Vantle::PropertySet scheme = builtIn("Default");
    // With the four global keys gone, linking the namespaces page has nothing to copy, yet it
    // still writes each body key as an empty string rather than leaving it absent.
    for (const std::string* global : {&GLOBAL_INDENT_CONTENT, &GLOBAL_WS_BEFORE_OPEN_BRACE,
                                      &GLOBAL_WS_AFTER_OPEN_BRACE, &GLOBAL_WS_BEFORE_CLOSE_BRACE})
        scheme.erase(*global);
    open(scheme, sheet.namespaces);
    ui.click(sheet.namespaces, 229);
    for (const std::string* key :
         {&INDENT_NS_CONTENT, &WS_BEFORE_NS_OPEN_BRACE, &WS_AFTER_NS_OPEN_BRACE, &WS_BEFORE_NS_CLOSE_BRACE})
        EXPECT_EQ(stringOf(*key), "") << *key;

    // Unchecking keeps the copied values, now editable.
    ui.click(sheet.namespaces, 229);
    EXPECT_TRUE(enabled(sheet.namespaces, 209));
    EXPECT_EQ(stringOf(WS_BEFORE_NS_OPEN_BRACE), "");
}

TEST_F(PageEdgeCasesTest, ExpressionsKeepTheirOwnKeysUnderTheGlobalLink)
{
    open(builtIn("Default"), sheet.expressions);
    // After 229 is clicked, 320 stays the page's own: the two typed escapes land in
    // WS_BETWEEN_EXPR_OP_OPERANDS as two spaces.
    ui.click(sheet.expressions, 229);
    ui.type(sheet.expressions, 320, "\\s\\s");
    EXPECT_EQ(stringOf(WS_BETWEEN_EXPR_OP_OPERANDS), "  ");
}

TEST_F(PageEdgeCasesTest, AnAbsentAsteriskAnchorChecksNoButtonAndDisablesItsControls)
{
    Vantle::PropertySet scheme = builtIn("Default");
    // Without ASTERISK_ANCHOR, neither 323 nor 324 is checked, the label takes its identifier
    // form, 328 and 1020 are disabled, and the reload counts as a modification.
    scheme.erase(ASTERISK_ANCHOR);
    open(scheme, sheet.pointersRefs);
    sheet.pointersRefs.SetModified(false);
    ASSERT_TRUE(sheet.pointersRefs.UpdateData(false));
    EXPECT_TRUE(sheet.pointersRefs.isModified());
    EXPECT_FALSE(checked(sheet.pointersRefs, 323));
    EXPECT_FALSE(checked(sheet.pointersRefs, 324));
    EXPECT_EQ(text(sheet.pointersRefs, 333), "White space between * and Identifier:");
    EXPECT_FALSE(enabled(sheet.pointersRefs, 328));
    EXPECT_FALSE(enabled(sheet.pointersRefs, 1020));
    ASSERT_TRUE(sheet.pointersRefs.UpdateData(true));
    // The save stores -1 for the anchor with no button checked.
    EXPECT_EQ(intOf(ASTERISK_ANCHOR), -1);
}

TEST_F(PageEdgeCasesTest, KeepingTheAsteriskWithTheTypeClearsItsHang)
{
    Vantle::PropertySet scheme = builtIn("Default");
    // Anchor 1 with a hang set shows 1020 checked and enabled.
    scheme.setInt(ASTERISK_ANCHOR, 1);
    scheme.setBool(HANGING_ASTERISK, true);
    open(scheme, sheet.pointersRefs);
    EXPECT_TRUE(checked(sheet.pointersRefs, 1020));
    EXPECT_TRUE(enabled(sheet.pointersRefs, 1020));

    // Clicking 323 stores anchor 0; that choice clears HANGING_ASTERISK and disables 1020, while
    // 328 becomes enabled and the label switches to its type form.
    ui.click(sheet.pointersRefs, 323);
    EXPECT_EQ(boolOf(HANGING_ASTERISK), "false");
    EXPECT_EQ(intOf(ASTERISK_ANCHOR), 0);
    EXPECT_FALSE(checked(sheet.pointersRefs, 1020));
    EXPECT_FALSE(enabled(sheet.pointersRefs, 1020));
    EXPECT_TRUE(enabled(sheet.pointersRefs, 328));
    EXPECT_EQ(text(sheet.pointersRefs, 333), "White space between Type and * :");
    EXPECT_TRUE(sheet.pointersRefs.isModified());
}

TEST_F(PageEdgeCasesTest, DoNotFormatPointersShowsNoAnchorAndUncheckingWritesNoChoice)
{
    open(builtIn("Default"), sheet.pointersRefs);
    // While 347 is checked, the anchors show no choice: none of 323 to 326 is checked.
    ui.click(sheet.pointersRefs, 347);
    EXPECT_FALSE(checked(sheet.pointersRefs, 323));
    EXPECT_FALSE(checked(sheet.pointersRefs, 324));
    EXPECT_FALSE(checked(sheet.pointersRefs, 325));
    EXPECT_FALSE(checked(sheet.pointersRefs, 326));
    // Unchecking saves with no anchor chosen, so both anchors are -1, the ampersand spacing is
    // empty and its hang is false.
    ui.click(sheet.pointersRefs, 347);
    EXPECT_EQ(intOf(ASTERISK_ANCHOR), -1);
    EXPECT_EQ(intOf(AMPERSAND_ANCHOR), -1);
    EXPECT_EQ(stringOf(WS_BETWEEN_AMPERSAND_ANCHOR), "");
    EXPECT_EQ(boolOf(HANGING_AMPERSAND), "false");
}

TEST_F(PageEdgeCasesTest, PreprocessorDirectivesChooseOneOfThreeTreatments)
{
    Vantle::PropertySet scheme = builtIn("Default");
    scheme.setBool(ALIGN_PPD_LEFT_MOST, true);
    // With both keys set, the page shows 1010, and a save turns do-not-format off while it keeps
    // the align key, so only one treatment remains.
    scheme.setBool(PPD_DO_NOT_FORMAT, true);
    open(scheme, sheet.preprocessor);
    EXPECT_TRUE(checked(sheet.preprocessor, 1010));
    ASSERT_TRUE(sheet.preprocessor.UpdateData(true));
    EXPECT_EQ(boolOf(PPD_DO_NOT_FORMAT), "false");
    EXPECT_EQ(boolOf(ALIGN_PPD_LEFT_MOST), "true");

    // 1011 writes do-not-format as true and removes the align key rather than storing it false.
    ui.click(sheet.preprocessor, 1011);
    EXPECT_EQ(boolOf(PPD_DO_NOT_FORMAT), "true");
    EXPECT_FALSE(sheet.scheme.has(ALIGN_PPD_LEFT_MOST));
    // "Leave as is" keeps the choices open.
    EXPECT_TRUE(enabled(sheet.preprocessor, 1009));
    EXPECT_TRUE(sheet.preprocessor.isModified());

    // 1009 writes both keys as false.
    ui.click(sheet.preprocessor, 1009);
    EXPECT_EQ(boolOf(PPD_DO_NOT_FORMAT), "false");
    EXPECT_EQ(boolOf(ALIGN_PPD_LEFT_MOST), "false");

}

// "Leave as is" is stored as the do-not-format key without the align key;
// loading that again shows "Leave as is", reports nothing, and saving keeps
// it.
TEST_F(PageEdgeCasesTest, LeaveAsIsSurvivesAReload)
{
    open(builtIn("Default"), sheet.preprocessor);
    ui.click(sheet.preprocessor, 1011);
    // The flag and the counter are cleared after the click, so the reload's isModified check sees
    // only the reload.
    sheet.preprocessor.SetModified(false);
    sheet.modifications = 0;

    ASSERT_TRUE(sheet.preprocessor.UpdateData(false));
    EXPECT_TRUE(checked(sheet.preprocessor, 1011));
    EXPECT_FALSE(sheet.preprocessor.isModified());
    ASSERT_TRUE(sheet.preprocessor.UpdateData(true));
    EXPECT_EQ(boolOf(PPD_DO_NOT_FORMAT), "true");
    EXPECT_FALSE(sheet.scheme.has(ALIGN_PPD_LEFT_MOST));
}

// The controls that follow the wrap check box 1023; the wrap indent 1026 and its unit 299 are left
// out because they also depend on the wrap style.
const std::vector<int> WRAP_CONTROLS{217, 1042, 1025, 1035, 1036, 1045, 1046, 1043, 1038, 1047, 1048};

TEST_F(PageEdgeCasesTest, LineWrappingWithoutKeysShowsItsDefaultsDisabled)
{
    // With no LINE_WRAP key wrapping is off: 1023 is unchecked but enabled, the margin shows 78,
    // and the listed controls and the indent pair are disabled.
    open(Vantle::PropertySet("Empty"), sheet.lineWrapping);
    ASSERT_TRUE(sheet.lineWrapping.UpdateData(false));
    EXPECT_TRUE(sheet.lineWrapping.isModified());
    EXPECT_FALSE(checked(sheet.lineWrapping, 1023));
    EXPECT_EQ(text(sheet.lineWrapping, 217), "78");
    for (int id : {1042, 1036, 1045, 1038, 1047})
        EXPECT_TRUE(checked(sheet.lineWrapping, id)) << id;
    for (int id : {1025, 1035, 1046, 1043, 1048})
        EXPECT_FALSE(checked(sheet.lineWrapping, id)) << id;
    EXPECT_EQ(text(sheet.lineWrapping, 1026), "0");
    EXPECT_EQ(text(sheet.lineWrapping, 299), "spaces");
    EXPECT_TRUE(enabled(sheet.lineWrapping, 1023));
    for (int id : WRAP_CONTROLS)
        EXPECT_FALSE(enabled(sheet.lineWrapping, id)) << id;
    EXPECT_FALSE(enabled(sheet.lineWrapping, 1026));
    EXPECT_FALSE(enabled(sheet.lineWrapping, 299));
}

TEST_F(PageEdgeCasesTest, TheWrapIndentFollowsIndentBy)
{
    Vantle::PropertySet scheme = builtIn("Default");
    scheme.setBool(LINE_WRAP, false);
    // Style 1 keeps 1026 disabled after wrapping is turned on; clicking 1025 then stores style 2
    // and enables the indent pair.
    scheme.setInt(WRAP_STYLE, 1);
    open(scheme, sheet.lineWrapping);
    ui.click(sheet.lineWrapping, 1023);
    for (int id : WRAP_CONTROLS)
        EXPECT_TRUE(enabled(sheet.lineWrapping, id)) << id;
    EXPECT_FALSE(enabled(sheet.lineWrapping, 1026));

    ui.click(sheet.lineWrapping, 1025);
    EXPECT_TRUE(enabled(sheet.lineWrapping, 1026));
    EXPECT_TRUE(enabled(sheet.lineWrapping, 299));
    EXPECT_EQ(intOf(WRAP_STYLE), 2);

    sheet.lineWrapping.SetModified(false);
    ui.type(sheet.lineWrapping, 1026, "2");
    ui.select(sheet.lineWrapping, 299, "tabs");
    // Two units in 1026 with tabs chosen in 299 give two tabs; each of the two changes saves the
    // page.
    EXPECT_EQ(stringOf(WRAP_INDENT), "\t\t");
    EXPECT_TRUE(sheet.lineWrapping.isModified());

    // 1042 picks another style, and the indent pair is disabled again.
    ui.click(sheet.lineWrapping, 1042);
    EXPECT_FALSE(enabled(sheet.lineWrapping, 1026));
    EXPECT_FALSE(enabled(sheet.lineWrapping, 299));
}

TEST_F(PageEdgeCasesTest, AStoredStyleOfNoButtonChecksNeitherAndIsSavedAsZero)
{
    Vantle::PropertySet scheme = builtIn("Default");
    // 3 matches neither 1043 nor 1038, so neither is checked and the save writes 0.
    scheme.setInt(COMMA_WRAP_STYLE, 3);
    open(scheme, sheet.lineWrapping);
    EXPECT_FALSE(checked(sheet.lineWrapping, 1043));
    EXPECT_FALSE(checked(sheet.lineWrapping, 1038));
    ASSERT_TRUE(sheet.lineWrapping.UpdateData(true));
    EXPECT_EQ(intOf(COMMA_WRAP_STYLE), 0);
}

// Do-not-format disables the page's controls, and wrapping being on does
// not bring them back.
TEST_F(PageEdgeCasesTest, LineWrappingUnderDoNotFormatStaysDisabledAndKeepsItsKeys)
{
    Vantle::PropertySet scheme = builtIn("Default");
    scheme.setBool(LINE_WRAP, true);
    scheme.setInt(WRAP_STYLE, 2);
    // Do-not-format outweighs LINE_WRAP: even 1023 is disabled.
    scheme.setBool(LINE_WRAP_DO_NOT_FORMAT, true);
    open(scheme, sheet.lineWrapping);
    EXPECT_FALSE(enabled(sheet.lineWrapping, 1023));
    for (int id : WRAP_CONTROLS)
        EXPECT_FALSE(enabled(sheet.lineWrapping, id)) << id;
    EXPECT_FALSE(enabled(sheet.lineWrapping, 1026));

    // A save keeps LINE_WRAP and the right margin of the Default scheme as stored instead of
    // erasing them, unlike the globals page below.
    ASSERT_TRUE(sheet.lineWrapping.UpdateData(true));
    EXPECT_EQ(boolOf(LINE_WRAP), "true");
    EXPECT_EQ(intOf(RIGHT_MARGIN), 100);
    for (int id : WRAP_CONTROLS)
        EXPECT_FALSE(enabled(sheet.lineWrapping, id)) << id;
}

TEST_F(PageEdgeCasesTest, GlobalsUnderDoNotFormatEraseTheirKeysAndDisableEverything)
{
    Vantle::PropertySet scheme = builtIn("Default");
    scheme.setBool(GLOBALS_DO_NOT_FORMAT, true);
    open(scheme, sheet.globals);
    // The labels and group boxes as well; 347 is hidden.
    for (const Ui::ControlTemplate& control : sheet.globals.GetTemplate().controls)
        EXPECT_EQ(enabled(sheet.globals, control.id), control.id == 347) << control.id << " " << control.text;
    // Saving under do-not-format erases every globals key in the list, whereas the line wrapping
    // page keeps its keys.
    ASSERT_TRUE(sheet.globals.UpdateData(true));
    for (const std::string* key : {&TAB_SIZE, &CONVERT_WS, &LEFT_MARGIN, &GLOBAL_INDENT_CONTENT,
                                   &GLOBAL_WS_AFTER_OPEN_PAREN, &GLOBAL_WS_BEFORE_CLOSE_PAREN,
                                   &GLOBAL_WS_BEFORE_OPEN_BRACE, &GLOBAL_WS_AFTER_OPEN_BRACE,
                                   &GLOBAL_WS_BEFORE_CLOSE_BRACE, &GLOBAL_WS_BEFORE_COMMA})
        EXPECT_FALSE(sheet.scheme.has(*key)) << *key;
}

TEST_F(PageEdgeCasesTest, APageActivatedTellsTheSheetItsIndex)
{
    // SetUp cleared the list after its own activations, so it holds only these two clicks, in
    // click order.
    ASSERT_TRUE(ui.clickTab(sheet, 9));
    ASSERT_TRUE(ui.clickTab(sheet, 12));
    EXPECT_EQ(sheet.activated, (std::vector<int>{9, 12}));
}

} // namespace
