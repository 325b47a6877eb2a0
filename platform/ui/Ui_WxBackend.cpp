#include "Ui_WxBackend.h"

#include "Ui_GtkLogRoute.h"
#include "Ui_GtkStyleSheet.h"
#include "Ui_Ids.h"
#include "Ui_PropertyPage.h"
#include "Ui_PropertySheet.h"
#include "Ui_Prompter.h"
#include "Ui_WxConvert.h"
#include "Ui_WxSheetPeer.h"
#include "Ui_WxStatusBarPeer.h"
#include "Ui_WxWindowPeer.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/dirdlg.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/tipwin.h>
#include <wx/utils.h>

#include <stdexcept>

namespace Ui
{

namespace
{
// The application object when the backend starts the toolkit itself.
class BackendApp : public wxApp
{
public:
    bool OnInit() override
    {
        SetExitOnFrameDelete(false);
        return true;
    }
};

// The controls' compact style. The theme's least heights and padding make
// an edit, a drop-down list, a button or a check box higher than a row of
// a dialog template, and a button wider than a template leaves for its
// text, which would cut their text; here they are as high as their text
// with a little room around it, at any size of the desktop's font. The
// scroll bars of a small multi-line edit fit beside it, too.
const char* const COMPACT_STYLE = "entry { min-height: 0; padding: 2px 4px; }\n"
                                  "button { min-height: 0; padding: 2px 8px; }\n"
                                  "combobox button { padding: 0 4px; }\n"
                                  "checkbutton, radiobutton { padding-top: 0; padding-bottom: 0; }\n"
                                  "scrollbar.vertical slider { min-height: 16px; }\n"
                                  "scrollbar.horizontal slider { min-width: 16px; }\n";

// The log of wxWidgets, line by line to the backend's message sink.
class SinkLog : public wxLog
{
public:
    explicit SinkLog(WxBackend::MessageSink to) : sink(std::move(to)) {}

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        if (sink)
            sink(levelName(level) + ": " + fromWx(message));
    }

private:
    static std::string levelName(wxLogLevel level)
    {
        switch (level)
        {
        case wxLOG_FatalError:
        case wxLOG_Error:
            return "Error";
        case wxLOG_Warning:
            return "Warning";
        case wxLOG_Debug:
        case wxLOG_Trace:
            return "Debug";
        default:
            return "Message";
        }
    }

    WxBackend::MessageSink sink;
};

// Where the toolkit's assertions go while a backend with a failure handler
// runs.
WxBackend::FailureHandler* assertionSink = nullptr;

void reportAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                     const wxString& message)
{
    (*assertionSink)("wxWidgets assertion \"" + fromWx(condition) + "\" failed in " + fromWx(function) + " (" +
                     fromWx(file) + ":" + std::to_string(line) + ")" +
                     (message.empty() ? std::string() : ": " + fromWx(message)));
}

WxWindowPeer* wxPeerOf(WindowPeer* peer)
{
    return dynamic_cast<WxWindowPeer*>(peer);
}

WxWindowPeer& wxPeerOf(const Window& window)
{
    WxWindowPeer* peer = wxPeerOf(window.peer());
    if (peer == nullptr)
        throw std::logic_error("the window has no window of the wxWidgets backend");
    return *peer;
}

// A new top-level window's parent: the top-level window of the parent's.
wxWindow* topLevelParent(WindowPeer* parent)
{
    WxWindowPeer* peer = wxPeerOf(parent);
    return peer != nullptr ? wxGetTopLevelParent(&peer->window()) : nullptr;
}

// The window a message box or chooser belongs to: the active one.
wxWindow* activeWindow()
{
    wxWindow* focused = wxWindow::FindFocus();
    return focused != nullptr ? wxGetTopLevelParent(focused) : wxTheApp->GetTopWindow();
}

long frameStyle(const DialogTemplate& dialogTemplate)
{
    long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;
    if (dialogTemplate.has(resizable))
        style |= wxRESIZE_BORDER | wxMAXIMIZE_BOX | wxMINIMIZE_BOX;
    return style;
}

long messageStyle(MessageButtons buttons, MessageIcon icon)
{
    long style = 0;
    switch (buttons)
    {
    case MessageButtons::ok:
        style = wxOK;
        break;
    case MessageButtons::yesNo:
        style = wxYES_NO;
        break;
    case MessageButtons::yesNoCancel:
        style = wxYES_NO | wxCANCEL;
        break;
    }
    switch (icon)
    {
    case MessageIcon::none:
        return style | wxICON_NONE;
    case MessageIcon::stop:
        return style | wxICON_ERROR;
    case MessageIcon::question:
        return style | wxICON_QUESTION;
    case MessageIcon::exclamation:
        return style | wxICON_EXCLAMATION;
    case MessageIcon::information:
        return style | wxICON_INFORMATION;
    }
    return style;
}

