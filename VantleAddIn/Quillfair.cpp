/*
 * Implements the add-in object the host talks to: its COM identity and dispatch table, the
 * application events, connection and disconnection, and the commands. OnConnection loads the
 * workspace reader, advises for events, registers the commands and glyphs, reads the scheme store
 * and then the registry options. Later calls rely on the store, options and workspaceReader set up
 * there. Each host entry point opens a ModuleStateScope and runs its work through
 * runShowingFailures with its own FailureResults table; the commands also check IsBusy and hold a
 * BusyGuard. Files on disk go through FileFormatter and editor text through DocumentFormatter,
 * both reporting through OutputMessage.
 */
#include "Quillfair.h"

#include "AddInResources.h"
#include "AddInTrace.h"
#include "CommandFailures.h"
#include "DocumentFormatter.h"
#include "ModuleStateScope.h"
#include "QuillfairApp.h"
#include "QuillfairLib.h"

#include "Com_Advise.h"
#include "Com_Bstr.h"
#include "Com_DispatchTable.h"

#include "AppSettings.h"
#include "BuiltInSchemes.h"
#include "FileFormatter.h"
#include "FileProgressDlg.h"
#include "FunctionTrace.h"
#include "HtmlHelp.h"
#include "SchemeUpgrade.h"
#include "StringEdits.h"
#include "StringUtil.h"
#include "Trn_Exception.h"
#include "VantleConstants.h"
#include "VantleMessages.h"
#include "WorkspaceReaderLoader.h"

#include "Ui_Backend.h"
#include "Ui_Ids.h"
#include "Ui_Prompter.h"

#include <new>
#include <optional>
#include <string>
#include <vector>

