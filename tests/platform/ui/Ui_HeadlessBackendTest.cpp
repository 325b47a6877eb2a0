/*
 * Tests the headless backend's own script checks. Message boxes, file and folder choosers and
 * modal dialogs are answered from a queue the test sets up in order. Any mismatch, leftover or
 * unscripted request is recorded as a failure. Each test takes those failures with takeFailures,
 * so the fixture's teardown does not report them, and matches their text. The tests also check
 * that clicks respect enabled state and existence, and that help shown is recorded.
 */
#include "HeadlessUi.h"
#include "OrderDialog.h"

#include "Ui_Dialog.h"
#include "Ui_HelpDisplay.h"
#include "Ui_Ids.h"
#include "Ui_Prompter.h"

#include <gmock/gmock.h>

namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using HeadlessBackendTest = HeadlessUi;

TEST_F(HeadlessBackendTest, AnUnscriptedMessageBoxFailsTheTestNamingItsText)
{
    // An unscripted message box still returns IDOK, so the code under test can go on.
    EXPECT_EQ(Ui::Prompter::messageBox("Disk on fire."), Ui::IDOK);
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("\"Disk on fire.\"")));
}

TEST_F(HeadlessBackendTest, AnAnswerLeftOverFailsTheTestNamingItsText)
{
    ui.answerMessageBox("Save the order?", Ui::IDYES);
    // verifyScriptDone runs before takeFailures, so the leftover is caught here instead of at
    // teardown.
    ui.verifyScriptDone();
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("\"Save the order?\"")));
}

TEST_F(HeadlessBackendTest, AMessageBoxOutOfTurnNamesBothTexts)
{
    ui.answerMessageBox("First question?", Ui::IDNO);
    // A box out of turn gets IDCANCEL and leaves the scripted answer queued, so the later check
    // also reports it as left over.
    EXPECT_EQ(Ui::Prompter::messageBox("Second question?", Ui::MessageButtons::yesNo), Ui::IDCANCEL);
    ui.verifyScriptDone();
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("\"Second question?\"; the script expects the message box "
                                                      "\"First question?\""),
                                            HasSubstr("left over for the message box \"First question?\"")));
}

TEST_F(HeadlessBackendTest, ScriptedAnswersComeBackInOrder)
{
    ui.answerMessageBox("Keep going?", Ui::IDNO);
    // Answers are used in the order given. The folder chooser returns the nullopt scripted for it.
    ui.answerFileChooser({"/orders/a.txt", "/orders/b.txt"});
    ui.answerFolderChooser(std::nullopt);
    EXPECT_EQ(Ui::Prompter::messageBox("Keep going?", Ui::MessageButtons::yesNoCancel, Ui::MessageIcon::question),
              Ui::IDNO);
    Ui::FileChooser files;
    files.multiSelect = true;
    EXPECT_THAT(Ui::Prompter::chooseFiles(files), ElementsAre("/orders/a.txt", "/orders/b.txt"));
    EXPECT_EQ(Ui::Prompter::chooseFolder(Ui::FolderChooser{}), std::nullopt);
}

TEST_F(HeadlessBackendTest, AnAnswerWithoutItsButtonFails)
{
    ui.answerMessageBox("Done.", Ui::IDYES);
    // A plain message box has only OK, so the scripted IDYES cannot be given: IDOK comes back and
    // a failure is recorded.
    EXPECT_EQ(Ui::Prompter::messageBox("Done."), Ui::IDOK);
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("\"Done.\" has no button")));
}

TEST_F(HeadlessBackendTest, AModalDialogRunsTheHandlerOfItsTemplateAndCaption)
{
    OrderDialog order;
    ui.answerModal(500, "Order", [this](Ui::Dialog& shown) {
        EXPECT_TRUE(shown.IsWindowVisible());
        ui.type(shown, quantityEdit, "12");
        ui.click(shown, Ui::IDOK);
    });
    EXPECT_EQ(order.DoModal(), Ui::IDOK);
    EXPECT_EQ(order.quantity, 12);
    // After DoModal the window is destroyed, while the saved quantity 12 stays in the member.
    EXPECT_FALSE(order.IsWindow());
}

TEST_F(HeadlessBackendTest, ANestedModalDialogRunsInsideItsOwner)
{
    OrderDialog outer;
    OrderDialog inner(&outer);
    ui.answerModal(500, "Order", [&](Ui::Dialog& shown) {
        // The first handler belongs to the outer dialog. The inner DoModal inside it takes the
        // second, which cancels, and then the outer dialog gets OK.
        EXPECT_EQ(inner.DoModal(), Ui::IDCANCEL);
        ui.click(shown, Ui::IDOK);
    });
    ui.answerModal(500, "Order", [this](Ui::Dialog& shown) { ui.click(shown, Ui::IDCANCEL); });
    EXPECT_EQ(outer.DoModal(), Ui::IDOK);
}

TEST_F(HeadlessBackendTest, AModalDialogLeftOpenOrUnscriptedFails)
{
    OrderDialog order;
    // A handler that leaves the dialog open makes DoModal return IDCANCEL with a failure. The
    // second DoModal has no script left and fails the same way.
    ui.answerModal(500, "Order", [](Ui::Dialog&) {});
    EXPECT_EQ(order.DoModal(), Ui::IDCANCEL);
    EXPECT_EQ(order.DoModal(), Ui::IDCANCEL);
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("dialog 500 \"Order\" is still open"),
                                            HasSubstr("unscripted dialog 500 \"Order\"")));
}

TEST_F(HeadlessBackendTest, ActingOnADisabledOrMissingControlFails)
{
    OrderDialog order;
    ASSERT_TRUE(order.Create());
    order.ShowWindow(true);
    order.GetDlgItem(giftCheck).EnableWindow(false);
    // Clicking a disabled control changes nothing, and an unknown id is reported rather than
    // ignored.
    ui.click(order, giftCheck);
    ui.click(order, 999);
    EXPECT_EQ(order.GetDlgItem(giftCheck).GetCheck(), 0);
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("control 102 is disabled"), HasSubstr("control 999 does not exist")));
}

TEST_F(HeadlessBackendTest, HelpShownIsRecordedAndAMissingBrowserReported)
{
    EXPECT_TRUE(Ui::HelpDisplay::showPopup("Counts the widgets.", Ui::Point{40, 50}));
    EXPECT_TRUE(Ui::HelpDisplay::openPage("/help/widgets.htm"));
    ui.setBrowserAvailable(false);
    // With no browser, openPage returns false and records nothing, so only two entries appear.
    EXPECT_FALSE(Ui::HelpDisplay::openPage("/help/gadgets.htm"));
    ASSERT_EQ(ui.shownHelp().size(), 2u);
    EXPECT_TRUE(ui.shownHelp()[0].popup);
    EXPECT_EQ(ui.shownHelp()[0].text, "Counts the widgets.");
    EXPECT_EQ(ui.shownHelp()[0].at.y, 50);
    EXPECT_FALSE(ui.shownHelp()[1].popup);
    EXPECT_EQ(ui.shownHelp()[1].text, "/help/widgets.htm");
}

} // namespace
