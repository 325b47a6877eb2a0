#pragma once

#include "Com_IDispatch.h"
#include "DevStudio_InterfaceIds.h"

// The application's events, the outgoing interface of its connection
// point. The host calls an advised sink's methods directly, in this slot
// order; a sink's results do not change what the host does.
class IApplicationEvents : public IDispatch
{
public:
    virtual HRESULT BeforeBuildStart() = 0;
    virtual HRESULT BuildFinish(long errors, long warnings) = 0;
    virtual HRESULT BeforeApplicationShutDown() = 0;
    virtual HRESULT DocumentOpen(IDispatch* document) = 0;
    virtual HRESULT BeforeDocumentClose(IDispatch* document) = 0;
    virtual HRESULT DocumentSave(IDispatch* document) = 0;
    virtual HRESULT NewDocument(IDispatch* document) = 0;
    virtual HRESULT WindowActivate(IDispatch* window) = 0;
    virtual HRESULT WindowDeactivate(IDispatch* window) = 0;
    virtual HRESULT WorkspaceOpen() = 0;
    virtual HRESULT WorkspaceClose() = 0;
    virtual HRESULT NewWorkspace() = 0;

protected:
    ~IApplicationEvents() = default;
};

namespace Com
{
template <>
struct InterfaceId<IApplicationEvents>
{
    static constexpr const IID& value = IID_IApplicationEvents;
};
} // namespace Com
