/*
 * Runs the main window: a menu of format commands over one file, a project, a workspace or a
 * folder tree, a read-only message window, and a status bar with a text pane, a progress pane and
 * two lamps. The constructor wires each command, loads the workspace reader, reads the scheme
 * store and then the saved options. Each command returns at once while busy, otherwise holds a
 * BusyGuard and picks its target. Runs over many files build a list of RunEntry items that
 * formatEntries walks while a RunProgress keeps the progress window open. Messages pass
 * MessageLines' threshold before they are appended to the window, and the options are written back
 * on exit and after the Options dialog is accepted.
 */
#include "VantleDlg.h"

#include "AppSettings.h"
#include "BuiltInSchemes.h"
#include "ContextHelp.h"
#include "DirectoryTreeList.h"
#include "FileFormatter.h"
#include "FileProgressDlg.h"
#include "FileSystem.h"
#include "HtmlHelp.h"
#include "OptionsDlg.h"
#include "SchemeUpgrade.h"
#include "StringEdits.h"
#include "StringUtil.h"
#include "VantleConstants.h"
#include "VantleMessages.h"
#include "VantleUI_AboutDlg.h"
#include "WorkspaceReaderLoader.h"

#include "Ui_Backend.h"
#include "Ui_Ids.h"
#include "Ui_Prompter.h"

#include <map>
#include <set>

namespace
{
// Severities on the scale that MessageLines::passes compares with the threshold.
constexpr int INFORMATION = 1;
constexpr int ERROR_SEVERITY = 3;
// The platform's id of the idle prompt, which this program's string table
// does not hold: the status pane keeps its text.
constexpr int IDLE_MESSAGE_ID = 57345;
// The lamps are 16 pixels wide and drawn without borders.
constexpr int LAMP_WIDTH = 16;
// The room a vertical scroll bar takes beside the message window, and a
// horizontal one's arrow below it.
constexpr int SCROLL_BAR_WIDTH = 17;
constexpr int SCROLL_ARROW_WIDTH = 17;

// Icons for the lamp panes: showLamps puts green or grey in pane 2 and red or grey in pane 3.
const Ui::Icon GREEN_LAMP{VantleDlg::IDI_GREEN_LAMP, 0x22B14C};
const Ui::Icon GREY_LAMP{VantleDlg::IDI_GREY_LAMP, 0xA0A0A0};
const Ui::Icon RED_LAMP{VantleDlg::IDI_RED_LAMP, 0xE02020};
const Ui::Icon PROGRAM_ICON{VantleDlg::IDI_MAINFRAME, 0x2A5DB0};

// Texts of the status bar's panes; loadString searches them only after the menu prompts.
const std::map<int, std::string>& indicatorTexts()
{
    static const std::map<int, std::string> texts{
        {VantleDlg::ID_INDICATOR_STATUS, "Ready to format!"},
        {VantleDlg::ID_INDICATOR_PROGRESS, "progress"},
        {VantleDlg::ID_INDICATOR_IDLE, "Idle"},
        {VantleDlg::ID_INDICATOR_BUSY, "Busy"},
    };
    return texts;
}

// Builds the main menu together with the prompts that loadString searches first, so an id listed
// in prompts shows its text in pane 0.
Ui::MenuTemplate mainMenu()
{
    Ui::MenuTemplate menu;
    menu.id = VantleDlg::IDR_MAINFRAME;
    menu.popups = {
        {"&Format",
         {{"&File...", VantleDlg::ID_FORMAT_FILE},
          {"P&roject...", VantleDlg::ID_FORMAT_PROJECT},
          {"&Workspace...", VantleDlg::ID_FORMAT_WORKSPACE},
          {"&Directory Tree...", VantleDlg::ID_FORMAT_DIRECTORY_TREE},
          {"", 0},
          {"E&xit", VantleDlg::ID_APP_EXIT}}},
        {"&Edit", {{"&Copy", VantleDlg::ID_EDIT_COPY}, {"", 0}, {"C&lear", VantleDlg::ID_EDIT_CLEAR}}},
        {"&Tools", {{"&Options...", VantleDlg::ID_OPTIONS}}},
        {"&Help", {{"&Contents", VantleDlg::ID_HELP}, {"", 0}, {"&About...", VantleDlg::ID_APP_ABOUT}}},
    };
    menu.prompts = {
        {VantleDlg::ID_FORMAT_FILE, "Format a single file"},
        {VantleDlg::ID_FORMAT_PROJECT, "Format all C/C++ files in a Developer Studio project"},
        {VantleDlg::ID_FORMAT_WORKSPACE, "Format all C/C++ files in a Developer Studio workspace"},
        {VantleDlg::ID_FORMAT_DIRECTORY_TREE, "Format all C/C++ files beneath a directory."},
        {VantleDlg::ID_EXIT_APPLICATION, "Exit the application"},
        {VantleDlg::ID_EDIT_COPY_PROMPT, "Copies the current selection to the clipboard"},
        {VantleDlg::ID_EDIT_CLEAR, "Clears all messages from the window"},
        {VantleDlg::ID_OPTIONS, "Display the Options dialog"},
        {VantleDlg::ID_HELP, "Displays the table of contents for the online documentation"},
        {VantleDlg::ID_APP_ABOUT, "Displays the program information and copyright"},
        {VantleDlg::ID_HELP_INDEX, "Displays the Index to the online documentation"},
        {VantleDlg::ID_HELP_FINDER, "Search the online documentation"},
    };
    return menu;
}

// The " Files" filter of the choosers: every listed extension in any
// letter case, or every file when none is listed.
Ui::FileFilter sourceFilter(const std::vector<std::string>& extensions)
{
    // An empty list gives the pattern "*", so the chooser offers every file rather than none.
    return Ui::FileFilter{MSG_SOURCE_FILES_FILTER, extensions.empty() ? "*" : extensionPatterns(extensions)};
}
} // namespace