namespace
{

// Appended after "::/" to the help file path in ShowHelp.
const std::string HELP_TOPIC{"FormattingAddIn.htm"};

// The commands, in the order they are added; command k shows glyph k.
struct Command
{
    const std::string& name;
    const char* method;
    const std::string& commandString;
};
// Entry k is added with glyph k, so this order must match the glyph order in the bitmaps.
// ShowMessages is in the dispatch table but has no command here, so five commands use glyphs 0 to
// 4.
const Command COMMANDS[] = {
    {CMD_FORMAT_ACTIVE_DOCUMENT, "FormatActiveDocument", CMD_FORMAT_ACTIVE_DOCUMENT_DESCRIPTION},
    {CMD_FORMAT_ACTIVE_PROJECT, "FormatActiveProject", CMD_FORMAT_ACTIVE_PROJECT_DESCRIPTION},
    {CMD_FORMAT_ACTIVE_WORKSPACE, "FormatActiveWorkspace", CMD_FORMAT_ACTIVE_WORKSPACE_DESCRIPTION},
    {CMD_SHOW_OPTIONS, "ShowOptions", CMD_SHOW_OPTIONS_DESCRIPTION},
    {CMD_SHOW_HELP, "ShowHelp", CMD_SHOW_HELP_DESCRIPTION},
};

// A connection that fails keeps what it registered; a scheme file that
// cannot be read or written leaves the add-in usable.
constexpr FailureResults CONNECTION_FAILURES{S_OK, S_FALSE, S_FALSE, S_FALSE, S_FALSE};
// The dialog's failures end the command, which the host need not hear of,
// except running out of memory.
constexpr FailureResults OPTIONS_FAILURES{S_OK, S_OK, S_FALSE, S_OK, S_OK};
// A format command or event that runs out of memory or meets a standard
// exception tells the host so; an internal error of the formatter, whose
// message is shown, or anything else thrown does not.
constexpr FailureResults FORMAT_FAILURES{S_FALSE, S_OK, S_FALSE, S_FALSE, S_OK};

// Compared with the active window's type; any other type counts as no active file.
const std::string TEXT_WINDOW_TYPE{"Text"};
// Appended to every failure that FormatDocument catches itself.
const std::string DOCUMENT_NOT_FORMATTED{" The document will not be formatted."};
// The detail of a failure that tells nothing of itself.
const std::string UNKNOWN_FAILURE{"Unknown"};

// A project's name and file paths, copied out of the workspace reader
// before the first pump: whatever runs in a pump may refresh the reader
// (rebuilding its lists) or close the workspace.
struct ProjectFiles
{
    std::string name;
    std::vector<std::string> files;
};

ProjectFiles copyProject(WorkspaceProject& project)
{
    // A null file list or a null entry is skipped, so a project without files gives an empty list.
    ProjectFiles copy{project.name(), {}};
    WorkspaceFileList* files = project.getFileList();
    const int count = files ? files->count() : 0;
    for (int i = 0; i < count; ++i)
        if (WorkspaceFile* file = files->item(i))
            copy.files.push_back(file->fullPath());
    return copy;
}

// The last component of the path.
std::string getFileName(const std::string& path)
{
    // Only '/' separates components; a path without one is returned whole.
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string lowerExtension(const std::string& path)
{
    // Lower-cased so that "DSP" and "dsp" compare equal.
    std::string extension = getFileExtension(path);
    return Base::toLower(extension);
}

// Project and workspace entries among a project's files are no sources.
bool isWorkspaceFile(const std::string& path)
{
    const std::string extension = lowerExtension(path);
    return extension == "dsp" || extension == "dsw";
}

// The progress window of a project or workspace run: modeless, without a
// parent, shown for the run and destroyed after it, however it ends.
class RunProgress
{
public:
    RunProgress()
    {
        // No parent window, so the dialog stands on its own beside the host.
        dialog.Create(nullptr);
        dialog.ShowWindow(true);
    }
    // Runs on every way out of a run, including a cancel return or an exception on its way to
    // runShowingFailures.
    ~RunProgress() { dialog.DestroyWindow(); }
    RunProgress(const RunProgress&) = delete;
    RunProgress& operator=(const RunProgress&) = delete;

    FileProgressDlg dialog;
};

// The document's full name, when it is a text document that gives one.
std::optional<std::string> fullNameOf(IDispatch* document)
{
    Com::Ptr<ITextDocument> text;
    Com::Bstr name;
    // Gives nothing when the object lacks ITextDocument, when the call fails or when the name is
    // null.
    if (FAILED(text.queryFrom(document)) || FAILED(text->get_FullName(name.out())) || !name.get())
        return std::nullopt;
    return name.str();
}

} // namespace

Quillfair::Quillfair() = default;

Quillfair::~Quillfair() = default;

HRESULT Quillfair::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    // IUnknown and IDispatch both map to the IQuillfair base, so each query for IUnknown gives the
    // same identity pointer.
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IQuillfair)
        *object = static_cast<IQuillfair*>(this);
    else if (iid == IID_IDSAddIn)
        *object = static_cast<IDSAddIn*>(this);
    else if (iid == IID_IApplicationEvents)
        *object = static_cast<IApplicationEvents*>(this);
    else
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // A reference is added only on success; on failure *object is left null.
    AddRef();
    return S_OK;
}

unsigned long Quillfair::AddRef()
{
    return references.increment();
}

unsigned long Quillfair::Release()
{
    // The count is kept in a local, so the return after delete touches no member.
    const unsigned long left = references.decrement();
    if (left == 0)
        delete this;
    return left;
}

const Com::DispatchTable<Quillfair>& Quillfair::dispatchTable()
{
    // Ids and names come from QuillfairLib::METHODS by index, so entry k here must be method k of
    // that list.
    static const Com::DispatchMethod<Quillfair> methods[] = {
        {QuillfairLib::METHODS[0].id, QuillfairLib::METHODS[0].name, &Quillfair::FormatActiveDocument},
        {QuillfairLib::METHODS[1].id, QuillfairLib::METHODS[1].name, &Quillfair::FormatActiveProject},
        {QuillfairLib::METHODS[2].id, QuillfairLib::METHODS[2].name, &Quillfair::FormatActiveWorkspace},
        {QuillfairLib::METHODS[3].id, QuillfairLib::METHODS[3].name, &Quillfair::ShowOptions},
        {QuillfairLib::METHODS[4].id, QuillfairLib::METHODS[4].name, &Quillfair::ShowMessages},
        {QuillfairLib::METHODS[5].id, QuillfairLib::METHODS[5].name, &Quillfair::ShowHelp},
    };
    static const Com::DispatchTable<Quillfair> table(methods);
    return table;
}

