/*
 * Tests a status bar made inside a dialog. SetUp gives it four panes: two that stretch and two
 * that stay 16 wide. The dialog registers an update handler only for the gauge pane. The bar's
 * idle override runs UpdateCmdUI against its parent, so an idle pass sets that pane's text from
 * the dialog's gauge field and leaves the other panes as they were. The tests check that pane info
 * round-trips and how pane rectangles are laid out. They also check idle updates, disabling panes
 * that have no handler, and that a hidden bar is skipped.
 */
#include "HeadlessUi.h"

#include "Ui_Backend.h"
#include "Ui_Dialog.h"
#include "Ui_StatusBar.h"

namespace
{

// These ids serve both as pane indicators and as command ids: CommandToIndex maps them to pane
// indices, and onUpdateCommandUI keys handlers by them.
enum Indicator
{
    messagePane = 61001,
    gaugePane = 61002,
    greenLamp = 61003,
    redLamp = 61004,
};

Ui::DialogTemplate consoleTemplate()
{
    Ui::DialogTemplate console;
    console.id = 700;
    console.caption = "Console";
    console.width = 200;
    console.height = 120;
    return console;
}

// A dialog whose update handler drives the gauge pane.
class Console : public Ui::Dialog
{
public:
    Console() : Dialog(consoleTemplate())
    {
        // Runs during UpdateCmdUI for the gaugePane pane only; it sets the text from gauge and
        // enables the pane, so that pane is never treated as lacking a handler.
        onUpdateCommandUI(gaugePane, [this](Ui::CommandUI& ui) {
            ui.SetText(gauge);
            ui.Enable(true);
        });
    }

    std::string gauge = "half";
};

// A bar that updates against its parent in the idle pass, as a bar in a
// dialog must do for itself.
class IdleBar : public Ui::StatusBar
{
public:
    void OnIdleUpdateCmdUI(bool disableIfNoHandler) override
    {
        // Returns early when the bar is not visible or has no parent; hiding the console is enough
        // for AHiddenBarIsNotUpdated to take this path.
        if (IsWindowVisible() && GetParent() != nullptr)
            UpdateCmdUI(*GetParent(), disableIfNoHandler);
    }
};

class StatusBarTest : public HeadlessUi
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(console.Create());
        console.ShowWindow(true);
        ASSERT_TRUE(bar.Create(&console));
        // SetIndicators comes first, because SetPaneInfo then addresses the four panes by index 0
        // to 3.
        bar.SetIndicators({{messagePane, "Ready"}, {gaugePane, "gauge"}, {greenLamp, "On"}, {redLamp, "Off"}});
        bar.SetPaneInfo(0, messagePane, Ui::StatusBar::stretch, 0);
        bar.SetPaneInfo(1, gaugePane, Ui::StatusBar::stretch, 0);
        // noBorders panes keep a fixed width of 16, while stretch panes are given 0 and share
        // whatever width remains.
        bar.SetPaneInfo(2, greenLamp, Ui::StatusBar::noBorders, 16);
        bar.SetPaneInfo(3, redLamp, Ui::StatusBar::noBorders, 16);
    }

    Console console;
    IdleBar bar;
};

TEST_F(StatusBarTest, PanesKeepTheirIndicatorsStylesTextsAndIcons)
{
    ASSERT_EQ(bar.GetCount(), 4);
    int id = 0;
    unsigned style = 0;
    int width = 0;
    bar.GetPaneInfo(2, id, style, width);
    EXPECT_EQ(id, greenLamp);
    EXPECT_EQ(style, Ui::StatusBar::noBorders);
    EXPECT_EQ(width, 16);
    EXPECT_EQ(bar.CommandToIndex(redLamp), 3);
    // An id that is not among the indicators maps to -1.
    EXPECT_EQ(bar.CommandToIndex(12345), -1);
    EXPECT_EQ(bar.GetPaneText(0), "Ready");

    bar.SetPaneText(0, "Working");
    bar.SetPaneIcon(3, Ui::Icon{136, 0xFF0000});
    EXPECT_EQ(bar.GetPaneText(0), "Working");
    EXPECT_EQ(bar.GetPaneIcon(3), (Ui::Icon{136, 0xFF0000}));
    // A pane never given an icon reports a default-constructed Icon.
    EXPECT_EQ(bar.GetPaneIcon(2), Ui::Icon{});
}

TEST_F(StatusBarTest, FixedPanesSitAtTheRightAndStretchingPanesShareTheRest)
{
    const Ui::Rect client = bar.GetClientRect();
    const Ui::Rect message = bar.GetItemRect(0);
    const Ui::Rect gauge = bar.GetItemRect(1);
    const Ui::Rect red = bar.GetItemRect(3);
    // Fixed panes stack from the right: red ends at the client's right edge and green ends where
    // red begins.
    EXPECT_EQ(red.right, client.right);
    EXPECT_EQ(red.Width(), 16);
    EXPECT_EQ(bar.GetItemRect(2).right, red.left);
    EXPECT_EQ(message.left, 0);
    EXPECT_EQ(message.right, gauge.left);
    // The two stretching panes split the rest equally, message from x 0 and gauge starting where
    // message ends.
    EXPECT_EQ(message.Width(), gauge.Width());
    EXPECT_EQ(red.Height(), client.Height());
    // The bar lies along the bottom of the dialog.
    EXPECT_EQ(bar.GetWindowRect().bottom, console.GetWindowRect().bottom);
}

TEST_F(StatusBarTest, TheIdlePassUpdatesPanesThatHaveAHandlerAndKeepsTheOthers)
{
    ui.idle();
    EXPECT_EQ(bar.GetPaneText(1), "half");
    EXPECT_EQ(bar.GetPaneText(0), "Ready");
    int id = 0;
    unsigned style = 0;
    int width = 0;
    bar.GetPaneInfo(0, id, style, width);
    // The idle pass leaves pane 0, which has no handler, enabled and with its original text.
    EXPECT_EQ(style & Ui::StatusBar::paneDisabled, 0u);
}

TEST_F(StatusBarTest, DisablingWithoutHandlerDisablesOnlyPanesWithoutOne)
{
    // With true, UpdateCmdUI disables panes that lack a handler: pane 0 becomes disabled, while
    // pane 1 stays enabled through its handler.
    bar.UpdateCmdUI(console, true);
    int id = 0;
    unsigned style = 0;
    int width = 0;
    bar.GetPaneInfo(0, id, style, width);
    EXPECT_NE(style & Ui::StatusBar::paneDisabled, 0u);
    bar.GetPaneInfo(1, id, style, width);
    EXPECT_EQ(style & Ui::StatusBar::paneDisabled, 0u);
}

TEST_F(StatusBarTest, AHiddenBarIsNotUpdated)
{
    console.ShowWindow(false);
    ui.idle();
    // The text is still the indicator text set in SetUp, since the idle override returned early.
    EXPECT_EQ(bar.GetPaneText(1), "gauge");
}

} // namespace
