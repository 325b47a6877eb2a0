#pragma once

// The Developer Studio object model that an add-in uses, as the stand-in
// host (platform/devstudio) implements it: the one header the add-in
// includes from the host. Interface pointers and strings cross between the
// host program and the add-in's shared library; see Com_BstrFunctions.h for
// strings and Com_ModuleInstance.h for the instance handle.
#include "DevStudio_ApplicationEventsSink.h"
#include "DevStudio_IApplication.h"
#include "DevStudio_IApplicationEvents.h"
#include "DevStudio_IDSAddIn.h"
#include "DevStudio_IGenericDocument.h"
#include "DevStudio_IGenericWindow.h"
#include "DevStudio_IHostWorkspace.h"
#include "DevStudio_ITextDocument.h"
#include "DevStudio_ITextSelection.h"
#include "DevStudio_InterfaceIds.h"
