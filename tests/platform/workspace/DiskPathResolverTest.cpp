/*
 * Tests DiskPathResolver, which joins a folder with a backslash-written path, folds "." and "..",
 * and matches each component against names on disk without regard to letter case. When two names
 * on disk both fit, an exact match wins; otherwise the first in byte order is taken. Components
 * not found on disk keep their written spelling. A resolver lists each folder only once, so later
 * changes on disk are seen only by a new resolver.
 */
#include "DiskPathResolver.h"
#include "ReaderListing.h"
#include "support/SettingsSandbox.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

struct ResolveCase
{
    std::string written;
    std::string expected; // relative to the tree unless it starts with "/"
};

TEST(DiskPathResolver, JoinsResolvesDotsAndMatchesNamesOnDisk)
{
    TemporaryFolder tree;
    const std::string root = tree.path();
    writeFile(root + "/Dir/main.cpp", "x");
    writeFile(root + "/Two/Name.h", "x");
    writeFile(root + "/Two/NAME.h", "x");

    std::string deep;
    // 5000 ".." steps are far more than the tree is deep; climbing stops at "/", so deep + "x.cpp"
    // resolves to "/x.cpp".
    for (int i = 0; i < 5000; ++i)
        deep += "..\\";

    // A drive-letter path is joined under the folder as ordinary components, empty text resolves
    // to the folder itself, and a folder missing on disk keeps the written spelling for itself and
    // everything after it.
    const ResolveCase cases[] = {
        {".\\Main.cpp", "Dir/main.cpp"},
        {"MAIN.CPP", "Dir/main.cpp"},
        {"..\\two\\name.H", "Two/NAME.h"}, // two names fit: the first in byte order
        {"..\\Two\\Name.h", "Two/Name.h"}, // the exact name first
        {".\\missing\\Main.cpp", "Dir/missing/Main.cpp"},
        {"C:\\abs\\x.cpp", "Dir/C:/abs/x.cpp"},
        {"a\\.\\..\\.\\\\Main.cpp", "Dir/main.cpp"},
        {root + "/DIR/main.CPP", "Dir/main.cpp"},
        {"", "Dir"},
        {deep + "x.cpp", "/x.cpp"},
        {"..\\..\\" + deep, "/"},
    };
    DiskPathResolver resolver;
    for (const ResolveCase& test : cases)
    {
        const std::string expected = test.expected[0] == '/' ? test.expected : root + "/" + test.expected;
        // Only the first 40 characters are printed, so the 15000-character cases stay readable on
        // failure.
        EXPECT_EQ(resolver.resolve(root + "/Dir", test.written), expected) << test.written.substr(0, 40);
    }
}

TEST(DiskPathResolver, ListsEachFolderOnceInItsLife)
{
    TemporaryFolder tree;
    const std::string root = tree.path();
    fs::create_directories(root + "/a");

    DiskPathResolver resolver;
    EXPECT_EQ(resolver.resolve(root, "a\\X.cpp"), root + "/a/X.cpp");
    writeFile(root + "/a/x.cpp", "x");
    // The first call listed the empty folder a; the same resolver reuses that listing, so x.cpp
    // goes unseen and X.cpp keeps its case, while a fresh resolver lists again and finds x.cpp.
    EXPECT_EQ(resolver.resolve(root, "a\\X.cpp"), root + "/a/X.cpp");
    EXPECT_EQ(DiskPathResolver().resolve(root, "a\\X.cpp"), root + "/a/x.cpp");
}

TEST(DiskPathResolver, FolderOfAPath)
{
    EXPECT_EQ(DiskPathResolver::folderOf("/a/b/c.dsp"), "/a/b");
    // The folder of a file directly under the root is "/" rather than an empty string.
    EXPECT_EQ(DiskPathResolver::folderOf("/c.dsp"), "/");
}

} // namespace