// Scoped owner of a run's progress window: construction creates and shows it and publishes it as
// owner.progressDialog, and destruction clears that pointer, even when a run throws. It is not
// copyable, as the owner's pointer names this object's own dialog member.
class VantleDlg::RunProgress
{
public:
    explicit RunProgress(VantleDlg& runner) : owner(runner)
    {
        dialog.Create(&owner);
        dialog.ShowWindow(true);
        owner.progressDialog = &dialog;
    }
    ~RunProgress()
    {
        // The pointer is cleared before the window goes, so nothing reaches the window through it
        // while it is destroyed.
        owner.progressDialog = nullptr;
        dialog.DestroyWindow();
    }
    RunProgress(const RunProgress&) = delete;
    RunProgress& operator=(const RunProgress&) = delete;

    VantleDlg& owner;
    FileProgressDlg dialog;
};

// The Help button's click and the Help menu share OnHelp; ID_APP_EXIT and ID_EXIT_APPLICATION both
// lead to OnExit.
VantleDlg::VantleDlg() : Ui::Dialog(dialogTemplate())
{
    onCommand(ID_FORMAT_FILE, [this] { OnFormatFile(); });
    onCommand(ID_FORMAT_PROJECT, [this] { OnFormatProject(); });
    onCommand(ID_FORMAT_WORKSPACE, [this] { OnFormatWorkspace(); });
    onCommand(ID_FORMAT_DIRECTORY_TREE, [this] { OnFormatDirectoryTree(); });
    onCommand(ID_APP_EXIT, [this] { OnExit(); });
    onCommand(ID_EXIT_APPLICATION, [this] { OnExit(); });
    onCommand(ID_EDIT_COPY, [this] { OnEditCopy(); });
    onCommand(ID_EDIT_CLEAR, [this] { OnEditClear(); });
    onCommand(ID_OPTIONS, [this] { OnOptions(); });
    onCommand(ID_HELP, [this] { OnHelp(); });
    onCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
    onNotify(Ui::IDHELP, Ui::Notification::click, [this] { OnHelp(); });

    // A missing reader is reported once and leaves workspaceReader null; the project and workspace
    // commands then load nothing, while file and folder runs still work.
    workspaceReader = loadWorkspaceReader(getAppDirectory(), nullptr);
    if (workspaceReader == nullptr)
        Ui::Prompter::messageBox(MSG_COMPONENT_MISSING, Ui::MessageButtons::ok, Ui::MessageIcon::exclamation);
    else
        workspaceReader->initialise();

    // The built-in schemes are installed on a first start, and the folder
    // ends with its separator, as the store appends file names to it.
    std::string folder = prepareSchemeDirectory();
    // For example "C:/schemes" becomes "C:/schemes/"; an empty folder stays empty.
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    schemeStore.setPath(folder);
    // A ReadError here leaves the constructor and reaches VantleApp::InitInstance, which reports
    // it, and the program ends.
    schemeStore.read();
    // An empty notice means there is nothing to tell the user.
    const std::string notice = convertSchemes(schemeStore);
    if (!notice.empty())
        Ui::Prompter::messageBox(notice, Ui::MessageButtons::ok, Ui::MessageIcon::exclamation);
    // Settings come last because loadSettings looks up the saved scheme name in the store just
    // read.
    loadSettings();
}

