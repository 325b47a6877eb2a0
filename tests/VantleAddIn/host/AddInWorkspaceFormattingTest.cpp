// The add-in's project and workspace commands in the stand-in host, on a
// copy of the tests' workspace: two projects written with backslash paths,
// a header, a file of an unlisted extension.
#include "AddInHost.h"
#include "ProgressWatch.h"

#include "support/SchemeFiles.h"

#include "AppSettings.h"
#include "FileSystem.h"
#include "PlatformPaths.h"
#include "Registry.h"
#include "StringUtil.h"
#include "VantleConstants.h"
#include "VantleMessages.h"

#include "Ui_Ids.h"

#include <algorithm>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <sys/stat.h>

namespace
{

// One line of source with a CRLF ending, written into files a run is expected to leave unchanged
// or to change.
const std::string SOURCE = "int main(){return 0;}\r\n";

// Reads a file whole; an unreadable file gives "(unreadable)", which differs from the bytes of any
// empty or readable file.
std::string readBytes(const std::string& path)
{
    std::string bytes;
    return readWholeFile(path, bytes) ? bytes : "(unreadable)";
}

class AddInWorkspace : public AddInHost
{
protected:
    // The options are all written before load(), so they are in place when the add-in connects; a
    // failed load stops the test through ASSERT_EQ.
    void SetUp() override
    {
        makeDirectories(schemes, 0777);
        std::filesystem::copy_file(QF_DATA_DIR "/schemes/Default.qfs", schemes + "Default.qfs");
        // The app's scheme store is pointed at the sandbox's copy of the default scheme.
        openAppRegistryKey().setString("PropertySetStore", schemes);
        RegistryKey options = openAppRegistryKey().createSubKey(REGISTRY_OPTIONS_KEY);
        options.setString(REGISTRY_ON_FORMAT, "Default");
        options.setString(REGISTRY_ON_CLOSE, "Default");
        // Only cpp and h are listed, which is why notes.txt stays untouched in every run below.
        options.setString(REGISTRY_FILE_EXTENSIONS, "cpp h");
        options.setNumber(REGISTRY_MESSAGES_THRESHOLD, 1);
        // Backups start off; the end-to-end test turns them on through the Options dialog and then
        // checks the .bak files.
        options.setNumber(REGISTRY_CREATE_BACKUPS, 0);
        copyWorkspace();
        ASSERT_EQ(load(), S_OK) << driver.failure();
    }

    // A fresh copy of the workspace: the committed files are never
    // formatted.
    void copyWorkspace()
    {
        // The old copy is removed first, because a recursive copy onto files that already exist
        // would fail; the first test copies once per round.
        std::filesystem::remove_all(root);
        std::filesystem::copy(QF_ADDIN_WORKSPACE, root, std::filesystem::copy_options::recursive);
    }

    // The bytes the copied file had.
    std::string original(const std::string& path) const
    {
        // Swaps the copy's root prefix for the committed workspace: root + "/App/main.cpp" reads
        // QF_ADDIN_WORKSPACE + "/App/main.cpp"; the path must start with root.
        return readBytes(QF_ADDIN_WORKSPACE + path.substr(root.size()));
    }
    // A file counts as formatted when its bytes differ from the committed bytes, so a file
    // unreadable on one side counts too.
    bool isFormatted(const std::string& path) const { return readBytes(path) != original(path); }

    // The output line a run writes as it starts each file.
    static std::string named(const std::string& path) { return line(MSG_FORMATTING_NAMED_FILE, path); }
    static std::string line(const std::string& format, const std::string& path)
    {
        return Base::formatString(format.c_str(), path.c_str());
    }

    void askProject(int answer = Ui::IDYES)
    {
        // The project question names App.dsp, the project each test makes active.
        ui.answerMessageBox(Base::formatString(MSG_CONFIRM_PROJECT.c_str(), "App.dsp"), answer);
    }

    // The host's output window lines, oldest first.
    const std::vector<std::string>& output() const { return application->outputLines(); }

