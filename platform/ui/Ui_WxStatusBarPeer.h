#pragma once

#include "Ui_StatusBarPeer.h"
#include "Ui_WxWindowPeer.h"

#include <vector>

class wxStaticBitmap;
class wxStatusBar;

namespace Ui
{

// A status bar of the wxWidgets backend: a wxStatusBar kept along the
// bottom of its parent's client area. A pane's icon is a small bitmap
// child of the bar at the pane's left, and the text starts after it.
class WxStatusBarPeer : public WxWindowPeer, public StatusBarPeer
{
public:
    WxStatusBarPeer(Window& owner, wxStatusBar* bar, wxWindow* parent);
    ~WxStatusBarPeer() override;

    void setPaneCount(int count) override;
    int paneCount() const override;
    void setPaneStyle(int index, unsigned style, int width) override;
    void setPaneText(int index, const std::string& text) override;
    void setPaneIcon(int index, const Icon& icon) override;
    int textWidth(const std::string& text) const override;
    Rect paneRect(int index) const override;

private:
    struct Pane
    {
        unsigned style = 0;
        int width = 0;
        std::string text;
        Icon icon;
        wxStaticBitmap* iconWindow = nullptr;
    };

    wxStatusBar& bar() const;
    Pane& pane(int index);
    // Lays the panes out again after a change of styles or widths.
    void applyPanes();
    void showText(int index);
    void placeIcons();
    void onParentSize(wxSizeEvent& event);
    void placeAlongBottom();

    wxWeakRef<wxWindow> parent_;
    std::vector<Pane> panes;
};

} // namespace Ui
