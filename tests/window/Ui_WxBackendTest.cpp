// The wxWidgets backend with real windows: every control kind, a radio
// group without a checked button, a property sheet, a menu, a real click
// and a help request, each window checked on its screenshot.
#include "WindowShot.h"

#include "Ui_Dialog.h"
#include "Ui_GtkFunction.h"
#include "Ui_HelpDisplay.h"
#include "Ui_Ids.h"
#include "Ui_PropertyPage.h"
#include "Ui_PropertySheet.h"
#include "Ui_StatusBar.h"
#include "Ui_WxBackend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/statusbr.h>
#include <wx/tipwin.h>
#include <wx/uiaction.h>

#include <optional>

namespace
{
using testing::IsEmpty;
using Ui::ControlKind;

// Serves both as the fixture's template id and as the first argument of helpIdOf for every
// control. The help tests compare against the same helpIdOf values.
constexpr int fixtureId = 900;

enum FixtureControl
{
    IDC_OPTIONS = 1001,
    IDC_FIRST = 1002,
    IDC_SECOND = 1003,
    IDC_CHECK = 1004,
    IDC_NAME = 1005,
    IDC_KIND = 1006,
    IDC_ITEMS = 1007,
    IDC_PLACE = 1008,
    IDC_INSIDE = 1009,
    IDC_PROGRESS = 1010,
    IDC_APPLY = 1011,
    IDC_HIDDEN = 1012,
    IDC_NOTES = 1013,
};

// Builds one control template. A control whose id is zero or less gets help id 0. Every other
// control gets helpIdOf(fixtureId, id), which OnHelpInfo later receives.
Ui::ControlTemplate control(int id, ControlKind kind, const std::string& text, Ui::Rect rect, unsigned style = 0)
{
    Ui::ControlTemplate made;
    made.id = id;
    made.kind = kind;
    made.text = text;
    made.style = style;
    made.helpId = id > 0 ? Ui::helpIdOf(fixtureId, id) : 0;
    made.rect = rect;
    return made;
}

// One control of every kind, and a radio group that starts with no button
// checked.
Ui::DialogTemplate fixtureTemplate()
{
    Ui::DialogTemplate made;
    made.id = fixtureId;
    made.caption = "Window Fixture";
    made.width = 250;
    made.height = 180;
    // The test of Shift+F1 depends on contextHelp, which turns What's This on for this dialog.
    made.style = Ui::modalFrame | Ui::contextHelp;
    // groupStart on First opens the radio group, and Second follows it in that group. groupStart
    // on Check closes the group at the check box. Neither radio is checked by the template. Apply
    // is disabled and Hidden is hidden, so the screenshot check also covers those states.
    made.controls = {
        control(IDC_OPTIONS, ControlKind::groupBox, "Options", {7, 7, 117, 78}),
        control(IDC_FIRST, ControlKind::radio, "&First", {14, 20, 110, 32}, Ui::groupStart),
        control(IDC_SECOND, ControlKind::radio, "&Second", {14, 36, 110, 48}),
        control(IDC_CHECK, ControlKind::checkBox, "&Check", {14, 56, 110, 68}, Ui::groupStart),
        control(Ui::IDC_STATIC, ControlKind::staticText, "&Name:", {124, 9, 243, 18}),
        control(IDC_NAME, ControlKind::edit, "Quill", {124, 20, 243, 34}),
        control(IDC_KIND, ControlKind::dropDownList, "", {124, 38, 243, 52}, Ui::sorted),
        control(IDC_ITEMS, ControlKind::listBox, "", {124, 56, 243, 96}, Ui::sorted | Ui::scroll),
        control(IDC_PLACE, ControlKind::frame, "", {7, 84, 117, 116}),
        control(IDC_INSIDE, ControlKind::staticText, "Inside the frame", {14, 94, 110, 104}),
        control(IDC_NOTES, ControlKind::edit, "Two\nlines", {124, 100, 243, 128}, Ui::multiLine | Ui::scroll),
        control(IDC_PROGRESS, ControlKind::progressBar, "", {7, 134, 243, 144}),
        control(IDC_APPLY, ControlKind::button, "&Apply", {7, 158, 57, 172}, Ui::disabled),
        control(IDC_HIDDEN, ControlKind::staticText, "Hidden", {63, 158, 117, 172}, Ui::hidden),
        control(Ui::IDOK, ControlKind::defaultButton, "OK", {137, 158, 187, 172}),
        control(Ui::IDCANCEL, ControlKind::button, "Cancel", {193, 158, 243, 172}),
    };
    return made;
}

class FixtureDialog : public Ui::Dialog
{
public:
    FixtureDialog() : Dialog(fixtureTemplate())
    {
        // Counts selection-change notifications from the list. The real-click test expects exactly
        // one.
        onNotify(IDC_ITEMS, Ui::Notification::selectionChange, [this] { ++listChanges; });
    }