    const std::string schemes = sandbox.root() + "/schemes/";
    const std::string root = sandbox.root() + "/ws";
    const std::string app = root + "/App";
    const std::string lib = root + "/Lib";
};

TEST_F(AddInWorkspace, TheProjectRunFormatsTheActiveProjectsListedFiles)
{
    // The host may spell the active project in any letter case.
    for (const std::string& activeProject : {app + "/App.dsp", root + "/app/APP.DSP"})
    {
        SCOPED_TRACE(activeProject);
        copyWorkspace();
        // Output is kept across rounds, so only lines added after this count are compared.
        const std::size_t before = output().size();
        application->openWorkspace(root + "/Shop.dsw", activeProject);
        askProject();
        // The stages shown when the run's pumps come.
        std::vector<std::string> stages;
        // Called at each pump while the dialog shows a stage; a stage repeated at later pumps is
        // kept once, so each entry marks a change of item 1009's text.
        ProgressWatch watch(ui, [&stages](Ui::Dialog& progress) {
            const std::string stage = progress.GetDlgItem(1009).GetWindowText();
            if (stages.empty() || stages.back() != stage)
                stages.push_back(stage);
        });
        // The watch stands in for ui during this one run only, as it keeps the run's dialog past
        // its end; ui is restored straight after.
        Ui::setBackend(&watch);
        EXPECT_EQ(application->runCommand("FormatActiveProject"), S_OK);
        Ui::setBackend(&ui);

        // main.cpp and app.h are App's files of listed extensions; notes.txt is in the project but
        // its extension is not listed; lib.cpp belongs to the other project.
        EXPECT_TRUE(isFormatted(app + "/main.cpp"));
        EXPECT_TRUE(isFormatted(app + "/app.h"));
        EXPECT_FALSE(isFormatted(app + "/notes.txt"));
        EXPECT_FALSE(isFormatted(lib + "/lib.cpp"));
        // Compares only this round's lines: the scheme line, one line per formatted file, then the
        // finished line.
        EXPECT_EQ(std::vector<std::string>(output().begin() + before, output().end()),
                  (std::vector<std::string>{Base::formatString(MSG_FORMATTING_ACTIVE_PROJECT.c_str(), "Default"),
                                            named(app + "/main.cpp"), named(app + "/app.h"), MSG_FINISHED_PROJECT}));
        // A file of an unlisted extension is passed over once the run has
        // looked for a Cancel and shown the file.
        EXPECT_EQ(stages, (std::vector<std::string>{line(MSG_OPENING_FILE, app + "/main.cpp"),
                                                    line(MSG_COMPLETED_FILE, app + "/main.cpp"),
                                                    line(MSG_OPENING_FILE, app + "/notes.txt"),
                                                    line(MSG_OPENING_FILE, app + "/app.h")}));
    }
}

TEST_F(AddInWorkspace, TheWorkspaceRunFormatsEveryProject)
{
    // No active project is given; the workspace run goes through both projects in the workspace's
    // order.
    application->openWorkspace(root + "/Shop.dsw", "");
    ui.answerMessageBox(Base::formatString(MSG_CONFIRM_WORKSPACE.c_str(), "Shop.dsw"), Ui::IDYES);
    EXPECT_EQ(application->runCommand("FormatActiveWorkspace"), S_OK);
    EXPECT_TRUE(isFormatted(app + "/main.cpp"));
    EXPECT_TRUE(isFormatted(lib + "/lib.cpp"));
    EXPECT_FALSE(isFormatted(app + "/notes.txt"));
    // Project and workspace lines take the path and then the scheme name.
    const auto project = [](const std::string& format, const std::string& path) {
        return Base::formatString(format.c_str(), path.c_str(), "Default");
    };
    EXPECT_EQ(output(), (std::vector<std::string>{
                            project(MSG_FORMATTING_WORKSPACE, root + "/Shop.dsw"),
                            project(MSG_FORMATTING_PROJECT, app + "/App.dsp"), named(app + "/main.cpp"),
                            named(app + "/app.h"), project(MSG_FORMATTING_PROJECT, lib + "/Lib.dsp"),
                            named(lib + "/lib.cpp"), MSG_FINISHED_WORKSPACE}));
}

TEST_F(AddInWorkspace, FilesThatCannotBeFormattedAreReportedAndTheRunGoesOn)
{
    // The project is rewritten to list seven files in this order, and the expected output follows
    // the same order, one kind of failure per file.
    writeTextFile(app + "/App.dsp", "# Begin Source File\r\nSOURCE=.\\gone.cpp\r\n# End Source File\r\n"
                                    "# Begin Source File\r\nSOURCE=.\\locked.cpp\r\n# End Source File\r\n"
                                    "# Begin Source File\r\nSOURCE=.\\pipe.cpp\r\n# End Source File\r\n"
                                    "# Begin Source File\r\nSOURCE=.\\binary.cpp\r\n# End Source File\r\n"
                                    "# Begin Source File\r\nSOURCE=.\\empty.cpp\r\n# End Source File\r\n"
                                    "# Begin Source File\r\nSOURCE=.\\main.cpp\r\n# End Source File\r\n"
                                    "# Begin Source File\r\nSOURCE=.\\app.h\r\n# End Source File\r\n");
    // Nine bytes with a NUL inside; the length argument keeps the constructor from stopping at the
    // NUL.
    const std::string binary("int a;\0\r\n", 9);
    // Read-only from the start, so it is reported as not read-write and never formatted.
    writeTextFile(app + "/locked.cpp", SOURCE, 0444);
    // A FIFO named like a source file, which the run reports as unreadable and shows in a box.
    ASSERT_EQ(mkfifo((app + "/pipe.cpp").c_str(), 0644), 0);
    writeTextFile(app + "/binary.cpp", binary);
    // An empty file gets its named line but neither an error line nor a completed stage.
    writeTextFile(app + "/empty.cpp", "");
    application->openWorkspace(root + "/Shop.dsw", app + "/App.dsp");
    askProject();
    // Files that cannot be read are shown in a box as well.
    for (const char* name : {"/pipe.cpp", "/binary.cpp"})
        ui.answerMessageBox(line(MSG_CANNOT_READ_FILE, app + name), Ui::IDOK);
    // main.cpp loses its write bit after it was read: it cannot be
    // written back.
    std::vector<std::string> completed;
    // The pump hook strips main.cpp's write bit when its opening stage shows, after the file can
    // still be read; the stage hook collects every completed stage.
    ProgressWatch watch(
        ui,
        [this](Ui::Dialog& progress) {
            if (progress.GetDlgItem(1009).GetWindowText() == line(MSG_OPENING_FILE, app + "/main.cpp"))
                chmod((app + "/main.cpp").c_str(), 0444);
        },
        [&completed](Ui::Dialog&, const std::string& stage) {
            // rfind from position 0 tests for the prefix only.
            if (stage.rfind("Completed file:", 0) == 0)
                completed.push_back(stage);
        });
    Ui::setBackend(&watch);
    EXPECT_EQ(application->runCommand("FormatActiveProject"), S_OK);
    Ui::setBackend(&ui);

    // Each file that failed keeps its exact bytes.
    EXPECT_EQ(readBytes(app + "/locked.cpp"), SOURCE);
    EXPECT_EQ(readBytes(app + "/binary.cpp"), binary);
    EXPECT_EQ(readBytes(app + "/empty.cpp"), "");
    EXPECT_FALSE(isFormatted(app + "/main.cpp"));
    EXPECT_TRUE(isFormatted(app + "/app.h"));
    // Neither the empty file nor the one not written back is completed.
    EXPECT_EQ(completed, std::vector<std::string>{line(MSG_COMPLETED_FILE, app + "/app.h")});
    EXPECT_EQ(ui.shownMessages().back().icon, Ui::MessageIcon::exclamation);
    // The expected lines trace the failures in list order: file not found, not read-write, cannot
    // read twice, nothing for the empty file, write-back failed for main.cpp, then app.h formats
    // and the run finishes.
    EXPECT_EQ(output(), (std::vector<std::string>{
                            Base::formatString(MSG_FORMATTING_ACTIVE_PROJECT.c_str(), "Default"),
                            named(app + "/gone.cpp"), line(MSG_FILE_NOT_FOUND, app + "/gone.cpp"),
                            named(app + "/locked.cpp"), line(MSG_FILE_NOT_READ_WRITE, app + "/locked.cpp"),
                            named(app + "/pipe.cpp"), line(MSG_CANNOT_READ_FILE, app + "/pipe.cpp"),
                            named(app + "/binary.cpp"), line(MSG_CANNOT_READ_FILE, app + "/binary.cpp"),
                            named(app + "/empty.cpp"), named(app + "/main.cpp"),
                            line(MSG_WRITE_BACK_FAILED, app + "/main.cpp"), named(app + "/app.h"),
                            MSG_FINISHED_PROJECT}));
}

TEST_F(AddInWorkspace, RunningOutOfMemoryOnAFileIsOneLineAndTheRunGoesOn)
{
    application->openWorkspace(root + "/Shop.dsw", app + "/App.dsp");
    askProject();
    bool thrown = false;
    // thrown lets only the first pump at main.cpp's opening stage throw; the bad_alloc leaves the
    // pump inside the run, which writes one out-of-memory line and goes on to app.h.
    ProgressWatch watch(ui, [&](Ui::Dialog& progress) {
        if (!thrown && progress.GetDlgItem(1009).GetWindowText() == line(MSG_OPENING_FILE, app + "/main.cpp"))
        {
            thrown = true;
            throw std::bad_alloc();
        }
    });
    Ui::setBackend(&watch);
    EXPECT_EQ(application->runCommand("FormatActiveProject"), S_OK);
    Ui::setBackend(&ui);

    EXPECT_TRUE(thrown);
    EXPECT_FALSE(isFormatted(app + "/main.cpp"));
    EXPECT_TRUE(isFormatted(app + "/app.h"));
    // No box but the question.
    EXPECT_EQ(ui.shownMessages().size(), 1u);
    EXPECT_EQ(output(), (std::vector<std::string>{
                            Base::formatString(MSG_FORMATTING_ACTIVE_PROJECT.c_str(), "Default"),
                            named(app + "/main.cpp"), MSG_OUT_OF_MEMORY, named(app + "/app.h"),
                            MSG_FINISHED_PROJECT}));
}

TEST_F(AddInWorkspace, ACancelInsideTheEngineEndsTheFileAsNotFormattedAndTheRun)
{
    application->openWorkspace(root + "/Shop.dsw", app + "/App.dsp");
    askProject();
    // Cancel as the engine shows its first stage of main.cpp.
    ProgressWatch watch(ui, nullptr, [this](Ui::Dialog& progress, const std::string& stage) {
        if (stage == line(MSG_ANALYZING_FILE, app + "/main.cpp"))
            progress.OnCancel();
    });
    Ui::setBackend(&watch);
    EXPECT_EQ(application->runCommand("FormatActiveProject"), S_OK);
    Ui::setBackend(&ui);

    EXPECT_FALSE(isFormatted(app + "/main.cpp"));
    EXPECT_FALSE(isFormatted(app + "/app.h"));
    // Five lines: the scheme line, main.cpp's name, the engine's line, the parse failure and the
    // cancel; app.h is never started.
    ASSERT_EQ(output().size(), 5u);
    EXPECT_EQ(output()[1], named(app + "/main.cpp"));
    // The engine's own line says why it stopped.
    EXPECT_EQ(output()[2].rfind(app + "/main.cpp(", 0), 0u) << output()[2];
    EXPECT_EQ(output()[3], line(MSG_PARSE_FAILED, app + "/main.cpp"));
    EXPECT_EQ(output()[4], MSG_FORMAT_CANCELLED);
}

TEST_F(AddInWorkspace, AFailureThrownInARunIsShownAndGivesTheResultOfItsKind)
{
    struct Case
    {
        const char* what;
        std::function<void()> fail;
        std::string shown;
        HRESULT result;
    };
    // Each kind of throw gives its own box text and command result: bad_alloc and std exceptions
    // give S_FALSE, anything else S_OK with "Unknown" as the text.
    const Case cases[] = {
        {"out of memory", [] { throw std::bad_alloc(); }, MSG_OUT_OF_MEMORY, S_FALSE},
        {"a standard exception", [] { throw std::runtime_error("disk on fire"); },
         Base::formatString(MSG_UNEXPECTED_ERROR.c_str(), "disk on fire"), S_FALSE},
        {"anything else", [] { throw 7; }, Base::formatString(MSG_UNEXPECTED_ERROR.c_str(), "Unknown"), S_OK},
    };
    application->openWorkspace(root + "/Shop.dsw", app + "/App.dsp");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each round needs the project question and the error box answered afresh.
        askProject();
        ui.answerMessageBox(c.shown, Ui::IDOK);
        bool thrown = false;
        // The run's first pump, before its first file.
        ui.onPump([&] {
            if (!thrown)
            {
                thrown = true;
                c.fail();
            }
        });
        EXPECT_EQ(application->runCommand("FormatActiveProject"), c.result);
        // The hook is cleared so later pumps in other commands do not run it.
        ui.onPump(nullptr);
        EXPECT_EQ(ui.shownMessages().back().icon, Ui::MessageIcon::stop);
        EXPECT_FALSE(isFormatted(app + "/main.cpp"));
    }
    // The busy flag went with each run.
    ui.answerMessageBox(MSG_NO_ACTIVE_FILE, Ui::IDOK);
    // A run that left the busy flag set would turn this command away without showing the queued
    // box.
    EXPECT_EQ(application->runCommand("FormatActiveDocument"), S_OK);
}

