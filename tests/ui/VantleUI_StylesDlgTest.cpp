/*
 * Drives the Manage Schemes dialog headlessly against scheme folders and settings that live in a
 * per-test sandbox. Each test writes schemes into a fresh folder, builds a PropertySetStore from
 * it, constructs StylesDlg, and opens it through open(), whose callback plays the user. Message
 * boxes and nested Save Scheme dialogs must be scripted with answerMessageBox or answerModal
 * before the click that raises them. Outcomes are read back from the dialog's store, from the list
 * and preview controls, and from the options key through setting(). SetUp clears the static
 * StylesDlg::session, so remembered tab and preview state does not carry between tests.
 */
#include "platform/ui/HeadlessUi.h"
#include "support/FormatRun.h"
#include "support/SchemeFiles.h"
#include "support/SchemeFragment.h"
#include "support/SettingsSandbox.h"

#include "AppSettings.h"
#include "HtmlHelp.h"
#include "StringUtil.h"
#include "VantleConstants.h"
#include "VantleMessages.h"
#include "VantleUI_SchemeSaveAsDlg.h"
#include "VantleUI_StylesDlg.h"

#include "Ui_Ids.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace
{

using VantleUI::PropertySetStore;
using VantleUI::StylesDlg;

// Tab index of the Classes page, the page that editClassesPage and several tests change.
constexpr int CLASSES_TAB = 1;
constexpr int BEFORE_BODY_OPEN = 209;
constexpr int DO_NOT_FORMAT = 347;

// A scheme file to write into a test folder. Built-in ones get mode 0444, and the tests expect
// those schemes to refuse replacement and deletion.
struct StoredScheme
{
    Vantle::PropertySet scheme;
    bool builtIn = false;
};

// Takes the scheme by value, renames it and returns it. With no second argument it yields an empty
// named scheme.
Vantle::PropertySet named(const std::string& name, Vantle::PropertySet scheme = {})
{
    scheme.setName(name);
    return scheme;
}

RegistryKey options()
{
    // createSubKey is used so the options key exists even in a fresh sandbox.
    return openAppRegistryKey().createSubKey(REGISTRY_OPTIONS_KEY);
}

std::string setting(const std::string& name)
{
    // The "(absent)" marker survives when getString fails, so a missing setting is told apart from
    // an empty string.
    std::string value = "(absent)";
    options().getString(name, value);
    return value;
}

std::string stringOf(const Vantle::PropertySet& scheme, const std::string& key)
{
    // Same marker rule as setting(), applied to a scheme key.
    std::string value = "(absent)";
    scheme.getString(key, value);
    return value;
}

std::vector<std::string> namesOf(const PropertySetStore& store)
{
    std::vector<std::string> names;
    for (const VantleUI::StoreEntry& entry : store)
        names.push_back(entry.set.name());
    return names;
}

std::vector<std::string> listedSchemes(const StylesDlg& dialog)
{
    std::vector<std::string> names;
    // Reads the list box entries in display order, which the tests compare with store order.
    const Ui::Control list = dialog.GetDlgItem(StylesDlg::IDC_SCHEME_LIST);
    for (int index = 0; index < list.GetCount(); ++index)
        names.push_back(list.GetText(index));
    return names;
}

std::string selectedScheme(const StylesDlg& dialog)
{
    const Ui::Control list = dialog.GetDlgItem(StylesDlg::IDC_SCHEME_LIST);
    // Returns "(none)" when nothing is selected, as after deleting the last scheme.
    return list.GetCurSel() < 0 ? "(none)" : list.GetText(list.GetCurSel());
}

std::string preview(const StylesDlg& dialog)
{
    return dialog.GetDlgItem(StylesDlg::IDC_PREVIEW).GetWindowText();
}

class StylesDlgTest : public HeadlessUi
{
protected:
    // session is static, and ThePageAndThePreviewState shows it outlives a dialog. Resetting it
    // keeps each test independent.
    void SetUp() override { StylesDlg::session = StylesDlg::Session{}; }

    // A store on a fresh folder holding the schemes, built-in ones
    // read-only.
    PropertySetStore storeWith(const std::vector<StoredScheme>& schemes)
    {
        // The counter gives each store in a test its own folder. For example, the second call
        // writes into schemes2/, so no file from an earlier store leaks in.
        const std::string folder = sandbox.root() + "/schemes" + std::to_string(++stores) + "/";
        std::filesystem::create_directories(folder);
        for (const StoredScheme& stored : schemes)
            writeTextFile(folder + stored.scheme.name() + PropertySetStore::FILE_EXTENSION, schemeText(stored.scheme),
                          stored.builtIn ? 0444 : 0644);
        // read() loads the files just written. The store is returned by value.
        PropertySetStore store(folder);
        store.read();
        return store;
    }

    // Opens the dialog on the store; the user's part must end it.
    int open(StylesDlg& dialog, const std::function<void(StylesDlg&)>& user)
    {
        // answerModal binds the callback to the dialog with this template id and title. DoModal
        // then shows it and returns the button that ended it, such as Ui::IDOK.
        ui.answerModal(StylesDlg::TEMPLATE_ID, "Manage Schemes",
                       [&user](Ui::Dialog& shown) { user(dynamic_cast<StylesDlg&>(shown)); });
        return dialog.DoModal();
    }

    // The Save Scheme dialog, next in the script, gets the name and OK.
    void answerSaveScheme(const std::string& name)
    {
        // The name is captured by value because the callback runs later, during the click that
        // opens Save Scheme.
        ui.answerModal(VantleUI::SchemeSaveAsDlg::TEMPLATE_ID, "Save Scheme", [this, name](Ui::Dialog& shown) {
            ui.type(shown, VantleUI::SchemeSaveAsDlg::IDC_SCHEME_NAME, name);
            ui.click(shown, Ui::IDOK);
        });
    }

    void answerSaveSchemeWithCancel()
    {
        ui.answerModal(VantleUI::SchemeSaveAsDlg::TEMPLATE_ID, "Save Scheme",
                       [this](Ui::Dialog& shown) { ui.click(shown, Ui::IDCANCEL); });
    }

    // A change on the Classes page: "Before body open" becomes a blank.
    void editClassesPage(StylesDlg& dialog)
    {
        EXPECT_TRUE(ui.clickTab(dialog.schemeSheet(), CLASSES_TAB));
        // The typed "\s" is stored as a single space, as later tests confirm by reading " " from
        // WS_BEFORE_CLASS_OPEN_BRACE.
        ui.type(dialog.schemeSheet().page(CLASSES_TAB), BEFORE_BODY_OPEN, "\\s");
    }

    SettingsSandbox sandbox;
    int stores = 0;
};

// The constructor alone creates the new scheme when the folder is empty. It stores CONVERT_WS as
// 0, not the page default of 1 used for absent keys.
TEST_F(StylesDlgTest, AnEmptyStoreGetsANewScheme)
{
    StylesDlg dialog(storeWith({}));
    const PropertySetStore made = dialog.getPropertySetStore();
    ASSERT_EQ(namesOf(made), std::vector<std::string>{NEW_SCHEME_NAME});
    const Vantle::PropertySet& scheme = made.begin()->set;
    int tabSize = 0;
    int convert = -1;
    EXPECT_TRUE(scheme.getInt(TAB_SIZE, tabSize));
    EXPECT_TRUE(scheme.getInt(CONVERT_WS, convert));
    EXPECT_EQ(tabSize, 4);
    EXPECT_EQ(convert, 0);
    EXPECT_EQ(stringOf(scheme, QUILLFAIR_VERSION), getVersion());
    for (const std::string* key : {&WS_AFTER_FN_DEFN_RETURN_TYPE, &WS_AFTER_FN_DECL_RETURN_TYPE, &WS_AFTER_DD_TYPE_ID})
        EXPECT_EQ(stringOf(scheme, *key), " ") << *key;

    EXPECT_EQ(open(dialog,
                   [this](StylesDlg& shown) {
                       EXPECT_EQ(listedSchemes(shown), std::vector<std::string>{NEW_SCHEME_NAME});
                       EXPECT_EQ(selectedScheme(shown), NEW_SCHEME_NAME);
                       ui.click(shown, Ui::IDOK);
                   }),
              Ui::IDOK);
    EXPECT_EQ(namesOf(dialog.getPropertySetStore()), std::vector<std::string>{NEW_SCHEME_NAME});
    // OK records the selected scheme's name in the options key.
    EXPECT_EQ(setting(REGISTRY_CURRENT_PROPERTY_SET), NEW_SCHEME_NAME);
}

TEST_F(StylesDlgTest, OpensOnTheSchemeLastConfirmed)
{
    // The lookup matches case: "beta" and the unknown "Gamma" both fall back to the first scheme,
    // "Alpha".
    const struct
    {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"Beta", "Beta"},
        {"Gamma", "Alpha"},
        {"beta", "Alpha"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored);
        options().setString(REGISTRY_CURRENT_PROPERTY_SET, c.stored);
        StylesDlg dialog(storeWith({{named("Alpha")}, {named("Beta")}}));
        EXPECT_EQ(dialog.currentSchemeName(), c.shown);
    }

    // The loop leaves "beta" in the options key, so Cancel must keep that value after Beta was
    // only selected.
    StylesDlg cancelled(storeWith({{named("Alpha")}, {named("Beta")}}));
    open(cancelled, [this](StylesDlg& shown) {
        EXPECT_EQ(selectedScheme(shown), "Alpha");
        ui.select(shown, StylesDlg::IDC_SCHEME_LIST, "Beta");
        ui.click(shown, Ui::IDCANCEL);
    });
    EXPECT_EQ(setting(REGISTRY_CURRENT_PROPERTY_SET), "beta") << "Cancel saves nothing";
    StylesDlg confirmed(storeWith({{named("Alpha")}, {named("Beta")}}));
    open(confirmed, [this](StylesDlg& shown) {
        ui.select(shown, StylesDlg::IDC_SCHEME_LIST, "Beta");
        ui.click(shown, Ui::IDOK);
    });
    EXPECT_EQ(setting(REGISTRY_CURRENT_PROPERTY_SET), "Beta");
}

