#pragma once

#include "Com_IDispatch.h"
#include "Com_VariantFunctions.h"

#include <cstddef>

namespace Com
{

// IDispatch's type-information calls for an object that has none: a count
// of 0, and no information at any index.
inline HRESULT noTypeInfoCount(unsigned* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

inline HRESULT noTypeInfo(ITypeInfo** typeInfo)
{
    if (typeInfo)
        *typeInfo = nullptr;
    return DISP_E_BADINDEX;
}

namespace MemberLookup
{
inline char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool sameName(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b)
        if (asciiLower(*a) != asciiLower(*b))
            return false;
    return *a == *b;
}
} // namespace MemberLookup

// Looking members up in a table of entries that carry an id and a name,
// as a type library lists an interface's members. Names are matched as
// automation clients expect: ASCII letter case aside. Null for none.
template <class Member>
const Member* findMemberById(const Member* members, std::size_t count, DISPID id)
{
    for (std::size_t i = 0; i < count; ++i)
        if (members[i].id == id)
            return &members[i];
    return nullptr;
}

template <class Member>
const Member* findMemberByName(const Member* members, std::size_t count, const char* name)
{
    if (!name)
        return nullptr;
    for (std::size_t i = 0; i < count; ++i)
        if (MemberLookup::sameName(members[i].name, name))
            return &members[i];
    return nullptr;
}

// GetIDsOfNames over such a table: ids[0] for names[0]. The further names
// would name the member's parameters, which the table does not list: they
// are unknown (DISPID_UNKNOWN and DISP_E_UNKNOWNNAME).
template <class Member>
HRESULT getMemberIds(const Member* members, std::size_t count, REFIID iid, LPOLESTR* names, unsigned nameCount,
                     DISPID* ids)
{
    if (iid != IID_NULL)
        return DISP_E_UNKNOWNINTERFACE;
    if (!names || !ids)
        return E_POINTER;
    if (nameCount == 0)
        return S_OK;
    for (unsigned i = 0; i < nameCount; ++i)
        ids[i] = DISPID_UNKNOWN;
    const Member* found = findMemberByName(members, count, names[0]);
    if (found)
        ids[0] = found->id;
    return found && nameCount == 1 ? S_OK : DISP_E_UNKNOWNNAME;
}

// One method of a dispatch table: its number, its name and the member
// function it calls. The methods take no parameters.
template <class T>
struct DispatchMethod
{
    DISPID id;
    const char* name;
    HRESULT (T::*method)();
};

// IDispatch for an object of class T from a static table of its methods,
// as a type library would describe them. The object's IDispatch methods
// forward here (or it derives from DispatchImpl, below):
//
//   static const Com::DispatchMethod<Quillfair> METHODS[] = {{1, "FormatActiveDocument", &Quillfair::...}, ...};
//   static const Com::DispatchTable<Quillfair> TABLE(METHODS);
//   HRESULT Quillfair::Invoke(...) { return TABLE.invoke(*this, member, iid, flags, arguments, result); }
template <class T>
class DispatchTable
{
public:
    template <std::size_t N>
    explicit DispatchTable(const DispatchMethod<T> (&methods)[N]) : methods_(methods), count_(N)
    {
    }

    HRESULT getIDsOfNames(REFIID iid, LPOLESTR* names, unsigned count, DISPID* ids) const
    {
        return getMemberIds(methods_, count_, iid, names, count, ids);
    }

    // Calls the method as a method; it takes no arguments. The result, when
    // asked for, is empty; the method's own result is returned.
    HRESULT invoke(T& object, DISPID member, REFIID iid, WORD flags, DISPPARAMS* arguments, VARIANT* result) const
    {
        if (iid != IID_NULL)
            return DISP_E_UNKNOWNINTERFACE;
        const DispatchMethod<T>* found = findMemberById(methods_, count_, member);
        if (!found || !(flags & DISPATCH_METHOD))
            return DISP_E_MEMBERNOTFOUND;
        if (arguments && (arguments->cArgs != 0 || arguments->cNamedArgs != 0))
            return DISP_E_BADPARAMCOUNT;
        if (result)
            VariantInit(result);
        return (object.*(found->method))();
    }

private:
    const DispatchMethod<T>* methods_;
    std::size_t count_;
};

// The IDispatch of one dispatch interface of class T, from T's table
// (T::dispatchTable()). An object with two dispatch interfaces (commands
// and an events sink) derives from one such part per interface: a class
// that declared Invoke itself would override it in both with one function,
// and each interface would answer the other's members.
template <class Interface, class T>
class DispatchImpl : public Interface
{
public:
    HRESULT GetTypeInfoCount(unsigned* count) final { return noTypeInfoCount(count); }
    HRESULT GetTypeInfo(unsigned, LCID, ITypeInfo** typeInfo) final { return noTypeInfo(typeInfo); }
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, unsigned count, LCID, DISPID* ids) final
    {
        return T::dispatchTable().getIDsOfNames(iid, names, count, ids);
    }
    HRESULT Invoke(DISPID member, REFIID iid, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result) final
    {
        return T::dispatchTable().invoke(static_cast<T&>(*this), member, iid, flags, arguments, result);
    }

protected:
    ~DispatchImpl() = default;
};

} // namespace Com
