/*
 * Checks an opened dialog against its template and finds controls whose text does not fit. It
 * works on the real wxWidgets windows that the backend made for a Ui::Window. openShootCheck
 * creates and shows the dialog, runs the event loop until idle, writes a PNG screenshot, reads it
 * back and hands it to checkWindow. checkWindow compares each expected control with the n-th
 * window made with its id, then checks every pair of visible controls for overlap. cutTexts walks
 * the window's own control ids and asks whyCut, which measures text in each control's font against
 * the control's size.
 */
#include "WindowShot.h"

#include "Ui_Dialog.h"
#include "Ui_Ids.h"
#include "Ui_WxBackend.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/gauge.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <filesystem>
#include <map>
#include <stdexcept>

namespace WindowShot
{

namespace
{
std::string describe(const ExpectedControl& control)
{
    // The text part is left out when the control has none, so a line reads either control 7 or
    // control 7 "OK".
    return "control " + std::to_string(control.id) + (control.text.empty() ? "" : " \"" + control.text + "\"");
}

bool isDefaultButton(wxWindow* window)
{
    // Only a top-level window has a default item, so the check fails for a control whose top-level
    // parent is not a wxTopLevelWindow.
    auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(window));
    return top != nullptr && top->GetDefaultItem() == window;
}

// Whether the toolkit's window is what the template's kind makes.
bool isOfKind(wxWindow* window, Ui::ControlKind kind)
{
    switch (kind)
    {
    case Ui::ControlKind::staticText:
        return dynamic_cast<wxStaticText*>(window) != nullptr;
    case Ui::ControlKind::groupBox:
    case Ui::ControlKind::frame:
        return dynamic_cast<wxStaticBox*>(window) != nullptr;
    case Ui::ControlKind::button:
        // The default item is excluded here, so a button matches exactly one of button and
        // defaultButton.
        return dynamic_cast<wxButton*>(window) != nullptr && !isDefaultButton(window);
    case Ui::ControlKind::defaultButton:
        return dynamic_cast<wxButton*>(window) != nullptr && isDefaultButton(window);
    case Ui::ControlKind::checkBox:
        return dynamic_cast<wxCheckBox*>(window) != nullptr;
    case Ui::ControlKind::radio:
        return dynamic_cast<wxRadioButton*>(window) != nullptr;
    case Ui::ControlKind::edit:
        return dynamic_cast<wxTextCtrl*>(window) != nullptr;
    case Ui::ControlKind::dropDownList:
        return dynamic_cast<wxChoice*>(window) != nullptr;
    case Ui::ControlKind::listBox:
        return dynamic_cast<wxListBox*>(window) != nullptr;
    case Ui::ControlKind::progressBar:
        return dynamic_cast<wxGauge*>(window) != nullptr;
    }
    // Reached only for a kind the switch does not list, which then never matches.
    return false;
}

// What the control shows as its text: an edit its content, a drop-down
// list its selected item, the others their label.
std::string shownText(wxWindow* window)
{
    if (auto* edit = dynamic_cast<wxTextCtrl*>(window))
        return edit->GetValue().utf8_string();
    if (auto* choice = dynamic_cast<wxChoice*>(window))
        return choice->GetStringSelection().utf8_string();
    return window->GetLabel().utf8_string();
}

bool mayOverlap(Ui::ControlKind kind)
{
    // Group boxes and frames enclose other controls, so checkWindow leaves any pair containing one
    // out of its overlap check.
    return kind == Ui::ControlKind::groupBox || kind == Ui::ControlKind::frame;
}

// Whether the picture shows more than one colour inside the rectangle.
bool showsSomething(const wxImage& image, const wxRect& area)
{
    // Clipping to the picture keeps the pixel indexing inside the image data. A control lying
    // wholly off the picture gives an empty rectangle and counts as showing nothing.
    const wxRect inside = area.Intersect(wxRect(image.GetSize()));
    if (inside.IsEmpty())
        return false;
    // wxImage keeps 3 bytes per pixel, row after row. For example, in an image 200 wide the pixel
    // (10, 4) starts at byte 3 * (4 * 200 + 10) = 2430.
    const unsigned char* first = image.GetData() + 3 * (inside.y * image.GetWidth() + inside.x);
    // GetBottom and GetRight name the last row and column inside the rectangle, hence the + 1.
    for (int y = inside.y; y < inside.GetBottom() + 1; ++y)
        for (int x = inside.x; x < inside.GetRight() + 1; ++x)
        {
            const unsigned char* pixel = image.GetData() + 3 * (y * image.GetWidth() + x);
            if (pixel[0] != first[0] || pixel[1] != first[1] || pixel[2] != first[2])
                return true;
        }
    return false;
}

// Pairs a visible control with its rectangle, for the overlap check after the main loop.
struct Placed
{
    const ExpectedControl* control;
    wxRect rect;
};

// The size of the text in the control's font, line by line.
wxSize extentOf(wxWindow& control, const wxString& text)
{
    // A client DC on the control itself, so the measurement uses that window's context with the
    // control's font set on it.
    wxClientDC dc(&control);
    dc.SetFont(control.GetFont());
    return dc.GetMultiLineTextExtent(text);
}

// The size GTK asks for the control: as it draws the control, without
// the size the control was given nor the least size of a button that
// wxWidgets adds (and whose own guess at an edit's height is not what GTK
// draws).
wxSize toolkitSize(wxControl& control)
{
    struct Access : wxControl
    {
        using wxControl::GTKGetPreferredSize;
    };
    // Taking the member's address through Access gives a pointer to the protected wxControl
    // member, which can then be called on any wxControl.
    return (control.*&Access::GTKGetPreferredSize)(static_cast<GtkWidget*>(control.GetHandle()));
}

// Why the control does not show its text whole; empty when it does.
std::string whyCut(wxWindow& control)
{
    const wxSize size = control.GetSize();
    const auto wider = [&size](int needed) {
        // For example, a label 60 wide whose text needs 75 gives "is 60 pixels wide, its text
        // needs 75".
        return "is " + std::to_string(size.x) + " pixels wide, its text needs " + std::to_string(needed);
    };
    if (auto* label = dynamic_cast<wxStaticText*>(&control))
    {
        const wxSize text = extentOf(control, label->GetLabelText());
        // Width is tested before height, so a label too narrow and too low reports only its width.
        if (text.x > size.x)
            return wider(text.x);
        if (text.y > size.y)
            return "is " + std::to_string(size.y) + " pixels high, its lines need " + std::to_string(text.y);
        return {};
    }
    if (auto* box = dynamic_cast<wxStaticBox*>(&control))
    {
        // The caption lies inside the border on either side.
        int top = 0;
        int border = 0;
        box->GetBordersForSizer(&top, &border);
        // For example, a caption 80 pixels wide with a border of 5 needs 90. A box 85 wide is then
        // reported as needing 90.
        const int needed = extentOf(control, box->GetLabelText()).x + 2 * border;
        return box->GetLabelText().empty() || needed <= size.x ? std::string() : wider(needed);
    }
    if (auto* list = dynamic_cast<wxListBox*>(&control))
    {
        for (const wxString& item : list->GetStrings())
            if (extentOf(control, item).x > list->GetClientSize().x)
                return "is too narrow for the item \"" + item.utf8_string() + "\"";
        return {};
    }
    auto* edit = dynamic_cast<wxTextCtrl*>(&control);
    const bool drawnWhole = dynamic_cast<wxButton*>(&control) != nullptr ||
                            dynamic_cast<wxCheckBox*>(&control) != nullptr ||
                            dynamic_cast<wxRadioButton*>(&control) != nullptr ||
                            dynamic_cast<wxChoice*>(&control) != nullptr || (edit != nullptr && !edit->IsMultiLine());
    // Multi-line edits, gauges and any other control not listed above are not checked.
    if (!drawnWhole)
        return {};
    const wxSize needed = toolkitSize(static_cast<wxControl&>(control));
    // This height test also covers single-line edits. Only the width test below leaves edits out.
    if (size.y < needed.y)
        return "is " + std::to_string(size.y) + " pixels high, the toolkit draws it " + std::to_string(needed.y) +
               " high";
    // A button, check box or radio button needs its text (and its box), a
    // drop-down list its widest item and its arrow; an edit scrolls.
    if (edit == nullptr && size.x < needed.x)
        return wider(needed.x);
    return {};
}
} // namespace

