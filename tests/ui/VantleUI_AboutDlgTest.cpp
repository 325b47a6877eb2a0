/*
 * Checks the About dialog: shown modally it shows the version text and the group caption and
 * returns OK once its OK button is clicked, and F1 on each of its two controls shows a popup near
 * the control, taken from the shipped context table or, for the control that has no context id,
 * the no-help message.
 */
#include "HeadlessUi.h"

#include "ContextHelpPopup.h"
#include "FileSystem.h"
#include "Ui_Ids.h"
#include "VantleMessages.h"
#include "VantleUI_AboutDlg.h"

namespace
{

using VantleUI::AboutDlg;

class AboutDlgTest : public HeadlessUi
{
};

TEST_F(AboutDlgTest, ShowsTheRunningVersionAndClosesWithOk)
{
    // The answer is registered before DoModal because the modal call returns only after this
    // callback clicks OK, and DoModal then returns the id that was clicked.
    ui.answerModal(AboutDlg::IDD, "About Quillfair C++", [this](Ui::Dialog& shown) {
        EXPECT_EQ(shown.GetDlgItem(AboutDlg::IDC_ABOUT_TEXT).GetWindowText(), "Quillfair C++ version 1.2.1");
        EXPECT_EQ(shown.GetDlgItem(AboutDlg::IDC_ABOUT_GROUP).GetWindowText(), "About Quillfair C++");
        ui.click(shown, Ui::IDOK);
    });
    AboutDlg about;
    EXPECT_EQ(about.DoModal(), Ui::IDOK);
}

TEST_F(AboutDlgTest, EveryControlGetsThePopupOneWithoutAContextIdToo)
{
    std::string table;
    ASSERT_TRUE(readWholeFile(QF_DATA_DIR "/help/QuillfairContext.txt", table));
    AboutDlg about;
    ASSERT_TRUE(about.Create());
    EXPECT_TRUE(ui.requestHelp(about, AboutDlg::IDC_ABOUT_TEXT));
    EXPECT_TRUE(ui.requestHelp(about, AboutDlg::IDC_ABOUT_GROUP));

    ASSERT_EQ(ui.shownHelp().size(), 2u);
    EXPECT_EQ(ContextHelpPopup::lookUp(table, Ui::helpIdOf(AboutDlg::IDD, AboutDlg::IDC_ABOUT_TEXT)),
              ui.shownHelp()[0].text);
    const Ui::Rect text = about.GetDlgItem(AboutDlg::IDC_ABOUT_TEXT).GetWindowRect();
    EXPECT_EQ(ui.shownHelp()[0].at.x, text.left + text.Width() / 4);
    EXPECT_EQ(ui.shownHelp()[0].at.y, text.top + text.Height() / 4);
    EXPECT_EQ(ui.shownHelp()[1].text, MSG_NO_HELP_AVAILABLE);
}

} // namespace
