#pragma once

#include "Com_IDispatch.h"

// {9FE9CF93-49A6-4B7D-9F31-B6DCDC5F280F}
inline constexpr IID IID_IQuillfair = {0x9FE9CF93, 0x49A6, 0x4B7D, {0x9F, 0x31, 0xB6, 0xDC, 0xDC, 0x5F, 0x28, 0x0F}};

// The add-in's commands, a dual interface: the host invokes them through
// IDispatch by the names it was given with each command; each method is
// also callable directly.
class IQuillfair : public IDispatch
{
public:
    virtual HRESULT FormatActiveDocument() = 0;
    virtual HRESULT FormatActiveProject() = 0;
    virtual HRESULT FormatActiveWorkspace() = 0;
    virtual HRESULT ShowOptions() = 0;
    virtual HRESULT ShowMessages() = 0;
    virtual HRESULT ShowHelp() = 0;

protected:
    ~IQuillfair() = default;
};

namespace Com
{
template <>
struct InterfaceId<IQuillfair>
{
    static constexpr const IID& value = IID_IQuillfair;
};
} // namespace Com