std::vector<ExpectedControl> expectTemplate(const Ui::DialogTemplate& dialogTemplate)
{
    std::vector<ExpectedControl> expected;
    for (const Ui::ControlTemplate& control : dialogTemplate.controls)
    {
        // A drop-down list shows its selected item, none at first.
        const std::string text = control.kind == Ui::ControlKind::dropDownList ? std::string() : control.text;
        // The hidden and disabled styles become the visible and enabled flags, inverted.
        expected.push_back(
            ExpectedControl{control.id, control.kind, text, !control.has(Ui::hidden), !control.has(Ui::disabled)});
    }
    return expected;
}

ExpectedControl& expectation(std::vector<ExpectedControl>& expected, int id)
{
    // The search is linear and returns the first entry with the id, so with duplicate ids a test
    // can only change the first one.
    for (ExpectedControl& control : expected)
        if (control.id == id)
            return control;
    throw std::logic_error("no control " + std::to_string(id) + " is expected");
}

std::string screenshotPath(const std::string& name)
{
    // The folder comes from the build definition. create_directories does nothing when the folder
    // already exists.
    const std::filesystem::path folder = QF_SCREENSHOT_DIR;
    std::filesystem::create_directories(folder);
    return (folder / (name + ".png")).string();
}

std::vector<std::string> checkWindow(const Ui::Window& window, const std::vector<ExpectedControl>& expected,
                                     const wxImage& screenshot)
{
    std::vector<std::string> failures;
    wxWindow* area = Ui::WxBackend::nativeWindow(window);
    // Without a native window no other check can run, so this is the only failure reported.
    if (area == nullptr)
        return {"the window does not exist"};
    const wxSize client = area->GetClientSize();
    // Where the screenshot starts on the screen: at its top-level window.
    const wxPoint shotOrigin = wxGetTopLevelParent(area)->GetPosition();
    std::vector<Placed> visible;
    // Labels share one id: the n-th expected control of an id is the n-th
    // made with it.
    std::map<int, std::size_t> seen;
    for (const ExpectedControl& control : expected)
    {
        const std::vector<wxWindow*> sameId = Ui::WxBackend::controlWindows(window, control.id);
        // For example, with id 5 expected twice, the first entry takes sameId[0] and the second
        // sameId[1]. When only one window carries id 5, the second is reported missing.
        const std::size_t occurrence = seen[control.id]++;
        wxWindow* made = occurrence < sameId.size() ? sameId[occurrence] : nullptr;
        if (made == nullptr)
        {
            failures.push_back(describe(control) + " is missing");
            continue;
        }
        // The toolkit takes ids up to 0x7FFE; a control beyond has one of
        // the toolkit's own.
        if (control.id > 0 && control.id <= 0x7FFE && made->GetId() != control.id)
            failures.push_back(describe(control) + " has the toolkit's id " + std::to_string(made->GetId()));
        if (!isOfKind(made, control.kind))
            failures.push_back(describe(control) + " is a " + wxString(made->GetClassInfo()->GetClassName()).utf8_string() +
                               ", not of the template's kind " + std::to_string(static_cast<int>(control.kind)));
        // The comparison is exact, newlines included. An expected drop-down text is empty unless a
        // test sets it.
        if (shownText(made) != control.text)
            failures.push_back(describe(control) + " shows \"" + shownText(made) + "\"");
        if (made->IsShown() != control.visible)
            failures.push_back(describe(control) + (control.visible ? " is hidden" : " is shown"));
        if (made->IsThisEnabled() != control.enabled)
            failures.push_back(describe(control) + (control.enabled ? " is disabled" : " is enabled"));
        // Hidden controls skip the geometry and picture checks and stay out of the overlap pairs.
        if (!control.visible)
            continue;
        const wxRect rect = made->GetRect();
        // Empty and outside are reported as alternatives, but the picture check below runs in
        // either case.
        if (rect.IsEmpty())
            failures.push_back(describe(control) + " is empty");
        else if (!wxRect(client).Contains(rect))
            failures.push_back(describe(control) + " lies outside the client area");
        wxRect onShot = made->GetScreenRect();
        onShot.Offset(-shotOrigin.x, -shotOrigin.y);
        if (!showsSomething(screenshot, onShot))
            failures.push_back(describe(control) + " is one colour on the screenshot");
        visible.push_back(Placed{&control, rect});
    }
    // Each unordered pair is visited once. Two plain controls that share even one pixel are
    // reported.
    for (std::size_t first = 0; first < visible.size(); ++first)
        for (std::size_t second = first + 1; second < visible.size(); ++second)
            if (!mayOverlap(visible[first].control->kind) && !mayOverlap(visible[second].control->kind) &&
                visible[first].rect.Intersects(visible[second].rect))
                failures.push_back(describe(*visible[first].control) + " overlaps " +
                                   describe(*visible[second].control));
    return failures;
}

