#pragma once

#include <string>
#include <vector>

// A look at the X display as a window manager has it, for a test that
// runs a program in its own process: its mapped windows by title, and the
// close request of a window's close box. Kept apart so that no Xlib macro
// meets the test framework's headers.
class XWindowProbe
{
public:
    // Throws std::runtime_error when no display can be opened.
    XWindowProbe();
    ~XWindowProbe();
    XWindowProbe(const XWindowProbe&) = delete;
    XWindowProbe& operator=(const XWindowProbe&) = delete;

    // The mapped windows of that title, anywhere in the window tree.
    std::vector<unsigned long> windowsTitled(const std::string& title);
    int width(unsigned long window);
    // WM_DELETE_WINDOW, as a window manager sends it.
    void requestClose(unsigned long window);

private:
    void* display;
};
