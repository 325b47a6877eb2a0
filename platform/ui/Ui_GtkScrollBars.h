#pragma once

// For the wxWidgets backend's own files only.

namespace Ui
{

// The scroll bars of a GTK scrolled window (what a multi-line edit of
// wxWidgets is made of).
class GtkScrollBars
{
public:
    // Both bars always beside the content, as a native edit with both
    // scroll-bar styles keeps them: GTK's own shows each bar only while the
    // pointer is over the content, laid over its edge, so that a line
    // longer than the window looks cut. False when the window is no GTK
    // scrolled window.
    static bool showBoth(void* scrolledWindow);
};

} // namespace Ui