TEST_F(AddInWorkspace, NoOrCancelToTheQuestionFormatsNothing)
{
    application->openWorkspace(root + "/Shop.dsw", app + "/App.dsp");
    // Both No and Cancel to each question must leave every file and the output untouched.
    for (const int answer : {Ui::IDNO, Ui::IDCANCEL})
    {
        askProject(answer);
        EXPECT_EQ(application->runCommand("FormatActiveProject"), S_OK);
        ui.answerMessageBox(Base::formatString(MSG_CONFIRM_WORKSPACE.c_str(), "Shop.dsw"), answer);
        EXPECT_EQ(application->runCommand("FormatActiveWorkspace"), S_OK);
    }
    EXPECT_FALSE(isFormatted(app + "/main.cpp"));
    EXPECT_TRUE(output().empty());
}

TEST_F(AddInWorkspace, NoActiveProjectOrNoWorkspaceIsReported)
{
    // An empty active project with a workspace open, then no workspace at all; each case shows its
    // box and also writes the same text to the output.
    application->openWorkspace(root + "/Shop.dsw", "");
    ui.answerMessageBox(MSG_NO_ACTIVE_PROJECT, Ui::IDOK);
    EXPECT_EQ(application->runCommand("FormatActiveProject"), S_OK);
    application->closeWorkspace();
    ui.answerMessageBox(MSG_NO_WORKSPACE, Ui::IDOK);
    EXPECT_EQ(application->runCommand("FormatActiveWorkspace"), S_OK);
    EXPECT_EQ(output(), (std::vector<std::string>{MSG_NO_ACTIVE_PROJECT, MSG_NO_WORKSPACE}));
    EXPECT_FALSE(isFormatted(app + "/main.cpp"));
}

