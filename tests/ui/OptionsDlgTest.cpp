/*
 * Tests OptionsDlg on the headless UI: the lists it fills, the values its getters hand back, the
 * immediate check of both extension edits, the Manage Schemes button that opens StylesDlg over it,
 * and its help. Each modal run goes through open, which registers a script under the Options
 * template and caption before DoModal runs. The dialog is built over a small store of three
 * schemes, which the tests compare with what getPropertySetStore returns. The scheme manager's
 * settings go into the sandbox.
 */
#include "platform/ui/HeadlessUi.h"
#include "support/SettingsSandbox.h"

#include "ContextHelpPopup.h"
#include "FileSystem.h"
#include "OptionsDlg.h"
#include "VantleMessages.h"
#include "VantleUI_SchemeSaveAsDlg.h"
#include "VantleUI_StylesDlg.h"

#include "Ui_Ids.h"

#include <functional>
#include <string>
#include <vector>

namespace
{

using VantleUI::PropertySetStore;
using VantleUI::StylesDlg;

// Written out rather than taken from the constant: the text is the one the
// users know.
const std::string INVALID_EXTENSION_MESSAGE{"Error: Invalid file extension entered. File extensions may not contain "
                                            "any of the following characters: \"<>:\\/|?\""};

// The options as the caller hands them in.
struct Options
{
    std::string scheme;
    std::string extensions;
    bool backups;
    std::string backupExtension;
    // An index into the threshold list: 2 selects "Warning or greater", as the first test shows.
    int threshold;
};

// Builds a store holding one property set per name and nothing else.
PropertySetStore schemesNamed(const std::vector<std::string>& names)
{
    PropertySetStore store;
    for (const std::string& name : names)
        store.insert(Vantle::PropertySet(name));
    return store;
}

// Names in the store's own iteration order, so two stores compare equal only when they hold the
// same names in the same order.
std::vector<std::string> namesOf(const PropertySetStore& store)
{
    std::vector<std::string> names;
    for (const VantleUI::StoreEntry& entry : store)
        names.push_back(entry.set.name());
    return names;
}

std::vector<std::string> itemsOf(const Ui::Window& dialog, int list)
{
    std::vector<std::string> items;
    const Ui::Control control = dialog.GetDlgItem(list);
    for (int index = 0; index < control.GetCount(); ++index)
        items.push_back(control.GetText(index));
    return items;
}

// "(none)" stands for no selection, that is, GetCurSel below zero, which is what a deleted chosen
// scheme leaves behind.
std::string selectedItem(const Ui::Window& dialog, int list)
{
    const Ui::Control control = dialog.GetDlgItem(list);
    return control.GetCurSel() < 0 ? "(none)" : control.GetText(control.GetCurSel());
}

std::string textOf(const Ui::Window& dialog, int id)
{
    return dialog.GetDlgItem(id).GetWindowText();
}

bool backupExtensionEnabled(const Ui::Window& dialog)
{
    return dialog.GetDlgItem(OptionsDlg::IDC_BACKUP_EXTENSION).IsWindowEnabled();
}

class OptionsDlgTest : public HeadlessUi
{
protected:
    // StylesDlg::session belongs to the class and is shared by every manager run, so it is reset
    // before each test to keep one test's manager state out of the next.
    void SetUp() override { StylesDlg::session = StylesDlg::Session{}; }

    // Runs the dialog modally; the user's part must end it.
    int open(OptionsDlg& dialog, const std::function<void(Ui::Dialog&)>& user)
    {
        ui.answerModal(OptionsDlg::TEMPLATE_ID, "Options", user);
        return dialog.DoModal();
    }

    // Clicks Manage Schemes; the manager, when it opens, runs the user's
    // part, which must end it.
    void manageSchemes(Ui::Dialog& options, const std::function<void(StylesDlg&)>& user)
    {
        // The manager is created by the click, so its answer must be registered first; the script
        // casts the shown dialog to StylesDlg so the user's part can reach it as such.
        ui.answerModal(StylesDlg::TEMPLATE_ID, "Manage Schemes",
                       [&user](Ui::Dialog& shown) { user(dynamic_cast<StylesDlg&>(shown)); });
        ui.click(options, OptionsDlg::IDC_MANAGE_SCHEMES);
    }

