// The four functions the host finds in the add-in's shared library; the
// module's version script keeps every other symbol local.
#include "Quillfair.h"
#include "QuillfairApp.h"
#include "QuillfairLib.h"
#include "ServerRegistration.h"

#include "Com_CachedClassFactory.h"
#include "Com_Module.h"
#include "Com_ServerExports.h"

#define QF_ADDIN_EXPORT __attribute__((visibility("default")))

extern "C" {

QF_ADDIN_EXPORT HRESULT DllCanUnloadNow()
{
    return Com::Module::lockCount() == 0 ? S_OK : S_FALSE;
}

QF_ADDIN_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (clsid != QuillfairLib::CLSID_Quillfair)
        return CLASS_E_CLASSNOTAVAILABLE;
    return Com::CachedClassFactory<Quillfair>::instance().QueryInterface(iid, object);
}

QF_ADDIN_EXPORT HRESULT DllRegisterServer()
{
    return registerServer(theApp.modulePath());
}

QF_ADDIN_EXPORT HRESULT DllUnregisterServer()
{
    return unregisterServer();
}
}
