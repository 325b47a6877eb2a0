// The add-in module as a component server: its class factory, objects,
// lock count and registration, called as a host calls them.
#include "AddInHost.h"

#include "Com_IClassFactory.h"
#include "Com_Ptr.h"
#include "Com_ServerExports.h"
#include "DevStudio_ObjectModel.h"

#include "Registry.h"
#include "SettingsFile.h"

#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace
{

// {9FE9CF94-49A6-4B7D-9F31-B6DCDC5F280F}
constexpr CLSID CLSID_QUILLFAIR = {0x9FE9CF94, 0x49A6, 0x4B7D, {0x9F, 0x31, 0xB6, 0xDC, 0xDC, 0x5F, 0x28, 0x0F}};
// {9FE9CF93-49A6-4B7D-9F31-B6DCDC5F280F}
constexpr IID IID_IQUILLFAIR = {0x9FE9CF93, 0x49A6, 0x4B7D, {0x9F, 0x31, 0xB6, 0xDC, 0xDC, 0x5F, 0x28, 0x0F}};
// The class's key under the classes root, as registration writes it and the tests read it back;
// the braced text is the same class id as CLSID_QUILLFAIR above.
const std::string CLASS_KEY{"CLSID\\{9FE9CF94-49A6-4B7D-9F31-B6DCDC5F280F}"};

// The module opened with dlopen and its four exports.
class ServerModule
{
public:
    // RTLD_NOW resolves every symbol while opening, so a module with an unresolved reference fails
    // here with dlerror's text instead of at a later call; RTLD_LOCAL keeps its symbols from
    // serving later loads.
    ServerModule() : handle(dlopen(QF_ADDIN_MODULE, RTLD_NOW | RTLD_LOCAL))
    {
        if (!handle)
            throw std::runtime_error(dlerror());
        // Each export is looked up by its plain name and cast to the type of the declared export;
        // dlsym gives a null pointer for a name the module does not export.
        canUnloadNow = reinterpret_cast<decltype(&DllCanUnloadNow)>(dlsym(handle, "DllCanUnloadNow"));
        getClassObject = reinterpret_cast<decltype(&DllGetClassObject)>(dlsym(handle, "DllGetClassObject"));
        registerServer = reinterpret_cast<decltype(&DllRegisterServer)>(dlsym(handle, "DllRegisterServer"));
        unregisterServer = reinterpret_cast<decltype(&DllUnregisterServer)>(dlsym(handle, "DllUnregisterServer"));
    }
    // Each test declares the module before any pointer to its objects, so those pointers are
    // released before the handle is closed.
    ~ServerModule() { dlclose(handle); }
    // A copy would close the same handle a second time.
    ServerModule(const ServerModule&) = delete;
    ServerModule& operator=(const ServerModule&) = delete;

    // Asks for the factory of the module's one class; a failed EXPECT records the failure but
    // still returns, so the pointer may be empty.
    Com::Ptr<IClassFactory> factory()
    {
        Com::Ptr<IClassFactory> made;
        EXPECT_EQ(getClassObject(CLSID_QUILLFAIR, IID_IClassFactory, reinterpret_cast<void**>(made.out())), S_OK);
        return made;
    }

    void* handle;
    decltype(&DllCanUnloadNow) canUnloadNow;
    decltype(&DllGetClassObject) getClassObject;
    decltype(&DllRegisterServer) registerServer;
    decltype(&DllUnregisterServer) unregisterServer;
};

// Reads the unnamed value of a key under the classes root into text preset to "(missing)"; each
// expected row is compared with what this returns.
std::string defaultValue(const std::string& key)
{
    std::string value = "(missing)";
    RegistryKey::classesRoot().openSubKey(key).getString("", value);
    return value;
}

using AddInServer = AddInHost;

TEST_F(AddInServer, HandsOutItsOneClassNeverAggregatedWithOneIdentity)
{
    ServerModule module;
    // Preset to a non-null value so the expectation below shows that the refused call cleared the
    // out pointer.
    IUnknown* none = reinterpret_cast<IUnknown*>(1);
    EXPECT_EQ(module.getClassObject(IID_IQUILLFAIR, IID_IClassFactory, reinterpret_cast<void**>(&none)),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(none, nullptr);

    Com::Ptr<IClassFactory> factory = module.factory();
    ASSERT_TRUE(factory);
    // Any non-null outer unknown asks for aggregation, and the factory itself serves as one; the
    // call must refuse and leave the result null.
    IUnknown* outer = factory.get();
    void* aggregated = nullptr;
    EXPECT_EQ(factory->CreateInstance(outer, IID_IUnknown, &aggregated), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(aggregated, nullptr);

    Com::Ptr<IDSAddIn> addIn;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IDSAddIn, reinterpret_cast<void**>(addIn.out())), S_OK);
    // Every interface answers the same identity, and each answers the
    // others.
    const IID interfaces[] = {IID_IUnknown, IID_IDispatch, IID_IQUILLFAIR, IID_IDSAddIn, IID_IApplicationEvents};
    // COM identity: asking any interface of the object for IUnknown must give this same pointer,
    // which the loop checks for each of the five interfaces.
    Com::Ptr<IUnknown> identity;
    ASSERT_EQ(identity.queryFrom(addIn.get()), S_OK);
    for (const IID& iid : interfaces)
    {
        Com::Ptr<IUnknown> part;
        ASSERT_EQ(addIn->QueryInterface(iid, reinterpret_cast<void**>(part.out())), S_OK);
        Com::Ptr<IUnknown> again;
        ASSERT_EQ(again.queryFrom(part.get()), S_OK);
        EXPECT_EQ(again.get(), identity.get());
    }
    // The object must not also answer as its own factory.
    void* other = nullptr;
    EXPECT_EQ(addIn->QueryInterface(IID_IClassFactory, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
}

TEST_F(AddInServer, MayBeUnloadedOnlyWhileNoObjectAndNoLockLives)
{
    ServerModule module;
    // No factory or object has been handed out yet, so the module may go.
    EXPECT_EQ(module.canUnloadNow(), S_OK);
    Com::Ptr<IClassFactory> factory = module.factory();
    // A client that holds the factory may still call it.
    EXPECT_EQ(module.canUnloadNow(), S_FALSE);

    Com::Ptr<IUnknown> object;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(object.out())), S_OK);
    // With the factory released, the object alone keeps the answer S_FALSE until it too is
    // released.
    factory.reset();
    EXPECT_EQ(module.canUnloadNow(), S_FALSE);
    object.reset();
    EXPECT_EQ(module.canUnloadNow(), S_OK);

    // A lock outlives the factory's release.
    factory = module.factory();
    // Trace: the lock count goes to 1 and outlives the factory; a new factory then brings it back
    // to 0, but that factory still lives, so the answer stays S_FALSE until it is released.
    factory->LockServer(1);
    factory.reset();
    EXPECT_EQ(module.canUnloadNow(), S_FALSE);
    factory = module.factory();
    factory->LockServer(0);
    EXPECT_EQ(module.canUnloadNow(), S_FALSE);
    factory.reset();
    EXPECT_EQ(module.canUnloadNow(), S_OK);
}

TEST_F(AddInServer, UnloadsAndLoadsAgain)
{
    // Two rounds show that unloading removes all five commands and that a second load adds them
    // again; each round's help command adds one shown help entry, two in all.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        // The driver's failure text is streamed into the message, so a failed load shows why.
        ASSERT_EQ(load(), S_OK) << driver.failure();
        EXPECT_EQ(application->commands().size(), 5u);
        EXPECT_EQ(application->runCommand("ShowQFHelp"), S_OK);
        EXPECT_EQ(driver.unload(), S_OK) << driver.failure();
        EXPECT_TRUE(application->commands().empty());
    }
    EXPECT_EQ(ui.shownHelp().size(), 2u);
}

