// The add-in's Options dialog (dialog 287) on the headless backend.
#include "platform/ui/HeadlessUi.h"
#include "support/SettingsSandbox.h"

#include "VantleUI_OptionsDlg.h"

#include "ContextHelpPopup.h"
#include "FileSystem.h"
#include "VantleUI_AboutDlg.h"

#include "Ui_Ids.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{

using VantleUI::OptionsDlg;
using VantleUI::PropertySetStore;

// Written out rather than taken from the constant: the text is the one the
// users know.
const std::string INVALID_EXTENSION_MESSAGE{"Error: Invalid file extension entered. File extensions may not contain "
                                            "any of the following characters: \"<>:\\/|?\""};
// The three scheme lists are filled alike: "<No Formatting>" first, then the store's names.
const int SCHEME_LISTS[] = {OptionsDlg::IDC_ON_FORMAT_SCHEME, OptionsDlg::IDC_ON_OPEN_SCHEME,
                            OptionsDlg::IDC_ON_CLOSE_SCHEME};

// The options as the caller hands them in.
struct Options
{
    // An empty scheme name stands for no formatting, extensions is the raw text of the edit box,
    // and threshold is the list index, 0 to 3.
    std::string onFormat;
    std::string onOpen;
    std::string onClose;
    std::string extensions;
    bool prompt;
    bool backups;
    std::string backupExtension;
    int threshold;
};

// Builds a store with one scheme per name, in the order given.
PropertySetStore schemesNamed(const std::vector<std::string>& names)
{
    PropertySetStore store;
    for (const std::string& name : names)
        store.insert(Vantle::PropertySet(name));
    return store;
}

// Reads each item of a list control by index, from 0 to GetCount() - 1.
std::vector<std::string> itemsOf(const Ui::Window& dialog, int list)
{
    std::vector<std::string> items;
    const Ui::Control control = dialog.GetDlgItem(list);
    for (int index = 0; index < control.GetCount(); ++index)
        items.push_back(control.GetText(index));
    return items;
}

std::string selectedItem(const Ui::Window& dialog, int list)
{
    const Ui::Control control = dialog.GetDlgItem(list);
    // GetCurSel is negative when nothing is selected, which is reported as "(none)".
    return control.GetCurSel() < 0 ? "(none)" : control.GetText(control.GetCurSel());
}

std::string pageName(const std::string& path)
{
    // Keeps the text after the last '/'. With no '/', rfind gives npos, and npos + 1 wraps to 0,
    // so the whole path comes back.
    return path.substr(path.rfind('/') + 1);
}

class AddInOptionsDlgTest : public HeadlessUi
{
protected:
    OptionsDlg dialogFor(const Options& o)
    {
        return OptionsDlg(schemes, o.onFormat, o.onOpen, o.onClose, o.extensions, o.prompt, o.backups,
                          o.backupExtension, o.threshold);
    }

    // Runs the dialog modally; the user's part must end it.
    int open(OptionsDlg& dialog, const std::function<void(Ui::Dialog&)>& user)
    {
        // The script is registered before DoModal so it runs once the dialog is modal. DoModal
        // returns the id of the button that ended it.
        ui.answerModal(OptionsDlg::TEMPLATE_ID, "Quillfair Options", user);
        return dialog.DoModal();
    }

    SettingsSandbox sandbox;
    // The names are given as Beta, Alpha so the test shows that the lists sort them.
    const PropertySetStore schemes = schemesNamed({"Beta", "Alpha"});
    // Threshold 2 is "Warning or greater"; the empty onOpen selects "<No Formatting>".
    const Options usual{"Alpha", "", "Beta", "c,cpp", true, true, "bak", 2};
};

