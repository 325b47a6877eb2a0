/*
 * Declares two COM objects a test hands to the host. CommandTarget is an IDispatch whose only
 * dispatched method, Run, counts its calls. EventRecorder is an IApplicationEvents sink that
 * appends each event's name in the order received. Both keep a public Com::ReferenceCount that
 * AddRef and Release only move up and down. Neither deletes itself at zero, so the test owns their
 * storage and reads the count and the recorded state directly.
 */
#pragma once

#include "Com_DispatchTable.h"
#include "Com_ReferenceCount.h"
#include "DevStudio_ObjectModel.h"

#include <string>
#include <vector>

// Objects an add-in hands to the host, for the host's tests: they count
// their references and live on the test's stack, so a test checks what the
// host holds.

// A command dispatch with one method, "Run".
class CommandTarget final : public IDispatch
{
public:
    // Answers IUnknown and IDispatch with the same pointer plus a new reference. For any other
    // interface it nulls the out pointer before failing.
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (iid == IID_IUnknown || iid == IID_IDispatch)
        {
            *object = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    unsigned long AddRef() override { return references.increment(); }
    unsigned long Release() override { return references.decrement(); }
    HRESULT GetTypeInfoCount(unsigned* count) override
    {
        return Com::noTypeInfoCount(count);
    }
    HRESULT GetTypeInfo(unsigned, LCID, ITypeInfo** info) override
    {
        return Com::noTypeInfo(info);
    }
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, unsigned count, LCID, DISPID* ids) override
    {
        return table().getIDsOfNames(iid, names, count, ids);
    }
    HRESULT Invoke(DISPID member, REFIID iid, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result) override
    {
        return table().invoke(*this, member, iid, flags, arguments, result);
    }

    HRESULT Run()
    {
        ++runs;
        // S_FALSE counts as success under SUCCEEDED, yet differs from S_OK.
        return S_FALSE;
    }

    Com::ReferenceCount references;
    int runs = 0;

private:
    // The function-local statics are built once, on the first call. The table maps DISPID 7 and
    // the name "Run" to Run.
    static const Com::DispatchTable<CommandTarget>& table()
    {
        static const Com::DispatchMethod<CommandTarget> methods[] = {{7, "Run", &CommandTarget::Run}};
        static const Com::DispatchTable<CommandTarget> table(methods);
        return table;
    }
};

// An events sink that records the events by name.
class EventRecorder final : public IApplicationEvents
{
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IApplicationEvents)
        {
            *object = static_cast<IApplicationEvents*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    unsigned long AddRef() override { return references.increment(); }
    unsigned long Release() override { return references.decrement(); }
    // The dispatch methods are not implemented, so these events can be delivered only through the
    // IApplicationEvents vtable, not by Invoke.
    HRESULT GetTypeInfoCount(unsigned*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(unsigned, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, unsigned, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*) override { return E_NOTIMPL; }

    HRESULT BeforeBuildStart() override { return record("BeforeBuildStart"); }
    HRESULT BuildFinish(long, long) override { return record("BuildFinish"); }
    HRESULT BeforeApplicationShutDown() override { return record("BeforeApplicationShutDown"); }
    HRESULT DocumentOpen(IDispatch*) override { return record("DocumentOpen"); }
    HRESULT BeforeDocumentClose(IDispatch*) override { return record("BeforeDocumentClose"); }
    HRESULT DocumentSave(IDispatch*) override { return record("DocumentSave"); }
    HRESULT NewDocument(IDispatch*) override { return record("NewDocument"); }
    HRESULT WindowActivate(IDispatch*) override { return record("WindowActivate"); }
    HRESULT WindowDeactivate(IDispatch*) override { return record("WindowDeactivate"); }
    HRESULT WorkspaceOpen() override { return record("WorkspaceOpen"); }
    HRESULT WorkspaceClose() override { return record("WorkspaceClose"); }
    HRESULT NewWorkspace() override { return record("NewWorkspace"); }

    Com::ReferenceCount references;
    std::vector<std::string> events;

private:
    // Always returns S_OK, so no event handler of the recorder reports a failure.
    HRESULT record(const char* event)
    {
        events.push_back(event);
        return S_OK;
    }
};