TEST_F(StylesDlgTest, SamplesAreWrittenWhenMissingAndKeptAtAnyLength)
{
    // The sample length works out as 3 for "// ", 9989 'x', 1 newline and 7 for "int i;\n", which
    // is 10000.
    const std::string longSample = "// " + std::string(9989, 'x') + "\nint i;\n";
    std::string escapedLong = longSample;
    Base::escape(escapedLong);
    options().setString(ENUMS_PREVIEW, escapedLong);
    // Storing a number under a sample key checks that a value of the wrong type is replaced by the
    // default.
    options().setNumber(NAMESPACES_PREVIEW, 7);
    std::string escapedClasses = CLASSES_PREVIEW_DEFAULT;
    Base::escape(escapedClasses);

    StylesDlg dialog(storeWith({{named("Alpha")}}));
    open(dialog, [this, &longSample](StylesDlg& shown) {
        // Tab 2 is the Enums page, whose preview must format the long sample in full.
        ASSERT_TRUE(ui.clickTab(shown.schemeSheet(), 2));
        EXPECT_EQ(preview(shown), formatted(longSample, shown.schemeSheet().getPropertySet()));
        ui.click(shown, Ui::IDCANCEL);
    });

    ASSERT_EQ(longSample.size(), 10000u);
    EXPECT_EQ(setting(ENUMS_PREVIEW), escapedLong);
    EXPECT_EQ(setting(CLASSES_PREVIEW), escapedClasses);
    std::string escapedNamespaces = NAMESPACES_PREVIEW_DEFAULT;
    Base::escape(escapedNamespaces);
    EXPECT_EQ(setting(NAMESPACES_PREVIEW), escapedNamespaces) << "a value of the other type is replaced";
    // After one opening, every sample is present in the settings.
    for (const PreviewSample& sample : PREVIEW_SAMPLES)
        EXPECT_NE(setting(sample.name), "(absent)") << sample.name;
}

