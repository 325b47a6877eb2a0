/*
 * Loads one add-in module and connects it, then later disconnects it and unloads it. load runs
 * openModule, which opens the library and resolves the server exports. createAddIn then registers
 * the module, finds its class in the settings file, and creates an IDSAddIn through the class
 * factory. Last, load gets a cookie from the Application and calls OnConnection. A failure at any
 * step rolls back what earlier steps did, and fail keeps the reason text for failure(). unload and
 * the destructor disconnect first, then close the library only when DllCanUnloadNow answers S_OK;
 * otherwise the module and its function pointers stay open for another try.
 */
#include "DevStudio_AddInDriver.h"

#include "Com_IClassFactory.h"
#include "Registry.h"
#include "SettingsFile.h"

#include <dlfcn.h>
#include <filesystem>

namespace {

const char CLASS_KEY[] = "CLSID";
const char SERVER_KEY[] = "InprocServer32";

// A file's path in one spelling, so that the registered path and the
// loaded one compare equal however they were written.
std::string canonicalPath(const std::string& path)
{
    // weakly_canonical resolves "." and ".." and any symlinks in the part that exists, so
    // "/opt/a/../b/x.so" and "/opt/b/x.so" both become "/opt/b/x.so"; when it fails, the path is
    // compared as written.
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path : canonical.string();
}

// The first class registered under HKEY_CLASSES_ROOT whose InprocServer32
// default value names the file; the settings are read once.
bool findRegisteredClass(const std::string& path, CLSID& classId)
{
    SettingsFile settings;
    const std::string location = SettingsFile::defaultLocation();
    // With no settings file, or one that will not load, no class is found and createAddIn answers
    // REGDB_E_CLASSNOTREG.
    if (location.empty() || !settings.load(location))
        return false;
    const std::string classes = RegistryKey::classesRoot().path() + "\\" + CLASS_KEY;
    const std::string file = canonicalPath(path);
    for (const std::string& name : settings.subKeyNames(classes))
    {
        // The empty value name selects the key's default value.
        const SettingValue* server = settings.findValue(classes + "\\" + name + "\\" + SERVER_KEY, "");
        // A subkey whose value is not text, names another file, or whose name is not a GUID is
        // skipped, so the first match in subKeyNames order wins.
        if (server && server->type == SettingValue::Type::Text && canonicalPath(server->text) == file &&
            Com::guidFromString(name, classId))
            return true;
    }
    return false;
}

template <class Function>
Function findExport(void* module, const char* name)
{
    // Gives null when the module has no such symbol; openModule checks this.
    return reinterpret_cast<Function>(dlsym(module, name));
}

} // namespace

