/*
 * Tests DevStudio::AddInDriver loading a real add-in module into a DevStudio::Application host.
 * After load, the module is open, its class is registered and the add-in is connected with its
 * command, button and event sink. After unload, all of that is gone and the library is closed. The
 * add-in reports each call it receives as a host output line, so outputLines shows the order of
 * connection, commands, events and disconnection. isModuleLoaded asks the dynamic loader whether a
 * path is still mapped, which checks that failures and unloads leave no library behind.
 */
#include "DevStudio_AddInDriver.h"
#include "Registry.h"
#include "support/SettingsSandbox.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fstream>
#include <functional>

using DevStudio::AddInDriver;
using DevStudio::Application;
using DevStudio::HostCall;

namespace {

const char TEST_ADDIN_CLASS[] = "{5D0F4A1E-3C2B-4F7A-9E61-0B8C22D47A13}";

bool isModuleLoaded(const char* path)
{
    // RTLD_NOLOAD only finds a library that is already loaded and never loads one. A found handle
    // raises the library's reference count, so it is closed again at once.
    void* handle = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

class AddInDriverTest : public testing::Test
{
protected:
    using Lines = std::vector<std::string>;

    HRESULT load(VARIANT_BOOL firstTime = VARIANT_TRUE)
    {
        // Reset before each load, so the test sees what the add-in writes to it.
        flag = VARIANT_FALSE;
        return driver.load(QF_TEST_ADDIN, firstTime, flag);
    }

    SettingsSandbox sandbox;
    // Members initialize in declaration order: the sandbox first, then the host, then the driver
    // bound to that host.
    Com::Ptr<Application> application = Application::create();
    AddInDriver driver{*application};
    VARIANT_BOOL flag = VARIANT_FALSE;
};

} // namespace

TEST_F(AddInDriverTest, LoadsRunsACommandAndUnloadsTheModule)
{
    for (int round = 0; round < 2; ++round) // and again after the module was closed
    {
        // Each round uses a fresh host and driver, so the second round shows the module loads
        // again after being closed.
        Com::Ptr<Application> host = Application::create();
        AddInDriver roundDriver(*host);
        VARIANT_BOOL connected = VARIANT_FALSE;
        ASSERT_EQ(roundDriver.load(QF_TEST_ADDIN, VARIANT_TRUE, connected), S_OK) << roundDriver.failure();
        EXPECT_EQ(connected, VARIANT_TRUE);
        EXPECT_TRUE(isModuleLoaded(QF_TEST_ADDIN));
        EXPECT_EQ(Com::guidToString(roundDriver.classId()), TEST_ADDIN_CLASS);
        // The cookie the host gave this add-in. Its command is registered under it.
        const long cookie = roundDriver.cookie();
        EXPECT_NE(cookie, 0);

        ASSERT_EQ(host->commands().size(), 1u);
        const Application::Command& command = host->commands()[0];
        EXPECT_EQ(command.name, "TestCommand");
        EXPECT_EQ(command.buttonText, "Test");
        EXPECT_EQ(command.statusBarText, "Runs the test.");
        EXPECT_EQ(command.tooltip, "Test command");
        EXPECT_EQ(command.glyph, 1);
        EXPECT_EQ(command.cookie, cookie);
        ASSERT_EQ(host->buttons().size(), 1u);
        EXPECT_EQ(host->buttons()[0].command, "TestCommand");
        EXPECT_EQ(host->eventSinkCount(), 1u);

        // Runs through the host's command table, which makes the add-in print RunTest.
        EXPECT_EQ(host->runCommand("TestCommand"), S_OK);

        EXPECT_EQ(roundDriver.unload(), S_OK) << roundDriver.failure();
        EXPECT_FALSE(roundDriver.isLoaded());
        EXPECT_FALSE(isModuleLoaded(QF_TEST_ADDIN));
        EXPECT_EQ(host->outputLines(), (Lines{"OnConnection", "RunTest", "OnDisconnection"}));
        EXPECT_TRUE(host->commands().empty());
        EXPECT_TRUE(host->buttons().empty());
        // After unload the host has no info, commands, buttons or event sinks for the add-in, and
        // a second unload reports S_FALSE because nothing is loaded.
        EXPECT_EQ(host->addInInfo(cookie), nullptr);
        EXPECT_EQ(host->eventSinkCount(), 0u);
        EXPECT_EQ(host->runCommand("TestCommand"), E_INVALIDARG);
        EXPECT_EQ(roundDriver.unload(), S_FALSE);
    }
}

TEST_F(AddInDriverTest, TheModuleRegistersItsFileUnderTheClassesRoot)
{
    ASSERT_EQ(load(), S_OK) << driver.failure();
    std::string server;
    // The module stores its own path as the default value of its InprocServer32 key.
    EXPECT_EQ(RegistryKey::classesRoot()
                  .openSubKey(std::string("CLSID\\") + TEST_ADDIN_CLASS + "\\InprocServer32")
                  .getString("", server),
              RegistryStatus::Success);
    EXPECT_EQ(server, QF_TEST_ADDIN);
}

TEST_F(AddInDriverTest, FiresEachOfTheTwelveEventsAtTheAddIn)
{
    struct Case
    {
        std::function<HRESULT(IApplicationEvents&)> fire;
        std::string line;
    };
    const Case cases[] = {
        {[](IApplicationEvents& e) { return e.BeforeBuildStart(); }, "BeforeBuildStart"},
        {[](IApplicationEvents& e) { return e.BuildFinish(3, 4); }, "BuildFinish 3 4"},
        {[](IApplicationEvents& e) { return e.BeforeApplicationShutDown(); }, "BeforeApplicationShutDown"},
        {[](IApplicationEvents& e) { return e.DocumentOpen(nullptr); }, "DocumentOpen"},
        {[](IApplicationEvents& e) { return e.BeforeDocumentClose(nullptr); }, "BeforeDocumentClose"},
        {[](IApplicationEvents& e) { return e.DocumentSave(nullptr); }, "DocumentSave"},
        {[](IApplicationEvents& e) { return e.NewDocument(nullptr); }, "NewDocument"},
        {[](IApplicationEvents& e) { return e.WindowActivate(nullptr); }, "WindowActivate"},
        {[](IApplicationEvents& e) { return e.WindowDeactivate(nullptr); }, "WindowDeactivate"},
        {[](IApplicationEvents& e) { return e.WorkspaceOpen(); }, "WorkspaceOpen"},
        {[](IApplicationEvents& e) { return e.WorkspaceClose(); }, "WorkspaceClose"},
        {[](IApplicationEvents& e) { return e.NewWorkspace(); }, "NewWorkspace"},
    };
    ASSERT_EQ(load(), S_OK) << driver.failure();
    for (const Case& c : cases)
    {
        // The add-in is the only sink answering each event, and its printed line carries the
        // event's arguments.
        EXPECT_EQ(application->fireEvent(c.fire), std::vector<HRESULT>{S_OK}) << c.line;
        EXPECT_EQ(application->outputLines().back(), c.line);
    }
    driver.unload();
    // After unload no sink is left, so firing returns no results.
    EXPECT_TRUE(application->fireEvent(cases[0].fire).empty());
}

TEST_F(AddInDriverTest, ALaterConnectionAddsNoButtons)
{
    // VARIANT_FALSE marks a load that is not the first. The add-in still connects and adds its
    // command, but no toolbar button.
    ASSERT_EQ(load(VARIANT_FALSE), S_OK) << driver.failure();
    EXPECT_EQ(flag, VARIANT_TRUE);
    EXPECT_EQ(application->commands().size(), 1u);
    EXPECT_TRUE(application->buttons().empty());
}

TEST_F(AddInDriverTest, AFailedConnectionIsDisconnectedReleasedAndUnloaded)
{
    struct Case
    {
        HostCall call;
        VARIANT_BOOL presetFlag;
        // The test add-in leaves the flag alone when SetAddInInfo fails and
        // writes VARIANT_FALSE after a failed AddCommand or button.
        VARIANT_BOOL flagAfter;
    };
    const Case cases[] = {
        {HostCall::SetAddInInfo, VARIANT_TRUE, VARIANT_TRUE},
        {HostCall::AddCommand, VARIANT_TRUE, VARIANT_FALSE},
        {HostCall::AddCommandBarButton, VARIANT_TRUE, VARIANT_FALSE},
    };
    for (const Case& c : cases)
    {
        Com::Ptr<Application> host = Application::create();
        // Only the first call of the chosen kind fails, with E_OUTOFMEMORY, and load passes that
        // code back.
        host->failures().failCall(c.call, 1, E_OUTOFMEMORY);
        AddInDriver failing(*host);
        VARIANT_BOOL connected = c.presetFlag;
        EXPECT_EQ(failing.load(QF_TEST_ADDIN, VARIANT_TRUE, connected), E_OUTOFMEMORY);
        EXPECT_EQ(connected, c.flagAfter);
        EXPECT_FALSE(failing.isLoaded());
        EXPECT_FALSE(isModuleLoaded(QF_TEST_ADDIN));
        // Every failure still ends with OnDisconnection and leaves nothing registered with the
        // host.
        EXPECT_EQ(host->outputLines(), (Lines{"OnConnection", "OnDisconnection"}));
        EXPECT_TRUE(host->commands().empty());
        EXPECT_TRUE(host->buttons().empty());
        EXPECT_EQ(host->eventSinkCount(), 0u);
    }
}

TEST_F(AddInDriverTest, TheModuleStaysLoadedWhileAnObjectOfItLives)
{
    ASSERT_EQ(load(), S_OK) << driver.failure();
    // Keeps a reference to an object of the module, the dispatch the add-in gave SetAddInInfo.
    Com::Ptr<IDispatch> kept = application->addInInfo(driver.cookie())->commands;

    // unload disconnects but keeps the module open, fails with E_FAIL and names DllCanUnloadNow in
    // its failure text.
    EXPECT_EQ(driver.unload(), E_FAIL);
    EXPECT_NE(driver.failure().find("DllCanUnloadNow"), std::string::npos);
    EXPECT_TRUE(driver.isLoaded());
    EXPECT_EQ(application->runCommand("TestCommand"), E_INVALIDARG); // disconnected all the same

    kept.reset();
    // With the last outside reference gone, a retry closes the module. No second OnDisconnection
    // is printed.
    EXPECT_EQ(driver.unload(), S_OK) << driver.failure();
    EXPECT_FALSE(isModuleLoaded(QF_TEST_ADDIN));
    EXPECT_EQ(application->outputLines(), (Lines{"OnConnection", "OnDisconnection"}));
}

TEST_F(AddInDriverTest, AModuleThatIsNoRegisteredServerIsNotLoaded)
{
    struct Case
    {
        const char* path;
        HRESULT result;
    };
    // A missing file and a library that is no server fail with E_FAIL. The third case gives
    // REGDB_E_CLASSNOTREG.
    const Case cases[] = {
        {"/nonexistent/QuillfairAddIn.so", E_FAIL},
        {QF_NON_SERVER_MODULE, E_FAIL},
        {QF_MISREGISTERED_ADDIN, REGDB_E_CLASSNOTREG},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(driver.load(c.path, VARIANT_TRUE, flag), c.result) << c.path;
        EXPECT_FALSE(driver.failure().empty()) << c.path;
        EXPECT_FALSE(driver.isLoaded()) << c.path;
        EXPECT_FALSE(isModuleLoaded(c.path)) << c.path;
    }
    // None of the failed loads reaches OnConnection.
    EXPECT_TRUE(application->outputLines().empty());
}

TEST_F(AddInDriverTest, ARegistrationThatCannotBeStoredStopsTheLoad)
{
    // A settings folder below a regular file cannot be created, whoever
    // runs the test.
    const std::string blocker = sandbox.root() + "/blocker";
    std::ofstream(blocker) << "a file";
    // Points the settings home below a regular file, so storing the registration fails. load then
    // reports SELFREG_E_CLASS and leaves the module closed.
    ScopedEnvironmentVariable config("XDG_CONFIG_HOME", blocker + "/config");
    EXPECT_EQ(load(), SELFREG_E_CLASS);
    EXPECT_FALSE(driver.isLoaded());
    EXPECT_FALSE(isModuleLoaded(QF_TEST_ADDIN));
}