TEST_F(StylesDlgTest, ThePreviewIsTheEnginesOutputAndFollowsAnEdit)
{
    // The scheme puts a newline before the class brace, so changing it to a blank must change the
    // formatted preview.
    StylesDlg dialog(storeWith({{named("Alpha", schemeOf({ws(WS_BEFORE_CLASS_OPEN_BRACE, "\n")}))}}));
    open(dialog, [this](StylesDlg& shown) {
        ASSERT_TRUE(ui.clickTab(shown.schemeSheet(), CLASSES_TAB));
        const std::string before = preview(shown);
        EXPECT_EQ(before, formatted(CLASSES_PREVIEW_DEFAULT, shown.schemeSheet().getPropertySet()));
        // The preview holds "\n" line ends only, with no carriage returns.
        EXPECT_EQ(before.find('\r'), std::string::npos);

        ui.type(shown.schemeSheet().page(CLASSES_TAB), BEFORE_BODY_OPEN, "\\s");

        const Vantle::PropertySet edited = shown.schemeSheet().getPropertySet();
        EXPECT_EQ(stringOf(edited, WS_BEFORE_CLASS_OPEN_BRACE), " ");
        EXPECT_EQ(preview(shown), formatted(CLASSES_PREVIEW_DEFAULT, edited));
        EXPECT_NE(preview(shown), before);
        ui.click(shown, Ui::IDCANCEL);
    });
}

