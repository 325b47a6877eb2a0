/*
 * Forwards both help requests to the selected backend unchanged and returns its success flag.
 */
#include "Ui_HelpDisplay.h"

#include "Ui_Backend.h"

namespace Ui
{

bool HelpDisplay::showPopup(const std::string& text, const Point& at)
{
    return backend().showHelpPopup(text, at);
}

bool HelpDisplay::openPage(const std::string& path)
{
    return backend().openHelpPage(path);
}

} // namespace Ui