    bool OnInitDialog() override
    {
        Dialog::OnInitDialog();
        // The items go in unsorted. With the sorted style, both lists hold alpha, Beta, Zeta.
        // SetCurSel(1) on the drop-down therefore selects "Beta", which openedFixture expects.
        // SetCurSel(0) on the list selects "alpha".
        for (const char* kind : {"Zeta", "alpha", "Beta"})
        {
            GetDlgItem(IDC_KIND).AddString(kind);
            GetDlgItem(IDC_ITEMS).AddString(kind);
        }
        GetDlgItem(IDC_KIND).SetCurSel(1);
        GetDlgItem(IDC_ITEMS).SetCurSel(0);
        GetDlgItem(IDC_PROGRESS).SetRange(0, 5);
        GetDlgItem(IDC_PROGRESS).SetPos(2);
        // The check box starts checked. The What's This test relies on this when it expects a help
        // click to leave the value at 1.
        GetDlgItem(IDC_CHECK).SetCheck(1);
        return true;
    }

    void OnCancel() override
    {
        // The cancel is counted before the base call ends the dialog, so the count is already set
        // when DoModal returns.
        ++cancels;
        Dialog::OnCancel();
    }

    bool OnHelpInfo(const Ui::HelpInfo& info) override
    {
        // Keeps the request and returns true, so the tests can read its context type, ids and
        // rectangle afterwards.
        help = info;
        return true;
    }

    int cancels = 0;
    int listChanges = 0;
    // Stays empty until a help request arrives. Tests reset it before sending the next one.
    std::optional<Ui::HelpInfo> help;
};

// What the fixture shows once it is open.
std::vector<WindowShot::ExpectedControl> openedFixture()
{
    std::vector<WindowShot::ExpectedControl> expected = WindowShot::expectTemplate(fixtureTemplate());
    // Everything else is expected as the template gives it. The drop-down is the one exception,
    // because OnInitDialog selects "Beta" in it.
    WindowShot::expectation(expected, IDC_KIND).text = "Beta";
    return expected;
}

TEST(WxBackendTest, FixtureShowsEveryControlKindWithNoRadioButtonChecked)
{
    FixtureDialog dialog;
    EXPECT_THAT(WindowShot::openShootCheck(dialog, "fixture", openedFixture()), IsEmpty());

    EXPECT_EQ(dialog.GetDlgItem(IDC_FIRST).GetCheck(), 0);
    EXPECT_EQ(dialog.GetDlgItem(IDC_SECOND).GetCheck(), 0);
    EXPECT_EQ(dialog.GetDlgItem(IDC_CHECK).GetCheck(), 1);
    // Sorted without regard to case, the selection kept by the list.
    EXPECT_EQ(dialog.GetDlgItem(IDC_ITEMS).GetText(0), "alpha");
    EXPECT_EQ(dialog.GetDlgItem(IDC_ITEMS).GetText(2), "Zeta");
    EXPECT_EQ(dialog.GetDlgItem(IDC_KIND).GetWindowText(), "Beta");
    EXPECT_EQ(dialog.GetDlgItem(IDC_PROGRESS).GetPos(), 2);

    // Checked and unchecked again, the group shows no button checked.
    dialog.GetDlgItem(IDC_SECOND).SetCheck(1);
    EXPECT_EQ(dialog.GetDlgItem(IDC_SECOND).GetCheck(), 1);
    dialog.GetDlgItem(IDC_SECOND).SetCheck(0);
    EXPECT_EQ(dialog.GetDlgItem(IDC_FIRST).GetCheck(), 0);
    EXPECT_EQ(dialog.GetDlgItem(IDC_SECOND).GetCheck(), 0);
    auto* second = dynamic_cast<wxRadioButton*>(Ui::WxBackend::controlWindow(dialog, IDC_SECOND));
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->GetValue());
}

