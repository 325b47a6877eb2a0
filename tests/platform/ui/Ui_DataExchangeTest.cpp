/*
 * Tests the data-exchange functions through OrderDialog: UpdateData(true) saves control values
 * into members, and UpdateData(false) loads members into controls. SetUp creates and shows the
 * modeless dialog, so its controls exist before any test acts. Save tests set control text, script
 * any prompt, then check the return value, the stored members and where the focus went.
 */
#include "HeadlessUi.h"
#include "OrderDialog.h"

#include "Ui_DataExchangeFunctions.h"

namespace
{

class DataExchangeTest : public HeadlessUi
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(order.Create());
        order.ShowWindow(true);
    }

    // Setting an edit's text this way fires its change handler, as the last test shows.
    void setText(int id, const std::string& text) { order.GetDlgItem(id).SetWindowText(text); }

    OrderDialog order;
};

struct IntTextCase
{
    const char* text;
    // Empty for a valid entry.
    const char* prompt;
    int stored;
};

TEST_F(DataExchangeTest, IntegerTextIsParsedOrPromptedAndStopsTheExchange)
{
    const char* notAnInteger = "Please enter an integer.";
    const char* outOfRange = "Please enter an integer between 1 and 99.";
    // Blanks around the number and a plus sign are accepted. Empty text, trailing letters, a lone
    // sign and a value too large for int all prompt and leave quantity at 5.
    const IntTextCase cases[] = {
        {"42", "", 42},
        {" +7\t", "", 7},
        {"", notAnInteger, 5},
        {"4x", notAnInteger, 5},
        {"-", notAnInteger, 5},
        {"99999999999", notAnInteger, 5},
        // The value is stored before its range is checked, as the platform
        // does; the exchange stops all the same.
        {"0", outOfRange, 0},
        {"100", outOfRange, 100},
    };
    for (const IntTextCase& entry : cases)
    {
        SCOPED_TRACE(entry.text);
        // Members are reset on each pass because a failed save leaves count as it was, and the
        // check relies on 3.
        order.quantity = 5;
        order.count = 3;
        setText(quantityEdit, entry.text);
        setText(countEdit, "77");
        // Focus is moved away first, so a failure can be seen moving it back to the quantity edit.
        order.GetDlgItem(giftCheck).SetFocus();
        const bool valid = *entry.prompt == '\0';
        if (!valid)
            ui.answerMessageBox(entry.prompt, Ui::IDOK);

        EXPECT_EQ(order.UpdateData(true), valid);
        EXPECT_EQ(order.quantity, entry.stored);
        // A failure leaves every later control's member as it was.
        EXPECT_EQ(order.count, valid ? 77 : 3);
        // A failed save focuses the control that failed; a good one leaves the focus on the check
        // box.
        EXPECT_EQ(ui.focusedControl(order), valid ? giftCheck : quantityEdit);
    }
    // The first prompt carries the fixture's caption, an exclamation icon and only an OK button.
    ASSERT_FALSE(ui.shownMessages().empty());
    EXPECT_EQ(ui.shownMessages().front().caption, "Widget Works");
    EXPECT_EQ(ui.shownMessages().front().icon, Ui::MessageIcon::exclamation);
    EXPECT_EQ(ui.shownMessages().front().buttons, Ui::MessageButtons::ok);
}

TEST_F(DataExchangeTest, IntegerLoadShowsTheNumber)
{
    order.quantity = -12;
    order.UpdateData(false);
    EXPECT_EQ(order.GetDlgItem(quantityEdit).GetWindowText(), "-12");
}

struct RadioCase
{
    int postChecked;
    int courierChecked;
    int index;
};

TEST_F(DataExchangeTest, RadioIndexIsTheCheckedButtonOrMinusOne)
{
    // Index -1 means neither button is checked. Each pass then inverts the checks and loads, which
    // must restore them from delivery.
    const RadioCase cases[] = {{0, 0, -1}, {1, 0, 0}, {0, 1, 1}};
    for (const RadioCase& entry : cases)
    {
        SCOPED_TRACE(entry.index);
        // Quantity must be valid, or the save stops before it reaches the radio group.
        setText(quantityEdit, "1");
        order.GetDlgItem(postRadio).SetCheck(entry.postChecked);
        order.GetDlgItem(courierRadio).SetCheck(entry.courierChecked);
        ASSERT_TRUE(order.UpdateData(true));
        EXPECT_EQ(order.delivery, entry.index);

        order.GetDlgItem(postRadio).SetCheck(1 - entry.postChecked);
        order.GetDlgItem(courierRadio).SetCheck(1 - entry.courierChecked);
        order.UpdateData(false);
        EXPECT_EQ(order.GetDlgItem(postRadio).GetCheck(), entry.postChecked);
        EXPECT_EQ(order.GetDlgItem(courierRadio).GetCheck(), entry.courierChecked);
    }
}

TEST_F(DataExchangeTest, CheckBoxStateGoesBothWays)
{
    for (int state : {1, 0})
    {
        setText(quantityEdit, "1");
        order.GetDlgItem(giftCheck).SetCheck(state);
        ASSERT_TRUE(order.UpdateData(true));
        EXPECT_EQ(order.gift, state);
        order.gift = 1 - state;
        order.UpdateData(false);
        EXPECT_EQ(order.GetDlgItem(giftCheck).GetCheck(), 1 - state);
    }
}

struct ComboLoadCase
{
    const char* value;
    // The item selected, "" for none.
    const char* selected;
};

TEST_F(DataExchangeTest, ComboTextLoadsByPrefixAndSavesTheSelectedItem)
{
    // Loading Green selects it, gr selects Green by case-insensitive prefix, and Purple selects
    // nothing, so the save that follows stores an empty string.
    const ComboLoadCase loads[] = {{"Green", "Green"}, {"gr", "Green"}, {"Purple", ""}};
    for (const ComboLoadCase& entry : loads)
    {
        SCOPED_TRACE(entry.value);
        order.colour = entry.value;
        order.UpdateData(false);
        EXPECT_EQ(order.GetDlgItem(colourList).GetWindowText(), entry.selected);
        ASSERT_TRUE(order.UpdateData(true));
        EXPECT_EQ(order.colour, entry.selected);
    }
}

TEST_F(DataExchangeTest, ListIndexGoesBothWays)
{
    order.size = 1;
    order.UpdateData(false);
    EXPECT_EQ(order.GetDlgItem(sizeList).GetCurSel(), 1);
    // Clearing the selection with -1 saves as -1.
    order.GetDlgItem(sizeList).SetCurSel(-1);
    ASSERT_TRUE(order.UpdateData(true));
    EXPECT_EQ(order.size, -1);
}

TEST_F(DataExchangeTest, LoadingNotifiesNoHandlerButTheUserDoes)
{
    order.quantity = 8;
    order.UpdateData(false);
    // A load writes the edit's text without calling its change handler.
    EXPECT_EQ(order.quantityChanges, 0);

    // The edit is digitsOnly, so typing 9 boxes leaves 9, and the typing notifies once.
    ui.type(order, quantityEdit, "9 boxes");
    ui.select(order, colourList, "Blue");
    EXPECT_EQ(order.quantityChanges, 1);
    EXPECT_EQ(order.GetDlgItem(quantityEdit).GetWindowText(), "9");
    EXPECT_EQ(order.colourChanges, 1);
    // Code that sets an edit's text outside an exchange notifies, as the
    // native edit does.
    setText(quantityEdit, "10");
    EXPECT_EQ(order.quantityChanges, 2);
}

} // namespace
