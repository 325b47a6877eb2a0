/*
 * Implements Control as a handle made of a window pointer and a control id. Each member looks up
 * the window's native peer through peer and forwards the call with the id, so all state lives in
 * the peer, not here. The progress members read the peer's ProgressState, change the copy and
 * write it back. The list searches work on a copy of the item list.
 */
#include "Ui_Control.h"

#include "Ui_IgnoringCase.h"
#include "Ui_Window.h"

#include <stdexcept>

namespace Ui
{

Control::Control(const Window& owner, int controlId) : window(&owner), id(controlId)
{
}

WindowPeer& Control::peer() const
{
    // This is checked on every call because a window's native window can be gone while handles to
    // its controls remain.
    WindowPeer* peer = window->peer();
    if (peer == nullptr)
        throw std::logic_error("control " + std::to_string(id) + " of a window that does not exist");
    return *peer;
}

bool Control::exists() const
{
    // Unlike peer, this never throws, so it can be asked before the control is used.
    return window->peer() != nullptr && window->peer()->findControl(id) != nullptr;
}

std::string Control::GetWindowText() const
{
    return peer().text(id);
}

void Control::SetWindowText(const std::string& text)
{
    peer().setText(id, text);
}

int Control::GetWindowTextLength() const
{
    // The length is the byte count of the text as the peer returns it.
    return static_cast<int>(GetWindowText().size());
}

int Control::GetCheck() const
{
    return peer().check(id);
}

void Control::SetCheck(int state)
{
    peer().setCheck(id, state);
}

void Control::EnableWindow(bool enable)
{
    peer().enable(id, enable);
}

bool Control::IsWindowEnabled() const
{
    return peer().isEnabled(id);
}

void Control::ShowWindow(bool show)
{
    peer().show(id, show);
}

bool Control::IsWindowVisible() const
{
    // A control counts as visible only when its window is visible too.
    return peer().isVisible(id) && window->IsWindowVisible();
}

void Control::SetReadOnly(bool readOnly)
{
    peer().setReadOnly(id, readOnly);
}

int Control::AddString(const std::string& item)
{
    return peer().addItem(id, item);
}

void Control::ResetContent()
{
    peer().resetItems(id);
}

int Control::GetCount() const
{
    return static_cast<int>(peer().items(id).size());
}

std::string Control::GetText(int index) const
{
    const std::vector<std::string> items = peer().items(id);
    // An index out of range throws rather than returning an empty string.
    if (index < 0 || index >= static_cast<int>(items.size()))
        throw std::logic_error("control " + std::to_string(id) + " has no item " + std::to_string(index));
    return items[static_cast<std::size_t>(index)];
}

int Control::FindStringExact(int start, const std::string& text) const
{
    const std::vector<std::string> items = peer().items(id);
    const int count = static_cast<int>(items.size());
    // Any start outside the list, such as -1, becomes -1, so the search begins at item 0.
    if (start < 0 || start >= count)
        start = -1;
    // From the item after start to the end, then round from the first item
    // up to start itself.
    for (int step = 1; step <= count; ++step)
    {
        // With count 4 and start 2 the indexes visited are 3, 0, 1, 2; with an empty list the loop
        // never runs, so the modulo never sees zero.
        const int index = (start + step) % count;
        if (equalIgnoringCase(items[static_cast<std::size_t>(index)], text))
            return index;
    }
    return -1;
}

int Control::GetCurSel() const
{
    return peer().selection(id);
}

void Control::SetCurSel(int index)
{
    peer().setSelection(id, index);
}

void Control::SetSel(int start, int end)
{
    peer().setEditSelection(id, start, end);
}

void Control::ReplaceSel(const std::string& text)
{
    peer().replaceEditSelection(id, text);
}

void Control::AppendText(const std::string& text)
{
    peer().appendText(id, text);
}

void Control::Copy()
{
    peer().copySelection(id);
}

void Control::SetTabStops(int dialogUnits)
{
    peer().setTabStops(id, dialogUnits);
}

Font Control::GetFont() const
{
    return peer().font(id);
}

void Control::SetFont(const Font& font)
{
    peer().setFont(id, font);
}

Rect Control::GetWindowRect() const
{
    return peer().controlWindowRect(id);
}

void Control::MoveWindow(const Rect& placement)
{
    peer().moveControl(id, placement);
}

void Control::SetFocus()
{
    peer().setFocus(id);
}

void Control::SetRange(int lower, int upper)
{
    // The whole state is written back after the change, so range, step and position each survive
    // the others' updates.
    ProgressState state = peer().progress(id);
    state.setRange(lower, upper);
    peer().setProgress(id, state);
}

void Control::SetStep(int step)
{
    ProgressState state = peer().progress(id);
    state.setStep(step);
    peer().setProgress(id, state);
}

int Control::SetPos(int position)
{
    ProgressState state = peer().progress(id);
    // setPos gives the old position, which is returned after the new state has been stored.
    const int previous = state.setPos(position);
    peer().setProgress(id, state);
    return previous;
}

int Control::StepIt()
{
    ProgressState state = peer().progress(id);
    const int previous = state.stepIt();
    peer().setProgress(id, state);
    return previous;
}

int Control::GetPos() const
{
    return peer().progress(id).pos();
}

} // namespace Ui
