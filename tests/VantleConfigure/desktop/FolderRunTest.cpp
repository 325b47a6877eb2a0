// The Directory Tree command from end to end on the headless backend: a
// tree with every kind of entry a folder run must format, skip or survive,
// formatted as QuillfairCmd formats each file, then formatted again.
#include "DesktopFixture.h"

#include "VantleCli/ProgramRun.h"

#include "StringUtil.h"
#include "VantleMessages.h"

#include <gmock/gmock.h>

#include <map>

namespace
{

using testing::ElementsAre;
using testing::ElementsAreArray;

// Bytes and modification time of one regular file, compared field by field, so a rewrite with
// identical bytes still counts as a change.
struct FileState
{
    std::string bytes;
    // Value-initialized, so a state built without a time holds zero seconds and nanoseconds.
    timespec modified{};
    bool operator==(const FileState& other) const
    {
        return bytes == other.bytes && modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec;
    }
};

class FolderRunTest : public DesktopFixture
{
protected:
    // Builds one entry of each kind a folder run meets. There are files that need formatting, with
    // mixed-case extensions and one in a subfolder, and CRLF line ends. Alongside them sit an
    // unlisted extension, an empty file, a parse error, a read-only file, an embedded NUL and a
    // hidden folder. The rest are a link loop, a link to a file and a FIFO named like a source.
    FolderRunTest()
    {
        write(tree("a.cpp"), "int  main( ){return 0;}\n");
        write(tree("b.H"), "class Widget{int size;};\n");
        write(tree("sub/c.cc"), "void tick( int n ){ n++; }\n");
        write(tree("crlf.cpp"), "int  f( ){\r\nreturn 1;}\r\n");
        write(tree("notes.txt"), "int  notes;\n");
        write(tree("empty.cpp"), "");
        write(tree("bad.cpp"), "int main( {\n");
        write(tree("ro.cpp"), "int  x;\n");
        // Mode 0444: the first test expects ro.cpp untouched and with no message line.
        chmod(tree("ro.cpp").c_str(), 0444);
        // The length 15 keeps the NUL and the bytes after it (6 + 1 + 8); built from the literal
        // alone the string would stop at the NUL.
        write(tree("nul.cpp"), std::string("int a;\0int  b;\n", 15));
        write(tree(".hidden/x.cpp"), "int  y;\n");
        // loop points at the tree itself, so following it would revisit the tree without end.
        symlink(".", tree("loop").c_str());
        symlink("a.cpp", tree("link.cpp").c_str());
        // A FIFO with a source extension; opening it for reading blocks until a writer appears.
        mkfifo(tree("pipe.cpp").c_str(), 0644);
        // Expected texts come from the command-line program run on the untouched originals, before
        // any run here.
        for (const char* name : {"a.cpp", "b.H", "sub/c.cc", "crlf.cpp"})
            expected[tree(name)] = formattedByCommand(tree(name));
    }

    std::string tree(const std::string& relative = "") const
    {
        return path("tree") + (relative.empty() ? "" : "/" + relative);
    }

    // Runs the command-line program with scheme Default on the file and takes what it printed as
    // the expected text; a non-zero status fails the test and shows its error output.
    static std::string formattedByCommand(const std::string& file)
    {
        ProgramRun run;
        run.program = QF_CMD_PATH;
        run.arguments = {"-s", "Default", file, "-"};
        const ProgramResult result = runProgram(run);
        EXPECT_EQ(result.status, 0) << result.err;
        return result.out;
    }

    // Every entry of the tree that is a regular file, by path, as lstat
    // and a read see it.
    std::map<std::string, FileState> snapshot() const
    {
        std::map<std::string, FileState> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(tree()))
        {
            // lstat does not follow links, so link.cpp is not counted as regular. The iterator
            // does not follow directory links by default, so loop is listed but not entered.
            struct stat status{};
            lstat(entry.path().c_str(), &status);
            if (S_ISREG(status.st_mode))
                files[entry.path().string()] = FileState{read(entry.path().string()), status.st_mtim};
        }
        return files;
    }

    // Queues the folder answer and a Yes to the confirmation before the command, which asks both
    // in turn.
    void runFolder()
    {
        ui.answerFolderChooser(tree());
        ui.answerMessageBox(Base::formatString(MSG_CONFIRM_DIRECTORY.c_str(), tree().c_str()), Ui::IDYES);
        ui.command(*dialog, VantleDlg::ID_FORMAT_DIRECTORY_TREE);
    }

    std::string formatting(const std::string& name) const
    {
        return Base::formatString(MSG_FORMATTING_NAMED_FILE.c_str(), tree(name).c_str());
    }

    // The diagnostic lines of bad.cpp.
    std::string badStatement() const { return tree("bad.cpp") + "(1) : error: col 1: The statement cannot be parsed."; }
    std::string badEnd() const { return tree("bad.cpp") + "(1) : error: col 11: Unexpected EOF found."; }

    std::map<std::string, std::string> expected;
};

