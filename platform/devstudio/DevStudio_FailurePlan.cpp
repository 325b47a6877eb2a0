/*
 * Records planned host-call failures and counts every call by kind. countCall both counts and
 * decides, so each host call makes exactly one countCall.
 */
#include "DevStudio_FailurePlan.h"

namespace DevStudio
{

void FailurePlan::failCall(HostCall call, int n, HRESULT result)
{
    failures_.push_back(Failure{call, n, result});
}

bool FailurePlan::countCall(HostCall call, HRESULT& result)
{
    // The count is raised before the search, so n counts from 1: the first Advise matches a
    // failure planned with n of 1.
    const int n = ++counts_[static_cast<std::size_t>(call)];
    // With two failures planned for the same call and n, the one planned first wins.
    for (const Failure& failure : failures_)
        if (failure.call == call && failure.n == n)
        {
            result = failure.result;
            return true;
        }
    return false;
}

int FailurePlan::callCount(HostCall call) const
{
    return counts_[static_cast<std::size_t>(call)];
}

} // namespace DevStudio
