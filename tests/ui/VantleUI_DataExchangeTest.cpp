/*
 * Exercises the dialog data-exchange helpers on a small form with a drop-down list, an edit and a
 * check box. Loading the list prefers an item of exactly the name's text over one that differs
 * only in case. The edit shows white space as escapes and stores it unescaped. Any other text is
 * refused with a warning box and the focus on the edit. The check box maps to a bool.
 */
#include "HeadlessUi.h"

#include "VantleMessages.h"
#include "VantleUI_DataExchange.h"

#include "Ui_Control.h"
#include "Ui_Dialog.h"
#include "Ui_Ids.h"

#include <string>

namespace
{

constexpr int nameList = 40;
constexpr int spaceEdit = 41;
constexpr int flagBox = 42;

Ui::DialogTemplate formTemplate()
{
    Ui::DialogTemplate form;
    form.id = 700;
    form.caption = "Form";
    form.width = 200;
    form.height = 100;
    form.controls = {{nameList, Ui::ControlKind::dropDownList, "", 0, 0, {5, 5, 100, 60}},
                     {spaceEdit, Ui::ControlKind::edit, "", 0, 0, {5, 20, 100, 32}},
                     {flagBox, Ui::ControlKind::checkBox, "Flag", 0, 0, {5, 40, 100, 52}}};
    return form;
}

// A dialog exchanging one value of each helper.
class Form : public Ui::Dialog
{
public:
    Form() : Dialog(formTemplate()) {}

    void DoDataExchange(Ui::DataExchange& dx) override
    {
        VantleUI::DDX_StringCBExact(&dx, nameList, name);
        VantleUI::DDX_WhiteSpaceText(&dx, spaceEdit, space);
        // The check runs right after the edit's exchange, so a refused text makes UpdateData(true)
        // fail, and the tests expect the focus on that edit.
        VantleUI::DDV_WhiteSpace(&dx, space);
        VantleUI::DDX_BoolCheck(&dx, flagBox, flag);
    }

    std::string name;
    std::string space;
    bool flag = false;
};

class DataExchangeTest : public HeadlessUi
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(form.Create());
        // Two items differ only in case so that an exact match can be seen: "Mine" is index 0 and
        // "mine" index 1, while "Other" at 2 has only a case-insensitive match for "OTHER".
        for (const char* item : {"Mine", "mine", "Other"})
            form.GetDlgItem(nameList).AddString(item);
    }

    Form form;
};

TEST_F(DataExchangeTest, AListSelectsTheItemOfExactlyTheTextBeforeOneDifferingInCase)
{
    form.name = "mine";
    form.UpdateData(false);
    EXPECT_EQ(form.GetDlgItem(nameList).GetCurSel(), 1);

    form.name = "Mine";
    form.UpdateData(false);
    EXPECT_EQ(form.GetDlgItem(nameList).GetCurSel(), 0);

    // Without an exact item, the first that differs only in case.
    form.name = "OTHER";
    form.UpdateData(false);
    EXPECT_EQ(form.GetDlgItem(nameList).GetCurSel(), 2);

    // Reading back stores the list item's own spelling, so the name becomes "Other" rather than
    // the "OTHER" it was loaded from.
    ASSERT_TRUE(form.UpdateData(true));
    EXPECT_EQ(form.name, "Other");
}

TEST_F(DataExchangeTest, WhiteSpaceShowsEscapedAndSavesUnescaped)
{
    form.space = " \t";
    form.flag = true;
    form.UpdateData(false);
    EXPECT_EQ(form.GetDlgItem(spaceEdit).GetWindowText(), "\\s\\t");
    EXPECT_EQ(form.GetDlgItem(flagBox).GetCheck(), 1);

    form.GetDlgItem(spaceEdit).SetWindowText("\\n\\s");
    form.GetDlgItem(flagBox).SetCheck(0);
    ASSERT_TRUE(form.UpdateData(true));
    EXPECT_EQ(form.space, "\n ");
    EXPECT_FALSE(form.flag);

    // Empty is valid and stays empty.
    form.GetDlgItem(spaceEdit).SetWindowText("");
    ASSERT_TRUE(form.UpdateData(true));
    EXPECT_EQ(form.space, "");
}

TEST_F(DataExchangeTest, AnythingButWhiteSpaceIsRefusedWithTheMessageAndTheFocus)
{
    // The three texts are an escape other than \n, \t or \s, an escaped quote, and a pair of bytes
    // outside ASCII; none counts as white space.
    for (const std::string& text : {std::string("\\x"), std::string("\\\""), std::string("\xC2\xA0")})
    {
        form.GetDlgItem(spaceEdit).SetWindowText(text);
        // One answer is queued for each attempt because each refused save shows the warning box
        // once.
        ui.answerMessageBox(MSG_WHITE_SPACE_ONLY, Ui::IDOK);
        EXPECT_FALSE(form.UpdateData(true)) << text;
        EXPECT_EQ(ui.focusedControl(form), spaceEdit);
    }
    ASSERT_FALSE(ui.shownMessages().empty());
    EXPECT_EQ(ui.shownMessages().back().icon, Ui::MessageIcon::exclamation);
    EXPECT_EQ(MSG_WHITE_SPACE_ONLY,
              "Please only enter white space.\nValid entries are: \\n (newline)  \\t (tab)  or  \\s (space)");
}

} // namespace