TEST_F(StylesDlgTest, APageLeftUnformattedShowsSo)
{
    StylesDlg dialog(storeWith({{named("Alpha")}}));
    open(dialog, [this](StylesDlg& shown) {
        ASSERT_TRUE(ui.clickTab(shown.schemeSheet(), CLASSES_TAB));
        // "Do not format" on Classes replaces only that page's preview. The Enums page at tab 2
        // still shows formatted text.
        ui.click(shown.schemeSheet().page(CLASSES_TAB), DO_NOT_FORMAT);
        EXPECT_EQ(preview(shown), MSG_PREVIEW_LEFT_AS_IS);
        ASSERT_TRUE(ui.clickTab(shown.schemeSheet(), 2));
        EXPECT_NE(preview(shown), MSG_PREVIEW_LEFT_AS_IS);
        ui.click(shown, Ui::IDCANCEL);
    });
}

TEST_F(StylesDlgTest, WithoutSettingsNoSampleIsAvailable)
{
    // The store is built before the variable changes, so only the settings, not the schemes,
    // become unreachable.
    PropertySetStore store = storeWith({{named("Alpha")}});
    // A folder that cannot be made: the settings cannot be opened.
    writeTextFile(sandbox.root() + "/file", "");
    // Pointing XDG_CONFIG_HOME under a regular file means the config directory cannot be created.
    ScopedEnvironmentVariable config("XDG_CONFIG_HOME", sandbox.root() + "/file/config");
    StylesDlg dialog(store);
    open(dialog, [this](StylesDlg& shown) {
        EXPECT_EQ(preview(shown), MSG_PREVIEW_NOT_AVAILABLE);
        ui.click(shown, Ui::IDCANCEL);
    });
}

TEST_F(StylesDlgTest, ASampleThatDoesNotParseGivesAnEmptyPreview)
{
    // A sample that does not parse yields an empty preview rather than the raw text or a message.
    options().setString(GLOBALS_PREVIEW, "class {{ ( ;");
    StylesDlg dialog(storeWith({{named("Alpha")}}));
    open(dialog, [this](StylesDlg& shown) {
        EXPECT_EQ(preview(shown), "");
        ui.click(shown, Ui::IDCANCEL);
    });
}

TEST_F(StylesDlgTest, TabStopsFollowTheTabSize)
{
    const struct
    {
        int tabSize;
        int tabStops;
    } cases[] = {{2, 8}, {8, 32}, {0, 4}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.tabSize);
        StylesDlg dialog(storeWith({{named("Alpha", schemeOf({number(TAB_SIZE, c.tabSize)}))}}));
        open(dialog, [this, &c](StylesDlg& shown) {
            EXPECT_EQ(ui.tabStops(shown, StylesDlg::IDC_PREVIEW), c.tabStops);
            ui.click(shown, Ui::IDCANCEL);
        });
    }
}

TEST_F(StylesDlgTest, ThePreviewTakesTheEditorFont)
{
    const struct
    {
        const char* face;
        std::uint32_t size;
        Ui::Font shown;
    } cases[] = {
        {nullptr, 0, {DEFAULT_PREVIEW_FONT_FACE, DEFAULT_PREVIEW_FONT_SIZE, true}},
        {"DejaVu Sans Mono", 11, {"DejaVu Sans Mono", 11, true}},
        {"", 0, {DEFAULT_PREVIEW_FONT_FACE, DEFAULT_PREVIEW_FONT_SIZE, true}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.size);
        RegistryKey editor = RegistryKey::currentUser().createSubKey(DEVSTUDIO_SOURCE_WINDOW_KEY);
        // The first case writes nothing and runs with no editor settings. Later cases overwrite
        // the previous values in the same key, so "" and 0 replace DejaVu.
        if (c.face != nullptr)
        {
            editor.setString(REGISTRY_FONT_FACE, c.face);
            editor.setNumber(REGISTRY_FONT_SIZE, c.size);
        }
        StylesDlg dialog(storeWith({{named("Alpha")}}));
        open(dialog, [this, &c](StylesDlg& shown) {
            EXPECT_EQ(shown.GetDlgItem(StylesDlg::IDC_PREVIEW).GetFont(), c.shown);
            ui.click(shown, Ui::IDCANCEL);
        });
    }
}

