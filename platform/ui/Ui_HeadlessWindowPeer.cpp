/*
 * Keeps a window and its controls as plain state in memory. The constructor turns each template
 * control into a ControlState at pixel size, and every accessor after that finds the control by id
 * and reads or writes that state. Placements are relative to the parent, and screen rectangles are
 * built up through the chain of parents. The owning Window hears only of size changes and of text
 * changes to edits, which raise editChange.
 */
#include "Ui_HeadlessWindowPeer.h"

#include "Ui_DialogUnits.h"
#include "Ui_IgnoringCase.h"
#include "Ui_Window.h"

#include <algorithm>
#include <stdexcept>

namespace Ui
{

namespace
{
// The screen a headless top-level window is centred on.
constexpr int screenWidth = 1280;
constexpr int screenHeight = 1024;

Rect offset(const Rect& rect, int dx, int dy)
{
    return Rect{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

bool isList(ControlKind kind)
{
    return kind == ControlKind::listBox || kind == ControlKind::dropDownList;
}
} // namespace

// Controls are sized in the default font's dialog units whatever font the template names; the
// template's font is only stored per control.
HeadlessWindowPeer::HeadlessWindowPeer(Window& owner, const DialogTemplate& dialogTemplate,
                                       HeadlessWindowPeer* parent, bool isChild, const Rect& placement)
    : owner_(owner), parent_(parent), child(isChild), caption_(dialogTemplate.caption), placement_(placement)
{
    const DialogUnits units = DialogUnits::defaultFont();
    for (const ControlTemplate& info : dialogTemplate.controls)
    {
        ControlState state = stateOf(info, units.toPixels(info.rect), dialogTemplate.font);
        // A list's template text names no item: the list starts empty.
        if (isList(info.kind))
            state.text.clear();
        controls.push_back(state);
    }
}

HeadlessWindowPeer::ControlState HeadlessWindowPeer::stateOf(const ControlTemplate& info, const Rect& placement,
                                                             const Font& font)
{
    ControlState state;
    state.info = info;
    state.placement = placement;
    state.text = info.text;
    state.enabled = !info.has(disabled);
    state.visible = !info.has(hidden);
    state.readOnly = info.has(readOnly);
    state.font = font;
    return state;
}

// A linear search by id, so with duplicate ids the first one wins. An unknown id throws
// logic_error naming the window caption, so every accessor below throws for a missing control.
const HeadlessWindowPeer::ControlState& HeadlessWindowPeer::control(int id) const
{
    for (const ControlState& state : controls)
        if (state.info.id == id)
            return state;
    throw std::logic_error("no control " + std::to_string(id) + " in window \"" + caption_ + "\"");
}

HeadlessWindowPeer::ControlState& HeadlessWindowPeer::control(int id)
{
    return const_cast<ControlState&>(static_cast<const HeadlessWindowPeer*>(this)->control(id));
}

int HeadlessWindowPeer::tabStops(int id) const
{
    return control(id).tabStops;
}

bool HeadlessWindowPeer::isReadOnly(int id) const
{
    return control(id).readOnly;
}

std::string HeadlessWindowPeer::caption() const
{
    return caption_;
}

void HeadlessWindowPeer::setCaption(const std::string& text)
{
    caption_ = text;
}

// A child's placement is relative to its parent's window origin, so the parents' origins are added
// up the chain; a top-level placement is returned as it stands.
Rect HeadlessWindowPeer::windowRect() const
{
    const Rect where = placement();
    if (!child || parent_ == nullptr)
        return where;
    const Rect parentWindow = parent_->windowRect();
    return offset(where, parentWindow.left, parentWindow.top);
}

Rect HeadlessWindowPeer::clientRect() const
{
    // The placement moved to 0,0 with no frame taken off: a 300 by 200 placement gives
    // 0,0,300,200.
    const Rect where = placement();
    return Rect{0, 0, where.Width(), where.Height()};
}

Rect HeadlessWindowPeer::screenToClient(const Rect& screen) const
{
    const Rect window = windowRect();
    return offset(screen, -window.left, -window.top);
}

void HeadlessWindowPeer::moveWindow(const Rect& placement)
{
    const Rect before = placement_;
    placement_ = placement;
    // A pure move dispatches nothing; the owner hears only of a change in width or height.
    if (placement.Width() != before.Width() || placement.Height() != before.Height())
        owner_.dispatchSize(placement.Width(), placement.Height());
}

void HeadlessWindowPeer::showWindow(bool show)
{
    visible = show;
}

bool HeadlessWindowPeer::isWindowVisible() const
{
    // A child counts as visible only while it and every parent above it are shown.
    return visible && (!child || parent_ == nullptr || parent_->isWindowVisible());
}

void HeadlessWindowPeer::centerWindow()
{
    // An owned top-level window centres on its owner, and others centre on the fixed screen: a 200
    // by 100 window gets left (1280-200)/2 = 540 and top (1024-100)/2 = 462.
    const Rect around = parent_ != nullptr && !child ? parent_->windowRect() : Rect{0, 0, screenWidth, screenHeight};
    const Rect where = placement();
    const int left = around.left + (around.Width() - where.Width()) / 2;
    const int top = around.top + (around.Height() - where.Height()) / 2;
    placement_ = rectOf(left, top, where.Width(), where.Height());
}

std::vector<int> HeadlessWindowPeer::controlIds() const
{
    std::vector<int> ids;
    for (const ControlState& state : controls)
        ids.push_back(state.info.id);
    return ids;
}

const ControlTemplate* HeadlessWindowPeer::findControl(int id) const
{
    for (const ControlState& state : controls)
        if (state.info.id == id)
            return &state.info;
    return nullptr;
}

void HeadlessWindowPeer::addControl(const ControlTemplate& info, const Rect& placement)
{
    // The placement is taken in pixels as given, and the font is defaultDialogFont rather than a
    // template's.
    controls.push_back(stateOf(info, placement, defaultDialogFont()));
}

std::string HeadlessWindowPeer::text(int id) const
{
    const ControlState& state = control(id);
    // A drop-down list has no text of its own: it shows its selected item.
    if (state.info.kind == ControlKind::dropDownList)
        return state.selection < 0 ? std::string() : state.items[static_cast<std::size_t>(state.selection)];
    return state.text;
}

void HeadlessWindowPeer::setText(int id, const std::string& text)
{
    ControlState& state = control(id);
    // Text set on a drop-down list is ignored, as its text comes from the selected item.
    if (state.info.kind == ControlKind::dropDownList)
        return;
    state.text = text;
    // Setting text drops the edit selection back to the start. Only an edit notifies editChange.
    state.selectionStart = state.selectionEnd = 0;
    if (state.info.kind == ControlKind::edit)
        notifyEditChange(id);
}

void HeadlessWindowPeer::notifyEditChange(int id)
{
    owner_.dispatchNotification(id, Notification::editChange);
}

int HeadlessWindowPeer::check(int id) const
{
    return control(id).check;
}

void HeadlessWindowPeer::setCheck(int id, int state)
{
    control(id).check = state;
}

bool HeadlessWindowPeer::isEnabled(int id) const
{
    return control(id).enabled;
}

void HeadlessWindowPeer::enable(int id, bool enable)
{
    control(id).enabled = enable;
}

bool HeadlessWindowPeer::isVisible(int id) const
{
    return control(id).visible;
}

void HeadlessWindowPeer::show(int id, bool show)
{
    control(id).visible = show;
}

void HeadlessWindowPeer::setReadOnly(int id, bool readOnly)
{
    control(id).readOnly = readOnly;
}

int HeadlessWindowPeer::addItem(int id, const std::string& item)
{
    ControlState& state = control(id);
    if (!isList(state.info.kind))
        throw std::logic_error("control " + std::to_string(id) + " is no list");
    // A sorted list inserts after every item equal to the new one ignoring case; an unsorted one
    // appends. With sorted apple and cherry and cherry selected (1), Banana lands at 1 and the
    // selection moves to 2, staying on cherry.
    auto at = state.items.end();
    if (state.info.has(sorted))
        at = std::upper_bound(state.items.begin(), state.items.end(), item, lessIgnoringCase);
    const int index = static_cast<int>(at - state.items.begin());
    state.items.insert(at, item);
    if (state.selection >= index)
        ++state.selection;
    return index;
}

void HeadlessWindowPeer::resetItems(int id)
{
    ControlState& state = control(id);
    state.items.clear();
    state.selection = -1;
}

std::vector<std::string> HeadlessWindowPeer::items(int id) const
{
    return control(id).items;
}

int HeadlessWindowPeer::selection(int id) const
{
    return control(id).selection;
}

void HeadlessWindowPeer::setSelection(int id, int index)
{
    ControlState& state = control(id);
    // An index outside the items clears the selection to -1.
    state.selection = index >= 0 && index < static_cast<int>(state.items.size()) ? index : -1;
}

void HeadlessWindowPeer::setEditSelection(int id, int start, int end)
{
    ControlState& state = control(id);
    const int length = static_cast<int>(state.text.size());
    // A negative end selects to the end of the text. For hello, the call (2, -1) selects 2..5, and
    // (7, 3) clamps to the empty 5..5.
    state.selectionStart = std::clamp(start, 0, length);
    state.selectionEnd = end < 0 ? length : std::clamp(end, state.selectionStart, length);
}

void HeadlessWindowPeer::replaceEditSelection(int id, const std::string& text)
{
    ControlState& state = control(id);
    // With hello and 1..3 selected, typing XY gives hXYlo with the caret at 3. It notifies
    // editChange whatever the control kind.
    state.text.replace(static_cast<std::size_t>(state.selectionStart),
                       static_cast<std::size_t>(state.selectionEnd - state.selectionStart), text);
    state.selectionStart = state.selectionEnd = state.selectionStart + static_cast<int>(text.size());
    notifyEditChange(id);
}

void HeadlessWindowPeer::appendText(int id, const std::string& text)
{
    ControlState& state = control(id);
    state.text += text;
    state.selectionStart = state.selectionEnd = static_cast<int>(state.text.size());
    notifyEditChange(id);
}

std::string& HeadlessWindowPeer::clipboard()
{
    // One string shared by every window peer in the process, so a copy outlives the window it came
    // from.
    static std::string copied;
    return copied;
}

void HeadlessWindowPeer::copySelection(int id)
{
    const ControlState& state = control(id);
    clipboard() = state.text.substr(static_cast<std::size_t>(state.selectionStart),
                                    static_cast<std::size_t>(state.selectionEnd - state.selectionStart));
}

void HeadlessWindowPeer::setTabStops(int id, int dialogUnits)
{
    control(id).tabStops = dialogUnits;
}

Font HeadlessWindowPeer::font(int id) const
{
    return control(id).font;
}

void HeadlessWindowPeer::setFont(int id, const Font& font)
{
    control(id).font = font;
}

Rect HeadlessWindowPeer::controlWindowRect(int id) const
{
    const Rect window = windowRect();
    // Client placement plus the window's screen origin gives the control's screen rectangle.
    return offset(control(id).placement, window.left, window.top);
}

void HeadlessWindowPeer::moveControl(int id, const Rect& placement)
{
    control(id).placement = placement;
}

void HeadlessWindowPeer::setFocus(int id)
{
    // The lookup makes an unknown id throw before the focus changes.
    control(id);
    focus_ = id;
}

int HeadlessWindowPeer::focus() const
{
    return focus_;
}

ProgressState HeadlessWindowPeer::progress(int id) const
{
    return control(id).progress;
}

void HeadlessWindowPeer::setProgress(int id, const ProgressState& state)
{
    control(id).progress = state;
}

} // namespace Ui
