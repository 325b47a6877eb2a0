// QuillfairCmd run as a process, as a user or a build script runs it, with
// its settings and scheme folders in a fresh temporary home.

#include "ProgramRun.h"

#include "AppSettings.h"
#include "FormatEngine.h"
#include "ProtectedRegions.h"
#include "StringUtil.h"
#include "VantleMessages.h"
#include "VantleConstants.h"
#include "Vantle_PropertySet.h"
#include "support/SchemeFiles.h"
#include "support/SettingsSandbox.h"
#include "support/TokenInvariant.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The built program's path and the shipped scheme folder both come from build definitions. The
// expected outputs are computed from the shipped scheme files, not from the copies the program
// installs.
const std::string PROGRAM = QF_CMD_PATH;
const std::string SHIPPED_SCHEMES = std::string(QF_DATA_DIR) + "/schemes";

const std::string MESSY_SOURCE = "void f(){if(a)b();}\n";
// Default's layout of MESSY_SOURCE: one line becomes five, with four-space indents; many tests
// compare against it.
const std::string DEFAULT_LAYOUT = "void f()\n{\n    if (a)\n        b();\n}\n";

// A temporary home: HOME, XDG_CONFIG_HOME and XDG_DATA_HOME point into a
// fresh folder, so the program finds no settings and no schemes until it
// makes them; a work folder beside them holds the files to format.
class QuillfairCmd : public ::testing::Test
{
protected:
    // Every path lies under root_, a new temporary folder for each test, so no test sees another's
    // settings or schemes.
    std::string home() const { return root_.path() + "/home"; }
    std::string configHome() const { return root_.path() + "/config"; }
    std::string dataHome() const { return root_.path() + "/data"; }
    std::string schemeFolder() const { return dataHome() + "/quillfair/schemes"; }
    std::string work() const { return root_.path() + "/work"; }
    std::string workFile(const std::string& name) const { return work() + "/" + name; }

    void SetUp() override
    {
        // Only home and work are made; the config and data homes are left absent, so the first run
        // has to create them.
        std::filesystem::create_directories(home());
        std::filesystem::create_directories(work());
    }

    ProgramResult run(const std::vector<std::string>& arguments, const std::string& input = "",
                      const std::map<std::string, std::optional<std::string>>& more = {})
    {
        return runProgram(programRun(arguments, input, more));
    }

    ProgramRun programRun(const std::vector<std::string>& arguments, const std::string& input = "",
                          const std::map<std::string, std::optional<std::string>>& more = {})
    {
        // The working directory is work, so relative file names in the arguments resolve there.
        ProgramRun program;
        program.program = PROGRAM;
        program.arguments = arguments;
        program.input = input;
        program.directory = work();
        // USAGE_LEVEL and PROMPT_USER are removed, so values in the test runner's own environment
        // cannot change the run.
        program.environment = {{"HOME", home()},
                               {"XDG_CONFIG_HOME", configHome()},
                               {"XDG_DATA_HOME", dataHome()},
                               {"USAGE_LEVEL", std::nullopt},
                               {"PROMPT_USER", std::nullopt}};
        // Entries in more replace the defaults name by name. For example, {{"XDG_DATA_HOME",
        // path}} redirects only the data home, and a value of none removes the variable.
        for (const auto& [name, value] : more)
            program.environment[name] = value;
        return program;
    }

    void writeWorkFile(const std::string& name, const std::string& text, unsigned mode = 0644)
    {
        writeTextFile(workFile(name), text, mode);
    }

    // Puts a scheme file into the scheme folder before the program creates
    // it (the built-in schemes are installed beside it on the first run).
    void addSchemeFile(const std::string& fileName, const std::string& text, unsigned mode)
    {
        // The scheme folder may not exist yet before the first run, so it is created here.
        std::filesystem::create_directories(schemeFolder());
        writeTextFile(schemeFolder() + "/" + fileName, text, mode);
    }

private:
    TemporaryFolder root_;
};

// What the engine makes of the text with the shipped scheme.
std::string formattedWith(const std::string& schemeFile, const std::string& text)
{
    // Formats in this process with the shipped scheme file, giving the text that the program's
    // output must match; the engine must return 0.
    const Vantle::PropertySet scheme = readSchemeFile(SHIPPED_SCHEMES + "/" + schemeFile);
    std::istringstream in(text);
    std::ostringstream out;
    Base::DiagnosticList diagnostics;
    Vantle::UpdateFunctor progress;
    EXPECT_EQ(FormatEngine().format(FormatSettings(scheme, getProtectedRegions()), in, out, diagnostics, progress),
              0);
    return out.str();
}

} // namespace

