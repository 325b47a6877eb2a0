#pragma once

#include "Ui_Window.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// The developer's entry to the shared dialogs, on whichever backend the
// caller selected:
//   QuillfairDialogs about [--screenshot FILE]
//   QuillfairDialogs progress [--screenshot FILE]
// Without --screenshot the dialog runs until the user closes it (the
// progress dialog until Cancel). With it, the dialog opens, the screenshot
// of its window is written once it is idle, and Cancel closes it.

// Writes the PNG of the window once the backend is idle; false on failure.
using ScreenshotWriter = std::function<bool(Ui::Window& window, const std::string& file)>;

// Runs the command line (without the program's name). Returns 0 when the
// dialog ran (and the screenshot was written), 1 when the screenshot could
// not be written, 2 for a command line it does not know (usage on errors).
int runDialogsTool(const std::vector<std::string>& arguments, const ScreenshotWriter& writeScreenshot,
                   std::ostream& errors);
