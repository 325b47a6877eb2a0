// QuillfairCmd run as a process, as a user or a build script runs it, with
// its settings and scheme folders in a fresh temporary home.

#include "ProgramRun.h"

#include "AppSettings.h"
#include "FormatEngine.h"
#include "ProtectedRegions.h"
#include "StringUtil.h"
#include "VantleMessages.h"
#include "Vantle_PropertySet.h"
#include "support/SchemeFiles.h"
#include "support/SettingsSandbox.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string PROGRAM = QF_CMD_PATH;
const std::string SHIPPED_SCHEMES = std::string(QF_DATA_DIR) + "/schemes";

const std::string MESSY_SOURCE = "void f(){if(a)b();}\n";
const std::string DEFAULT_LAYOUT = "void f()\n{\n    if (a)\n        b();\n}\n";

// A temporary home: HOME, XDG_CONFIG_HOME and XDG_DATA_HOME point into a
// fresh folder, so the program finds no settings and no schemes until it
// makes them; a work folder beside them holds the files to format.
class QuillfairCmd : public ::testing::Test
{
protected:
    std::string home() const { return root_.path() + "/home"; }
    std::string configHome() const { return root_.path() + "/config"; }
    std::string dataHome() const { return root_.path() + "/data"; }
    std::string schemeFolder() const { return dataHome() + "/quillfair/schemes"; }
    std::string work() const { return root_.path() + "/work"; }
    std::string workFile(const std::string& name) const { return work() + "/" + name; }

    void SetUp() override
    {
        std::filesystem::create_directories(home());
        std::filesystem::create_directories(work());
    }

    ProgramResult run(const std::vector<std::string>& arguments, const std::string& input = "",
                      const std::map<std::string, std::optional<std::string>>& more = {})
    {
        ProgramRun program;
        program.program = PROGRAM;
        program.arguments = arguments;
        program.input = input;
        program.directory = work();
        program.environment = {{"HOME", home()},
                               {"XDG_CONFIG_HOME", configHome()},
                               {"XDG_DATA_HOME", dataHome()},
                               {"USAGE_LEVEL", std::nullopt},
                               {"PROMPT_USER", std::nullopt}};
        for (const auto& [name, value] : more)
            program.environment[name] = value;
        return runProgram(program);
    }

    void writeWorkFile(const std::string& name, const std::string& text, unsigned mode = 0644)
    {
        writeTextFile(workFile(name), text, mode);
    }

    // Puts a scheme file into the scheme folder before the program creates
    // it (the built-in schemes are installed beside it on the first run).
    void addSchemeFile(const std::string& fileName, const std::string& text, unsigned mode)
    {
        std::filesystem::create_directories(schemeFolder());
        writeTextFile(schemeFolder() + "/" + fileName, text, mode);
    }

private:
    TemporaryFolder root_;
};

// What the engine makes of the text with the shipped scheme.
std::string formattedWith(const std::string& schemeFile, const std::string& text)
{
    const Vantle::PropertySet scheme = readSchemeFile(SHIPPED_SCHEMES + "/" + schemeFile);
    std::istringstream in(text);
    std::ostringstream out;
    DiagnosticList diagnostics;
    Vantle::UpdateFunctor progress;
    EXPECT_EQ(FormatEngine().format(FormatSettings(scheme, getProtectedRegions()), in, out, diagnostics, progress),
              0);
    return out.str();
}

} // namespace

TEST_F(QuillfairCmd, FileToFileOnAFreshHome)
{
    writeWorkFile("in.cpp", MESSY_SOURCE);
    const ProgramResult result = run({"-s", "Default", "in.cpp", "out.cpp"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(fileText(workFile("out.cpp")), DEFAULT_LAYOUT);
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
        const ProgramResult result = run({"--scheme", scheme, "-", "-"}, sample);
        EXPECT_EQ(result.status, 0) << scheme;
        EXPECT_EQ(result.err, "") << scheme;
        EXPECT_EQ(result.out, formattedWith(scheme + ".qfs", sample)) << scheme;
    }
}

TEST_F(QuillfairCmd, FormatsAFileInPlaceKeepingItsMode)
{
    writeWorkFile("same.cpp", MESSY_SOURCE, 0640);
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
    EXPECT_EQ(run({"-s", "Default", "in.cpp", "link.cpp"}).status, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(workFile("link.cpp")));
    EXPECT_EQ(fileText(workFile("target.cpp")), DEFAULT_LAYOUT);
}

TEST_F(QuillfairCmd, UnknownScheme)
{
    writeWorkFile("in.cpp", MESSY_SOURCE);
    const ProgramResult result = run({"-s", "Nope", "in.cpp", "out.cpp"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Error: could not locate a formatting scheme named \"Nope\"\n");
    EXPECT_FALSE(std::filesystem::exists(workFile("out.cpp")));
}

TEST_F(QuillfairCmd, InputThatCannotBeReadIsAnError)
{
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
    EXPECT_EQ(folderContents(work()), (std::vector<std::string>{"folder", "in.cpp", "locked.cpp"}));
}

TEST_F(QuillfairCmd, ADeviceAsOutputIsWrittenNotReplaced)
{
    writeWorkFile("in.cpp", MESSY_SOURCE);
    EXPECT_EQ(run({"-s", "Default", "in.cpp", "/dev/null"}).status, 0);
    struct stat status;
    ASSERT_EQ(stat("/dev/null", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));

    const ProgramResult full = run({"-s", "Default", "in.cpp", "/dev/full"});
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "Error: could not open output file for writing.\n");
}

TEST_F(QuillfairCmd, AParseFailureWritesOneLinePerDiagnosticAndNoOutput)
{
    writeWorkFile("bad.cpp", "class {\n");
    writeWorkFile("out.cpp", "old\n");
    const ProgramResult result = run({"-s", "Default", "bad.cpp", "out.cpp"});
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
    EXPECT_EQ(one.err, "\n" + formatString(MSG_SCHEME_NOT_CONVERTED.c_str(), "Old") + "\n");

    // The notice naming several schemes breaks its lines with line feeds
    // only, and comes before the error about the scheme.
    addSchemeFile("Older.qfs", "Vantle::PropertySet\n1\n\"Older\"\n2 SPACES_PER_TAB 8\n", 0444);
    const ProgramResult two = run({"-s", "Nope", "-", "-"}, MESSY_SOURCE);
    EXPECT_EQ(two.status, 1);
    EXPECT_EQ(two.err.find('\r'), std::string::npos);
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
    const ProgramResult result = run({"-s", "Default", "-", "-"}, MESSY_SOURCE);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, formatString(MSG_SCHEME_READ_ERROR.c_str(), (schemeFolder() + "/Broken.qfs").c_str()) + "\n");
}

TEST_F(QuillfairCmd, UsageOnRequestAndAfterAWrongCommandLine)
{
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

    const ProgramResult terse = run({"-x"}, "", {{"USAGE_LEVEL", "1"}});
    EXPECT_EQ(terse.status, 2);
    EXPECT_EQ(terse.err, "QuillfairCmd: unknown option \"-x\".\n"
                         "QuillfairCmd: -s schemename required.\n"
                         "Usage: QuillfairCmd -s schemename infile outfile\n");
    EXPECT_EQ(run({"-x"}, "", {{"USAGE_LEVEL", ""}}).err,
              "QuillfairCmd: unknown option \"-x\".\nQuillfairCmd: -s schemename required.\n");
}