VantleDlg::~VantleDlg()
{
    // The reader is unloaded only when it was loaded.
    if (workspaceReader != nullptr)
    {
        unloadWorkspaceReader();
        workspaceReader = nullptr;
    }
}

const Ui::DialogTemplate& VantleDlg::dialogTemplate()
{
    // Built once on first use; the menu is always attached, which loadString and
    // OnSetMessageString rely on when they dereference it.
    static const Ui::DialogTemplate main = [] {
        Ui::DialogTemplate made;
        made.id = IDD;
        made.width = 314;
        made.height = 270;
        made.style = Ui::resizable;
        made.controls = {
            {IDC_MESSAGES, Ui::ControlKind::edit, "", Ui::multiLine | Ui::scroll | Ui::readOnly, 0,
             Ui::rectOf(6, 7, 301, 233)},
        };
        made.menu = mainMenu();
        return made;
    }();
    return main;
}

// Searches the menu prompts first, then the pane texts; an id in neither gives "".
std::string VantleDlg::loadString(int id)
{
    const auto& prompts = dialogTemplate().menu->prompts;
    if (const auto prompt = prompts.find(id); prompt != prompts.end())
        return prompt->second;
    if (const auto indicator = indicatorTexts().find(id); indicator != indicatorTexts().end())
        return indicator->second;
    return "";
}

bool VantleDlg::OnInitDialog()
{
    // The base initialisation runs first so the controls exist before they are changed.
    Ui::Dialog::OnInitDialog();
    SetWindowText(PRODUCT_DISPLAY_NAME);
    SetIcon(PROGRAM_ICON);
    placeWindow();
    GetDlgItem(IDC_MESSAGES).SetReadOnly(true);
    // When the status bar cannot be created the window still works: every status method checks
    // IsWindow and returns early.
    if (statusBar.Create(this))
    {
        statusBar.SetIndicators({{ID_INDICATOR_STATUS, loadString(ID_INDICATOR_STATUS)},
                                 {ID_INDICATOR_PROGRESS, loadString(ID_INDICATOR_PROGRESS)},
                                 {ID_INDICATOR_IDLE, loadString(ID_INDICATOR_IDLE)},
                                 {ID_INDICATOR_BUSY, loadString(ID_INDICATOR_BUSY)}});
        OnSetMessageString(IDLE_MESSAGE_ID);
        // Panes 0 and 1 stretch; the lamp panes get their fixed width in showLamps.
        statusBar.SetPaneInfo(0, ID_INDICATOR_STATUS, Ui::StatusBar::stretch, 0);
        statusBar.SetPaneInfo(1, ID_INDICATOR_PROGRESS, Ui::StatusBar::stretch, 0);
        showIdleStatus();
    }
    const Ui::Rect client = GetClientRect();
    // Lays out at once so the message window fits beside the status bar before any resize.
    OnSize(client.Width(), client.Height());
    // Appends the newest kept line, if there is one.
    showLastMessage();
    return true;
}

void VantleDlg::placeWindow()
{
    // An empty rectangle means none was saved, and the window keeps the template's position.
    const Ui::Rect& saved = options.windowRect;
    if (saved == Ui::Rect{})
        return;
    // A saved rectangle is used only when restorable accepts it against the present display areas.
    if (WindowPlacement::restorable(saved, Ui::backend().displayAreas()))
        MoveWindow(saved);
}

void VantleDlg::OnSize(int width, int height)
{
    // The rectangle is noted before the layout check, so sizes are recorded even while there is no
    // status bar.
    noteWindowRect();
    if (!statusBar.IsWindow())
        return;
    const int barHeight = statusBar.GetClientRect().Height();
    Ui::Control messageWindow = GetDlgItem(IDC_MESSAGES);
    const Ui::Rect at = ScreenToClient(messageWindow.GetWindowRect());
    // The message window keeps its top-left corner, and the third and fourth values are clamped at
    // 0: for a 600 by 400 client and a 20-pixel bar they are 583 and 363.
    messageWindow.MoveWindow(Ui::rectOf(at.left, at.top, std::max(0, width - SCROLL_BAR_WIDTH),
                                        std::max(0, height - (barHeight + SCROLL_ARROW_WIDTH))));
    // The status bar's progress control follows pane 1's rectangle.
    if (statusProgress)
        statusProgress->MoveWindow(statusBar.GetItemRect(1));
}

