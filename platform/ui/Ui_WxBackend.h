#pragma once

#include "Ui_Backend.h"
#include "Ui_Export.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The toolkit's own window class, for the screenshot checks of the window
// tests; the layer's headers include no toolkit header.
class wxWindow;

namespace Ui
{

class Window;

// The backend of the programs: real windows made with wxWidgets from the
// same templates. Constructing it starts the toolkit (it needs a display),
// so a program does not start wxWidgets itself; destroying it shuts the
// toolkit down, after every window is gone.
//
// Dialogs become wxDialog, or a wxFrame run modally when the template has
// a menu bar (a wxDialog holds none); property sheets a wxNotebook; status
// bars a wxStatusBar. Dialog units come from the font the dialog uses (the
// desktop's, for the templates' own), measured by the toolkit. Edits,
// drop-down lists, buttons and check boxes have a compact style, with
// little padding around their text, so that they fit the rows that the
// templates give them, about one and a half lines of text high.
class QF_UI_API WxBackend : public Backend
{
public:
    // Receives what went wrong inside the toolkit: an assertion of
    // wxWidgets is a fault of the calling code, and a test passes a handler
    // that fails the test. Without a handler the toolkit reports it itself.
    using FailureHandler = std::function<void(const std::string& failure)>;
    // Receives the toolkit's own messages, one line each: the debug lines
    // of wxWidgets and the warnings of GTK underneath it, which are for
    // the developer, never for the user's terminal; a program sends them
    // to its trace. Without a sink they are dropped.
    using MessageSink = std::function<void(const std::string& line)>;

    // Throws std::runtime_error when the toolkit cannot start (no display).
    // Starting it sets the controls' compact style (below) for the
    // application and sends the toolkit's messages to the sink while the
    // backend lives.
    explicit WxBackend(FailureHandler onFailure = nullptr, MessageSink onToolkitMessage = nullptr);
    ~WxBackend() override;
    WxBackend(const WxBackend&) = delete;
    WxBackend& operator=(const WxBackend&) = delete;

    // Dispatches events, painting included, until the queue stays empty:
    // what a window shows after it is settled.
    void runUntilIdle();
    // Runs the function from the event loop once the events now waiting are
    // handled (inside a modal loop as well).
    void callAfter(std::function<void()> function);
    // Writes the window's top-level window (its menu bar included) as it
    // is on the screen to a PNG file; false when the file cannot be
    // written.
    bool saveScreenshot(const Window& window, const std::string& path);

    // The toolkit's windows behind the layer's: the window itself (for a
    // top-level window, the area that holds its controls), and a control
    // of it; null when there is none.
    static wxWindow* nativeWindow(const Window& window);
    static wxWindow* controlWindow(const Window& window, int id);
    // Every control of the id, in template order (labels share one id).
    static std::vector<wxWindow*> controlWindows(const Window& window, int id);

    // Backend.
    std::unique_ptr<WindowPeer> createDialog(Window& owner, const DialogTemplate& dialogTemplate,
                                             WindowPeer* parent, WindowRole role) override;
    std::unique_ptr<SheetPeer> createSheet(Window& owner, const std::string& caption, WindowPeer& parent) override;
    std::unique_ptr<StatusBarPeer> createStatusBar(Window& owner, WindowPeer& parent, int id) override;
    int runModal(Window& dialog) override;
    void endModal(Window& dialog, int result) override;
    int messageBox(const std::string& text, const std::string& caption, MessageButtons buttons,
                   MessageIcon icon) override;
    std::vector<std::string> chooseFiles(const FileChooser& chooser) override;
    std::optional<std::string> chooseFolder(const FolderChooser& chooser) override;
    // A tip window at the point, as the toolkit's help provider shows.
    bool showHelpPopup(const std::string& text, const Point& at) override;
    // With the desktop's default browser.
    bool openHelpPage(const std::string& path) override;
    void pumpMessages() override;
    std::vector<Rect> displayAreas() const override;

private:
    struct Toolkit;
    std::unique_ptr<Toolkit> toolkit;
};

// Writes the PNG of the window once the selected backend, which must be a
// WxBackend, is idle: what a developer's tool does for --screenshot. False
// when the file cannot be written.
QF_UI_API bool writeScreenshot(Window& window, const std::string& path);

} // namespace Ui
