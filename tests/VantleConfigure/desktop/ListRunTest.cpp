// The File, Project and Workspace commands from end to end on the headless
// backend, on the workspace of the reader's own tests: two projects that
// share a source file, files missing from disk and files of other kinds.
#include "DesktopFixture.h"

#include "VantleCli/ProgramRun.h"

#include "StringUtil.h"
#include "VantleMessages.h"

#include <gmock/gmock.h>

namespace
{

using testing::ElementsAre;

// Turns each LF into CR LF. The workspace and App's project get CRLF ends while Lib.dsp keeps LF,
// and both are read. Text that already holds CR LF would gain a second CR.
std::string withCrLf(const std::string& text)
{
    std::string converted;
    for (char c : text)
    {
        if (c == '\n')
            converted += '\r';
        converted += c;
    }
    return converted;
}

const char MAIN_SOURCE[] = "int  main( ){return 0;}\n";
// Ends in CRLF, so the backup check compares against a CRLF original byte for byte.
const char SHARED_SOURCE[] = "int  shared( ){return 1;}\r\n";
const char LIB_SOURCE[] = "class Lib{int size;};\n";

class ListRunTest : public DesktopFixture
{
protected:
    // The workspace names two projects, Lib by a quoted path holding a space. App lists Main.cpp
    // and ..\Common\Shared.CPP, whose case differs from the files on disk, plus a missing file and
    // a text file. Lib lists the shared file again and lib.h. The expected lines name the disk
    // paths, so listed names are matched to files without regard to case.
    ListRunTest()
    {
        write(ws("App.dsw"), withCrLf("Microsoft Developer Studio Workspace File, Format Version 6.00\n\n"
                                      "Project: \"App\"=App\\App.dsp - Package Owner=<4>\n\n"
                                      "Project: \"Lib\"=\"Lib Dir\\Lib.dsp\" - Package Owner=<4>\n\n"
                                      "Global:\n"));
        write(ws("App/App.dsp"), withCrLf("# Begin Source File\n\nSOURCE=.\\Main.cpp\n# End Source File\n"
                                          "# Begin Source File\n\nSOURCE=..\\Common\\Shared.CPP\n# End Source File\n"
                                          "# Begin Source File\n\nSOURCE=.\\missing.cpp\n# End Source File\n"
                                          "# Begin Source File\n\nSOURCE=.\\readme.txt\n# End Source File\n"));
        write(ws("App/main.cpp"), MAIN_SOURCE);
        write(ws("App/readme.txt"), "int  readme;\n");
        write(ws("common/shared.cpp"), SHARED_SOURCE);
        write(ws("Lib Dir/Lib.dsp"), "# Begin Source File\nSOURCE=..\\common\\shared.cpp\n# End Source File\n"
                                     "# Begin Source File\nSOURCE=lib.h\n# End Source File\n");
        write(ws("Lib Dir/lib.h"), LIB_SOURCE);
        // Expected texts come from the command-line program run on the originals, keyed by path
        // relative to the workspace folder.
        for (const char* name : {"App/main.cpp", "common/shared.cpp", "Lib Dir/lib.h"})
            expected[name] = formattedByCommand(ws(name));
    }

    std::string ws(const std::string& relative) const { return path("ws/" + relative); }

    static std::string formattedByCommand(const std::string& file)
    {
        ProgramRun run;
        run.program = QF_CMD_PATH;
        run.arguments = {"-s", "Default", file, "-"};
        const ProgramResult result = runProgram(run);
        EXPECT_EQ(result.status, 0) << result.err;
        return result.out;
    }

    std::string formatting(const std::string& name) const
    {
        return Base::formatString(MSG_FORMATTING_NAMED_FILE.c_str(), ws(name).c_str());
    }
    std::string notFound(const std::string& name) const
    {
        return Base::formatString(MSG_FILE_NOT_FOUND.c_str(), ws(name).c_str());
    }
    std::string projectLine(const std::string& name) const
    {
        return Base::formatString(MSG_FORMATTING_PROJECT.c_str(), ws(name).c_str(), "Default");
    }

    // Status texts that start with "Formatting file", in order; record has already dropped repeats
    // across consecutive pumps.
    std::vector<std::string> counters() const
    {
        std::vector<std::string> found;
        for (const std::string& text : statusTexts)
            if (text.rfind("Formatting file", 0) == 0)
                found.push_back(text);
        return found;
    }

    // Queues the single answer for the next file chooser.
    void chooseFile(const std::string& file) { ui.answerFileChooser({file}); }
    void confirm(const std::string& question, const std::string& file)
    {
        ui.answerMessageBox(Base::formatString(question.c_str(), file.c_str()), Ui::IDYES);
    }