// The events the add-in does not act on return S_OK and do nothing.
HRESULT Quillfair::BeforeBuildStart()
{
    return S_OK;
}

HRESULT Quillfair::BuildFinish(long, long)
{
    return S_OK;
}

HRESULT Quillfair::BeforeApplicationShutDown()
{
    return S_OK;
}

HRESULT Quillfair::DocumentOpen(IDispatch* document)
{
    const ModuleStateScope moduleState;
    const auto failed = runShowingFailures(FORMAT_FAILURES, store, [&] {
        Base::FunctionTrace trace("Quillfair::DocumentOpen");
        // On open, the editor's text is formatted with the on-open scheme.
        formatOnEvent(document, options.onOpenScheme.get(), MSG_ON_OPEN_FORMATTING, true);
    });
    return failed ? *failed : S_OK;
}

HRESULT Quillfair::BeforeDocumentClose(IDispatch* document)
{
    const ModuleStateScope moduleState;
    const auto failed = runShowingFailures(FORMAT_FAILURES, store, [&] {
        Base::FunctionTrace trace("Quillfair::BeforeDocumentClose");
        // On close, the file on disk is formatted with the on-close scheme, not the editor's text.
        formatOnEvent(document, options.onCloseScheme.get(), MSG_ON_CLOSE_FORMATTING, false);
    });
    return failed ? *failed : S_OK;
}

void Quillfair::formatOnEvent(IDispatch* document, Vantle::PropertySet* scheme, const std::string& announcement,
                              bool editorText)
{
    const Com::Ptr<IDispatch> held(document);
    // Nothing happens without a scheme, for a file that is not both readable and writable, or for
    // one whose extension is not listed; the event stays silent for such files.
    if (!scheme || !IsDocumentAccessible(held) || !IsDocumentExtensionValid(held))
        return;
    // No IsBusy check here: an event that fires during a command's run still formats.
    const BusyGuard guard(this);
    OutputMessage(announcement + scheme->name(), AddInOptions::information);
    if (editorText)
    {
        FormatDocument(held, scheme, nullptr);
        return;
    }
    // The file as last saved: the editor's unsaved changes are being
    // thrown away with the document.
    if (const std::optional<std::string> name = fullNameOf(document))
        FormatFile(*name, scheme, nullptr);
}

HRESULT Quillfair::FormatFile(const std::string& path, Vantle::PropertySet* scheme, FileProgressDlg* progress)
{
    Base::FunctionTrace trace("Quillfair::FormatFile");
    // The module trace stays off from here on; in this class only OnConnection turns it back on.
    disableTrace();
    if (!scheme)
        return S_OK;
    // The extension is tested once the run may go on, so that a Cancel is
    // seen before every file of a run, listed or not. Only a file that
    // cannot be read is also shown in a box; running out of memory is a
    // line, and a file the engine stopped on, cancelled or not, ends with
    // the line that it was not formatted.
    FileFormatter::Policy policy;
    policy.listedExtensions = options.fileExtensions;
    policy.showUnreadableFile = true;
    policy.showOutOfMemory = false;
    policy.parseFailureAfterCancel = true;
    policy.unknownFailureDetail = UNKNOWN_FAILURE;
    // The sink goes through OutputMessage, so the threshold filters the formatter's lines too.
    const FileFormatter formatter([this](const std::string& text, int severity) { OutputMessage(text, severity); },
                                  options.createBackups, options.backupExtension, std::move(policy));
    formatter.format(path, *scheme, progress);
    return S_OK;
}

