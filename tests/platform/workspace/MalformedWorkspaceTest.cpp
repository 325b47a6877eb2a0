/*
 * Feeds WorkspaceReader malformed or unusual inputs and checks that it always returns, at worst
 * listing fewer projects or files. Each table case builds a fresh temporary tree of files, folders
 * and named pipes, then loads one path. It compares both the load result and the whole listing. It
 * then refreshes and expects the same result and listing again. Expected names and files are
 * relative to the tree unless they start with "/", which is where thousands of ".." steps end up.
 */
#include "ReaderListing.h"
#include "WorkspaceReader.h"
#include "support/SettingsSandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Concatenates times copies of piece; zero or a negative count gives empty text.
std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Builds 1024 bytes over four rounds as byte * (round + 1) cast to char, then appends a Project
// line whose name holds a NUL and whose path holds bytes above 127.
std::string everyByte()
{
    std::string bytes;
    for (int round = 0; round < 4; ++round)
        for (int byte = 0; byte < 256; ++byte)
            bytes += static_cast<char>(byte * (round + 1));
    return bytes + "Project: \"" + std::string(1, '\0') + "\"=\"\xff\xfe.dsp";
}

struct FileEntry
{
    std::string path; // in the case's tree
    std::string content;
};

struct Expected
{
    std::string name; // in the case's tree unless it starts with "/"
    std::vector<std::string> files;
};

// Whatever the reader is given, it comes back: the worst is fewer projects
// or files. Each case writes its files into a fresh tree, loads one path
// and states the load's result and the whole listing.
struct MalformedCase
{
    const char* name;
    std::vector<FileEntry> files;
    // Folders created on disk at names the loader is given as a workspace or a project.
    std::vector<std::string> folders;
    // Names created as FIFOs with mkfifo in place of regular files.
    std::vector<std::string> pipes;
    // Path handed to load, relative to the tree.
    std::string load;
    // Expected result of both load and the refresh that follows it.
    bool loaded;
    std::vector<Expected> projects;
};

// A project body with a single source block naming a.cpp, reused wherever a case needs one valid
// project.
const std::string PROJECT_A = "# Begin Source File\nSOURCE=a.cpp\n# End Source File\n";

