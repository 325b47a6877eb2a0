/*
 * Tests dialog behaviour on the headless backend using HelpfulOrder, an OrderDialog that records
 * help requests, new sizes and command 777. Modal tests script a handler with answerModal, keyed
 * on template 500 and the caption Order, which runs while the dialog is shown. Other tests use the
 * modeless dialog made in SetUp. The cases cover opening focus, OK and Cancel, EndDialog, help
 * info, resizing, commands, radio groups, sorted and searched lists, progress bars and child
 * windows.
 */
#include "HeadlessUi.h"
#include "OrderDialog.h"

#include "Ui_Dialog.h"
#include "Ui_Ids.h"

namespace
{

// The order form, remembering help requests and a menu command.
class HelpfulOrder : public OrderDialog
{
public:
    HelpfulOrder()
    {
        onCommand(777, [this] { ++commands; });
    }

    void OnSize(int width, int height) override { sizes.push_back(std::to_string(width) + "x" + std::to_string(height)); }

    bool OnHelpInfo(const Ui::HelpInfo& info) override
    {
        requests.push_back(info);
        return true;
    }

    std::vector<Ui::HelpInfo> requests;
    std::vector<std::string> sizes;
    int commands = 0;
};

class DialogTest : public HeadlessUi
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(order.Create());
        order.ShowWindow(true);
    }

    HelpfulOrder order;
};

TEST_F(DialogTest, OpeningFocusesTheFirstControlThatTakesIt)
{
    // The quantity edit is the first control in the template, so it takes the focus.
    EXPECT_EQ(ui.focusedControl(order), quantityEdit);
}

TEST_F(DialogTest, EscapeCancelsWithoutSaving)
{
    ui.answerModal(500, "Order", [this](Ui::Dialog& shown) {
        ui.type(shown, quantityEdit, "50");
        // Cancel returns IDCANCEL without a save, so the typed 50 never reaches quantity, which
        // stays 5.
        ui.click(shown, Ui::IDCANCEL);
    });
    OrderDialog modal;
    EXPECT_EQ(modal.DoModal(), Ui::IDCANCEL);
    EXPECT_EQ(modal.quantity, 5);
}

TEST_F(DialogTest, OkStaysOpenWhileTheSaveFails)
{
    ui.answerModal(500, "Order", [this](Ui::Dialog& shown) {
        // Empty text fails the save and prompts, and the dialog keeps running until 3 is typed and
        // OK is clicked again.
        ui.type(shown, quantityEdit, "");
        ui.answerMessageBox("Please enter an integer.", Ui::IDOK);
        ui.click(shown, Ui::IDOK);
        EXPECT_TRUE(dynamic_cast<OrderDialog&>(shown).isModalRunning());
        ui.type(shown, quantityEdit, "3");
        ui.click(shown, Ui::IDOK);
    });
    OrderDialog modal;
    EXPECT_EQ(modal.DoModal(), Ui::IDOK);
    EXPECT_EQ(modal.quantity, 3);
}

// A dialog that gives up while it opens.
class RefusingOrder : public OrderDialog
{
public:
    bool OnInitDialog() override
    {
        OrderDialog::OnInitDialog();
        // Ending here makes DoModal return IDCANCEL without running a modal loop, so no
        // answerModal is scripted, and the window is gone afterwards.
        EndDialog(Ui::IDCANCEL);
        return true;
    }
};

TEST_F(DialogTest, EndDialogWhileOpeningEndsTheModalRunBeforeItStarts)
{
    RefusingOrder refusing;
    EXPECT_EQ(refusing.DoModal(), Ui::IDCANCEL);
    EXPECT_FALSE(refusing.IsWindow());
}

TEST_F(DialogTest, EndDialogHidesAModelessDialog)
{
    // On a modeless dialog, EndDialog hides the window but keeps it.
    order.EndDialog(Ui::IDOK);
    EXPECT_TRUE(order.IsWindow());
    EXPECT_FALSE(order.IsWindowVisible());
}

TEST_F(DialogTest, AHelpRequestCarriesTheControlsHelpIdAndRectangle)
{
    EXPECT_TRUE(ui.requestHelp(order, quantityEdit));
    EXPECT_TRUE(ui.requestHelp(order, countEdit));
    ASSERT_EQ(order.requests.size(), 2u);
    const Ui::HelpInfo& quantity = order.requests[0];
    EXPECT_EQ(quantity.contextType, Ui::HelpInfo::ContextType::window);
    EXPECT_EQ(quantity.controlId, quantityEdit);
    // The quantity edit's id comes from helpIdOf(500, quantityEdit); the count edit has 0 in the
    // template and reports 0.
    EXPECT_EQ(quantity.helpId, 0x81F40064u);
    ASSERT_TRUE(quantity.itemRect.has_value());
    EXPECT_EQ(*quantity.itemRect, order.GetDlgItem(quantityEdit).GetWindowRect());
    // Dialog units of the default font: 6 by 13 pixels to 4 by 8 units.
    EXPECT_EQ(quantity.itemRect->Width(), 75);
    // The quantity edit spans 50 by 14 units: 50 times 6 over 4 is 75, and 14 times 13 over 8 is
    // 22.75, which comes out as 23.
    EXPECT_EQ(quantity.itemRect->Height(), 23);
    EXPECT_EQ(order.requests[1].helpId, 0u);
}