TEST_F(StylesDlgTest, HelpShowsTheActivePagesTopic)
{
    StylesDlg dialog(storeWith({{named("Alpha")}}));
    open(dialog, [this](StylesDlg& shown) {
        ASSERT_TRUE(ui.clickTab(shown.schemeSheet(), CLASSES_TAB));
        // Help opens the active page's topic inside the help file, here Classes.htm.
        ui.click(shown, Ui::IDHELP);
        ASSERT_FALSE(ui.shownHelp().empty());
        EXPECT_EQ(ui.shownHelp().back().text, helpTopicPage(getHelpFilePath() + "::/Classes.htm"));
        ui.click(shown, Ui::IDCANCEL);
    });
}

// Save As writes to the store at once, so its results remain even though each opening ends with
// Cancel.
TEST_F(StylesDlgTest, SaveAs)
{
    const struct
    {
        const char* title;
        std::vector<StoredScheme> schemes;
        // One Save Scheme dialog per name; a built-in name is refused and
        // the dialog asked again.
        std::vector<std::string> names;
        std::vector<std::string> expectedNames;
        const char* expectedCurrent;
    } cases[] = {
        {"a new name", {{named("Alpha")}}, {"Mine"}, {"Alpha", "Mine"}, "Mine"},
        {"over a writable scheme", {{named("Alpha")}, {named("Beta")}}, {"Beta"}, {"Alpha", "Beta"}, "Beta"},
        {"over a built-in scheme",
         {{named("Alpha")}, {named("Fixed"), true}},
         {"Fixed", "Other"},
         {"Alpha", "Fixed", "Other"},
         "Other"},
        {"from the new scheme", {}, {"Mine"}, {"Mine"}, "Mine"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.title);
        StylesDlg dialog(storeWith(c.schemes));
        const std::string shownFirst = dialog.currentSchemeName();
        Vantle::PropertySet edited;
        open(dialog, [&](StylesDlg& shown) {
            editClassesPage(shown);
            for (std::size_t attempt = 0; attempt < c.names.size(); ++attempt)
            {
                // Script order matters: each name is followed, for every name but the last, by the
                // refusal notice. For "over a built-in scheme", "Fixed" is refused and "Other" is
                // accepted.
                answerSaveScheme(c.names[attempt]);
                if (attempt + 1 < c.names.size())
                    ui.answerMessageBox(
                        Base::formatString(MSG_SCHEME_BUILT_IN_NOT_REPLACED.c_str(), c.names[attempt].c_str()), Ui::IDOK);
            }
            ui.click(shown, StylesDlg::IDC_SAVE_AS);
            edited = shown.schemeSheet().getPropertySet();
            EXPECT_EQ(stringOf(edited, WS_BEFORE_CLASS_OPEN_BRACE), " ");
            EXPECT_EQ(selectedScheme(shown), c.expectedCurrent);
            // After saving, the current scheme is a writable one, so the built-in label is hidden.
            EXPECT_FALSE(shown.GetDlgItem(StylesDlg::IDC_BUILT_IN_LABEL).IsWindowVisible());
            ui.click(shown, Ui::IDCANCEL);
        });
        // Every message shown during Save As uses the information icon.
        for (const auto& message : ui.shownMessages())
            EXPECT_EQ(message.icon, Ui::MessageIcon::information) << message.text;
        const PropertySetStore saved = dialog.getPropertySetStore();
        EXPECT_EQ(namesOf(saved), c.expectedNames);
        EXPECT_EQ(dialog.currentSchemeName(), c.expectedCurrent);
        // The saved scheme is the edited set renamed. In "from the new scheme" the new scheme is
        // replaced, leaving only "Mine".
        EXPECT_EQ(saved.find(c.expectedCurrent)->set, named(c.expectedCurrent, edited));
        // The first scheme keeps its old contents. For example, in "over a writable scheme" Alpha
        // stays unedited while Beta takes the edits.
        if (saved.count(shownFirst) > 0)
        {
            EXPECT_NE(saved.find(shownFirst)->set, named(shownFirst, edited)) << "the scheme shown first is kept";
        }
    }
}

