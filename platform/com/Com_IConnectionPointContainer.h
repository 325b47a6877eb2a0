#pragma once

#include "Com_IConnectionPoint.h"

inline constexpr IID IID_IConnectionPointContainer = {
    0xB196B284, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};

// An object with outgoing interfaces.
class IConnectionPointContainer : public IUnknown
{
public:
    // The connection point of the outgoing interface iid;
    // CONNECT_E_NOCONNECTION when the object has none for it.
    virtual HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) = 0;

protected:
    ~IConnectionPointContainer() = default;
};

namespace Com
{
template <>
struct InterfaceId<IConnectionPointContainer>
{
    static constexpr const IID& value = IID_IConnectionPointContainer;
};
} // namespace Com