TEST_F(AddInWorkspace, ACancelInsideAProjectEndsTheWorkspaceRun)
{
    application->openWorkspace(root + "/Shop.dsw", "");
    ui.answerMessageBox(Base::formatString(MSG_CONFIRM_WORKSPACE.c_str(), "Shop.dsw"), Ui::IDYES);
    // Cancel as the first file shows its first stage.
    ProgressWatch watch(ui, [this](Ui::Dialog& progress) {
        if (progress.IsWindowVisible())
            ui.click(progress, Ui::IDCANCEL);
    });
    Ui::setBackend(&watch);
    EXPECT_EQ(application->runCommand("FormatActiveWorkspace"), S_OK);
    Ui::setBackend(&ui);

    EXPECT_FALSE(isFormatted(app + "/main.cpp"));
    EXPECT_FALSE(isFormatted(lib + "/lib.cpp"));
    const std::vector<std::string> lines = output();
    // The cancel text appears twice and is the last line, and the workspace never writes its
    // finished line, so lib.cpp's project is not formatted.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), MSG_FORMAT_CANCELLED), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), MSG_FINISHED_WORKSPACE), 0);
    EXPECT_EQ(lines.back(), MSG_FORMAT_CANCELLED);
}

TEST_F(AddInWorkspace, WhatArrivesDuringAProjectRunIsTurnedAwayExceptTheDocumentEvents)
{
    // A document open outside the workspace, closed from inside the project run.
    const std::string extra = root + "/extra.cpp";
    writeTextFile(extra, SOURCE);
    Com::Ptr<DevStudio::TextDocument> document = application->openDocument(extra);
    application->openWorkspace(root + "/Shop.dsw", app + "/App.dsp");
    askProject();
    bool posted = false;
    // Runs once at the first pump: the close event still formats extra.cpp, while the two commands
    // return S_OK without showing anything, since no answers were queued for them.
    ui.onPump([&] {
        if (posted)
            return;
        posted = true;
        application->closeDocument(*document);
        // Neither shows anything while the run holds the busy flag.
        EXPECT_EQ(application->runCommand("FormatActiveDocument"), S_OK);
        EXPECT_EQ(application->runCommand(CMD_SHOW_OPTIONS), S_OK);
    });
    EXPECT_EQ(application->runCommand("FormatActiveProject"), S_OK);
    ui.onPump(nullptr);
    EXPECT_TRUE(posted);
    // The close event formatted the file even while the project run was busy.
    EXPECT_NE(readBytes(extra), SOURCE);
    EXPECT_TRUE(isFormatted(app + "/main.cpp"));
    EXPECT_EQ(output().back(), MSG_FINISHED_PROJECT);

    // The flag went with the run: the command answers again.
    ui.answerMessageBox(MSG_NO_ACTIVE_FILE, Ui::IDOK);
    EXPECT_EQ(application->runCommand("FormatActiveDocument"), S_OK);
}