TEST_F(AddInServer, RegistersItsKeysAndReplacesTheClassKeyWhole)
{
    ServerModule module;
    // A subkey under the class key before registering; the class key is replaced whole, so this
    // subkey must be gone afterwards.
    RegistryKey::classesRoot().createSubKey(CLASS_KEY + "\\Stale").setString("", "left by an older version");
    ASSERT_EQ(module.registerServer(), S_OK);

    // InprocServer32 is expected to hold the module's absolute path with links resolved, which
    // canonical gives.
    const std::string modulePath = std::filesystem::canonical(QF_ADDIN_MODULE).string();
    const std::pair<std::string, std::string> rows[] = {
        {"QuillfairAddIn.Quillfair.1", "Quillfair Add-In"},
        {"QuillfairAddIn.Quillfair.1\\CLSID", "{9FE9CF94-49A6-4B7D-9F31-B6DCDC5F280F}"},
        {"QuillfairAddIn.Quillfair", "Quillfair Add-In"},
        {"QuillfairAddIn.Quillfair\\CLSID", "{9FE9CF94-49A6-4B7D-9F31-B6DCDC5F280F}"},
        {"QuillfairAddIn.Quillfair\\CurVer", "QuillfairAddIn.Quillfair.1"},
        {CLASS_KEY, "Quillfair Add-In"},
        {CLASS_KEY + "\\ProgID", "QuillfairAddIn.Quillfair.1"},
        {CLASS_KEY + "\\VersionIndependentProgID", "QuillfairAddIn.Quillfair"},
        {CLASS_KEY + "\\InprocServer32", modulePath},
        {CLASS_KEY + "\\TypeLib", "{9FE9CF81-49A6-4B7D-9F31-B6DCDC5F280F}"},
        {"TypeLib\\{9FE9CF81-49A6-4B7D-9F31-B6DCDC5F280F}\\1.0", "Quillfair 1.0 Type Library"},
        {"Interface\\{9FE9CF93-49A6-4B7D-9F31-B6DCDC5F280F}", "IQuillfair"},
    };
    // Each key is streamed after a failed comparison so the report names it.
    for (const auto& [key, value] : rows)
        EXPECT_EQ(defaultValue(key), value) << key;
    std::string threading;
    // InprocServer32 must carry no ThreadingModel value at all: the lookup reports NotFound.
    EXPECT_EQ(RegistryKey::classesRoot().openSubKey(CLASS_KEY + "\\InprocServer32").getString("ThreadingModel",
                                                                                              threading),
              RegistryStatus::NotFound);
    std::vector<std::string> subKeys;
    RegistryKey::classesRoot().openSubKey(CLASS_KEY).getSubKeyNames(subKeys);
    // The four expected subkeys are ProgID, VersionIndependentProgID, InprocServer32 and TypeLib
    // from the rows; a fifth would be the stale one.
    EXPECT_EQ(subKeys.size(), 4u) << "the stale key went with the old class key";

    // The settings file reads like the registry key.
    std::ifstream settings(sandbox.settingsFile());
    // The sandbox's settings file is read whole; the class key must show up in it beneath
    // Software\Classes.
    const std::string text((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Software\\Classes\\CLSID\\{9FE9CF94-49A6-4B7D-9F31-B6DCDC5F280F}\\InprocServer32"),
              std::string::npos)
        << text;
}

TEST_F(AddInServer, UnregisteringKeepsTheClassesKeyAndOtherClasses)
{
    ServerModule module;
    // An unrelated class written first, which must outlive the unregistration.
    RegistryKey::classesRoot().createSubKey("CLSID\\{00000000-1111-2222-3333-444444444444}").setString("", "Other");
    ASSERT_EQ(module.registerServer(), S_OK);
    ASSERT_EQ(module.unregisterServer(), S_OK);
    // A key that was not found tests false.
    for (const std::string& gone : {std::string("QuillfairAddIn.Quillfair.1"), std::string("QuillfairAddIn.Quillfair"),
                                    CLASS_KEY, std::string("TypeLib\\{9FE9CF81-49A6-4B7D-9F31-B6DCDC5F280F}"),
                                    std::string("Interface\\{9FE9CF93-49A6-4B7D-9F31-B6DCDC5F280F}")})
        EXPECT_FALSE(RegistryKey::classesRoot().openSubKey(gone)) << gone;
    EXPECT_EQ(defaultValue("CLSID\\{00000000-1111-2222-3333-444444444444}"), "Other");
    // Nothing left to remove is no failure.
    EXPECT_EQ(module.unregisterServer(), S_OK);
}

TEST_F(AddInServer, AStoreThatCannotBeWrittenFailsTheRegistration)
{
    ServerModule module;
    // A plain file where a folder is needed: XDG_CONFIG_HOME points beneath it, so nothing can be
    // created there and both calls must report failure.
    const std::string blocker = sandbox.root() + "/blocker";
    std::ofstream(blocker) << "not a folder";
    ScopedEnvironmentVariable config("XDG_CONFIG_HOME", blocker + "/config");
    EXPECT_TRUE(FAILED(module.registerServer()));
    EXPECT_TRUE(FAILED(module.unregisterServer()));
}

} // namespace
