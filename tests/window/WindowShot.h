#pragma once

#include "Ui_ControlTemplate.h"
#include "Ui_DialogTemplate.h"

#include <string>
#include <vector>

class wxImage;

namespace Ui
{
class Dialog;
class Window;
class WxBackend;
} // namespace Ui

// The screenshot harness of the window tests: a dialog opened with the
// wxWidgets backend under an X display (Xvfb), photographed once the event
// loop is idle, and checked against what its template says.
namespace WindowShot
{

// What one control must show.
struct ExpectedControl
{
    int id = 0;
    Ui::ControlKind kind = Ui::ControlKind::staticText;
    std::string text;
    bool visible = true;
    bool enabled = true;
};

// Every control of the template as the template makes it (its text, the
// hidden and disabled styles). A test changes the entries its dialog
// changes when it opens.
std::vector<ExpectedControl> expectTemplate(const Ui::DialogTemplate& dialogTemplate);
// The entry of the control id; throws std::logic_error when there is none.
ExpectedControl& expectation(std::vector<ExpectedControl>& expected, int id);

// The backend the test program runs on (made by its main).
Ui::WxBackend& backend();

// Where the screenshots go: <build>/screenshots/<name>.png.
std::string screenshotPath(const std::string& name);

// Opens the dialog (modeless, when it has no window yet) and shows it,
// runs the event loop until idle, writes the screenshot of its window (the
// menu bar included) and checks the window against expected: every control exists with its
// id, kind, text, visibility and enabled state; the visible ones lie inside
// the client area, are not empty, and overlap only group boxes and frames;
// the picture is not of one colour inside any visible control. Returns the
// failures, one line each (none: all is well). The dialog stays open.
std::vector<std::string> openShootCheck(Ui::Dialog& dialog, const std::string& name,
                                        const std::vector<ExpectedControl>& expected);
// The same, expecting the template's controls as the template makes them.
std::vector<std::string> openShootCheck(Ui::Dialog& dialog, const std::string& name);

// Closes the dialog as its Cancel button does, lets the toolkit settle
// and destroys the dialog's window.
void closeAsCancel(Ui::Dialog& dialog);

// The checks alone for one window (a dialog, or a page or status bar
// inside it), on a screenshot of its top-level window
// (WxBackend::saveScreenshot).
std::vector<std::string> checkWindow(const Ui::Window& window, const std::vector<ExpectedControl>& expected,
                                     const wxImage& screenshot);

// The visible controls of the window that do not show their text whole:
// a label whose lines are wider or taller than the label; a button, check
// box, radio button or group box too narrow for its text beside its box or
// inside its border; a drop-down or list too narrow for its widest item;
// and an edit, drop-down, button, check box or radio button lower than the
// toolkit's best height for it. One line each, naming the dialog (the
// caller's name for it), the control's id and its text.
std::vector<std::string> cutTexts(const Ui::Window& window, const std::string& dialogName);

} // namespace WindowShot