TEST(WxBackendTest, AMultiLineEditWithScrollBarsKeepsBothBesideItAndScrollsSidewaysForALongLine)
{
    FixtureDialog dialog;
    ASSERT_TRUE(dialog.Create());
    // The second line holds 300 characters, far wider than the edit. The horizontal scroll range
    // below depends on that line.
    dialog.GetDlgItem(IDC_NOTES).SetWindowText("short\n" + std::string(300, 'x'));
    dialog.ShowWindow(true);
    WindowShot::backend().runUntilIdle();
    EXPECT_TRUE(WindowShot::backend().saveScreenshot(dialog, WindowShot::screenshotPath("fixture-long-line")));

    // What GTK holds of the edit's scrolled window: both bars always shown
    // (GTK_POLICY_ALWAYS), beside the text rather than laid over it, and
    // the long line wider than what shows of it.
    void* scrolled = Ui::WxBackend::controlWindow(dialog, IDC_NOTES)->GetHandle();
    // Both values start at -1, so a call that writes nothing leaves values that fail the checks.
    int horizontal = -1;
    int vertical = -1;
    // Ui::gtkFunction supplies the named GTK function with the given signature. The policies are
    // then read straight from GTK's scrolled window.
    Ui::gtkFunction<void (*)(void*, int*, int*)>("gtk_scrolled_window_get_policy")(scrolled, &horizontal, &vertical);
    EXPECT_EQ(horizontal, 0);
    EXPECT_EQ(vertical, 0);
    EXPECT_EQ(Ui::gtkFunction<int (*)(void*)>("gtk_scrolled_window_get_overlay_scrolling")(scrolled), 0);
    void* sideways = Ui::gtkFunction<void* (*)(void*)>("gtk_scrolled_window_get_hadjustment")(scrolled);
    const auto whole = Ui::gtkFunction<double (*)(void*)>("gtk_adjustment_get_upper");
    const auto shown = Ui::gtkFunction<double (*)(void*)>("gtk_adjustment_get_page_size");
    // The upper bound covers the whole 300-character line, and the page size is the visible width.
    // Requiring more than twice the visible width shows that the line scrolls rather than wraps.
    EXPECT_GT(whole(sideways), 2 * shown(sideways));
    dialog.DestroyWindow();
}

TEST(WxBackendTest, RealClickOnAListItemSelectsThatItemAlone)
{
    FixtureDialog dialog;
    ASSERT_THAT(WindowShot::openShootCheck(dialog, "fixture-list", openedFixture()), IsEmpty());
    auto* list = dynamic_cast<wxListBox*>(Ui::WxBackend::controlWindow(dialog, IDC_ITEMS));
    ASSERT_NE(list, nullptr);
    // Scans down at x = 10 in steps of 2 pixels for the first y that hits item index 2, which is
    // "Zeta" after sorting. The scan stops as soon as a row is found.
    int row = -1;
    for (int y = 0; y < list->GetClientSize().y && row < 0; y += 2)
        if (list->HitTest(wxPoint(10, y)) == 2)
            row = y;
    ASSERT_GE(row, 0) << "the third item is not on the list";

    wxUIActionSimulator user;
    // Clicking 2 pixels below the first hit keeps the click inside the item rather than on its top
    // edge.
    user.MouseMove(list->ClientToScreen(wxPoint(10, row + 2)));
    user.MouseClick();
    WindowShot::backend().runUntilIdle();

    // The click selects Zeta alone. The list reports a single selected item and sends exactly one
    // change notification.
    EXPECT_EQ(dialog.GetDlgItem(IDC_ITEMS).GetCurSel(), 2);
    wxArrayInt selected;
    EXPECT_EQ(list->GetSelections(selected), 1);
    EXPECT_EQ(dialog.listChanges, 1);
}

// A real click at the middle of the control.
void clickOn(wxWindow* control)
{
    // Clicks at the centre of the control's screen rectangle, so the click lands inside the
    // control whatever its size.
    const wxRect area = control->GetScreenRect();
    wxUIActionSimulator user;
    user.MouseMove(area.GetPosition() + area.GetSize() / 2);
    user.MouseClick();
}

