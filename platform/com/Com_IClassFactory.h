#pragma once

#include "Com_IUnknown.h"
#include "Com_Types.h"

inline constexpr IID IID_IClassFactory = {0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// Creates the objects of one class; a server's DllGetClassObject hands it
// out.
class IClassFactory : public IUnknown
{
public:
    // A new object asked for the interface iid. outer names the object that
    // would aggregate the new one; a class that cannot be aggregated fails
    // with CLASS_E_NOAGGREGATION when it is not null.
    virtual HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) = 0;
    // Nonzero adds a module lock, zero removes one.
    virtual HRESULT LockServer(BOOL lock) = 0;

protected:
    ~IClassFactory() = default;
};

namespace Com
{
template <>
struct InterfaceId<IClassFactory>
{
    static constexpr const IID& value = IID_IClassFactory;
};
} // namespace Com