HRESULT Quillfair::FormatDocument(Com::Ptr<IDispatch> document, Vantle::PropertySet* scheme,
                                  FileProgressDlg* progress)
{
    Base::FunctionTrace trace("Quillfair::FormatDocument");
    disableTrace();
    Com::Ptr<ITextDocument> text;
    // A document without ITextDocument is skipped silently.
    if (!scheme || FAILED(text.queryFrom(document.get())))
        return S_OK;
    const auto report = [this](const std::string& what) {
        OutputMessage(what + DOCUMENT_NOT_FORMATTED, AddInOptions::error);
    };
    const auto unexpected = [&report](const std::string& details) {
        report(Base::formatString(MSG_UNEXPECTED_ERROR.c_str(), details.c_str()));
    };
    // Failures are caught here, so FormatDocument always returns S_OK. They appear only on the
    // Output window, each followed by DOCUMENT_NOT_FORMATTED, and never in a box.
    try
    {
        const DocumentFormatter formatter(
            [this](const std::string& line, int severity) { OutputMessage(line, severity); }, options);
        formatter.format(*text, *scheme, progress);
    }
    catch (const Trn::Exception& failure)
    {
        unexpected(failure.message());
    }
    catch (const std::bad_alloc&)
    {
        report(MSG_OUT_OF_MEMORY);
    }
    catch (const std::exception& failure)
    {
        unexpected(failure.what());
    }
    catch (...)
    {
        unexpected(UNKNOWN_FAILURE);
    }
    return S_OK;
}

bool Quillfair::IsFileExtensionValid(const std::string& path) const
{
    return hasListedExtension(path, options.fileExtensions);
}

bool Quillfair::IsDocumentAccessible(const Com::Ptr<IDispatch>& document) const
{
    const std::optional<std::string> name = fullNameOf(document.get());
    // A name alone is not enough; the file must also be readable and writable.
    return name && isFileReadable(*name) && isFileWritable(*name);
}

bool Quillfair::IsDocumentExtensionValid(const Com::Ptr<IDispatch>& document) const
{
    const std::optional<std::string> name = fullNameOf(document.get());
    return name && IsFileExtensionValid(*name);
}

HRESULT Quillfair::DocumentSave(IDispatch*)
{
    return S_OK;
}

HRESULT Quillfair::NewDocument(IDispatch*)
{
    return S_OK;
}

HRESULT Quillfair::WindowActivate(IDispatch*)
{
    return S_OK;
}

HRESULT Quillfair::WindowDeactivate(IDispatch*)
{
    return S_OK;
}

HRESULT Quillfair::WorkspaceOpen()
{
    return S_OK;
}

HRESULT Quillfair::WorkspaceClose()
{
    return S_OK;
}

HRESULT Quillfair::NewWorkspace()
{
    return S_OK;
}

HRESULT Quillfair::OnConnection(IApplication* host, VARIANT_BOOL firstTime, long cookie, VARIANT_BOOL* onConnection)
{
    const ModuleStateScope moduleState;
    // Turned on before the work, so connect's trace lines are written.
    enableTrace();
    HRESULT result = S_OK;
    const auto failed = runShowingFailures(CONNECTION_FAILURES, store, [&] {
        // The host and cookie are stored before connect, whose command registration passes
        // addInCookie.
        application = host;
        addInCookie = cookie;
        ClearBusy();
        result = connect(firstTime, onConnection);
    });
    // A thrown failure replaces connect's result with the value from CONNECTION_FAILURES.
    return failed ? *failed : result;
}

HRESULT Quillfair::connect(VARIANT_BOOL firstTime, VARIANT_BOOL* onConnection)
{
    Base::FunctionTrace trace("Quillfair::OnConnection");
    workspaceReader = loadWorkspaceReader(getAppDirectory(), application.get());
    if (!workspaceReader)
    {
        Ui::Prompter::messageBox(MSG_COMPONENT_MISSING, Ui::MessageButtons::ok, Ui::MessageIcon::exclamation);
        trace << MSG_COMPONENT_MISSING << '\n';
        // Without the reader, events, commands, schemes and options are all skipped, and
        // onConnection is left as the host gave it.
        return S_FALSE;
    }
    workspaceReader->initialise();
    // A failed advise leaves the cookie 0, and nothing to unadvise.
    Com::advise(application.get(), identity(), IID_IApplicationEvents, &eventsCookie);

    // The schemes and options below are read whatever registration returned.
    const HRESULT registered = registerCommands(firstTime, trace);

    // A store that cannot be read or upgraded is reported here, so that the
    // options are read all the same: without them no message would reach
    // the Output window and the Options dialog would overwrite them.
    const auto schemesFailed = runShowingFailures(CONNECTION_FAILURES, store, [this] { readSchemes(); });
    ReadRegOptions();
    if (schemesFailed)
        return *schemesFailed;
    // Reached only when the store was read, so the host hears of a registration failure through
    // this flag.
    if (onConnection)
        *onConnection = SUCCEEDED(registered) ? VARIANT_TRUE : VARIANT_FALSE;
    return registered;
}

