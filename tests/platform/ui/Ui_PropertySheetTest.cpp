/*
 * Tests a property sheet placed inside a host dialog. SetUp adds two counting pages, creates and
 * shows the host, creates the sheet as the host's child and moves the sheet onto the host's frame
 * control. Each test then drives the sheet through the headless ui helper, using tab clicks,
 * typing and queued message box answers. It checks which page windows exist, how often each page
 * loaded or saved, and the activation log the pages share. Only pages that have been activated get
 * a window, and leaving a page saves it first, so a failed save keeps the sheet where it is.
 */
#include "HeadlessUi.h"

#include "Ui_DataExchangeFunctions.h"
#include "Ui_Dialog.h"
#include "Ui_Ids.h"
#include "Ui_PropertyPage.h"
#include "Ui_PropertySheet.h"

#include <string>
#include <vector>

namespace
{

// Control id of the frame in the host template; SetUp reads this control's screen rectangle to
// place the sheet.
constexpr int frameId = 30;
// Control id of the single edit on each page, the one DDX_Text binds to amount.
constexpr int amountEdit = 40;

// A dialog with a frame that marks the place of its sheet, answering help
// requests.
class Host : public Ui::Dialog
{
public:
    using Dialog::Dialog;

    // Records the control id of each help request and reports it handled, so the help test can see
    // that a request on the sheet reached this dialog.
    bool OnHelpInfo(const Ui::HelpInfo& info) override
    {
        helpFor.push_back(info.controlId);
        return true;
    }

    std::vector<int> helpFor;
};

Ui::DialogTemplate hostTemplate()
{
    Ui::DialogTemplate host;
    host.id = 600;
    host.caption = "Settings";
    host.width = 300;
    host.height = 200;
    // The frame's rectangle decides where the sheet lands after SetUp's MoveWindow, which the
    // first test checks.
    host.controls = {{frameId, Ui::ControlKind::frame, "", 0, 0, {5, 5, 250, 180}}};
    return host;
}

Ui::DialogTemplate pageTemplate(int id, const std::string& caption)
{
    Ui::DialogTemplate page;
    page.id = id;
    page.caption = caption;
    page.width = 240;
    page.height = 160;
    // The digitsOnly edit is each page's only control; an empty text in it makes DDX_Text fail on
    // save.
    page.controls = {{amountEdit, Ui::ControlKind::edit, "", Ui::digitsOnly, 0, {10, 10, 60, 24}}};
    return page;
}

// A page that counts its loads and saves and logs its activations.
class CountingPage : public Ui::PropertyPage
{
public:
    CountingPage(int id, const std::string& caption, std::vector<std::string>& activations)
        : PropertyPage(pageTemplate(id, caption)), log(activations)
    {
    }

    void DoDataExchange(Ui::DataExchange& dx) override
    {
        // m_bSaveAndValidate picks the counter: true when the sheet saves a page being left, false
        // when it loads a page being shown.
        ++(dx.m_bSaveAndValidate ? saves : loads);
        Ui::DDX_Text(&dx, amountEdit, amount);
    }

    bool OnSetActive() override
    {
        // The base result is returned unchanged; the log entry records whether the sheet already
        // reports this page as active.
        const bool active = PropertyPage::OnSetActive();
        // The sheet names the new page as active while it activates.
        log.push_back(caption() + (sheet()->GetActivePage() == this ? " active" : " not yet active"));
        return active;
    }

    int amount = 0;
    int loads = 0;
    int saves = 0;
    // Bound to the fixture's log, so both pages append into one sequence in activation order.
    std::vector<std::string>& log;
};

class PropertySheetTest : public HeadlessUi
{
protected:
    void SetUp() override
    {
        sheet.AddPage(&first);
        sheet.AddPage(&second);
        ASSERT_TRUE(host.Create());
        host.ShowWindow(true);
        ASSERT_TRUE(sheet.Create(&host));
        // GetWindowRect is in screen coordinates, so ScreenToClient converts it into the host's
        // client coordinates before MoveWindow.
        sheet.MoveWindow(host.ScreenToClient(host.GetDlgItem(frameId).GetWindowRect()));
    }

