#pragma once

// For the wxWidgets backend's own files only.

#include <dlfcn.h>

namespace Ui
{

// A function of GTK or GLib, the toolkit under wxWidgets, found in the
// running process, where wxWidgets has loaded it: the few calls that
// wxWidgets offers no way to make need no toolkit headers in the build.
// Null when the process holds no such function (another toolkit).
template <typename Function> Function gtkFunction(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

} // namespace Ui