TEST_F(QuillfairCmd, FileToFileOnAFreshHome)
{
    writeWorkFile("in.cpp", MESSY_SOURCE);
    // The option and its value come as two arguments, and both file names are relative to work.
    const ProgramResult result = run({"-s", "Default", "in.cpp", "out.cpp"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(fileText(workFile("out.cpp")), DEFAULT_LAYOUT);
    // The input file is left as it was.
    EXPECT_EQ(fileText(workFile("in.cpp")), MESSY_SOURCE);

    // The first run made the settings and the scheme folder, with the
    // built-in schemes read-only in it, and nothing else in the work folder.
    EXPECT_TRUE(std::filesystem::exists(configHome() + "/quillfair/settings"));
    for (const char* name : {"Default.qfs", "Stroustrup.qfs", "Attached.qfs"})
        EXPECT_EQ(modeOf(schemeFolder() + "/" + name), 0444u) << name;
    EXPECT_EQ(folderContents(work()), (std::vector<std::string>{"in.cpp", "out.cpp"}));
}

TEST_F(QuillfairCmd, StandardInputToStandardOutputWithEachBuiltInScheme)
{
    // Laid out differently by each of them.
    const std::string sample = "namespace n{\nclass A{\npublic:\nint f(int x){if(x){return 1;}else{return 2;}}\n};\n}\n";
    for (const std::string scheme : {"Default", "Stroustrup", "Attached"})
    {
        // The long option name, with "-" as both the input and the output file.
        const ProgramResult result = run({"--scheme", scheme, "-", "-"}, sample);
        EXPECT_EQ(result.status, 0) << scheme;
        EXPECT_EQ(result.err, "") << scheme;
        EXPECT_EQ(result.out, formattedWith(scheme + ".qfs", sample)) << scheme;
    }
}

TEST_F(QuillfairCmd, FormatsAFileInPlaceKeepingItsMode)
{
    writeWorkFile("same.cpp", MESSY_SOURCE, 0640);
    // The value is attached to the option, and input and output name the same file, so it is
    // formatted in place.
    const ProgramResult result = run({"-sDefault", "same.cpp", "same.cpp"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(fileText(workFile("same.cpp")), DEFAULT_LAYOUT);
    EXPECT_EQ(modeOf(workFile("same.cpp")), 0640u);
    // No temporary file is left beside it.
    EXPECT_EQ(folderContents(work()), std::vector<std::string>{"same.cpp"});
}

TEST_F(QuillfairCmd, ALinkedOutputStaysALink)
{
    writeWorkFile("in.cpp", MESSY_SOURCE);
    writeWorkFile("target.cpp", "old\n");
    std::filesystem::create_symlink("target.cpp", workFile("link.cpp"));
    // Writing goes through the link to target.cpp, and the link itself is not replaced by a
    // regular file.
    EXPECT_EQ(run({"-s", "Default", "in.cpp", "link.cpp"}).status, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(workFile("link.cpp")));
    EXPECT_EQ(fileText(workFile("target.cpp")), DEFAULT_LAYOUT);
}

namespace {

// The README's recipe for a scheme of one's own, word for word.
const std::string README_SCHEME_RECIPE =
    "cd \"${XDG_DATA_HOME:-$HOME/.local/share}/quillfair/schemes\" && cp Default.qfs Mine.qfs && "
    "chmod u+w Mine.qfs && sed -i 's/^\"Default\"$/\"Mine\"/' Mine.qfs";

} // namespace

TEST_F(QuillfairCmd, TheReadmeRecipeMakesASchemeOfYourOwn)
{
    // The first run makes the scheme folder, with the built-in schemes.
    ASSERT_EQ(run({"-s", "Default", "-", "-"}, MESSY_SOURCE).status, 0);
    // programRun gives the shell the same sandboxed environment, so the recipe's XDG_DATA_HOME
    // expansion lands in this test's data home.
    ProgramRun recipe = programRun({"-c", README_SCHEME_RECIPE});
    recipe.program = "/bin/sh";
    const ProgramResult made = runProgram(recipe);
    ASSERT_EQ(made.status, 0) << made.err;
    // The owner write bit, 0200, is set by the recipe's chmod u+w.
    EXPECT_NE(modeOf(schemeFolder() + "/Mine.qfs") & 0200, 0u);

    const ProgramResult mine = run({"-s", "Mine", "-", "-"}, MESSY_SOURCE);
    EXPECT_EQ(mine.status, 0);
    EXPECT_EQ(mine.err, "");
    // Mine is a renamed copy of Default, so it lays out the source the same way.
    EXPECT_EQ(mine.out, DEFAULT_LAYOUT);
    // The built-in file keeps its read-only mode after being copied.
    EXPECT_EQ(modeOf(schemeFolder() + "/Default.qfs"), 0444u);

    // The recipe's rule holds for every shipped scheme: its name is the
    // first line that begins with a double quote, and no other line is
    // that quoted name alone.
    for (const std::string name : {"Default", "Stroustrup", "Attached"})
    {
        std::istringstream lines(fileText(SHIPPED_SCHEMES + "/" + name + ".qfs"));
        std::vector<std::string> quoted;
        for (std::string line; std::getline(lines, line);)
            if (line.rfind('"', 0) == 0)
                quoted.push_back(line);
        ASSERT_FALSE(quoted.empty()) << name;
        EXPECT_EQ(quoted.front(), "\"" + name + "\"") << name;
        EXPECT_EQ(std::count(quoted.begin(), quoted.end(), quoted.front()), 1) << name;
    }
}

// Of two scheme files holding schemes of one name, the one whose file name
// comes first byte by byte is used, and the other is ignored.
TEST_F(QuillfairCmd, OfTwoSchemesOfOneNameTheFirstFileNameWins)
{
    // A copy left with the built-in name comes after Default.qfs: the name
    // it was meant to get is unknown, and Default is still the built-in.
    addSchemeFile("Mine.qfs", fileText(SHIPPED_SCHEMES + "/Default.qfs"), 0644);
    const ProgramResult unnamed = run({"-s", "Mine", "-", "-"}, MESSY_SOURCE);
    // Mine.qfs holds a scheme still named Default, and 'M' sorts after 'D', so that scheme loses
    // to Default.qfs and no scheme named Mine exists.
    EXPECT_EQ(unnamed.status, 1);
    EXPECT_EQ(unnamed.err, "Error: could not locate a formatting scheme named \"Mine\"\n");

    // A copy of Attached named "Default" in a file that comes before
    // Default.qfs is the Default used.
    Vantle::PropertySet attached = readSchemeFile(SHIPPED_SCHEMES + "/Attached.qfs");
    attached.setName("Default");
    // "Copy.qfs" sorts before "Default.qfs" byte by byte, so its scheme named Default wins.
    addSchemeFile("Copy.qfs", schemeText(attached), 0644);
    const ProgramResult first = run({"-s", "Default", "-", "-"}, MESSY_SOURCE);
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.out, formattedWith("Attached.qfs", MESSY_SOURCE));
    // Guards the check above: if Attached and Default laid out this input alike, the test would
    // prove nothing.
    EXPECT_NE(first.out, DEFAULT_LAYOUT);
}

TEST_F(QuillfairCmd, UnknownScheme)
{
    writeWorkFile("in.cpp", MESSY_SOURCE);
    const ProgramResult result = run({"-s", "Nope", "in.cpp", "out.cpp"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Error: could not locate a formatting scheme named \"Nope\"\n");
    // A run that fails on the scheme creates no output file.
    EXPECT_FALSE(std::filesystem::exists(workFile("out.cpp")));
}

TEST_F(QuillfairCmd, InputThatCannotBeReadIsAnError)
{
    // A folder with a file's name cannot be read as input, and gives the same error as a missing
    // file.
    std::filesystem::create_directory(workFile("folder.cpp"));
    for (const std::string name : {"missing.cpp", "folder.cpp"})
    {
        const ProgramResult result = run({"-s", "Default", name, "out.cpp"});
        EXPECT_EQ(result.status, 1) << name;
        EXPECT_EQ(result.err, "Error: could not open \"" + name + "\" for input\n");
        EXPECT_FALSE(std::filesystem::exists(workFile("out.cpp"))) << name;
    }
}

TEST_F(QuillfairCmd, AnEmptyInputFileSucceedsAndWritesNothing)
{
    // Formatting an empty input leaves an existing output file untouched, and writes nothing to
    // standard output.
    writeWorkFile("empty.cpp", "");
    writeWorkFile("out.cpp", "old\n");
    const ProgramResult result = run({"-s", "Default", "empty.cpp", "out.cpp"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(fileText(workFile("out.cpp")), "old\n");
    EXPECT_EQ(run({"-s", "Default", "empty.cpp", "-"}).out, "");
}

TEST_F(QuillfairCmd, OutputThatCannotBeWrittenLeavesTheOldFileWhole)
{
    writeWorkFile("in.cpp", MESSY_SOURCE);
    // Read-only by its mode: refused even where the user could write it
    // anyway (as root can).
    writeWorkFile("locked.cpp", "old\n", 0444);
    std::filesystem::create_directory(workFile("folder"));
    for (const char* name : {"locked.cpp", "no/such/folder/out.cpp", "folder"})
    {
        const ProgramResult result = run({"-s", "Default", "in.cpp", name});
        EXPECT_EQ(result.status, 1) << name;
        EXPECT_EQ(result.err, "Error: could not open output file for writing.\n") << name;
    }
    EXPECT_EQ(fileText(workFile("locked.cpp")), "old\n");
    EXPECT_EQ(modeOf(workFile("locked.cpp")), 0444u);
    // The failed runs leave no temporary file behind.
    EXPECT_EQ(folderContents(work()), (std::vector<std::string>{"folder", "in.cpp", "locked.cpp"}));
}

TEST_F(QuillfairCmd, ADeviceAsOutputIsWrittenNotReplaced)
{
    writeWorkFile("in.cpp", MESSY_SOURCE);
    // /dev/null must stay a character device afterwards; replacing it with a regular file would
    // break it for everything else.
    EXPECT_EQ(run({"-s", "Default", "in.cpp", "/dev/null"}).status, 0);
    struct stat status;
    ASSERT_EQ(stat("/dev/null", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));

    // Writes to /dev/full fail for lack of space, so the run reports that it cannot write.
    const ProgramResult full = run({"-s", "Default", "in.cpp", "/dev/full"});
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "Error: could not open output file for writing.\n");
}

TEST_F(QuillfairCmd, AParseFailureWritesOneLinePerDiagnosticAndNoOutput)
{
    writeWorkFile("bad.cpp", "class {\n");
    writeWorkFile("out.cpp", "old\n");
    const ProgramResult result = run({"-s", "Default", "bad.cpp", "out.cpp"});
    // Two diagnostics give status 2, and the single diagnostic below gives status 1: the status
    // follows the count of diagnostics.
    EXPECT_EQ(result.status, 2);
    // In the order of the source, whatever order the parser met them in.
    EXPECT_EQ(result.err, "Error: bad.cpp(1) : col 1: The statement cannot be parsed.\n"
                          "Error: bad.cpp(1) : col 7: Unexpected EOF found.\n");
    EXPECT_EQ(fileText(workFile("out.cpp")), "old\n");

    // Standard input is named "-".
    const ProgramResult fromInput = run({"-s", "Default", "-", "-"}, "void f()\n{\n    namespace x { }\n}\n");
    EXPECT_EQ(fromInput.status, 1);
    EXPECT_EQ(fromInput.out, "");
    EXPECT_EQ(fromInput.err, "Error: -(3) : col 5: Namespace declarations are not allowed inside block statements.\n");
}

TEST_F(QuillfairCmd, ADiagnosticCountOf256DoesNotReadAsSuccess)
{
    std::string source = "void f()\n{\n";
    for (int i = 0; i < 300; ++i)
        source += "namespace x { }\n";
    source += "}\n";
    // 300 diagnostics would give 44 as an 8-bit exit status, and 256 would give 0, which reads as
    // success; the status is held at 255.
    const ProgramResult result = run({"-s", "Default", "-", "-"}, source);
    EXPECT_GE(std::count(result.err.begin(), result.err.end(), '\n'), 256);
    EXPECT_EQ(result.status, 255);
}

TEST_F(QuillfairCmd, ReadOnlyOldSchemesGiveTheUpgradeNoticeFirst)
{
    // Schemes of an earlier version (no version key) that the upgrade may
    // not rewrite: their files are read-only.
    addSchemeFile("Old.qfs", "Vantle::PropertySet\n1\n\"Old\"\n2 SPACES_PER_TAB 4\n", 0444);
    const ProgramResult one = run({"-s", "Default", "-", "-"}, MESSY_SOURCE);
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(one.out, DEFAULT_LAYOUT);
    // The notice begins with an empty line and goes to standard error, leaving standard output to
    // the formatted text.
    EXPECT_EQ(one.err, "\n" + Base::formatString(MSG_SCHEME_NOT_CONVERTED.c_str(), "Old") + "\n");

    // The notice naming several schemes breaks its lines with line feeds
    // only, and comes before the error about the scheme.
    addSchemeFile("Older.qfs", "Vantle::PropertySet\n1\n\"Older\"\n2 SPACES_PER_TAB 8\n", 0444);
    const ProgramResult two = run({"-s", "Nope", "-", "-"}, MESSY_SOURCE);
    EXPECT_EQ(two.status, 1);
    EXPECT_EQ(two.err.find('\r'), std::string::npos);
    // rfind with position 0 checks that standard error begins with the notice, which lists the old
    // schemes one per line.
    EXPECT_EQ(two.err.rfind("\nThe following schemes were created using a previous version of Quillfair C++:\nOld\nOlder\n"
                            "The files are read-only",
                            0),
              0u)
        << two.err;
    EXPECT_NE(two.err.find("\nError: could not locate a formatting scheme named \"Nope\"\n"), std::string::npos);
}

TEST_F(QuillfairCmd, ASchemeFileThatDoesNotReadIsReported)
{
    addSchemeFile("Broken.qfs", "not a scheme\n", 0644);
    // An unreadable file in the scheme folder fails the run even though the scheme asked for is a
    // built-in one, and the message names the file by its full path.
    const ProgramResult result = run({"-s", "Default", "-", "-"}, MESSY_SOURCE);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, Base::formatString(MSG_SCHEME_READ_ERROR.c_str(), (schemeFolder() + "/Broken.qfs").c_str()) + "\n");
}

TEST_F(QuillfairCmd, UsageOnRequestAndAfterAWrongCommandLine)
{
    // Usage asked for goes to standard output with status 1; after a wrong command line it goes to
    // standard error with status 2.
    const ProgramResult help = run({"-?"});
    EXPECT_EQ(help.status, 1);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out, "Usage: QuillfairCmd -s schemename infile outfile\n"
                        "\n"
                        "Options/Arguments:\n"
                        "        -s schemename  scheme to use for formatting\n"
                        "        infile         name of the file to read\n"
                        "        outfile        name of the file to write (can be the same as infile)\n"
                        "\n"
                        "Description:\n"
                        "        Quillfair C++ " +
                            getVersion() +
                            "\n"
                            "        A C++ source formatter by Pellam Software. It formats infile with the\n"
                            "        named scheme and writes the result to outfile; \"-\" stands for standard\n"
                            "        input or standard output.\n");
    EXPECT_EQ(run({"-H"}).out, help.out);
    // Asked for with a keyword, the usage shows the keywords.
    EXPECT_EQ(run({"--help"}).out.rfind("Usage: QuillfairCmd --scheme schemename infile outfile\n", 0), 0u);

    const ProgramResult missing = run({"-s", "Default", "in.cpp"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "QuillfairCmd: outfile required.\n" + help.out);

    // With USAGE_LEVEL set to 1, only the one-line usage follows the error; set but empty, no
    // usage is given at all.
    const ProgramResult terse = run({"-x"}, "", {{"USAGE_LEVEL", "1"}});
    EXPECT_EQ(terse.status, 2);
    EXPECT_EQ(terse.err, "QuillfairCmd: unknown option \"-x\".\n"
                         "Usage: QuillfairCmd -s schemename infile outfile\n");
    EXPECT_EQ(run({"-x"}, "", {{"USAGE_LEVEL", ""}}).err, "QuillfairCmd: unknown option \"-x\".\n");
}

namespace {

// How a run gets its standard input.
enum class StandardInput
{
    Text,   // a file holding the run's input text
    Closed, // none: the descriptor is closed
    Folder  // a folder opened for reading
};

// The folder's entries, sorted, each as "name -> target" for a symbolic
// link, "name/" followed by its own entries for a folder, and "name = text"
// for a file, with " (read-only)" when its mode has no owner write bit.
std::vector<std::string> described(const std::string& folder, const std::string& prefix = "")
{
    std::vector<std::string> entries;
    for (const std::string& name : folderContents(folder))
    {
        const std::string path = folder + "/" + name;
        // Links are tested first, because is_directory follows them: a link to a folder would
        // otherwise be described as a folder, and its target recursed into.
        if (std::filesystem::is_symlink(path))
        {
            entries.push_back(prefix + name + " -> " + std::filesystem::read_symlink(path).string());
        }
        else if (std::filesystem::is_directory(path))
        {
            entries.push_back(prefix + name + "/");
            // Entries inside a folder carry its path as a prefix, so "sub/link.cpp" lists after
            // "sub/".
            for (const std::string& inside : described(path, prefix + name + "/"))
                entries.push_back(inside);
        }
        else
        {
            entries.push_back(prefix + name + " = " + fileText(path) + ((modeOf(path) & 0200) ? "" : " (read-only)"));
        }
    }
    return entries;
}

} // namespace

// Every input, output and command line that cannot work says so in one
// line, with the status of its kind, and leaves every file as it was; an
// output that is a symbolic link is written through, to the end of its
// chain, whether the file there exists yet or not.
TEST_F(QuillfairCmd, EachFaultIsOneLineAndEachLinkIsWrittenThrough)
{
    const std::string source = "int  a;\n";
    const std::string formatted = "int a;\n";
    // How described shows the input file when the run has left it unchanged.
    const std::string unformattedInput = "in.cpp = " + source;
    const std::string usage = "Usage: QuillfairCmd -s schemename infile outfile\n";
    const std::string cannotWrite = "Error: could not open output file for writing.\n";
    const std::string cannotRead = "Error: could not open \"-\" for input\n";
    // The target is stored as given, so it is resolved from the folder that holds the link.
    const auto link = [this](const std::string& target, const std::string& name) {
        std::filesystem::create_symlink(target, workFile(name));
    };
    const struct
    {
        const char* what;
        std::vector<std::string> arguments;
        StandardInput input;
        std::function<void()> prepare;
        int status;
        std::string err;
        std::vector<std::string> folderAfter;
    } cases[] = {
        {"standard input closed", {"-s", "Default", "-", "out.cpp"}, StandardInput::Closed, [] {}, 1, cannotRead,
         {unformattedInput}},
        {"standard input a folder", {"-s", "Default", "-", "out.cpp"}, StandardInput::Folder, [] {}, 1, cannotRead,
         {unformattedInput}},
        {"too many file names", {"-s", "Default", "in.cpp", "out.cpp", "more.cpp", "extra.cpp"}, StandardInput::Text,
         [] {}, 2, "QuillfairCmd: too many arguments given.\n" + usage, {unformattedInput}},
        {"an unknown option", {"-x", "in.cpp", "out.cpp"}, StandardInput::Text, [] {}, 2,
         "QuillfairCmd: unknown option \"-x\".\n" + usage, {unformattedInput}},
        {"a link to a file not made yet", {"-s", "Default", "in.cpp", "link.cpp"}, StandardInput::Text,
         [&] { link("made.cpp", "link.cpp"); }, 0, "",
         {unformattedInput, "link.cpp -> made.cpp", "made.cpp = " + formatted}},
        {"a chain of links to a file not made yet", {"-s", "Default", "in.cpp", "link.cpp"}, StandardInput::Text,
         [&] {
             link("middle.cpp", "link.cpp");
             link("made.cpp", "middle.cpp");
         },
         0, "", {unformattedInput, "link.cpp -> middle.cpp", "made.cpp = " + formatted, "middle.cpp -> made.cpp"}},
        {"a link in a folder, its target named from there", {"-s", "Default", "in.cpp", "sub/link.cpp"},
         StandardInput::Text,
         [&] {
             std::filesystem::create_directory(workFile("sub"));
             // "../made.cpp" is resolved from sub, so the file is made in work and not in sub.
             link("../made.cpp", "sub/link.cpp");
         },
         0, "", {unformattedInput, "made.cpp = " + formatted, "sub/", "sub/link.cpp -> ../made.cpp"}},
        {"a chain of links to a file", {"-s", "Default", "in.cpp", "link.cpp"}, StandardInput::Text,
         [&] {
             link("middle.cpp", "link.cpp");
             link("target.cpp", "middle.cpp");
             writeWorkFile("target.cpp", "old\n");
         },
         0, "", {unformattedInput, "link.cpp -> middle.cpp", "middle.cpp -> target.cpp", "target.cpp = " + formatted}},
        {"a link into a folder that does not exist", {"-s", "Default", "in.cpp", "link.cpp"}, StandardInput::Text,
         [&] { link("missing/made.cpp", "link.cpp"); }, 1, cannotWrite,
         {unformattedInput, "link.cpp -> missing/made.cpp"}},
        {"links in a loop", {"-s", "Default", "in.cpp", "one.cpp"}, StandardInput::Text,
         [&] {
             link("two.cpp", "one.cpp");
             link("one.cpp", "two.cpp");
         },
         1, cannotWrite, {unformattedInput, "one.cpp -> two.cpp", "two.cpp -> one.cpp"}},
        {"a link to a read-only file", {"-s", "Default", "in.cpp", "link.cpp"}, StandardInput::Text,
         [&] {
             link("locked.cpp", "link.cpp");
             // Reached through the link, the read-only mode is still respected, and the target
             // keeps its old text.
             writeWorkFile("locked.cpp", "old\n", 0444);
         },
         1, cannotWrite, {unformattedInput, "link.cpp -> locked.cpp", "locked.cpp = old\n (read-only)"}},
    };
    for (const auto& c : cases)
    {
        // The work folder is rebuilt for each case, so files that one case makes cannot show up in
        // the next case's folderAfter.
        std::filesystem::remove_all(work());
        std::filesystem::create_directories(work());
        writeWorkFile("in.cpp", source);
        c.prepare();
        ProgramRun program = programRun(c.arguments, source, {{"USAGE_LEVEL", "1"}});
        program.inputClosed = c.input == StandardInput::Closed;
        if (c.input == StandardInput::Folder)
            program.inputFrom = work();
        const ProgramResult result = runProgram(program);
        EXPECT_EQ(result.status, c.status) << c.what;
        EXPECT_EQ(result.out, "") << c.what;
        EXPECT_EQ(result.err, c.err) << c.what;
        EXPECT_EQ(described(work()), c.folderAfter) << c.what;
    }
}

namespace {

// The text with every LF written as CR LF.
std::string crLf(const std::string& text)
{
    std::string result;
    for (const char c : text)
        result += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return result;
}

} // namespace

TEST_F(QuillfairCmd, TheOutputKeepsTheLineEndOfMostInputLines)
{
    const struct
    {
        const char* what;
        std::string input;
        std::string expected;
    } cases[] = {
        {"LF", MESSY_SOURCE, DEFAULT_LAYOUT},
        {"CR LF", crLf(MESSY_SOURCE), crLf(DEFAULT_LAYOUT)},
        {"mostly CR LF", "void f()\r\n{\r\nif(a)\nb();\r\n}\r\n", crLf(DEFAULT_LAYOUT)},
        {"mostly LF", "void f()\r\n{\nif(a)\nb();\r\n}\n", DEFAULT_LAYOUT},
    };
    for (const auto& c : cases)
    {
        writeWorkFile("in.cpp", c.input);
        const ProgramResult toFile = run({"-s", "Default", "in.cpp", "out.cpp"});
        EXPECT_EQ(toFile.status, 0) << c.what;
        EXPECT_EQ(fileText(workFile("out.cpp")), c.expected) << c.what;

        // The same majority rule holds whether the text comes from a file or from standard input.
        const ProgramResult filter = run({"-s", "Default", "-", "-"}, c.input);
        EXPECT_EQ(filter.status, 0) << c.what;
        EXPECT_EQ(filter.out, c.expected) << c.what;
    }
}

TEST_F(QuillfairCmd, ALastLineWithoutALineEndGetsNoneAdded)
{
    // The input is already laid out, and its CR LF line end is kept, with none added after "int
    // b;", under all three schemes.
    const std::string input = "int a;\r\nint b;";
    for (const std::string scheme : {"Default", "Stroustrup", "Attached"})
        EXPECT_EQ(run({"-s", scheme, "-", "-"}, input).out, input) << scheme;
}

TEST_F(QuillfairCmd, InputThatIsNotTextIsRefusedAndNothingIsWritten)
{
    const std::string utf16 = std::string("\xFF\xFE", 2) + std::string("i\0n\0t\0 \0a\0;\0\n\0", 14);
    // The lengths are given explicitly, so the embedded zero bytes stay in the strings;
    // constructing from a plain char pointer would stop at the first one.
    const std::string withNul = std::string("int a;\n\0int b;\n", 15);
    for (const std::string& bytes : {utf16, withNul})
    {
        writeWorkFile("in.cpp", bytes);
        writeWorkFile("kept.cpp", "old\n");
        // Refused whether the output is a new file, an existing file, or the input file itself;
        // none of them is created or changed.
        const ProgramResult toNewFile = run({"-s", "Default", "in.cpp", "out.cpp"});
        EXPECT_EQ(toNewFile.status, 1);
        EXPECT_EQ(toNewFile.err, "Error: \"in.cpp\" is not a text file\n");
        EXPECT_EQ(run({"-s", "Default", "in.cpp", "kept.cpp"}).status, 1);
        EXPECT_EQ(run({"-s", "Default", "in.cpp", "in.cpp"}).status, 1);
        EXPECT_EQ(fileText(workFile("in.cpp")), bytes);
        EXPECT_EQ(fileText(workFile("kept.cpp")), "old\n");
        EXPECT_EQ(folderContents(work()), (std::vector<std::string>{"in.cpp", "kept.cpp"}));

        const ProgramResult filter = run({"-s", "Default", "-", "-"}, bytes);
        EXPECT_EQ(filter.status, 1);
        EXPECT_EQ(filter.out, "");
        EXPECT_EQ(filter.err, "Error: \"-\" is not a text file\n");
    }
}

TEST_F(QuillfairCmd, HostileSchemeValuesNeitherChangeTokensNorExhaustTheRun)
{
    const std::string sample = "namespace n{\nclass A:public B{\npublic:\n\tint f(int x,int y){if(x){return y;}"
                               "else{return x+y*2;}}\n};\n}\n"
                               "int g(int a,int b,int c){return h(a,b,c)+h(c,b,a)+h(a,a,a)+h(b,b,b)+h(c,c,c);}\n"
                               "\tint\tt[2]={1,\t2};\n";
    const Vantle::PropertySet base = readSchemeFile(SHIPPED_SCHEMES + "/Default.qfs");
    // Builds the expected warning for one key; in the shown value, a tab appears as \t and a
    // control byte in \x form.
    const auto warning = [](const std::string& key, const std::string& shown) {
        return "Warning: scheme \"Hostile\": " + key + " holds \"" + shown +
               "\", which is not white space; the key is ignored\n";
    };
    const struct
    {
        const char* what;
        std::function<void(Vantle::PropertySet&)> change;
        std::string warnings;
    } cases[] = {
        {"letters between a function's name and its parameters",
         [](Vantle::PropertySet& s) { s.setString(WS_AFTER_FN_NAME, " x "); }, warning(WS_AFTER_FN_NAME, " x ")},
        {"a statement as indentation, a comment opener between operands",
         [](Vantle::PropertySet& s) {
             s.setString(INDENT_FN_CONTENT, "\t;int y;");
             s.setString(WS_BETWEEN_EXPR_OP_OPERANDS, "/*");
         },
         warning(INDENT_FN_CONTENT, "\\t;int y;") + warning(WS_BETWEEN_EXPR_OP_OPERANDS, "/*")},
        {"a control byte", [](Vantle::PropertySet& s) { s.setString(LEFT_MARGIN, std::string(1, '\x01')); },
         warning(LEFT_MARGIN, "\\x01")},
        {"tab size 0", [](Vantle::PropertySet& s) { s.setInt(TAB_SIZE, 0); }, ""},
        {"tab size -5", [](Vantle::PropertySet& s) { s.setInt(TAB_SIZE, -5); }, ""},
        {"the largest tab size, converting tabs",
         [](Vantle::PropertySet& s) {
             s.setInt(TAB_SIZE, 2147483647);
             s.setInt(CONVERT_WS, 1);
         },
         ""},
        {"the largest tab size, converting to tabs",
         [](Vantle::PropertySet& s) {
             s.setInt(TAB_SIZE, 2147483647);
             s.setInt(CONVERT_WS, 2);
         },
         ""},
        {"right margin 0", [](Vantle::PropertySet& s) { s.setInt(RIGHT_MARGIN, 0); }, ""},
        {"right margin 1", [](Vantle::PropertySet& s) { s.setInt(RIGHT_MARGIN, 1); }, ""},
        {"right margin 10", [](Vantle::PropertySet& s) { s.setInt(RIGHT_MARGIN, 10); }, ""},
    };
    for (const auto& c : cases)
    {
        // Each case starts from a fresh copy of Default, so one case's changes do not carry into
        // the next.
        Vantle::PropertySet hostile = base;
        hostile.setName("Hostile");
        c.change(hostile);
        // Hostile.qfs is overwritten for each case.
        addSchemeFile("Hostile.qfs", schemeText(hostile), 0644);
        const ProgramResult result = run({"-s", "Hostile", "-", "-"}, sample);
        EXPECT_EQ(result.status, 0) << c.what;
        EXPECT_EQ(result.err, c.warnings) << c.what;
        // Whatever the layout, the output must hold the input's tokens in the same order.
        EXPECT_TRUE(sameTokens(sample, result.out)) << c.what;
    }
}

TEST_F(QuillfairCmd, ASchemeFolderThatCannotBeReadIsNamedWithTheReason)
{
    writeWorkFile("in.cpp", MESSY_SOURCE);
    // A plain file where the default scheme folder's parent should be.
    writeWorkFile("plain", "");
    // With XDG_DATA_HOME pointing at a plain file, the scheme folder path beneath it cannot be
    // opened, and the message ends with the system's reason.
    const ProgramResult underAFile =
        run({"-s", "Default", "in.cpp", "out.cpp"}, "", {{"XDG_DATA_HOME", workFile("plain")}});
    EXPECT_EQ(underAFile.status, 1);
    EXPECT_EQ(underAFile.err,
              "Error: could not open the scheme folder \"" + workFile("plain") + "/quillfair/schemes/\": Not a directory\n");
    EXPECT_FALSE(std::filesystem::exists(workFile("out.cpp")));

    // The folder named in the settings is a plain file.
    {
        // The variable is set only inside this block, so the settings are written under this
        // test's config home, where the program will read them.
        ScopedEnvironmentVariable config("XDG_CONFIG_HOME", configHome());
        ASSERT_EQ(openAppRegistryKey().setString(REGISTRY_PROPERTY_SET_STORE, workFile("plain")),
                  RegistryStatus::Success);
    }
    const ProgramResult named = run({"-s", "Default", "in.cpp", "out.cpp"});
    EXPECT_EQ(named.status, 1);
    // A folder named in the settings is reported as it is, without the "/quillfair/schemes/"
    // suffix the default location gets.
    EXPECT_EQ(named.err, "Error: could not open the scheme folder \"" + workFile("plain") + "\": Not a directory\n");
    EXPECT_FALSE(std::filesystem::exists(workFile("out.cpp")));
}

TEST_F(QuillfairCmd, ATerminatingSignalEndsTheRunAsItWouldAnyProgram)
{
    // The run waits for input from a FIFO that the test holds open and
    // never writes: it is signalled while it reads.
    const std::string fifo = workFile("input.fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    StartedProgram program(programRun({"-s", "Default", "input.fifo", "out.cpp"}));
    // A writer that does not wait can open the FIFO once the program has
    // opened it for reading.
    int writer = -1;
    // Opening a FIFO for writing without blocking fails with ENXIO while no reader has it open;
    // polling every millisecond stops once the program opens it, or once the program has ended.
    while ((writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK)) < 0 && errno == ENXIO && !program.hasEnded())
        usleep(1000);
    ASSERT_GE(writer, 0) << "the program did not read its input";
    // The writer is still held open, so the program is blocked in its read, not seeing end of
    // file, when the signal arrives.
    kill(program.pid(), SIGTERM);
    const ProgramResult result = program.wait();
    close(writer);
    EXPECT_EQ(result.signal, SIGTERM);
    // A run ended by the signal leaves no output or temporary file beside the FIFO.
    EXPECT_EQ(folderContents(work()), std::vector<std::string>{"input.fifo"});
}

TEST_F(QuillfairCmd, AFileFormattedInPlaceKeepsItsOwnerAndGroup)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    writeWorkFile("owned.cpp", MESSY_SOURCE);
    // The ids only need to differ from the test's own, so that keeping them can be checked.
    ASSERT_EQ(chown(workFile("owned.cpp").c_str(), 4321, 8765), 0);
    EXPECT_EQ(run({"-s", "Default", "owned.cpp", "owned.cpp"}).status, 0);
    EXPECT_EQ(fileText(workFile("owned.cpp")), DEFAULT_LAYOUT);
    struct stat status;
    ASSERT_EQ(stat(workFile("owned.cpp").c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 8765u);
}
