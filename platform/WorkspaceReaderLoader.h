#pragma once

#include "workspace/WWhizInterface.h"

#include <string>

// Loads the workspace-reader plug-in "WWhizInterface2.mod" and returns its
// interface, or null when no module can be loaded or it offers no
// "WWhizInterfaceCreate" (such a module is closed again). The module is
// looked for in moduleFolder (a program gives its own folder), then in
// moduleFolder/../lib/quillfair (the installed layout), then in the folder
// named by the settings value "Path" of the key "SOFTWARE\WWhizInterface".
// Only absolute folders are searched, so that the current folder never
// decides which code is loaded. Why a candidate failed goes to the trace.
//
// The interface is created once per process, with the application object
// pointer of that first successful call, and every later call returns it.
WWhizInterface* loadWorkspaceReader(const std::string& moduleFolder, void* application);

// Calls the module's "WWhizInterfaceDestroy" when it has one, closes the
// module and forgets the interface, so that the next load creates a new
// one. Runs at process exit as well; without a loaded module it does
// nothing.
void unloadWorkspaceReader();
