/*
 * Checks the file helpers against real files in a throwaway folder: listing by suffix, path
 * normalization, status bits, atomic replacement, keeping an owner, reading regular files and the
 * reason a folder cannot be read. Each test builds its own TemporaryFolder, so paths never collide
 * between tests. The support helpers writeTextFile, modeOf, fileText and folderContents set up the
 * files before each call and inspect them after it. Where a test changes the current folder or the
 * umask, it sets it back before it ends.
 */
#include "FileSystem.h"
#include "support/SchemeFiles.h"
#include "support/SettingsSandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;
using Files = std::vector<std::string>;

TEST(FileSystem, ListsRegularFilesOfTheSuffixSorted)
{
    TemporaryFolder folder;
    const std::string base = folder.path() + "/";
    // Hidden names, the bare suffix ".qfs", a suffix that is not at the end and a different suffix
    // are all written, so the listing has to leave out each of them.
    for (const char* name : {"b.qfs", "a.qfs", "B.qfs", ".hidden.qfs", ".qfs", "a.qfs.bak", "notes.txt"})
        writeTextFile(base + name, "");
    // A folder whose name ends in the suffix must be skipped, because only regular files count.
    fs::create_directory(base + "folder.qfs");
    // The order is byte order, so "B.qfs" (0x42) sorts before "a.qfs" (0x61).
    EXPECT_EQ(listFiles(folder.path(), ".qfs"), (Files{"B.qfs", "a.qfs", "b.qfs"}));
    // A folder that is not there, or an empty path, gives an empty list.
    EXPECT_TRUE(listFiles(base + "missing", ".qfs").empty());
    EXPECT_TRUE(listFiles("", ".qfs").empty());
}

TEST(FileSystem, ANormalizedPathIsAbsoluteWithoutDotsAndFollowsLinksWhereItExists)
{
    TemporaryFolder folder;
    // The expected paths follow links where they exist, so the root is resolved first. Otherwise a
    // temporary folder reached through a link would give a different prefix.
    const std::string root = fs::canonical(folder.path()).string();
    fs::create_directories(root + "/real/bin");
    fs::create_directories(root + "/share/help");
    // "linked/.." leads where the link's target's parent is, not back here.
    fs::create_directory_symlink(root + "/real/bin", root + "/linked");
    const struct
    {
        std::string path;
        std::string normalized;
    } cases[] = {
        {root + "/real/bin/../../share/help/index.htm", root + "/share/help/index.htm"},
        {root + "/real/./bin//missing/../gone.htm", root + "/real/bin/gone.htm"},
        {root + "/linked/../bin/page.htm", root + "/real/bin/page.htm"},
        {root + "/nowhere/bin/../help/page.htm", root + "/nowhere/help/page.htm"},
    };
    // In case two, "missing/.." is removed even though "missing" does not exist, and "." and "//"
    // collapse. In case three, "linked" resolves to real/bin, ".." then leads to real, and
    // "bin/page.htm" gives real/bin/page.htm. In case four, "nowhere" does not exist, so the dots
    // are removed by text alone.
    for (const auto& c : cases)
        EXPECT_EQ(normalizedAbsolutePath(c.path), c.normalized) << c.path;

    const std::string current = fs::current_path().string();
    // A relative path is made absolute against the current folder, so the test moves there and
    // moves back straight after the one call.
    fs::current_path(root + "/real");
    EXPECT_EQ(normalizedAbsolutePath("bin/../help.htm"), root + "/real/help.htm");
    fs::current_path(current);
}

TEST(FileSystem, StatusTellsReadOnlyFromTheModeBits)
{
    TemporaryFolder folder;
    const std::string path = folder.path() + "/file";
    EXPECT_FALSE(fileStatus(path).exists);
    writeTextFile(path, "x", 0444);
    const FileStatus readOnly = fileStatus(path);
    EXPECT_TRUE(readOnly.exists && readOnly.regularFile && readOnly.readOnly);
    // The exact match with 0444 shows that mode holds only the permission bits, without the file
    // type bits.
    EXPECT_EQ(readOnly.mode, 0444u);
    // Only the owner's write bit counts, whoever runs the test.
    chmod(path.c_str(), 0200);
    EXPECT_FALSE(fileStatus(path).readOnly);
    EXPECT_TRUE(fileStatus(folder.path()).directory);

    fs::create_symlink(folder.path() + "/nowhere", folder.path() + "/dangling");
    // fileStatus follows the link and finds no target, while pathExists counts the link itself as
    // something being there.
    EXPECT_FALSE(fileStatus(folder.path() + "/dangling").exists);
    EXPECT_TRUE(pathExists(folder.path() + "/dangling"));
}

