#pragma once

#include "Com_IUnknown.h"
#include "Com_Types.h"

namespace Com
{

// Connects sink to the connection point of the outgoing interface iid of
// the object container (its IConnectionPointContainer, then
// FindConnectionPoint, then Advise); *cookie is the connection's cookie, 0
// when it failed.
HRESULT advise(IUnknown* container, IUnknown* sink, REFIID iid, DWORD* cookie);

// Ends that connection.
HRESULT unadvise(IUnknown* container, REFIID iid, DWORD cookie);

} // namespace Com
