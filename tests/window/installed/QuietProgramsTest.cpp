// The programs as a user runs them from a terminal: the desktop program
// and the scheme manager of QuillfairDialogs open their windows, are closed
// as a window manager closes them, and write nothing on the standard error
// stream meanwhile: no message of the window toolkit reaches the terminal.
#include "VantleCli/ProgramRun.h"
#include "support/SettingsSandbox.h"

#include "VantleConstants.h"

#include "XWindowProbe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{

using namespace std::chrono_literals;

// Starts the program, waits for its window of that title, lets it settle,
// closes it and waits for the program to end.
ProgramResult runUntilClosed(const ProgramRun& run, const std::string& title)
{
    XWindowProbe screen;
    StartedProgram program(run);
    std::vector<unsigned long> windows;
    for (auto waited = 0ms; waited < 60s && windows.empty() && !program.hasEnded(); waited += 100ms)
    {
        std::this_thread::sleep_for(100ms);
        windows = screen.windowsTitled(title);
    }
    EXPECT_EQ(windows.size(), 1u) << "no window \"" << title << "\" appeared";
    // What the window does once it is shown (painting, the focus moving in).
    std::this_thread::sleep_for(1s);
    if (!windows.empty())
        screen.requestClose(windows.front());
    for (auto waited = 0ms; waited < 30s && !program.hasEnded(); waited += 100ms)
        std::this_thread::sleep_for(100ms);
    return program.wait();
}

TEST(QuietPrograms, TheDesktopProgramWritesNothingOnTheStandardError)
{
    SettingsSandbox sandbox;
    ProgramRun run;
    run.program = QF_QUILLFAIR_PATH;
    const ProgramResult result = runUntilClosed(run, PRODUCT_DISPLAY_NAME);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
}

TEST(QuietPrograms, TheSchemeManagerWritesNothingOnTheStandardError)
{
    SettingsSandbox sandbox;
    ProgramRun run;
    run.program = QF_DIALOGS_PATH;
    run.arguments = {"manage-schemes"};
    const ProgramResult result = runUntilClosed(run, "Manage Schemes");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
}

} // namespace