TEST_F(StylesDlgTest, SaveSchemeRefusesNamesNoSchemeFileCanHold)
{
    const struct
    {
        std::string typed;
        const std::string& message;
    } refused[] = {
        {"", MSG_SCHEME_NAME_MISSING},
        {" \t ", MSG_SCHEME_NAME_MISSING},
        {"Mi\nne", MSG_SCHEME_NAME_LINE_BREAK},
        {"Mine\r", MSG_SCHEME_NAME_LINE_BREAK},
        {std::string("Mi\0ne", 5), MSG_SCHEME_NAME_LINE_BREAK},
    };
    for (const auto& r : refused)
    {
        SCOPED_TRACE(r.message);
        VantleUI::SchemeSaveAsDlg ask("Alpha (Modified)");
        ui.answerModal(VantleUI::SchemeSaveAsDlg::TEMPLATE_ID, "Save Scheme", [&](Ui::Dialog& shown) {
            ui.type(shown, VantleUI::SchemeSaveAsDlg::IDC_SCHEME_NAME, r.typed);
            ui.answerMessageBox(r.message, Ui::IDOK);
            // A refused name keeps the dialog running with the focus back on the name field, until
            // Cancel ends it.
            ui.click(shown, Ui::IDOK);
            EXPECT_TRUE(shown.isModalRunning());
            EXPECT_EQ(ui.focusedControl(shown), VantleUI::SchemeSaveAsDlg::IDC_SCHEME_NAME);
            ui.click(shown, Ui::IDCANCEL);
        });
        EXPECT_EQ(ask.DoModal(), Ui::IDCANCEL);
        EXPECT_EQ(ui.shownMessages().back().icon, Ui::MessageIcon::information);
    }

    // Empty text means nothing is typed, so the proposed name "Alpha (Modified)" comes back. "
    // Mine " comes back as typed, spaces included.
    for (const std::string typed : {"", " Mine "})
    {
        VantleUI::SchemeSaveAsDlg ask("Alpha (Modified)");
        ui.answerModal(VantleUI::SchemeSaveAsDlg::TEMPLATE_ID, "Save Scheme", [&](Ui::Dialog& shown) {
            if (!typed.empty())
                ui.type(shown, VantleUI::SchemeSaveAsDlg::IDC_SCHEME_NAME, typed);
            ui.click(shown, Ui::IDOK);
        });
        EXPECT_EQ(ask.DoModal(), Ui::IDOK);
        EXPECT_EQ(ask.name(), typed.empty() ? "Alpha (Modified)" : typed);
    }
}

