#pragma once

#include "Com_IConnectionPointContainer.h"
#include "Com_ModuleInstance.h"
#include "Com_Ptr.h"
#include "Com_ReferenceCount.h"
#include "DevStudio_EventsConnectionPoint.h"
#include "DevStudio_FailurePlan.h"
#include "DevStudio_GlyphStrip.h"
#include "DevStudio_ObjectModel.h"
#include "DevStudio_TextDocument.h"
#include "DevStudio_Window.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace DevStudio
{

// The stand-in host's application object: what add-ins register with it
// (add-in information, commands, toolbar buttons), its Output window, and
// its one connection point, for IApplicationEvents. The application's own
// dispatch methods are not implemented (E_NOTIMPL): add-ins call it
// through IApplication.
//
// The driving side (AddInDriver, the tests) gives each add-in a cookie,
// runs commands by name, fires events, and drops what an add-in registered
// when it is unloaded. It also works the editor as a user would: opens
// files and new documents, opens windows of other types, activates and
// closes them, firing the events an add-in hears.
class Application final : public IApplication, public IConnectionPointContainer, public IHostWorkspace
{
public:
    // A command as AddCommand recorded it: the four fields of its command
    // string, the dispatch method that runs it, its glyph index and the
    // cookie of its add-in.
    struct Command
    {
        std::string name;
        std::string buttonText;
        std::string statusBarText;
        std::string tooltip;
        std::string method;
        long glyph;
        long cookie;
    };

    struct CommandBarButton
    {
        std::string command;
        long glyph;
        long cookie;
    };

    // What SetAddInInfo registered.
    struct AddInInfo
    {
        HINSTANCE instance;
        Com::Ptr<IDispatch> commands;
        GlyphStrip mediumGlyphs;
        GlyphStrip largeGlyphs;
    };

    // The glyph heights of the two strips.
    static constexpr int MEDIUM_GLYPH_SIZE = 16;
    static constexpr int LARGE_GLYPH_SIZE = 32;

    static Com::Ptr<Application> create();

    FailurePlan& failures() { return failures_; }

    // A new add-in cookie, never 0.
    long registerAddIn();
    // Forgets the add-in: its cookie, commands, buttons and command
    // dispatch, so that nothing reaches it any more and nothing of it is
    // kept alive.
    void dropAddIn(long cookie);

    // Runs a command as the user would: its method, looked up by name on
    // its add-in's command dispatch and invoked. E_INVALIDARG for an
    // unknown command; otherwise the lookup's or the method's result.
    HRESULT runCommand(const std::string& name);

    // Calls event on every advised sink, in the order they advised; their
    // results in that order.
    std::vector<HRESULT> fireEvent(const std::function<HRESULT(IApplicationEvents&)>& event);

    // Opens the file in a new editor window, which becomes active, then
    // fires DocumentOpen. Null, and nothing opened, when the file is no
    // regular file that can be read.
    Com::Ptr<TextDocument> openDocument(const std::string& path);
    // A new empty document in a new active editor window; fires
    // NewDocument.
    Com::Ptr<TextDocument> newDocument();
    // A new active window of the type that shows no document.
    Com::Ptr<Window> openWindow(const std::string& type);
    void activate(Window& window);
    // Activates the document's editor window.
    void activate(TextDocument& document);
    // Fires BeforeDocumentClose, then closes the document and its window;
    // the last window opened before it becomes active.
    void closeDocument(TextDocument& document);
    // Opens the workspace with its active project (paths of a .dsw and a
    // .dsp, the project "" for none), firing WorkspaceOpen; closes it,
    // firing WorkspaceClose.
    void openWorkspace(const std::string& workspace, const std::string& activeProject);
    void closeWorkspace();
    // The window now active; null when none.
    const Com::Ptr<Window>& activeWindow() const { return activeWindow_; }

    const std::vector<Command>& commands() const { return commands_; }
    const std::vector<CommandBarButton>& buttons() const { return buttons_; }
    const std::vector<std::string>& outputLines() const { return outputLines_; }
    // Null before SetAddInInfo succeeded for the cookie.
    const AddInInfo* addInInfo(long cookie) const;
    std::size_t eventSinkCount() const { return events_.connectionCount(); }

    // IUnknown
    HRESULT QueryInterface(REFIID iid, void** object) override;
    unsigned long AddRef() override;
    unsigned long Release() override;

    // IDispatch
    HRESULT GetTypeInfoCount(unsigned* count) override;
    HRESULT GetTypeInfo(unsigned index, LCID locale, ITypeInfo** typeInfo) override;
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, unsigned count, LCID locale, DISPID* ids) override;
    HRESULT Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments,
                   VARIANT* result) override;

    // IApplication
    HRESULT SetAddInInfo(long instance, IDispatch* commands, long mediumBitmap, long largeBitmap,
                         long cookie) override;
    HRESULT AddCommand(BSTR commandString, BSTR method, long glyph, long cookie, VARIANT_BOOL* ok) override;
    HRESULT AddCommandBarButton(long buttonType, BSTR commandName, long cookie) override;
    HRESULT PrintToOutputWindow(BSTR text) override;
    HRESULT get_ActiveWindow(IDispatch** window) override;
    HRESULT get_ActiveDocument(IDispatch** document) override;

    // IConnectionPointContainer
    HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

    // IHostWorkspace
    HRESULT get_WorkspacePath(BSTR* path) override;
    HRESULT get_ActiveProjectPath(BSTR* path) override;

private:
    Application();
    ~Application();

    // The add-in's record when the cookie is one the host gave.
    std::optional<AddInInfo>* findAddIn(long cookie);
    const Command* findCommand(const std::string& name) const;
    Com::Ptr<TextDocument> openEditor(const std::string& path, std::string bytes);

    Com::ReferenceCount references_;
    FailurePlan failures_;
    EventsConnectionPoint events_;
    long lastCookie_ = 0;
    // Every registered cookie, with its add-in information once set.
    std::map<long, std::optional<AddInInfo>> addIns_;
    std::vector<Command> commands_;
    std::vector<CommandBarButton> buttons_;
    std::vector<std::string> outputLines_;
    // The open windows, the last opened last.
    std::vector<Com::Ptr<Window>> windows_;
    Com::Ptr<Window> activeWindow_;
    std::string workspacePath_;
    std::string activeProjectPath_;
};

} // namespace DevStudio