TEST(WxBackendTest, RealClickOnCancelEndsTheModalDialog)
{
    FixtureDialog dialog;
    // callAfter runs the lambda once DoModal's loop is running, so the click happens while the
    // dialog is modal.
    WindowShot::backend().callAfter([&] {
        WindowShot::backend().runUntilIdle();
        clickOn(Ui::WxBackend::controlWindow(dialog, Ui::IDCANCEL));
        WindowShot::backend().runUntilIdle();
        // A click the window never got must not leave the test waiting.
        if (dialog.isModalRunning())
            dialog.EndDialog(-1);
    });
    // The dialog ends with IDCANCEL, and OnCancel has run exactly once. A missed click ends the
    // dialog with -1 instead, which fails this check.
    EXPECT_EQ(dialog.DoModal(), Ui::IDCANCEL);
    EXPECT_EQ(dialog.cancels, 1);
}

TEST(WxBackendTest, HelpRequestOnAControlAndF1ReachOnHelpInfoWithTheControlsHelpId)
{
    FixtureDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(true);
    WindowShot::backend().runUntilIdle();

    wxWindow* name = Ui::WxBackend::controlWindow(dialog, IDC_NAME);
    // The help event has keyboard origin and is sent to the edit's own handler, as a help request
    // on that control would be. OnHelpInfo should receive the control's id, help id and window
    // rectangle.
    wxHelpEvent help(wxEVT_HELP, name->GetId(), name->GetScreenPosition(), wxHelpEvent::Origin_Keyboard);
    help.SetEventObject(name);
    name->GetEventHandler()->ProcessEvent(help);

    ASSERT_TRUE(dialog.help.has_value());
    EXPECT_EQ(dialog.help->contextType, Ui::HelpInfo::ContextType::window);
    EXPECT_EQ(dialog.help->controlId, IDC_NAME);
    EXPECT_EQ(dialog.help->helpId, Ui::helpIdOf(fixtureId, IDC_NAME));
    ASSERT_TRUE(dialog.help->itemRect.has_value());
    EXPECT_EQ(*dialog.help->itemRect, dialog.GetDlgItem(IDC_NAME).GetWindowRect());

    // F1 asks for help on the control with the focus.
    dialog.help.reset();
    // F1 goes as a char-hook event to the top-level window, and the help lands on the focused
    // control. Focus is therefore moved to the check box, and the idle pass settles it first.
    dialog.GetDlgItem(IDC_CHECK).SetFocus();
    WindowShot::backend().runUntilIdle();
    wxWindow* top = wxGetTopLevelParent(name);
    wxKeyEvent f1(wxEVT_CHAR_HOOK);
    f1.m_keyCode = WXK_F1;
    f1.SetEventObject(top);
    top->GetEventHandler()->ProcessEvent(f1);
    ASSERT_TRUE(dialog.help.has_value());
    EXPECT_EQ(dialog.help->controlId, IDC_CHECK);
    EXPECT_EQ(dialog.help->helpId, Ui::helpIdOf(fixtureId, IDC_CHECK));
}

TEST(WxBackendTest, WhatsThisThenARealClickOnAControlReachesOnHelpInfo)
{
    FixtureDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(true);
    WindowShot::backend().runUntilIdle();

    // Shift+F1 starts What's This (the template has the context-help style).
    wxWindow* top = wxGetTopLevelParent(Ui::WxBackend::nativeWindow(dialog));
    wxKeyEvent shiftF1(wxEVT_CHAR_HOOK);
    shiftF1.m_keyCode = WXK_F1;
    shiftF1.m_shiftDown = true;
    shiftF1.SetEventObject(top);
    // The char-hook event goes to the top-level window, like the F1 above but with shift held. The
    // real click that follows is the one What's This should turn into a help request.
    top->GetEventHandler()->ProcessEvent(shiftF1);
    clickOn(Ui::WxBackend::controlWindow(dialog, IDC_CHECK));
    WindowShot::backend().runUntilIdle();

    ASSERT_TRUE(dialog.help.has_value());
    EXPECT_EQ(dialog.help->controlId, IDC_CHECK);
    EXPECT_EQ(dialog.help->helpId, Ui::helpIdOf(fixtureId, IDC_CHECK));
    // The click asked for help and did not toggle the check box; the next
    // one is an ordinary click again.
    EXPECT_EQ(dialog.GetDlgItem(IDC_CHECK).GetCheck(), 1);
    // A second real click now toggles the box from 1 to 0. This shows that What's This ended after
    // one click.
    clickOn(Ui::WxBackend::controlWindow(dialog, IDC_CHECK));
    WindowShot::backend().runUntilIdle();
    EXPECT_EQ(dialog.GetDlgItem(IDC_CHECK).GetCheck(), 0);
}

