#include "DialogsTool.h"

#include "BuiltInSchemes.h"
#include "FileProgressDlg.h"
#include "SchemeUpgrade.h"
#include "StringUtil.h"
#include "Trn_Exception.h"
#include "Ui_Backend.h"
#include "Ui_Ids.h"
#include "Ui_Prompter.h"
#include "VantleMessages.h"
#include "VantleUI_AboutDlg.h"
#include "VantleUI_PropertySetStore.h"
#include "VantleUI_SchemeSaveAsDlg.h"
#include "VantleUI_StylesDlg.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <optional>
#include <thread>

namespace
{

const char* const USAGE =
    "usage: QuillfairDialogs about|progress|manage-schemes|save-scheme [--screenshot FILE]\n";
const char* const DIALOGS[] = {"about", "progress", "manage-schemes", "save-scheme"};
// The name the Save Scheme dialog proposes when it opens alone.
const char* const PROPOSED_SCHEME_NAME = "New Scheme";
constexpr int FAILURE_STATUS = 1;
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
        else if (std::find(std::begin(DIALOGS), std::end(DIALOGS), argument) != std::end(DIALOGS) &&
                 command.dialog.empty())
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

// Runs the dialog modally, or, for a screenshot, opens it, captures it and
// closes it as Cancel does. Returns the dialog's result (IDCANCEL after a
// screenshot) and sets status to the tool's exit status.
int runDialog(Ui::Dialog& dialog, const Command& command, const ScreenshotWriter& writeScreenshot,
              std::ostream& errors, int& status)
{
    status = 0;
    if (!command.screenshot)
        return dialog.DoModal();
    if (!dialog.Create())
    {
        status = FAILURE_STATUS;
        return Ui::IDCANCEL;
    }
    dialog.ShowWindow(true);
    status = captureAndCancel(dialog, *command.screenshot, writeScreenshot, errors);
    return Ui::IDCANCEL;
}

int runAbout(const Command& command, const ScreenshotWriter& writeScreenshot, std::ostream& errors)
{
    VantleUI::AboutDlg about;
    int status = 0;
    runDialog(about, command, writeScreenshot, errors, status);
    return status;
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

int showFailure(const std::string& text)
{
    Ui::Prompter::messageBox(text, Ui::MessageButtons::ok, Ui::MessageIcon::stop);
    return FAILURE_STATUS;
}

// The scheme manager on the store QuillfairCmd reads, as the Options
// command will run it: on a copy of the store, which OK writes back.
int runManageSchemes(const Command& command, const ScreenshotWriter& writeScreenshot, std::ostream& errors)
{
    const std::string folder = prepareSchemeDirectory();
    try
    {
        VantleUI::PropertySetStore store(folder);
        store.read();
        const std::string notice = convertSchemes(store);
        if (!notice.empty())
            Ui::Prompter::messageBox(notice, Ui::MessageButtons::ok, Ui::MessageIcon::information);
        VantleUI::StylesDlg manager(store);
        int status = 0;
        if (runDialog(manager, command, writeScreenshot, errors, status) == Ui::IDOK)
        {
            VantleUI::PropertySetStore edited = manager.getPropertySetStore();
            edited.write();
        }
        return status;
    }
    catch (const VantleUI::PropertySetStore::ReadError& failure)
    {
        return showFailure(Base::formatString(MSG_SCHEME_READ_ERROR.c_str(), failure.path().c_str()));
    }
    catch (const VantleUI::PropertySetStore::WriteError& failure)
    {
        return showFailure(Base::formatString(MSG_SCHEME_WRITE_ERROR.c_str(), failure.path().c_str(), folder.c_str()));
    }
    catch (const Trn::Exception& failure)
    {
        return showFailure(Base::formatString(MSG_UNEXPECTED_ERROR.c_str(), failure.message().c_str()));
    }
}

int runSaveScheme(const Command& command, const ScreenshotWriter& writeScreenshot, std::ostream& errors)
{
    VantleUI::SchemeSaveAsDlg ask(PROPOSED_SCHEME_NAME);
    int status = 0;
    runDialog(ask, command, writeScreenshot, errors, status);
    return status;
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
    if (command->dialog == "manage-schemes")
        return runManageSchemes(*command, writeScreenshot, errors);
    if (command->dialog == "save-scheme")
        return runSaveScheme(*command, writeScreenshot, errors);
    return runProgress(*command, writeScreenshot, errors);
}