std::vector<std::string> cutTexts(const Ui::Window& window, const std::string& dialogName)
{
    std::vector<std::string> failures;
    // Labels share one id: the n-th control of an id is the n-th window
    // made with it.
    std::map<int, std::size_t> seen;
    // It starts from the ids the window holds, not from a template, so any control the dialog adds
    // itself is checked too.
    for (const int id : window.controlIds())
    {
        const std::vector<wxWindow*> sameId = Ui::WxBackend::controlWindows(window, id);
        const std::size_t occurrence = seen[id]++;
        wxWindow* made = occurrence < sameId.size() ? sameId[occurrence] : nullptr;
        // Missing and hidden controls are skipped without a report, because checkWindow covers
        // those cases.
        if (made == nullptr || !made->IsShown())
            continue;
        const std::string why = whyCut(*made);
        if (!why.empty())
            failures.push_back(dialogName + ": control " + std::to_string(id) + " \"" + shownText(made) + "\" " + why);
    }
    return failures;
}

std::vector<std::string> openShootCheck(Ui::Dialog& dialog, const std::string& name,
                                        const std::vector<ExpectedControl>& expected)
{
    // Create is tried only when the dialog has no window yet, so a dialog a test has already
    // opened is reused.
    if (!dialog.IsWindow() && !dialog.Create())
        return {"the dialog's window could not be made"};
    dialog.ShowWindow(true);
    // Letting the loop go idle first gives the layout and painting time to finish before the
    // screenshot is taken.
    backend().runUntilIdle();
    const std::string path = screenshotPath(name);
    if (!backend().saveScreenshot(dialog, path))
        return {"the screenshot " + path + " could not be written"};
    // The checks run on the file as written, so a picture that saved wrongly shows up as a
    // failure.
    const wxImage screenshot(path, wxBITMAP_TYPE_PNG);
    if (!screenshot.IsOk())
        return {"the screenshot " + path + " cannot be read back"};
    return checkWindow(dialog, expected, screenshot);
}

std::vector<std::string> openShootCheck(Ui::Dialog& dialog, const std::string& name)
{
    return openShootCheck(dialog, name, expectTemplate(dialog.GetTemplate()));
}

void closeAsCancel(Ui::Dialog& dialog)
{
    // The Cancel click goes through the dialog's own notification handler, then the loop settles,
    // before the window is destroyed.
    dialog.dispatchNotification(Ui::IDCANCEL, Ui::Notification::click);
    backend().runUntilIdle();
    dialog.DestroyWindow();
}

} // namespace WindowShot
