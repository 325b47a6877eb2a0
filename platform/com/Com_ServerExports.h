#pragma once

#include "Com_Guid.h"
#include "Com_HResult.h"

// The four functions an in-process server module (a shared library)
// exports, by these names, for its host to find with dlsym. The module
// includes this header and defines them: the declarations give them
// default visibility in a module built with hidden symbols (and the
// module's version script, quillfair_server_module, exports nothing else).
// A host takes their types from these declarations.
#define QF_SERVER_EXPORT __attribute__((visibility("default")))

extern "C" {

// S_OK when no object of the module lives and no lock is held, so the host
// may dlclose it; S_FALSE otherwise.
QF_SERVER_EXPORT HRESULT DllCanUnloadNow();

// The class object (factory) of class clsid, asked for iid;
// CLASS_E_CLASSNOTAVAILABLE for a class the module does not serve.
QF_SERVER_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object);

// Writes the module's classes into HKEY_CLASSES_ROOT (the settings key
// "Software\Classes"), the InprocServer32 key's default value naming the
// module's file.
QF_SERVER_EXPORT HRESULT DllRegisterServer();

// Removes what DllRegisterServer wrote.
QF_SERVER_EXPORT HRESULT DllUnregisterServer();
}

namespace Com
{
inline constexpr char DLL_CAN_UNLOAD_NOW[] = "DllCanUnloadNow";
inline constexpr char DLL_GET_CLASS_OBJECT[] = "DllGetClassObject";
inline constexpr char DLL_REGISTER_SERVER[] = "DllRegisterServer";
inline constexpr char DLL_UNREGISTER_SERVER[] = "DllUnregisterServer";
} // namespace Com