HRESULT Quillfair::registerCommands(VARIANT_BOOL firstTime, Base::FunctionTrace& trace)
{
    HRESULT hr = application->SetAddInInfo(instanceToLong(theApp.instance()), static_cast<IQuillfair*>(this),
                                           AddInResources::MEDIUM_GLYPHS, AddInResources::LARGE_GLYPHS, addInCookie);
    trace << "SetAddInInfo returned: " << SUCCEEDED(hr) << '\n';
    if (SUCCEEDED(hr))
    {
        // Every command is tried; the last result counts.
        long glyph = 0;
        // glyph counts up from 0, so command k gets glyph k.
        for (const Command& command : COMMANDS)
        {
            const Com::Bstr commandString(command.commandString);
            const Com::Bstr method(command.method);
            VARIANT_BOOL ok = VARIANT_FALSE;
            hr = application->AddCommand(commandString.get(), method.get(), glyph++, addInCookie, &ok);
            trace << "AddCommand " << command.method << ' ' << int(ok) << ' ' << int(hr) << '\n';
        }
    }
    trace << "AddCommand calls returned: " << SUCCEEDED(hr) << '\n';
    // Buttons are added only on the first connection, and only when the last AddCommand succeeded.
    if (firstTime && SUCCEEDED(hr))
    {
        for (const Command& command : COMMANDS)
            hr = application->AddCommandBarButton(COMMAND_BAR_GLYPH_BUTTON, Com::Bstr(command.name).get(),
                                                  addInCookie);
        trace << "AddCommandBarButton calls returned: " << SUCCEEDED(hr) << '\n';
    }
    return hr;
}

void Quillfair::readSchemes()
{
    // The store appends file names to its folder: it adds the final "/" a
    // folder chosen in the settings may lack.
    store = VantleUI::PropertySetStore(prepareSchemeDirectory());
    // The new store is assigned before read, so a ReadError leaves an empty store on the new
    // folder.
    store.read();
    const std::string notice = convertSchemes(store);
    // convertSchemes gives a notice only when it has one; an empty notice shows nothing.
    if (!notice.empty())
        Ui::Prompter::messageBox(notice, Ui::MessageButtons::ok, Ui::MessageIcon::exclamation);
}

HRESULT Quillfair::OnDisconnection(VARIANT_BOOL)
{
    const ModuleStateScope moduleState;
    {
        // The inner block ends this trace before tracing is turned off below.
        Base::FunctionTrace trace("Quillfair::OnDisconnection");
        if (workspaceReader)
        {
            unloadWorkspaceReader();
            workspaceReader = nullptr;
        }
    }
    disableTrace();
    // A zero cookie means advise failed or was never reached, so there is nothing to unadvise.
    if (eventsCookie != 0 && application)
    {
        Com::unadvise(application.get(), IID_IApplicationEvents, eventsCookie);
        eventsCookie = 0;
    }
    return S_OK;
}

HRESULT Quillfair::FormatActiveDocument()
{
    const ModuleStateScope moduleState;
    const auto failed = runShowingFailures(FORMAT_FAILURES, store, [this] {
        Base::FunctionTrace trace("Quillfair::FormatActiveDocument");
        // A second command during a run, arriving through a message pump, returns at once without
        // a message.
        if (IsBusy())
            return;
        const BusyGuard guard(this);
        formatActiveDocument(trace);
    });
    return failed ? *failed : S_OK;
}

