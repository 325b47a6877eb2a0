/*
 * Keeps a property sheet's tab captions, selected tab and tab control rectangle in memory, as a
 * child window laid over its parent's client area. Pages go inside the tab control rectangle, so
 * moving the tab control moves where pages go.
 */
#include "Ui_HeadlessSheetPeer.h"

namespace Ui
{

namespace
{
// The strip of tabs above the pages, and the tab control's border.
constexpr int tabStripHeight = 24;
constexpr int border = 4;

DialogTemplate sheetTemplate(const std::string& caption)
{
    DialogTemplate made;
    made.caption = caption;
    return made;
}
} // namespace

HeadlessSheetPeer::HeadlessSheetPeer(Window& owner, const std::string& caption, HeadlessWindowPeer& parent)
    : HeadlessWindowPeer(owner, sheetTemplate(caption), &parent, true, parent.clientRect()),
      tabControl(parent.clientRect())
{
    showWindow(true);
}

Rect HeadlessSheetPeer::pageArea() const
{
    // The page area is inset by the border on the left, right and bottom, and by the tab strip on
    // top: a tab control of 0,0,300,200 gives pages 4,24,296,196.
    return Rect{tabControl.left + border, tabControl.top + tabStripHeight, tabControl.right - border,
                tabControl.bottom - border};
}

void HeadlessSheetPeer::addTab(const std::string& caption)
{
    tabs.push_back(caption);
}

void HeadlessSheetPeer::selectTab(int index)
{
    selectedTab = index;
}

Rect HeadlessSheetPeer::tabControlRect() const
{
    return tabControl;
}

void HeadlessSheetPeer::moveTabControl(const Rect& placement)
{
    tabControl = placement;
}

} // namespace Ui
