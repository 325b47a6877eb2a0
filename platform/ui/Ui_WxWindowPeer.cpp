#include "Ui_WxWindowPeer.h"

#include "Ui_GtkScrollBars.h"
#include "Ui_Ids.h"
#include "Ui_IgnoringCase.h"
#include "Ui_Window.h"
#include "Ui_WxConvert.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/cursor.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/iconbndl.h>
#include <wx/toplevel.h>
#include <wx/valtext.h>

#include <algorithm>
#include <stdexcept>

namespace Ui
{

namespace
{
// Whether the radio button starts a group of its own: it has the
// group-start style or follows a control that is no radio button.
bool startsRadioGroup(const ControlTemplate& control, const ControlTemplate* previous)
{
    return control.kind == ControlKind::radio &&
           (control.has(groupStart) || previous == nullptr || previous->kind != ControlKind::radio);
}

long editStyle(const ControlTemplate& control)
{
    long style = 0;
    if (control.has(multiLine))
        // With scroll bars, lines run on past the edge as in the native
        // edit, rather than wrapping (a wrapped preview misreads the layout).
        style |= wxTE_MULTILINE | (control.has(scroll) ? wxHSCROLL : wxTE_NO_VSCROLL);
    if (control.has(readOnly))
        style |= wxTE_READONLY;
    return style;
}

wxItemContainer* listOf(wxWindow* window, int id)
{
    auto* list = dynamic_cast<wxItemContainer*>(window);
    if (list == nullptr)
        throw std::logic_error("control " + std::to_string(id) + " is no list");
    return list;
}

// The height of a closed drop-down list in dialog units, as on the
// platform the templates were laid out for.
constexpr int CLOSED_LIST_HEIGHT = 12;
// The height of a line of text in dialog units.
constexpr int LINE_HEIGHT = 8;

// A drop-down list's template height is that of its list when dropped
// down, as the native combo box takes it. Closed, the control is as high as
// the templates leave it room for (CLOSED_LIST_HEIGHT dialog units), which
// grows with the font as its text does. The list is made without a height:
// the toolkit holds a window to at least the size it was made with.
wxSize closedDropDownSize(const wxWindow& list, const wxSize& templateSize)
{
    const int roomy = list.GetParent()->ConvertDialogToPixels(wxSize(0, CLOSED_LIST_HEIGHT)).y;
    return wxSize(templateSize.x, std::min(templateSize.y, roomy));
}

// Whether the toolkit knows where the window lies on the screen: only
// while its top-level window is shown and has its native window, which it
// gets part way through being shown first (it is sized, and the layer told
// so, before).
bool placedOnScreen(const wxWindow& window)
{
    const wxWindow* top = wxGetTopLevelParent(const_cast<wxWindow*>(&window));
    return top->IsShown() && top->GTKGetDrawingWindow() != nullptr;
}

// Where the window's client area lies on the screen. Before the toolkit
// knows (a dialog's OnInitDialog places its controls while it is hidden)
// it is worked out from the positions of the window and its parents.
wxPoint clientOriginOnScreen(const wxWindow& window)
{
    if (placedOnScreen(window))
        return window.ClientToScreen(wxPoint(0, 0));
    const wxPoint own = window.GetPosition() + window.GetClientAreaOrigin();
    return window.IsTopLevel() ? own : clientOriginOnScreen(*window.GetParent()) + own;
}

wxRect screenRectOf(const wxWindow& window)
{
    if (window.IsTopLevel())
        return window.GetRect();
    if (placedOnScreen(window))
        return window.GetScreenRect();
    return wxRect(clientOriginOnScreen(*window.GetParent()) + window.GetPosition(), window.GetSize());
}

wxTextCtrl* editOf(wxWindow* window, int id)
{
    auto* edit = dynamic_cast<wxTextCtrl*>(window);
    if (edit == nullptr)
        throw std::logic_error("control " + std::to_string(id) + " is no edit");
    return edit;
}
} // namespace

WxWindowPeer::WxWindowPeer(Window& owner, wxWindow* window, wxWindow* host, const DialogTemplate& dialogTemplate)
    : owner_(owner), window_(window), host_(host), events_(std::make_unique<wxEvtHandler>()),
      templateFont(dialogTemplate.font)
{
    // The toolkit takes dialog units from the top-level window's font (the
    // average width of its letters and its height, as the native dialog
    // does), so the font is set before anything is measured; a page, a
    // sheet or a bar measures in the units of its dialog. The templates'
    // own font is the dialog font of the desktop they were made on: here
    // the desktop's font, which every window has unless told otherwise,
    // stands in for it, so that a dialog grows with the desktop's font and
    // its texts with it.
    if (!(dialogTemplate.font == defaultDialogFont()))
    {
        const wxFont font = toWxFont(dialogTemplate.font);
        window->SetFont(font);
        host->SetFont(font);
    }
    window->SetLabel(toWx(dialogTemplate.caption));
    if (window->IsTopLevel())
        window->SetClientSize(host->ConvertDialogToPixels(wxSize(dialogTemplate.width, dialogTemplate.height)));

    const ControlTemplate* previous = nullptr;
    for (const ControlTemplate& control : dialogTemplate.controls)
    {
        const wxPoint topLeft = host->ConvertDialogToPixels(wxPoint(control.rect.left, control.rect.top));
        const wxPoint bottomRight = host->ConvertDialogToPixels(wxPoint(control.rect.right, control.rect.bottom));
        createControl(control, wxRect(topLeft, bottomRight - wxPoint(1, 1)), startsRadioGroup(control, previous));
        previous = &control;
    }

    if (auto* frame = dynamic_cast<wxFrame*>(window); frame != nullptr && dialogTemplate.menu)
        frame->SetMenuBar(makeMenuBar(*dialogTemplate.menu));

    events_->Bind(wxEVT_BUTTON, &WxWindowPeer::onClick, this);
    events_->Bind(wxEVT_CHECKBOX, &WxWindowPeer::onClick, this);
    events_->Bind(wxEVT_RADIOBUTTON, &WxWindowPeer::onClick, this);
    events_->Bind(wxEVT_TEXT, &WxWindowPeer::onEditChange, this);
    events_->Bind(wxEVT_CHOICE, &WxWindowPeer::onSelectionChange, this);
    events_->Bind(wxEVT_LISTBOX, &WxWindowPeer::onSelectionChange, this);
    events_->Bind(wxEVT_HELP, &WxWindowPeer::onHelp, this);
    events_->Bind(wxEVT_DESTROY, &WxWindowPeer::onHostDestroyed, this);
    events_->Bind(wxEVT_LEFT_DOWN, &WxWindowPeer::onMouseDown, this);
    events_->Bind(wxEVT_SIZE, &WxWindowPeer::onSize, this);
    host->PushEventHandler(events_.get());
    whatsThisStyle = dialogTemplate.has(contextHelp);
    if (window->IsTopLevel())
    {
        window->Bind(wxEVT_CHAR_HOOK, &WxWindowPeer::onCharHook, this);
        window->Bind(wxEVT_CLOSE_WINDOW, &WxWindowPeer::onClose, this);
        window->Bind(wxEVT_MENU, &WxWindowPeer::onMenu, this);
        window->Bind(wxEVT_MENU_HIGHLIGHT, &WxWindowPeer::onMenuHighlight, this);
        window->Bind(wxEVT_MENU_CLOSE, &WxWindowPeer::onMenuClose, this);
    }
}

WxWindowPeer::~WxWindowPeer()
{
    if (host_)
    {
        host_->RemoveEventHandler(events_.get());
        for (const ControlState& state : controls)
            state.window->Unbind(wxEVT_LEFT_DOWN, &WxWindowPeer::onMouseDown, this);
    }
    // The handler may be the one dispatching right now (a handler that
    // destroys its own window), so it goes when the loop is next idle, and
    // takes nothing queued for it along.
    events_->DeletePendingEvents();
    events_->SetEvtHandlerEnabled(false);
    wxTheApp->ScheduleForDestruction(events_.release());
    if (!window_)
        return;
    wxWindow* window = window_.get();
    if (window->IsTopLevel())
    {
        window->Unbind(wxEVT_CHAR_HOOK, &WxWindowPeer::onCharHook, this);
        window->Unbind(wxEVT_CLOSE_WINDOW, &WxWindowPeer::onClose, this);
        window->Unbind(wxEVT_MENU, &WxWindowPeer::onMenu, this);
        window->Unbind(wxEVT_MENU_HIGHLIGHT, &WxWindowPeer::onMenuHighlight, this);
        window->Unbind(wxEVT_MENU_CLOSE, &WxWindowPeer::onMenuClose, this);
        window->Destroy();
    }
    else
    {
        window->Hide();
        wxTheApp->ScheduleForDestruction(window);
    }
}

wxMenuBar* WxWindowPeer::makeMenuBar(const MenuTemplate& menu)
{
    auto* bar = new wxMenuBar;
    for (const MenuPopup& popup : menu.popups)
    {
        auto* pulldown = new wxMenu;
        for (const MenuItem& item : popup.items)
        {
            if (item.commandId == 0)
            {
                pulldown->AppendSeparator();
                continue;
            }
            // The toolkit takes item ids below 0x7FFF only, and the
            // platform's command ids lie above: each item gets an id of the
            // toolkit's, mapped back when it is chosen.
            const int itemId = static_cast<int>(menuCommands.size()) + 1;
            menuCommands[itemId] = item.commandId;
            const auto prompt = menu.prompts.find(item.commandId);
            pulldown->Append(itemId, toWx(item.text),
                             prompt != menu.prompts.end() ? toWx(prompt->second) : wxString());
        }
        bar->Append(pulldown, toWx(popup.text));
    }
    return bar;
}

wxWindow& WxWindowPeer::window() const
{
    if (!window_)
        throw std::logic_error("the window \"" + owner_.GetWindowText() + "\" no longer exists");
    return *window_;
}

wxWindow& WxWindowPeer::host() const
{
    if (!host_)
        throw std::logic_error("the window no longer exists");
    return *host_;
}

wxWindow* WxWindowPeer::controlWindow(int id) const
{
    const std::vector<wxWindow*> windows = controlWindows(id);
    return windows.empty() ? nullptr : windows.front();
}

std::vector<wxWindow*> WxWindowPeer::controlWindows(int id) const
{
    std::vector<wxWindow*> windows;
    for (const ControlState& state : controls)
        if (state.info.id == id)
            windows.push_back(state.window);
    return windows;
}

void WxWindowPeer::createControl(const ControlTemplate& control, const wxRect& placement, bool startsGroup)
{
    wxWindow& parent = host();
    const wxWindowID id = toolkitIdOf(control.id);
    const wxString text = toWx(control.text);
    const wxPoint at = placement.GetPosition();
    const wxSize size = placement.GetSize();
    ControlState state;
    state.info = control;
    state.font = templateFont;
    switch (control.kind)
    {
    case ControlKind::staticText:
    {
        // A label of one line (a line of text is 8 dialog units high) that
        // the desktop's font makes wider than its rectangle ends in "..."
        // rather than wrapping onto a second line the rectangle cuts off.
        const bool oneLine = control.rect.bottom - control.rect.top < 2 * LINE_HEIGHT;
        state.window = new wxStaticText(&parent, id, text, at, size,
                                        wxST_NO_AUTORESIZE | (oneLine ? wxST_ELLIPSIZE_END : 0));
        break;
    }
    case ControlKind::groupBox:
        state.window = new wxStaticBox(&parent, id, text, at, size);
        break;
    case ControlKind::frame:
        state.window = new wxStaticBox(&parent, id, wxString(), at, size);
        break;
    case ControlKind::button:
    case ControlKind::defaultButton:
    {
        auto* button = new wxButton(&parent, id, text, at, size);
        if (control.kind == ControlKind::defaultButton)
            button->SetDefault();
        state.window = button;
        break;
    }
    case ControlKind::checkBox:
        state.window = new wxCheckBox(&parent, id, text, at, size);
        break;
    case ControlKind::radio:
        if (startsGroup)
        {
            // Made first, so that it is the group's checked button until
            // the program checks one.
            state.noneChecked = new wxRadioButton(&parent, wxID_ANY, wxString(), at, size, wxRB_GROUP);
            state.noneChecked->Hide();
        }
        else
        {
            state.noneChecked = controls.back().noneChecked;
        }
        state.window = new wxRadioButton(&parent, id, text, at, size);
        break;
    case ControlKind::edit:
        state.window = new wxTextCtrl(&parent, id, text, at, size, editStyle(control),
                                      control.has(digitsOnly) ? wxTextValidator(wxFILTER_DIGITS)
                                                              : wxTextValidator(wxFILTER_NONE));
        if (control.has(multiLine) && control.has(scroll))
            GtkScrollBars::showBoth(state.window->GetHandle());
        break;
    case ControlKind::dropDownList:
    {
        auto* list = new wxChoice(&parent, id, at, wxDefaultSize);
        list->SetSize(closedDropDownSize(*list, size));
        state.window = list;
        break;
    }
    case ControlKind::listBox:
        // GTK selects the first item of a single-selection list when the
        // list takes the focus with nothing selected, which the native list
        // box never does (and a list index exchange would then read 0, not
        // -1). A list of GTK's multiple mode leaves the selection alone, and
        // the backend keeps it to one item (onSelectionChange). The scroll
        // bar shows when the items need it, as the native list box's does.
        state.window = new wxListBox(&parent, id, at, size, 0, nullptr, wxLB_EXTENDED | wxLB_NEEDED_SB);
        break;
    case ControlKind::progressBar:
        state.window = new wxGauge(&parent, id, 100, at, size, wxGA_HORIZONTAL | wxGA_SMOOTH);
        break;
    }
    state.window->Bind(wxEVT_LEFT_DOWN, &WxWindowPeer::onMouseDown, this);
    if (control.has(hidden))
        state.window->Hide();
    if (control.has(disabled))
        state.window->Disable();
    controls.push_back(state);
    applyProgress(controls.back());
}

const WxWindowPeer::ControlState& WxWindowPeer::control(int id) const
{
    for (const ControlState& state : controls)
        if (state.info.id == id)
        {
            if (!host_)
                throw std::logic_error("the window of control " + std::to_string(id) + " no longer exists");
            return state;
        }
    throw std::logic_error("the window has no control " + std::to_string(id));
}

WxWindowPeer::ControlState& WxWindowPeer::control(int id)
{
    return const_cast<ControlState&>(static_cast<const WxWindowPeer*>(this)->control(id));
}

const WxWindowPeer::ControlState* WxWindowPeer::controlOf(const wxObject* object) const
{
    // The control itself, or a part of it (the entry of a list, say).
    for (auto* window = dynamic_cast<wxWindow*>(const_cast<wxObject*>(object));
         window != nullptr && window != host_.get(); window = window->GetParent())
        for (const ControlState& state : controls)
            if (state.window == window)
                return &state;
    return nullptr;
}

std::string WxWindowPeer::caption() const
{
    return fromWx(window().GetLabel());
}

void WxWindowPeer::setCaption(const std::string& text)
{
    window().SetLabel(toWx(text));
}

Rect WxWindowPeer::windowRect() const
{
    return fromWx(screenRectOf(window()));
}

Rect WxWindowPeer::clientRect() const
{
    const wxSize size = host().GetClientSize();
    return rectOf(0, 0, size.x, size.y);
}

Rect WxWindowPeer::screenToClient(const Rect& screen) const
{
    const wxPoint origin = wxPoint(screen.left, screen.top) - clientOriginOnScreen(host());
    return rectOf(origin.x, origin.y, screen.Width(), screen.Height());
}

void WxWindowPeer::moveWindow(const Rect& placement)
{
    wxWindow& moved = window();
    if (!moved.IsTopLevel())
    {
        moved.SetSize(toWx(placement));
        return;
    }
    // The toolkit re-applies a top-level window's last client size once it
    // learns the size of the window's frame (when it is first shown), which
    // would undo a move made while it was hidden (the scheme manager
    // narrows itself in OnInitDialog). Setting the client size makes the
    // new size the one it keeps.
    const wxSize frame = moved.GetSize() - moved.GetClientSize();
    moved.Move(placement.left, placement.top);
    moved.SetClientSize(wxSize(placement.Width(), placement.Height()) - frame);
}

void WxWindowPeer::showWindow(bool show)
{
    window().Show(show);
}

bool WxWindowPeer::isWindowVisible() const
{
    return window_ && window_->IsShown();
}

void WxWindowPeer::centerWindow()
{
    window().CentreOnParent();
}

void WxWindowPeer::setIcon(const Icon& icon)
{
    icon_ = icon;
    auto* top = dynamic_cast<wxTopLevelWindow*>(&window());
    if (top == nullptr)
        return;
    // Both sizes a desktop asks for: the caption's and the task bar's.
    wxIconBundle icons;
    for (const int size : {16, 32})
    {
        wxIcon drawn;
        drawn.CopyFromBitmap(discBitmap(icon, size));
        icons.AddIcon(drawn);
    }
    top->SetIcons(icons);
}

bool WxWindowPeer::isMinimized() const
{
    const auto* top = dynamic_cast<const wxTopLevelWindow*>(&window());
    return top != nullptr && top->IsIconized();
}

std::vector<int> WxWindowPeer::controlIds() const
{
    std::vector<int> ids;
    for (const ControlState& state : controls)
        ids.push_back(state.info.id);
    return ids;
}

const ControlTemplate* WxWindowPeer::findControl(int id) const
{
    for (const ControlState& state : controls)
        if (state.info.id == id)
            return &state.info;
    return nullptr;
}

void WxWindowPeer::addControl(const ControlTemplate& added, const Rect& placement)
{
    createControl(added, toWx(placement), startsRadioGroup(added, controls.empty() ? nullptr : &controls.back().info));
}

std::string WxWindowPeer::text(int id) const
{
    wxWindow* window = control(id).window;
    if (auto* edit = dynamic_cast<wxTextCtrl*>(window))
        return fromWx(edit->GetValue());
    // A drop-down list has no text of its own: it shows its selected item.
    if (auto* choice = dynamic_cast<wxChoice*>(window))
        return fromWx(choice->GetStringSelection());
    return fromWx(window->GetLabel());
}

void WxWindowPeer::setText(int id, const std::string& text)
{
    wxWindow* window = control(id).window;
    if (auto* edit = dynamic_cast<wxTextCtrl*>(window))
        edit->SetValue(toWx(text));
    else if (dynamic_cast<wxChoice*>(window) == nullptr)
        window->SetLabel(toWx(text));
}

int WxWindowPeer::check(int id) const
{
    wxWindow* window = control(id).window;
    if (auto* box = dynamic_cast<wxCheckBox*>(window))
        return box->GetValue() ? 1 : 0;
    if (auto* radio = dynamic_cast<wxRadioButton*>(window))
        return radio->GetValue() ? 1 : 0;
    return 0;
}

void WxWindowPeer::setCheck(int id, int state)
{
    const ControlState& changed = control(id);
    if (auto* box = dynamic_cast<wxCheckBox*>(changed.window))
    {
        box->SetValue(state != 0);
    }
    else if (auto* radio = dynamic_cast<wxRadioButton*>(changed.window))
    {
        if (state != 0)
            radio->SetValue(true);
        else if (radio->GetValue())
            changed.noneChecked->SetValue(true);
    }
}

bool WxWindowPeer::isEnabled(int id) const
{
    return control(id).window->IsThisEnabled();
}

void WxWindowPeer::enable(int id, bool enable)
{
    control(id).window->Enable(enable);
}

bool WxWindowPeer::isVisible(int id) const
{
    return control(id).window->IsShown();
}

void WxWindowPeer::show(int id, bool show)
{
    control(id).window->Show(show);
}

void WxWindowPeer::setReadOnly(int id, bool readOnly)
{
    if (auto* edit = dynamic_cast<wxTextCtrl*>(control(id).window))
        edit->SetEditable(!readOnly);
}

int WxWindowPeer::addItem(int id, const std::string& item)
{
    const ControlState& state = control(id);
    wxItemContainer* list = listOf(state.window, id);
    if (!state.info.has(sorted))
        return list->Append(toWx(item));
    // Sorted here rather than by the toolkit, whose order follows the
    // locale: the same order on every backend.
    const std::vector<std::string> present = items(id);
    const auto at = std::upper_bound(present.begin(), present.end(), item, lessIgnoringCase);
    return list->Insert(toWx(item), static_cast<unsigned>(at - present.begin()));
}

void WxWindowPeer::resetItems(int id)
{
    listOf(control(id).window, id)->Clear();
}

std::vector<std::string> WxWindowPeer::items(int id) const
{
    const wxItemContainer* list = listOf(control(id).window, id);
    std::vector<std::string> texts;
    for (unsigned index = 0; index < list->GetCount(); ++index)
        texts.push_back(fromWx(list->GetString(index)));
    return texts;
}

int WxWindowPeer::selection(int id) const
{
    wxWindow* window = control(id).window;
    if (auto* list = dynamic_cast<wxListBox*>(window))
    {
        wxArrayInt selected;
        list->GetSelections(selected);
        return selected.empty() ? wxNOT_FOUND : selected[0];
    }
    return listOf(window, id)->GetSelection();
}

void WxWindowPeer::setSelection(int id, int index)
{
    wxWindow* window = control(id).window;
    wxItemContainer* list = listOf(window, id);
    // Selecting adds to the selection of a list box in multiple mode.
    if (auto* listBox = dynamic_cast<wxListBox*>(window))
        listBox->DeselectAll();
    // An index outside the list selects nothing, as the native lists do.
    list->SetSelection(index >= 0 && index < static_cast<int>(list->GetCount()) ? index : wxNOT_FOUND);
}

void WxWindowPeer::setEditSelection(int id, int start, int end)
{
    editOf(control(id).window, id)->SetSelection(start, end);
}

void WxWindowPeer::replaceEditSelection(int id, const std::string& text)
{
    wxTextCtrl* edit = editOf(control(id).window, id);
    long from = 0;
    long to = 0;
    edit->GetSelection(&from, &to);
    edit->Replace(from, to, toWx(text));
}

void WxWindowPeer::appendText(int id, const std::string& text)
{
    editOf(control(id).window, id)->AppendText(toWx(text));
}

void WxWindowPeer::copySelection(int id)
{
    editOf(control(id).window, id)->Copy();
}

void WxWindowPeer::setTabStops(int id, int dialogUnits)
{
    wxTextCtrl* edit = editOf(control(id).window, id);
    // The toolkit measures tab stops in tenths of a millimetre.
    const int pixels = host().ConvertDialogToPixels(wxSize(dialogUnits, 0)).x;
    const int dotsPerInch = std::max(1, host().GetDPI().x);
    wxArrayInt stops;
    for (int stop = 1; stop <= 32; ++stop)
        stops.Add(stop * pixels * 254 / dotsPerInch);
    wxTextAttr attributes;
    attributes.SetTabs(stops);
    edit->SetDefaultStyle(attributes);
    edit->SetStyle(0, edit->GetLastPosition(), attributes);
}

Font WxWindowPeer::font(int id) const
{
    return control(id).font;
}

void WxWindowPeer::setFont(int id, const Font& font)
{
    ControlState& state = control(id);
    state.font = font;
    state.window->SetFont(toWxFont(font));
}

Rect WxWindowPeer::controlWindowRect(int id) const
{
    return fromWx(screenRectOf(*control(id).window));
}

void WxWindowPeer::moveControl(int id, const Rect& placement)
{
    wxWindow* window = control(id).window;
    const wxRect moved = toWx(placement);
    const bool dropDown = dynamic_cast<wxChoice*>(window) != nullptr;
    const wxSize size = dropDown ? closedDropDownSize(*window, moved.GetSize()) : moved.GetSize();
    window->SetSize(wxRect(moved.GetPosition(), size));
}

void WxWindowPeer::setFocus(int id)
{
    control(id).window->SetFocus();
}

int WxWindowPeer::focus() const
{
    const ControlState* focused = controlOf(wxWindow::FindFocus());
    return focused != nullptr ? focused->info.id : 0;
}

ProgressState WxWindowPeer::progress(int id) const
{
    return control(id).progress;
}

void WxWindowPeer::setProgress(int id, const ProgressState& state)
{
    ControlState& changed = control(id);
    changed.progress = state;
    applyProgress(changed);
}

void WxWindowPeer::applyProgress(const ControlState& state)
{
    auto* gauge = dynamic_cast<wxGauge*>(state.window);
    if (gauge == nullptr)
        return;
    gauge->SetRange(std::max(1, state.progress.upper() - state.progress.lower()));
    gauge->SetValue(state.progress.pos() - state.progress.lower());
}

void WxWindowPeer::notify(const wxEvent& event, Notification notification)
{
    const ControlState* source = controlOf(event.GetEventObject());
    if (source != nullptr)
        owner_.dispatchNotification(source->info.id, notification);
}

void WxWindowPeer::onClick(wxCommandEvent& event)
{
    notify(event, Notification::click);
}

void WxWindowPeer::onEditChange(wxCommandEvent& event)
{
    notify(event, Notification::editChange);
}

void WxWindowPeer::onSelectionChange(wxCommandEvent& event)
{
    // A list box selects one item at a time: the one the user chose.
    auto* listBox = dynamic_cast<wxListBox*>(event.GetEventObject());
    if (listBox != nullptr && event.IsSelection())
    {
        wxArrayInt selected;
        if (listBox->GetSelections(selected) > 1)
        {
            listBox->DeselectAll();
            listBox->SetSelection(event.GetSelection());
        }
    }
    notify(event, Notification::selectionChange);
}

void WxWindowPeer::onMenu(wxCommandEvent& event)
{
    const auto command = menuCommands.find(event.GetId());
    if (command == menuCommands.end())
    {
        event.Skip();
        return;
    }
    owner_.dispatchNotification(command->second, Notification::command);
}

void WxWindowPeer::onMenuHighlight(wxMenuEvent& event)
{
    // The window shows the item's prompt itself (its status bar is no
    // frame's): the toolkit's own help display is not wanted.
    const auto command = menuCommands.find(event.GetMenuId());
    owner_.dispatchMenuSelect(command != menuCommands.end() ? command->second : 0);
}

void WxWindowPeer::onMenuClose(wxMenuEvent& event)
{
    owner_.dispatchMenuSelect(0);
    event.Skip();
}

void WxWindowPeer::onHelp(wxHelpEvent& event)
{
    HelpInfo info;
    if (const ControlState* source = controlOf(event.GetEventObject()))
    {
        info.controlId = source->info.id;
        info.helpId = source->info.helpId;
        info.itemRect = fromWx(screenRectOf(*source->window));
    }
    else
    {
        info.itemRect = windowRect();
    }
    owner_.dispatchHelp(info);
}

namespace
{
// What's This is on: the next click asks for help on what it hits. One
// mode for every window, as there is one mouse.
bool whatsThisMode = false;

void endWhatsThis()
{
    whatsThisMode = false;
    wxSetCursor(wxNullCursor);
}
} // namespace

void WxWindowPeer::beginWhatsThis()
{
    // The context-help style puts a What's This button in the caption of a
    // native dialog; GTK's title bar holds none, so the keyboard's Shift+F1
    // starts the mode.
    whatsThisMode = true;
    wxSetCursor(wxCursor(wxCURSOR_QUESTION_ARROW));
}

void WxWindowPeer::onMouseDown(wxMouseEvent& event)
{
    if (!whatsThisMode)
    {
        event.Skip();
        return;
    }
    // The click asks for help on the control (or the window) it hits and
    // does nothing else.
    endWhatsThis();
    auto* clicked = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (clicked == nullptr)
        return;
    wxHelpEvent help(wxEVT_HELP, clicked->GetId(), wxGetMousePosition(), wxHelpEvent::Origin_HelpButton);
    help.SetEventObject(clicked);
    clicked->GetEventHandler()->ProcessEvent(help);
}

void WxWindowPeer::onCharHook(wxKeyEvent& event)
{
    if (whatsThisMode)
    {
        // A key leaves What's This and does nothing else.
        endWhatsThis();
        return;
    }
    const int modifiers = event.GetModifiers();
    const int key = event.GetKeyCode();
    if (key == WXK_ESCAPE && modifiers == wxMOD_NONE)
    {
        owner_.dispatchNotification(IDCANCEL, Notification::click);
    }
    else if (key == WXK_F1 && modifiers == wxMOD_NONE)
    {
        // The help request goes to the control with the focus and from it
        // up to the window (a page, or this one) that holds the control.
        wxWindow* focused = wxWindow::FindFocus();
        wxWindow* target = focused != nullptr ? focused : &host();
        wxHelpEvent help(wxEVT_HELP, target->GetId(), target->GetScreenPosition(), wxHelpEvent::Origin_Keyboard);
        help.SetEventObject(target);
        target->GetEventHandler()->ProcessEvent(help);
    }
    else if (key == WXK_F1 && modifiers == wxMOD_SHIFT && whatsThisStyle)
    {
        beginWhatsThis();
    }
    else
    {
        event.Skip();
    }
}

void WxWindowPeer::onSize(wxSizeEvent& event)
{
    // Only once the layer's window holds this peer: the toolkit sizes a
    // window while it is being made, too.
    if (owner_.peer() == this && event.GetEventObject() == host_.get())
    {
        const wxSize size = host_->GetClientSize();
        owner_.dispatchSize(size.x, size.y);
    }
    event.Skip();
}

void WxWindowPeer::onHostDestroyed(wxWindowDestroyEvent& event)
{
    // The toolkit destroys the window before the layer does (with its
    // parent): a window must have lost every handler pushed onto it.
    if (event.GetEventObject() == host_.get())
        host_->RemoveEventHandler(events_.get());
    event.Skip();
}

void WxWindowPeer::onClose(wxCloseEvent& event)
{
    // The close box is Cancel, as for every dialog; the window stays until
    // its owner destroys it.
    if (!event.CanVeto())
    {
        event.Skip();
        return;
    }
    event.Veto();
    owner_.dispatchNotification(IDCANCEL, Notification::click);
}

} // namespace Ui