TEST_F(DialogTest, ResizingTheWindowTellsItsNewSize)
{
    const Ui::Rect placed = order.GetWindowRect();
    // A move that keeps the size calls no OnSize, so only the resize to 400 by 300 is recorded.
    order.MoveWindow(Ui::rectOf(placed.left + 5, placed.top, placed.Width(), placed.Height()));
    order.MoveWindow(Ui::rectOf(placed.left, placed.top, 400, 300));
    EXPECT_EQ(order.sizes, std::vector<std::string>{"400x300"});
}

TEST_F(DialogTest, AMenuCommandReachesItsHandler)
{
    ui.command(order, 777);
    EXPECT_EQ(order.commands, 1);
}

TEST_F(DialogTest, ClickingARadioButtonChecksItAloneInItsGroup)
{
    ui.click(order, postRadio);
    // Clicking courier unchecks post in the same group and leaves the gift check box outside the
    // group alone.
    ui.click(order, courierRadio);
    EXPECT_EQ(order.GetDlgItem(postRadio).GetCheck(), 0);
    EXPECT_EQ(order.GetDlgItem(courierRadio).GetCheck(), 1);
    EXPECT_EQ(order.GetDlgItem(giftCheck).GetCheck(), 0);
}

TEST_F(DialogTest, ASortedListInsertsInOrderWithoutRegardToCase)
{
    Ui::Control colours = order.GetDlgItem(colourList);
    // AddString on a sorted list returns where the item went: black first and Yellow last of the
    // five, ignoring case.
    EXPECT_EQ(colours.AddString("black"), 0);
    EXPECT_EQ(colours.AddString("Yellow"), 4);
    std::vector<std::string> items;
    for (int index = 0; index < colours.GetCount(); ++index)
        items.push_back(colours.GetText(index));
    EXPECT_EQ(items, (std::vector<std::string>{"black", "Blue", "Green", "Red", "Yellow"}));
}

struct FindCase
{
    int start;
    const char* text;
    int found;
};

TEST_F(DialogTest, FindStringExactSearchesAfterTheStartAndRoundWithoutRegardToCase)
{
    Ui::Control sizes = order.GetDlgItem(sizeList);
    sizes.AddString("small");
    // Small, Large, small.
    const FindCase cases[] = {
        {-1, "SMALL", 0}, {0, "small", 2}, {2, "Small", 0}, {1, "large", 1}, {-1, "Smal", -1}, {7, "Large", 1},
    };
    // The search begins after start and wraps. From -1 it starts at the top; from 0 it finds small
    // at 2; from 2 it wraps to 0; from 7, past the end, it still finds Large at 1. The partial
    // Smal matches nothing.
    for (const FindCase& entry : cases)
    {
        SCOPED_TRACE(entry.text);
        EXPECT_EQ(sizes.FindStringExact(entry.start, entry.text), entry.found);
    }
}

TEST_F(DialogTest, AProgressBarStepPastTheTopWrapsToTheBottom)
{
    Ui::Control progress =
        order.CreateControl({357, Ui::ControlKind::progressBar, "", 0, 0, {}}, Ui::rectOf(10, 150, 200, 12));
    // With range 0 to 5 and step 1, the sixth step passes 5 and wraps to 0. SetPos(9) returns the
    // previous 0 and clamps the position to 5.
    progress.SetRange(0, 5);
    progress.SetStep(1);
    std::vector<int> positions;
    for (int step = 0; step < 6; ++step)
    {
        progress.StepIt();
        positions.push_back(progress.GetPos());
    }
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(progress.SetPos(9), 0);
    EXPECT_EQ(progress.GetPos(), 5);
}

TEST_F(DialogTest, DestroyingAWindowDestroysTheWindowsMadeOnIt)
{
    // The child is created with order as its parent, so destroying order destroys it too.
    OrderDialog child(&order);
    ASSERT_TRUE(child.Create());
    order.DestroyWindow();
    EXPECT_FALSE(child.IsWindow());
}

} // namespace
