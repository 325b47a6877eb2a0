// The installed desktop program: cmake --install into a fresh prefix, then
// bin/Quillfair started with empty settings and data folders finds its
// libraries, plug-in, schemes and help from its own folder, shows its main
// window and no message box, and closed as a window manager closes it,
// exits 0 with its seven settings written.
#include "VantleCli/ProgramRun.h"
#include "support/SettingsSandbox.h"

#include "SettingsFile.h"
#include "VantleConstants.h"

#include "XWindowProbe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace
{

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(InstalledProgram, StartsFromItsPrefixShowsItsWindowAndSavesItsSettingsWhenClosed)
{
    TemporaryFolder prefix;
    ProgramRun install;
    install.program = QF_CMAKE_COMMAND;
    install.arguments = {"--install", QF_BUILD_DIR, "--prefix", prefix.path()};
    const ProgramResult installed = runProgram(install);
    ASSERT_EQ(installed.status, 0) << installed.err;
    for (const char* part : {"bin/Quillfair", "lib/quillfair/WWhizInterface2.mod", "lib/quillfair/libQuillfairUi.so",
                             "share/quillfair/schemes/Default.qfs", "share/quillfair/help/index.htm"})
        ASSERT_TRUE(fs::exists(prefix.path() + "/" + part)) << part;

    SettingsSandbox sandbox;
    XWindowProbe screen;
    ProgramRun run;
    run.program = prefix.path() + "/bin/Quillfair";
    // Elsewhere than the build tree, so that nothing is found there.
    run.directory = prefix.path();
    StartedProgram program(run);

    std::vector<unsigned long> windows;
    for (auto waited = 0ms; waited < 60s && windows.empty() && !program.hasEnded(); waited += 100ms)
    {
        std::this_thread::sleep_for(100ms);
        windows = screen.windowsTitled(PRODUCT_DISPLAY_NAME);
    }
    ASSERT_EQ(windows.size(), 1u) << "the main window did not appear";
    // A message box would carry the same title; give one time to show.
    std::this_thread::sleep_for(1s);
    windows = screen.windowsTitled(PRODUCT_DISPLAY_NAME);
    ASSERT_EQ(windows.size(), 1u) << "a message box showed beside the main window";
    EXPECT_GT(screen.width(windows.front()), 300);

    screen.requestClose(windows.front());
    for (auto waited = 0ms; waited < 30s && !program.hasEnded(); waited += 100ms)
        std::this_thread::sleep_for(100ms);
    const ProgramResult result = program.wait();
    EXPECT_EQ(result.status, 0) << result.err;

    SettingsFile settings;
    ASSERT_TRUE(settings.load(sandbox.settingsFile()));
    const std::string key = APP_REGISTRY_KEY + "\\" + REGISTRY_OPTIONS_KEY;
    for (const std::string& name :
         {std::string("StandaloneWindowPos"), std::string("StandaloneOnFormat"), REGISTRY_FILE_EXTENSIONS,
          REGISTRY_BACKUP_EXTENSION, REGISTRY_CREATE_BACKUPS, REGISTRY_MESSAGES_THRESHOLD,
          std::string("StandaloneLastDirectory")})
        EXPECT_NE(settings.findValue(key, name), nullptr) << name;
}

TEST(InstalledProgram, WithoutADisplaySaysSoAndFails)
{
    SettingsSandbox sandbox;
    ProgramRun run;
    run.program = QF_QUILLFAIR_PATH;
    run.environment["DISPLAY"] = std::nullopt;
    run.environment["WAYLAND_DISPLAY"] = std::nullopt;
    const ProgramResult result = runProgram(run);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("Quillfair: the window system could not be started"), std::string::npos) << result.err;
}

} // namespace
