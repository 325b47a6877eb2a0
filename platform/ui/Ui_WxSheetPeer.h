#pragma once

#include "Ui_SheetPeer.h"
#include "Ui_WxWindowPeer.h"

#include <wx/bookctrl.h>

#include <string>

class wxNotebook;
class wxPanel;

namespace Ui
{

// A property sheet of the wxWidgets backend: a panel holding a wxNotebook,
// one tab per page. Each tab holds an empty area until its page's window
// is made there. A tab click asks the layer to change pages, and the
// notebook changes only when the layer does (it refuses when the page being
// left cannot save).
class WxSheetPeer : public WxWindowPeer, public SheetPeer
{
public:
    WxSheetPeer(Window& owner, wxPanel* panel, wxNotebook* notebook, const std::string& caption);

    // The area of the tab at index, where its page's window goes.
    wxWindow& pageArea(int index) const;
    wxNotebook& notebook() const;

    void addTab(const std::string& caption) override;
    void selectTab(int index) override;
    Rect tabControlRect() const override;
    void moveTabControl(const Rect& placement) override;

private:
    void onPageChanging(wxBookCtrlEvent& event);
    void onSize(wxSizeEvent& event);

    wxWeakRef<wxNotebook> notebook_;
    // Until the tab control is placed, it fills the sheet.
    bool tabControlPlaced = false;
};

} // namespace Ui
