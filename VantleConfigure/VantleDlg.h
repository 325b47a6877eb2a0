#pragma once

#include "CDlgStatusBar.h"
#include "MessageLines.h"
#include "VantleSettings.h"
#include "VantleUI_PropertySetStore.h"
#include "Vantle_PropertySet.h"
#include "WindowPlacement.h"

#include "Ui_Control.h"
#include "Ui_Dialog.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class FileProgressDlg;
class WWhizInterface;
class WorkspaceProject;

// The main window of the desktop program: a message window above a status
// bar, and a menu that formats a file, a project, a workspace or a folder
// tree in place, opens the options, the help and the About box. It owns
// for the program's life the scheme store, its own copy of the scheme the
// Format commands use, the settings and the workspace reader.
//
// While a command runs the window is busy: the red lamp shows, the status
// bar's progress control steps over pane 1, and the format commands,
// Options, Exit and every other way of closing the window are refused;
// Copy, Clear, Help and About stay available through the message pump.
class VantleDlg : public Ui::Dialog
{
public:
    enum
    {
        IDD = 295,
        IDR_MAINFRAME = 129,
        IDC_MESSAGES = 354,
        IDC_STATUS_PROGRESS = 357,

        ID_FORMAT_FILE = 32771,
        ID_FORMAT_PROJECT = 32772,
        ID_FORMAT_WORKSPACE = 32773,
        ID_EXIT_APPLICATION = 32774,
        ID_OPTIONS = 32775,
        ID_FORMAT_DIRECTORY_TREE = 32777,
        ID_EDIT_CLEAR = 57632,
        ID_EDIT_COPY = 57634,
        ID_EDIT_COPY_PROMPT = 57635,
        ID_APP_ABOUT = 57664,
        ID_APP_EXIT = 57665,
        ID_HELP_INDEX = 57666,
        ID_HELP_FINDER = 57667,
        ID_HELP = 57670,

        ID_INDICATOR_STATUS = 57671,
        ID_INDICATOR_PROGRESS = 57672,
        ID_INDICATOR_IDLE = 57673,
        ID_INDICATOR_BUSY = 57674,

        IDI_MAINFRAME = 128,
        IDI_GREEN_LAMP = 134,
        IDI_GREY_LAMP = 135,
        IDI_RED_LAMP = 136,
    };

    // Sets busy for its life, also when an exception passes through.
    class BusyGuard
    {
    public:
        explicit BusyGuard(VantleDlg* guarded) : dialog(guarded) { dialog->busy = true; }
        ~BusyGuard() { dialog->busy = false; }
        BusyGuard(const BusyGuard&) = delete;
        BusyGuard& operator=(const BusyGuard&) = delete;

    private:
        VantleDlg* dialog;
    };

    // Loads the workspace reader (a box when it is missing), reads the
    // scheme store (PropertySetStore::ReadError passes out), converts old
    // schemes (a box with the notice) and loads the settings.
    VantleDlg();
    ~VantleDlg() override;

    static const Ui::DialogTemplate& dialogTemplate();

    bool OnInitDialog() override;
    // Enter, Escape and the close box end the program as Exit does, and
    // are refused as it is while a command runs.
    void OnOK() override;
    void OnCancel() override;
    bool OnHelpInfo(const Ui::HelpInfo& info) override;

    void addMessage(const std::string& text, int severity);
    void showLastMessage();
    void clearMessages();
    void setLastDirectory(const std::string& path);
    void showBusyStatus();
    void showIdleStatus();
    void pumpMessages();
    bool isBusy() const { return busy; }
    void loadSettings();
    // withShared: also the four values shared with the add-in (after
    // Options changed them); without, only where the settings lack them.
    void saveSettings(bool withShared);

    void formatFile(const std::string& path, const Vantle::PropertySet& scheme, FileProgressDlg* progress);
    bool hasFormattableExtension(const std::string& path) const;

    // The menu commands.
    void OnFormatFile();
    void OnFormatProject();
    void OnFormatWorkspace();
    void OnFormatDirectoryTree();
    void OnOptions();
    void OnExit();
    void OnEditCopy();
    void OnEditClear();
    void OnHelp();
    void OnAppAbout();

    // What the commands and the tests read.
    const VantleSettings& settings() const { return options; }
    const Vantle::PropertySet* scheme() const { return formatScheme.get(); }
    const std::string& lastDirectoryPath() const { return options.lastDirectory; }
    CDlgStatusBar& getStatusBar() { return statusBar; }
    // The progress dialog of the run under way; null between runs.
    FileProgressDlg* runProgress() const { return progressDialog; }

    // The status bar's string table: the menu prompts and the indicator
    // texts; "" for an id without a string.
    static std::string loadString(int id);

protected:
    void OnSize(int width, int height) override;
    void OnMenuSelect(int commandId) override;

private:
    // One entry of a run over many files: a line for the message window
    // (a project heading, after which places count from 1 again) or a
    // file, whose place counts in the total.
    struct RunEntry
    {
        bool isFile;
        std::string text;
    };

    void OnSetMessageString(int id);
    void OnPopMessageString();
    void showLamps(int idleIcon, int busyIcon);
    void startProgress(int total);
    void placeWindow();
    bool schemeChosen();
    bool confirm(const std::string& question, const std::string& path);
    std::optional<std::string> chooseOne(const std::string& filter, const std::string& pattern);
    // Formats the entries of a run with the progress dialog, counting
    // places from 1 against total; false when it was cancelled (nothing
    // written for that). mayRepeat: a file may be listed more than once.
    bool formatEntries(const std::vector<RunEntry>& entries, int total, FileProgressDlg& progress, bool mayRepeat);
    void formatProject(WorkspaceProject& project, const std::string& path);
    void formatWorkspace();
    void formatDirectoryTree(const std::string& folder);
    // A .dsw or .dsp that cannot be read ends the run with this line.
    bool loadWorkspaceFile(const std::string& path);
    void noteWindowRect();
    // Opens the run's progress dialog for the life of the object.
    class RunProgress;

    MessageLines messages;
    VantleSettings options;
    // Whether Options changed the values shared with the add-in in this
    // session (only then does an exit write them).
    bool sharedOptionsChanged = false;
    WindowPlacement placement;
    VantleUI::PropertySetStore schemeStore;
    std::unique_ptr<Vantle::PropertySet> formatScheme;
    WWhizInterface* workspaceReader = nullptr;
    // The status text that a highlighted menu item's prompt replaced.
    std::optional<std::string> textBeforeMenu;
    CDlgStatusBar statusBar;
    std::optional<Ui::Control> statusProgress;
    FileProgressDlg* progressDialog = nullptr;
    bool busy = false;
};