TEST_F(AddInOptionsDlgTest, OpensWithItsListsFilledAndAHelpIdOnEveryControlButLabelsHelpOkAndCancel)
{
    OptionsDlg dialog = dialogFor(usual);
    // Create shows the dialog without a modal loop, so its lists and template can be read
    // directly.
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.GetWindowText(), "Quillfair Options");
    EXPECT_TRUE(dialog.GetTemplate().has(Ui::contextHelp));
    for (const int list : SCHEME_LISTS)
        EXPECT_EQ(itemsOf(dialog, list), (std::vector<std::string>{"<No Formatting>", "Alpha", "Beta"})) << list;
    EXPECT_EQ(itemsOf(dialog, OptionsDlg::IDC_MESSAGES_THRESHOLD),
              (std::vector<std::string>{"Never display", "Information or greater", "Warning or greater",
                                        "Error or greater"}));
    EXPECT_EQ(selectedItem(dialog, OptionsDlg::IDC_ON_FORMAT_SCHEME), "Alpha");
    EXPECT_EQ(selectedItem(dialog, OptionsDlg::IDC_ON_OPEN_SCHEME), "<No Formatting>");
    EXPECT_EQ(selectedItem(dialog, OptionsDlg::IDC_ON_CLOSE_SCHEME), "Beta");
    EXPECT_EQ(selectedItem(dialog, OptionsDlg::IDC_MESSAGES_THRESHOLD), "Warning or greater");
    EXPECT_EQ(dialog.GetDlgItem(OptionsDlg::IDC_PROMPT_UNSAVED).GetCheck(), 1);

    // Controls listed here must carry exactly these help ids. Every other control in the template,
    // such as labels, Help, OK and Cancel, must carry 0.
    const std::map<int, std::uint32_t> helpIds = {
        {311, 0x811F0137}, {309, 0x811F0135}, {310, 0x811F0136}, {105, 0x811F0069}, {345, 0x811F0159},
        {346, 0x811F015A}, {350, 0x811F015E}, {351, 0x811F015F}, {356, 0x811F0164}, {10, 0x811F000A},
    };
    std::vector<std::string> groupBoxes;
    for (const Ui::ControlTemplate& control : dialog.GetTemplate().controls)
    {
        const auto known = helpIds.find(control.id);
        EXPECT_EQ(control.helpId, known == helpIds.end() ? 0 : known->second) << control.id << " " << control.text;
        // Group boxes are collected in template order, so the expected list also fixes their
        // order.
        if (control.kind == Ui::ControlKind::groupBox)
            groupBoxes.push_back(control.text);
    }
    EXPECT_EQ(groupBoxes, (std::vector<std::string>{"Scheme options", "Target options", "Safety options",
                                                    "Messages window options"}));
}

TEST_F(AddInOptionsDlgTest, ValuesHandedInComeBackUnchanged)
{
    // OK with nothing touched must hand back every value exactly, including empty strings and the
    // unnormalised " .cpp ; h ".
    const Options cases[] = {
        usual,
        {"", "", "", "", false, false, "", 0},
        {"Beta", "Alpha", "", " .cpp ; h ", true, false, "orig", 3},
    };
    for (const Options& c : cases)
    {
        SCOPED_TRACE(c.extensions);
        OptionsDlg dialog = dialogFor(c);
        EXPECT_EQ(open(dialog, [this](Ui::Dialog& shown) { ui.click(shown, Ui::IDOK); }), Ui::IDOK);
        EXPECT_EQ(dialog.getOnFormatScheme(), c.onFormat);
        EXPECT_EQ(dialog.getOnOpenScheme(), c.onOpen);
        EXPECT_EQ(dialog.getOnCloseScheme(), c.onClose);
        EXPECT_EQ(dialog.getFileExtensions(), c.extensions);
        EXPECT_EQ(dialog.getPromptUnsaved(), c.prompt);
        EXPECT_EQ(dialog.getCreateBackups(), c.backups);
        EXPECT_EQ(dialog.getBackupExtension(), c.backupExtension);
        EXPECT_EQ(dialog.getMessagesThreshold(), c.threshold);
        // The dialog hands back the store it was given, still holding two schemes.
        EXPECT_EQ(dialog.getPropertySetStore().size(), 2);
    }
}

TEST_F(AddInOptionsDlgTest, NoFormattingIsAnEmptySchemeNameBothWaysInEachList)
{
    using Getter = const std::string& (OptionsDlg::*)() const;
    const struct
    {
        int list;
        Getter get;
    } cases[] = {
        {OptionsDlg::IDC_ON_FORMAT_SCHEME, &OptionsDlg::getOnFormatScheme},
        {OptionsDlg::IDC_ON_OPEN_SCHEME, &OptionsDlg::getOnOpenScheme},
        {OptionsDlg::IDC_ON_CLOSE_SCHEME, &OptionsDlg::getOnCloseScheme},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.list);
        // Empty names open on "<No Formatting>"; choosing Beta must give "Beta".
        OptionsDlg none = dialogFor({"", "", "", "c", false, false, "bak", 0});
        open(none, [this, &c](Ui::Dialog& shown) {
            EXPECT_EQ(selectedItem(shown, c.list), "<No Formatting>");
            ui.select(shown, c.list, "Beta");
            ui.click(shown, Ui::IDOK);
        });
        EXPECT_EQ((none.*c.get)(), "Beta");

        // Starting from Alpha, choosing "<No Formatting>" must give the empty name.
        OptionsDlg chosen = dialogFor({"Alpha", "Alpha", "Alpha", "c", false, false, "bak", 0});
        open(chosen, [this, &c](Ui::Dialog& shown) {
            ui.select(shown, c.list, "<No Formatting>");
            ui.click(shown, Ui::IDOK);
        });
        EXPECT_EQ((chosen.*c.get)(), "");
    }
}

