// The desktop program's settings: first-start values, what the settings
// file holds, the window rectangle rule, and a shared value that another
// program changes while this one runs.
#include "DesktopFixture.h"

#include "AppSettings.h"
#include "OptionsDlg.h"
#include "StringUtil.h"
#include "VantleApp.h"
#include "VantleMessages.h"
#include "VantleSettings.h"
#include "WindowPlacement.h"

#include <gmock/gmock.h>

namespace
{

using testing::ElementsAre;

// SettingsTest adds nothing to DesktopFixture; it only groups the tests that use the fixture's
// sandbox, optionsKey(), ui and dialog.
class SettingsTest : public DesktopFixture
{
};

// Each case deletes the settings file, writes its own raw values through optionsKey(), then loads
// into a fresh VantleSettings. The cases show that a bad value falls back field by field. An
// extension list of separators alone gives the first-start list. A rectangle such as "10 20 x 40"
// keeps the numbers read before the first non-number, giving {10, 20, 0, 0}. A 601-character
// directory is read whole.
TEST_F(SettingsTest, ReadsWhatTheSettingsHoldOverTheFirstStartValues)
{
    // name labels failures through SCOPED_TRACE, stored writes the case's values into the open
    // key, and check inspects what load() produced.
    struct Case
    {
        const char* name;
        std::function<void(RegistryKey&)> stored;
        std::function<void(const VantleSettings&)> check;
    };
    // firstStart is a default-built VantleSettings, the reference for what a refused extension
    // list falls back to.
    const VantleSettings firstStart;
    const std::vector<Case> cases{
        {"no settings", [](RegistryKey&) {},
         [&](const VantleSettings& read) {
             // The expected list is DEFAULT_FILE_EXTENSIONS run through the same parser as stored
             // text, so it follows whatever that constant holds.
             EXPECT_EQ(read.fileExtensions, parseExtensionList(DEFAULT_FILE_EXTENSIONS));
             EXPECT_EQ(read.backupExtension, "bak");
             EXPECT_TRUE(read.createBackups);
             EXPECT_EQ(read.messagesThreshold, 1u);
             EXPECT_EQ(read.windowRect, Ui::Rect{});
             EXPECT_EQ(read.schemeName, "");
         }},
        {"empty extension list",
         [](RegistryKey& key) {
             // An empty extension list is refused and the first-start list kept, yet an empty
             // backup extension is read as stored: the two fields treat "" differently.
             key.setString(REGISTRY_FILE_EXTENSIONS, "");
             key.setString(REGISTRY_BACKUP_EXTENSION, "");
         },
         [&](const VantleSettings& read) {
             EXPECT_EQ(read.fileExtensions, firstStart.fileExtensions);
             EXPECT_EQ(read.backupExtension, "");
         }},
        {"separators alone", [](RegistryKey& key) { key.setString(REGISTRY_FILE_EXTENSIONS, " ,;"); },
         [&](const VantleSettings& read) { EXPECT_EQ(read.fileExtensions, firstStart.fileExtensions); }},
        {"numbers stored as text",
         [](RegistryKey& key) {
             // createBackups and the threshold are read only as numbers: text "0" and "3" is
             // ignored, leaving true and 1.
             key.setString(REGISTRY_CREATE_BACKUPS, "0");
             key.setString(REGISTRY_MESSAGES_THRESHOLD, "3");
         },
         [&](const VantleSettings& read) {
             EXPECT_TRUE(read.createBackups);
             EXPECT_EQ(read.messagesThreshold, 1u);
         }},
        {"a window rectangle cut short", [](RegistryKey& key) { key.setString("StandaloneWindowPos", "10 20 x 40"); },
         [&](const VantleSettings& read) { EXPECT_EQ(read.windowRect, (Ui::Rect{10, 20, 0, 0})); }},
        {"values longer than any old buffer",
         [](RegistryKey& key) { key.setString("StandaloneLastDirectory", "/" + std::string(600, 'd')); },
         [&](const VantleSettings& read) { EXPECT_EQ(read.lastDirectory, "/" + std::string(600, 'd')); }},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Removing the file before each case keeps one case's values from reaching the next; the
        // key is opened only after the removal.
        std::filesystem::remove(sandbox.settingsFile());
        RegistryKey key = optionsKey();
        test.stored(key);
        VantleSettings read;
        // 7 is not a first-start value, so a threshold of 1 after load() shows that load() set the
        // field rather than leaving it as it was.
        read.messagesThreshold = 7;
        // Every case counts as Loaded, even with nothing stored or text where a number belongs.
        EXPECT_EQ(read.load(), VantleSettings::LoadResult::Loaded);
        test.check(read);
    }
}

// Each saved value differs from its first-start value (a negative left edge, createBackups false,
// threshold 2), so every check below shows a value that was written and read back rather than
// defaulted.
TEST_F(SettingsTest, ARoundTripKeepsEveryValue)
{
    VantleSettings saved;
    saved.windowRect = Ui::Rect{-5, 10, 700, 500};
    saved.schemeName = "Stroustrup";
    saved.fileExtensions = {"cpp", "ipp"};
    saved.createBackups = false;
    saved.backupExtension = "orig";
    saved.messagesThreshold = 2;
    saved.lastDirectory = "/src/widgets";
    // ASSERT stops here if writing fails, since the reads below would then only compare
    // first-start values.
    ASSERT_TRUE(saved.save(true));
    VantleSettings read;
    ASSERT_EQ(read.load(), VantleSettings::LoadResult::Loaded);
    EXPECT_EQ(read.windowRect, saved.windowRect);
    EXPECT_EQ(read.schemeName, saved.schemeName);
    EXPECT_EQ(read.fileExtensions, saved.fileExtensions);
    EXPECT_EQ(read.createBackups, saved.createBackups);
    EXPECT_EQ(read.backupExtension, saved.backupExtension);
    EXPECT_EQ(read.messagesThreshold, saved.messagesThreshold);
    EXPECT_EQ(read.lastDirectory, saved.lastDirectory);
}

// A scheme name that matches no scheme loads as no scheme at all. Formatting then raises
// MSG_NO_SCHEME_SELECTED, whose OK answer is queued before the command that shows it.
TEST_F(SettingsTest, AnUnknownSchemeChoosesNone)
{
    chooseScheme("No Such Scheme");
    open();
    EXPECT_EQ(dialog->scheme(), nullptr);
    ui.answerMessageBox(MSG_NO_SCHEME_SELECTED, Ui::IDOK);
    ui.command(*dialog, VantleDlg::ID_FORMAT_FILE);
}

// A plain file put where the settings folder belongs makes opening, reading and writing fail. Each
// failure shows its own box, answered from the queue in order, and the dialog still starts on the
// first-start values.
TEST_F(SettingsTest, SettingsThatCannotBeOpenedGiveTheFirstStartValuesAndTheBoxes)
{
    std::filesystem::remove_all(sandbox.configHome());
    write(sandbox.configHome(), "a file where the settings folder belongs\n");
    // Nor can the reader's folder be read from the settings.
    ui.answerMessageBox(MSG_COMPONENT_MISSING, Ui::IDOK);
    ui.answerMessageBox(MSG_APP_KEY_NOT_OPENED, Ui::IDOK);
    ui.answerMessageBox(MSG_REGISTRY_READ_FAILED, Ui::IDOK);
    open();
    EXPECT_EQ(dialog->settings().fileExtensions, parseExtensionList(DEFAULT_FILE_EXTENSIONS));
    EXPECT_TRUE(dialog->settings().createBackups);
    EXPECT_EQ(dialog->settings().messagesThreshold, 1u);
    // The write failure comes only at exit, when the settings are saved.
    ui.answerMessageBox(MSG_REGISTRY_WRITE_FAILED, Ui::IDOK);
    ui.command(*dialog, VantleDlg::ID_APP_EXIT);
}

// The threshold is set to 3 straight into the key while the window is open. Exit must still write
// its own values, yet 3 must remain, so exit does not write the threshold back.
TEST_F(SettingsTest, ExitWritesTheSevenValuesAndNeverUndoesAnotherWritersSharedValue)
{
    chooseScheme("Default");
    open();
    // The add-in changes the threshold while the window is open.
    optionsKey().setNumber(REGISTRY_MESSAGES_THRESHOLD, 3);
    ui.command(*dialog, VantleDlg::ID_APP_EXIT);
    // threshold is reused for the createBackups read below, where only the status is checked.
    std::uint32_t threshold = 0;
    EXPECT_EQ(optionsKey().getNumber(REGISTRY_MESSAGES_THRESHOLD, threshold), RegistryStatus::Success);
    EXPECT_EQ(threshold, 3u);
    std::string text;
    // Each string value that exit writes must exist in the key afterwards; a failure prints the
    // missing name.
    for (const std::string name : {"StandaloneWindowPos", "StandaloneOnFormat", "StandaloneLastDirectory",
                                    REGISTRY_FILE_EXTENSIONS.c_str(), REGISTRY_BACKUP_EXTENSION.c_str()})
        EXPECT_EQ(optionsKey().getString(name, text), RegistryStatus::Success) << name;
    EXPECT_EQ(optionsKey().getNumber(REGISTRY_CREATE_BACKUPS, threshold), RegistryStatus::Success);
}

// Typing ".orig" in Options stores "orig" with its leading dot removed, both in the key and in the
// main dialog's settings.
TEST_F(SettingsTest, OptionsWritesTheSharedValuesItChanged)
{
    chooseScheme("Default");
    open();
    // answerModal registers the handler before the command that opens the modal dialog.
    ui.answerModal(OptionsDlg::TEMPLATE_ID, "Options", [this](Ui::Dialog& options) {
        ui.type(options, OptionsDlg::IDC_BACKUP_EXTENSION, ".orig");
        ui.click(options, Ui::IDOK);
    });
    ui.command(*dialog, VantleDlg::ID_OPTIONS);
    std::string text;
    EXPECT_EQ(optionsKey().getString(REGISTRY_BACKUP_EXTENSION, text), RegistryStatus::Success);
    EXPECT_EQ(text, "orig");
    EXPECT_EQ(dialog->settings().backupExtension, "orig");
}

// There are two displays side by side, x 0..1280 and 1280..2560, both 1024 high, and rectangles
// are {left, top, right, bottom}. A left edge at -300 is still restored, but a top at -40 is not,
// nor is a rectangle beyond the right or bottom, one with right before left, or one with zero
// height.
TEST(WindowPlacement, PutsBackOnlyARectangleOnACurrentDisplay)
{
    const std::vector<Ui::Rect> displays{{0, 0, 1280, 1024}, {1280, 0, 2560, 1024}};
    struct Case
    {
        Ui::Rect saved;
        bool restored;
    };
    const Case cases[] = {
        {{100, 100, 700, 600}, true},      {{1400, 50, 2000, 600}, true},  {{-300, 10, 200, 600}, true},
        {{100, -40, 700, 600}, false},     {{3000, 100, 3600, 600}, false}, {{100, 1100, 700, 1500}, false},
        {{700, 100, 100, 600}, false},     {{100, 100, 700, 100}, false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(WindowPlacement::restorable(test.saved, displays), test.restored)
            << test.saved.left << " " << test.saved.top << " " << test.saved.right << " " << test.saved.bottom;
}

// rectToSave returns its argument until a normal rectangle is noted. After that, a rectangle noted
// with true (the -32000 one) is not kept, and the last normal one is returned in place of the
// argument.
TEST(WindowPlacement, AMinimisedWindowKeepsTheLastNormalRectangle)
{
    WindowPlacement placement;
    EXPECT_EQ(placement.rectToSave(Ui::Rect{1, 2, 3, 4}), (Ui::Rect{1, 2, 3, 4}));
    placement.noteWindowRect(Ui::Rect{10, 20, 610, 520}, false);
    placement.noteWindowRect(Ui::Rect{-32000, -32000, -31840, -31970}, true);
    EXPECT_EQ(placement.rectToSave(Ui::Rect{}), (Ui::Rect{10, 20, 610, 520}));
}

// A saved rectangle at 5000,5000 lies on neither display and is not used. After dialog.reset(),
// open() reads the key again, and a valid rectangle is applied exactly.
TEST_F(SettingsTest, AWindowSavedOffScreenOpensWhereThePlatformPutsIt)
{
    optionsKey().setString("StandaloneWindowPos", "5000 5000 5600 5500");
    open();
    EXPECT_NE(dialog->GetWindowRect().left, 5000);
    optionsKey().setString("StandaloneWindowPos", "40 30 740 630");
    dialog.reset();
    open();
    EXPECT_EQ(dialog->GetWindowRect(), (Ui::Rect{40, 30, 740, 630}));
}

// TopLevelTest groups tests that run VantleApp::InitInstance over the fixture's sandbox.
class TopLevelTest : public DesktopFixture
{
};

// A scheme file that does not parse makes start-up show MSG_SCHEME_READ_ERROR with that file's
// path, and InitInstance returns false.
TEST_F(TopLevelTest, AMalformedSchemeFileAtStartIsReported)
{
    const std::string folder = sandbox.dataHome() + "/quillfair/schemes/";
    write(folder + "Broken.qfs", "this is no scheme\n");
    ui.answerMessageBox(Base::formatString(MSG_SCHEME_READ_ERROR.c_str(), (folder + "Broken.qfs").c_str()), Ui::IDOK);
    EXPECT_FALSE(VantleApp().InitInstance());
}

TEST_F(TopLevelTest, AStoreThatCannotBeWrittenAfterOptionsIsReported)
{
    const std::string folder = sandbox.dataHome() + "/quillfair/schemes";
    // A writable scheme of the user's own, which the store writes back.
    std::string mine = read(QF_DATA_DIR "/schemes/Default.qfs");
    // "\n\"Default\"\n" is 11 characters, so exactly the quoted name line is swapped for "Mine".
    mine.replace(mine.find("\n\"Default\"\n"), 11, "\n\"Mine\"\n");
    write(folder + "/Mine.qfs", mine);
    chooseScheme("Default");
    // The main dialog's handler opens Options. Options' handler replaces the scheme folder with an
    // empty file before pressing OK, so writing Mine.qfs back fails. The message names both the
    // file and the folder, and InitInstance returns false.
    ui.answerModal(VantleDlg::IDD, "", [this](Ui::Dialog& main) { ui.command(main, VantleDlg::ID_OPTIONS); });
    ui.answerModal(OptionsDlg::TEMPLATE_ID, "Options", [this, folder](Ui::Dialog& options) {
        // The folder turns into a file while the dialog is open.
        std::filesystem::rename(folder, folder + ".moved");
        write(folder, "");
        ui.click(options, Ui::IDOK);
    });
    ui.answerMessageBox(Base::formatString(MSG_SCHEME_WRITE_ERROR.c_str(), (folder + "/Mine.qfs").c_str(),
                                     (folder + "/").c_str()),
                        Ui::IDOK);
    EXPECT_FALSE(VantleApp().InitInstance());
}

} // namespace