    std::map<std::string, std::string> expected;
};

TEST_F(ListRunTest, WorkspaceCountsPlacesPerProjectAgainstItsTotalAndFormatsASharedFileOnce)
{
    chooseScheme("Default");
    open();
    watchPumps();
    chooseFile(ws("App.dsw"));
    confirm(MSG_CONFIRM_WORKSPACE, ws("App.dsw"));
    ui.command(*dialog, VantleDlg::ID_FORMAT_WORKSPACE);

    for (const auto& [name, text] : expected)
        EXPECT_EQ(read(ws(name)), text) << name;
    // The backup holds the CRLF original.
    EXPECT_EQ(read(ws("common/shared.cpp.bak")), SHARED_SOURCE);
    EXPECT_EQ(read(ws("App/readme.txt")), "int  readme;\n");
    // readme.txt gets no line, missing.cpp gets a formatting line and a not-found line, and Lib
    // shows only lib.h because the shared file was done under App. The total 6 counts every entry
    // of both lists, four in App and two in Lib. Places are counted per project, so lib.h is place
    // 2 of Lib.
    EXPECT_THAT(lines(), ElementsAre(Base::formatString(MSG_FORMATTING_WORKSPACE.c_str(), ws("App.dsw").c_str(), "Default"),
                                     projectLine("App/App.dsp"), formatting("App/main.cpp"),
                                     formatting("common/shared.cpp"), formatting("App/missing.cpp"),
                                     notFound("App/missing.cpp"), projectLine("Lib Dir/Lib.dsp"),
                                     formatting("Lib Dir/lib.h"), MSG_FINISHED_WORKSPACE));
    // lib.h is the second file of its project.
    EXPECT_THAT(counters(), ElementsAre("Formatting file 1 of 6", "Formatting file 2 of 6", "Formatting file 3 of 6",
                                        "Formatting file 2 of 6"));
    // The remembered folder is the workspace file's folder.
    EXPECT_EQ(dialog->lastDirectoryPath(), path("ws"));

    // Nothing is left to change.
    const std::string backup = read(ws("common/shared.cpp.bak"));
    // A second run changes no file and leaves the backup as it was.
    chooseFile(ws("App.dsw"));
    confirm(MSG_CONFIRM_WORKSPACE, ws("App.dsw"));
    ui.command(*dialog, VantleDlg::ID_FORMAT_WORKSPACE);
    for (const auto& [name, text] : expected)
        EXPECT_EQ(read(ws(name)), text) << name;
    EXPECT_EQ(read(ws("common/shared.cpp.bak")), backup);
}

TEST_F(ListRunTest, ProjectCountsEveryEntryOfItsList)
{
    chooseScheme("Default", 3);
    open();
    watchPumps();
    chooseFile(ws("App/App.dsp"));
    confirm(MSG_CONFIRM_PROJECT, ws("App/App.dsp"));
    ui.command(*dialog, VantleDlg::ID_FORMAT_PROJECT);

    EXPECT_EQ(read(ws("App/main.cpp")), expected["App/main.cpp"]);
    // lib.h belongs to the other project and is untouched.
    EXPECT_EQ(read(ws("Lib Dir/lib.h")), LIB_SOURCE);
    // The not-found line is the only error-level line, so with threshold 3 it is shown alone.
    EXPECT_THAT(lines(), ElementsAre(notFound("App/missing.cpp")));
    // The total 4 counts App's four entries, readme.txt included, while counters appear only for
    // places 1 to 3.
    EXPECT_THAT(counters(), ElementsAre("Formatting file 1 of 4", "Formatting file 2 of 4", "Formatting file 3 of 4"));
}

TEST_F(ListRunTest, AProjectThatCannotBeReadEndsTheRunWithItsLine)
{
    chooseScheme("Default");
    open();
    // A folder named like a project cannot be read as a file. No confirmation is queued, so the
    // run must end before asking one.
    std::filesystem::create_directories(ws("Folder.dsp"));
    chooseFile(ws("Folder.dsp"));
    ui.command(*dialog, VantleDlg::ID_FORMAT_PROJECT);
    EXPECT_THAT(lines(), ElementsAre(Base::formatString(MSG_CANNOT_READ_FILE.c_str(), ws("Folder.dsp").c_str())));
}

TEST_F(ListRunTest, FileFormatsTheSelectionUntilAQuestionIsDeclined)
{
    chooseScheme("Default");
    open();
    // The second choice has an unlisted extension, and No to its question stops the rest of the
    // selection, so main.cpp is left as it was.
    ui.answerFileChooser({ws("common/shared.cpp"), ws("App/readme.txt"), ws("App/main.cpp")});
    const std::string question = Base::formatString(MSG_EXTENSION_NOT_REGISTERED.c_str(), ws("App/readme.txt").c_str());
    ui.answerMessageBox(question, Ui::IDNO);
    ui.command(*dialog, VantleDlg::ID_FORMAT_FILE);

    EXPECT_EQ(read(ws("common/shared.cpp")), expected["common/shared.cpp"]);
    EXPECT_EQ(read(ws("App/main.cpp")), MAIN_SOURCE);
    EXPECT_THAT(lines(), ElementsAre(formatting("common/shared.cpp"), question));
    // The remembered folder is that of shared.cpp, the one file formatted.
    EXPECT_EQ(dialog->lastDirectoryPath(), path("ws/common"));
    EXPECT_EQ(statusText(), "Ready to format!");
}

TEST_F(ListRunTest, WithoutTheReaderProjectAndWorkspaceOnlyRememberTheFolder)
{
    // Points the reader's settings value at a folder that does not exist, replacing the value the
    // fixture set.
    RegistryKey::localMachine().createSubKey("SOFTWARE\\WWhizInterface").setString("Path", path("nowhere"));
    chooseScheme("Default");
    // The missing-component box is answered once, queued ahead of open().
    ui.answerMessageBox(MSG_COMPONENT_MISSING, Ui::IDOK);
    // The test program's own folder holds no reader either.
    open();
    chooseFile(ws("App/App.dsp"));
    ui.command(*dialog, VantleDlg::ID_FORMAT_PROJECT);
    chooseFile(ws("App.dsw"));
    confirm(MSG_CONFIRM_WORKSPACE, ws("App.dsw"));
    ui.command(*dialog, VantleDlg::ID_FORMAT_WORKSPACE);
    // Both commands write no line and format nothing, yet the chosen file's folder is still
    // remembered.
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(read(ws("App/main.cpp")), MAIN_SOURCE);
    EXPECT_EQ(dialog->lastDirectoryPath(), path("ws"));
}

} // namespace