TEST(WxBackendTest, HelpPopupShowsItsTextAtThePoint)
{
    FixtureDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(true);
    WindowShot::backend().runUntilIdle();
    const Ui::Rect check = dialog.GetDlgItem(IDC_CHECK).GetWindowRect();

    // The point is the check box's bottom-left corner in screen coordinates, since GetWindowRect
    // is used. The popup's screen position must equal it.
    const Ui::Point at{check.left, check.bottom};
    EXPECT_TRUE(Ui::HelpDisplay::showPopup("Turns the option on.", at));
    WindowShot::backend().runUntilIdle();

    // The popup is a window of its own over the dialog, at the point, until
    // a click or a key dismisses it.
    wxTipWindow* popup = nullptr;
    // Searches the dialog's native children for the tip window. If there are several, the last one
    // found is kept.
    for (wxWindow* child : Ui::WxBackend::nativeWindow(dialog)->GetChildren())
        if (auto* tip = dynamic_cast<wxTipWindow*>(child))
            popup = tip;
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->GetScreenPosition(), wxPoint(at.x, at.y));
    // Closing the popup and running the idle pass keeps it from outliving the test.
    popup->Close();
    WindowShot::backend().runUntilIdle();
}

// ---- A property sheet of two pages on a frame of a dialog ----------------

constexpr int IDC_SHEET_PLACE = 2001;
constexpr int IDC_PAGE_NAME = 2101;
constexpr int IDC_PAGE_CHECK = 2102;
constexpr int IDC_PAGE_LIST = 2201;
constexpr int IDC_PAGE_LABEL = 2202;

// Builds a page template with only an id, caption, size and controls, and no style.
Ui::DialogTemplate pageTemplate(int id, const std::string& caption, std::vector<Ui::ControlTemplate> controls)
{
    Ui::DialogTemplate made;
    made.id = id;
    made.caption = caption;
    made.width = 200;
    made.height = 100;
    made.controls = std::move(controls);
    return made;
}

class NamePage : public Ui::PropertyPage
{
public:
    NamePage()
        : PropertyPage(pageTemplate(2100, "Name", {control(IDC_PAGE_NAME, ControlKind::edit, "Quill", {7, 7, 150, 21}),
                                                   control(IDC_PAGE_CHECK, ControlKind::checkBox, "&Wrap lines",
                                                           {7, 28, 150, 40})}))
    {
    }
    // While mayLeave is false, the page refuses deactivation without calling the base. Otherwise
    // the base decides.
    bool OnKillActive() override { return mayLeave && PropertyPage::OnKillActive(); }

    bool mayLeave = true;
};

class ListPage : public Ui::PropertyPage
{
public:
    ListPage()
        : PropertyPage(pageTemplate(2200, "List", {control(IDC_PAGE_LABEL, ControlKind::staticText, "Schemes:",
                                                           {7, 7, 150, 16}),
                                                   control(IDC_PAGE_LIST, ControlKind::listBox, "", {7, 18, 150, 70})}))
    {
    }
    // Fills the list with two items and selects neither. The sheet test expects the selection to
    // stay at -1.
    bool OnInitDialog() override
    {
        PropertyPage::OnInitDialog();
        GetDlgItem(IDC_PAGE_LIST).AddString("Default");
        GetDlgItem(IDC_PAGE_LIST).AddString("Compact");
        return true;
    }
};

Ui::DialogTemplate sheetHostTemplate()
{
    Ui::DialogTemplate made;
    made.id = 2000;
    made.caption = "Sheet Fixture";
    made.width = 230;
    made.height = 150;
    made.controls = {
        control(IDC_SHEET_PLACE, ControlKind::frame, "", {7, 7, 223, 122}),
        control(Ui::IDOK, ControlKind::defaultButton, "OK", {117, 129, 167, 143}),
        control(Ui::IDCANCEL, ControlKind::button, "Cancel", {173, 129, 223, 143}),
    };
    return made;
}

