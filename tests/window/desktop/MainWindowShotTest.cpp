// The desktop program's main window in a real window: its menu, message
// lines, status texts and lamps, idle and busy with a run's progress
// dialog, checked on its screenshots.
#include "BuiltWorkspaceReader.h"
#include "WindowShot.h"

#include "support/SettingsSandbox.h"

#include "FileProgressDlg.h"
#include "Registry.h"
#include "StringUtil.h"
#include "VantleConstants.h"
#include "VantleDlg.h"
#include "VantleMessages.h"

#include "Ui_Ids.h"
#include "Ui_WxBackend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

// Each test makes the main window itself and compares it with the template, its messages and its
// status bar.
class MainWindowShot : public ::testing::Test
{
protected:
    // The sandbox member is constructed before this body runs, so the settings written here go
    // into whatever it sets up.
    MainWindowShot()
    {
        useBuiltWorkspaceReader();
        // The format option is preset so the main window starts with a known scheme name.
        RegistryKey::localMachine()
            .createSubKey(APP_REGISTRY_KEY + "\\" + REGISTRY_OPTIONS_KEY)
            .setString("StandaloneOnFormat", "Default");
    }

    std::vector<WindowShot::ExpectedControl> expectMessages(const std::string& text) const
    {
        std::vector<WindowShot::ExpectedControl> expected = WindowShot::expectTemplate(VantleDlg::dialogTemplate());
        // Only the message window's expected text changes. The entry is looked up through
        // expectation, which throws if the template lacks the control.
        WindowShot::expectation(expected, VantleDlg::IDC_MESSAGES).text = text;
        return expected;
    }

    SettingsSandbox sandbox;
};

TEST_F(MainWindowShot, IdleWithMessageLinesMenuAndLamps)
{
    VantleDlg dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.addMessage(Base::formatString(MSG_FORMATTING_NAMED_FILE.c_str(), "/src/widgets/Widget.cpp"), 1);
    dialog.addMessage("/src/widgets/Broken.cpp(12) : error: col 5: The statement cannot be parsed.", 3);
    dialog.addMessage(MSG_FINISHED_DIRECTORY, 1);
    // Each added message appears in the expected content followed by a newline, the last one
    // included. The levels passed to addMessage do not enter into it.
    const std::string text = Base::formatString(MSG_FORMATTING_NAMED_FILE.c_str(), "/src/widgets/Widget.cpp") + "\n" +
                             "/src/widgets/Broken.cpp(12) : error: col 5: The statement cannot be parsed.\n" +
                             MSG_FINISHED_DIRECTORY + "\n";

    // An empty list means every check passed. Otherwise gmock prints each failure line.
    EXPECT_THAT(WindowShot::openShootCheck(dialog, "Quillfair-main", expectMessages(text)), testing::IsEmpty());
    EXPECT_EQ(dialog.GetWindowText(), PRODUCT_DISPLAY_NAME);
    EXPECT_EQ(dialog.GetIcon().id, VantleDlg::IDI_MAINFRAME);
    CDlgStatusBar& bar = dialog.getStatusBar();
    EXPECT_EQ(bar.GetPaneText(0), "Ready to format!");
    // In the idle state, the lamp in pane 2 is green and the one in pane 3 is grey.
    EXPECT_EQ(bar.GetPaneIcon(2).id, VantleDlg::IDI_GREEN_LAMP);
    EXPECT_EQ(bar.GetPaneIcon(3).id, VantleDlg::IDI_GREY_LAMP);
    // The message window fills the client area above the status bar.
    const Ui::Rect messages = dialog.ScreenToClient(dialog.GetDlgItem(VantleDlg::IDC_MESSAGES).GetWindowRect());
    const Ui::Rect barArea = dialog.ScreenToClient(bar.GetWindowRect());
    EXPECT_LE(messages.bottom, barArea.top);
    // For example, with a client area 400 high the message window must be more than 200 high.
    EXPECT_GT(messages.Height(), dialog.GetClientRect().Height() / 2);
    dialog.DestroyWindow();
}

TEST_F(MainWindowShot, BusyWithTheProgressDialog)
{
    VantleDlg dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(true);
    dialog.addMessage(Base::formatString(MSG_FORMATTING_DIRECTORY.c_str(), "/src/widgets", "Default"), 1);
    // Puts the status bar into its busy state, which the lamp checks below expect, with pane 2
    // grey and pane 3 red.
    dialog.showBusyStatus();
    CDlgStatusBar& bar = dialog.getStatusBar();
    bar.SetPaneText(0, Base::formatString(MSG_FILE_N_OF_M.c_str(), 3, 7));
    Ui::Control statusProgress = bar.GetDlgItem(VantleDlg::IDC_STATUS_PROGRESS);
    // A range of 0 to 7 with position 3 matches the pane text "3 of 7".
    statusProgress.SetRange(0, 7);
    statusProgress.SetPos(3);

    FileProgressDlg progress;
    ASSERT_TRUE(progress.Create(&dialog));
    FileProgressDlg::UpdateFunction update(&progress, "/src/widgets/WidgetFactory.cpp");
    update(MSG_OPENING_FILE);
    update(MSG_ANALYZING_FILE);
    std::vector<WindowShot::ExpectedControl> expected = WindowShot::expectTemplate(FileProgressDlg::dialogTemplate());
    // After the two updates, the progress text is the second status line followed by the file path
    // on its own line.
    WindowShot::expectation(expected, FileProgressDlg::IDC_STATUS_TEXT).text =
        "Analyzing file:\n/src/widgets/WidgetFactory.cpp";
    EXPECT_THAT(WindowShot::openShootCheck(progress, "Quillfair-busy-progress", expected), testing::IsEmpty());
    // The main window is only photographed here. Its controls are not checked against the picture.
    EXPECT_TRUE(WindowShot::backend().saveScreenshot(dialog, WindowShot::screenshotPath("Quillfair-busy-main")));
    EXPECT_EQ(bar.GetPaneIcon(2).id, VantleDlg::IDI_GREY_LAMP);
    EXPECT_EQ(bar.GetPaneIcon(3).id, VantleDlg::IDI_RED_LAMP);
    EXPECT_TRUE(statusProgress.IsWindowVisible());
    // The progress window was created over the main window, and it is destroyed first.
    progress.DestroyWindow();
    dialog.DestroyWindow();
}

} // namespace
