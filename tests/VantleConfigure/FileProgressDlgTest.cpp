/*
 * Exercises the file progress dialog without a display. The fixture places and shows a main
 * window, then creates and shows the progress dialog as its child. Each test drives the dialog
 * through an UpdateFunction bound to one file name, through Cancel clicks, or through its own
 * setters, then reads back the status text and bar position. Each call of an UpdateFunction that
 * returns true moves the bar one stage and writes that stage's message with the name. Once the
 * dialog is cancelled, or when it has no dialog, the function returns false, and that false is
 * what stops the format engine.
 */
#include "HeadlessUi.h"

#include "FileProgressDlg.h"
#include "FormatEngine.h"
#include "SchemeFragment.h"
#include "StringUtil.h"
#include "Ui_Dialog.h"
#include "Ui_Ids.h"
#include "VantleMessages.h"

#include <sstream>

namespace
{

// Parent window template, 400 by 300, that the progress dialog is created over and centred on.
Ui::DialogTemplate mainWindowTemplate()
{
    Ui::DialogTemplate main;
    main.id = 800;
    main.caption = "Widget Works";
    main.width = 400;
    main.height = 300;
    return main;
}

class FileProgressDlgTest : public HeadlessUi
{
protected:
    // The parent is moved to a known rectangle and shown before the progress dialog is created, so
    // the centring check measures against a placed parent.
    void SetUp() override
    {
        ASSERT_TRUE(mainWindow.Create());
        mainWindow.MoveWindow(Ui::rectOf(100, 50, 600, 450));
        mainWindow.ShowWindow(true);
        ASSERT_TRUE(progress.Create(&mainWindow));
        progress.ShowWindow(true);
    }

    std::string status() const { return progress.GetDlgItem(FileProgressDlg::IDC_STATUS_TEXT).GetWindowText(); }
    int position() const { return progress.GetDlgItem(FileProgressDlg::IDC_FILE_PROGRESS).GetPos(); }