namespace DevStudio
{

AddInDriver::AddInDriver(Application& application) : application_(&application) {}

AddInDriver::~AddInDriver()
{
    // The result is dropped: a module that refuses DllCanUnloadNow stays open when the driver
    // goes.
    unload();
}

HRESULT AddInDriver::fail(HRESULT result, const std::string& why)
{
    failure_ = why;
    return result;
}

HRESULT AddInDriver::load(const std::string& path, VARIANT_BOOL firstTime, VARIANT_BOOL& connectionFlag)
{
    // Cleared so that failure() describes only this call.
    failure_.clear();
    // A second load is refused without disturbing the module already loaded.
    if (module_)
        return fail(E_UNEXPECTED, "a module is loaded already");
    HRESULT result = openModule(path);
    if (SUCCEEDED(result))
        result = createAddIn(path);
    if (FAILED(result))
    {
        // After a failed open, module_ is already null and this does nothing; after a failed
        // createAddIn no add-in is held, so only the library is closed, if it allows.
        closeModule();
        return result;
    }
    // The cookie must be registered before OnConnection, because the add-in passes it to
    // SetAddInInfo and AddCommand, and these reject unknown cookies.
    cookie_ = application_->registerAddIn();
    result = addIn_->OnConnection(application_.get(), firstTime, cookie_, &connectionFlag);
    if (FAILED(result))
    {
        const std::string why = "OnConnection failed";
        // The close result is discarded, so the caller sees OnConnection's result even when the
        // module stays open.
        disconnect();
        closeModule();
        return fail(result, why);
    }
    return result;
}

HRESULT AddInDriver::openModule(const std::string& path)
{
    // RTLD_NOW binds every symbol at open, so unresolved symbols fail here rather than midway
    // through a call; RTLD_LOCAL keeps the module's symbols out of later lookups by other
    // libraries.
    module_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module_)
    {
        const char* why = dlerror();
        return fail(E_FAIL, why ? why : "dlopen failed");
    }
    canUnloadNow_ = findExport<CanUnloadNowFunction>(module_, Com::DLL_CAN_UNLOAD_NOW);
    getClassObject_ = findExport<GetClassObjectFunction>(module_, Com::DLL_GET_CLASS_OBJECT);
    registerServer_ = findExport<RegisterServerFunction>(module_, Com::DLL_REGISTER_SERVER);
    // DllUnregisterServer is only required to exist; the driver never calls it.
    if (!canUnloadNow_ || !getClassObject_ || !registerServer_ || !dlsym(module_, Com::DLL_UNREGISTER_SERVER))
    {
        // Without its exports the module is no server: nothing of it runs.
        dlclose(module_);
        module_ = nullptr;
        return fail(E_FAIL, "the module lacks a server export");
    }
    return S_OK;
}

HRESULT AddInDriver::createAddIn(const std::string& path)
{
    // Registration runs on every load, before the lookup, so the settings file holds this module's
    // class when it is searched.
    const HRESULT registered = registerServer_();
    if (FAILED(registered))
        return fail(registered, "DllRegisterServer failed");
    if (!findRegisteredClass(path, classId_))
        return fail(REGDB_E_CLASSNOTREG, "no class names the module's file");
    void* object = nullptr;
    const HRESULT found = getClassObject_(classId_, IID_IClassFactory, &object);
    if (FAILED(found))
        return fail(found, "DllGetClassObject failed");
    Com::Ptr<IClassFactory> factory;
    factory.attach(static_cast<IClassFactory*>(object));
    // Reset so the same slot receives the add-in; the factory is released when it goes out of
    // scope at the end of the function.
    object = nullptr;
    // The first argument is null, so no outer object aggregates the add-in.
    const HRESULT created = factory->CreateInstance(nullptr, IID_IDSAddIn, &object);
    if (FAILED(created))
        return fail(created, "CreateInstance failed");
    addIn_.attach(static_cast<IDSAddIn*>(object));
    return S_OK;
}

void AddInDriver::disconnect()
{
    if (!addIn_)
        return;
    // OnDisconnection's result is ignored: the disconnect goes on regardless.
    addIn_->OnDisconnection(VARIANT_TRUE);
    application_->dropAddIn(cookie_);
    cookie_ = 0;
    // Released before closeModule, so that DllCanUnloadNow can find no object of the module alive.
    addIn_.reset();
}

HRESULT AddInDriver::closeModule()
{
    if (!module_)
        return S_OK;
    // Any answer but S_OK, S_FALSE included, keeps the library and its function pointers so a
    // later unload can ask again.
    if (canUnloadNow_() != S_OK)
        return E_FAIL;
    dlclose(module_);
    module_ = nullptr;
    canUnloadNow_ = nullptr;
    getClassObject_ = nullptr;
    registerServer_ = nullptr;
    return S_OK;
}

HRESULT AddInDriver::unload()
{
    // Nothing loaded: failure_ is left as it was.
    if (!module_)
        return S_FALSE;
    failure_.clear();
    disconnect();
    const HRESULT closed = closeModule();
    return FAILED(closed) ? fail(closed, "DllCanUnloadNow did not answer S_OK") : closed;
}

} // namespace DevStudio
