// The module's only two exports. Everything else in the module is hidden
// (compiled with hidden visibility and linked with a version script), so
// that loading it never puts a second definition of anything into the
// program that loads it.

#include "WorkspaceReader.h"

#include <new>

namespace {

// A plain pointer rather than a static object on purpose: a static's
// destructor would run at process exit before a host's own exit-time
// unload, which then calls WWhizInterfaceDestroy on a destroyed object.
WorkspaceReader* reader = nullptr;

} // namespace

extern "C" __attribute__((visibility("default"))) WWhizInterface* WWhizInterfaceCreate(void* application)
{
    if (!reader)
        reader = new (std::nothrow) WorkspaceReader(application);
    return reader;
}

extern "C" __attribute__((visibility("default"))) void WWhizInterfaceDestroy()
{
    delete reader;
    reader = nullptr;
}
