#pragma once

#include "Com_IUnknown.h"
#include "Com_Types.h"

inline constexpr IID IID_IConnectionPoint = {
    0xB196B286, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};

// One outgoing interface of an object: sinks that implement it advise here
// and are then called when the object fires its events.
class IConnectionPoint : public IUnknown
{
public:
    // The outgoing interface's identifier.
    virtual HRESULT GetConnectionInterface(IID* iid) = 0;
    // Connects the sink, which must answer the outgoing interface
    // (CONNECT_E_CANNOTCONNECT otherwise); *cookie, never 0, names the
    // connection.
    virtual HRESULT Advise(IUnknown* sink, DWORD* cookie) = 0;
    // Ends the connection; CONNECT_E_NOCONNECTION for a cookie that names
    // none.
    virtual HRESULT Unadvise(DWORD cookie) = 0;

protected:
    ~IConnectionPoint() = default;
};

namespace Com
{
template <>
struct InterfaceId<IConnectionPoint>
{
    static constexpr const IID& value = IID_IConnectionPoint;
};
} // namespace Com
