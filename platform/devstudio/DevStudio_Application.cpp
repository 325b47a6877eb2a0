/*
 * Implements the host application object that add-ins talk to. Add-ins register through the
 * IApplication methods: SetAddInInfo, AddCommand, AddCommandBarButton and PrintToOutputWindow.
 * These methods fill a map from cookie to optional add-in information, plus vectors of commands,
 * buttons and output lines. Each interface call first asks failures_.countCall, which can make the
 * call answer a planned result and do nothing else. The driving side registers and drops cookies,
 * runs commands through the owning add-in's dispatch, and opens, activates and closes windows and
 * documents. It also opens and closes the workspace, and fires events to the sinks advised on
 * events_. The object counts its own references and deletes itself when Release reaches zero.
 */
#include "DevStudio_Application.h"

#include "Com_Bstr.h"
#include "FileSystem.h"

#include <algorithm>
#include <climits>

namespace {

const char FIELD_SEPARATOR = '\n';
const std::size_t COMMAND_STRING_FIELDS = 4;

// Splits on newlines, keeping empty fields: "a\nb\n" gives "a", "b" and "" (three fields), and an
// empty text gives one empty field.
std::vector<std::string> splitFields(const std::string& text)
{
    std::vector<std::string> fields;
    std::string::size_type begin = 0;
    for (;;)
    {
        const std::string::size_type end = text.find(FIELD_SEPARATOR, begin);
        fields.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos)
            return fields;
        begin = end + 1;
    }
}

// The strip of a module's bitmap resource, none when the module has no such
// resource or it is not a strip of glyphs of that size.
std::optional<DevStudio::GlyphStrip> readGlyphStrip(HINSTANCE instance, long resourceId, int glyphSize)
{
    // A missing resource comes back as an empty Resource, and fromBitmap decides what that yields.
    const ModuleInstance::Resource resource = instance->findResource(RT_BITMAP, resourceId);
    return DevStudio::GlyphStrip::fromBitmap(resource.bytes, resource.size, glyphSize);
}

} // namespace

namespace DevStudio
{

Com::Ptr<Application> Application::create()
{
    // The constructor is private, so create is the only way to make an Application; Release
    // deletes it.
    return Com::Ptr<Application>(new Application());
}

// events_ is declared after failures_, so failures_ is already constructed when events_ receives
// it.
Application::Application() : events_(static_cast<IApplication&>(*this), failures_) {}

Application::~Application()
{
    // Documents an add-in still holds must not call back into a host
    // that is gone.
    for (const Com::Ptr<Window>& window : windows_)
    {
        // Each window is closed, and then the document it shows, if it has one.
        window->close();
        if (window->document())
            window->document()->close();
    }
}

long Application::registerAddIn()
{
    // The counter skips 0 and any cookie still registered, wrapping from LONG_MAX to 1: with
    // LONG_MAX last and 1 still in use, the new cookie is 2.
    do
        lastCookie_ = lastCookie_ == LONG_MAX ? 1 : lastCookie_ + 1;
    while (addIns_.count(lastCookie_) != 0);
    // The record stays empty until SetAddInInfo succeeds for this cookie.
    addIns_.emplace(lastCookie_, std::nullopt);
    return lastCookie_;
}

void Application::dropAddIn(long cookie)
{
    // A generic lambda, so one predicate serves both Command and CommandBarButton.
    const auto ofCookie = [cookie](const auto& item) { return item.cookie == cookie; };
    buttons_.erase(std::remove_if(buttons_.begin(), buttons_.end(), ofCookie), buttons_.end());
    commands_.erase(std::remove_if(commands_.begin(), commands_.end(), ofCookie), commands_.end());
    // The record goes last and outside the map: releasing the dispatch may
    // destroy the add-in's object, which may call back into the host.
    const auto found = addIns_.find(cookie);
    if (found == addIns_.end())
        return;
    // Because the entry is erased first, a callback made while dropped is destroyed at return
    // finds the cookie gone.
    std::optional<AddInInfo> dropped = std::move(found->second);
    addIns_.erase(found);
}

std::optional<Application::AddInInfo>* Application::findAddIn(long cookie)
{
    const auto found = addIns_.find(cookie);
    // Points at the optional itself, so a registered cookie is found even before SetAddInInfo;
    // addInInfo, by contrast, also needs the record to be set.
    return found == addIns_.end() ? nullptr : &found->second;
}

const Application::AddInInfo* Application::addInInfo(long cookie) const
{
    const auto found = addIns_.find(cookie);
    return found == addIns_.end() || !found->second ? nullptr : &*found->second;
}

const Application::Command* Application::findCommand(const std::string& name) const
{
    const auto found = std::find_if(commands_.begin(), commands_.end(),
                                    [&name](const Command& command) { return command.name == name; });
    return found == commands_.end() ? nullptr : &*found;
}

HRESULT Application::runCommand(const std::string& name)
{
    const Command* command = findCommand(name);
    // A command whose add-in has no record (for example, one already dropped) is reported as
    // unknown.
    const AddInInfo* info = command ? addInInfo(command->cookie) : nullptr;
    if (!info)
        return E_INVALIDARG;
    // Both are held for the call: the command may unload its own add-in.
    Com::Ptr<Application> self(this);
    Com::Ptr<IDispatch> target = info->commands;
    Com::Bstr method(command->method);
    LPOLESTR names[] = {method.get()};
    DISPID id = DISPID_UNKNOWN;
    // One name and locale 0; a name the dispatch does not know fails here, and its result is
    // returned.
    const HRESULT found = target->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
    if (FAILED(found))
        return found;
    // No positional and no named arguments.
    DISPPARAMS noArguments = {nullptr, nullptr, 0, 0};
    VARIANT result;
    VariantInit(&result);
    const HRESULT invoked = target->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &noArguments, &result);
    // Whatever the method returned is freed, since only the HRESULT reaches the caller.
    VariantClear(&result);
    return invoked;
}

