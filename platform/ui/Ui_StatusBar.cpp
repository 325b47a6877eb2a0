/*
 * Mirrors each pane's id, style, width, text and icon in the panes vector and passes each change
 * on to the backend's status bar peer, so reads never ask the backend. A static registry of live
 * bars, filled by the constructor and emptied by the destructor, lets idleUpdateAll reach every
 * bar. Create needs an owner whose window already exists; SetIndicators then replaces all panes,
 * and UpdateCmdUI applies the command updates of a target window to them by id.
 */
#include "Ui_StatusBar.h"

#include "Ui_Backend.h"

#include <algorithm>
#include <stdexcept>

namespace Ui
{

namespace
{
// Every status bar that exists, for the idle pass.
std::vector<StatusBar*>& liveBars()
{
    static std::vector<StatusBar*> bars;
    return bars;
}
} // namespace

StatusBar::StatusBar()
{
    // Registered at construction, before Create, so a bar without a window is in the idle pass as
    // well.
    liveBars().push_back(this);
}

StatusBar::~StatusBar()
{
    std::vector<StatusBar*>& bars = liveBars();
    // Erase-remove drops this bar's entry so idleUpdateAll never reaches a destroyed bar.
    bars.erase(std::remove(bars.begin(), bars.end(), this), bars.end());
}

bool StatusBar::Create(Window* owner, int id)
{
    if (owner == nullptr || !owner->IsWindow())
        throw std::logic_error("status bar without a parent window");
    setParentWindow(owner);
    attachPeer(backend().createStatusBar(*this, *owner->peer(), id));
    return IsWindow();
}

bool StatusBar::SetIndicators(const std::vector<StatusIndicator>& indicators)
{
    StatusBarPeer* bar = barPeer();
    // The local panes and the peer's panes are rebuilt together, so index i names the same pane on
    // both sides.
    panes.clear();
    bar->setPaneCount(static_cast<int>(indicators.size()));
    for (const StatusIndicator& indicator : indicators)
    {
        Pane added;
        added.id = indicator.id;
        added.text = indicator.text;
        // A pane starts as wide as its first text: text measuring 40 pixels gives width 40, and
        // later SetPaneText calls leave that width as it is.
        added.width = bar->textWidth(indicator.text);
        const int index = static_cast<int>(panes.size());
        panes.push_back(added);
        bar->setPaneStyle(index, added.style, added.width);
        bar->setPaneText(index, added.text);
    }
    return true;
}

const StatusBar::Pane& StatusBar::pane(int index) const
{
    // The index-taking accessors check here, so a bad index throws logic_error before the peer is
    // called.
    if (index < 0 || index >= GetCount())
        throw std::logic_error("the status bar has no pane " + std::to_string(index));
    return panes[static_cast<std::size_t>(index)];
}

StatusBar::Pane& StatusBar::pane(int index)
{
    // Reuses the const overload's check; the cast is valid because this object is not const.
    return const_cast<Pane&>(static_cast<const StatusBar*>(this)->pane(index));
}

StatusBarPeer* StatusBar::barPeer() const
{
    return dynamic_cast<StatusBarPeer*>(&nativeWindow());
}

void StatusBar::SetPaneInfo(int index, int id, unsigned style, int width)
{
    Pane& changed = pane(index);
    changed.id = id;
    changed.style = style;
    changed.width = width;
    barPeer()->setPaneStyle(index, style, width);
}

void StatusBar::GetPaneInfo(int index, int& id, unsigned& style, int& width) const
{
    const Pane& read = pane(index);
    id = read.id;
    style = read.style;
    width = read.width;
}

int StatusBar::GetItemID(int index) const
{
    return pane(index).id;
}

int StatusBar::CommandToIndex(int id) const
{
    for (int index = 0; index < GetCount(); ++index)
        if (panes[static_cast<std::size_t>(index)].id == id)
            return index;
    return -1;
}

void StatusBar::SetPaneText(int index, const std::string& text)
{
    pane(index).text = text;
    barPeer()->setPaneText(index, text);
}

std::string StatusBar::GetPaneText(int index) const
{
    return pane(index).text;
}

void StatusBar::SetPaneIcon(int index, const Icon& icon)
{
    pane(index).icon = icon;
    barPeer()->setPaneIcon(index, icon);
}

Icon StatusBar::GetPaneIcon(int index) const
{
    return pane(index).icon;
}

Rect StatusBar::GetItemRect(int index) const
{
    // Called only for its range check before the peer is asked.
    pane(index);
    return barPeer()->paneRect(index);
}

void StatusBar::UpdateCmdUI(const Window& target, bool disableIfNoHandler)
{
    for (int index = 0; index < GetCount(); ++index)
    {
        Pane& updated = panes[static_cast<std::size_t>(index)];
        CommandUI ui(updated.id, index);
        // No handler: with disableIfNoHandler the pane is disabled as if the handler had called
        // Enable(false); otherwise it is left as it is.
        if (!target.updateCommandUI(ui))
        {
            if (!disableIfNoHandler)
                continue;
            ui.Enable(false);
        }
        if (ui.enabled)
        {
            // Only the paneDisabled bit changes, and SetPaneInfo runs only when it flips, so the
            // peer is not restyled on every idle pass.
            const unsigned style = *ui.enabled ? updated.style & ~paneDisabled : updated.style | paneDisabled;
            if (style != updated.style)
                SetPaneInfo(index, updated.id, style, updated.width);
        }
        // The text changes only when the handler set one.
        if (ui.text)
            SetPaneText(index, *ui.text);
    }
}

void StatusBar::OnIdleUpdateCmdUI(bool)
{
}

void StatusBar::idleUpdateAll(bool disableIfNoHandler)
{
    // A copy: an update may make or destroy a bar.
    const std::vector<StatusBar*> bars = liveBars();
    // A bar destroyed by an earlier bar's update fails the liveness check and is skipped; a bar
    // made during the pass is not in the copy and waits for the next pass.
    for (StatusBar* bar : bars)
        if (std::find(liveBars().begin(), liveBars().end(), bar) != liveBars().end())
            bar->OnIdleUpdateCmdUI(disableIfNoHandler);
}

} // namespace Ui
