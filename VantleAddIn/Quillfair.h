#pragma once

#include "AddInOptions.h"
#include "IQuillfair.h"

#include "Com_Module.h"
#include "Com_Ptr.h"
#include "Com_ReferenceCount.h"
#include "DevStudio_ObjectModel.h"

#include "VantleUI_PropertySetStore.h"
#include "workspace/WWhizInterface.h"

#include <string>

class FunctionTrace;

namespace Ui
{
class Window;
}

// The add-in object, the one class its module serves. The host connects
// it through IDSAddIn: it registers its five commands (IQuillfair) with
// their toolbar buttons, listens to the application's events
// (IApplicationEvents), and reads the scheme store and its options. Its
// identity (IUnknown) and its IDispatch are the IQuillfair part.
//
// The format commands and the document events arrive with the formatting
// of editor documents; until then they do nothing and return S_OK.
class Quillfair final : public IApplicationEvents, public IDSAddIn, public IQuillfair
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

    // IDispatch, from the command interface's dispatch table (QuillfairLib).
    HRESULT GetTypeInfoCount(unsigned* count) override;
    HRESULT GetTypeInfo(unsigned index, LCID locale, ITypeInfo** typeInfo) override;
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, unsigned count, LCID locale, DISPID* ids) override;
    HRESULT Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments,
                   VARIANT* result) override;

    // IApplicationEvents: all do nothing yet.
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
    // Runs every waiting event of the shared message queue.
    void PumpMessages(Ui::Window* dialog);

    bool IsBusy() const { return busy; }
    void SetBusy() { busy = true; }
    void ClearBusy() { busy = false; }

private:
    ~Quillfair();

    HRESULT connect(VARIANT_BOOL firstTime, VARIANT_BOOL* onConnection);
    HRESULT registerCommands(VARIANT_BOOL firstTime, FunctionTrace& trace);
    void readSchemes();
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
