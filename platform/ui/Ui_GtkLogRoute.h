#pragma once

// For the wxWidgets backend's own files only.

#include <cstddef>
#include <functional>
#include <string>

namespace Ui
{

// While it lives, the messages that GTK, and the GLib under it, would
// write on the standard error stream (warnings, failed checks) go to a
// sink instead, one line each, such as "Gtk-CRITICAL: gtk_box_gadget_
// distribute: assertion 'size >= 0' failed in GtkRadioButton". A fatal
// error still reaches the standard error stream before the process ends,
// and debug lines show only when GLib is asked for them, as before. One
// route at a time; without GTK it does nothing.
class GtkLogRoute
{
public:
    using Sink = std::function<void(const std::string& line)>;

    explicit GtkLogRoute(Sink sink);
    ~GtkLogRoute();
    GtkLogRoute(const GtkLogRoute&) = delete;
    GtkLogRoute& operator=(const GtkLogRoute&) = delete;

private:
    static int write(int level, const void* fields, std::size_t count, void* unused);

    Sink sink;
};

} // namespace Ui