int answerOf(int toolkitAnswer)
{
    switch (toolkitAnswer)
    {
    case wxID_OK:
        return IDOK;
    case wxID_YES:
        return IDYES;
    case wxID_NO:
        return IDNO;
    default:
        return IDCANCEL;
    }
}

wxString wildcardOf(const std::vector<FileFilter>& filters)
{
    wxString wildcard;
    for (const FileFilter& filter : filters)
    {
        if (!wildcard.empty())
            wildcard += "|";
        wildcard += toWx(filter.description) + "|" + toWx(filter.patterns);
    }
    return wildcard.empty() ? wxString(wxFileSelectorDefaultWildcardStr) : wildcard;
}

// The event queue ran dry: the idle pass of the layer.
void onIdle(wxIdleEvent& event)
{
    runIdleUpdates();
    event.Skip();
}

// Runs the function with an event loop active: the programs' own loop
// when one runs, else one for the call.
template <typename Function> void withEventLoop(Function function)
{
    if (wxEventLoopBase* active = wxEventLoopBase::GetActive())
    {
        function(*active);
        return;
    }
    wxGUIEventLoop loop;
    wxEventLoopActivator activate(&loop);
    function(static_cast<wxEventLoopBase&>(loop));
}
} // namespace

struct WxBackend::Toolkit
{
    FailureHandler onFailure;
    // GTK's messages, routed while this backend runs the toolkit.
    std::unique_ptr<GtkLogRoute> gtkMessages;
    // Whether this backend started the toolkit (and so shuts it down).
    bool started = false;
    wxAssertHandler_t previousAssertHandler = nullptr;
    // The help popup on show; the tip window clears it when it closes.
    wxTipWindow* popup = nullptr;
};

WxBackend::WxBackend(FailureHandler onFailure, MessageSink onToolkitMessage) : toolkit(std::make_unique<Toolkit>())
{
    if (wxTheApp != nullptr && !wxTheApp->IsGUI())
        throw std::logic_error("a console wxWidgets application runs: the window backend starts the toolkit itself");
    if (wxTheApp == nullptr)
    {
        wxApp::SetInstance(new BackendApp);
        static char programName[] = "quillfair";
        static char* arguments[] = {programName, nullptr};
        int count = 1;
        if (!wxEntryStart(count, arguments) || !wxTheApp->CallOnInit())
            throw std::runtime_error("the window toolkit cannot start: no X display (is DISPLAY set?)");
        toolkit->started = true;
        // The toolkit's own messages go to the sink, never to the terminal
        // nor to a message box of their own at some later moment.
        toolkit->gtkMessages = std::make_unique<GtkLogRoute>(onToolkitMessage);
        delete wxLog::SetActiveTarget(new SinkLog(onToolkitMessage));
        GtkStyleSheet::applyToApplication(COMPACT_STYLE);
    }
    toolkit->onFailure = std::move(onFailure);
    if (toolkit->onFailure)
    {
        assertionSink = &toolkit->onFailure;
        toolkit->previousAssertHandler = wxSetAssertHandler(reportAssertion);
    }
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    wxTheApp->Bind(wxEVT_IDLE, &onIdle);
}

WxBackend::~WxBackend()
{
    if (toolkit->popup != nullptr)
        toolkit->popup->Close();
    wxTheApp->Unbind(wxEVT_IDLE, &onIdle);
    if (toolkit->started)
    {
        wxTheApp->OnExit();
        wxEntryCleanup();
    }
    if (toolkit->onFailure)
    {
        wxSetAssertHandler(toolkit->previousAssertHandler);
        assertionSink = nullptr;
    }
}

void WxBackend::runUntilIdle()
{
    // The toolkit paints on its frame clock, a little after the events that
    // asked for it: keep dispatching until nothing has come for a while.
    constexpr int quietRoundsWanted = 10;
    constexpr int roundLimit = 300;
    withEventLoop([](wxEventLoopBase& loop) {
        int quietRounds = 0;
        for (int round = 0; round < roundLimit && quietRounds < quietRoundsWanted; ++round)
        {
            const bool pending = loop.Pending() || wxTheApp->HasPendingEvents();
            loop.Yield(true);
            quietRounds = pending ? 0 : quietRounds + 1;
            wxMilliSleep(10);
        }
    });
}

void WxBackend::callAfter(std::function<void()> function)
{
    wxTheApp->CallAfter(std::move(function));
}