class SheetDialog : public Ui::Dialog
{
public:
    // names and lists are declared before sheet, so they are constructed first and exist when
    // AddPage takes their addresses. They are also destroyed after it.
    SheetDialog() : Dialog(sheetHostTemplate()), sheet("Options", this)
    {
        sheet.AddPage(&names);
        sheet.AddPage(&lists);
    }

    bool OnInitDialog() override
    {
        Dialog::OnInitDialog();
        // The sheet takes the place of the frame.
        sheet.Create(this);
        sheet.MoveWindow(ScreenToClient(GetDlgItem(IDC_SHEET_PLACE).GetWindowRect()));
        GetDlgItem(IDC_SHEET_PLACE).ShowWindow(false);
        return true;
    }

    NamePage names;
    ListPage lists;
    Ui::PropertySheet sheet;
};

wxNotebook& notebookOf(SheetDialog& dialog)
{
    // The sheet's native window is expected to have the notebook as its first child.
    return *dynamic_cast<wxNotebook*>(Ui::WxBackend::nativeWindow(dialog.sheet)->GetChildren().front());
}

// A real click on the tab's label, found along the strip of tabs.
void clickTab(SheetDialog& dialog, int index)
{
    wxNotebook& notebook = notebookOf(dialog);
    // The middle of the tab strip is taken as 7 dialog units down, converted to pixels. The code
    // scans across in 4-pixel steps and clicks 4 pixels past the first hit, so the click lands
    // inside the tab. A failure is recorded if no position hits the index.
    const int stripMiddle = notebook.ConvertDialogToPixels(wxSize(0, 7)).y;
    for (int x = 0; x < notebook.GetSize().x; x += 4)
        if (notebook.HitTest(wxPoint(x, stripMiddle)) == index)
        {
            wxUIActionSimulator user;
            user.MouseMove(notebook.ClientToScreen(wxPoint(x + 4, stripMiddle)));
            user.MouseClick();
            WindowShot::backend().runUntilIdle();
            return;
        }
    ADD_FAILURE() << "no tab " << index << " on the strip";
}

wxImage screenshotOf(const Ui::Window& window, const std::string& name)
{
    const std::string path = WindowShot::screenshotPath(name);
    EXPECT_TRUE(WindowShot::backend().saveScreenshot(window, path));
    return wxImage(path, wxBITMAP_TYPE_PNG);
}

TEST(WxBackendTest, SheetShowsEachPageAndRefusesToLeaveAPageThatDoesNotSave)
{
    SheetDialog dialog;
    std::vector<WindowShot::ExpectedControl> host = WindowShot::expectTemplate(dialog.GetTemplate());
    WindowShot::expectation(host, IDC_SHEET_PLACE).visible = false;
    EXPECT_THAT(WindowShot::openShootCheck(dialog, "sheet-first-page", host), IsEmpty());
    // The first page is checked against the same screenshot as the host dialog, because the page's
    // controls appear inside it.
    EXPECT_THAT(WindowShot::checkWindow(dialog.names, WindowShot::expectTemplate(dialog.names.GetTemplate()),
                                        screenshotOf(dialog, "sheet-first-page")),
                IsEmpty());

    clickTab(dialog, 1);
    EXPECT_EQ(dialog.sheet.GetActiveIndex(), 1);
    EXPECT_THAT(WindowShot::checkWindow(dialog.lists, WindowShot::expectTemplate(dialog.lists.GetTemplate()),
                                        screenshotOf(dialog, "sheet-second-page")),
                IsEmpty());
    // After the switch to the second tab, the first page is hidden.
    EXPECT_FALSE(dialog.names.IsWindowVisible());
    // The list took the focus with nothing selected, and keeps it so.
    EXPECT_EQ(dialog.lists.GetDlgItem(IDC_PAGE_LIST).GetCurSel(), -1);

    clickTab(dialog, 0);
    dialog.names.mayLeave = false;
    // With the first page refusing to leave, a click on tab 1 leaves the first page active. The
    // notebook's own selection also stays at 0.
    clickTab(dialog, 1);
    EXPECT_EQ(dialog.sheet.GetActiveIndex(), 0);
    EXPECT_EQ(notebookOf(dialog).GetSelection(), 0);
    EXPECT_TRUE(dialog.names.IsWindowVisible());

    // The toolkit destroys the dialog's window first (and the sheet's and
    // the pages' with it); the layer's windows then let go of windows that
    // are gone, without an assertion.
    wxGetTopLevelParent(Ui::WxBackend::nativeWindow(dialog))->Destroy();
    WindowShot::backend().runUntilIdle();
    dialog.DestroyWindow();
    EXPECT_FALSE(dialog.names.IsWindow());
}

