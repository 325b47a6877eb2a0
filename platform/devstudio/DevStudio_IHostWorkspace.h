#pragma once

#include "Com_BstrFunctions.h"
#include "Com_IUnknown.h"
#include "DevStudio_InterfaceIds.h"

// What the stand-in host tells of its open workspace, a private interface
// of its application object: the workspace-reader plug-in asks it, so that
// an add-in's reader lists the workspace the user has open.
class IHostWorkspace : public IUnknown
{
public:
    // The open workspace's .dsw path; "" when none is open.
    virtual HRESULT get_WorkspacePath(BSTR* path) = 0;
    // The .dsp path of the workspace's active project; "" when none.
    virtual HRESULT get_ActiveProjectPath(BSTR* path) = 0;

protected:
    ~IHostWorkspace() = default;
};

namespace Com
{
template <>
struct InterfaceId<IHostWorkspace>
{
    static constexpr const IID& value = IID_IHostWorkspace;
};
} // namespace Com
