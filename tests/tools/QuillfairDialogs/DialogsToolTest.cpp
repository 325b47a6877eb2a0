/*
 * Drives the dialogs tool's entry point, runDialogsTool, on the headless UI. Each test passes a
 * command line, a screenshot writer and an error stream, then checks the exit code, what the
 * writer was handed and what reached the stream. The exit codes seen are 0 for success, 1 when a
 * screenshot is not written or a scheme file fails to read, and 2 with the usage line for any
 * command line the tool does not take. Without --screenshot the dialogs run modally, so those
 * tests script them with answerModal first. The scheme manager tests also check the scheme files
 * left in the sandbox.
 */
#include "HeadlessUi.h"

#include "DialogsTool.h"
#include "FileProgressDlg.h"
#include "SchemeFiles.h"
#include "SettingsSandbox.h"
#include "StringUtil.h"
#include "Ui_Ids.h"
#include "VantleMessages.h"
#include "VantleUI_AboutDlg.h"
#include "VantleUI_PropertySetStore.h"
#include "VantleUI_SchemeSaveAsDlg.h"
#include "VantleUI_StylesDlg.h"

#include <filesystem>
#include <map>
#include <sstream>

namespace
{

// What the screenshot writer saw of the window it was given.
struct Shot
{
    std::string file;
    std::string caption;
    bool visible = false;
    std::string status;
};

class DialogsToolTest : public HeadlessUi
{
protected:
    // writes is what the writer reports back; false stands for a screenshot that could not be
    // written, which the tool turns into exit code 1.
    int run(const std::vector<std::string>& arguments, bool writes = true)
    {
        return runDialogsTool(
            arguments,
            [this, writes](Ui::Window& window, const std::string& file) {
                // The writer records the window as the tool hands it over, so visible tells
                // whether the dialog was already shown when the shot was taken.
                Shot shot{file, window.GetWindowText(), window.IsWindowVisible(), ""};
                // Only the progress dialog has this status control; for any other window status
                // stays empty.
                if (window.GetDlgItem(FileProgressDlg::IDC_STATUS_TEXT).exists())
                    shot.status = window.GetDlgItem(FileProgressDlg::IDC_STATUS_TEXT).GetWindowText();
                shots.push_back(shot);
                return writes;
            },
            errors);
    }

    std::vector<Shot> shots;
    std::ostringstream errors;
};

TEST_F(DialogsToolTest, TheAboutBoxIsCapturedOpenAndClosedWithCancel)
{
    EXPECT_EQ(run({"about", "--screenshot", "/shots/about.png"}), 0);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].file, "/shots/about.png");
    EXPECT_EQ(shots[0].caption, "About Quillfair C++");
    EXPECT_TRUE(shots[0].visible);
    EXPECT_EQ(errors.str(), "");
}

TEST_F(DialogsToolTest, TheProgressDialogIsCapturedPartWayThroughAFile)
{
    // The option may come before the command.
    EXPECT_EQ(run({"--screenshot", "/shots/progress.png", "progress"}), 0);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].caption, "Quillfair C++");
    // rfind with position 0 can match only at the start, so this checks that the status begins
    // with the prefix; the path after it varies.
    EXPECT_EQ(shots[0].status.rfind("Formatting file:\n/", 0), 0u) << shots[0].status;
}

TEST_F(DialogsToolTest, AScreenshotThatCannotBeWrittenFails)
{
    // The writer is still called but reports failure; the run returns 1 and names the file on the
    // error stream.
    EXPECT_EQ(run({"about", "--screenshot", "/shots/about.png"}, false), 1);
    EXPECT_NE(errors.str().find("/shots/about.png"), std::string::npos);
}

TEST_F(DialogsToolTest, AnUnknownCommandLineShowsTheUsage)
{
    // In order: no command, an unknown command, two commands, --screenshot without a file, and
    // --screenshot given twice.
    const std::vector<std::string> wrong[] = {
        {},
        {"scheme"},
        {"about", "progress"},
        {"about", "--screenshot"},
        {"about", "--screenshot", "a", "--screenshot", "b"},
    };
    for (const auto& arguments : wrong)
    {
        // Emptied on each round so the comparison sees only this run's output.
        errors.str("");
        EXPECT_EQ(run(arguments), 2);
        EXPECT_EQ(errors.str(),
                  "usage: QuillfairDialogs about|progress|manage-schemes|save-scheme [--screenshot FILE]\n");
    }
    EXPECT_TRUE(shots.empty());
}