TEST_F(AddInOptionsDlgTest, AnInvalidExtensionIsReportedAsTheUserMovesOnAndKeepsTheFocusOnTheBackupExtension)
{
    // Each way the user moves on runs the saving exchange at once, the
    // prompt check box included. Unchecking backups disables the backup
    // extension, so that case types into the extension list.
    using MoveOn = std::function<void(Ui::HeadlessBackend&, Ui::Dialog&)>;
    // These helpers build the action that moves the user on: one selects a list item, the other
    // clicks a control.
    const auto selecting = [](int list, const char* item) -> MoveOn {
        return [list, item](Ui::HeadlessBackend& user, Ui::Dialog& shown) { user.select(shown, list, item); };
    };
    const auto clicking = [](int id) -> MoveOn {
        return [id](Ui::HeadlessBackend& user, Ui::Dialog& shown) { user.click(shown, id); };
    };
    const struct
    {
        const char* title;
        int edit;
        MoveOn moveOn;
    } cases[] = {
        {"on format chosen", OptionsDlg::IDC_BACKUP_EXTENSION, selecting(OptionsDlg::IDC_ON_FORMAT_SCHEME, "Beta")},
        {"on open chosen", OptionsDlg::IDC_BACKUP_EXTENSION, selecting(OptionsDlg::IDC_ON_OPEN_SCHEME, "Beta")},
        {"on close chosen", OptionsDlg::IDC_BACKUP_EXTENSION, selecting(OptionsDlg::IDC_ON_CLOSE_SCHEME, "Alpha")},
        {"threshold chosen", OptionsDlg::IDC_BACKUP_EXTENSION,
         selecting(OptionsDlg::IDC_MESSAGES_THRESHOLD, "Error or greater")},
        {"prompt clicked", OptionsDlg::IDC_BACKUP_EXTENSION, clicking(OptionsDlg::IDC_PROMPT_UNSAVED)},
        {"backups clicked", OptionsDlg::IDC_FILE_EXTENSIONS, clicking(OptionsDlg::IDC_CREATE_BACKUPS)},
        {"OK clicked", OptionsDlg::IDC_BACKUP_EXTENSION, clicking(Ui::IDOK)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.title);
        // The message count is taken before each case, so exactly one new message per case can be
        // checked.
        const std::size_t shownBefore = ui.shownMessages().size();
        OptionsDlg dialog = dialogFor(usual);
        const int result = open(dialog, [this, &c](Ui::Dialog& shown) {
            // '|' is one of the forbidden characters, so any action that saves the fields raises
            // the error.
            ui.type(shown, c.edit, "b|k");
            // The answer must be scripted before the action that shows the box.
            ui.answerMessageBox(INVALID_EXTENSION_MESSAGE, Ui::IDOK);
            c.moveOn(ui, shown);
            // Even after OK, the dialog stays open with the focus on the backup extension,
            // including the case that typed into the extension list.
            EXPECT_EQ(ui.focusedControl(shown), OptionsDlg::IDC_BACKUP_EXTENSION);
            EXPECT_TRUE(dynamic_cast<OptionsDlg&>(shown).isModalRunning());

            // With a valid value typed in, the second OK ends the dialog and raises no further
            // message.
            ui.type(shown, c.edit, "orig");
            ui.click(shown, Ui::IDOK);
        });
        EXPECT_EQ(result, Ui::IDOK);
        // Exactly one message, with the exclamation icon, shows that the second OK passed the
        // check.
        ASSERT_EQ(ui.shownMessages().size(), shownBefore + 1);
        EXPECT_EQ(ui.shownMessages().back().icon, Ui::MessageIcon::exclamation);
        // The valid value lands in whichever field was typed into.
        EXPECT_EQ(c.edit == OptionsDlg::IDC_FILE_EXTENSIONS ? dialog.getFileExtensions() : dialog.getBackupExtension(),
                  "orig");
    }
}

TEST_F(AddInOptionsDlgTest, TheBackupExtensionFollowsItsCheckBoxAtOnce)
{
    // Backups start unchecked, so the backup extension starts disabled.
    OptionsDlg dialog = dialogFor({"", "", "", "c", false, false, "bak", 0});
    open(dialog, [this](Ui::Dialog& shown) {
        const Ui::Control backupExtension = shown.GetDlgItem(OptionsDlg::IDC_BACKUP_EXTENSION);
        EXPECT_FALSE(backupExtension.IsWindowEnabled());
        ui.click(shown, OptionsDlg::IDC_CREATE_BACKUPS);
        EXPECT_TRUE(backupExtension.IsWindowEnabled());
        // The prompt starts unchecked, so this click turns it on.
        ui.click(shown, OptionsDlg::IDC_PROMPT_UNSAVED);
        ui.click(shown, Ui::IDOK);
    });
    EXPECT_TRUE(dialog.getCreateBackups());
    EXPECT_TRUE(dialog.getPromptUnsaved());
}