TEST_F(StylesDlgTest, Delete)
{
    const struct
    {
        const char* title;
        std::vector<StoredScheme> schemes;
        const char* shown;
        // The question's answer; 0 when only the notice is shown.
        int answer;
        std::vector<std::string> remaining;
        const char* selected;
    } cases[] = {
        {"a built-in", {{named("Alpha")}, {named("Fixed"), true}}, "Fixed", 0, {"Alpha", "Fixed"}, "Fixed"},
        {"No", {{named("Alpha")}, {named("Zeta")}}, "Zeta", Ui::IDNO, {"Alpha", "Zeta"}, "Zeta"},
        {"Yes", {{named("Alpha")}, {named("Fixed"), true}, {named("Zeta")}}, "Zeta", Ui::IDYES, {"Alpha", "Fixed"},
         "Alpha"},
        {"the last", {{named("Solo")}}, "Solo", Ui::IDYES, {}, "(none)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.title);
        // Each case opens on the scheme to delete, by naming it in the options key.
        options().setString(REGISTRY_CURRENT_PROPERTY_SET, c.shown);
        StylesDlg dialog(storeWith(c.schemes));
        open(dialog, [&](StylesDlg& shown) {
            editClassesPage(shown);
            const Vantle::PropertySet edited = shown.schemeSheet().getPropertySet();
            if (c.answer == 0)
                ui.answerMessageBox(MSG_SCHEME_BUILT_IN_NOT_DELETED, Ui::IDOK);
            else
                ui.answerMessageBox(MSG_CONFIRM_DELETE_SCHEME, c.answer);
            // After a Yes with schemes left, the first remaining scheme, "Alpha", is selected.
            // Deleting the only scheme leaves the list empty with nothing selected.
            ui.click(shown, StylesDlg::IDC_DELETE);
            EXPECT_EQ(listedSchemes(shown), c.remaining);
            EXPECT_EQ(selectedScheme(shown), c.selected);
            // After a Yes with schemes left, the sheet shows the newly selected scheme, so the
            // edits are only checked in the other cases.
            if (c.answer != Ui::IDYES || c.remaining.empty())
            {
                EXPECT_EQ(shown.schemeSheet().getPropertySet(), edited) << "the shown scheme and its edits stay";
            }
            ui.click(shown, Ui::IDCANCEL);
        });
        EXPECT_EQ(namesOf(dialog.getPropertySetStore()), c.remaining);
        // The last message shows the information icon with OK for the built-in notice, and the
        // question icon with Yes/No otherwise.
        EXPECT_EQ(ui.shownMessages().back().icon,
                  c.answer == 0 ? Ui::MessageIcon::information : Ui::MessageIcon::question);
        EXPECT_EQ(ui.shownMessages().back().buttons,
                  c.answer == 0 ? Ui::MessageButtons::ok : Ui::MessageButtons::yesNo);
    }
}

// OK on an edited built-in asks whether to save. Yes leads to Save Scheme, No closes without
// saving, and Cancel returns to the dialog.
TEST_F(StylesDlgTest, OkOnAnEditedBuiltInScheme)
{
    const struct
    {
        const char* title;
        int answer;
        // The Save Scheme dialog after Yes: a name, or "" for Cancel.
        const char* saveAs;
        int result;
        std::vector<std::string> names;
    } cases[] = {
        {"Yes", Ui::IDYES, "Mine", Ui::IDOK, {"Alpha", "Fixed", "Mine"}},
        {"No", Ui::IDNO, nullptr, Ui::IDOK, {"Alpha", "Fixed"}},
        {"Cancel", Ui::IDCANCEL, nullptr, Ui::IDCANCEL, {"Alpha", "Fixed"}},
        {"Yes, then Cancel", Ui::IDYES, "", Ui::IDCANCEL, {"Alpha", "Fixed"}},
    };
    // The built-in scheme has a newline before the class brace, so its file must remain unchanged
    // after the " " edit in every case.
    const Vantle::PropertySet fixed = named("Fixed", schemeOf({ws(WS_BEFORE_CLASS_OPEN_BRACE, "\n")}));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.title);
        options().setString(REGISTRY_CURRENT_PROPERTY_SET, "Fixed");
        StylesDlg dialog(storeWith({{named("Alpha")}, {fixed, true}}));
        EXPECT_EQ(open(dialog,
                       [&](StylesDlg& shown) {
                           editClassesPage(shown);
                           ui.answerMessageBox(MSG_BUILT_IN_SCHEME_MODIFIED, c.answer);
                           // A null saveAs scripts no Save Scheme dialog, and an empty one scripts
                           // Cancel in it. The two cases with a null saveAs never reach Save
                           // Scheme.
                           if (c.saveAs != nullptr && *c.saveAs != '\0')
                               answerSaveScheme(c.saveAs);
                           else if (c.saveAs != nullptr)
                               answerSaveSchemeWithCancel();
                           ui.click(shown, Ui::IDOK);
                           // The question's Cancel, and Cancel in Save
                           // Scheme, return to the dialog with the edits.
                           if (shown.isModalRunning())
                           {
                               EXPECT_EQ(stringOf(shown.schemeSheet().getPropertySet(), WS_BEFORE_CLASS_OPEN_BRACE),
                                         " ");
                               ui.click(shown, Ui::IDCANCEL);
                           }
                       }),
                  c.result);
        // The question is the last message in every case, with Yes/No/Cancel buttons and the
        // question icon.
        EXPECT_EQ(ui.shownMessages().back().buttons, Ui::MessageButtons::yesNoCancel);
        EXPECT_EQ(ui.shownMessages().back().icon, Ui::MessageIcon::question);
        const PropertySetStore saved = dialog.getPropertySetStore();
        EXPECT_EQ(namesOf(saved), c.names);
        EXPECT_EQ(saved.find("Fixed")->set, fixed);
        // Only the "Yes" case creates "Mine", and it must hold the edit.
        if (saved.count("Mine") > 0)
        {
            EXPECT_EQ(stringOf(saved.find("Mine")->set, WS_BEFORE_CLASS_OPEN_BRACE), " ");
        }
    }
}

