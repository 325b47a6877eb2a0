#pragma once

#include "Com_BstrFunctions.h"
#include "Com_IDispatch.h"
#include "DevStudio_InterfaceIds.h"

// A window of the host, as an add-in sees it.
class IGenericWindow : public IDispatch
{
public:
    // The window's kind: "Text" for a source editor window.
    virtual HRESULT get_Type(BSTR* type) = 0;

protected:
    ~IGenericWindow() = default;
};

namespace Com
{
template <>
struct InterfaceId<IGenericWindow>
{
    static constexpr const IID& value = IID_IGenericWindow;
};
} // namespace Com