void Quillfair::formatActiveDocument(Base::FunctionTrace& trace)
{
    if (!options.onFormatScheme.get())
    {
        Ui::Prompter::messageBox(MSG_NO_SCHEME_SELECTED, Ui::MessageButtons::ok, Ui::MessageIcon::information);
        return;
    }
    // Returns void, so the checks below can end the function with return noActiveFile(...).
    const auto noActiveFile = [&](Ui::MessageIcon icon) {
        Ui::Prompter::messageBox(MSG_NO_ACTIVE_FILE, Ui::MessageButtons::ok, icon);
        reportLine(trace, MSG_NO_ACTIVE_FILE, AddInOptions::error);
    };
    Com::Ptr<IDispatch> windowDispatch;
    Com::Ptr<IGenericWindow> window;
    if (!application || FAILED(application->get_ActiveWindow(windowDispatch.out())) ||
        FAILED(window.queryFrom(windowDispatch.get())))
        return noActiveFile(Ui::MessageIcon::information);
    Com::Bstr type;
    if (FAILED(window->get_Type(type.out())) || type.str() != TEXT_WINDOW_TYPE)
        return noActiveFile(Ui::MessageIcon::exclamation);
    Com::Ptr<IDispatch> document;
    Com::Ptr<IGenericDocument> generic;
    if (FAILED(application->get_ActiveDocument(document.out())) || FAILED(generic.queryFrom(document.get())))
        return noActiveFile(Ui::MessageIcon::exclamation);
    const std::string announcement =
        Base::formatString(MSG_FORMATTING_ACTIVE_FILE.c_str(), options.onFormatScheme->name().c_str());
    reportLine(trace, announcement, AddInOptions::information);
    FormatDocument(document, options.onFormatScheme.get(), nullptr);
}

HRESULT Quillfair::FormatActiveProject()
{
    const ModuleStateScope moduleState;
    const auto failed = runShowingFailures(FORMAT_FAILURES, store, [this] {
        Base::FunctionTrace trace("Quillfair::FormatActiveProject()");
        if (IsBusy())
            return;
        const BusyGuard guard(this);
        if (!mayFormatWorkspace())
            return;
        // The reader is refreshed before the active project is read, so the answer reflects the
        // workspace as it is now.
        workspaceReader->refresh();
        WorkspaceProject* active = workspaceReader->getActiveProject();
        if (!active)
        {
            Ui::Prompter::messageBox(MSG_NO_ACTIVE_PROJECT, Ui::MessageButtons::ok, Ui::MessageIcon::information);
            reportLine(trace, MSG_NO_ACTIVE_PROJECT, AddInOptions::information);
            return;
        }
        // Copied before the confirmation box, which pumps messages.
        const ProjectFiles project = copyProject(*active);
        // The question names only the last path component of the project.
        if (Ui::Prompter::messageBox(Base::formatString(MSG_CONFIRM_PROJECT.c_str(), getFileName(project.name).c_str()),
                                     Ui::MessageButtons::yesNoCancel, Ui::MessageIcon::question) != Ui::IDYES)
            return;
        const std::string announcement = Base::formatString(MSG_FORMATTING_ACTIVE_PROJECT.c_str(),
                                                            options.onFormatScheme->name().c_str());
        reportLine(trace, announcement, AddInOptions::information);
        RunProgress progress;
        formatFiles(project.files, progress.dialog);
        // A cancelled run has already been reported by formatFiles.
        if (!progress.dialog.isCancelled())
            OutputMessage(MSG_FINISHED_PROJECT, AddInOptions::information);
    });
    return failed ? *failed : S_OK;
}

