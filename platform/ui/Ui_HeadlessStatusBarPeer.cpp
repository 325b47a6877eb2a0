/*
 * Lays out a status bar in memory. The bar sits along the bottom of its parent's client area, and
 * each pane's rectangle is worked out on demand from the stored styles and widths. Pane text and
 * icons are dropped.
 */
#include "Ui_HeadlessStatusBarPeer.h"

#include "Ui_StatusBar.h"

#include <algorithm>
#include <stdexcept>

namespace Ui
{

namespace
{
constexpr int barHeight = 20;
// The average character width of the default font.
constexpr int characterWidth = 6;
} // namespace

HeadlessStatusBarPeer::HeadlessStatusBarPeer(Window& owner, HeadlessWindowPeer& parent)
    : HeadlessWindowPeer(owner, DialogTemplate{}, &parent, true, Rect{})
{
    showWindow(true);
}

Rect HeadlessStatusBarPeer::placement() const
{
    const Rect area = parent()->clientRect();
    // Recomputed from the parent on every call, so the bar follows the parent's current size.
    return Rect{0, area.bottom - barHeight, area.right, area.bottom};
}

void HeadlessStatusBarPeer::setPaneCount(int count)
{
    panes.assign(static_cast<std::size_t>(count), Pane{});
}

int HeadlessStatusBarPeer::paneCount() const
{
    return static_cast<int>(panes.size());
}

void HeadlessStatusBarPeer::setPaneStyle(int index, unsigned style, int width)
{
    panes.at(static_cast<std::size_t>(index)) = Pane{style, width};
}

void HeadlessStatusBarPeer::setPaneText(int, const std::string&)
{
}

void HeadlessStatusBarPeer::setPaneIcon(int, const Icon&)
{
}

int HeadlessStatusBarPeer::textWidth(const std::string& text) const
{
    // A fixed width per character: five characters measure 30 pixels.
    return static_cast<int>(text.size()) * characterWidth;
}

Rect HeadlessStatusBarPeer::paneRect(int index) const
{
    if (index < 0 || index >= paneCount())
        throw std::logic_error("the status bar has no pane " + std::to_string(index));
    int fixedWidth = 0;
    int stretching = 0;
    for (const Pane& pane : panes)
    {
        if (pane.style & StatusBar::stretch)
            ++stretching;
        else
            fixedWidth += pane.width;
    }
    // Fixed panes keep their widths, and stretching ones split the rest evenly, with integer
    // division dropping the remainder. In a 400-pixel bar with one 100-pixel fixed pane, two
    // stretching panes get 150 each.
    const int spare = std::max(0, clientRect().Width() - fixedWidth);
    int left = 0;
    for (int at = 0;; ++at)
    {
        const Pane& pane = panes[static_cast<std::size_t>(at)];
        const int width = (pane.style & StatusBar::stretch) ? spare / stretching : pane.width;
        if (at == index)
            return Rect{left, 0, left + width, barHeight};
        left += width;
    }
}

} // namespace Ui
