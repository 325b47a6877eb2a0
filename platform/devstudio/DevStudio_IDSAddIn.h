#pragma once

#include "Com_IUnknown.h"
#include "Com_Types.h"
#include "DevStudio_IApplication.h"
#include "DevStudio_InterfaceIds.h"

// An add-in as the host connects and disconnects it. The host creates the
// add-in's registered class, asks it for this interface and calls
// OnConnection once; a negative result makes the host disconnect it again
// and release it.
class IDSAddIn : public IUnknown
{
public:
    // firstTime is nonzero when the add-in is loaded for the first time
    // (when its toolbar buttons are to be created); cookie identifies the
    // add-in in every registration call. *onConnection is preset by the
    // host; the add-in writes whether it connected.
    virtual HRESULT OnConnection(IApplication* application, VARIANT_BOOL firstTime, long cookie,
                                 VARIANT_BOOL* onConnection) = 0;
    virtual HRESULT OnDisconnection(VARIANT_BOOL lastTime) = 0;

protected:
    ~IDSAddIn() = default;
};

namespace Com
{
template <>
struct InterfaceId<IDSAddIn>
{
    static constexpr const IID& value = IID_IDSAddIn;
};
} // namespace Com