HRESULT Quillfair::FormatActiveWorkspace()
{
    const ModuleStateScope moduleState;
    const auto failed = runShowingFailures(FORMAT_FAILURES, store, [this] {
        Base::FunctionTrace trace("Quillfair::FormatActiveWorkspace()");
        if (IsBusy())
            return;
        const BusyGuard guard(this);
        if (!mayFormatWorkspace())
            return;
        workspaceReader->refresh();
        const std::string workspace = workspaceReader->getWorkspaceName();
        if (workspace.empty())
        {
            Ui::Prompter::messageBox(MSG_NO_WORKSPACE, Ui::MessageButtons::ok, Ui::MessageIcon::information);
            reportLine(trace, MSG_NO_WORKSPACE, AddInOptions::information);
            return;
        }
        // Every project is copied before the confirmation box, for the same reason as in
        // FormatActiveProject.
        std::vector<ProjectFiles> projects;
        WorkspaceProjectList* list = workspaceReader->getProjectList();
        const int count = list ? list->count() : 0;
        for (int i = 0; i < count; ++i)
            if (WorkspaceProject* project = list->item(i))
                projects.push_back(copyProject(*project));
        if (Ui::Prompter::messageBox(Base::formatString(MSG_CONFIRM_WORKSPACE.c_str(), getFileName(workspace).c_str()),
                                     Ui::MessageButtons::yesNoCancel, Ui::MessageIcon::question) != Ui::IDYES)
            return;
        RunProgress progress;
        // The count includes null list entries, which were skipped.
        trace << "Project count: " << count << '\n';
        // mayFormatWorkspace ensured a scheme. ShowOptions returns while busy, so the scheme and
        // this reference stay valid through the run.
        const std::string& schemeName = options.onFormatScheme->name();
        for (const ProjectFiles& project : projects)
        {
            // Cancel is checked before each project, as well as before each file inside
            // formatFiles.
            PumpMessages(&progress.dialog);
            if (progress.dialog.isCancelled())
            {
                OutputMessage(MSG_FORMAT_CANCELLED, AddInOptions::information);
                return;
            }
            // A workspace entry in the list is announced but has no files formatted.
            const bool isWorkspace = lowerExtension(project.name) == "dsw";
            const std::string announcement =
                Base::formatString((isWorkspace ? MSG_FORMATTING_WORKSPACE : MSG_FORMATTING_PROJECT).c_str(),
                                   project.name.c_str(), schemeName.c_str());
            reportLine(trace, announcement, AddInOptions::information);
            if (!isWorkspace)
                formatFiles(project.files, progress.dialog);
        }
        if (!progress.dialog.isCancelled())
            OutputMessage(MSG_FINISHED_WORKSPACE, AddInOptions::information);
    });
    return failed ? *failed : S_OK;
}

bool Quillfair::mayFormatWorkspace()
{
    if (!options.onFormatScheme.get())
    {
        Ui::Prompter::messageBox(MSG_NO_SCHEME_SELECTED, Ui::MessageButtons::ok, Ui::MessageIcon::information);
        return false;
    }
    // A missing reader ends the command without a message.
    return workspaceReader != nullptr;
}

void Quillfair::formatFiles(const std::vector<std::string>& files, FileProgressDlg& progress)
{
    for (const std::string& path : files)
    {
        // Cancel is seen before every file, including files that are then skipped.
        PumpMessages(&progress);
        if (progress.isCancelled())
        {
            OutputMessage(MSG_FORMAT_CANCELLED, AddInOptions::information);
            return;
        }
        // Empty paths and project or workspace entries are skipped.
        if (!path.empty() && !isWorkspaceFile(path))
            FormatFile(path, options.onFormatScheme.get(), &progress);
    }
}

HRESULT Quillfair::ShowOptions()
{
    const ModuleStateScope moduleState;
    const auto failed = runShowingFailures(OPTIONS_FAILURES, store, [this] {
        Base::FunctionTrace trace("Quillfair::ShowOptions");
        if (IsBusy())
            return;
        const BusyGuard guard(this);
        // When the dialog's store write throws, the options are not written to the registry, and
        // OPTIONS_FAILURES maps the scheme-file failure to S_OK.
        if (options.edit(store))
            WriteRegOptions();
    });
    return failed ? *failed : S_OK;
}

HRESULT Quillfair::ShowMessages()
{
    // Does nothing and returns S_OK.
    return S_OK;
}

HRESULT Quillfair::ShowHelp()
{
    // Example: a help file path of /x/help.chm opens /x/help.chm::/FormattingAddIn.htm.
    showHelpTopic(getHelpFilePath() + "::/" + HELP_TOPIC);
    return S_OK;
}

void Quillfair::ReadRegOptions()
{
    options.read(store);
}

void Quillfair::WriteRegOptions()
{
    options.write();
}

void Quillfair::reportLine(Base::FunctionTrace& trace, const std::string& line, int severity)
{
    trace << line << '\n';
    OutputMessage(line, severity);
}

void Quillfair::OutputMessage(const std::string& text, int severity)
{
    // Messages are also dropped while no application is set, such as before a connection.
    if (options.shows(severity) && application)
        application->PrintToOutputWindow(Com::Bstr(text).get());
}

// The window argument is not used; every pump is the same.
void Quillfair::PumpMessages(Ui::Window*)
{
    // The backend gives a dialog's keys to the dialog itself.
    Ui::pumpMessages();
}