std::vector<HRESULT> Application::fireEvent(const std::function<HRESULT(IApplicationEvents&)>& event)
{
    // Holds this object for the loop, since a sink may release the host's last other reference.
    Com::Ptr<Application> self(this);
    std::vector<HRESULT> results;
    for (const Com::Ptr<IApplicationEvents>& sink : events_.sinks())
        results.push_back(event(*sink));
    return results;
}

HRESULT Application::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (iid == IID_IUnknown)
        *object = static_cast<IUnknown*>(static_cast<IApplication*>(this));
    else if (iid == IID_IDispatch)
        *object = static_cast<IDispatch*>(this);
    else if (iid == IID_IApplication)
        *object = static_cast<IApplication*>(this);
    else if (iid == IID_IConnectionPointContainer)
        *object = static_cast<IConnectionPointContainer*>(this);
    else if (iid == IID_IHostWorkspace)
        *object = static_cast<IHostWorkspace*>(this);
    else
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // One count serves every interface.
    AddRef();
    return S_OK;
}

unsigned long Application::AddRef()
{
    return references_.increment();
}

unsigned long Application::Release()
{
    const unsigned long left = references_.decrement();
    // After delete, only the local is used.
    if (left == 0)
        delete this;
    return left;
}

HRESULT Application::GetTypeInfoCount(unsigned*)
{
    return E_NOTIMPL;
}

HRESULT Application::GetTypeInfo(unsigned, LCID, ITypeInfo**)
{
    return E_NOTIMPL;
}

HRESULT Application::GetIDsOfNames(REFIID, LPOLESTR*, unsigned, LCID, DISPID*)
{
    return E_NOTIMPL;
}

HRESULT Application::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*)
{
    return E_NOTIMPL;
}

HRESULT Application::SetAddInInfo(long instance, IDispatch* commands, long mediumBitmap, long largeBitmap,
                                  long cookie)
{
    HRESULT planned = S_OK;
    // When countCall returns true, planned holds the result to give, and the call changes nothing.
    if (failures_.countCall(HostCall::SetAddInInfo, planned))
        return planned;
    std::optional<AddInInfo>* addIn = findAddIn(cookie);
    const HINSTANCE module = instanceFromLong(instance);
    // The cookie must have come from registerAddIn, though a record already set may be replaced.
    if (!addIn || !commands || !module)
        return E_INVALIDARG;
    std::optional<GlyphStrip> medium = readGlyphStrip(module, mediumBitmap, MEDIUM_GLYPH_SIZE);
    std::optional<GlyphStrip> large = readGlyphStrip(module, largeBitmap, LARGE_GLYPH_SIZE);
    // Both strips must read and hold as many glyphs: a medium strip of 5 and a large one of 4 is
    // rejected.
    if (!medium || !large || medium->glyphCount() != large->glyphCount())
        return E_INVALIDARG;
    *addIn = AddInInfo{module, Com::Ptr<IDispatch>(commands), std::move(*medium), std::move(*large)};
    return S_OK;
}

