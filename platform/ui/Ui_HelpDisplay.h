#pragma once

#include "Ui_Export.h"
#include "Ui_Geometry.h"

#include <string>

namespace Ui
{

// Shows help through the selected backend: the What's-This popup of a
// control and help pages in the desktop's browser. Which file and which
// text is the program's business.
class QF_UI_API HelpDisplay
{
public:
    // False when the popup cannot be shown.
    static bool showPopup(const std::string& text, const Point& at);
    // False when no browser opened the page.
    static bool openPage(const std::string& path);
};

} // namespace Ui
