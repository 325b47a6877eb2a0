// QuillfairDialogs: the shared dialogs in real windows, for developers and
// the screenshot tests (see DialogsTool.h). Built with the wxWidgets
// backend only.
#include "DialogsTool.h"

#include "FunctionTrace.h"
#include "Ui_Backend.h"
#include "Ui_Prompter.h"
#include "Ui_WxBackend.h"
#include "VantleConstants.h"

#include <iostream>
#include <memory>
#include <stdexcept>

int main(int argc, char** argv)
{
    // The backend starts the toolkit itself and throws when it cannot (no
    // display): a developer run without X gets one line, not a crash.
    std::unique_ptr<Ui::WxBackend> backend;
    try
    {
        // The toolkit's own messages are for the developer: they go to the
        // trace, not to the user's terminal.
        backend = std::make_unique<Ui::WxBackend>(nullptr, Base::traceLine);
    }
    catch (const std::runtime_error& error)
    {
        std::cerr << "QuillfairDialogs: the window system could not be started: " << error.what() << '\n';
        return 1;
    }
    Ui::setBackend(backend.get());
    Ui::Prompter::setCaption(PRODUCT_DISPLAY_NAME);
    const int status =
        runDialogsTool(std::vector<std::string>(argv + 1, argv + argc), Ui::writeScreenshot, std::cerr);
    Ui::setBackend(nullptr);
    return status;
}
