#pragma once

#include "Com_Guid.h"
#include "Com_HResult.h"
#include "Com_InterfaceId.h"

inline constexpr IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// The base of every component interface. An object counts the references
// handed out and deletes itself when the last one is released. Asked for
// IID_IUnknown, every interface of one object answers the same pointer, its
// identity; asked for an interface it has, QueryInterface stores that
// interface's pointer with one reference added, otherwise null and
// E_NOINTERFACE.
//
// Interfaces are abstract classes called through their virtual tables, so a
// host program and a shared library it loads, built by the same compiler,
// call each other's objects. No object is deleted through an interface
// pointer: the destructor is the object's own business.
class IUnknown
{
public:
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual unsigned long AddRef() = 0;
    virtual unsigned long Release() = 0;

protected:
    ~IUnknown() = default;
};

namespace Com
{
template <>
struct InterfaceId<IUnknown>
{
    static constexpr const IID& value = IID_IUnknown;
};
} // namespace Com