    // The settings the scheme manager reads and writes stay in the test's
    // own folder.
    SettingsSandbox sandbox;
    // Given out of order; the dialog's scheme list shows them as Alpha, Beta, gamma after the <No
    // Formatting> entry.
    const PropertySetStore schemes = schemesNamed({"Beta", "Alpha", "gamma"});
};

TEST_F(OptionsDlgTest, OpensWithTheListsFilledAndOnlyTheThresholdListHasContextHelp)
{
    // Create builds the dialog without a modal run, so its controls can be read directly.
    OptionsDlg dialog(schemes, "Beta", "c,cpp", true, "bak", 2);
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.GetWindowText(), "Options");
    EXPECT_TRUE(dialog.GetTemplate().has(Ui::contextHelp));
    EXPECT_EQ(itemsOf(dialog, OptionsDlg::IDC_SCHEME),
              (std::vector<std::string>{"<No Formatting>", "Alpha", "Beta", "gamma"}));
    EXPECT_EQ(itemsOf(dialog, OptionsDlg::IDC_MESSAGES_THRESHOLD),
              (std::vector<std::string>{"Never display", "Information or greater", "Warning or greater",
                                        "Error or greater"}));
    EXPECT_EQ(selectedItem(dialog, OptionsDlg::IDC_SCHEME), "Beta");
    EXPECT_EQ(selectedItem(dialog, OptionsDlg::IDC_MESSAGES_THRESHOLD), "Warning or greater");
    EXPECT_EQ(textOf(dialog, OptionsDlg::IDC_FILE_EXTENSIONS), "c,cpp");
    EXPECT_EQ(dialog.GetDlgItem(OptionsDlg::IDC_CREATE_BACKUPS).GetCheck(), 1);
    EXPECT_EQ(textOf(dialog, OptionsDlg::IDC_BACKUP_EXTENSION), "bak");

    // The template has contextHelp set, yet only the threshold list carries a help id; every other
    // control has 0.
    for (const Ui::ControlTemplate& control : dialog.GetTemplate().controls)
    {
        const std::uint32_t expected = control.id == OptionsDlg::IDC_MESSAGES_THRESHOLD ? 0x811F0164 : 0;
        EXPECT_EQ(control.helpId, expected) << control.id << " " << control.text;
    }
}

TEST_F(OptionsDlgTest, ValuesHandedInComeBackUnchanged)
{
    // Covers the empty scheme name, extension lists with blanks and empty items that must come
    // back exactly as typed, and each threshold from 0 to 3.
    const Options cases[] = {
        {"Beta", "c,cc,cpp", true, "bak", 2},
        {"", "", false, "", 0},
        {"gamma", " .cpp ; h ", false, "orig", 3},
        {"Alpha", "c; cpp,,h", true, ".~1", 1},
    };
    for (const Options& c : cases)
    {
        SCOPED_TRACE(c.extensions);
        OptionsDlg dialog(schemes, c.scheme, c.extensions, c.backups, c.backupExtension, c.threshold);
        EXPECT_EQ(open(dialog, [this](Ui::Dialog& shown) { ui.click(shown, Ui::IDOK); }), Ui::IDOK);
        EXPECT_EQ(dialog.getSchemeName(), c.scheme);
        EXPECT_EQ(dialog.getFileExtensions(), c.extensions);
        EXPECT_EQ(dialog.getCreateBackups(), c.backups);
        EXPECT_EQ(dialog.getBackupExtension(), c.backupExtension);
        EXPECT_EQ(dialog.getMessagesThreshold(), c.threshold);
        // When the manager was never opened, the store handed back lists the same names as the one
        // handed in.
        EXPECT_EQ(namesOf(dialog.getPropertySetStore()), namesOf(schemes));
    }
}

TEST_F(OptionsDlgTest, NoFormattingIsAnEmptySchemeNameBothWays)
{
    OptionsDlg none(schemes, "", "c", false, "bak", 0);
    // An empty name selects <No Formatting>; choosing a scheme afterwards returns that scheme's
    // name.
    open(none, [this](Ui::Dialog& shown) {
        EXPECT_EQ(selectedItem(shown, OptionsDlg::IDC_SCHEME), "<No Formatting>");
        ui.select(shown, OptionsDlg::IDC_SCHEME, "gamma");
        ui.click(shown, Ui::IDOK);
    });
    EXPECT_EQ(none.getSchemeName(), "gamma");

    OptionsDlg chosen(schemes, "Alpha", "c", false, "bak", 0);
    open(chosen, [this](Ui::Dialog& shown) {
        // The reverse case: choosing <No Formatting> returns the empty name.
        ui.select(shown, OptionsDlg::IDC_SCHEME, "<No Formatting>");
        ui.click(shown, Ui::IDOK);
    });
    EXPECT_EQ(chosen.getSchemeName(), "");
}

