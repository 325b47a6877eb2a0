#pragma once

#include "Com_Guid.h"

namespace Com
{

// The identifier of an interface type, so that typed helpers (Ptr's
// queryFrom, ConnectionPoint) need not be told it. Each interface header
// specializes it next to the interface:
//
//   template <> struct Com::InterfaceId<IDSAddIn> { static constexpr const IID& value = IID_IDSAddIn; };
template <class Interface>
struct InterfaceId;

} // namespace Com
