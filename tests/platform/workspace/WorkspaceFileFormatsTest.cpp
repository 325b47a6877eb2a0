/*
 * Tests two text parsers. workspaceProjectPaths takes the path from each Project line of a
 * workspace text. projectSourcePaths takes the first SOURCE value of each source-file block in a
 * project text. Each table pairs a named input with the exact list of paths expected, in file
 * order. Malformed forms yield nothing for their line or block. Paths come back as written, with
 * backslashes and any leading ".\" kept.
 */
#include "WorkspaceFileFormats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Paths = std::vector<std::string>;

struct FormatCase
{
    // Printed with a failing comparison to identify the case.
    const char* name;
    std::string text;
    Paths paths;
};

TEST(WorkspaceFileFormats, ProjectLinesOfAWorkspace)
{
    // Accepted: Project: at a line's start, a quoted name that may hold = and blanks, then = and a
    // path that is either quoted (blanks allowed) or runs up to the first blank. Blanks and tabs
    // may surround the parts, and every match counts, duplicates included. Rejected: an unquoted
    // or unclosed name, an unclosed path quote, no equals sign, an empty path, or a NUL in the
    // path.
    const FormatCase cases[] = {
        {"plain path", "Project: \"App\"=.\\App\\App.dsp - Package Owner=<4>\r\n", {".\\App\\App.dsp"}},
        {"quoted path with blanks", "Project: \"Lib\"=\"Lib Dir\\Lib.dsp\" - Package Owner=<4>\n", {"Lib Dir\\Lib.dsp"}},
        {"blanks around the parts", "  Project:\t\"A\" = a.dsp   - Package Owner=<4>\n", {"a.dsp"}},
        {"name holding = and blanks", "Project: \"A = B\"=a.dsp - Package Owner=<4>\n", {"a.dsp"}},
        {"file order, every line", "Project: \"B\"=b.dsp\nGlobal:\nProject: \"A\"=a.dsp\nProject: \"B\"=b.dsp\n",
         {"b.dsp", "a.dsp", "b.dsp"}},
        {"CR line ends", "Project: \"A\"=a.dsp\rProject: \"B\"=b.dsp", {"a.dsp", "b.dsp"}},
        {"not at the start of a line", "# Project: \"A\"=a.dsp\n", {}},
        {"name without quotes", "Project: A=a.dsp\n", {}},
        {"name quote not closed", "Project: \"A=a.dsp\n", {}},
        {"path quote not closed", "Project: \"A\"=\"a dir\\a.dsp - Package Owner=<4>\n", {}},
        {"no equals sign", "Project: \"A\" a.dsp\n", {}},
        {"no path", "Project: \"A\"=\nProject: \"B\"=\"\"\n", {}},
        {"NUL in the path", std::string("Project: \"A\"=a") + '\0' + "b.dsp\n", {}},
        {"empty text", "", {}},
    };
    for (const FormatCase& test : cases)
        EXPECT_EQ(workspaceProjectPaths(test.text), test.paths) << test.name;
}

TEST(WorkspaceFileFormats, SourceFilesOfAProject)
{
    // A custom build section with two SOURCE lines of its own; neither counts, whether it sits
    // inside a source block or at project level.
    const std::string customBuild = "# Begin Custom Build - Copying\n"
                                    "InputPath=.\\App.def\n"
                                    "SOURCE=\"$(InputPath)\"\n"
                                    "SOURCE=.\\generated.cpp\n"
                                    "# End Custom Build\n";
    // Inside a "# Begin Source File" block only the first SOURCE counts, and custom build lines
    // are skipped. A value holding "$(" is dropped. A plain value loses trailing blanks, while a
    // quoted one keeps inner blanks. A new Begin ends an open block, and End Source File ends an
    // open custom build. SOURCE outside a block, even within a group, is ignored. Markers must
    // match in exact letter case, and an unclosed quote, empty value or NUL yields nothing.
    const FormatCase cases[] = {
        {"one block", "# Begin Source File\r\n\r\nSOURCE=.\\Main.cpp\r\n# End Source File\r\n", {".\\Main.cpp"}},
        {"quoted value with blanks", "# Begin Source File\nSOURCE=\"My Dir\\a b.cpp\"\n# End Source File\n",
         {"My Dir\\a b.cpp"}},
        {"plain value with blanks", "# Begin Source File\nSOURCE=My Dir\\a b.cpp  \n# End Source File\n",
         {"My Dir\\a b.cpp"}},
        {"only the first SOURCE of a block",
         "# Begin Source File\nSOURCE=a.cpp\nSOURCE=b.cpp\n# End Source File\n", {"a.cpp"}},
        {"custom build lines are not sources",
         "# Begin Source File\n" + customBuild + "SOURCE=.\\App.def\n# End Source File\n", {".\\App.def"}},
        {"project-level custom build", customBuild, {}},
        {"outside any block", "SOURCE=a.cpp\n# Begin Group \"Files\"\nSOURCE=b.cpp\n# End Group\n", {}},
        {"macro values skipped",
         "# Begin Source File\nSOURCE=$(OutDir)\\a.cpp\n# End Source File\n"
         "# Begin Source File\nSOURCE=b.cpp\n# End Source File\n",
         {"b.cpp"}},
        {"unclosed block ends at the next",
         "# Begin Source File\nSOURCE=a.cpp\n# Begin Source File\nSOURCE=b.cpp\n# End Source File\n",
         {"a.cpp", "b.cpp"}},
        {"unclosed custom build ends with its block",
         "# Begin Source File\n# Begin Custom Build\n# End Source File\n"
         "# Begin Source File\nSOURCE=b.cpp\n# End Source File\n",
         {"b.cpp"}},
        {"quote not closed", "# Begin Source File\nSOURCE=\"a.cpp\n# End Source File\n", {}},
        {"empty values", "# Begin Source File\nSOURCE=\n# End Source File\n# Begin Source File\nSOURCE=\"\"\n", {}},
        {"NUL in the value", std::string("# Begin Source File\nSOURCE=a") + '\0' + ".cpp\n", {}},
        {"letter case of the markers counts", "# begin source file\nSOURCE=a.cpp\n", {}},
    };
    for (const FormatCase& test : cases)
        EXPECT_EQ(projectSourcePaths(test.text), test.paths) << test.name;
}

} // namespace