TEST(MalformedWorkspace, EveryInputGivesItsListingAndNothingWorse)
{
    // 5000 "..\" steps, 15000 characters, far deeper than any temporary tree.
    const std::string deepUp = repeated("..\\", 5000);
    // The loaded file always heads the listing with no files. Projects named twice, or naming the
    // workspace itself, appear once. .mak, .dsw, folder and pipe entries are listed but not read.
    // A 4 MiB junk line is skipped, yet project B with its 1 MiB name still follows. An unclosed
    // quote drops only its own line or block. Loads of a missing file, a folder, a pipe or a .txt
    // fail with an empty listing.
    const MalformedCase cases[] = {
        {"binary workspace", {{"w.dsw", everyByte()}}, {}, {}, "w.dsw", true, {{"w.dsw", {}}}},
        {"binary project", {{"p.dsp", everyByte()}}, {}, {}, "p.dsp", true, {{"p.dsp", {}}}},
        {"empty workspace", {{"w.dsw", ""}}, {}, {}, "w.dsw", true, {{"w.dsw", {}}}},
        {"empty project", {{"p.dsp", ""}}, {}, {}, "p.dsp", true, {{"p.dsp", {}}}},
        {"missing workspace", {}, {}, {}, "w.dsw", false, {}},
        {"folder named like a project", {}, {"p.dsp"}, {}, "p.dsp", false, {}},
        {"named pipe as workspace", {}, {}, {"w.dsw"}, "w.dsw", false, {}},
        {"neither workspace nor project", {{"w.txt", "Project: \"A\"=a.dsp\n"}}, {}, {}, "w.txt", false, {}},
        {"letter case of the extension", {{"W.DSW", "Project: \"A\"=a.DSP\n"}, {"a.DSP", PROJECT_A}}, {}, {},
         "W.DSW", true, {{"W.DSW", {}}, {"a.DSP", {"a.cpp"}}}},
        {"huge lines",
         {{"w.dsw", "Project: \"A\"=a.dsp\n" + std::string(4 << 20, 'x') + "\nProject: \"B\"=" +
                        std::string(1 << 20, 'b') + ".dsp"},
          {"a.dsp", "SOURCE=" + std::string(1 << 20, 'y') + "\n" + PROJECT_A}},
         {},
         {},
         "w.dsw",
         true,
         {{"w.dsw", {}}, {"a.dsp", {"a.cpp"}}, {std::string(1 << 20, 'b') + ".dsp", {}}}},
        {"unterminated quotes",
         {{"w.dsw", "Project: \"A=a.dsp\nProject: \"B\"=\"b dir\\b.dsp - Package Owner=<4>\nProject: \"C\"=c.dsp\n"},
          {"c.dsp", "# Begin Source File\nSOURCE=\"x.cpp\n# End Source File\n" + PROJECT_A}},
         {},
         {},
         "w.dsw",
         true,
         {{"w.dsw", {}}, {"c.dsp", {"a.cpp"}}}},
        {"project naming its own workspace",
         {{"w.dsw", "Project: \"W\"=.\\W.DSW\nProject: \"A\"=a.dsp\nProject: \"V\"=sub\\..\\w.dsw\n"},
          {"a.dsp", PROJECT_A}},
         {},
         {},
         "w.dsw",
         true,
         {{"w.dsw", {}}, {"a.dsp", {"a.cpp"}}}},
        {"project named twice",
         {{"w.dsw", "Project: \"A\"=a.dsp\nProject: \"B\"=.\\A.DSP\nProject: \"C\"=sub\\..\\a.dsp\n"},
          {"a.dsp", PROJECT_A}},
         {},
         {},
         "w.dsw",
         true,
         {{"w.dsw", {}}, {"a.dsp", {"a.cpp"}}}},
        {"thousands of ..",
         {{"w.dsw", "Project: \"A\"=" + deepUp + "nowhere.dsp\nProject: \"B\"=b.dsp\n"},
          {"b.dsp", "# Begin Source File\nSOURCE=" + deepUp + "x.cpp\n# End Source File\n"}},
         {},
         {},
         "w.dsw",
         true,
         {{"w.dsw", {}}, {"/nowhere.dsp", {}}, {"b.dsp", {"/x.cpp"}}}},
        {"projects that are not followed",
         {{"w.dsw", "Project: \"M\"=m.mak\nProject: \"O\"=other.dsw\nProject: \"D\"=d.dsp\nProject: \"P\"=p.dsp\n"},
          {"m.mak", PROJECT_A},
          {"other.dsw", "Project: \"A\"=a.dsp\n"},
          {"a.dsp", PROJECT_A}},
         {"d.dsp"},
         {"p.dsp"},
         "w.dsw",
         true,
         {{"w.dsw", {}}, {"m.mak", {}}, {"other.dsw", {}}, {"d.dsp", {}}, {"p.dsp", {}}}},
        {"CR line ends", {{"p.dsp", "# Begin Source File\rSOURCE=a.cpp\r# End Source File\r"}}, {}, {}, "p.dsp", true,
         {{"p.dsp", {"a.cpp"}}}},
    };
    for (const MalformedCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        TemporaryFolder tree;
        // Trailing slash so that root + a relative path gives the full path.
        const std::string root = tree.path() + "/";
        for (const FileEntry& file : test.files)
            writeFile(root + file.path, file.content);
        for (const std::string& folder : test.folders)
            fs::create_directories(root + folder);
        for (const std::string& pipe : test.pipes)
            ASSERT_EQ(mkfifo((root + pipe).c_str(), 0600), 0);

        std::vector<ListedProject> expected;
        for (const Expected& project : test.projects)
        {
            // Names starting with "/" are kept as written; all others are prefixed with the tree's
            // root.
            ListedProject listed{project.name[0] == '/' ? project.name : root + project.name, {}};
            for (const std::string& file : project.files)
                listed.files.push_back(file[0] == '/' ? file : root + file);
            expected.push_back(listed);
        }

        WorkspaceReader reader(nullptr);
        EXPECT_EQ(reader.load(root + test.load), test.loaded);
        EXPECT_EQ(listing(reader), expected);
        // refresh reads the same path again and must give the same result and listing, so a failed
        // or partial load leaves nothing behind.
        EXPECT_EQ(reader.refresh(), test.loaded);
        EXPECT_EQ(listing(reader), expected);
    }
}

} // namespace