// ---- A dialog with a menu bar ---------------------------------------------

constexpr int ID_FILE_OPEN = 0x8001;
constexpr int ID_APP_EXIT = 0xE141;

class MenuDialog : public Ui::Dialog
{
public:
    // The File popup holds Open, a separator written as an empty label with id 0, and Exit.
    // prompts gives each command its help string, and the test reads Exit's string back.
    static Ui::DialogTemplate withMenu()
    {
        Ui::DialogTemplate made;
        made.id = 3000;
        made.caption = "Menu Fixture";
        made.width = 160;
        made.height = 60;
        made.controls = {control(3001, ControlKind::staticText, "A window with a menu bar.", {7, 7, 153, 17})};
        Ui::MenuTemplate menu;
        menu.id = 3000;
        menu.popups = {{"&File", {{"&Open...", ID_FILE_OPEN}, {"", 0}, {"E&xit", ID_APP_EXIT}}}};
        menu.prompts = {{ID_FILE_OPEN, "Opens files"}, {ID_APP_EXIT, "Quits the program"}};
        made.menu = menu;
        return made;
    }

    MenuDialog() : Dialog(withMenu())
    {
        // Exit ends the dialog with ID_APP_EXIT, which is what DoModal is expected to return.
        onCommand(ID_APP_EXIT, [this] { EndDialog(ID_APP_EXIT); });
    }
};

TEST(WxBackendTest, TemplateWithMenuRunsModallyAsAFrameAndTakesItsCommands)
{
    MenuDialog dialog;
    std::vector<std::string> failures;
    // Everything runs inside the modal loop. If the top-level window is no frame or has no
    // matching Exit item, the dialog ends with -1 so the test does not hang.
    WindowShot::backend().callAfter([&] {
        failures = WindowShot::openShootCheck(dialog, "menu");
        auto* frame = dynamic_cast<wxFrame*>(wxGetTopLevelParent(Ui::WxBackend::nativeWindow(dialog)));
        wxMenuBar* bar = frame != nullptr ? frame->GetMenuBar() : nullptr;
        wxMenuItem* exit = bar != nullptr ? bar->FindItem(bar->FindMenuItem("&File", "E&xit")) : nullptr;
        if (exit == nullptr)
        {
            ADD_FAILURE() << "the dialog is no frame with the template's menu bar";
            dialog.EndDialog(-1);
            return;
        }
        EXPECT_EQ(exit->GetHelp(), "Quits the program");
        wxCommandEvent command(wxEVT_MENU, exit->GetId());
        command.SetEventObject(frame);
        // A menu command for Exit is sent to the frame's handler. It should reach the onCommand
        // handler and end the dialog.
        frame->GetEventHandler()->ProcessEvent(command);
    });
    EXPECT_EQ(dialog.DoModal(), ID_APP_EXIT);
    // The screenshot failures are collected inside the lambda and checked only after DoModal has
    // returned.
    EXPECT_THAT(failures, IsEmpty());
}

// ---- A status bar along a dialog ------------------------------------------

constexpr int ID_INDICATOR_STATE = 4001;
constexpr int ID_INDICATOR_PROGRESS = 4002;
constexpr int IDC_BAR_PROGRESS = 4003;

class StatusDialog : public Ui::Dialog
{
public:
    static Ui::DialogTemplate plain()
    {
        Ui::DialogTemplate made;
        made.id = 4000;
        made.caption = "Status Fixture";
        made.width = 200;
        made.height = 60;
        made.controls = {control(4010, ControlKind::staticText, "Work in progress", {7, 7, 193, 17})};
        return made;
    }

    StatusDialog() : Dialog(plain()) {}

