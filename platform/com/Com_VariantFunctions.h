#pragma once

#include "Com_BstrFunctions.h"
#include "Com_HResult.h"
#include "Com_IDispatch.h"
#include "Com_Types.h"

#include <cstdint>

// A VARIANT: one value of a tagged type. Only the types the interfaces pass
// are known: none, a 16-bit and a 32-bit integer, a BSTR, an object's
// IDispatch (a document an event names). A VARIANT owns its BSTR and one
// reference to its object: VariantClear frees and releases them.
using VARTYPE = std::uint16_t;

enum VARENUM : VARTYPE
{
    VT_EMPTY = 0,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_BSTR = 8,
    VT_DISPATCH = 9
};

struct VARIANT
{
    VARTYPE vt;
    union
    {
        std::int16_t iVal;
        std::int32_t lVal;
        BSTR bstrVal;
        IDispatch* pdispVal;
    };
};

// An empty variant.
inline void VariantInit(VARIANT* variant)
{
    variant->vt = VT_EMPTY;
    variant->bstrVal = nullptr;
}

// Frees what the variant owns and leaves it empty. A type this platform
// does not know is left as it is: DISP_E_BADVARTYPE.
inline HRESULT VariantClear(VARIANT* variant)
{
    switch (variant->vt)
    {
    case VT_BSTR: SysFreeString(variant->bstrVal); break;
    case VT_DISPATCH:
        if (variant->pdispVal)
            variant->pdispVal->Release();
        break;
    case VT_EMPTY:
    case VT_I2:
    case VT_I4: break;
    default: return DISP_E_BADVARTYPE;
    }
    VariantInit(variant);
    return S_OK;
}

// Clears target, then makes it a copy of source with a BSTR of its own, or
// a reference of its own to the object.
inline HRESULT VariantCopy(VARIANT* target, const VARIANT* source)
{
    if (source->vt != VT_EMPTY && source->vt != VT_I2 && source->vt != VT_I4 && source->vt != VT_BSTR &&
        source->vt != VT_DISPATCH)
        return DISP_E_BADVARTYPE;
    const HRESULT cleared = VariantClear(target);
    if (FAILED(cleared))
        return cleared;
    if (source->vt == VT_BSTR && source->bstrVal)
    {
        const BSTR copy = SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal));
        if (!copy)
            return E_OUTOFMEMORY;
        target->vt = VT_BSTR;
        target->bstrVal = copy;
        return S_OK;
    }
    *target = *source;
    if (target->vt == VT_DISPATCH && target->pdispVal)
        target->pdispVal->AddRef();
    return S_OK;
}
