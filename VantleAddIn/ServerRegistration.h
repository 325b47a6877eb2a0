#pragma once

#include "Com_HResult.h"

#include <string>

// The add-in's registration in HKEY_CLASSES_ROOT: its class under the
// program ids "QuillfairAddIn.Quillfair.1" and "QuillfairAddIn.Quillfair",
// its class key "CLSID\{9FE9CF94-...}" naming the module's file as its
// in-process server, and its type library and command interface.

// Writes every key, stopping at the first that cannot be written: the
// class key is removed with everything below it first, so that it holds
// exactly what this module writes. SELFREG_E_CLASS when a class key
// failed, SELFREG_E_TYPELIB when a type-library key did; S_OK otherwise.
HRESULT registerServer(const std::string& modulePath);

// Removes the keys registerServer writes, each with everything below it;
// the "CLSID" key itself and other classes stay. Keys already gone are no
// failure. SELFREG_E_CLASS when the store cannot be changed.
HRESULT unregisterServer();
