// Quillfair: the desktop program, in real windows (the wxWidgets backend).
#include "VantleApp.h"
#include "VantleConstants.h"

#include "FunctionTrace.h"
#include "Ui_Backend.h"
#include "Ui_Prompter.h"
#include "Ui_WxBackend.h"

#include <iostream>
#include <memory>
#include <stdexcept>

int main()
{
    // Without an X display there is no window to show anything in: one
    // line on the standard error, and a status that says it failed.
    std::unique_ptr<Ui::WxBackend> backend;
    try
    {
        // The toolkit's own messages are for the developer: they go to the
        // trace, not to the user's terminal.
        backend = std::make_unique<Ui::WxBackend>(nullptr, Base::traceLine);
    }
    catch (const std::runtime_error& error)
    {
        std::cerr << "Quillfair: the window system could not be started: " << error.what() << '\n';
        return 1;
    }
    Ui::setBackend(backend.get());
    Ui::Prompter::setCaption(PRODUCT_DISPLAY_NAME);
    VantleApp().InitInstance();
    Ui::setBackend(nullptr);
    return 0;
}
