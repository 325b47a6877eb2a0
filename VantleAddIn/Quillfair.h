#pragma once

#include "AddInOptions.h"
#include "IQuillfair.h"

#include "Com_DispatchTable.h"
#include "Com_Module.h"
#include "Com_Ptr.h"
#include "Com_ReferenceCount.h"
#include "DevStudio_ObjectModel.h"

#include "VantleUI_PropertySetStore.h"
#include "workspace/WWhizInterface.h"

#include <string>
#include <vector>

class FileProgressDlg;

namespace Base {
class FunctionTrace;
}

namespace Ui
{
class Window;
}

// The add-in object, the one class its module serves. The host connects
// it through IDSAddIn: it registers its five commands (IQuillfair) with
// their toolbar buttons, listens to the application's events
// (IApplicationEvents), and reads the scheme store and its options. Its
// identity (IUnknown) and its IDispatch are the IQuillfair part; each of
// the two dispatch interfaces answers its own members only.
//
// The format commands format the active editor document, the files of the
// active project or those of the whole workspace; DocumentOpen formats a
// document's editor text as it opens, BeforeDocumentClose its file on disk.
class Quillfair final : public DevStudio::ApplicationEventsSink,
                        public IDSAddIn,
                        public Com::DispatchImpl<IQuillfair, Quillfair>
{
public:
    // Sets the busy flag for its scope and puts back what was there
    // before, so that a handler run from inside a command's message pump
    // leaves that command guarded.
    class BusyGuard
    {
    public:
        explicit BusyGuard(Quillfair* addIn) : owner(addIn), wasBusy(addIn->IsBusy()) { owner->SetBusy(); }
        ~BusyGuard()
        {
            if (!wasBusy)
                owner->ClearBusy();
        }
        BusyGuard(const BusyGuard&) = delete;
        BusyGuard& operator=(const BusyGuard&) = delete;

    private:
        Quillfair* owner;
        bool wasBusy;
    };

    // A new object holds no reference: the creator takes the first.
    Quillfair();

    // IUnknown.
    HRESULT QueryInterface(REFIID iid, void** object) override;
    unsigned long AddRef() override;
    unsigned long Release() override;

    // The command interface's dispatch table (QuillfairLib), for the
    // IDispatch of the IQuillfair part.
    static const Com::DispatchTable<Quillfair>& dispatchTable();

    // IApplicationEvents: DocumentOpen and BeforeDocumentClose format with
    // their schemes; the others do nothing.
    HRESULT BeforeBuildStart() override;
    HRESULT BuildFinish(long errors, long warnings) override;
    HRESULT BeforeApplicationShutDown() override;
    HRESULT DocumentOpen(IDispatch* document) override;
    HRESULT BeforeDocumentClose(IDispatch* document) override;
    HRESULT DocumentSave(IDispatch* document) override;
    HRESULT NewDocument(IDispatch* document) override;
    HRESULT WindowActivate(IDispatch* window) override;
    HRESULT WindowDeactivate(IDispatch* window) override;
    HRESULT WorkspaceOpen() override;
    HRESULT WorkspaceClose() override;
    HRESULT NewWorkspace() override;

    // Formats a file on disk in place (FileFormatter); a file whose
    // extension is not listed is passed over without a word. Always S_OK:
    // failures are Output lines, and a file that cannot be read is also
    // shown in a box.
    virtual HRESULT FormatFile(const std::string& path, Vantle::PropertySet* scheme, FileProgressDlg* progress);
    // Formats an editor document's text (DocumentFormatter), when it is a
    // text document. Always S_OK: failures are Output lines.
    virtual HRESULT FormatDocument(Com::Ptr<IDispatch> document, Vantle::PropertySet* scheme,
                                   FileProgressDlg* progress);

    // Whether the path's extension is one of the options' list.
    bool IsFileExtensionValid(const std::string& path) const;
    // Whether the document is a text document with a full name naming a
    // file the user may read and write.
    bool IsDocumentAccessible(const Com::Ptr<IDispatch>& document) const;
    // Whether the document is a text document whose full name has a listed
    // extension.
    bool IsDocumentExtensionValid(const Com::Ptr<IDispatch>& document) const;

    // IDSAddIn. OnConnection returns the last registration result, with
    // *onConnection saying whether it succeeded; S_FALSE with
    // *onConnection untouched and nothing registered when the
    // workspace-reader plug-in cannot be loaded; after any other failure
    // the result of that failure (its message shown), *onConnection
    // untouched. The scheme store and the options are read whether or not
    // the registration succeeded, the options also when the store failed.
    HRESULT OnConnection(IApplication* application, VARIANT_BOOL firstTime, long cookie,
                         VARIANT_BOOL* onConnection) override;
    // Unloads the plug-in, ends the event connection and switches the
    // trace off. What the host registered stays: the host drops it.
    HRESULT OnDisconnection(VARIANT_BOOL lastTime) override;

    // IQuillfair.
    HRESULT FormatActiveDocument() override;
    HRESULT FormatActiveProject() override;
    HRESULT FormatActiveWorkspace() override;
    // The Options dialog; S_OK at once while another command runs.
    HRESULT ShowOptions() override;
    // The add-in has no messages window of its own: does nothing.
    HRESULT ShowMessages() override;
    // The add-in's help page.
    HRESULT ShowHelp() override;

    void ReadRegOptions();
    void WriteRegOptions();
    // One message to the Output window, when its severity passes the
    // threshold and the host is known; no line end is added.
    void OutputMessage(const std::string& text, int severity);
    // An Output-window line at severity that the command's trace keeps too.
    void reportLine(Base::FunctionTrace& trace, const std::string& line, int severity);
    // Runs every waiting event of the shared message queue.
    void PumpMessages(Ui::Window* dialog);

    bool IsBusy() const { return busy; }
    void SetBusy() { busy = true; }
    void ClearBusy() { busy = false; }

private:
    ~Quillfair();

    HRESULT connect(VARIANT_BOOL firstTime, VARIANT_BOOL* onConnection);
    HRESULT registerCommands(VARIANT_BOOL firstTime, Base::FunctionTrace& trace);
    void readSchemes();
    // For the project and workspace commands: false when there is no
    // OnFormat scheme (shown) or no workspace reader (silent).
    bool mayFormatWorkspace();
    // Formats the files with the OnFormat scheme, passing over project and
    // workspace entries, with waiting events handled before each; a cancel
    // seen there writes the cancel text and ends the files.
    void formatFiles(const std::vector<std::string>& files, FileProgressDlg& progress);
    // FormatActiveDocument once it holds the busy flag.
    void formatActiveDocument(Base::FunctionTrace& trace);
    // The event's work: formats the document with the scheme when it is a
    // file of a listed extension that may be changed.
    void formatOnEvent(IDispatch* document, Vantle::PropertySet* scheme, const std::string& announcement,
                       bool editorText);
    IUnknown* identity() { return static_cast<IQuillfair*>(this); }

    Com::ReferenceCount references;
    Com::Module::Lock moduleLock;

    Com::Ptr<IApplication> application;
    long addInCookie = 0;
    // 0 while no connection to the application's events is made.
    DWORD eventsCookie = 0;
    VantleUI::PropertySetStore store;
    AddInOptions options;
    bool busy = false;
    WWhizInterface* workspaceReader = nullptr;
};