namespace
{
// Draws what the window shows into the picture of its top-level window.
// The window is read through its own client area (the screen as a whole
// may still show an older window at that place).
void drawInto(wxMemoryDC& picture, const wxPoint& pictureOrigin, wxWindow& window)
{
    const wxSize size = window.GetClientSize();
    const wxPoint at = window.ClientToScreen(wxPoint(0, 0)) - pictureOrigin;
    wxClientDC shown(&window);
    picture.Blit(at.x, at.y, size.x, size.y, &shown, 0, 0);
}
} // namespace

bool WxBackend::saveScreenshot(const Window& window, const std::string& path)
{
    // The whole top-level window, so that a frame's menu bar (which lies
    // outside its client area) is in the picture too.
    wxWindow* top = wxGetTopLevelParent(&wxPeerOf(window).window());
    const wxRect area = top->GetRect();
    if (area.IsEmpty())
        return false;
    wxBitmap bitmap(area.GetSize());
    {
        wxMemoryDC picture(bitmap);
        picture.SetBackground(*wxBLACK_BRUSH);
        picture.Clear();
        drawInto(picture, area.GetPosition(), *top);
        auto* frame = dynamic_cast<wxFrame*>(top);
        if (frame != nullptr && frame->GetMenuBar() != nullptr)
            drawInto(picture, area.GetPosition(), *frame->GetMenuBar());
    }
    // A file that cannot be written is the caller's to report.
    wxLogNull quiet;
    return bitmap.ConvertToImage().SaveFile(toWx(path), wxBITMAP_TYPE_PNG);
}

bool writeScreenshot(Window& window, const std::string& path)
{
    auto* windows = dynamic_cast<WxBackend*>(&backend());
    if (windows == nullptr)
        throw std::logic_error("a screenshot needs the wxWidgets backend");
    windows->runUntilIdle();
    return windows->saveScreenshot(window, path);
}

wxWindow* WxBackend::nativeWindow(const Window& window)
{
    WxWindowPeer* peer = wxPeerOf(window.peer());
    return peer != nullptr ? &peer->host() : nullptr;
}

wxWindow* WxBackend::controlWindow(const Window& window, int id)
{
    WxWindowPeer* peer = wxPeerOf(window.peer());
    return peer != nullptr ? peer->controlWindow(id) : nullptr;
}

std::vector<wxWindow*> WxBackend::controlWindows(const Window& window, int id)
{
    WxWindowPeer* peer = wxPeerOf(window.peer());
    return peer != nullptr ? peer->controlWindows(id) : std::vector<wxWindow*>();
}

std::unique_ptr<WindowPeer> WxBackend::createDialog(Window& owner, const DialogTemplate& dialogTemplate,
                                                     WindowPeer* parent, WindowRole role)
{
    if (role == WindowRole::page)
    {
        auto* sheet = dynamic_cast<WxSheetPeer*>(parent);
        auto* page = dynamic_cast<PropertyPage*>(&owner);
        if (sheet == nullptr || page == nullptr || page->sheet() == nullptr)
            throw std::logic_error("property page \"" + dialogTemplate.caption + "\" outside a sheet");
        // The page fills its tab's area.
        wxWindow& area = sheet->pageArea(page->sheet()->GetPageIndex(page));
        auto* panel = new wxPanel(&area);
        panel->Hide();
        auto* fill = new wxBoxSizer(wxVERTICAL);
        // The page is hidden until the sheet shows it; its place is kept.
        fill->Add(panel, 1, wxEXPAND | wxRESERVE_SPACE_EVEN_IF_HIDDEN);
        area.SetSizer(fill);
        area.Layout();
        return std::make_unique<WxWindowPeer>(owner, panel, panel, dialogTemplate);
    }
    wxWindow* parentWindow = topLevelParent(parent);
    const long style = frameStyle(dialogTemplate);
    wxWindow* window = nullptr;
    wxWindow* host = nullptr;
    if (dialogTemplate.menu)
    {
        // A wxDialog holds no menu bar: a frame, run modally when modal.
        auto* frame = new wxFrame(parentWindow, wxID_ANY, toWx(dialogTemplate.caption), wxDefaultPosition,
                                  wxDefaultSize, style | (parentWindow != nullptr ? wxFRAME_FLOAT_ON_PARENT : 0));
        window = frame;
        host = new wxPanel(frame);
    }
    else
    {
        window = new wxDialog(parentWindow, wxID_ANY, toWx(dialogTemplate.caption), wxDefaultPosition,
                              wxDefaultSize, style);
        host = window;
    }
    if (dialogTemplate.has(contextHelp))
        window->SetExtraStyle(window->GetExtraStyle() | wxWS_EX_CONTEXTHELP);
    return std::make_unique<WxWindowPeer>(owner, window, host, dialogTemplate);
}