TEST_F(DialogsToolTest, WithoutAScreenshotTheAboutBoxRunsModally)
{
    // Without --screenshot the About box runs modally; this script, found by template id and
    // caption, ends it with OK, and no screenshot is taken.
    ui.answerModal(VantleUI::AboutDlg::IDD, "About Quillfair C++",
                   [this](Ui::Dialog& shown) { ui.click(shown, Ui::IDOK); });
    EXPECT_EQ(run({"about"}), 0);
    EXPECT_TRUE(shots.empty());
}

// The scheme manager through the entry, on the store of temporary XDG
// folders.
class ManageSchemesTest : public DialogsToolTest
{
protected:
    // The tool and PropertySetStore both use this folder under the sandbox's data home.
    std::string schemeFolder() const { return sandbox.dataHome() + "/quillfair/schemes"; }

    // Every scheme file of the folder with its text and modification time.
    std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> schemeFiles() const
    {
        // Keyed by file name; comparing two of these maps checks both the text and the
        // modification time of every file, so a rewrite with the same text still counts as a
        // change.
        std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> files;
        for (const auto& entry : std::filesystem::directory_iterator(schemeFolder()))
            files[entry.path().filename().string()] = {fileText(entry.path().string()),
                                                       std::filesystem::last_write_time(entry.path())};
        return files;
    }

    SettingsSandbox sandbox;
};

TEST_F(ManageSchemesTest, SaveAsThenOkWritesTheNewSchemeAndLeavesTheBuiltInsAlone)
{
    // The first run installs the built-ins; the second edits the store.
    ui.answerModal(VantleUI::StylesDlg::TEMPLATE_ID, "Manage Schemes",
                   [this](Ui::Dialog& shown) { ui.click(shown, Ui::IDCANCEL); });
    // Cancel ends the manager without edits, so the files found afterwards are the built-ins
    // alone.
    EXPECT_EQ(run({"manage-schemes"}), 0);
    const auto builtIns = schemeFiles();
    ASSERT_FALSE(builtIns.empty());

    // The Save Scheme answer is registered inside the manager's script, before Save As is clicked,
    // because that click opens Save Scheme modally from within the manager.
    ui.answerModal(VantleUI::StylesDlg::TEMPLATE_ID, "Manage Schemes", [this](Ui::Dialog& shown) {
        ui.answerModal(VantleUI::SchemeSaveAsDlg::TEMPLATE_ID, "Save Scheme", [this](Ui::Dialog& ask) {
            ui.type(ask, VantleUI::SchemeSaveAsDlg::IDC_SCHEME_NAME, "Mine");
            ui.click(ask, Ui::IDOK);
        });
        ui.click(shown, VantleUI::StylesDlg::IDC_SAVE_AS);
        ui.click(shown, Ui::IDOK);
    });
    EXPECT_EQ(run({"manage-schemes"}), 0);
    EXPECT_TRUE(ui.shownMessages().empty());
    auto after = schemeFiles();
    ASSERT_EQ(after.count("Mine.qfs"), 1u);
    // Reading the folder back checks that the new file holds a scheme named Mine, not merely that
    // a file appeared.
    VantleUI::PropertySetStore written(schemeFolder());
    written.read();
    EXPECT_EQ(written.count("Mine"), 1);
    // With Mine.qfs removed, every built-in must match the first run's text and time exactly.
    after.erase("Mine.qfs");
    EXPECT_EQ(after, builtIns);
}

TEST_F(ManageSchemesTest, ASchemeFileThatDoesNotReadIsShownAndFails)
{
    std::filesystem::create_directories(schemeFolder());
    writeTextFile(schemeFolder() + "/Broken.qfs", "not a scheme\n");
    const std::string expected =
        Base::formatString(MSG_SCHEME_READ_ERROR.c_str(), (schemeFolder() + "/Broken.qfs").c_str());
    // The expected text is MSG_SCHEME_READ_ERROR formatted with the file's full path; the box is
    // answered with OK and must carry the stop icon.
    ui.answerMessageBox(expected, Ui::IDOK);
    EXPECT_EQ(run({"manage-schemes"}), 1);
    ASSERT_EQ(ui.shownMessages().size(), 1u);
    EXPECT_EQ(ui.shownMessages()[0].icon, Ui::MessageIcon::stop);
    EXPECT_TRUE(shots.empty());
}

TEST_F(DialogsToolTest, SaveSchemeOpensTheSaveSchemeDialogAlone)
{
    // save-scheme shows the Save Scheme dialog without the manager behind it, so the one shot is
    // that dialog.
    EXPECT_EQ(run({"save-scheme", "--screenshot", "/shots/save.png"}), 0);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].caption, "Save Scheme");
    EXPECT_TRUE(shots[0].visible);
}

} // namespace