    // Declared before the pages, so it exists before they bind to it and outlives them.
    std::vector<std::string> log;
    Host host{hostTemplate()};
    // The pages are declared after the sheet, so they are destroyed before it.
    Ui::PropertySheet sheet{"Options", nullptr};
    CountingPage first{601, "First", log};
    CountingPage second{602, "Second", log};
};

TEST_F(PropertySheetTest, ThePageChosenFirstIsMadeAndLoadedOnce)
{
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(sheet.GetActivePage(), &first);
    EXPECT_TRUE(first.IsWindow());
    EXPECT_FALSE(second.IsWindow());
    EXPECT_EQ(first.loads, 1);
    // Creating the sheet activated page 0 exactly once: one load, one log entry, and no window yet
    // for page 1.
    EXPECT_EQ(log, std::vector<std::string>{"First active"});
    EXPECT_EQ(sheet.GetWindowRect(), host.GetDlgItem(frameId).GetWindowRect());
}

TEST_F(PropertySheetTest, EveryActivationButTheFirstReloadsThePage)
{
    ASSERT_TRUE(ui.clickTab(sheet, 1));
    EXPECT_EQ(first.saves, 1);
    EXPECT_EQ(second.loads, 1);
    EXPECT_TRUE(second.IsWindowVisible());
    EXPECT_FALSE(first.IsWindowVisible());

    ASSERT_TRUE(ui.clickTab(sheet, 0));
    ASSERT_TRUE(ui.clickTab(sheet, 1));
    // Each activation loads the page shown: first was loaded at creation and again on return,
    // giving 2; second was loaded on both of its activations.
    EXPECT_EQ(first.loads, 2);
    EXPECT_EQ(second.loads, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"First active", "Second active", "First active", "Second active"}));
}

TEST_F(PropertySheetTest, APageWhoseSaveFailsCannotBeLeft)
{
    // Empty text in the digits-only edit makes the save fail; the queued answer dismisses the
    // resulting prompt.
    ui.type(first, amountEdit, "");
    ui.answerMessageBox("Please enter an integer.", Ui::IDOK);

    EXPECT_FALSE(ui.clickTab(sheet, 1));
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_FALSE(second.IsWindow());
    // The refused switch keeps page 0 active, never creates page 1, and puts focus back on the
    // edit that failed.
    EXPECT_EQ(ui.focusedControl(first), amountEdit);

    ui.type(first, amountEdit, "12");
    EXPECT_TRUE(ui.clickTab(sheet, 1));
    EXPECT_EQ(first.amount, 12);
}

TEST_F(PropertySheetTest, APageDestroyedBeforeItsSheetLeavesIt)
{
    {
        CountingPage third{603, "Third", log};
        sheet.AddPage(&third);
        // third becomes active; leaving the block destroys it while the sheet still lists it.
        ASSERT_TRUE(ui.clickTab(sheet, 2));
    }
    EXPECT_EQ(sheet.GetPageCount(), 2);
    // With its active page gone the sheet has none, yet a later tab click still succeeds.
    EXPECT_EQ(sheet.GetActivePage(), nullptr);
    EXPECT_TRUE(ui.clickTab(sheet, 1));
}

TEST_F(PropertySheetTest, AHelpRequestOfTheSheetGoesToItsParent)
{
    Ui::HelpInfo request;
    request.controlId = 12;
    EXPECT_TRUE(sheet.dispatchHelp(request));
    EXPECT_EQ(host.helpFor, std::vector<int>{12});
}

TEST_F(PropertySheetTest, DestroyingTheHostDestroysTheSheetAndItsPages)
{
    // Destroying the parent also destroys the sheet and the page window it created.
    host.DestroyWindow();
    EXPECT_FALSE(sheet.IsWindow());
    EXPECT_FALSE(first.IsWindow());
}

} // namespace
