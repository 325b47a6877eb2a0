#pragma once

#include "Ui_DialogTemplate.h"
#include "Ui_Notification.h"
#include "Ui_WindowPeer.h"

#include <wx/event.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class wxGUIEventLoop;
class wxMenuBar;
class wxRadioButton;

namespace Ui
{

class Window;

// A window of the wxWidgets backend: a toolkit window (a dialog, a frame,
// a panel in a sheet) and the controls made from its template, addressed
// by the template's ids. The controls live on the host: the window itself,
// or the panel that fills a frame's client area.
//
// The toolkit may destroy the window first (with its parent); the peer
// then holds nothing and every call throws std::logic_error.
class WxWindowPeer : public virtual WindowPeer
{
public:
    WxWindowPeer(Window& owner, wxWindow* window, wxWindow* host, const DialogTemplate& dialogTemplate);
    ~WxWindowPeer() override;
    WxWindowPeer(const WxWindowPeer&) = delete;
    WxWindowPeer& operator=(const WxWindowPeer&) = delete;

    Window& owner() const { return owner_; }
    // Throw std::logic_error when the toolkit has destroyed the window.
    wxWindow& window() const;
    wxWindow& host() const;
    // Null when the window holds no control of that id.
    wxWindow* controlWindow(int id) const;
    // Every control of the id, in template order: labels share IDC_STATIC.
    std::vector<wxWindow*> controlWindows(int id) const;

    // The modal loop of a frame run modally, while it runs.
    wxGUIEventLoop* modalLoop = nullptr;

    std::string caption() const override;
    void setCaption(const std::string& text) override;
    Rect windowRect() const override;
    Rect clientRect() const override;
    Rect screenToClient(const Rect& screen) const override;
    void moveWindow(const Rect& placement) override;
    void showWindow(bool show) override;
    bool isWindowVisible() const override;
    void centerWindow() override;
    bool isMinimized() const override;
    void setIcon(const Icon& icon) override;
    Icon icon() const override { return icon_; }

    std::vector<int> controlIds() const override;
    const ControlTemplate* findControl(int id) const override;
    void addControl(const ControlTemplate& control, const Rect& placement) override;

    std::string text(int id) const override;
    void setText(int id, const std::string& text) override;
    int check(int id) const override;
    void setCheck(int id, int state) override;
    bool isEnabled(int id) const override;
    void enable(int id, bool enable) override;
    bool isVisible(int id) const override;
    void show(int id, bool show) override;
    void setReadOnly(int id, bool readOnly) override;

    int addItem(int id, const std::string& item) override;
    void resetItems(int id) override;
    std::vector<std::string> items(int id) const override;
    int selection(int id) const override;
    void setSelection(int id, int index) override;

    void setEditSelection(int id, int start, int end) override;
    void replaceEditSelection(int id, const std::string& text) override;
    void appendText(int id, const std::string& text) override;
    void copySelection(int id) override;
    void setTabStops(int id, int dialogUnits) override;

    Font font(int id) const override;
    void setFont(int id, const Font& font) override;

    Rect controlWindowRect(int id) const override;
    void moveControl(int id, const Rect& placement) override;
    void setFocus(int id) override;
    int focus() const override;

    ProgressState progress(int id) const override;
    void setProgress(int id, const ProgressState& state) override;

protected:
    // Events of the toolkit window that the layer hears about; a derived
    // peer adds its own to the same handler.
    wxEvtHandler& events() { return *events_; }

private:
    struct ControlState
    {
        ControlTemplate info;
        wxWindow* window = nullptr;
        // The hidden button checked while no button of a radio group is:
        // GTK always keeps one button of a group checked.
        wxRadioButton* noneChecked = nullptr;
        Font font;
        ProgressState progress;
    };

    wxMenuBar* makeMenuBar(const MenuTemplate& menu);
    void createControl(const ControlTemplate& control, const wxRect& placement, bool startsGroup);
    const ControlState& control(int id) const;
    ControlState& control(int id);
    // The control whose toolkit window is (or holds) the window; null for
    // none.
    const ControlState* controlOf(const wxObject* window) const;
    void applyProgress(const ControlState& state);

    void onClick(wxCommandEvent& event);
    void onEditChange(wxCommandEvent& event);
    void onSelectionChange(wxCommandEvent& event);
    void onMenu(wxCommandEvent& event);
    void onMenuHighlight(wxMenuEvent& event);
    void onMenuClose(wxMenuEvent& event);
    void onHelp(wxHelpEvent& event);
    void notify(const wxEvent& event, Notification notification);
    void onCharHook(wxKeyEvent& event);
    void beginWhatsThis();
    void onMouseDown(wxMouseEvent& event);
    void onClose(wxCloseEvent& event);
    void onHostDestroyed(wxWindowDestroyEvent& event);
    void onSize(wxSizeEvent& event);

    Window& owner_;
    wxWeakRef<wxWindow> window_;
    wxWeakRef<wxWindow> host_;
    std::unique_ptr<wxEvtHandler> events_;
    // The font a control has until the program sets another.
    Font templateFont;
    std::vector<ControlState> controls;
    // Whether the template asks for What's This (the context-help style).
    bool whatsThisStyle = false;
    // The command id of each menu item, by the toolkit's id of the item.
    std::map<int, int> menuCommands;
    Icon icon_;
};

} // namespace Ui