TEST_F(AddInOptionsDlgTest, AThresholdOutsideTheListSelectsNothingAndIsKeptUnlessChosen)
{
    // 7 and -1 lie outside the four list indexes, so nothing is selected, and OK hands back the
    // stored value unchanged.
    for (const int stored : {7, -1})
    {
        SCOPED_TRACE(stored);
        OptionsDlg kept = dialogFor({"", "", "", "c", false, false, "bak", stored});
        open(kept, [this](Ui::Dialog& shown) {
            EXPECT_EQ(selectedItem(shown, OptionsDlg::IDC_MESSAGES_THRESHOLD), "(none)");
            ui.click(shown, Ui::IDOK);
        });
        EXPECT_EQ(kept.getMessagesThreshold(), stored);

        OptionsDlg chosen = dialogFor({"", "", "", "c", false, false, "bak", stored});
        open(chosen, [this](Ui::Dialog& shown) {
            // Selecting by index 0, "Never display", replaces the out-of-range value with 0.
            ui.select(shown, OptionsDlg::IDC_MESSAGES_THRESHOLD, 0);
            ui.click(shown, Ui::IDOK);
        });
        EXPECT_EQ(chosen.getMessagesThreshold(), 0);
    }
}

TEST_F(AddInOptionsDlgTest, AboutShowsTheAboutBoxAndHelpTheOptionsPage)
{
    OptionsDlg dialog = dialogFor(usual);
    open(dialog, [this](Ui::Dialog& shown) {
        // The About box is scripted first, since the About click opens it modally; it is closed
        // with OK.
        ui.answerModal(VantleUI::AboutDlg::IDD, "About Quillfair C++",
                       [this](Ui::Dialog& about) { ui.click(about, Ui::IDOK); });
        ui.click(shown, OptionsDlg::IDC_ABOUT);
        ui.click(shown, Ui::IDHELP);
        ui.click(shown, Ui::IDCANCEL);
    });
    // Only Help records an entry: one full page, not a popup, naming a file that exists.
    ASSERT_EQ(ui.shownHelp().size(), 1u);
    EXPECT_FALSE(ui.shownHelp()[0].popup);
    EXPECT_EQ(pageName(ui.shownHelp()[0].text), "Options.htm");
    EXPECT_TRUE(fileStatus(ui.shownHelp()[0].text).regularFile) << ui.shownHelp()[0].text;
}

TEST_F(AddInOptionsDlgTest, WhatsThisGivesEachHelpIdsTextAndThePageForTheOthersOnlyWherePopupsCanBeMade)
{
    std::string table;
    // The popup text for each help id comes from this table in the data folder.
    ASSERT_TRUE(readWholeFile(QF_DATA_DIR "/help/QuillfairContext.txt", table));
    OptionsDlg dialog = dialogFor(usual);
    ASSERT_TRUE(dialog.Create());
    for (const Ui::ControlTemplate& control : dialog.GetTemplate().controls)
    {
        // Labels are skipped.
        if (control.id == Ui::IDC_STATIC)
            continue;
        SCOPED_TRACE(control.id);
        ASSERT_TRUE(ui.requestHelp(dialog, control.id));
        // A control with help id 0 opens the Options page instead of a popup.
        if (control.helpId == 0)
        {
            EXPECT_FALSE(ui.shownHelp().back().popup);
            EXPECT_EQ(pageName(ui.shownHelp().back().text), "Options.htm");
            continue;
        }
        const std::optional<std::string> text = ContextHelpPopup::lookUp(table, control.helpId);
        ASSERT_TRUE(text);
        EXPECT_TRUE(ui.shownHelp().back().popup);
        EXPECT_EQ(ui.shownHelp().back().text, *text);
    }
    // The popup is made before the id is looked at: without popups not
    // even the page comes.
    const std::size_t shown = ui.shownHelp().size();
    ui.setHelpPopupsAvailable(false);
    // OK has help id 0 and would otherwise bring the page; here the request fails, and nothing new
    // is recorded.
    EXPECT_FALSE(ui.requestHelp(dialog, Ui::IDOK));
    EXPECT_EQ(ui.shownHelp().size(), shown);
}

} // namespace
