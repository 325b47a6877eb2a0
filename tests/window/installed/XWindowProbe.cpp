/*
 * Opens one X connection per probe and keeps it as an untyped pointer, so the header needs no
 * Xlib; x casts it back. windowsTitled walks the whole window tree depth first from the default
 * root window and gathers the viewable windows whose name equals the title. requestClose sends the
 * close message straight to the window and flushes it.
 */
#include "XWindowProbe.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

namespace
{
Display* x(void* display)
{
    return static_cast<Display*>(display);
}

void collect(Display* display, Window parent, const std::string& title, std::vector<unsigned long>& found)
{
    Window root = 0;
    Window above = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // A failed query leaves out only this window's subtree; the rest of the walk goes on.
    if (XQueryTree(display, parent, &root, &above, &children, &count) == 0)
        return;
    for (unsigned index = 0; index < count; ++index)
    {
        char* name = nullptr;
        if (XFetchName(display, children[index], &name) != 0 && name != nullptr)
        {
            XWindowAttributes attributes{};
            // Only windows that are viewable count, so an unmapped window with the same title does
            // not raise the count the tests expect to be one.
            if (title == name && XGetWindowAttributes(display, children[index], &attributes) != 0 &&
                attributes.map_state == IsViewable)
                found.push_back(children[index]);
            XFree(name);
        }
        // The walk descends into every child, named or not, so a titled window is found below an
        // unnamed frame around it.
        collect(display, children[index], title, found);
    }
    if (children != nullptr)
        XFree(children);
}
} // namespace

XWindowProbe::XWindowProbe() : display(XOpenDisplay(nullptr))
{
    if (display == nullptr)
        throw std::runtime_error("no X display: run under xvfb-run");
}

XWindowProbe::~XWindowProbe()
{
    XCloseDisplay(x(display));
}

std::vector<unsigned long> XWindowProbe::windowsTitled(const std::string& title)
{
    std::vector<unsigned long> found;
    collect(x(display), DefaultRootWindow(x(display)), title, found);
    return found;
}

int XWindowProbe::width(unsigned long window)
{
    XWindowAttributes attributes{};
    // The result of the call is ignored; if it fails, the zero-initialised attributes give a width
    // of 0.
    XGetWindowAttributes(x(display), window, &attributes);
    return attributes.width;
}

void XWindowProbe::requestClose(unsigned long window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x(display), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x(display), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask, the event goes to the client that created the window. XFlush is
    // needed because no reply is awaited, and the request would otherwise stay in the buffer.
    XSendEvent(x(display), window, False, NoEventMask, &event);
    XFlush(x(display));
}
