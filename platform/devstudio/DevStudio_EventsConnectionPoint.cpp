/*
 * Puts a test's FailurePlan in front of the base connection point: each Advise and Unadvise is
 * counted first, and a call planned to fail returns its planned result without reaching the base.
 */
#include "DevStudio_EventsConnectionPoint.h"

namespace DevStudio
{

HRESULT EventsConnectionPoint::Advise(IUnknown* sink, DWORD* cookie)
{
    HRESULT planned = S_OK;
    if (failures_.countCall(HostCall::Advise, planned))
    {
        // A failed Advise hands back a zero cookie.
        if (cookie)
            *cookie = 0;
        return planned;
    }
    return ConnectionPoint::Advise(sink, cookie);
}

HRESULT EventsConnectionPoint::Unadvise(DWORD cookie)
{
    HRESULT planned = S_OK;
    if (failures_.countCall(HostCall::Unadvise, planned))
        return planned;
    return ConnectionPoint::Unadvise(cookie);
}

} // namespace DevStudio
