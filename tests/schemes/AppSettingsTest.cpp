/*
 * Checks the settings helpers: how extension lists are parsed, joined and matched, the file-status
 * predicates, the program folder and help paths, and the settings store, which is read and written
 * like a registry key. The extension tests check that the glob patterns built for a file chooser,
 * matched here with fnmatch, accept the same names as the extension check does. Each settings test
 * first builds a SettingsSandbox and then inspects its settings file and data folder. These tests
 * cover first use, values surviving a reopen, where the scheme folder comes from, and failure when
 * the config folder cannot be made.
 */
#include "AppSettings.h"
#include "VantleConstants.h"
#include "support/SettingsSandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fnmatch.h>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Writes the bytes exactly, with no newline translation. The temporary stream is closed at the end
// of the statement, so the file is complete before the caller goes on. A failed write is not
// reported.
void writeFile(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

// Whether a chooser's filter shows the file: one of the ';'-separated
// glob patterns matches its name (GTK's matching, as fnmatch does it).
bool filterShows(const std::string& patterns, const std::string& name)
{
    // Walks the patterns piece by piece. For "*.[cC];*.[hH]" the first pass finds ';' at 6 and
    // tries "*.[cC]", the next finds no ';' and tries "*.[hH]" up to the end, and start then
    // becomes 14 and ends the loop. Because of the <=, a trailing ';' yields an empty last
    // pattern, which matches only an empty name.
    std::string::size_type start = 0;
    while (start <= patterns.size())
    {
        std::string::size_type end = patterns.find(';', start);
        if (end == std::string::npos)
            end = patterns.size();
        // With flags 0, '*' also matches '/' and leading dots, so a pattern only has to match the
        // name given.
        if (fnmatch(patterns.substr(start, end - start).c_str(), name.c_str(), 0) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

// Elements are split at blanks, commas and semicolons, and their leading dots are stripped. An
// element made only of dots, such as the lone "." in "c . h", vanishes.
TEST(ExtensionLists, ParseTable)
{
    using List = std::vector<std::string>;
    const struct
    {
        std::string text;
        List list;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"cpp", {"cpp"}},
        {"..cpp", {"cpp"}},
        {" .cpp; h ,.hpp", {"cpp", "h", "hpp"}},
        {"c,,h", {"c", "h"}},
        {"c,h,", {"c", "h"}},
        {"c ; ; h", {"c", "h"}},
        // Empty elements are dropped: they would make files without an
        // extension count as listed.
        {",c", {"c"}},
        {"c . h", {"c", "h"}},
        {"...", {}},
        {DEFAULT_FILE_EXTENSIONS, {"c", "cc", "cpp", "cxx", "h", "hh", "hpp", "hxx"}},
    };
    // Each list is compared whole, so element order and count both matter. The message puts quotes
    // around the input so that blank inputs are visible.
    for (const auto& c : cases)
        EXPECT_EQ(parseExtensionList(c.text), c.list) << '"' << c.text << '"';
}

// Joining uses single blanks and no dots. Parsing and then joining turns any accepted spelling
// into that canonical text.
TEST(ExtensionLists, JoinAndNormalize)
{
    EXPECT_EQ(joinExtensionList({}), "");
    EXPECT_EQ(joinExtensionList({"c", "cc", "cpp"}), "c cc cpp");
    EXPECT_EQ(joinExtensionList(parseExtensionList(" .cpp; h ,.hpp")), "cpp h hpp");

    // normalizeExtension trims surrounding white space of any kind, then leading dots, and keeps
    // inner dots: " ..cpp " gives "cpp", while "c.pp" stays as it is.
    const std::pair<std::string, std::string> normalized[] = {
        {" ..cpp ", "cpp"}, {"...", ""}, {"c.pp", "c.pp"}, {"\t.h\n", "h"}, {"", ""}};
    for (const auto& n : normalized)
    {
        std::string ext = n.first;
        normalizeExtension(ext);
        EXPECT_EQ(ext, n.second) << n.first;
    }
}

TEST(ExtensionLists, FileExtensionAndListedTest)
{
    // The extension is whatever follows the last dot, even across a '/'. So "dir.v2/readme" gives
    // "v2/readme", and a missing or final dot gives "".
    const std::pair<std::string, std::string> extensions[] = {
        {"a.cpp", "cpp"}, {"a.", ""}, {"a", ""}, {"dir.v2/readme", "v2/readme"}, {"/x/a.tar.gz", "gz"}};
    for (const auto& e : extensions)
        EXPECT_EQ(getFileExtension(e.first), e.second) << e.first;

    // Letter case is ignored on both sides, and trailing blanks in the path are dropped ("a.h "
    // matches "H"). "dir.cpp/readme" fails because its extension is "cpp/readme".
    const std::vector<std::string> list = {"cpp", "H"};
    EXPECT_TRUE(hasListedExtension("/src/a.CPP", list));
    EXPECT_TRUE(hasListedExtension("/src/a.h ", list));
    EXPECT_FALSE(hasListedExtension("/src/a.hpp", list));
    EXPECT_FALSE(hasListedExtension("dir.cpp/readme", list));
    // An empty element, however it got into the list, lets no file without
    // an extension through.
    const std::vector<std::string> withEmpty = {"", "c"};
    // Each path has no extension, an empty one, one made of blanks, or ends in '/'. None of them
    // may match the empty element.
    for (const char* path : {"Makefile", "notes.", "notes. ", "dir/"})
        EXPECT_FALSE(hasListedExtension(path, withEmpty)) << path;
    EXPECT_TRUE(hasListedExtension("a.c", withEmpty));
}

TEST(ExtensionLists, TheChooserFilterShowsWhatTheExtensionCheckCountsInAnyLetterCase)
{
    // Each letter becomes a bracket of both its cases, each extension becomes "*." plus its text,
    // and the patterns are joined by ';'.
    EXPECT_EQ(extensionPatterns({"cpp", "h"}), "*.[cC][pP][pP];*.[hH]");
    // "c++" and "c*" check that characters other than letters reach the pattern literally. If the
    // '*' acted as a wildcard, "a.cx" and "a.cxx" would be shown.
    const std::vector<std::string> list = {"cpp", "H", "c++", "c*"};
    const struct
    {
        const char* name;
        bool shown;
    } cases[] = {
        {"main.cpp", true}, {"MAIN.CPP", true}, {"Main.cPp", true}, {"util.H", true}, {"util.h", true},
        {"a.c++", true},    {"a.C++", true},    {"a.c*", true},     {"a.cx", false},  {"a.cxx", false},
        {"a.hh", false},    {"a.c", false},     {"cpp", false},     {"a.cpp.bak", false},
    };
    const std::string patterns = extensionPatterns(list);
    for (const auto& c : cases)
    {
        EXPECT_EQ(filterShows(patterns, c.name), c.shown) << c.name << " in " << patterns;
        // The same table drives both checks, so the chooser filter and hasListedExtension must
        // agree on every name.
        EXPECT_EQ(hasListedExtension(c.name, list), c.shown) << c.name;
    }
}

// Each case lists what the five predicates must answer for one path: a file with content, an empty
// file, a read-only file, a missing path, and a folder.
TEST(FileTests, Table)
{
    TemporaryFolder folder;
    const std::string full = folder.path() + "/full.cpp";
    const std::string empty = folder.path() + "/empty.cpp";
    const std::string readOnly = folder.path() + "/builtin.qfs";
    const std::string missing = folder.path() + "/missing.cpp";
    writeFile(full, "int x;\n");
    writeFile(empty, "");
    writeFile(readOnly, "x");
    // No owner write bit: read-only even for root, who may write anything.
    chmod(readOnly.c_str(), 0444);

    // Columns are in the order the loop checks them, one predicate per column.
    const struct
    {
        std::string path;
        bool exists, readable, writable, hasContent, directory;
    } cases[] = {
        {full, true, true, true, true, false},
        {empty, true, true, true, false, false},
        {readOnly, true, true, false, true, false},
        {missing, false, false, false, false, true}, // a path without status counts as a directory
        {folder.path(), true, true, true, true, true},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(fileExists(c.path), c.exists) << c.path;
        EXPECT_EQ(isFileReadable(c.path), c.readable) << c.path;
        EXPECT_EQ(isFileWritable(c.path), c.writable) << c.path;
        EXPECT_EQ(fileHasContent(c.path), c.hasContent) << c.path;
        EXPECT_EQ(isDirectory(c.path), c.directory) << c.path;
    }
}

// The program folder is the one holding the running test binary, it ends in '/', and both help
// files sit directly in it.
TEST(AppSettings, VersionProgramDirectoryAndHelpFile)
{
    EXPECT_EQ(getVersion(), "1.2.1");
    const std::string directory = getAppDirectory();
    ASSERT_FALSE(directory.empty());
    EXPECT_EQ(directory.back(), '/');
    EXPECT_TRUE(fs::exists(directory + "quillfair_tests"));
    EXPECT_EQ(getHelpFilePath(), directory + "Quillfair.chm");
    EXPECT_EQ(getContextHelpFilePath(), directory + "QuillfairContext.chm");
}

// The sandbox starts with no settings file, so this traces a first start.
TEST(AppSettings, FirstUseInAnEmptyConfigFolder)
{
    SettingsSandbox sandbox;
    ASSERT_FALSE(fs::exists(sandbox.settingsFile()));

    // The application key is created on first use...
    RegistryKey app = openAppRegistryKey();
    ASSERT_TRUE(app);
    EXPECT_TRUE(fs::exists(sandbox.settingsFile()));
    // ...and the options are absent, so the programs take their defaults.
    RegistryKey options = app.createSubKey(REGISTRY_OPTIONS_KEY);
    ASSERT_TRUE(options);
    // Sentinel values show that a NotFound read leaves its output untouched, which lets callers
    // preload defaults.
    std::string extensions = "untouched";
    EXPECT_EQ(options.getString(REGISTRY_FILE_EXTENSIONS, extensions), RegistryStatus::NotFound);
    EXPECT_EQ(extensions, "untouched");
    std::uint32_t threshold = 7;
    EXPECT_EQ(options.getNumber(REGISTRY_MESSAGES_THRESHOLD, threshold), RegistryStatus::NotFound);
    EXPECT_EQ(threshold, 7u);

    // The scheme folder falls back to the per-user data folder, which is
    // created and remembered in the settings.
    const std::string expected = sandbox.dataHome() + "/quillfair/schemes/";
    // The fallback path ends in '/' and is created as a folder on the spot.
    EXPECT_EQ(getSchemeStorePath(), expected);
    EXPECT_TRUE(fs::is_directory(expected));
    std::string stored;
    // A freshly opened key reads the path back, so it was written to the store and not just kept
    // in memory.
    EXPECT_EQ(openAppRegistryKey().getString(REGISTRY_PROPERTY_SET_STORE, stored), RegistryStatus::Success);
    EXPECT_EQ(stored, expected);
}

TEST(AppSettings, ValuesPersistAcrossAReopen)
{
    SettingsSandbox sandbox;
    {
        // createSubKey makes the Options key; the later openSubKey only opens it, so the reopen
        // proves the key exists.
        RegistryKey options = openAppRegistryKey().createSubKey(REGISTRY_OPTIONS_KEY);
        ASSERT_TRUE(options);
        EXPECT_EQ(options.setString(REGISTRY_FILE_EXTENSIONS, "cpp h"), RegistryStatus::Success);
        EXPECT_EQ(options.setString(REGISTRY_BACKUP_EXTENSION, ""), RegistryStatus::Success);
        EXPECT_EQ(options.setNumber(REGISTRY_CREATE_BACKUPS, 0), RegistryStatus::Success);
        EXPECT_EQ(options.setNumber(REGISTRY_MESSAGES_THRESHOLD, 3), RegistryStatus::Success);
        // After close the key tests false.
        options.close();
        EXPECT_FALSE(options);
    }
    RegistryKey options = openAppRegistryKey().openSubKey(REGISTRY_OPTIONS_KEY);
    ASSERT_TRUE(options);
    std::string text;
    EXPECT_EQ(options.getString(REGISTRY_FILE_EXTENSIONS, text), RegistryStatus::Success);
    EXPECT_EQ(text, "cpp h");
    EXPECT_EQ(options.getString(REGISTRY_BACKUP_EXTENSION, text), RegistryStatus::Success);
    EXPECT_EQ(text, "");
    // Starting at 9 shows that the stored 0 was really read.
    std::uint32_t number = 9;
    EXPECT_EQ(options.getNumber(REGISTRY_CREATE_BACKUPS, number), RegistryStatus::Success);
    EXPECT_EQ(number, 0u);
    EXPECT_EQ(options.getNumber(REGISTRY_MESSAGES_THRESHOLD, number), RegistryStatus::Success);
    EXPECT_EQ(number, 3u);

    // The file reads like the registry key it stands for.
    std::ifstream in(sandbox.settingsFile());
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file has a bracketed, backslash-joined key path, then values sorted by name rather than
    // by write order. Strings are quoted, and numbers are written as "dword:" with eight hex
    // digits.
    EXPECT_NE(content.find("[Software\\Pellam Software\\Quillfair\\C++\\Options]\n"
                           "\"BackupExtension\"=\"\"\n"
                           "\"CreateBackups\"=dword:00000000\n"
                           "\"FileExtensions\"=\"cpp h\"\n"
                           "\"MessagesThreshold\"=dword:00000003\n"),
              std::string::npos)
        << content;
}

// A stored path is returned exactly as stored, with no '/' added, and nothing is created under the
// data folder.
TEST(AppSettings, SchemeDirectoryComesFromTheSettingsFirst)
{
    SettingsSandbox sandbox;
    openAppRegistryKey().setString(REGISTRY_PROPERTY_SET_STORE, "/opt/schemes");
    EXPECT_EQ(getSchemeStorePath(), "/opt/schemes");
    EXPECT_FALSE(fs::exists(sandbox.dataHome()));

    // An empty value counts as none.
    openAppRegistryKey().setString(REGISTRY_PROPERTY_SET_STORE, "");
    // With the empty value the default path is computed again.
    EXPECT_EQ(getSchemeStorePath(), sandbox.dataHome() + "/quillfair/schemes/");
}

// The loop covers an unset, an empty and a relative XDG_DATA_HOME; each must fall back to
// HOME/.local/share.
TEST(AppSettings, SchemeDirectoryFallbackWithoutXdgDataHome)
{
    SettingsSandbox sandbox;
    for (const std::optional<std::string>& unusable : {std::optional<std::string>(), std::optional<std::string>(""),
                                                       std::optional<std::string>("relative/data")})
    {
        ScopedEnvironmentVariable home("HOME", sandbox.root() + "/home");
        ScopedEnvironmentVariable data("XDG_DATA_HOME", unusable);
        // Clears the path remembered in the previous round; otherwise that stored value would be
        // returned and the fallback never reached.
        openAppRegistryKey().setString(REGISTRY_PROPERTY_SET_STORE, "");
        const std::string expected = sandbox.root() + "/home/.local/share/quillfair/schemes/";
        EXPECT_EQ(getSchemeStorePath(), expected);
        EXPECT_TRUE(fs::is_directory(expected));
    }
}

// The data folder is usable, but the config folder is not, so only the settings side fails.
TEST(AppSettings, SettingsThatCannotBeStoredReportFailure)
{
    TemporaryFolder folder;
    // The config folder lies under a plain file, so it cannot be made.
    writeFile(folder.path() + "/file", "");
    ScopedEnvironmentVariable config("XDG_CONFIG_HOME", folder.path() + "/file/config");
    ScopedEnvironmentVariable data("XDG_DATA_HOME", folder.path() + "/data");

    // Opening the application key returns a key that tests false instead of throwing.
    EXPECT_FALSE(openAppRegistryKey());
    // Without settings the scheme folder is still found, just not remembered.
    EXPECT_EQ(getSchemeStorePath(), folder.path() + "/data/quillfair/schemes/");
}
