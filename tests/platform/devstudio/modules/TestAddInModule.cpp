// A minimal add-in for the host's tests: it registers itself, connects
// with one command (and its button on a first connection), advises the
// application's events, and reports everything it is asked to do as lines
// of the host's Output window, which is where the tests read them.

#include "Com_Advise.h"
#include "Com_Bstr.h"
#include "Com_CachedClassFactory.h"
#include "Com_DispatchTable.h"
#include "Com_Module.h"
#include "Com_Ptr.h"
#include "Com_ReferenceCount.h"
#include "Com_ResourceTable.h"
#include "Com_ServerExports.h"
#include "DevStudio_ObjectModel.h"
#include "GlyphStripBitmap.h"
#include "Registry.h"

#include <dlfcn.h>
#include <string>

namespace {

// The class ID that DllGetClassObject answers for, and under which DllRegisterServer writes its
// key.
constexpr CLSID CLSID_TestAddIn = {0x5D0F4A1E, 0x3C2B, 0x4F7A, {0x9E, 0x61, 0x0B, 0x8C, 0x22, 0xD4, 0x7A, 0x13}};
constexpr IID IID_ITestCommands = {0x5D0F4A1F, 0x3C2B, 0x4F7A, {0x9E, 0x61, 0x0B, 0x8C, 0x22, 0xD4, 0x7A, 0x13}};

// Resource IDs of the two glyph strips in RESOURCES, passed to SetAddInInfo: the 16-pixel glyphs
// at 103, the 32-pixel ones at 102.
const long MEDIUM_BITMAP = 103;
const long LARGE_BITMAP = 102;

// Two glyphs at each size.
const std::vector<unsigned char> MEDIUM_GLYPHS = makeGlyphStripBitmap(32, 16);
// 64 by 32 pixels, which makes two 32-pixel glyphs.
const std::vector<unsigned char> LARGE_GLYPHS = makeGlyphStripBitmap(64, 32);
// The entries point into the vectors above, which are defined earlier in this file and so are
// initialised first.
const Com::ResourceTable::Entry RESOURCES[] = {
    {RT_BITMAP, MEDIUM_BITMAP, MEDIUM_GLYPHS.data(), MEDIUM_GLYPHS.size()},
    {RT_BITMAP, LARGE_BITMAP, LARGE_GLYPHS.data(), LARGE_GLYPHS.size()}};
// Its address is passed to SetAddInInfo through instanceToLong as the add-in's instance.
const Com::ResourceTable INSTANCE(RESOURCES);

std::string classKey()
{
    return std::string("CLSID\\") + Com::guidToString(CLSID_TestAddIn);
}

// The add-in's commands, a dual interface of its own.
class ITestCommands : public IDispatch
{
public:
    virtual HRESULT RunTest() = 0;

protected:
    // The destructor is protected and non-virtual, so nothing can delete the object through an
    // ITestCommands pointer; objects end through Release.
    ~ITestCommands() = default;
};

// Each of the three bases brings its own IUnknown. identity() picks the ITestCommands one, so
// every query for IUnknown gives the same pointer.
class TestAddIn final : public ITestCommands, public IDSAddIn, public IApplicationEvents
{
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        // The cast goes through ITestCommands, so the IDispatch handed out is that base, whose
        // Invoke serves the command table.
        if (iid == IID_IUnknown)
            *object = identity();
        else if (iid == IID_IDispatch)
            *object = static_cast<IDispatch*>(static_cast<ITestCommands*>(this));
        else if (iid == IID_ITestCommands)
            *object = static_cast<ITestCommands*>(this);
        else if (iid == IID_IDSAddIn)
            *object = static_cast<IDSAddIn*>(this);
        else if (iid == IID_IApplicationEvents)
            *object = static_cast<IApplicationEvents*>(this);
        else
        {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }

    unsigned long AddRef() override { return references_.increment(); }

    unsigned long Release() override
    {
        // The count is kept in a local because the object may already be deleted when the function
        // returns.
        const unsigned long left = references_.decrement();
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT GetTypeInfoCount(unsigned* count) override { return Com::noTypeInfoCount(count); }
    HRESULT GetTypeInfo(unsigned, LCID, ITypeInfo** typeInfo) override
    {
        return Com::noTypeInfo(typeInfo);
    }
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, unsigned count, LCID, DISPID* ids) override
    {
        return commandTable().getIDsOfNames(iid, names, count, ids);
    }
    HRESULT Invoke(DISPID member, REFIID iid, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result) override
    {
        return commandTable().invoke(*this, member, iid, flags, arguments, result);
    }

    HRESULT RunTest() override { return print("RunTest"); }

    // The application is stored before anything else, so print reaches the Output window from the
    // first line on.
    HRESULT OnConnection(IApplication* application, VARIANT_BOOL firstTime, long cookie,
                         VARIANT_BOOL* onConnection) override
    {
        application_ = application;
        print("OnConnection");
        // A failed advise does not fail the connection. advised_ records the outcome, so
        // OnDisconnection only unadvises what was advised.
        advised_ = SUCCEEDED(Com::advise(application, identity(), IID_IApplicationEvents, &eventsCookie_));
        // Registers the instance, the command dispatch and both bitmap IDs under the host's
        // cookie, before any command is added.
        HRESULT result = application->SetAddInInfo(instanceToLong(&INSTANCE), static_cast<ITestCommands*>(this),
                                                   MEDIUM_BITMAP, LARGE_BITMAP, cookie);
        // A refused registration leaves the host's preset flag as it was.
        if (FAILED(result))
            return result;
        VARIANT_BOOL added = VARIANT_FALSE;
        // The method's name in another letter case: the host looks it up
        // by name, letter case aside.
        result = application->AddCommand(Com::Bstr("TestCommand\nTest\nRuns the test.\nTest command").get(),
                                         Com::Bstr("runtest").get(), 1, cookie, &added);
        // The button is added only on the first connection, and only after the command was added.
        // It is named "TestCommand", the first newline-separated part of the command string.
        if (SUCCEEDED(result) && firstTime)
            result = application->AddCommandBarButton(COMMAND_BAR_GLYPH_BUTTON, Com::Bstr("TestCommand").get(), cookie);
        *onConnection = SUCCEEDED(result) ? VARIANT_TRUE : VARIANT_FALSE;
        // Returns the last step's result, so a failed AddCommand or button fails the connection
        // and leaves the flag VARIANT_FALSE.
        return result;
    }

