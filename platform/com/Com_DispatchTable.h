#pragma once

#include "Com_IDispatch.h"

#include <cstddef>

namespace Com
{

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
// forward here:
//
//   static const Com::DispatchMethod<Quillfair> METHODS[] = {{1, "FormatActiveDocument", &Quillfair::...}, ...};
//   static const Com::DispatchTable<Quillfair> TABLE(METHODS);
//   HRESULT Quillfair::Invoke(...) { return TABLE.invoke(*this, member, iid, flags, arguments, result); }
//
// Names are matched as automation clients expect: ASCII letter case aside.
template <class T>
class DispatchTable
{
public:
    template <std::size_t N>
    explicit DispatchTable(const DispatchMethod<T> (&methods)[N]) : methods_(methods), count_(N)
    {
    }

    // No type information: 0.
    static HRESULT typeInfoCount(unsigned* count)
    {
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }

    static HRESULT typeInfo(ITypeInfo** typeInfo)
    {
        if (typeInfo)
            *typeInfo = nullptr;
        return DISP_E_BADINDEX;
    }

    // ids[0] for names[0]; the methods have no parameters, so any further
    // name is unknown (DISPID_UNKNOWN and DISP_E_UNKNOWNNAME).
    HRESULT getIDsOfNames(REFIID iid, LPOLESTR* names, unsigned count, DISPID* ids) const
    {
        if (iid != IID_NULL)
            return DISP_E_UNKNOWNINTERFACE;
        if (!names || !ids)
            return E_POINTER;
        if (count == 0)
            return S_OK;
        for (unsigned i = 0; i < count; ++i)
            ids[i] = DISPID_UNKNOWN;
        const DispatchMethod<T>* found = findByName(names[0]);
        if (!found || count > 1)
        {
            if (found)
                ids[0] = found->id;
            return DISP_E_UNKNOWNNAME;
        }
        ids[0] = found->id;
        return S_OK;
    }

    // Calls the method as a method; it takes no arguments. The result, when
    // asked for, is empty; the method's own result is returned.
    HRESULT invoke(T& object, DISPID member, REFIID iid, WORD flags, DISPPARAMS* arguments, VARIANT* result) const
    {
        if (iid != IID_NULL)
            return DISP_E_UNKNOWNINTERFACE;
        const DispatchMethod<T>* found = findById(member);
        if (!found || !(flags & DISPATCH_METHOD))
            return DISP_E_MEMBERNOTFOUND;
        if (arguments && (arguments->cArgs != 0 || arguments->cNamedArgs != 0))
            return DISP_E_BADPARAMCOUNT;
        if (result)
            VariantInit(result);
        return (object.*(found->method))();
    }

private:
    static char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

    static bool sameName(const char* a, const char* b)
    {
        for (; *a && *b; ++a, ++b)
            if (asciiLower(*a) != asciiLower(*b))
                return false;
        return *a == *b;
    }

    const DispatchMethod<T>* findByName(const char* name) const
    {
        if (!name)
            return nullptr;
        for (std::size_t i = 0; i < count_; ++i)
            if (sameName(methods_[i].name, name))
                return &methods_[i];
        return nullptr;
    }

    const DispatchMethod<T>* findById(DISPID id) const
    {
        for (std::size_t i = 0; i < count_; ++i)
            if (methods_[i].id == id)
                return &methods_[i];
        return nullptr;
    }

    const DispatchMethod<T>* methods_;
    std::size_t count_;
};

} // namespace Com