TEST_F(OptionsDlgTest, TheBackupExtensionFollowsItsCheckBoxAtOnce)
{
    OptionsDlg dialog(schemes, "Alpha", "c", false, "bak", 0);
    // Backups start off, so the extension edit is disabled; each click on the check box flips its
    // state straight away, before OK.
    open(dialog, [this](Ui::Dialog& shown) {
        EXPECT_FALSE(backupExtensionEnabled(shown));
        ui.click(shown, OptionsDlg::IDC_CREATE_BACKUPS);
        EXPECT_TRUE(backupExtensionEnabled(shown));
        ui.type(shown, OptionsDlg::IDC_BACKUP_EXTENSION, "orig");
        ui.click(shown, OptionsDlg::IDC_CREATE_BACKUPS);
        EXPECT_FALSE(backupExtensionEnabled(shown));
        ui.click(shown, Ui::IDOK);
    });
    // Text typed while the edit was enabled is still returned after backups are turned off again.
    EXPECT_FALSE(dialog.getCreateBackups());
    EXPECT_EQ(dialog.getBackupExtension(), "orig");
}

// Each row types a bad text and then moves on in a different way. Each move must raise the message
// at once, answered with OK, and leave the focus on the threshold list.
TEST_F(OptionsDlgTest, AnInvalidExtensionIsReportedAtOnceAndKeepsTheDialogOpen)
{
    // Each way the user moves on runs the saving exchange.
    const struct
    {
        const char* title;
        int edit;
        const char* text;
        std::function<void(Ui::HeadlessBackend&, Ui::Dialog&)> moveOn;
    } cases[] = {
        {"scheme chosen", OptionsDlg::IDC_FILE_EXTENSIONS, "c/pp",
         [](Ui::HeadlessBackend& user, Ui::Dialog& shown) { user.select(shown, OptionsDlg::IDC_SCHEME, "Beta"); }},
        {"threshold chosen", OptionsDlg::IDC_FILE_EXTENSIONS, "cpp a:b",
         [](Ui::HeadlessBackend& user, Ui::Dialog& shown) {
             user.select(shown, OptionsDlg::IDC_MESSAGES_THRESHOLD, 3);
         }},
        {"backups clicked", OptionsDlg::IDC_FILE_EXTENSIONS, "<h>",
         [](Ui::HeadlessBackend& user, Ui::Dialog& shown) { user.click(shown, OptionsDlg::IDC_CREATE_BACKUPS); }},
        {"OK clicked", OptionsDlg::IDC_BACKUP_EXTENSION, "b|k",
         [](Ui::HeadlessBackend& user, Ui::Dialog& shown) { user.click(shown, Ui::IDOK); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.title);
        // Messages from earlier rows stay in the list, so only the growth is counted.
        const std::size_t shownBefore = ui.shownMessages().size();
        OptionsDlg dialog(schemes, "Alpha", "c", true, "bak", 1);
        const int result = open(dialog, [this, &c](Ui::Dialog& shown) {
            ui.type(shown, c.edit, c.text);
            // Each message box is scripted just before the action expected to raise it.
            ui.answerMessageBox(INVALID_EXTENSION_MESSAGE, Ui::IDOK);
            c.moveOn(ui, shown);
            EXPECT_EQ(ui.focusedControl(shown), OptionsDlg::IDC_MESSAGES_THRESHOLD);

            // A second OK with the bad text still in place shows the message again and must not
            // end the dialog.
            ui.answerMessageBox(INVALID_EXTENSION_MESSAGE, Ui::IDOK);
            ui.click(shown, Ui::IDOK);
            EXPECT_TRUE(dynamic_cast<OptionsDlg&>(shown).isModalRunning()) << "OK leaves the dialog open";

            // With a valid text, OK ends the run and the getter returns that text.
            ui.type(shown, c.edit, "cpp");
            ui.click(shown, Ui::IDOK);
        });
        EXPECT_EQ(result, Ui::IDOK);
        // Exactly two messages for this row, the last with the exclamation icon.
        ASSERT_EQ(ui.shownMessages().size(), shownBefore + 2);
        EXPECT_EQ(ui.shownMessages().back().icon, Ui::MessageIcon::exclamation);
        // Whichever edit the row typed into returns cpp.
        EXPECT_EQ(c.edit == OptionsDlg::IDC_FILE_EXTENSIONS ? dialog.getFileExtensions() : dialog.getBackupExtension(),
                  "cpp");
    }
}

TEST_F(OptionsDlgTest, ASchemeAddedInTheManagerCanBeChosen)
{
    OptionsDlg dialog(schemes, "Alpha", "c", false, "bak", 0);
    open(dialog, [this](Ui::Dialog& shown) {
        // Delta is added through Save As inside the manager, whose script then ends it with OK.
        manageSchemes(shown, [this](StylesDlg& manager) {
            ui.answerModal(VantleUI::SchemeSaveAsDlg::TEMPLATE_ID, "Save Scheme", [this](Ui::Dialog& saveAs) {
                ui.type(saveAs, VantleUI::SchemeSaveAsDlg::IDC_SCHEME_NAME, "Delta");
                ui.click(saveAs, Ui::IDOK);
            });
            ui.click(manager, StylesDlg::IDC_SAVE_AS);
            ui.click(manager, Ui::IDOK);
        });
        // Back in Options, the scheme list is refilled with Delta, and the earlier choice Alpha
        // stays selected.
        EXPECT_EQ(itemsOf(shown, OptionsDlg::IDC_SCHEME),
                  (std::vector<std::string>{"<No Formatting>", "Alpha", "Beta", "Delta", "gamma"}));
        EXPECT_EQ(selectedItem(shown, OptionsDlg::IDC_SCHEME), "Alpha");
        ui.select(shown, OptionsDlg::IDC_SCHEME, "Delta");
        ui.click(shown, Ui::IDOK);
    });
    EXPECT_EQ(dialog.getSchemeName(), "Delta");
    EXPECT_EQ(namesOf(dialog.getPropertySetStore()), (std::vector<std::string>{"Alpha", "Beta", "Delta", "gamma"}));
}

TEST_F(OptionsDlgTest, AChosenSchemeDeletedInTheManagerComesBackAsNoFormatting)
{
    OptionsDlg dialog(schemes, "Beta", "c", false, "bak", 0);
    open(dialog, [this](Ui::Dialog& shown) {
        manageSchemes(shown, [this](StylesDlg& manager) {
            ui.select(manager, StylesDlg::IDC_SCHEME_LIST, "Beta");
            // Deleting asks for confirmation; answering Yes lets the deletion go ahead.
            ui.answerMessageBox(MSG_CONFIRM_DELETE_SCHEME, Ui::IDYES);
            ui.click(manager, StylesDlg::IDC_DELETE);
            ui.click(manager, Ui::IDOK);
        });
        EXPECT_EQ(itemsOf(shown, OptionsDlg::IDC_SCHEME),
                  (std::vector<std::string>{"<No Formatting>", "Alpha", "gamma"}));
        // The selected Beta no longer exists, so no item is selected and OK returns the empty
        // name.
        EXPECT_EQ(selectedItem(shown, OptionsDlg::IDC_SCHEME), "(none)");
        ui.click(shown, Ui::IDOK);
    });
    EXPECT_EQ(dialog.getSchemeName(), "");
    EXPECT_EQ(namesOf(dialog.getPropertySetStore()), (std::vector<std::string>{"Alpha", "gamma"}));
}

TEST_F(OptionsDlgTest, WhatWasTypedSurvivesTheManager)
{
    // Typed edits must survive whether the manager ends with OK or with Cancel.
    for (const int managerEnd : {Ui::IDOK, Ui::IDCANCEL})
    {
        SCOPED_TRACE(managerEnd);
        OptionsDlg dialog(schemes, "Alpha", "c", true, "bak", 0);
        open(dialog, [this, managerEnd](Ui::Dialog& shown) {
            ui.type(shown, OptionsDlg::IDC_FILE_EXTENSIONS, "h;hpp");
            ui.type(shown, OptionsDlg::IDC_BACKUP_EXTENSION, "orig");
            manageSchemes(shown, [this, managerEnd](StylesDlg& manager) { ui.click(manager, managerEnd); });
            EXPECT_EQ(textOf(shown, OptionsDlg::IDC_FILE_EXTENSIONS), "h;hpp");
            EXPECT_EQ(textOf(shown, OptionsDlg::IDC_BACKUP_EXTENSION), "orig");
            ui.click(shown, Ui::IDOK);
        });
        EXPECT_EQ(dialog.getFileExtensions(), "h;hpp");
        EXPECT_EQ(dialog.getBackupExtension(), "orig");
    }
}

TEST_F(OptionsDlgTest, AnInvalidExtensionKeepsTheManagerClosed)
{
    OptionsDlg dialog(schemes, "Alpha", "c", true, "bak", 0);
    open(dialog, [this](Ui::Dialog& shown) {
        // The invalid backup extension is reported when Manage Schemes is clicked, and the manager
        // does not open.
        ui.type(shown, OptionsDlg::IDC_BACKUP_EXTENSION, "a:b");
        ui.answerMessageBox(INVALID_EXTENSION_MESSAGE, Ui::IDOK);
        // No manager is scripted: opening it would fail the test.
        ui.click(shown, OptionsDlg::IDC_MANAGE_SCHEMES);
        // The bad text stays in the edit for the user to correct.
        EXPECT_EQ(textOf(shown, OptionsDlg::IDC_BACKUP_EXTENSION), "a:b");
        ui.click(shown, Ui::IDCANCEL);
    });
}

TEST_F(OptionsDlgTest, HelpShowsTheOptionsPage)
{
    OptionsDlg dialog(schemes, "Alpha", "c", true, "bak", 0);
    open(dialog, [this](Ui::Dialog& shown) {
        // Help shows a page, not a popup; the shown text is the page's path, checked both by its
        // file name and by the file existing.
        ui.click(shown, Ui::IDHELP);
        ui.click(shown, Ui::IDCANCEL);
    });
    ASSERT_EQ(ui.shownHelp().size(), 1u);
    const std::string page = ui.shownHelp()[0].text;
    EXPECT_FALSE(ui.shownHelp()[0].popup);
    EXPECT_EQ(page.substr(page.rfind('/') + 1), "Options.htm");
    EXPECT_TRUE(fileStatus(page).regularFile) << page;
}

TEST_F(OptionsDlgTest, WhatsThisGivesTheThresholdListsTextAndElsewhereThePage)
{
    std::string table;
    ASSERT_TRUE(readWholeFile(QF_DATA_DIR "/help/QuillfairContext.txt", table));
    // The expected popup text is read from the shipped context table under the threshold list's
    // help id.
    const std::optional<std::string> thresholdText = ContextHelpPopup::lookUp(table, 0x811F0164);
    ASSERT_TRUE(thresholdText);

    OptionsDlg dialog(schemes, "Alpha", "c", true, "bak", 0);
    ASSERT_TRUE(dialog.Create());
    EXPECT_TRUE(ui.requestHelp(dialog, OptionsDlg::IDC_MESSAGES_THRESHOLD));
    ASSERT_EQ(ui.shownHelp().size(), 1u);
    EXPECT_TRUE(ui.shownHelp()[0].popup);
    EXPECT_EQ(ui.shownHelp()[0].text, *thresholdText);

    // Controls without a help id, the OK button among them, get the Options page instead of a
    // popup.
    for (const int other : {int(OptionsDlg::IDC_SCHEME), int(OptionsDlg::IDC_FILE_EXTENSIONS), int(Ui::IDOK)})
    {
        SCOPED_TRACE(other);
        EXPECT_TRUE(ui.requestHelp(dialog, other));
        EXPECT_FALSE(ui.shownHelp().back().popup);
        EXPECT_EQ(ui.shownHelp().back().text.substr(ui.shownHelp().back().text.rfind('/') + 1), "Options.htm");
    }
    // The page comes without a popup being made: the dialog answers even
    // where no popup can be shown.
    ui.setHelpPopupsAvailable(false);
    EXPECT_TRUE(ui.requestHelp(dialog, OptionsDlg::IDC_CREATE_BACKUPS));
    // The threshold list needs a popup, so without popups its request goes unanswered and nothing
    // is shown.
    EXPECT_FALSE(ui.requestHelp(dialog, OptionsDlg::IDC_MESSAGES_THRESHOLD));
    // One popup, three pages from the loop and the page for the check box: five in all.
    EXPECT_EQ(ui.shownHelp().size(), 5u);
}

} // namespace