// An invalid entry blocks every way out of the page. Each attempt shows the message once, so five
// answers are scripted.
TEST_F(StylesDlgTest, APageThatCannotBeSavedKeepsTheDialogOpen)
{
    StylesDlg dialog(storeWith({{named("Alpha")}, {named("Beta")}}));
    const int result = open(dialog, [this](StylesDlg& shown) {
        VantleUI::StylesSheet& sheet = shown.schemeSheet();
        ASSERT_TRUE(ui.clickTab(sheet, CLASSES_TAB));
        ui.answerMessageBox(MSG_WHITE_SPACE_ONLY, Ui::IDOK);
        ui.type(sheet.page(CLASSES_TAB), BEFORE_BODY_OPEN, "x");
        ui.answerMessageBox(MSG_WHITE_SPACE_ONLY, Ui::IDOK);
        // The refused tab change leaves the Classes page active.
        EXPECT_FALSE(ui.clickTab(sheet, 0));

        // OK, a scheme change and Save As are each refused with the message;
        // no Save Scheme dialog is asked for.
        ui.answerMessageBox(MSG_WHITE_SPACE_ONLY, Ui::IDOK);
        ui.click(shown, Ui::IDOK);
        EXPECT_TRUE(shown.isModalRunning());
        ui.answerMessageBox(MSG_WHITE_SPACE_ONLY, Ui::IDOK);
        ui.select(shown, StylesDlg::IDC_SCHEME_LIST, "Beta");
        // The refused scheme change leaves both the list selection and the current scheme on
        // Alpha.
        EXPECT_EQ(selectedScheme(shown), "Alpha");
        EXPECT_EQ(shown.currentSchemeName(), "Alpha");
        ui.answerMessageBox(MSG_WHITE_SPACE_ONLY, Ui::IDOK);
        ui.click(shown, StylesDlg::IDC_SAVE_AS);
        // After Save As is refused, the Classes page stays active and the focus returns to the bad
        // edit.
        EXPECT_EQ(sheet.GetActiveIndex(), CLASSES_TAB);
        EXPECT_EQ(ui.focusedControl(sheet.page(CLASSES_TAB)), BEFORE_BODY_OPEN);

        // A valid entry lifts the block. OK then saves the edit into the writable Alpha scheme.
        ui.type(sheet.page(CLASSES_TAB), BEFORE_BODY_OPEN, "\\s");
        ui.click(shown, Ui::IDOK);
    });
    EXPECT_EQ(result, Ui::IDOK);
    const PropertySetStore saved = dialog.getPropertySetStore();
    EXPECT_EQ(namesOf(saved), (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(stringOf(saved.find("Alpha")->set, WS_BEFORE_CLASS_OPEN_BRACE), " ");
}

TEST_F(StylesDlgTest, ThePageAndThePreviewStateLastUntilTheNextOpening)
{
    const PropertySetStore store = storeWith({{named("Alpha")}});
    StylesDlg first(store);
    open(first, [this](StylesDlg& shown) {
        // While the preview is shown the button reads "Hide"; clicking it narrows the window.
        EXPECT_EQ(shown.GetDlgItem(StylesDlg::IDC_TOGGLE_PREVIEW).GetWindowText(), "Hide &Preview <<");
        const int wide = shown.GetWindowRect().Width();
        ui.click(shown, StylesDlg::IDC_TOGGLE_PREVIEW);
        EXPECT_LT(shown.GetWindowRect().Width(), wide);
        EXPECT_TRUE(ui.clickTab(shown.schemeSheet(), 3));
        ui.click(shown, Ui::IDOK);
    });

    // A second dialog on the same store reopens on tab 3, Namespaces, with the preview hidden,
    // because both live in the session.
    StylesDlg second(store);
    open(second, [this](StylesDlg& shown) {
        EXPECT_EQ(shown.schemeSheet().GetActiveIndex(), 3);
        EXPECT_EQ(shown.GetDlgItem(StylesDlg::IDC_TOGGLE_PREVIEW).GetWindowText(), "Show &Preview >>");
        ui.click(shown, StylesDlg::IDC_TOGGLE_PREVIEW);
        // Showing the preview again formats the Namespaces sample.
        EXPECT_EQ(preview(shown), formatted(NAMESPACES_PREVIEW_DEFAULT, shown.schemeSheet().getPropertySet()));
        ui.click(shown, Ui::IDCANCEL);
    });
}

TEST_F(StylesDlgTest, BuiltInSchemesOpenUnmodified)
{
    std::vector<StoredScheme> builtIns;
    // Every file in the data folder's schemes directory is loaded and stored as a built-in scheme.
    for (const auto& file : std::filesystem::directory_iterator(QF_DATA_DIR "/schemes"))
    {
        std::ifstream in(file.path());
        builtIns.push_back({Vantle::PropertySet(in), true});
    }
    ASSERT_FALSE(builtIns.empty());
    const PropertySetStore store = storeWith(builtIns);
    for (const StoredScheme& builtIn : builtIns)
    {
        SCOPED_TRACE(builtIn.scheme.name());
        options().setString(REGISTRY_CURRENT_PROPERTY_SET, builtIn.scheme.name());
        // One shared store serves every iteration, and the current scheme is chosen through the
        // options key.
        StylesDlg dialog(store);
        // No question is scripted: OK must ask none.
        EXPECT_EQ(open(dialog, [this](StylesDlg& shown) { ui.click(shown, Ui::IDOK); }), Ui::IDOK);
        // An unmodified built-in closes on OK without the save question, and its stored contents
        // stay identical.
        EXPECT_FALSE(dialog.isModified());
        EXPECT_EQ(dialog.getPropertySetStore().find(builtIn.scheme.name())->set, builtIn.scheme);
    }
}

} // namespace
