// QuillfairDialogs: the shared dialogs in real windows, for developers and
// the screenshot tests (see DialogsTool.h). Built with the wxWidgets
// backend only.
#include "DialogsTool.h"

#include "Ui_Backend.h"
#include "Ui_Prompter.h"
#include "Ui_WxBackend.h"
#include "VantleConstants.h"

#include <wx/init.h>

#include <iostream>

int main(int argc, char** argv)
{
    if (!wxEntryStart(argc, argv))
    {
        std::cerr << "QuillfairDialogs: the window system could not be started (no display?)\n";
        return 1;
    }
    int status = 0;
    {
        Ui::WxBackend backend;
        Ui::setBackend(&backend);
        Ui::Prompter::setCaption(PRODUCT_DISPLAY_NAME);
        status = runDialogsTool(std::vector<std::string>(argv + 1, argv + argc), Ui::writeScreenshot, std::cerr);
        Ui::setBackend(nullptr);
    }
    wxEntryCleanup();
    return status;
}
