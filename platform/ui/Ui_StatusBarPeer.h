#pragma once

#include "Ui_Export.h"
#include "Ui_Icon.h"
#include "Ui_WindowPeer.h"

#include <string>

namespace Ui
{

// A backend's status bar: a row of panes along the bottom of its parent's
// client area, kept there when the parent changes size.
class QF_UI_API StatusBarPeer : public virtual WindowPeer
{
public:
    // Makes count panes, each empty, without style, and of width 0.
    virtual void setPaneCount(int count) = 0;
    virtual int paneCount() const = 0;
    // Style bits of StatusBar::PaneStyle; width in pixels (a stretching
    // pane shares what the fixed panes leave).
    virtual void setPaneStyle(int index, unsigned style, int width) = 0;
    virtual void setPaneText(int index, const std::string& text) = 0;
    virtual void setPaneIcon(int index, const Icon& icon) = 0;
    // The width in pixels that text needs in a pane.
    virtual int textWidth(const std::string& text) const = 0;
    // The pane in the bar's client coordinates.
    virtual Rect paneRect(int index) const = 0;
};

} // namespace Ui