    HRESULT OnDisconnection(VARIANT_BOOL) override
    {
        print("OnDisconnection");
        // advised_ is cleared afterwards, so a second disconnection does not unadvise again.
        if (advised_)
            Com::unadvise(application_.get(), IID_IApplicationEvents, eventsCookie_);
        advised_ = false;
        return S_OK;
    }

    HRESULT BeforeBuildStart() override { return print("BeforeBuildStart"); }
    HRESULT BuildFinish(long errors, long warnings) override
    {
        // For 2 errors and 1 warning it prints "BuildFinish 2 1".
        return print("BuildFinish " + std::to_string(errors) + " " + std::to_string(warnings));
    }
    HRESULT BeforeApplicationShutDown() override { return print("BeforeApplicationShutDown"); }
    HRESULT DocumentOpen(IDispatch*) override { return print("DocumentOpen"); }
    HRESULT BeforeDocumentClose(IDispatch*) override { return print("BeforeDocumentClose"); }
    HRESULT DocumentSave(IDispatch*) override { return print("DocumentSave"); }
    HRESULT NewDocument(IDispatch*) override { return print("NewDocument"); }
    HRESULT WindowActivate(IDispatch*) override { return print("WindowActivate"); }
    HRESULT WindowDeactivate(IDispatch*) override { return print("WindowDeactivate"); }
    HRESULT WorkspaceOpen() override { return print("WorkspaceOpen"); }
    HRESULT WorkspaceClose() override { return print("WorkspaceClose"); }
    HRESULT NewWorkspace() override { return print("NewWorkspace"); }

private:
    static const Com::DispatchTable<TestAddIn>& commandTable()
    {
        // DISPID 1 maps to RunTest, for both GetIDsOfNames and Invoke.
        static const Com::DispatchMethod<TestAddIn> methods[] = {{1, "RunTest", &TestAddIn::RunTest}};
        static const Com::DispatchTable<TestAddIn> table(methods);
        return table;
    }

    IUnknown* identity() { return static_cast<ITestCommands*>(this); }

    // Prints nothing until OnConnection has stored the application. It always answers S_OK, so no
    // event handler fails because of output.
    HRESULT print(const std::string& line)
    {
        if (application_)
            application_->PrintToOutputWindow(Com::Bstr(line).get());
        return S_OK;
    }

    // As a member, it is constructed and destroyed together with the add-in object.
    Com::Module::Lock lock_;
    Com::ReferenceCount references_;
    Com::Ptr<IApplication> application_;
    DWORD eventsCookie_ = 0;
    bool advised_ = false;
};

// dladdr on an exported function's address finds the shared object this code is loaded from. If it
// fails, the path is empty.
std::string moduleFileName()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&DllRegisterServer), &info) || !info.dli_fname)
        return std::string();
#ifdef QF_REGISTER_OTHER_FILE
    // In builds defining QF_REGISTER_OTHER_FILE, the registered path is the module's own path with
    // ".other" appended.
    return std::string(info.dli_fname) + ".other";
#else
    return info.dli_fname;
#endif
}

} // namespace

HRESULT DllCanUnloadNow()
{
    // S_FALSE keeps the module loaded while the lock count is above zero.
    return Com::Module::lockCount() == 0 ? S_OK : S_FALSE;
}

HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    // After the null check, the out pointer is cleared before any other check, so every later
    // error leaves it null.
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (clsid != CLSID_TestAddIn)
        return CLASS_E_CLASSNOTAVAILABLE;
    // Only one class ID is served. The factory from Com::CachedClassFactory<TestAddIn>::instance()
    // is queried for the caller's iid.
    return Com::CachedClassFactory<TestAddIn>::instance().QueryInterface(iid, object);
}

HRESULT DllRegisterServer()
{
    RegistryKey classes = RegistryKey::classesRoot();
    // Removing the old tree first means no subkey from an earlier registration survives. The
    // result is ignored because the key may not exist yet.
    classes.deleteSubKeyTree(classKey());
    RegistryKey server = classes.createSubKey(classKey() + "\\InprocServer32");
    // The key's unnamed default value holds the module path. A missing key and a failed write both
    // give SELFREG_E_CLASS.
    if (!server || server.setString("", moduleFileName()) != RegistryStatus::Success)
        return SELFREG_E_CLASS;
    return S_OK;
}

HRESULT DllUnregisterServer()
{
    const RegistryStatus status = RegistryKey::classesRoot().deleteSubKeyTree(classKey());
    // NotFound counts as success, so unregistering twice, or without ever registering, still
    // answers S_OK.
    return status == RegistryStatus::Success || status == RegistryStatus::NotFound ? S_OK : SELFREG_E_CLASS;
}
