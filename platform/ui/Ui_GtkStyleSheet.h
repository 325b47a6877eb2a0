#pragma once

// For the wxWidgets backend's own files only.

namespace Ui
{

// A style sheet (GTK's CSS) for every window of the application.
class GtkStyleSheet
{
public:
    // Adds the sheet above the theme's rules, for the application's life;
    // false when the toolkit is no GTK 3.
    static bool applyToApplication(const char* css);
};

} // namespace Ui
