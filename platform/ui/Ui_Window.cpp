/*
 * Window wraps an optional native window peer supplied by the backend, and most methods forward to
 * it through nativeWindow, which throws when no peer is attached. A window enters its parent's
 * children list once its peer exists, so DestroyWindow can tear down descendants first and then
 * unlist itself. Notification and command-UI handlers live in two maps filled by onNotify,
 * onCommand and onUpdateCommandUI. The backend's dispatch methods look up these handlers, and
 * notifications are dropped while UpdateData runs.
 */
#include "Ui_Window.h"

#include "Ui_DataExchange.h"

#include <algorithm>
#include <stdexcept>

namespace Ui
{

Window::Window(Window* parentWindow) : parent(parentWindow)
{
}

Window::~Window()
{
    // Also unlists the window from its parent, so the parent's children never keeps a pointer to a
    // destroyed object.
    DestroyWindow();
}

void Window::DestroyWindow()
{
    // Iterates over a copy because each child's DestroyWindow erases that child from this window's
    // children.
    const std::vector<Window*> made = children;
    for (Window* child : made)
        child->DestroyWindow();
    peer_.reset();
    if (listedWithParent)
    {
        // parent is non-null here: listedWithParent is only set in attachPeer when parent exists.
        std::vector<Window*>& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        listedWithParent = false;
    }
}

WindowPeer& Window::nativeWindow() const
{
    if (peer_ == nullptr)
        throw std::logic_error("the window does not exist");
    return *peer_;
}

std::string Window::GetWindowText() const
{
    return nativeWindow().caption();
}

void Window::SetWindowText(const std::string& text)
{
    nativeWindow().setCaption(text);
}

Rect Window::GetWindowRect() const
{
    return nativeWindow().windowRect();
}

Rect Window::GetClientRect() const
{
    return nativeWindow().clientRect();
}

Rect Window::ScreenToClient(const Rect& screen) const
{
    return nativeWindow().screenToClient(screen);
}

void Window::MoveWindow(const Rect& placement)
{
    nativeWindow().moveWindow(placement);
}

void Window::ShowWindow(bool show)
{
    nativeWindow().showWindow(show);
}

bool Window::IsWindowVisible() const
{
    // Unlike the other queries, this answers false instead of throwing when the native window is
    // gone.
    return peer_ != nullptr && peer_->isWindowVisible();
}

void Window::CenterWindow()
{
    nativeWindow().centerWindow();
}

bool Window::IsIconic() const
{
    return nativeWindow().isMinimized();
}

void Window::SetIcon(const Icon& icon)
{
    nativeWindow().setIcon(icon);
}

Icon Window::GetIcon() const
{
    return nativeWindow().icon();
}

bool Window::UpdateData(bool saveAndValidate)
{
    DataExchange dx(*this, saveAndValidate);
    // Counted, not flagged: an exchange may run another of the same window
    // (a save that reloads), and only the outermost one ends the silence.
    struct Silence
    {
        int& depth;
        explicit Silence(int& counter) : depth(counter) { ++depth; }
        ~Silence() { --depth; }
    } silence(exchangeDepth);
    try
    {
        DoDataExchange(dx);
    }
    catch (const ExchangeFailed&)
    {
        return false;
    }
    return true;
}

void Window::DoDataExchange(DataExchange&)
{
}

bool Window::OnHelpInfo(const HelpInfo&)
{
    return false;
}

void Window::dispatchNotification(int controlId, Notification notification)
{
    // Notifications arriving during an exchange are discarded, not queued for later.
    if (isExchanging())
        return;
    // For example, onCommand(5, h) stores h under {5, Notification::command}, so
    // dispatchNotification(5, Notification::command) runs h.
    const auto handler = handlers.find({controlId, notification});
    if (handler != handlers.end())
        handler->second();
    else
        OnUnhandledNotification(controlId, notification);
}

bool Window::dispatchHelp(const HelpInfo& info)
{
    return OnHelpInfo(info);
}

bool Window::updateCommandUI(CommandUI& ui) const
{
    const auto handler = updateHandlers.find(ui.m_nID);
    if (handler == updateHandlers.end())
        return false;
    handler->second(ui);
    return true;
}

void Window::onNotify(int controlId, Notification notification, std::function<void()> handler)
{
    // Registering the same id and notification again replaces the earlier handler.
    handlers[{controlId, notification}] = std::move(handler);
}

void Window::onCommand(int commandId, std::function<void()> handler)
{
    onNotify(commandId, Notification::command, std::move(handler));
}

void Window::onUpdateCommandUI(int id, std::function<void(CommandUI&)> handler)
{
    updateHandlers[id] = std::move(handler);
}

void Window::OnUnhandledNotification(int, Notification)
{
}

void Window::OnSize(int, int)
{
}

void Window::dispatchSize(int width, int height)
{
    OnSize(width, height);
}

void Window::OnMenuSelect(int)
{
}

void Window::dispatchMenuSelect(int commandId)
{
    OnMenuSelect(commandId);
}

std::vector<int> Window::controlIds() const
{
    return nativeWindow().controlIds();
}

Control Window::CreateControl(const ControlTemplate& control, const Rect& placement)
{
    nativeWindow().addControl(control, placement);
    return GetDlgItem(control.id);
}

void Window::attachPeer(std::unique_ptr<WindowPeer> peer)
{
    peer_ = std::move(peer);
    // The flag keeps a second attachPeer from listing the window twice in its parent's children.
    if (peer_ != nullptr && parent != nullptr && !listedWithParent)
    {
        parent->children.push_back(this);
        listedWithParent = true;
    }
}

} // namespace Ui
