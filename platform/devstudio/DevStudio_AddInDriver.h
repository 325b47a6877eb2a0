#pragma once

#include "Com_Ptr.h"
#include "Com_ServerExports.h"
#include "DevStudio_Application.h"

#include <string>

namespace DevStudio
{

// Loads one add-in module into the host and connects it, as Developer
// Studio does, and unloads it again:
//
// - load: dlopen the module; DllRegisterServer; find the class whose
//   InprocServer32 key names the module's file; DllGetClassObject for it;
//   CreateInstance for IDSAddIn; OnConnection with a new cookie. An
//   OnConnection result below 0 gets OnDisconnection, and the add-in is
//   dropped and released and the module unloaded.
// - unload: OnDisconnection; drop the add-in's commands, buttons and command
//   dispatch; release the add-in; then the module must answer
//   DllCanUnloadNow with S_OK before it is closed.
//
// A driver holds at most one module; unloading a module the driver still
// holds happens when the driver goes.
class AddInDriver
{
public:
    explicit AddInDriver(Application& application);
    ~AddInDriver();
    AddInDriver(const AddInDriver&) = delete;
    AddInDriver& operator=(const AddInDriver&) = delete;

    // Loads and connects the module at path. firstTime goes to
    // OnConnection; connectionFlag is passed as OnConnection's flag, preset
    // by the caller, and holds what the add-in left in it. The result is
    // the first failing step's (E_FAIL when the module or one of its four
    // exports cannot be found, REGDB_E_CLASSNOTREG when no class names the
    // file), else OnConnection's. A failure leaves nothing loaded, unless
    // the module refused to be unloaded.
    HRESULT load(const std::string& path, VARIANT_BOOL firstTime, VARIANT_BOOL& connectionFlag);

    // Disconnects and unloads. S_OK when the module was closed; E_FAIL when
    // it did not answer DllCanUnloadNow with S_OK (an object or a lock of it
    // lives on): it then stays open, and a later unload tries again. S_FALSE
    // when nothing was loaded.
    HRESULT unload();

    bool isLoaded() const { return module_ != nullptr; }
    // The connected add-in's cookie; 0 when none is connected.
    long cookie() const { return cookie_; }
    // The class the module was created from.
    const CLSID& classId() const { return classId_; }
    // Why the last load or unload failed, for test messages.
    const std::string& failure() const { return failure_; }

private:
    using CanUnloadNowFunction = decltype(&DllCanUnloadNow);
    using GetClassObjectFunction = decltype(&DllGetClassObject);
    using RegisterServerFunction = decltype(&DllRegisterServer);

    HRESULT openModule(const std::string& path);
    HRESULT createAddIn(const std::string& path);
    // Ends the connection that OnConnection made (when one was made),
    // drops the add-in and releases it.
    void disconnect();
    // Closes the module when it allows; S_OK, or E_FAIL when it stays open.
    HRESULT closeModule();
    HRESULT fail(HRESULT result, const std::string& why);

    Com::Ptr<Application> application_;
    void* module_ = nullptr;
    CanUnloadNowFunction canUnloadNow_ = nullptr;
    GetClassObjectFunction getClassObject_ = nullptr;
    RegisterServerFunction registerServer_ = nullptr;
    CLSID classId_ = IID_NULL;
    Com::Ptr<IDSAddIn> addIn_;
    long cookie_ = 0;
    std::string failure_;
};

} // namespace DevStudio
