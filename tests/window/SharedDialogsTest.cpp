// The shared dialogs in real windows: the About box, the progress dialog of
// a run over files and a dialog with a status bar, each checked on its
// screenshot, and a real Cancel click on the progress dialog.
#include "WindowShot.h"

#include "AppSettings.h"
#include "CDlgStatusBar.h"
#include "FileProgressDlg.h"
#include "StringUtil.h"
#include "Ui_Dialog.h"
#include "Ui_Ids.h"
#include "Ui_WxBackend.h"
#include "VantleConstants.h"
#include "VantleMessages.h"
#include "VantleUI_AboutDlg.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/window.h>
#include <wx/uiaction.h>

namespace
{
using testing::IsEmpty;
using Ui::ControlKind;

// A name long enough to need the status text's second line.
const std::string SAMPLE_FILE = "/home/dana/projects/gadgets/src/GadgetAssemblyLine.cpp";

// Saves the window's screenshot under the given name and loads the saved PNG back, so that one
// image can be checked against more than one window. A failed save is recorded as a test failure,
// and the load still runs.
wxImage screenshotOf(const Ui::Window& window, const std::string& name)
{
    const std::string path = WindowShot::screenshotPath(name);
    EXPECT_TRUE(WindowShot::backend().saveScreenshot(window, path));
    return wxImage(path, wxBITMAP_TYPE_PNG);
}

TEST(SharedDialogsWindowTest, AboutShowsTheRunningVersion)
{
    VantleUI::AboutDlg about;
    std::vector<WindowShot::ExpectedControl> expected = WindowShot::expectTemplate(about.GetTemplate());
    // The expected text is built from the display name and getVersion(), so the check follows
    // whatever version is running rather than a fixed string.
    WindowShot::expectation(expected, VantleUI::AboutDlg::IDC_ABOUT_TEXT).text =
        PRODUCT_DISPLAY_NAME + " version " + getVersion();
    EXPECT_THAT(WindowShot::openShootCheck(about, "about", expected), IsEmpty());
    about.DestroyWindow();
}

TEST(SharedDialogsWindowTest, ProgressShowsTwoLinesOfStatusWithTheBarHiddenAndShown)
{
    FileProgressDlg progress;
    ASSERT_TRUE(progress.Create());
    // Each call of update reports the given message for SAMPLE_FILE. The cancel test below shows
    // that it returns false once the dialog has been cancelled.
    FileProgressDlg::UpdateFunction update(&progress, SAMPLE_FILE);
    ASSERT_TRUE(update(MSG_OPENING_FILE));
    ASSERT_TRUE(update(MSG_ANALYZING_FILE));
    // Only the last message is expected on screen, formatted with the file name. The existing
    // comment notes that a name this long takes the status text's second line.
    const std::string status = Base::formatString(MSG_ANALYZING_FILE.c_str(), SAMPLE_FILE.c_str());

    std::vector<WindowShot::ExpectedControl> expected = WindowShot::expectTemplate(progress.GetTemplate());
    WindowShot::expectation(expected, FileProgressDlg::IDC_STATUS_TEXT).text = status;
    // The same expected list serves both screenshots. Only the bar's visibility flips between
    // them, matching each showProgress call.
    progress.showProgress(false);
    WindowShot::expectation(expected, FileProgressDlg::IDC_FILE_PROGRESS).visible = false;
    EXPECT_THAT(WindowShot::openShootCheck(progress, "progress-bar-hidden", expected), IsEmpty());

    progress.showProgress(true);
    WindowShot::expectation(expected, FileProgressDlg::IDC_FILE_PROGRESS).visible = true;
    EXPECT_THAT(WindowShot::openShootCheck(progress, "progress-bar-shown", expected), IsEmpty());
    // After two update calls, the bar is expected to stand at position 2.
    EXPECT_EQ(progress.GetDlgItem(FileProgressDlg::IDC_FILE_PROGRESS).GetPos(), 2);
    EXPECT_EQ(progress.GetWindowText(), PRODUCT_DISPLAY_NAME);
    progress.DestroyWindow();
}

TEST(SharedDialogsWindowTest, RealCancelClickAsksTheRunToStopAndTheWindowStays)
{
    FileProgressDlg progress;
    ASSERT_TRUE(progress.Create());
    // The dialog is shown and the idle pass is run before the Cancel button's screen rectangle is
    // read, so that the simulated click lands on a placed, visible button.
    progress.ShowWindow(true);
    FileProgressDlg::UpdateFunction update(&progress, SAMPLE_FILE);
    ASSERT_TRUE(update(MSG_OPENING_FILE));
    WindowShot::backend().runUntilIdle();

    const wxRect cancel = Ui::WxBackend::controlWindow(progress, Ui::IDCANCEL)->GetScreenRect();
    wxUIActionSimulator user;
    user.MouseMove(cancel.GetPosition() + cancel.GetSize() / 2);
    user.MouseClick();
    WindowShot::backend().runUntilIdle();

    // Cancel only sets the flag and leaves the window open. The next update then returns false,
    // which is how a running job learns that it should stop.
    EXPECT_TRUE(progress.isCancelled());
    EXPECT_TRUE(progress.IsWindow());
    EXPECT_FALSE(update(MSG_FORMATTING_FILE));
    progress.DestroyWindow();
}

// ---- A dialog with CDlgStatusBar and a progress control over pane 1 ---------

enum StatusFixture
{
    IDD_STATUS_FIXTURE = 720,
    IDC_STATUS_LABEL = 721,
    IDC_PANE_PROGRESS = 722,
    ID_INDICATOR_MESSAGE = 59137,
    ID_INDICATOR_GAUGE = 61001,
    ID_INDICATOR_COUNT = 61002,
};

// The template holds only a label. The status bar and its progress control are added in
// OnInitDialog.
Ui::DialogTemplate statusFixtureTemplate()
{
    Ui::DialogTemplate made;
    made.id = IDD_STATUS_FIXTURE;
    made.caption = "Gadget Console";
    made.width = 240;
    made.height = 60;
    made.style = Ui::modalFrame;
    made.controls = {
        {IDC_STATUS_LABEL, ControlKind::staticText, "Formatting the gadget sources.", 0, 0,
         Ui::rectOf(7, 7, 226, 10)},
    };
    return made;
}

// The count pane has an update handler; the message pane has none and
// keeps its text through the idle pass.
class StatusFixtureDialog : public Ui::Dialog
{
public:
    StatusFixtureDialog() : Dialog(statusFixtureTemplate())
    {
        // The handler is registered in the constructor, so it is in place before the idle pass.
        // That pass puts count into pane 2, while pane 0 keeps its "Ready".
        onUpdateCommandUI(ID_INDICATOR_COUNT, [this](Ui::CommandUI& ui) { ui.SetText(count); });
    }

