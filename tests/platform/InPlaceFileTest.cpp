/*
 * Drives InPlaceFile through a read and a replace on real files and checks what ends up on disk.
 * read sorts a path into a ReadResult and, on success, keeps the raw bytes plus an LF-only
 * engineText. replace takes new LF text and a backup suffix, and restores the line end the file
 * had. It first checks the file is still the one it read, then writes the backup, then the file,
 * and reports a WriteResult. The checks use modification times, modes and folder listings to prove
 * what was and was not written.
 */
#include "InPlaceFile.h"
#include "support/SchemeFiles.h"
#include "support/SettingsSandbox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace fs = std::filesystem;
using Files = std::vector<std::string>;
using ReadResult = InPlaceFile::ReadResult;
using WriteResult = InPlaceFile::WriteResult;

namespace {

// ORIGINAL and the changed text in the change-detection test are both 18 bytes, which matters
// where only the size or time could tell them apart.
const std::string ORIGINAL = "int  a;\r\nint  b;\r\n";
const std::string FORMATTED = "int a;\nint b;\n";
const std::string FORMATTED_CR_LF = "int a;\r\nint b;\r\n";
// A time long past, so that a file written by the test run shows a later one.
const timespec OLD_TIME{1000000000, 0};

timespec modifiedTime(const std::string& path)
{
    return fileStatus(path).modified;
}

void setModifiedTime(const std::string& path, const timespec& time)
{
    // utimensat takes the access time and then the modification time; both get the same value, and
    // flag 0 follows a symbolic link.
    const timespec times[2] = {time, time};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

bool isSameTime(const timespec& a, const timespec& b)
{
    // timespec has no equality operator, so both fields are compared.
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

class InPlaceFileTest : public ::testing::Test
{
protected:
    std::string at(const std::string& name) const { return folder_.path() + "/" + name; }

    // The source a.cpp, holding ORIGINAL, read.
    InPlaceFile readSource(unsigned mode = 0644)
    {
        writeTextFile(at("a.cpp"), ORIGINAL, mode);
        InPlaceFile file(at("a.cpp"));
        // EXPECT is used rather than ASSERT, because ASSERT macros only work in functions
        // returning void.
        EXPECT_EQ(file.read(), ReadResult::Read);
        // Returning the file by value needs InPlaceFile to be movable or copyable.
        return file;
    }

    // The source holds the bytes it had before the run.
    void expectSourceUntouched() const
    {
        EXPECT_EQ(fileText(at("a.cpp")), ORIGINAL);
    }

    TemporaryFolder folder_;
};

} // namespace

TEST_F(InPlaceFileTest, ReadTellsWhyAFileCannotBeFormatted)
{
    const struct
    {
        const char* what;
        std::function<void(const std::string&)> make;
        ReadResult expected;
    } cases[] = {
        {"missing", [](const std::string&) {}, ReadResult::Missing},
        {"empty", [](const std::string& path) { writeTextFile(path, ""); }, ReadResult::Empty},
        // Refused from the mode bits even where root could write it.
        {"mode 0444", [](const std::string& path) { writeTextFile(path, "int a;\n", 0444); }, ReadResult::NotReadWrite},
        {"NUL byte", [](const std::string& path) { writeTextFile(path, std::string("int a;\0\n", 8)); },
         ReadResult::Binary},
        // Opening it for reading would wait for a writer for ever.
        {"FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, ReadResult::Unreadable},
        {"directory", [](const std::string& path) { fs::create_directory(path); }, ReadResult::Unreadable},
        {"ok", [](const std::string& path) { writeTextFile(path, "int a;\n"); }, ReadResult::Read},
    };
    for (const auto& c : cases)
    {
        // Each case gets its own folder, so what one case made (a FIFO, a folder) cannot change
        // the next case's result.
        TemporaryFolder folder;
        const std::string path = folder.path() + "/x.cpp";
        c.make(path);
        InPlaceFile file(path);
        EXPECT_EQ(file.read(), c.expected) << c.what;
        EXPECT_EQ(file.path(), path);
        // On any result other than Read the engine text is empty.
        if (c.expected != ReadResult::Read)
        {
            EXPECT_EQ(file.engineText(), "") << c.what;
        }
    }
}

TEST_F(InPlaceFileTest, TheEngineGetsLfLineEndsAndTheBytesStayAsRead)
{
    // A CRLF pair and a lone CR each become a single LF for the engine, while the UTF-8 bytes pass
    // through unchanged.
    writeTextFile(at("a.cpp"), "a\r\nb\rc\n\xC3\xA9");
    InPlaceFile file(at("a.cpp"));
    ASSERT_EQ(file.read(), ReadResult::Read);
    EXPECT_EQ(file.bytes(), "a\r\nb\rc\n\xC3\xA9");
    EXPECT_EQ(file.engineText(), "a\nb\nc\n\xC3\xA9");
}

TEST_F(InPlaceFileTest, TheFileComesBackWithTheLineEndsItHad)
{
    const struct
    {
        std::string original;
        std::string written;
    } cases[] = {
        {ORIGINAL, FORMATTED_CR_LF},
        {"int  a;\nint  b;\n", FORMATTED},
        {"int  a;\rint  b;\r", "int a;\rint b;\r"},
    };
    for (const auto& c : cases)
    {
        writeTextFile(at("a.cpp"), c.original);
        InPlaceFile file(at("a.cpp"));
        ASSERT_EQ(file.read(), ReadResult::Read);
        // The second argument is the backup suffix, and an empty one asks for no backup. The same
        // LF text comes back with each file's own line end: CRLF, LF or a lone CR.
        EXPECT_EQ(file.replace(FORMATTED, ""), WriteResult::Written);
        EXPECT_EQ(fileText(at("a.cpp")), c.written);
    }
    EXPECT_EQ(folderContents(folder_.path()), (Files{"a.cpp"})) << "no backup asked for, no temporary file left";
}

TEST_F(InPlaceFileTest, UnchangedTextWritesNeitherTheFileNorItsBackup)
{
    // The file already holds the formatted text with CRLF ends, so engineText equals FORMATTED and
    // replacing it with itself changes nothing.
    writeTextFile(at("a.cpp"), FORMATTED_CR_LF);
    writeTextFile(at("a.cpp.bak"), ORIGINAL);
    setModifiedTime(at("a.cpp"), OLD_TIME);
    setModifiedTime(at("a.cpp.bak"), OLD_TIME);
    InPlaceFile file(at("a.cpp"));
    ASSERT_EQ(file.read(), ReadResult::Read);

    // Unchanged means neither file is touched: both old times remain, and the backup is not
    // refreshed.
    EXPECT_EQ(file.replace(file.engineText(), "bak"), WriteResult::Unchanged);
    EXPECT_TRUE(isSameTime(modifiedTime(at("a.cpp")), OLD_TIME));
    EXPECT_TRUE(isSameTime(modifiedTime(at("a.cpp.bak")), OLD_TIME));
    EXPECT_EQ(fileText(at("a.cpp.bak")), ORIGINAL) << "the backup keeps the text before the first run";
}

TEST_F(InPlaceFileTest, TheBackupHoldsTheBytesReadWithTheFilesMode)
{
    writeTextFile(at("a.cpp.bak"), "an older generation");
    // The existing backup holds other text, so the check below shows it is overwritten with the
    // bytes read rather than kept.
    InPlaceFile file = readSource(0640);

    EXPECT_EQ(file.replace(FORMATTED, "bak"), WriteResult::Written);
    EXPECT_EQ(fileText(at("a.cpp")), FORMATTED_CR_LF);
    EXPECT_EQ(fileText(at("a.cpp.bak")), ORIGINAL);
    EXPECT_EQ(modeOf(at("a.cpp")), 0640u);
    // The backup gets the source's mode 0640, the same as the rewritten source.
    EXPECT_EQ(modeOf(at("a.cpp.bak")), 0640u);
    EXPECT_EQ(folderContents(folder_.path()), (Files{"a.cpp", "a.cpp.bak"}));
}

TEST_F(InPlaceFileTest, ABackupNameThatIsASymbolicLinkIsRefused)
{
    writeTextFile(at("victim.txt"), "someone else's");
    // Both a link to an existing file and a dangling link are tried. Neither target may be written
    // or created, and the link itself must stay as it was.
    for (const char* target : {"victim.txt", "nowhere.txt"})
    {
        // The link from the previous round is removed first, so create_symlink does not fail on a
        // name that is taken.
        fs::remove(at("a.cpp.bak"));
        fs::create_symlink(at(target), at("a.cpp.bak"));
        InPlaceFile file = readSource();

        EXPECT_EQ(file.replace(FORMATTED, "bak"), WriteResult::BackupFailed) << target;
        expectSourceUntouched();
        EXPECT_TRUE(fs::is_symlink(at("a.cpp.bak")));
        EXPECT_EQ(fs::read_symlink(at("a.cpp.bak")), at(target));
        EXPECT_EQ(fileText(at("victim.txt")), "someone else's");
        EXPECT_FALSE(pathExists(at("nowhere.txt")));
    }
}

TEST_F(InPlaceFileTest, ABackupThatCannotBeWrittenLeavesTheFileAlone)
{
    // A folder where the backup goes stops root as well as anyone.
    fs::create_directory(at("a.cpp.bak"));
    InPlaceFile file = readSource();

    EXPECT_EQ(file.replace(FORMATTED, "bak"), WriteResult::BackupFailed);
    expectSourceUntouched();
    // The folder in the backup's place stays empty and the source keeps its bytes, so nothing is
    // written once the backup fails.
    EXPECT_TRUE(fs::is_empty(at("a.cpp.bak")));
    EXPECT_EQ(folderContents(folder_.path()), (Files{"a.cpp", "a.cpp.bak"})) << "no temporary file left";
}

TEST_F(InPlaceFileTest, AFileChangedSinceItWasReadIsNotWritten)
{
    const struct
    {
        const char* what;
        std::function<void(const std::string&)> change;
        std::string nowHolds;
    } cases[] = {
        {"rewritten", [](const std::string& path) { writeTextFile(path, "int c;\n"); }, "int c;\n"},
        {"same size, later time",
         [](const std::string& path) {
             // This is the same 18 bytes long as ORIGINAL, so only the time can show the change.
             writeTextFile(path, "long a;\r\nlong b;\r\n");
             // The time is pushed one second past whatever the write left, since a rewrite within
             // the same timestamp tick could keep the old time.
             setModifiedTime(path, timespec{fileStatus(path).modified.tv_sec + 1, 0});
         },
         "long a;\r\nlong b;\r\n"},
        {"replaced, same size and time",
         [](const std::string& path) {
             // A new file with the same bytes and the same time is renamed over the source, so
             // only the file's identity, not its size, time or content, tells it apart.
             const std::string other = path + ".new";
             writeTextFile(other, ORIGINAL);
             setModifiedTime(other, fileStatus(path).modified);
             ASSERT_EQ(std::rename(other.c_str(), path.c_str()), 0);
         },
         ORIGINAL},
    };
    for (const auto& c : cases)
    {
        InPlaceFile file = readSource();
        c.change(at("a.cpp"));

        // Each change is found before any backup is made: the folder still holds only a.cpp, and
        // the file keeps what the change put there.
        EXPECT_EQ(file.replace(FORMATTED, "bak"), WriteResult::WriteBackFailed) << c.what;
        EXPECT_EQ(fileText(at("a.cpp")), c.nowHolds) << c.what;
        EXPECT_EQ(folderContents(folder_.path()), (Files{"a.cpp"})) << c.what << ": no backup written";
    }
}

TEST_F(InPlaceFileTest, ASymbolicallyLinkedSourceStaysALinkAndItsTargetIsReplaced)
{
    fs::create_directory(at("real"));
    writeTextFile(at("real/a.cpp"), ORIGINAL, 0600);
    // The link target is relative, and the check after the write expects it stored unchanged.
    fs::create_symlink("real/a.cpp", at("link.cpp"));
    InPlaceFile file(at("link.cpp"));
    ASSERT_EQ(file.read(), ReadResult::Read);

    EXPECT_EQ(file.replace(FORMATTED, ""), WriteResult::Written);
    EXPECT_TRUE(fs::is_symlink(at("link.cpp")));
    EXPECT_EQ(fs::read_symlink(at("link.cpp")), "real/a.cpp");
    EXPECT_EQ(fileText(at("real/a.cpp")), FORMATTED_CR_LF);
    EXPECT_EQ(modeOf(at("real/a.cpp")), 0600u);
    // The replacement is made in the target's folder: only a.cpp is there afterwards, with no
    // temporary file, and its mode 0600 is kept.
    EXPECT_EQ(folderContents(at("real")), (Files{"a.cpp"}));
}

TEST_F(InPlaceFileTest, AFailedWriteBackLeavesTheFileAsItWas)
{
    writeTextFile(at("a.cpp.bak"), "an older generation");
    InPlaceFile file = readSource();
    // Made read-only during the run: the time and size stay, and the
    // write-back refuses the file whoever runs the test.
    ASSERT_EQ(chmod(at("a.cpp").c_str(), 0444), 0);

    EXPECT_EQ(file.replace(FORMATTED, "bak"), WriteResult::WriteBackFailed);
    expectSourceUntouched();
    EXPECT_EQ(modeOf(at("a.cpp")), 0444u);
    // The backup was written before the write-back failed and is left in place; it matches the
    // file, which still holds the same bytes.
    EXPECT_EQ(fileText(at("a.cpp.bak")), ORIGINAL) << "the backup holds the text the file still has";
    EXPECT_EQ(folderContents(folder_.path()), (Files{"a.cpp", "a.cpp.bak"})) << "no temporary file left";

    // Without a backup the older one is not touched either.
    writeTextFile(at("a.cpp.bak"), "an older generation");
    // The same InPlaceFile can be replaced again from its single read; with an empty suffix no
    // backup is written.
    EXPECT_EQ(file.replace(FORMATTED, ""), WriteResult::WriteBackFailed);
    expectSourceUntouched();
    EXPECT_EQ(fileText(at("a.cpp.bak")), "an older generation");
}
