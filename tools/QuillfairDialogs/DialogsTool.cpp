#include "DialogsTool.h"

#include "FileProgressDlg.h"
#include "Ui_Backend.h"
#include "Ui_Ids.h"
#include "VantleMessages.h"
#include "VantleUI_AboutDlg.h"

#include <chrono>
#include <optional>
#include <thread>

namespace
{

const char* const USAGE = "usage: QuillfairDialogs about|progress [--screenshot FILE]\n";
// The file the progress dialog shows: a name long enough to need the
// second line.
const char* const SAMPLE_FILE = "/home/developer/projects/widgets/src/WidgetFactory.cpp";
// How long the progress dialog waits between two looks at its events.
constexpr std::chrono::milliseconds PUMP_INTERVAL{20};

struct Command
{
    std::string dialog;
    std::optional<std::string> screenshot;
};

std::optional<Command> parse(const std::vector<std::string>& arguments)
{
    Command command;
    for (std::size_t index = 0; index < arguments.size(); ++index)
    {
        const std::string& argument = arguments[index];
        if (argument == "--screenshot" && index + 1 < arguments.size() && !command.screenshot)
            command.screenshot = arguments[++index];
        else if ((argument == "about" || argument == "progress") && command.dialog.empty())
            command.dialog = argument;
        else
            return std::nullopt;
    }
    if (command.dialog.empty())
        return std::nullopt;
    return command;
}

// Writes the screenshot of the open dialog, then closes it as Cancel does.
int captureAndCancel(Ui::Dialog& dialog, const std::string& file, const ScreenshotWriter& writeScreenshot,
                     std::ostream& errors)
{
    const bool written = writeScreenshot(dialog, file);
    dialog.dispatchNotification(Ui::IDCANCEL, Ui::Notification::click);
    dialog.DestroyWindow();
    if (written)
        return 0;
    errors << "QuillfairDialogs: could not write the screenshot " << file << "\n";
    return 1;
}

int runAbout(const Command& command, const ScreenshotWriter& writeScreenshot, std::ostream& errors)
{
    VantleUI::AboutDlg about;
    if (!command.screenshot)
    {
        about.DoModal();
        return 0;
    }
    if (!about.Create())
        return 1;
    about.ShowWindow(true);
    return captureAndCancel(about, *command.screenshot, writeScreenshot, errors);
}

int runProgress(const Command& command, const ScreenshotWriter& writeScreenshot, std::ostream& errors)
{
    FileProgressDlg progress;
    if (!progress.Create())
        return 1;
    progress.ShowWindow(true);
    // A file part way through: opened, analyzed, now being formatted.
    FileProgressDlg::UpdateFunction update(&progress, SAMPLE_FILE);
    for (const std::string* stage : {&MSG_OPENING_FILE, &MSG_ANALYZING_FILE, &MSG_FORMATTING_FILE})
        update(*stage);
    if (command.screenshot)
        return captureAndCancel(progress, *command.screenshot, writeScreenshot, errors);
    while (!progress.isCancelled())
    {
        Ui::pumpMessages();
        std::this_thread::sleep_for(PUMP_INTERVAL);
    }
    return 0;
}

} // namespace

int runDialogsTool(const std::vector<std::string>& arguments, const ScreenshotWriter& writeScreenshot,
                   std::ostream& errors)
{
    const std::optional<Command> command = parse(arguments);
    if (!command)
    {
        errors << USAGE;
        return 2;
    }
    if (command->dialog == "about")
        return runAbout(*command, writeScreenshot, errors);
    return runProgress(*command, writeScreenshot, errors);
}
