#pragma once

#include "Ui_Export.h"
#include "Ui_WindowPeer.h"

#include <string>

namespace Ui
{

// A backend's property sheet window: a tab control with one tab per page.
// The page windows are made separately (createDialog with the page role and
// the sheet as parent) when a page is first activated; the backend places
// them in the page area, and the layer shows the active one and hides the
// others.
class QF_UI_API SheetPeer : public virtual WindowPeer
{
public:
    virtual void addTab(const std::string& caption) = 0;
    // Shows the tab at index as the selected one.
    virtual void selectTab(int index) = 0;
    // The tab control, in the sheet's client coordinates.
    virtual Rect tabControlRect() const = 0;
    virtual void moveTabControl(const Rect& placement) = 0;
};

} // namespace Ui