    bool OnInitDialog() override
    {
        Dialog::OnInitDialog();
        bar.Create(this);
        bar.SetIndicators({{ID_INDICATOR_STATE, "Ready"}, {ID_INDICATOR_PROGRESS, ""}});
        bar.SetPaneInfo(0, ID_INDICATOR_STATE, Ui::StatusBar::stretch, 0);
        bar.SetPaneInfo(1, ID_INDICATOR_PROGRESS, 0, 120);
        bar.SetPaneIcon(0, Ui::Icon{1, 0x00C000});
        // A progress bar over the second pane.
        Ui::ControlTemplate progress = control(IDC_BAR_PROGRESS, ControlKind::progressBar, "", {});
        // The progress control lies over pane 1's item rectangle, with range 0 to 5 and position
        // 3.
        bar.nativeWindow().addControl(progress, bar.GetItemRect(1));
        bar.GetDlgItem(IDC_BAR_PROGRESS).SetRange(0, 5);
        bar.GetDlgItem(IDC_BAR_PROGRESS).SetPos(3);
        return true;
    }

    // Records the new client size as a rectangle at 0,0. The test compares it with GetClientRect
    // after resizing.
    void OnSize(int width, int height) override { lastSize = Ui::rectOf(0, 0, width, height); }

    Ui::StatusBar bar;
    Ui::Rect lastSize;
};

TEST(WxBackendTest, StatusBarLiesAlongTheBottomWithItsPanesIconAndProgressBar)
{
    StatusDialog dialog;
    EXPECT_THAT(WindowShot::openShootCheck(dialog, "status-bar"), IsEmpty());
    EXPECT_THAT(WindowShot::checkWindow(dialog.bar, {{IDC_BAR_PROGRESS, ControlKind::progressBar, "", true, true}},
                                        screenshotOf(dialog, "status-bar")),
                IsEmpty());

    const Ui::Rect client = dialog.GetClientRect();
    // The bar's rectangle is converted to the dialog's client coordinates. It must span the full
    // width and end at the client's bottom.
    const Ui::Rect bar = dialog.ScreenToClient(dialog.bar.GetWindowRect());
    EXPECT_EQ(bar.bottom, client.bottom);
    EXPECT_EQ(bar.left, 0);
    EXPECT_EQ(bar.right, client.right);
    const Ui::Rect first = dialog.bar.GetItemRect(0);
    const Ui::Rect second = dialog.bar.GetItemRect(1);
    // The pane's inside, within the width it was given.
    EXPECT_GT(second.Width(), 100);
    EXPECT_LE(second.Width(), 120);
    EXPECT_LE(first.right, second.left);
    EXPECT_EQ(dialog.bar.GetPaneText(0), "Ready");

    // A larger window tells its new client size, and the bar follows the
    // bottom edge.
    const Ui::Rect window = dialog.GetWindowRect();
    // Grows the window by 60 pixels in width and 40 in height. The client width should grow by the
    // same 60, and the bar should follow the bottom edge.
    dialog.MoveWindow(Ui::rectOf(window.left, window.top, window.Width() + 60, window.Height() + 40));
    WindowShot::backend().runUntilIdle();
    EXPECT_EQ(dialog.lastSize, dialog.GetClientRect());
    EXPECT_EQ(dialog.GetClientRect().Width(), client.Width() + 60);
    const Ui::Rect moved = dialog.ScreenToClient(dialog.bar.GetWindowRect());
    EXPECT_EQ(moved.bottom, dialog.GetClientRect().bottom);
    EXPECT_EQ(moved.right, dialog.GetClientRect().right);

    // A disabled pane shows no text, and shows it again once enabled.
    auto* native = dynamic_cast<wxStatusBar*>(Ui::WxBackend::nativeWindow(dialog.bar));
    ASSERT_NE(native, nullptr);
    dialog.bar.SetPaneInfo(0, ID_INDICATOR_STATE, Ui::StatusBar::stretch | Ui::StatusBar::paneDisabled, 0);
    // Trim(false) strips leading whitespace, so only the pane's real text is compared.
    EXPECT_EQ(native->GetStatusText(0).Trim(false), "");
    dialog.bar.SetPaneInfo(0, ID_INDICATOR_STATE, Ui::StatusBar::stretch, 0);
    EXPECT_EQ(native->GetStatusText(0).Trim(false), "Ready");
}

} // namespace
