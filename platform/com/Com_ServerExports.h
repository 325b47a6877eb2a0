#pragma once

#include "Com_Guid.h"
#include "Com_HResult.h"

// The four functions an in-process server module (a shared library)
// exports, by these names, for its host to find with dlsym. The module
// defines them with default visibility; a host takes their types from
// these declarations.
extern "C" {

// S_OK when no object of the module lives and no lock is held, so the host
// may dlclose it; S_FALSE otherwise.
HRESULT DllCanUnloadNow();

// The class object (factory) of class clsid, asked for iid;
// CLASS_E_CLASSNOTAVAILABLE for a class the module does not serve.
HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object);

// Writes the module's classes into HKEY_CLASSES_ROOT (the settings key
// "Software\Classes"), the InprocServer32 key's default value naming the
// module's file.
HRESULT DllRegisterServer();

// Removes what DllRegisterServer wrote.
HRESULT DllUnregisterServer();
}

namespace Com
{
inline constexpr char DLL_CAN_UNLOAD_NOW[] = "DllCanUnloadNow";
inline constexpr char DLL_GET_CLASS_OBJECT[] = "DllGetClassObject";
inline constexpr char DLL_REGISTER_SERVER[] = "DllRegisterServer";
inline constexpr char DLL_UNREGISTER_SERVER[] = "DllUnregisterServer";
} // namespace Com