TEST_F(AddInWorkspace, EndToEndFromTheOptionsToTheUnload)
{
    // Backups on and the event schemes chosen in the Options dialog.
    ui.answerModal(287, "Quillfair Options", [this](Ui::Dialog& dialog) {
        ui.select(dialog, 309, "Default");
        ui.select(dialog, 310, "Default");
        ui.click(dialog, 350);
        ui.click(dialog, Ui::IDOK);
    });
    EXPECT_EQ(application->runCommand(CMD_SHOW_OPTIONS), S_OK);
    application->openWorkspace(root + "/Shop.dsw", app + "/App.dsp");

    // Opening formats the editor's text; closing formats the file.
    Com::Ptr<DevStudio::TextDocument> document = application->openDocument(lib + "/lib.cpp");
    // Opening formats the editor's buffer, not the file on disk.
    EXPECT_NE(document->buffer().bytes(), original(lib + "/lib.cpp"));
    // The active-document command first asks about the unsaved buffer; the file on disk is
    // formatted by the close that follows.
    ui.answerMessageBox(MSG_SAVE_UNSAVED_FILE, Ui::IDNO);
    EXPECT_EQ(application->runCommand("FormatActiveDocument"), S_OK);
    application->closeDocument(*document);
    EXPECT_TRUE(isFormatted(lib + "/lib.cpp"));

    // With backups now on, the project and workspace runs leave each formatted file with a .bak
    // beside it.
    askProject();
    EXPECT_EQ(application->runCommand("FormatActiveProject"), S_OK);
    ui.answerMessageBox(Base::formatString(MSG_CONFIRM_WORKSPACE.c_str(), "Shop.dsw"), Ui::IDYES);
    EXPECT_EQ(application->runCommand("FormatActiveWorkspace"), S_OK);
    // Unloading after every kind of run must succeed.
    EXPECT_EQ(driver.unload(), S_OK) << driver.failure();

    for (const std::string& source : {app + "/main.cpp", app + "/app.h", lib + "/lib.cpp"})
    {
        EXPECT_TRUE(isFormatted(source)) << source;
        // Each backup holds the committed bytes, including lib.cpp's, which was first formatted on
        // close.
        EXPECT_EQ(readBytes(source + ".bak"), original(source)) << source;
    }
    EXPECT_FALSE(isFormatted(app + "/notes.txt"));
    // A file passed over for its extension gets no backup either.
    EXPECT_FALSE(pathExists(app + "/notes.txt.bak"));
    EXPECT_EQ(output().back(), MSG_FINISHED_WORKSPACE);
    std::string onOpen;
    std::uint32_t backups = 0;
    // The dialog's choices were stored under the options key: the on-open scheme name and backups
    // as 1.
    const RegistryKey options = openAppRegistryKey().openSubKey(REGISTRY_OPTIONS_KEY);
    options.getString(REGISTRY_ON_OPEN, onOpen);
    options.getNumber(REGISTRY_CREATE_BACKUPS, backups);
    EXPECT_EQ(onOpen, "Default");
    EXPECT_EQ(backups, 1u);
}

} // namespace