void VantleDlg::noteWindowRect()
{
    if (IsWindow())
        placement.noteWindowRect(GetWindowRect(), IsIconic());
}

void VantleDlg::OnMenuSelect(int commandId)
{
    if (!statusBar.IsWindow())
        return;
    // A nonzero id means an item is highlighted and zero that the menu closed. Only the first
    // highlight saves pane 0's text, so moving between items never saves a prompt as the text to
    // restore.
    if (commandId != 0)
    {
        if (!textBeforeMenu)
            textBeforeMenu = statusBar.GetPaneText(0);
        OnSetMessageString(commandId);
    }
    else
    {
        OnPopMessageString();
    }
}

void VantleDlg::OnSetMessageString(int id)
{
    if (id != 0 && statusBar.IsWindow())
    {
        const std::string text = loadString(id);
        // A text is shown when it is not empty or when the id has a prompt, even an empty one; an
        // id in neither map, such as IDLE_MESSAGE_ID, leaves the pane as it is.
        if (!text.empty() || dialogTemplate().menu->prompts.count(id) != 0)
            statusBar.SetPaneText(0, text);
    }
}

void VantleDlg::OnPopMessageString()
{
    if (textBeforeMenu)
        statusBar.SetPaneText(0, *textBeforeMenu);
    // Cleared after restoring, so the next menu session saves pane 0's text again.
    textBeforeMenu.reset();
}

void VantleDlg::OnOK()
{
    // Enter and Escape both go through OnExit, so neither closes the window during a run and both
    // save the settings.
    OnExit();
}

void VantleDlg::OnCancel()
{
    OnExit();
}

void VantleDlg::addMessage(const std::string& text, int severity)
{
    // With threshold 2, for example, INFORMATION (1) is dropped and ERROR_SEVERITY (3) kept.
    if (!MessageLines::passes(options.messagesThreshold, severity))
        return;
    messages.add(text);
    showLastMessage();
}

void VantleDlg::showLastMessage()
{
    // Only the newest line is appended, so each accepted addMessage adds just its own line.
    if (!messages.empty() && IsWindow())
        GetDlgItem(IDC_MESSAGES).AppendText(messages.newest());
}

void VantleDlg::clearMessages()
{
    // The store and the window are cleared together, so later appends never follow old text.
    messages.clear();
    if (IsWindow())
        GetDlgItem(IDC_MESSAGES).SetWindowText("");
}

void VantleDlg::OnEditClear()
{
    clearMessages();
}

void VantleDlg::OnEditCopy()
{
    GetDlgItem(IDC_MESSAGES).Copy();
}