TEST_F(FolderRunTest, FormatsTheListedFilesAsTheCommandDoesAndLeavesEveryOtherEntry)
{
    chooseScheme("Default");
    open();
    watchPumps();
    const std::map<std::string, FileState> before = snapshot();
    runFolder();

    for (const auto& [file, text] : expected)
    {
        EXPECT_EQ(read(file), text) << file;
        // Guards the test itself: a file that formatting leaves unchanged would make the backup
        // check prove nothing.
        ASSERT_NE(text, before.at(file).bytes) << file << " needs formatting for this test";
        EXPECT_EQ(read(file + ".bak"), before.at(file).bytes) << file;
    }
    std::map<std::string, FileState> after = snapshot();
    for (const auto& [file, state] : before)
    {
        if (expected.count(file) == 0)
        {
            // Every other regular file keeps both its bytes and its time, ro.cpp, notes.txt,
            // bad.cpp, nul.cpp and the hidden file included.
            EXPECT_EQ(after.at(file), state) << file;
        }
    }
    EXPECT_EQ(std::filesystem::read_symlink(tree("link.cpp")), "a.cpp");
    EXPECT_TRUE(std::filesystem::is_fifo(tree("pipe.cpp")));

    // Files come in byte order of their paths: b.H comes before bad.cpp because '.' sorts below
    // 'a', and sub/c.cc comes last. The hidden file, notes.txt, ro.cpp, the links and the FIFO get
    // no line.
    EXPECT_THAT(lines(),
                ElementsAre(Base::formatString(MSG_FORMATTING_DIRECTORY.c_str(), tree().c_str(), "Default"),
                            formatting("a.cpp"), formatting("b.H"), formatting("bad.cpp"), badStatement(),
                            badEnd(), Base::formatString(MSG_PARSE_FAILED.c_str(), tree("bad.cpp").c_str()),
                            formatting("crlf.cpp"), formatting("empty.cpp"), formatting("nul.cpp"),
                            Base::formatString(MSG_CANNOT_READ_FILE.c_str(), tree("nul.cpp").c_str()),
                            formatting("sub/c.cc"), MSG_FINISHED_DIRECTORY));
    std::vector<std::string> counters;
    for (const std::string& text : statusTexts)
        if (text.rfind("Formatting file", 0) == 0)
            counters.push_back(text);
    std::vector<std::string> wanted;
    // The seven formatting lines above are the seven counted files, so the counter runs from 1 of
    // 7 to 7 of 7.
    for (int position = 1; position <= 7; ++position)
        wanted.push_back(Base::formatString(MSG_FILE_N_OF_M.c_str(), position, 7));
    EXPECT_THAT(counters, ElementsAreArray(wanted));
    EXPECT_THAT(statusTexts, testing::Contains(Base::formatString(MSG_ADDING_FILE.c_str(), tree("sub/c.cc").c_str())));
    ASSERT_FALSE(progressTexts.empty());
    // The progress dialog first shows the listing message, before any file's stage.
    EXPECT_EQ(progressTexts.front(), Base::formatString(MSG_LISTING_DIRECTORY.c_str(), tree().c_str()));
    EXPECT_EQ(statusText(), "Ready to format!");
    EXPECT_EQ(dialog->lastDirectoryPath(), tree());

    // A second run finds nothing to change, the backups of the originals
    // included.
    runFolder();
    // The snapshot includes the .bak files and their times. An equal snapshot therefore shows that
    // nothing is rewritten and that no backup is replaced.
    EXPECT_EQ(snapshot(), after);
}

TEST_F(FolderRunTest, ThresholdThreeShowsTheErrorLinesAlone)
{
    // Threshold 3 passes only error-level lines, so the heading, the formatting lines and the
    // finish line drop out.
    chooseScheme("Default", 3);
    open();
    runFolder();
    EXPECT_THAT(lines(), ElementsAre(badStatement(), badEnd(),
                                     Base::formatString(MSG_PARSE_FAILED.c_str(), tree("bad.cpp").c_str()),
                                     Base::formatString(MSG_CANNOT_READ_FILE.c_str(), tree("nul.cpp").c_str())));
}

TEST_F(FolderRunTest, CancelAtAPumpFormatsTheFilesBeforeItAndNoneAfter)
{
    chooseScheme("Default");
    open();
    // The list is made, a.cpp formatted; Cancel comes as b.H starts.
    watchPumps([this](int) {
        // The action runs at every pump, so cancelRun may be called more than once while the
        // counter reads 2 of 7; a single cancelled line is still expected.
        if (statusText() == Base::formatString(MSG_FILE_N_OF_M.c_str(), 2, 7))
            cancelRun();
    });
    runFolder();
    EXPECT_EQ(read(tree("a.cpp")), expected[tree("a.cpp")]);
    EXPECT_EQ(read(tree("b.H")), "class Widget{int size;};\n");
    EXPECT_EQ(read(tree("sub/c.cc")), "void tick( int n ){ n++; }\n");
    const std::vector<std::string> shown = lines();
    // Exactly one cancelled line, and no finished line, since the run stopped.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), MSG_FORMAT_CANCELLED), 1);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), MSG_FINISHED_DIRECTORY), 0);
}

TEST_F(FolderRunTest, CancelWhileTheListIsMadeFormatsNothing)
{
    chooseScheme("Default");
    open();
    watchPumps([this](int pump) {
        // Pump 3 falls while the list is still being made, before the first file.
        if (pump == 3)
            cancelRun();
    });
    const std::map<std::string, FileState> before = snapshot();
    runFolder();
    // An unchanged snapshot means no file and no backup was written.
    EXPECT_EQ(snapshot(), before);
    EXPECT_THAT(lines(), ElementsAre(Base::formatString(MSG_FORMATTING_DIRECTORY.c_str(), tree().c_str(), "Default"),
                                     MSG_FORMAT_CANCELLED));
}

} // namespace
