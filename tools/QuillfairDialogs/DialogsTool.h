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
//   QuillfairDialogs manage-schemes [--screenshot FILE]
//   QuillfairDialogs save-scheme [--screenshot FILE]
// Without --screenshot the dialog runs until the user closes it (the
// progress dialog until Cancel). With it, the dialog opens, the screenshot
// of its window is written once it is idle, and Cancel closes it.
//
// manage-schemes reads the user's scheme store as QuillfairCmd does (the
// built-ins installed, old schemes converted, the notice about those left
// unconverted in a message box) and runs the scheme manager on a copy of
// it; OK writes the edited store. A scheme file that cannot be read or
// written, or an unexpected internal error, is shown in a message box and
// ends the run with 1. save-scheme opens the Save Scheme dialog alone.

// Writes the PNG of the window once the backend is idle; false on failure.
using ScreenshotWriter = std::function<bool(Ui::Window& window, const std::string& file)>;

// Runs the command line (without the program's name). Returns 0 when the
// dialog ran (and the screenshot was written), 1 when the screenshot could
// not be written or the schemes could not be read or written, 2 for a command line it does not know (usage on errors).
int runDialogsTool(const std::vector<std::string>& arguments, const ScreenshotWriter& writeScreenshot,
                   std::ostream& errors);
