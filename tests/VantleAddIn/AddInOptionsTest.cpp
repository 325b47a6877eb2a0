// The add-in's options: their registry values, the Output-window filter
// and the Options dialog's effect, on the headless backend.
#include "platform/ui/HeadlessUi.h"
#include "support/SettingsSandbox.h"

#include "AddInOptions.h"
#include "VantleUI_OptionsDlg.h"

#include "AppSettings.h"
#include "FileSystem.h"
#include "PlatformPaths.h"
#include "Registry.h"
#include "VantleConstants.h"
#include "VantleMessages.h"

#include "Ui_Ids.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace
{

using VantleUI::PropertySetStore;

const std::vector<std::string> DEFAULT_LIST{"c", "cc", "cpp", "cxx", "h", "hh", "hpp", "hxx"};

// Opens the Options subkey of the application's key through createSubKey, where read and write
// keep each value. Each call gives a fresh handle, so a test can store through one key and read
// through another.
RegistryKey optionsKey()
{
    return openAppRegistryKey().createSubKey("Options");
}

// Gives the held scheme's name, or "(none)" when the pointer is empty, so an unset scheme and a
// named one compare as plain strings in EXPECT_EQ.
std::string nameOf(const OwnedPtr<Vantle::PropertySet>& scheme)
{
    return scheme.get() ? scheme->name() : "(none)";
}

// Each test gets its own settings sandbox and a store holding just Alpha and Beta. Any other
// stored name, such as "Gone", takes the path for a scheme that is not in the store.
class AddInOptionsTest : public HeadlessUi
{
protected:
    AddInOptionsTest()
    {
        store.insert(Vantle::PropertySet("Alpha"));
        store.insert(Vantle::PropertySet("Beta"));
    }

    // The sandbox is declared before the store, so it is built first and its root is ready when
    // the store's path is formed from it; swapping these two members would break that.
    SettingsSandbox sandbox;
    PropertySetStore store{sandbox.root() + "/schemes/"};
};

TEST_F(AddInOptionsTest, ReadsEachValueWholeAndGivesTheDefaultForWhatIsMissingOrOfTheWrongType)
{
    // The store is given a 2000-character name so the long-value case can match a stored name of
    // that length whole rather than cut short.
    const std::string longName(2000, 'x');
    store.insert(Vantle::PropertySet(longName));
    // Each case holds a trace title, a function that puts raw values into the Options key, and the
    // values read must then give.
    const struct
    {
        const char* title;
        std::function<void(RegistryKey&)> store;
        std::string onFormat;
        std::vector<std::string> extensions;
        std::string backupExtension;
        bool prompt;
        bool backups;
        int threshold;
    } cases[] = {
        {"missing", [](RegistryKey&) {}, "(none)", DEFAULT_LIST, "bak", true, true, 1},
        {"empty texts",
         [](RegistryKey& key) {
             // An empty FileExtensions falls back to the default list, but an empty
             // BackupExtension is kept as "", as the expected row shows.
             key.setString("OnFormat", "");
             key.setString("FileExtensions", "");
             key.setString("BackupExtension", "");
         },
         "(none)", DEFAULT_LIST, "", true, true, 1},
        {"stored values",
         [](RegistryKey& key) {
             key.setString("OnFormat", "Beta");
             // The space-separated "cpp h" is split into {"cpp", "h"}, and the zeros below turn
             // both flags off.
             key.setString("FileExtensions", "cpp h");
             key.setString("BackupExtension", "orig");
             key.setNumber("PromptUnsaved", 0);
             key.setNumber("CreateBackups", 0);
             key.setNumber("MessagesThreshold", 3);
         },
         "Beta", {"cpp", "h"}, "orig", false, false, 3},
        {"longer than the old buffers",
         [&longName](RegistryKey& key) {
             key.setString("OnFormat", longName);
             // A 300-character word with no spaces comes back as one whole extension, not split or
             // cut.
             key.setString("FileExtensions", std::string(300, 'h'));
         },
         longName, {std::string(300, 'h')}, "bak", true, true, 1},
        {"unknown scheme", [](RegistryKey& key) { key.setString("OnFormat", "Gone"); }, "(none)", DEFAULT_LIST,
         "bak", true, true, 1},
        {"threshold 7", [](RegistryKey& key) { key.setNumber("MessagesThreshold", 7); }, "(none)", DEFAULT_LIST,
         "bak", true, true, 7},
        {"threshold -1", [](RegistryKey& key) { key.setNumber("MessagesThreshold", 0xFFFFFFFFu); }, "(none)",
         DEFAULT_LIST, "bak", true, true, -1},
        {"wrong types",
         [](RegistryKey& key) {
             // Each value is stored with the other registry type; read ignores it and takes the
             // default, so "3" as text gives threshold 1, not 3.
             key.setNumber("OnFormat", 1);
             key.setNumber("FileExtensions", 1);
             key.setNumber("BackupExtension", 1);
             key.setString("PromptUnsaved", "0");
             key.setString("CreateBackups", "0");
             key.setString("MessagesThreshold", "3");
         },
         "(none)", DEFAULT_LIST, "bak", true, true, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.title);
        // Removing the settings file drops what the previous case stored, so each case sees only
        // its own values.
        std::filesystem::remove(sandbox.settingsFile());
        RegistryKey key = optionsKey();
        c.store(key);
        // A fresh AddInOptions per case holds no earlier scheme, so an unknown name yields
        // "(none)" here, unlike the next test.
        AddInOptions options;
        options.read(store);
        EXPECT_EQ(nameOf(options.onFormatScheme), c.onFormat);
        EXPECT_EQ(options.fileExtensions, c.extensions);
        EXPECT_EQ(options.backupExtension, c.backupExtension);
        EXPECT_EQ(options.promptUnsaved, c.prompt);
        EXPECT_EQ(options.createBackups, c.backups);
        EXPECT_EQ(options.messagesThreshold, c.threshold);
    }
}

// Unlike the unknown-scheme case above, the options already hold Alpha before read, and an OnOpen
// name missing from the store keeps that choice instead of clearing it.
TEST_F(AddInOptionsTest, ASchemeNoLongerInTheStoreLeavesTheEarlierChoice)
{
    optionsKey().setString("OnOpen", "Gone");
    AddInOptions options;
    options.onOpenScheme.reset(new Vantle::PropertySet("Alpha"));
    options.read(store);
    EXPECT_EQ(nameOf(options.onOpenScheme), "Alpha");
}

TEST_F(AddInOptionsTest, WritesEveryValueAsTheNextReadTakesIt)
{
    AddInOptions options;
    // createBackups and onOpenScheme are left at their defaults, so the write must also give true
    // as 1 and no scheme as an empty string.
    options.onFormatScheme.reset(new Vantle::PropertySet("Beta"));
    options.onCloseScheme.reset(new Vantle::PropertySet("Alpha"));
    options.fileExtensions = {"cpp", "hpp"};
    options.backupExtension = "";
    options.promptUnsaved = false;
    options.messagesThreshold = 2;
    options.write();

    const RegistryKey key = optionsKey();
    std::string text;
    std::uint32_t number = 0;
    // Extensions are joined with a single space, and an unset scheme is written as "".
    const std::pair<const char*, const char*> texts[] = {
        {"OnFormat", "Beta"}, {"OnOpen", ""}, {"OnClose", "Alpha"}, {"FileExtensions", "cpp hpp"},
        {"BackupExtension", ""},
    };
    for (const auto& [name, value] : texts)
    {
        // ASSERT stops at the first value that is missing or not a string, since text would
        // otherwise still hold the previous value.
        ASSERT_EQ(key.getString(name, text), RegistryStatus::Success) << name;
        EXPECT_EQ(text, value) << name;
    }
    const std::pair<const char*, std::uint32_t> numbers[] = {
        {"PromptUnsaved", 0}, {"CreateBackups", 1}, {"MessagesThreshold", 2}};
    for (const auto& [name, value] : numbers)
    {
        ASSERT_EQ(key.getNumber(name, number), RegistryStatus::Success) << name;
        EXPECT_EQ(number, value) << name;
    }

    // Reading back turns the empty OnOpen into no scheme and keeps the empty BackupExtension
    // rather than replacing it with "bak".
    AddInOptions again;
    again.read(store);
    EXPECT_EQ(nameOf(again.onFormatScheme), "Beta");
    EXPECT_EQ(nameOf(again.onOpenScheme), "(none)");
    EXPECT_EQ(again.fileExtensions, options.fileExtensions);
    EXPECT_EQ(again.backupExtension, "");
    EXPECT_FALSE(again.promptUnsaved);
    EXPECT_EQ(again.messagesThreshold, 2);
}

TEST_F(AddInOptionsTest, TheThresholdLetsThroughTheSeveritiesItNames)
{
    // Severities information, warning, error: y shown, - not.
    const std::pair<int, const char*> cases[] = {{0, "---"}, {1, "yyy"}, {2, "-yy"},
                                                 {3, "--y"}, {7, "yyy"}, {-1, "yyy"}};
    for (const auto& [threshold, expected] : cases)
    {
        AddInOptions options;
        options.messagesThreshold = threshold;
        std::string shown;
        for (const int severity : {AddInOptions::information, AddInOptions::warning, AddInOptions::error})
            shown += options.shows(severity) ? 'y' : '-';
        EXPECT_EQ(shown, expected) << threshold;
    }
}

TEST_F(AddInOptionsTest, WithoutASettingsStoreBothFailuresAreShownAndTheDefaultsTaken)
{
    // A folder below a regular file cannot be made, even by root.
    const std::string blocker = sandbox.root() + "/blocker";
    // A regular file where a folder is needed makes every settings folder below it impossible to
    // create.
    std::ofstream(blocker) << "not a folder";
    ScopedEnvironmentVariable config("XDG_CONFIG_HOME", blocker + "/config");
    // Both boxes are scripted in the order they come: the application key cannot be opened, then
    // the read fails. Read still fills in the defaults.
    ui.answerMessageBox(MSG_APP_KEY_NOT_OPENED, Ui::IDOK);
    ui.answerMessageBox(MSG_REGISTRY_READ_FAILED, Ui::IDOK);
    AddInOptions options;
    options.read(store);
    EXPECT_EQ(options.messagesThreshold, 1);
    EXPECT_EQ(options.fileExtensions, DEFAULT_LIST);
    EXPECT_EQ(options.backupExtension, "bak");
    EXPECT_TRUE(options.promptUnsaved && options.createBackups);

    // Write meets the same missing key and then reports its own failure; answering both with OK
    // lets write return.
    ui.answerMessageBox(MSG_APP_KEY_NOT_OPENED, Ui::IDOK);
    ui.answerMessageBox(MSG_REGISTRY_WRITE_FAILED, Ui::IDOK);
    options.write();
}

// The options start with Alpha for formatting, extensions {"c"} and threshold 1, so each test can
// see whether the dialog replaced them.
class AddInOptionsEditTest : public AddInOptionsTest
{
protected:
    AddInOptionsEditTest()
    {
        options.onFormatScheme.reset(new Vantle::PropertySet("Alpha"));
        options.fileExtensions = {"c"};
        options.messagesThreshold = 1;
    }

    // Scripts the next modal dialog with the Options template and title, then runs edit. The
    // script must end the dialog; edit returned true after OK and false after Cancel in these
    // tests.
    bool edit(const std::function<void(Ui::Dialog&)>& user)
    {
        ui.answerModal(VantleUI::OptionsDlg::TEMPLATE_ID, "Quillfair Options", user);
        return options.edit(store);
    }

    AddInOptions options;
};

TEST_F(AddInOptionsEditTest, OkWritesTheStoreAndTakesTheDialogsValues)
{
    using Dlg = VantleUI::OptionsDlg;
    // The folder exists before OK so the store can write its scheme files there, two of them
    // afterwards.
    ASSERT_TRUE(makeDirectories(store.path(), 0777));
    EXPECT_TRUE(edit([this](Ui::Dialog& shown) {
        ui.select(shown, Dlg::IDC_ON_FORMAT_SCHEME, "<No Formatting>");
        ui.select(shown, Dlg::IDC_ON_OPEN_SCHEME, "Beta");
        ui.type(shown, Dlg::IDC_FILE_EXTENSIONS, "h;hpp");
        // Spaces and leading dots are trimmed, giving "orig".
        ui.type(shown, Dlg::IDC_BACKUP_EXTENSION, " ..orig ");
        // "Error or greater" is the fourth item, read back as threshold 3.
        ui.select(shown, Dlg::IDC_MESSAGES_THRESHOLD, "Error or greater");
        ui.click(shown, Ui::IDOK);
    }));
    EXPECT_EQ(nameOf(options.onFormatScheme), "(none)");
    EXPECT_EQ(nameOf(options.onOpenScheme), "Beta");
    EXPECT_EQ(options.fileExtensions, (std::vector<std::string>{"h", "hpp"}));
    EXPECT_EQ(options.backupExtension, "orig");
    EXPECT_EQ(options.messagesThreshold, 3);
    EXPECT_EQ(store.path(), sandbox.root() + "/schemes/");
    EXPECT_EQ(store.findPSFiles().size(), 2u);
}

TEST_F(AddInOptionsEditTest, CancelChangesNothing)
{
    // Cancel returns false, leaves Alpha in place and never creates the store's folder.
    EXPECT_FALSE(edit([this](Ui::Dialog& shown) {
        ui.select(shown, VantleUI::OptionsDlg::IDC_ON_FORMAT_SCHEME, "Beta");
        ui.click(shown, Ui::IDCANCEL);
    }));
    EXPECT_EQ(nameOf(options.onFormatScheme), "Alpha");
    EXPECT_FALSE(fileStatus(store.path()).exists);
}

TEST_F(AddInOptionsEditTest, AStoreThatCannotBeWrittenLeavesTheOptionsAlone)
{
    const std::string blocker = sandbox.root() + "/blocker";
    std::ofstream(blocker) << "not a folder";
    // The store's path lies below a regular file, so writing on OK throws WriteError. Alpha stays,
    // because the options change only after the store is written.
    store.setPath(blocker + "/");
    EXPECT_THROW(edit([this](Ui::Dialog& shown) {
                     ui.select(shown, VantleUI::OptionsDlg::IDC_ON_FORMAT_SCHEME, "Beta");
                     ui.click(shown, Ui::IDOK);
                 }),
                 PropertySetStore::WriteError);
    EXPECT_EQ(nameOf(options.onFormatScheme), "Alpha");
}

} // namespace
