/*
 * Shows a property sheet as a wxNotebook inside a panel. Tab clicks are routed to the owning
 * PropertySheet, which then selects the tab through selectTab. The notebook is held weakly, so
 * notebook() and pageArea() throw once it is gone.
 */
#include "Ui_WxSheetPeer.h"

#include "Ui_PropertySheet.h"
#include "Ui_WxConvert.h"

#include <wx/notebook.h>
#include <wx/panel.h>

#include <stdexcept>

namespace Ui
{

namespace
{
DialogTemplate sheetTemplate(const std::string& caption)
{
    DialogTemplate made;
    made.caption = caption;
    return made;
}
} // namespace

WxSheetPeer::WxSheetPeer(Window& owner, wxPanel* panel, wxNotebook* notebook, const std::string& caption)
    : WxWindowPeer(owner, panel, panel, sheetTemplate(caption)), notebook_(notebook)
{
    // The panel's font may have been set from the template by the base constructor, so the tab
    // captions use the dialog's font.
    notebook->SetFont(panel->GetFont());
    events().Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, &WxSheetPeer::onPageChanging, this);
    events().Bind(wxEVT_SIZE, &WxSheetPeer::onSize, this);
}

wxNotebook& WxSheetPeer::notebook() const
{
    if (!notebook_)
        throw std::logic_error("the property sheet no longer exists");
    return *notebook_;
}

wxWindow& WxSheetPeer::pageArea(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= notebook().GetPageCount())
        throw std::logic_error("the property sheet has no tab " + std::to_string(index));
    return *notebook().GetPage(static_cast<std::size_t>(index));
}

void WxSheetPeer::addTab(const std::string& caption)
{
    notebook().AddPage(new wxPanel(&notebook()), toWx(caption), false);
}

void WxSheetPeer::selectTab(int index)
{
    // ChangeSelection sends no page-changing event, so the layer's own selection does not come
    // back through onPageChanging.
    notebook().ChangeSelection(static_cast<std::size_t>(index));
}

Rect WxSheetPeer::tabControlRect() const
{
    return fromWx(notebook().GetRect());
}

void WxSheetPeer::moveTabControl(const Rect& placement)
{
    // The flag is set before resizing, so onSize stops stretching the notebook over the panel from
    // then on.
    tabControlPlaced = true;
    notebook().SetSize(toWx(placement));
}

void WxSheetPeer::onPageChanging(wxBookCtrlEvent& event)
{
    // A notebook inside a page sends its events up through this handler, and those are passed on
    // untouched.
    if (event.GetEventObject() != notebook_.get())
    {
        event.Skip();
        return;
    }
    // The layer decides, after this notification is over: leaving the page
    // saves it, which may ask the user, and the layer then selects the tab
    // itself.
    event.Veto();
    const int index = event.GetSelection();
    events().CallAfter([this, index] { static_cast<PropertySheet&>(owner()).SetActivePage(index); });
}

void WxSheetPeer::onSize(wxSizeEvent& event)
{
    // The weak reference is empty once the notebook is destroyed.
    if (!tabControlPlaced && notebook_)
        notebook_->SetSize(host().GetClientSize());
    event.Skip();
}

} // namespace Ui