    bool OnInitDialog() override
    {
        // The base initialisation runs first, so the dialog window exists before the bar is
        // created on it.
        Dialog::OnInitDialog();
        bar.Create(this);
        bar.SetIndicators({{ID_INDICATOR_MESSAGE, "Ready"}, {ID_INDICATOR_GAUGE, ""}, {ID_INDICATOR_COUNT, ""}});
        // Pane 0 stretches over the remaining width. Panes 1 and 2 get fixed widths of 120 and 60.
        bar.SetPaneInfo(0, ID_INDICATOR_MESSAGE, Ui::StatusBar::stretch, 0);
        bar.SetPaneInfo(1, ID_INDICATOR_GAUGE, 0, 120);
        bar.SetPaneInfo(2, ID_INDICATOR_COUNT, 0, 60);
        Ui::ControlTemplate gauge{IDC_PANE_PROGRESS, ControlKind::progressBar, "", 0, 0, {}};
        // The progress control is placed on the bar's native window at pane 1's item rectangle, so
        // it lies over that pane. It gets range 0 to 5 and position 3.
        bar.nativeWindow().addControl(gauge, bar.GetItemRect(1));
        bar.GetDlgItem(IDC_PANE_PROGRESS).SetRange(0, 5);
        bar.GetDlgItem(IDC_PANE_PROGRESS).SetPos(3);
        return true;
    }

    CDlgStatusBar bar;
    std::string count = "3 of 5";
};

TEST(SharedDialogsWindowTest, DialogStatusBarShowsItsPanesWithAProgressControlOverPaneOne)
{
    StatusFixtureDialog dialog;
    EXPECT_THAT(WindowShot::openShootCheck(dialog, "dialog-status-bar"), IsEmpty());
    // The bar is checked on its own against a second screenshot of the dialog, with the progress
    // control as its only expected control.
    EXPECT_THAT(WindowShot::checkWindow(dialog.bar, {{IDC_PANE_PROGRESS, ControlKind::progressBar, "", true, true}},
                                        screenshotOf(dialog, "dialog-status-bar")),
                IsEmpty());

    // The idle pass ran: the handled pane shows its text, the other keeps its own.
    EXPECT_EQ(dialog.bar.GetPaneText(2), "3 of 5");
    EXPECT_EQ(dialog.bar.GetPaneText(0), "Ready");
    // The progress control covers the gauge pane.
    const Ui::Rect gauge = dialog.bar.GetItemRect(1);
    // The control's screen rectangle is converted to the bar's client coordinates, so it can be
    // compared with GetItemRect, which the test reads in those same coordinates.
    const Ui::Rect control = dialog.bar.ScreenToClient(dialog.bar.GetDlgItem(IDC_PANE_PROGRESS).GetWindowRect());
    EXPECT_EQ(control, gauge);
    dialog.DestroyWindow();
}

} // namespace
