/*
 * Tests a status bar created on a dialog: its four panes keep their texts and icons and sit side
 * by side, and the idle pass fills a pane from the dialog's update handler. SetUp needs this
 * order: the dialog is created and shown first, then the bar is created on it, then it gets its
 * indicators and pane layout. The idle pass leaves panes without a handler as they were, and
 * leaves a hidden bar untouched.
 */
#include "HeadlessUi.h"

#include "CDlgStatusBar.h"
#include "Ui_Dialog.h"

namespace
{

enum Indicator
{
    messagePane = 59137,
    gaugePane = 61001,
    greenLamp = 61002,
    redLamp = 61003,
};

Ui::DialogTemplate consoleTemplate()
{
    Ui::DialogTemplate console;
    console.id = 701;
    console.caption = "Widget Console";
    console.width = 240;
    console.height = 140;
    return console;
}

// A dialog whose update handler writes the gauge pane; the other panes
// have none.
class Console : public Ui::Dialog
{
public:
    Console() : Dialog(consoleTemplate())
    {
        // The handler reads gauge on each idle pass, so changing the field changes the text the
        // next pass writes.
        onUpdateCommandUI(gaugePane, [this](Ui::CommandUI& ui) { ui.SetText(gauge); });
    }

    std::string gauge = "3 of 7";
};

class CDlgStatusBarTest : public HeadlessUi
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(console.Create());
        console.ShowWindow(true);
        ASSERT_TRUE(bar.Create(&console));
        bar.SetIndicators({{messagePane, "Ready"}, {gaugePane, ""}, {greenLamp, ""}, {redLamp, ""}});
        // Panes 0 and 1 stretch to share the width the two 16-wide lamps leave, so the rectangle
        // test finds them in order, with the red lamp ending at the client's right edge.
        bar.SetPaneInfo(0, messagePane, Ui::StatusBar::stretch, 0);
        bar.SetPaneInfo(1, gaugePane, Ui::StatusBar::stretch, 0);
        bar.SetPaneInfo(2, greenLamp, Ui::StatusBar::noBorders, 16);
        bar.SetPaneInfo(3, redLamp, Ui::StatusBar::noBorders, 16);
    }

    // GetPaneInfo fills id, style and width; only the style is kept.
    unsigned paneStyle(int index) const
    {
        int id = 0;
        unsigned style = 0;
        int width = 0;
        bar.GetPaneInfo(index, id, style, width);
        return style;
    }

    Console console;
    CDlgStatusBar bar;
};

TEST_F(CDlgStatusBarTest, PanesHoldTheirTextsIconsAndPlaces)
{
    ASSERT_EQ(bar.GetCount(), 4);
    bar.SetPaneText(0, "Formatting");
    bar.SetPaneIcon(2, Ui::Icon{135, 0x00C000});
    EXPECT_EQ(bar.GetPaneText(0), "Formatting");
    EXPECT_EQ(bar.GetPaneIcon(2), (Ui::Icon{135, 0x00C000}));
    EXPECT_EQ(bar.GetPaneIcon(3), Ui::Icon{});

    const Ui::Rect client = bar.GetClientRect();
    const Ui::Rect gauge = bar.GetItemRect(1);
    EXPECT_FALSE(gauge.IsRectEmpty());
    EXPECT_EQ(gauge.left, bar.GetItemRect(0).right);
    EXPECT_EQ(gauge.right, bar.GetItemRect(2).left);
    EXPECT_EQ(bar.GetItemRect(3).right, client.right);
}

TEST_F(CDlgStatusBarTest, TheIdlePassUpdatesThePanesTheDialogHandlesAndKeepsTheOthers)
{
    // Pane 0 has no handler and keeps "Ready", yet no pane ends up disabled.
    ui.idle();
    EXPECT_EQ(bar.GetPaneText(1), "3 of 7");
    EXPECT_EQ(bar.GetPaneText(0), "Ready");
    for (int index = 0; index < bar.GetCount(); ++index)
        EXPECT_EQ(paneStyle(index) & Ui::StatusBar::paneDisabled, 0u) << index;

    console.gauge = "4 of 7";
    ui.idle();
    EXPECT_EQ(bar.GetPaneText(1), "4 of 7");
}

TEST_F(CDlgStatusBarTest, AHiddenBarIsLeftAsItIs)
{
    // A hidden bar skips the idle pass, so pane 1 keeps the empty text it was given in SetUp.
    bar.ShowWindow(false);
    ui.idle();
    EXPECT_EQ(bar.GetPaneText(1), "");
}

} // namespace