std::unique_ptr<SheetPeer> WxBackend::createSheet(Window& owner, const std::string& caption, WindowPeer& parent)
{
    wxWindow& parentHost = wxPeerOf(&parent)->host();
    auto* panel = new wxPanel(&parentHost, wxID_ANY, wxPoint(0, 0), parentHost.GetClientSize());
    auto* notebook = new wxNotebook(panel, wxID_ANY, wxPoint(0, 0), panel->GetClientSize());
    return std::make_unique<WxSheetPeer>(owner, panel, notebook, caption);
}

std::unique_ptr<StatusBarPeer> WxBackend::createStatusBar(Window& owner, WindowPeer& parent, int id)
{
    wxWindow& parentHost = wxPeerOf(&parent)->host();
    // No size grip: the bar lies along a dialog, not a frame's edge.
    auto* bar = new wxStatusBar(&parentHost, toolkitIdOf(id), wxSTB_SHOW_TIPS | wxSTB_ELLIPSIZE_END | wxFULL_REPAINT_ON_RESIZE);
    return std::make_unique<WxStatusBarPeer>(owner, bar, &parentHost);
}

int WxBackend::runModal(Window& dialog)
{
    WxWindowPeer& peer = wxPeerOf(dialog);
    wxWindow& window = peer.window();
    if (auto* modalDialog = dynamic_cast<wxDialog*>(&window))
        return modalDialog->ShowModal();
    // A frame: every other window is disabled while its own loop runs.
    wxWindowDisabler disableOthers(&window);
    window.Show();
    window.Raise();
    wxGUIEventLoop loop;
    peer.modalLoop = &loop;
    const int result = loop.Run();
    peer.modalLoop = nullptr;
    window.Hide();
    return result;
}

void WxBackend::endModal(Window& dialog, int result)
{
    WxWindowPeer& peer = wxPeerOf(dialog);
    if (auto* modalDialog = dynamic_cast<wxDialog*>(&peer.window()))
    {
        if (modalDialog->IsModal())
            modalDialog->EndModal(result);
    }
    else if (peer.modalLoop != nullptr)
    {
        peer.modalLoop->ScheduleExit(result);
    }
}

int WxBackend::messageBox(const std::string& text, const std::string& caption, MessageButtons buttons,
                          MessageIcon icon)
{
    wxMessageDialog box(activeWindow(), toWx(text), toWx(caption), messageStyle(buttons, icon));
    return answerOf(box.ShowModal());
}

std::vector<std::string> WxBackend::chooseFiles(const FileChooser& chooser)
{
    const long style = wxFD_OPEN | wxFD_FILE_MUST_EXIST | (chooser.multiSelect ? wxFD_MULTIPLE : 0);
    wxFileDialog dialog(activeWindow(), chooser.title.empty() ? wxString(wxFileSelectorPromptStr) : toWx(chooser.title),
                        toWx(chooser.initialFolder), wxString(), wildcardOf(chooser.filters), style);
    if (dialog.ShowModal() != wxID_OK)
        return {};
    wxArrayString paths;
    dialog.GetPaths(paths);
    std::vector<std::string> chosen;
    for (const wxString& path : paths)
        chosen.push_back(fromWx(path));
    return chosen;
}

std::optional<std::string> WxBackend::chooseFolder(const FolderChooser& chooser)
{
    wxDirDialog dialog(activeWindow(), chooser.title.empty() ? wxString(wxDirSelectorPromptStr) : toWx(chooser.title),
                       toWx(chooser.initialFolder), wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return fromWx(dialog.GetPath());
}

bool WxBackend::showHelpPopup(const std::string& text, const Point& at)
{
    wxWindow* window = activeWindow();
    if (window == nullptr)
        return false;
    // The tip window of the toolkit's simple help provider, made here: the
    // provider puts it at the mouse pointer, and the popup belongs at the
    // point (the quarter point of a control, say). One at a time.
    if (toolkit->popup != nullptr)
        toolkit->popup->Close();
    toolkit->popup = new wxTipWindow(window, toWx(text), 300, &toolkit->popup);
    toolkit->popup->Move(at.x, at.y);
    return true;
}

bool WxBackend::openHelpPage(const std::string& path)
{
    // A browser that cannot be started is the caller's to report.
    wxLogNull quiet;
    return wxLaunchDefaultBrowser(wxFileName::FileNameToURL(wxFileName(toWx(path))));
}

void WxBackend::pumpMessages()
{
    withEventLoop([](wxEventLoopBase& loop) { loop.Yield(true); });
}

std::vector<Rect> WxBackend::displayAreas() const
{
    std::vector<Rect> areas;
    for (unsigned index = 0; index < wxDisplay::GetCount(); ++index)
    {
        const wxRect area = wxDisplay(index).GetGeometry();
        areas.push_back(rectOf(area.x, area.y, area.width, area.height));
    }
    return areas;
}

} // namespace Ui
