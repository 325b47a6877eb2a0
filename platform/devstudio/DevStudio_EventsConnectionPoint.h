#pragma once

#include "Com_ConnectionPoint.h"
#include "DevStudio_FailurePlan.h"
#include "DevStudio_IApplicationEvents.h"

namespace DevStudio
{

// The application's one connection point, for IApplicationEvents, whose
// Advise and Unadvise a test can make fail.
class EventsConnectionPoint final : public Com::ConnectionPoint<IApplicationEvents>
{
public:
    EventsConnectionPoint(IUnknown& owner, FailurePlan& failures) : ConnectionPoint(owner), failures_(failures) {}

    HRESULT Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT Unadvise(DWORD cookie) override;

private:
    FailurePlan& failures_;
};

} // namespace DevStudio
