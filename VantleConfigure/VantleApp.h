#pragma once

// The desktop program's application object: it runs the main window
// modally, and the program ends when the window is gone. What the window
// does not handle itself ends here in a message box: a scheme file that
// cannot be read or written, an internal error, exhausted memory.
class VantleApp
{
public:
    // Runs the main window on the selected dialog backend; returns false,
    // as the program ends when its window is gone.
    bool InitInstance();
};