void VantleDlg::setLastDirectory(const std::string& path)
{
    if (path.empty())
        return;
    // A path ending in '/' or naming a directory is kept; otherwise its folder is used.
    std::string folder = path.back() == '/' || isDirectory(path) ? path : folderOf(path);
    // A trailing '/' is dropped unless the folder is one character, so "/src/" is stored as "/src"
    // and "/" stays "/".
    if (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    options.lastDirectory = folder;
}

void VantleDlg::showLamps(int idleIcon, int busyIcon)
{
    // Any id other than the green or red lamp shows grey.
    statusBar.SetPaneIcon(2, idleIcon == IDI_GREEN_LAMP ? GREEN_LAMP : GREY_LAMP);
    statusBar.SetPaneIcon(3, busyIcon == IDI_RED_LAMP ? RED_LAMP : GREY_LAMP);
    statusBar.SetPaneInfo(2, ID_INDICATOR_IDLE, Ui::StatusBar::noBorders, LAMP_WIDTH);
    statusBar.SetPaneInfo(3, ID_INDICATOR_BUSY, Ui::StatusBar::noBorders, LAMP_WIDTH);
}

// Idle: the ready text in pane 0, an empty pane 1, the progress control hidden, and the green idle
// lamp.
void VantleDlg::showIdleStatus()
{
    if (!statusBar.IsWindow())
        return;
    statusBar.SetPaneText(0, loadString(ID_INDICATOR_STATUS));
    statusBar.SetPaneText(1, "");
    if (statusProgress)
        statusProgress->ShowWindow(false);
    showLamps(IDI_GREEN_LAMP, IDI_GREY_LAMP);
}

void VantleDlg::showBusyStatus()
{
    if (!statusBar.IsWindow())
        return;
    showLamps(IDI_GREY_LAMP, IDI_RED_LAMP);
    // The progress control is created in pane 1 on the first busy status and only shown again
    // afterwards.
    if (!statusProgress)
        statusProgress = statusBar.CreateControl(
            Ui::ControlTemplate{IDC_STATUS_PROGRESS, Ui::ControlKind::progressBar, "", 0, 0, Ui::Rect{}},
            statusBar.GetItemRect(1));
    else
        statusProgress->ShowWindow(true);
}

void VantleDlg::startProgress(int total)
{
    // Does nothing when the control was never created, for instance without a status bar.
    if (!statusProgress)
        return;
    // Range 0..total with step 1, so after k formatted files StepIt has moved it to k; a total of
    // 0 gives the range 0..0.
    statusProgress->SetRange(0, total);
    statusProgress->SetStep(1);
    statusProgress->SetPos(0);
}

void VantleDlg::pumpMessages()
{
    // Lets the windows repaint and lets a Cancel click reach the progress window during a run;
    // formatEntries calls it before each entry and the folder listing calls it each time it checks
    // whether to go on.
    Ui::pumpMessages();
}

void VantleDlg::loadSettings()
{
    switch (options.load())
    {
    case VantleSettings::LoadResult::Loaded: break;
    case VantleSettings::LoadResult::AppKeyFailed:
        Ui::Prompter::messageBox(MSG_APP_KEY_NOT_OPENED, Ui::MessageButtons::ok, Ui::MessageIcon::exclamation);
        // After a failed application key the read-failed message follows as well; OptionsKeyFailed
        // shows only that second message.
        [[fallthrough]];
    case VantleSettings::LoadResult::OptionsKeyFailed:
        Ui::Prompter::messageBox(MSG_REGISTRY_READ_FAILED, Ui::MessageButtons::ok, Ui::MessageIcon::exclamation);
        break;
    }
    // A saved name that the store does not hold leaves no scheme, and the format commands then ask
    // the user to choose one.
    formatScheme.reset();
    if (!options.schemeName.empty())
    {
        const auto found = schemeStore.find(options.schemeName);
        if (found != schemeStore.end())
            formatScheme = std::make_unique<Vantle::PropertySet>(found->set);
    }
}

void VantleDlg::saveSettings(bool withShared)
{
    // The rectangle is noted first, so rectToSave works from the window as it is now.
    noteWindowRect();
    options.windowRect = placement.rectToSave(options.windowRect);
    // No scheme is saved as an empty name.
    options.schemeName = formatScheme ? formatScheme->name() : std::string();
    if (!options.save(withShared))
        Ui::Prompter::messageBox(MSG_REGISTRY_WRITE_FAILED, Ui::MessageButtons::ok, Ui::MessageIcon::exclamation);
}

void VantleDlg::OnOptions()
{
    if (busy)
        return;
    BusyGuard guard(this);
    // Another program may have changed the schemes since: the dialog
    // starts from the files as they are, so that writing its store back
    // never undoes their work.
    VantleUI::PropertySetStore current;
    // The fresh store reads the same folder as the one in use.
    current.setPath(schemeStore.path());
    try
    {
        current.read();
    }
    catch (const VantleUI::PropertySetStore::ReadError& failure)
    {
        Ui::Prompter::messageBox(Base::formatString(MSG_SCHEME_READ_ERROR.c_str(), failure.path().c_str()),
                                 Ui::MessageButtons::ok, Ui::MessageIcon::exclamation);
        // After a read error nothing has changed: the store in use is kept and the dialog is not
        // shown.
        return;
    }
    // Replaced before the dialog opens, so the dialog edits the schemes as they are on disk.
    schemeStore = current;
    OptionsDlg dialog(schemeStore, formatScheme ? formatScheme->name() : std::string(),
                      joinExtensionList(options.fileExtensions), options.createBackups, options.backupExtension,
                      static_cast<int>(options.messagesThreshold));
    // Cancel keeps the freshly read store but writes nothing and keeps the options.
    if (dialog.DoModal() != Ui::IDOK)
        return;
    const std::string folder = schemeStore.path();
    schemeStore = dialog.getPropertySetStore();
    // The folder is set on the dialog's store again, so the write goes to the same scheme folder.
    schemeStore.setPath(folder);
    schemeStore.write();

    formatScheme.reset();
    const auto chosen = schemeStore.find(dialog.getSchemeName());
    // An empty name or one the store does not hold leaves no scheme chosen.
    if (!dialog.getSchemeName().empty() && chosen != schemeStore.end())
        formatScheme = std::make_unique<Vantle::PropertySet>(chosen->set);
    options.fileExtensions = parseExtensionList(dialog.getFileExtensions());
    options.createBackups = dialog.getCreateBackups();
    options.messagesThreshold = static_cast<std::uint32_t>(dialog.getMessagesThreshold());
    options.backupExtension = dialog.getBackupExtension();
    normalizeExtension(options.backupExtension);
    // Marks the shared options as changed, so OnExit saves them too.
    sharedOptionsChanged = true;
    saveSettings(true);
}

void VantleDlg::OnExit()
{
    // Ignored while busy, so closing cannot cut a run short.
    if (busy)
        return;
    BusyGuard guard(this);
    // Shared options are saved only when Options was accepted in this session.
    saveSettings(sharedOptionsChanged);
    EndDialog(Ui::IDOK);
}

void VantleDlg::OnHelp()
{
    showHelpTopic(getHelpFilePath());
}

bool VantleDlg::OnHelpInfo(const Ui::HelpInfo& info)
{
    return VantleUI::answerHelpInfo(info, VantleUI::HelpInfoVariant::contextIdFirst, [this] { OnHelp(); });
}

void VantleDlg::OnAppAbout()
{
    VantleUI::AboutDlg about;
    about.DoModal();
}

bool VantleDlg::hasFormattableExtension(const std::string& path) const
{
    return hasListedExtension(path, options.fileExtensions);
}

void VantleDlg::formatFile(const std::string& path, const Vantle::PropertySet& scheme, FileProgressDlg* progress)
{
    // A new formatter is built for each file with the current backup options; its messages go
    // through addMessage, so they obey the threshold.
    const FileFormatter formatter([this](const std::string& text, int severity) { addMessage(text, severity); },
                                  options.createBackups, options.backupExtension);
    formatter.format(path, scheme, progress);
}

bool VantleDlg::schemeChosen()
{
    // Without a scheme the user is told, and the caller starts nothing.
    if (formatScheme)
        return true;
    Ui::Prompter::messageBox(MSG_NO_SCHEME_SELECTED, Ui::MessageButtons::ok, Ui::MessageIcon::information);
    return false;
}

bool VantleDlg::confirm(const std::string& question, const std::string& path)
{
    // The question holds a "%s" for the path; only Yes counts, as No and Cancel both decline.
    return Ui::Prompter::messageBox(Base::formatString(question.c_str(), path.c_str()), Ui::MessageButtons::yesNoCancel,
                                    Ui::MessageIcon::question) == Ui::IDYES;
}

std::optional<std::string> VantleDlg::chooseOne(const std::string& filter, const std::string& pattern)
{
    Ui::FileChooser chooser;
    chooser.initialFolder = options.lastDirectory;
    chooser.filters = {Ui::FileFilter{filter, pattern}};
    const std::vector<std::string> chosen = Ui::Prompter::chooseFiles(chooser);
    // An empty result means the chooser was cancelled.
    if (chosen.empty())
        return std::nullopt;
    return chosen.front();
}

void VantleDlg::OnFormatFile()
{
    if (busy || !schemeChosen())
        return;
    BusyGuard guard(this);
    Ui::FileChooser chooser;
    chooser.initialFolder = options.lastDirectory;
    chooser.filters = {sourceFilter(options.fileExtensions)};
    chooser.multiSelect = true;
    const std::vector<std::string> chosen = Ui::Prompter::chooseFiles(chooser);
    // No progress window is used here: each file is formatted with a null progress pointer.
    for (const std::string& path : chosen)
    {
        // A file whose extension is not listed is formatted only on Yes; No or Cancel logs the
        // question as an error and stops the loop, leaving the later files alone and the earlier
        // ones formatted.
        if (!hasFormattableExtension(path))
        {
            const std::string question = Base::formatString(MSG_EXTENSION_NOT_REGISTERED.c_str(), path.c_str());
            if (Ui::Prompter::messageBox(question, Ui::MessageButtons::yesNoCancel, Ui::MessageIcon::question) !=
                Ui::IDYES)
            {
                addMessage(question, ERROR_SEVERITY);
                break;
            }
        }
        showBusyStatus();
        formatFile(path, *formatScheme, nullptr);
    }
    if (!chosen.empty())
        setLastDirectory(chosen.front());
    showIdleStatus();
}

// Expects workspaceReader to be non-null; a failed load is logged as an error and returns false.
bool VantleDlg::loadWorkspaceFile(const std::string& path)
{
    if (workspaceReader->load(path))
    {
        workspaceReader->refresh();
        return true;
    }
    addMessage(Base::formatString(MSG_CANNOT_READ_FILE.c_str(), path.c_str()), ERROR_SEVERITY);
    return false;
}

void VantleDlg::OnFormatProject()
{
    if (busy || !schemeChosen())
        return;
    const std::optional<std::string> path = chooseOne(MSG_PROJECT_FILES_FILTER, "*.dsp");
    if (path)
    {
        // The guard is taken only after a file was chosen; cancelling the chooser leaves busy as
        // it was.
        BusyGuard guard(this);
        if (workspaceReader != nullptr)
        {
            // Messages are cleared before the load, so a load error is the first line shown.
            clearMessages();
            if (loadWorkspaceFile(*path))
            {
                WorkspaceProjectList* projects = workspaceReader->getProjectList();
                // The first project of the list is the one formatted; an empty list shows and logs
                // MSG_NO_ACTIVE_PROJECT.
                WorkspaceProject* project = projects->count() != 0 ? projects->item(0) : nullptr;
                if (project == nullptr)
                {
                    Ui::Prompter::messageBox(MSG_NO_ACTIVE_PROJECT, Ui::MessageButtons::ok,
                                             Ui::MessageIcon::information);
                    addMessage(MSG_NO_ACTIVE_PROJECT, ERROR_SEVERITY);
                }
                else if (confirm(MSG_CONFIRM_PROJECT, *path))
                {
                    formatProject(*project, *path);
                }
            }
        }
        // The folder is remembered even when the reader is missing or the load fails.
        setLastDirectory(*path);
    }
    showIdleStatus();
}

void VantleDlg::formatProject(WorkspaceProject& project, const std::string& path)
{
    addMessage(Base::formatString(MSG_FORMATTING_PROJECT.c_str(), path.c_str(), formatScheme->name().c_str()), INFORMATION);
    showBusyStatus();
    WorkspaceFileList* files = project.getFileList();
    std::vector<RunEntry> entries;
    for (int index = 0; index < files->count(); ++index)
    {
        const WorkspaceFile* file = files->item(index);
        // A null file gives an empty path: formatEntries skips it but still counts it for its
        // place.
        entries.push_back(RunEntry{true, file != nullptr ? file->fullPath() : std::string()});
    }
    // The progress window opens once the list is built and closes when this function returns.
    RunProgress run(*this);
    FileProgressDlg& progress = run.dialog;
    startProgress(files->count());
    // mayRepeat is true, so a file listed twice in the project is formatted once.
    addMessage(formatEntries(entries, files->count(), progress, true) ? MSG_FINISHED_PROJECT : MSG_FORMAT_CANCELLED,
               INFORMATION);
}

void VantleDlg::OnFormatWorkspace()
{
    if (busy || !schemeChosen())
        return;
    const std::optional<std::string> path = chooseOne(MSG_WORKSPACE_FILES_FILTER, "*.dsw");
    if (path && confirm(MSG_CONFIRM_WORKSPACE, *path))
    {
        // The busy lamps go on before the reader is checked; showIdleStatus at the end turns them
        // off in every case.
        showBusyStatus();
        BusyGuard guard(this);
        if (workspaceReader != nullptr)
        {
            clearMessages();
            if (loadWorkspaceFile(*path))
                formatWorkspace();
        }
        setLastDirectory(*path);
    }
    showIdleStatus();
}

void VantleDlg::formatWorkspace()
{
    WorkspaceProjectList* projects = workspaceReader->getProjectList();
    std::vector<RunEntry> entries;
    // Counts only files, so the headings never move the bar.
    int total = 0;
    for (int index = 0; index < projects->count(); ++index)
    {
        WorkspaceProject* project = projects->item(index);
        if (project == nullptr)
            continue;
        const std::string& name = project->name();
        std::string extension = getFileExtension(name);
        // A listed name whose extension is "dsw" in any case gets the workspace heading and none
        // of its files.
        if (Base::toLower(extension) == "dsw")
        {
            entries.push_back(RunEntry{
                false, Base::formatString(MSG_FORMATTING_WORKSPACE.c_str(), name.c_str(), formatScheme->name().c_str())});
            continue;
        }
        entries.push_back(
            RunEntry{false, Base::formatString(MSG_FORMATTING_PROJECT.c_str(), name.c_str(), formatScheme->name().c_str())});
        // Other projects get a heading and then their files. With projects A (3 files) and B (2
        // files) total is 5, and B's files show as 1 of 5 and 2 of 5 because the place restarts
        // after B's heading.
        WorkspaceFileList* files = project->getFileList();
        for (int file = 0; file < files->count(); ++file)
        {
            const WorkspaceFile* listed = files->item(file);
            entries.push_back(RunEntry{true, listed != nullptr ? listed->fullPath() : std::string()});
        }
        total += files->count();
    }
    RunProgress run(*this);
    FileProgressDlg& progress = run.dialog;
    startProgress(total);
    addMessage(formatEntries(entries, total, progress, true) ? MSG_FINISHED_WORKSPACE : MSG_FORMAT_CANCELLED, INFORMATION);
}

void VantleDlg::OnFormatDirectoryTree()
{
    if (busy)
        return;
    BusyGuard guard(this);
    // Here the guard comes before the scheme check, unlike the other format commands.
    if (!schemeChosen())
        return;
    Ui::FolderChooser chooser;
    chooser.title = MSG_SELECT_FOLDER;
    chooser.initialFolder = options.lastDirectory;
    const std::optional<std::string> folder = Ui::Prompter::chooseFolder(chooser);
    if (!folder)
        return;
    // Messages are cleared before the question, so declining still clears them.
    clearMessages();
    if (!confirm(MSG_CONFIRM_DIRECTORY, *folder))
        return;
    formatDirectoryTree(*folder);
    setLastDirectory(*folder);
    showIdleStatus();
}

void VantleDlg::formatDirectoryTree(const std::string& folder)
{
    addMessage(Base::formatString(MSG_FORMATTING_DIRECTORY.c_str(), folder.c_str(), formatScheme->name().c_str()),
               INFORMATION);
    showBusyStatus();
    RunProgress run(*this);
    FileProgressDlg& progress = run.dialog;
    // The dialog's bar stays hidden while the folder is listed, as the number of files is not
    // known yet.
    progress.showProgress(false);
    progress.setStatus(Base::formatString(MSG_LISTING_DIRECTORY.c_str(), folder.c_str()), false);

    // The whole list first: the backups and temporary files the run makes
    // must never join it.
    DirectoryTreeList list([this](const std::string& path) { return hasFormattableExtension(path); },
                           [this, &progress] {
                               pumpMessages();
                               return !progress.isCancelled();
                           },
                           [this](const std::string& path) {
                               statusBar.SetPaneText(0, Base::formatString(MSG_ADDING_FILE.c_str(), path.c_str()));
                           });
    const bool listed = list.collect(folder);
    progress.showProgress(true);
    bool finished = false;
    // A listing that returns false skips formatting and reports the run as cancelled.
    if (listed)
    {
        std::vector<RunEntry> entries;
        // The size is read before takeFiles moves the paths out of the list.
        entries.reserve(list.files().size());
        for (std::string& path : list.takeFiles())
            entries.push_back(RunEntry{true, std::move(path)});
        const int total = static_cast<int>(entries.size());
        startProgress(total);
        // mayRepeat is false, since the folder's list names each file once; every entry is a file,
        // so the places run from 1 to total.
        finished = formatEntries(entries, total, progress, false);
    }
    addMessage(finished ? MSG_FINISHED_DIRECTORY : MSG_FORMAT_CANCELLED, INFORMATION);
}

bool VantleDlg::formatEntries(const std::vector<RunEntry>& entries, int total, FileProgressDlg& progress,
                              bool mayRepeat)
{
    // A file that several projects share is formatted once; its later
    // entries still count for their place. A folder's list names each file
    // once and keeps no second copy of its paths. After a heading the
    // places count from 1 again: a workspace's file is shown by its place
    // in its project, against the total of the whole run.
    std::set<std::string> formatted;
    int position = 0;
    for (const RunEntry& entry : entries)
    {
        // Cancel is checked before each entry, so the current file is finished and the rest are
        // left.
        pumpMessages();
        if (progress.isCancelled())
            return false;
        if (!entry.isFile)
        {
            addMessage(entry.text, INFORMATION);
            // A heading is logged as information and restarts the place count.
            position = 0;
            continue;
        }
        // Every file entry advances the place, even one that is skipped: for [a.cpp, readme.txt,
        // b.cpp] with total 3, b.cpp shows as 3 of 3 and the bar steps twice.
        ++position;
        // Skipped: an empty path, an unlisted extension, or, with mayRepeat, a path already
        // formatted in this run.
        if (entry.text.empty() || !hasFormattableExtension(entry.text) ||
            (mayRepeat && !formatted.insert(entry.text).second))
            continue;
        statusBar.SetPaneText(0, Base::formatString(MSG_FILE_N_OF_M.c_str(), position, total));
        formatFile(entry.text, *formatScheme, &progress);
        // The bar steps only for files that were formatted.
        if (statusProgress)
            statusProgress->StepIt();
    }
    // A last check catches a Cancel pressed during the last file.
    return !progress.isCancelled();
}
