#pragma once

#include "Com_HResult.h"

#include <functional>
#include <optional>

namespace VantleUI
{
class PropertySetStore;
}

// The one failure handler of the add-in's calls from the host: each call
// runs its work through runShowingFailures, which shows what went wrong in
// a message box and gives the call's result for that kind of failure.
struct FailureResults
{
    // A scheme file that could not be read or written (exclamation icon).
    HRESULT schemeFile;
    // An internal error of the formatter (Trn::Exception; stop icon).
    HRESULT internalError;
    // Out of memory (stop icon).
    HRESULT outOfMemory;
    // Any other standard exception (stop icon).
    HRESULT standardException;
    // Anything else thrown (stop icon).
    HRESULT unknownFailure;
};

// Runs work. When it throws, the failure is shown: a scheme file that
// could not be read or written by its path (a write failure also names the
// store's folder), an internal error by its message, running out of
// memory, or any other failure as an unexpected error with its description
// ("Unknown" for one without). Returns the result of that kind of failure;
// nothing when the work ran through.
std::optional<HRESULT> runShowingFailures(const FailureResults& results, const VantleUI::PropertySetStore& store,
                                          const std::function<void()>& work);
