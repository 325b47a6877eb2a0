// The entry of a window test program: it needs an X display (Xvfb in CI)
// and fails without one, naming the way to get one, rather than skipping.
#include "WindowShot.h"

#include "Ui_Backend.h"
#include "Ui_WxBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>

namespace
{
std::unique_ptr<Ui::WxBackend> windowBackend;

const char* const howToRun = "run the window tests under xvfb-run, as the README does:\n"
                             "  xvfb-run -a -s \"-screen 0 1280x1024x24\" ctest --test-dir build/test -L window "
                             "--output-on-failure\n";
} // namespace

namespace WindowShot
{
Ui::WxBackend& backend()
{
    return *windowBackend;
}
} // namespace WindowShot

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
    {
        std::cerr << "No X display: DISPLAY is not set; " << howToRun;
        return 1;
    }
    try
    {
        // A wxWidgets assertion is a fault of the code under test, and so
        // is a message of the toolkit: a program would write it on the
        // terminal, were it not routed to the trace.
        windowBackend = std::make_unique<Ui::WxBackend>(
            [](const std::string& failure) { ADD_FAILURE() << failure; },
            [](const std::string& message) { ADD_FAILURE() << "the toolkit says: " << message; });
    }
    catch (const std::runtime_error& error)
    {
        std::cerr << error.what() << "; " << howToRun;
        return 1;
    }
    Ui::setBackend(windowBackend.get());
    const int result = RUN_ALL_TESTS();
    Ui::setBackend(nullptr);
    windowBackend.reset();
    return result;
}
