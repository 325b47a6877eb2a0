#pragma once

#include "Com_HResult.h"

#include <array>
#include <vector>

namespace DevStudio
{

// The calls an add-in makes into the host.
enum class HostCall
{
    SetAddInInfo,
    AddCommand,
    AddCommandBarButton,
    PrintToOutputWindow,
    FindConnectionPoint,
    Advise,
    Unadvise,
    ActiveWindow,
    ActiveDocument,
    WindowType,
    FullName,
    ReadOnly,
    Saved,
    Save,
    Selection,
    CurrentLine,
    CurrentColumn,
    SelectAll,
    GetText,
    PutText,
    MoveTo,
    WorkspacePath,
    ActiveProjectPath
};

// Which host calls fail, for tests: the n-th call (from 1) of a kind
// returns the planned result and does nothing else (a read planned to
// give S_OK answers null). Counts every call made.
class FailurePlan
{
public:
    void failCall(HostCall call, int n, HRESULT result = E_FAIL);

    // Counts one call of the kind; true, with the result to return, when
    // this one is planned to fail.
    bool countCall(HostCall call, HRESULT& result);

    int callCount(HostCall call) const;

private:
    static constexpr std::size_t KINDS = static_cast<std::size_t>(HostCall::ActiveProjectPath) + 1;

    struct Failure
    {
        HostCall call;
        int n;
        HRESULT result;
    };

    std::vector<Failure> failures_;
    std::array<int, KINDS> counts_{};
};

} // namespace DevStudio