HRESULT Application::AddCommand(BSTR commandString, BSTR method, long glyph, long cookie, VARIANT_BOOL* ok)
{
    if (!ok)
        return E_POINTER;
    *ok = VARIANT_FALSE;
    HRESULT planned = S_OK;
    if (failures_.countCall(HostCall::AddCommand, planned))
        return planned;
    const AddInInfo* info = addInInfo(cookie);
    const std::vector<std::string> fields = splitFields(Com::toString(commandString));
    const std::string methodName = Com::toString(method);
    // The method is looked up by its name as a C string: no zero byte in it.
    if (!info || fields.size() != COMMAND_STRING_FIELDS || fields[0].empty() || findCommand(fields[0]) ||
        methodName.empty() || methodName.find('\0') != std::string::npos || glyph < 0 ||
        glyph >= info->mediumGlyphs.glyphCount())
        return E_INVALIDARG;
    commands_.push_back(Command{fields[0], fields[1], fields[2], fields[3], methodName, glyph, cookie});
    *ok = VARIANT_TRUE;
    return S_OK;
}

HRESULT Application::AddCommandBarButton(long buttonType, BSTR commandName, long cookie)
{
    HRESULT planned = S_OK;
    if (failures_.countCall(HostCall::AddCommandBarButton, planned))
        return planned;
    const Command* command = findCommand(Com::toString(commandName));
    // Only a glyph button is accepted, and only for a command of the same cookie.
    if (buttonType != COMMAND_BAR_GLYPH_BUTTON || !command || command->cookie != cookie)
        return E_INVALIDARG;
    // The button takes the command's glyph.
    buttons_.push_back(CommandBarButton{command->name, command->glyph, cookie});
    return S_OK;
}

HRESULT Application::PrintToOutputWindow(BSTR text)
{
    HRESULT planned = S_OK;
    if (failures_.countCall(HostCall::PrintToOutputWindow, planned))
        return planned;
    // Each call adds one line, the text unchanged.
    outputLines_.push_back(Com::toString(text));
    return S_OK;
}

Com::Ptr<TextDocument> Application::openEditor(const std::string& path, std::string bytes)
{
    Com::Ptr<TextDocument> document = TextDocument::create(*this, path, std::move(bytes));
    // The new window goes last in windows_, which closeDocument relies on when it picks the next
    // active window.
    windows_.push_back(Window::create(failures_, Window::TEXT_TYPE, document));
    activeWindow_ = windows_.back();
    return document;
}

Com::Ptr<TextDocument> Application::openDocument(const std::string& path)
{
    std::string bytes;
    FileStatus status;
    // An unreadable path opens nothing and fires no event.
    if (!readRegularFile(path, bytes, status))
        return nullptr;
    Com::Ptr<TextDocument> document = openEditor(path, std::move(bytes));
    // Fired after the window is active, so a sink calling get_ActiveDocument sees the new
    // document.
    fireEvent([&document](IApplicationEvents& sink) {
        return sink.DocumentOpen(static_cast<ITextDocument*>(document.get()));
    });
    return document;
}

Com::Ptr<TextDocument> Application::newDocument()
{
    Com::Ptr<TextDocument> document = openEditor(std::string(), std::string());
    fireEvent([&document](IApplicationEvents& sink) {
        return sink.NewDocument(static_cast<ITextDocument*>(document.get()));
    });
    return document;
}

Com::Ptr<Window> Application::openWindow(const std::string& type)
{
    windows_.push_back(Window::create(failures_, type, nullptr));
    activeWindow_ = windows_.back();
    return activeWindow_;
}

void Application::activate(Window& window)
{
    // A window not in windows_ leaves the active window as it was.
    for (const Com::Ptr<Window>& open : windows_)
        if (open.get() == &window)
            activeWindow_ = open;
}

