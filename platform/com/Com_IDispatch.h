#pragma once

#include "Com_IUnknown.h"
#include "Com_Types.h"

// The argument and result values of Invoke (Com_VariantFunctions.h).
struct VARIANT;

inline constexpr IID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// What Invoke does with the member.
inline constexpr WORD DISPATCH_METHOD = 1;
inline constexpr WORD DISPATCH_PROPERTYGET = 2;

// The identifier GetIDsOfNames gives a name it does not know.
inline constexpr DISPID DISPID_UNKNOWN = -1;

// The arguments of an Invoke call, the last argument first.
struct DISPPARAMS
{
    VARIANT* rgvarg;
    DISPID* rgdispidNamedArgs;
    unsigned cArgs;
    unsigned cNamedArgs;
};

// Type information objects are not part of this platform: no object has
// any (GetTypeInfoCount answers 0), and the type is never defined.
class ITypeInfo;

// Late-bound calls: a caller looks a member up by name and invokes it by
// its number.
class IDispatch : public IUnknown
{
public:
    virtual HRESULT GetTypeInfoCount(unsigned* count) = 0;
    virtual HRESULT GetTypeInfo(unsigned index, LCID locale, ITypeInfo** typeInfo) = 0;
    // ids[0] is the member named by names[0]; the further names are the
    // member's parameters. iid is IID_NULL.
    virtual HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, unsigned count, LCID locale, DISPID* ids) = 0;
    // Calls the member with the arguments; result may be null. A method
    // that fails returns its own failure code.
    virtual HRESULT Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments,
                           VARIANT* result) = 0;

protected:
    ~IDispatch() = default;
};

namespace Com
{
template <>
struct InterfaceId<IDispatch>
{
    static constexpr const IID& value = IID_IDispatch;
};
} // namespace Com
