#include "Ui_WxStatusBarPeer.h"

#include "Ui_StatusBar.h"
#include "Ui_WxConvert.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/statbmp.h>
#include <wx/statusbr.h>

#include <stdexcept>

namespace Ui
{

namespace
{
constexpr int iconSize = 16;
// Room between a pane's edge, its icon and its text.
constexpr int iconGap = 2;

} // namespace

WxStatusBarPeer::WxStatusBarPeer(Window& owner, wxStatusBar* bar, wxWindow* parent)
    : WxWindowPeer(owner, bar, bar, DialogTemplate{}), parent_(parent)
{
    parent->Bind(wxEVT_SIZE, &WxStatusBarPeer::onParentSize, this);
    placeAlongBottom();
    bar->Show();
}

WxStatusBarPeer::~WxStatusBarPeer()
{
    if (parent_)
        parent_->Unbind(wxEVT_SIZE, &WxStatusBarPeer::onParentSize, this);
}

wxStatusBar& WxStatusBarPeer::bar() const
{
    return static_cast<wxStatusBar&>(window());
}

WxStatusBarPeer::Pane& WxStatusBarPeer::pane(int index)
{
    if (index < 0 || index >= paneCount())
        throw std::logic_error("the status bar has no pane " + std::to_string(index));
    return panes[static_cast<std::size_t>(index)];
}

void WxStatusBarPeer::placeAlongBottom()
{
    if (!parent_)
        return;
    const wxSize area = parent_->GetClientSize();
    const int height = bar().GetBestSize().y;
    bar().SetSize(0, area.y - height, area.x, height);
    placeIcons();
}

void WxStatusBarPeer::onParentSize(wxSizeEvent& event)
{
    placeAlongBottom();
    event.Skip();
}

void WxStatusBarPeer::setPaneCount(int count)
{
    for (Pane& old : panes)
        if (old.iconWindow != nullptr)
            old.iconWindow->Destroy();
    panes.assign(static_cast<std::size_t>(count), Pane{});
    applyPanes();
}

int WxStatusBarPeer::paneCount() const
{
    return static_cast<int>(panes.size());
}

void WxStatusBarPeer::setPaneStyle(int index, unsigned style, int width)
{
    Pane& changed = pane(index);
    changed.style = style;
    changed.width = width;
    applyPanes();
}

void WxStatusBarPeer::applyPanes()
{
    // The toolkit's bar has at least one field; a bar without panes shows
    // one empty field.
    const int fields = std::max(1, paneCount());
    std::vector<int> widths(static_cast<std::size_t>(fields), -1);
    std::vector<int> styles(static_cast<std::size_t>(fields), wxSB_FLAT);
    for (int index = 0; index < paneCount(); ++index)
    {
        const Pane& laid = panes[static_cast<std::size_t>(index)];
        widths[static_cast<std::size_t>(index)] = (laid.style & StatusBar::stretch) ? -1 : laid.width;
        styles[static_cast<std::size_t>(index)] = (laid.style & StatusBar::noBorders) ? wxSB_FLAT : wxSB_SUNKEN;
    }
    bar().SetFieldsCount(fields, widths.data());
    bar().SetStatusStyles(fields, styles.data());
    for (int index = 0; index < paneCount(); ++index)
        showText(index);
    placeIcons();
}

void WxStatusBarPeer::showText(int index)
{
    const Pane& shown = panes[static_cast<std::size_t>(index)];
    // A disabled pane shows no text; the text comes back when it is
    // enabled again.
    if (shown.style & StatusBar::paneDisabled)
    {
        bar().SetStatusText(wxString(), index);
        return;
    }
    wxString text = toWx(shown.text);
    if (shown.iconWindow != nullptr)
    {
        // Spaces that move the text past the icon.
        const int space = std::max(1, bar().GetTextExtent(" ").x);
        text.Prepend(wxString(' ', static_cast<std::size_t>((iconSize + iconGap + space - 1) / space)));
    }
    bar().SetStatusText(text, index);
}

void WxStatusBarPeer::setPaneText(int index, const std::string& text)
{
    pane(index).text = text;
    showText(index);
}

void WxStatusBarPeer::setPaneIcon(int index, const Icon& icon)
{
    Pane& changed = pane(index);
    changed.icon = icon;
    if (changed.iconWindow != nullptr)
    {
        changed.iconWindow->Destroy();
        changed.iconWindow = nullptr;
    }
    if (icon.id != 0)
        changed.iconWindow = new wxStaticBitmap(&bar(), wxID_ANY, discBitmap(icon, iconSize));
    showText(index);
    placeIcons();
}

void WxStatusBarPeer::placeIcons()
{
    for (int index = 0; index < paneCount(); ++index)
    {
        wxStaticBitmap* icon = panes[static_cast<std::size_t>(index)].iconWindow;
        if (icon == nullptr)
            continue;
        wxRect field;
        bar().GetFieldRect(index, field);
        // A pane sized for its icon alone (a lamp) leaves a field narrower
        // than the icon once its borders are taken: the icon is centred on
        // it, over the borders, rather than pushed past the pane's edge.
        const int left = field.width >= iconSize + iconGap ? iconGap : (field.width - iconSize) / 2;
        icon->SetSize(field.x + left, field.y + (field.height - iconSize) / 2, iconSize, iconSize);
    }
}

int WxStatusBarPeer::textWidth(const std::string& text) const
{
    // The text and the pane's borders on both sides.
    return bar().GetTextExtent(toWx(text)).x + 2 * bar().GetBorderX() + 6;
}

Rect WxStatusBarPeer::paneRect(int index) const
{
    if (index < 0 || index >= paneCount())
        throw std::logic_error("the status bar has no pane " + std::to_string(index));
    wxRect field;
    bar().GetFieldRect(index, field);
    return fromWx(field);
}

} // namespace Ui
