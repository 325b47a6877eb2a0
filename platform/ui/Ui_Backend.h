#pragma once

#include "Ui_DialogTemplate.h"
#include "Ui_Export.h"
#include "Ui_MessageBoxStyle.h"
#include "Ui_SheetPeer.h"
#include "Ui_StatusBarPeer.h"
#include "Ui_WindowPeer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui
{

class Window;
struct FileChooser;
struct FolderChooser;

// How a window made from a dialog template is used.
enum class WindowRole
{
    modalDialog,
    modelessDialog,
    // A property page: a child of its sheet, placed in the page area.
    page,
};

// The seam between the dialog layer and a toolkit. A program selects one
// backend at start (setBackend); the dialogs never know which. A backend
// makes the windows, runs modal loops, asks the user, and reports what the
// user does to the owning Window (Window::dispatchNotification,
// Window::dispatchHelp, Window::dispatchSize, PropertySheet::SetActivePage)
// and runs runIdleUpdates when its event queue runs dry.
class QF_UI_API Backend
{
public:
    virtual ~Backend();

    // A window made from the template, owned by the layer's window owner;
    // parent is null for a top-level window. The window starts hidden.
    virtual std::unique_ptr<WindowPeer> createDialog(Window& owner, const DialogTemplate& dialogTemplate,
                                                     WindowPeer* parent, WindowRole role) = 0;
    // A property sheet as a child of parent, without pages.
    virtual std::unique_ptr<SheetPeer> createSheet(Window& owner, const std::string& caption,
                                                   WindowPeer& parent) = 0;
    // A status bar along the bottom of parent, with the given window id.
    virtual std::unique_ptr<StatusBarPeer> createStatusBar(Window& owner, WindowPeer& parent, int id) = 0;

    // Shows the modal dialog and runs its loop until endModal; returns the
    // result given there.
    virtual int runModal(Window& dialog) = 0;
    virtual void endModal(Window& dialog, int result) = 0;

    // A message box; returns IDOK, IDYES, IDNO or IDCANCEL.
    virtual int messageBox(const std::string& text, const std::string& caption, MessageButtons buttons,
                           MessageIcon icon) = 0;
    // The chosen files as full paths; empty when cancelled.
    virtual std::vector<std::string> chooseFiles(const FileChooser& chooser) = 0;
    // The chosen folder; nothing when cancelled.
    virtual std::optional<std::string> chooseFolder(const FolderChooser& chooser) = 0;

    // A What's-This popup showing text at a screen point; false when it
    // cannot be shown.
    virtual bool showHelpPopup(const std::string& text, const Point& at) = 0;
    // Whether the backend can show What's-This popups at all (the stand-in
    // for making the platform's popup component, which can fail); true
    // unless a backend says otherwise.
    virtual bool hasHelpPopups() const;
    // Opens a help page (an HTML file) in the desktop's browser; false when
    // no browser opened it.
    virtual bool openHelpPage(const std::string& path) = 0;

    // Dispatches every event that is waiting, then returns.
    virtual void pumpMessages() = 0;

    // The screen areas of the displays now attached, in screen
    // coordinates: a window saved on a display that is gone is not put back
    // there.
    virtual std::vector<Rect> displayAreas() const = 0;
};

// Selects the backend for the rest of the run (null: none). The backend is
// not owned and must outlive every window.
QF_UI_API void setBackend(Backend* backend);
// The selected backend; throws std::logic_error when none is selected.
QF_UI_API Backend& backend();

// Lets a long run keep its windows alive: dispatches every waiting event
// (a Cancel click, repainting, the menu) and returns.
QF_UI_API void pumpMessages();

// The idle pass a backend runs when its event queue runs dry: every status
// bar brings its panes up to date (StatusBar::OnIdleUpdateCmdUI with false
// for "disable panes without a handler").
QF_UI_API void runIdleUpdates();

} // namespace Ui
