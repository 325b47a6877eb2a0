// While a run is under way the window refuses every command that would
// start another or close it, and Clear still works.
#include "DesktopFixture.h"

#include "StringUtil.h"
#include "VantleMessages.h"

#include <gmock/gmock.h>

namespace
{

class BusyTest : public DesktopFixture
{
};

TEST_F(BusyTest, TheGuardClearsBusyWhenAnExceptionPassesThrough)
{
    // A run that throws must not leave the window refusing every command
    // for ever.
    open();
    try
    {
        VantleDlg::BusyGuard guard(dialog.get());
        EXPECT_TRUE(dialog->isBusy());
        throw std::runtime_error("stop");
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_FALSE(dialog->isBusy());
}

TEST_F(BusyTest, DuringARunCommandsAndClosingAreRefusedAndClearWorks)
{
    write(path("tree/a.cpp"), "int  a;\n");
    write(path("tree/b.cpp"), "int  b;\n");
    chooseScheme("Default");
    open();
    bool acted = false;
    watchPumps([&](int) {
        if (acted || statusText() != "Formatting file 1 of 2")
            return;
        acted = true;
        EXPECT_TRUE(dialog->isBusy());
        // None of these may ask anything or end the window: the script
        // holds no answer for them.
        for (int command : {VantleDlg::ID_FORMAT_FILE, VantleDlg::ID_FORMAT_PROJECT, VantleDlg::ID_FORMAT_WORKSPACE,
                            VantleDlg::ID_FORMAT_DIRECTORY_TREE, VantleDlg::ID_OPTIONS, VantleDlg::ID_APP_EXIT,
                            VantleDlg::ID_EXIT_APPLICATION})
            ui.command(*dialog, command);
        dialog->dispatchNotification(Ui::IDCANCEL, Ui::Notification::click);
        dialog->dispatchNotification(Ui::IDOK, Ui::Notification::click);
        ui.command(*dialog, VantleDlg::ID_EDIT_CLEAR);
        EXPECT_TRUE(lines().empty());
    });
    ui.answerFolderChooser(path("tree"));
    ui.answerMessageBox(Base::formatString(MSG_CONFIRM_DIRECTORY.c_str(), path("tree").c_str()), Ui::IDYES);
    ui.command(*dialog, VantleDlg::ID_FORMAT_DIRECTORY_TREE);

    EXPECT_TRUE(acted);
    EXPECT_TRUE(dialog->IsWindowVisible());
    // The lines after Clear appear in the emptied window.
    EXPECT_THAT(lines(), testing::ElementsAre(Base::formatString(MSG_FORMATTING_NAMED_FILE.c_str(), path("tree/a.cpp").c_str()),
                                              Base::formatString(MSG_FORMATTING_NAMED_FILE.c_str(), path("tree/b.cpp").c_str()),
                                              MSG_FINISHED_DIRECTORY));
    EXPECT_FALSE(dialog->isBusy());
    // Idle again, Exit ends the window.
    ui.command(*dialog, VantleDlg::ID_APP_EXIT);
    EXPECT_FALSE(dialog->IsWindowVisible());
}

} // namespace