    // Declared before progress, so it is built first and, by reverse destruction order, outlives
    // the dialog made over it.
    Ui::Dialog mainWindow{mainWindowTemplate()};
    FileProgressDlg progress;
};

TEST_F(FileProgressDlgTest, OpensCentredOnItsParentWithTheProductsCaptionAndFiveStages)
{
    EXPECT_EQ(progress.GetWindowText(), "Quillfair C++");
    const Ui::Rect parent = mainWindow.GetWindowRect();
    const Ui::Rect window = progress.GetWindowRect();
    // Centres are compared doubled, as left plus right, so a tolerance of 1 lets an odd difference
    // in width round either way.
    EXPECT_LE(std::abs((window.left + window.right) - (parent.left + parent.right)), 1);
    EXPECT_LE(std::abs((window.top + window.bottom) - (parent.top + parent.bottom)), 1);
    EXPECT_EQ(position(), 0);
    EXPECT_TRUE(progress.GetDlgItem(FileProgressDlg::IDC_FILE_PROGRESS).IsWindowVisible());
    EXPECT_EQ(progress.GetDlgItem(Ui::IDCANCEL).GetWindowText(), "Cancel");
}

TEST_F(FileProgressDlgTest, AFileFillsTheBarInFiveStepsAndASixthWraps)
{
    FileProgressDlg::UpdateFunction update(&progress, "/src/widget.cpp");
    const std::string stages[] = {MSG_OPENING_FILE, MSG_ANALYZING_FILE, MSG_FORMATTING_FILE, MSG_WRITING_FILE,
                                  MSG_COMPLETED_FILE};
    int expected = 0;
    for (const std::string& stage : stages)
    {
        EXPECT_TRUE(update(stage));
        // Each accepted stage moves the bar one step, so after the fifth stage it stands at 5.
        EXPECT_EQ(position(), ++expected);
        EXPECT_EQ(status(), Base::formatString(stage.c_str(), "/src/widget.cpp"));
    }
    EXPECT_EQ(status(), "Completed file:\n/src/widget.cpp");
    // A sixth stage starts the bar again at 0 rather than taking it past 5.
    EXPECT_TRUE(update(MSG_OPENING_FILE));
    EXPECT_EQ(position(), 0);

    // resetProgress on a bar already at 0 leaves it at 0.
    progress.resetProgress();
    EXPECT_EQ(position(), 0);
}

TEST_F(FileProgressDlgTest, ANameHoldingPercentSignsComesOutAsItIs)
{
    // Names holding %s, %d, %n and %% must not act as format directives: the name goes in as plain
    // text after the message's prefix.
    const std::string names[] = {"/src/100%s.cpp", "/src/50%.cpp", "/src/%d%n%%.h"};
    for (const std::string& name : names)
    {
        FileProgressDlg::UpdateFunction update(&progress, name);
        EXPECT_TRUE(update(MSG_ANALYZING_FILE));
        EXPECT_EQ(status(), "Analyzing file:\n" + name);
    }
}

TEST_F(FileProgressDlgTest, WithoutADialogTheFunctionCancels)
{
    // With no dialog the function returns false at once, and nothing writes to the fixture's
    // status, which stays empty.
    FileProgressDlg::UpdateFunction update(nullptr, "/src/widget.cpp");
    EXPECT_FALSE(update(MSG_OPENING_FILE));
    EXPECT_EQ(status(), "");
}

TEST_F(FileProgressDlgTest, CancelStopsEveryLaterStageAndLeavesTheWindowUp)
{
    FileProgressDlg::UpdateFunction update(&progress, "/src/widget.cpp");
    EXPECT_TRUE(update(MSG_OPENING_FILE));
    ui.click(progress, Ui::IDCANCEL);
    EXPECT_TRUE(progress.isCancelled());
    // Cancel only sets the flag; the window stays up.
    EXPECT_TRUE(progress.IsWindowVisible());

    EXPECT_FALSE(update(MSG_ANALYZING_FILE));
    EXPECT_FALSE(update(MSG_FORMATTING_FILE));
    // Refused stages change nothing, so text and bar keep the last accepted stage, the first.
    EXPECT_EQ(status(), "Opening file:\n/src/widget.cpp");
    EXPECT_EQ(position(), 1);

    // A second click neither clears the flag nor closes the window.
    ui.click(progress, Ui::IDCANCEL);
    EXPECT_TRUE(progress.isCancelled());
    EXPECT_TRUE(progress.IsWindowVisible());
}

TEST_F(FileProgressDlgTest, ACancelledDialogStopsTheEngine)
{
    ui.click(progress, Ui::IDCANCEL);
    FileProgressDlg::UpdateFunction update(&progress, "/src/widget.cpp");
    std::istringstream in("class Widget { int count; };\n");
    std::ostringstream out;
    Base::DiagnosticList diagnostics;
    FormatEngine engine;
    // Cancelled before the engine starts, the engine gets false from its callback, reports 1 with
    // the cancelled diagnostic alone, and nothing of the class reaches the output.
    EXPECT_EQ(engine.format(FormatSettings(schemeOf({}), getProtectedRegions()), in, out, diagnostics, update), 1);
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics.front(), cancelledDiagnostic);
    EXPECT_EQ(out.str(), "");
}

TEST_F(FileProgressDlgTest, TheStatusCanShowWithoutAStepAndTheBarCanHide)
{
    // Passing false to setStatus shows a message without stepping the bar, which stays at 0 while
    // hidden.
    progress.showProgress(false);
    progress.setStatus(Base::formatString(MSG_LISTING_DIRECTORY.c_str(), "/src"), false);
    EXPECT_FALSE(progress.GetDlgItem(FileProgressDlg::IDC_FILE_PROGRESS).IsWindowVisible());
    EXPECT_EQ(status(), "Creating the list of C/C++ files in the directory tree /src");
    EXPECT_EQ(position(), 0);
    progress.showProgress(true);
    EXPECT_TRUE(progress.GetDlgItem(FileProgressDlg::IDC_FILE_PROGRESS).IsWindowVisible());
}

} // namespace
