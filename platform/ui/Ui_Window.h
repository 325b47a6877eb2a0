#pragma once

#include "Ui_CommandUI.h"
#include "Ui_Control.h"
#include "Ui_Export.h"
#include "Ui_Geometry.h"
#include "Ui_HelpInfo.h"
#include "Ui_Notification.h"
#include "Ui_WindowPeer.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Ui
{

class DataExchange;

// The base of every window of the layer (CWnd): the native window made by
// the backend, its controls by id, data exchange, and the message map of
// handlers per control id and notification.
class QF_UI_API Window
{
public:
    explicit Window(Window* parent = nullptr);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Whether the native window exists.
    bool IsWindow() const { return peer_ != nullptr; }
    // Destroys the native window and those of its child windows (the
    // objects stay).
    void DestroyWindow();
    Window* GetParent() const { return parent; }

    std::string GetWindowText() const;
    void SetWindowText(const std::string& text);
    // In screen coordinates.
    Rect GetWindowRect() const;
    // (0, 0, width, height).
    Rect GetClientRect() const;
    Rect ScreenToClient(const Rect& screen) const;
    // In the parent's client coordinates (the screen's for a top-level
    // window).
    void MoveWindow(const Rect& placement);
    void ShowWindow(bool show);
    bool IsWindowVisible() const;
    void CenterWindow();
    // Whether the window is minimised.
    bool IsIconic() const;
    // The icon of a top-level window.
    void SetIcon(const Icon& icon);
    Icon GetIcon() const;

    Control GetDlgItem(int id) const { return Control(*this, id); }
    // The ids of the window's controls in z-order (which is the tab order).
    std::vector<int> controlIds() const;
    // Adds a control to the window after its template's (a progress bar
    // over a status bar pane, say), placed in client pixels.
    Control CreateControl(const ControlTemplate& control, const Rect& placement);

    // Loads the controls from the members (false) or saves and validates
    // them into the members (true). False when a validation failed: the
    // exchange stopped at the failing control, which has the focus. While
    // it runs, notifications of this window's own controls are not
    // delivered, so that loading a control does not re-enter a save.
    bool UpdateData(bool saveAndValidate = true);
    virtual void DoDataExchange(DataExchange& dx);

    // A help request for this window; true when it was answered. The base
    // answers false.
    virtual bool OnHelpInfo(const HelpInfo& info);

    // Entry points of the backend. A notification runs the handler
    // attached for the control and notification, else the window's default
    // (OnUnhandledNotification); nothing while the window exchanges data.
    void dispatchNotification(int controlId, Notification notification);
    bool dispatchHelp(const HelpInfo& info);
    // The client area changed size.
    void dispatchSize(int width, int height);
    // A menu item is highlighted (its command id), or the menu closed (0).
    void dispatchMenuSelect(int commandId);
    // Runs the update handler of ui's id; false when there is none.
    bool updateCommandUI(CommandUI& ui) const;

    WindowPeer* peer() const { return peer_.get(); }
    // The native window; throws std::logic_error when it does not exist.
    WindowPeer& nativeWindow() const;
    // Whether the window is running its data exchange.
    bool isExchanging() const { return exchangeDepth > 0; }

protected:
    // The message map: attach handlers, usually in the constructor.
    void onNotify(int controlId, Notification notification, std::function<void()> handler);
    void onCommand(int commandId, std::function<void()> handler);
    void onUpdateCommandUI(int id, std::function<void(CommandUI&)> handler);

    // A notification without handler; the base does nothing.
    virtual void OnUnhandledNotification(int controlId, Notification notification);
    // The client area's new size; the base does nothing.
    virtual void OnSize(int width, int height);
    // A menu item of the window's menu bar is highlighted (its command id),
    // or the menu closed (0); the base does nothing.
    virtual void OnMenuSelect(int commandId);

    // The parent of a window made later than the object (Create), set
    // before its native window is made.
    void setParentWindow(Window* window) { parent = window; }
    // The parent's native window, null for none.
    WindowPeer* parentPeer() const { return parent != nullptr ? parent->peer() : nullptr; }
    // Takes the native window made by the backend (null: none).
    void attachPeer(std::unique_ptr<WindowPeer> peer);

private:
    Window* parent;
    std::unique_ptr<WindowPeer> peer_;
    // The windows made with this one as parent whose native windows exist:
    // destroying this window destroys theirs first.
    std::vector<Window*> children;
    bool listedWithParent = false;
    int exchangeDepth = 0;
    std::map<std::pair<int, Notification>, std::function<void()>> handlers;
    std::map<int, std::function<void(CommandUI&)>> updateHandlers;
};

} // namespace Ui