TEST(FileSystem, AtomicWriteReplacesTheFileWhole)
{
    TemporaryFolder folder;
    const std::string path = folder.path() + "/file.qfs";
    // umask returns the old mask, which is put back once the new file's mode has been checked:
    // 0666 with 022 cleared gives 0644.
    const mode_t mask = umask(022);
    EXPECT_TRUE(writeFileAtomically(path, "first"));
    EXPECT_EQ(modeOf(path), 0644u) << "a new file's mode follows the umask";
    umask(mask);

    AtomicWriteOptions options;
    options.mode = 0440;
    // The set modification time is kept to the nanosecond, as the checks on tv_sec and tv_nsec
    // show.
    options.modified = timespec{1234567890, 5};
    // The length 11 keeps the embedded NUL; a plain C string would stop at it.
    EXPECT_TRUE(writeFileAtomically(path, std::string("second\0line", 11), options));
    EXPECT_EQ(fileText(path), std::string("second\0line", 11));
    const FileStatus status = fileStatus(path);
    EXPECT_EQ(status.mode, 0440u);
    EXPECT_EQ(status.modified.tv_sec, 1234567890);
    EXPECT_EQ(status.modified.tv_nsec, 5);
    EXPECT_EQ(folderContents(folder.path()), (Files{"file.qfs"})) << "no temporary file is left";

    // Into a folder that is not there: failure, nothing written.
    EXPECT_FALSE(writeFileAtomically(folder.path() + "/missing/file.qfs", "x"));
    // Over a folder: failure, the temporary file is removed again.
    fs::create_directory(folder.path() + "/taken.qfs");
    EXPECT_FALSE(writeFileAtomically(folder.path() + "/taken.qfs", "x"));
    EXPECT_EQ(folderContents(folder.path()), (Files{"file.qfs", "taken.qfs"}));

    std::string content;
    // readWholeFile fills content with the whole file, embedded NUL included, and returns false
    // for a missing path.
    EXPECT_TRUE(readWholeFile(path, content));
    EXPECT_EQ(content.size(), 11u);
    EXPECT_FALSE(readWholeFile(folder.path() + "/missing", content));
}

TEST(FileSystem, AReplacedFileCanKeepItsOwner)
{
    // Giving a file to another user and group needs root, so any other run skips this test.
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    TemporaryFolder folder;
    const std::string path = folder.path() + "/owned.cpp";
    writeTextFile(path, "old");
    ASSERT_EQ(chown(path.c_str(), 4321, 8765), 0);
    // chmod comes after chown because a chown of a regular file may clear the set-user-id and
    // set-group-id bits.
    chmod(path.c_str(), 02755); // the set-group-id bit survives the owner change
    const FileStatus before = fileStatus(path);
    EXPECT_EQ(before.user, 4321u);
    EXPECT_EQ(before.group, 8765u);

    AtomicWriteOptions options;
    // Passing the old mode and owner in the options is what keeps them. The replacement is a new
    // file, and a new file takes its mode from the umask, as the atomic-write test shows.
    options.mode = before.mode;
    options.owner = FileOwner{before.user, before.group};
    EXPECT_TRUE(writeFileAtomically(path, "new", options));
    const FileStatus after = fileStatus(path);
    EXPECT_EQ(fileText(path), "new");
    EXPECT_EQ(after.user, 4321u);
    EXPECT_EQ(after.group, 8765u);
    EXPECT_EQ(after.mode, 02755u);
}

TEST(FileSystem, TellsWhyAFolderCannotBeListed)
{
    TemporaryFolder folder;
    const std::string file = folder.path() + "/file";
    writeTextFile(file, "");
    // An empty string means the folder can be listed. Otherwise the text is strerror's wording for
    // the failing call.
    EXPECT_EQ(folderUnreadableReason(folder.path()), "");
    EXPECT_EQ(folderUnreadableReason(file), "Not a directory");
    // A path below a regular file fails with ENOTDIR as well, not with ENOENT.
    EXPECT_EQ(folderUnreadableReason(file + "/below"), "Not a directory");
    EXPECT_EQ(folderUnreadableReason(folder.path() + "/missing"), "No such file or directory");
}

TEST(FileSystem, ReadsARegularFileAndNothingElse)
{
    TemporaryFolder folder;
    const std::string path = folder.path() + "/a.cpp";
    writeTextFile(path, std::string("int\0a;", 6));
    std::string content;
    FileStatus status;
    // readRegularFile returns the bytes together with the status of the file it read, so that
    // status can later be compared with a fresh one through isSameFileVersion.
    ASSERT_TRUE(readRegularFile(path, content, status));
    EXPECT_EQ(content, std::string("int\0a;", 6));
    EXPECT_EQ(status.size, 6u);
    EXPECT_TRUE(isSameFileVersion(status, fileStatus(path)));

    // Opening the FIFO for reading would wait for a writer for ever.
    const std::string fifo = folder.path() + "/pipe.cpp";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    // A FIFO, a folder and a missing path all fail. Content and status are reset even though the
    // earlier call filled them, and even the folder, which does exist, is reported with exists
    // false.
    for (const std::string& other : {fifo, folder.path(), folder.path() + "/missing"})
    {
        EXPECT_FALSE(readRegularFile(other, content, status)) << other;
        EXPECT_EQ(content, "");
        EXPECT_FALSE(status.exists);
    }
}
