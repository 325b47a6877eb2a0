// An exception that leaves a command handler of a window run modally in
// real windows comes out of DoModal, where the program's top level
// reports it, as it does on the headless backend.
#include "WindowShot.h"

#include "Ui_Dialog.h"
#include "Ui_WxBackend.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

class ThrowingWindow : public Ui::Dialog
{
public:
    static constexpr int COMMAND = 40001;

    ThrowingWindow() : Ui::Dialog(makeTemplate())
    {
        onCommand(COMMAND, [] { throw std::runtime_error("the store cannot be written"); });
    }

private:
    static Ui::DialogTemplate makeTemplate()
    {
        Ui::DialogTemplate made;
        made.id = 901;
        made.caption = "Thrower";
        made.width = 120;
        made.height = 60;
        made.menu = Ui::MenuTemplate{902, {{"&File", {{"&Throw", COMMAND}}}}, {}};
        return made;
    }
};

TEST(CommandException, LeavesTheModalLoopOfAFrame)
{
    ThrowingWindow window;
    WindowShot::backend().callAfter(
        [&window] { window.dispatchNotification(ThrowingWindow::COMMAND, Ui::Notification::command); });
    EXPECT_THROW(window.DoModal(), std::runtime_error);
}

} // namespace