void Application::activate(TextDocument& document)
{
    for (const Com::Ptr<Window>& open : windows_)
        if (open->document().get() == &document)
            activeWindow_ = open;
}

void Application::closeDocument(TextDocument& document)
{
    // Keeps the document alive through the event and the close, even if a sink releases it.
    Com::Ptr<TextDocument> held(&document);
    fireEvent([&document](IApplicationEvents& sink) {
        // The event fires even for a document with no open window; the function then returns
        // without closing anything.
        return sink.BeforeDocumentClose(static_cast<ITextDocument*>(&document));
    });
    const auto found = std::find_if(windows_.begin(), windows_.end(), [&document](const Com::Ptr<Window>& window) {
        return window->document().get() == &document;
    });
    if (found == windows_.end())
        return;
    // Holds the window through close after it leaves the vector.
    Com::Ptr<Window> closing = *found;
    windows_.erase(found);
    closing->close();
    document.close();
    // Only when the closed window was active does the last window remaining in windows_ become
    // active.
    if (activeWindow_.get() == closing.get())
        activeWindow_ = windows_.empty() ? nullptr : windows_.back();
}

HRESULT Application::get_ActiveWindow(IDispatch** window)
{
    if (!window)
        return E_POINTER;
    *window = nullptr;
    HRESULT planned = S_OK;
    if (failures_.countCall(HostCall::ActiveWindow, planned))
        return planned;
    if (activeWindow_)
        *window = Com::Ptr<Window>(activeWindow_).detach();
    return S_OK;
}

HRESULT Application::get_ActiveDocument(IDispatch** document)
{
    if (!document)
        return E_POINTER;
    *document = nullptr;
    HRESULT planned = S_OK;
    if (failures_.countCall(HostCall::ActiveDocument, planned))
        return planned;
    // An active window that shows no document answers S_OK with null.
    if (activeWindow_ && activeWindow_->document())
        *document = static_cast<ITextDocument*>(Com::Ptr<TextDocument>(activeWindow_->document()).detach());
    return S_OK;
}

void Application::openWorkspace(const std::string& workspace, const std::string& activeProject)
{
    // Set before the event, so sinks reading the paths see the new ones.
    workspacePath_ = workspace;
    activeProjectPath_ = activeProject;
    fireEvent([](IApplicationEvents& sink) { return sink.WorkspaceOpen(); });
}

void Application::closeWorkspace()
{
    // Fired before clearing, so sinks still read the closing workspace's paths.
    fireEvent([](IApplicationEvents& sink) { return sink.WorkspaceClose(); });
    workspacePath_.clear();
    activeProjectPath_.clear();
}

namespace
{
// The out pointer is nulled before the planned-failure check; a failed allocation answers
// E_OUTOFMEMORY.
HRESULT answerPath(FailurePlan& failures, HostCall call, const std::string& path, BSTR* answer)
{
    if (!answer)
        return E_POINTER;
    *answer = nullptr;
    HRESULT planned = S_OK;
    if (failures.countCall(call, planned))
        return planned;
    *answer = Com::allocBstr(path);
    return *answer ? S_OK : E_OUTOFMEMORY;
}
} // namespace

HRESULT Application::get_WorkspacePath(BSTR* path)
{
    return answerPath(failures_, HostCall::WorkspacePath, workspacePath_, path);
}

HRESULT Application::get_ActiveProjectPath(BSTR* path)
{
    return answerPath(failures_, HostCall::ActiveProjectPath, activeProjectPath_, path);
}

HRESULT Application::FindConnectionPoint(REFIID iid, IConnectionPoint** point)
{
    if (!point)
        return E_POINTER;
    *point = nullptr;
    HRESULT planned = S_OK;
    if (failures_.countCall(HostCall::FindConnectionPoint, planned))
        return planned;
    // The only connection point is for IApplicationEvents.
    if (iid != IID_IApplicationEvents)
        return CONNECT_E_NOCONNECTION;
    // events_ is a member, so the caller's reference is counted on it before its address is handed
    // out.
    events_.AddRef();
    *point = &events_;
    return S_OK;
}

} // namespace DevStudio
