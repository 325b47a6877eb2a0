/*
 * Tests RegistryKey, a key-and-value store whose roots localMachine, currentUser and classesRoot
 * lead into one settings file, and SettingsFile, the text form of that file. Keys are paths split
 * by backslashes. Opening a missing key, creating a bad one or working from a closed key gives a
 * key that tests false, and value calls report a RegistryStatus. Each test makes its own
 * SettingsSandbox. Some tests replace the settings file with a folder to make the store fail.
 */
#include "Registry.h"
#include "SettingsFile.h"
#include "support/SettingsSandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(Registry, BothRootsOpenTheSameStore)
{
    SettingsSandbox sandbox;
    RegistryKey machine = RegistryKey::localMachine().createSubKey("Software\\Test");
    ASSERT_TRUE(machine);
    EXPECT_EQ(machine.setString("Value", "one"), RegistryStatus::Success);

    // A value written through localMachine is read back through currentUser, so both roots resolve
    // to the same key.
    RegistryKey user = RegistryKey::currentUser().openSubKey("Software\\Test");
    ASSERT_TRUE(user);
    std::string value;
    EXPECT_EQ(user.getString("Value", value), RegistryStatus::Success);
    EXPECT_EQ(value, "one");
}

TEST(Registry, KeysAndNamesIgnoreLetterCaseAndKeepTheirFirstSpelling)
{
    SettingsSandbox sandbox;
    RegistryKey key = RegistryKey::localMachine().createSubKey("Software\\Pellam Software");
    key.setNumber("MessagesThreshold", 2);
    // Every part of the path and the value name is given in another case, and the lookups still
    // succeed.
    RegistryKey other = RegistryKey::localMachine().openSubKey("SOFTWARE\\pellam software");
    ASSERT_TRUE(other);
    std::uint32_t number = 0;
    EXPECT_EQ(other.getNumber("messagesthreshold", number), RegistryStatus::Success);
    EXPECT_EQ(number, 2u);
    // A write under another spelling changes the stored value but keeps the name as first written,
    // as the file text below shows.
    other.setNumber("MESSAGESTHRESHOLD", 3);

    SettingsFile file;
    ASSERT_TRUE(file.load(sandbox.settingsFile()));
    // A key is written as a bracketed path line, and a number as dword: with eight hex digits.
    EXPECT_NE(file.toText().find("[Software\\Pellam Software]\n\"MessagesThreshold\"=dword:00000003\n"),
              std::string::npos)
        << file.toText();
}

TEST(Registry, OpenCreateAndSubKeys)
{
    SettingsSandbox sandbox;
    RegistryKey root = RegistryKey::localMachine();
    EXPECT_FALSE(root.openSubKey("Software\\Missing"));
    // Doubled and trailing backslashes are dropped, so the path comes out with three parts.
    RegistryKey deep = root.createSubKey("Software\\\\A\\B\\");
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep.path(), "Software\\A\\B");
    EXPECT_TRUE(root.openSubKey("Software\\A")); // ancestors are made too
    // openSubKey also works from a key below the root, with a path relative to that key.
    RegistryKey child = root.openSubKey("Software").openSubKey("A\\B");
    ASSERT_TRUE(child);
    EXPECT_EQ(child.path(), "Software\\A\\B");
    // A line break is refused in a key name, though value names may hold one, as the text test
    // shows.
    EXPECT_FALSE(root.createSubKey("Bad\nName"));
}

TEST(Registry, FailuresAreReportedByStatus)
{
    SettingsSandbox sandbox;
    RegistryKey key = RegistryKey::localMachine().createSubKey("K");
    key.setString("Text", "t");
    key.setNumber("Number", 5);

    std::string text = "kept";
    std::uint32_t number = 9;
    EXPECT_EQ(key.getString("Missing", text), RegistryStatus::NotFound);
    // Reading a number value as a string gives WrongType rather than a conversion.
    EXPECT_EQ(key.getString("Number", text), RegistryStatus::WrongType);
    EXPECT_EQ(key.getNumber("Text", number), RegistryStatus::WrongType);
    // Failed reads leave the output variables as they were.
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(number, 9u);

    // A default-constructed key is closed: it tests false, each value call tried here reports
    // KeyClosed, and opening or creating from it gives another closed key.
    RegistryKey closed;
    EXPECT_FALSE(closed);
    EXPECT_EQ(closed.getString("Text", text), RegistryStatus::KeyClosed);
    EXPECT_EQ(closed.setNumber("Number", 1), RegistryStatus::KeyClosed);
    EXPECT_FALSE(closed.createSubKey("X"));
    EXPECT_FALSE(closed.openSubKey("X"));

    // A settings file that cannot be read is neither read nor replaced.
    fs::remove(sandbox.settingsFile());
    fs::create_directory(sandbox.settingsFile());
    EXPECT_EQ(key.getString("Text", text), RegistryStatus::StoreFailed);
    EXPECT_EQ(key.setString("Text", "new"), RegistryStatus::StoreFailed);
    // Creating a key from a root fails as well and gives a closed key.
    EXPECT_FALSE(RegistryKey::localMachine().createSubKey("Other"));
    EXPECT_TRUE(fs::is_directory(sandbox.settingsFile()));
}

TEST(Registry, AnyTextSurvivesTheFileAndWritesLeaveNoTemporaryFiles)
{
    SettingsSandbox sandbox;
    // The texts cover escapes, line ends, tabs, control bytes, an embedded NUL (the length 13
    // keeps it), invalid UTF-8, edge spaces, and lines shaped like a key header or a comment.
    const std::string texts[] = {"", "plain", "quote \" and backslash \\ and \\\"", "lines\n\r\nand\ttabs",
                                 std::string("nul \0 and \x01\x1f\x7f", 13), "caf\xc3\xa9 \xff",
                                 "  padded  ", "[not a key]", "; not a comment"};
    RegistryKey key = RegistryKey::currentUser().createSubKey("Texts");
    int index = 0;
    for (const std::string& text : texts)
        ASSERT_EQ(key.setString("Name \"" + std::to_string(index++) + "\"\n", text), RegistryStatus::Success);

    index = 0;
    for (const std::string& text : texts)
    {
        std::string back;
        EXPECT_EQ(key.getString("Name \"" + std::to_string(index++) + "\"\n", back), RegistryStatus::Success);
        EXPECT_EQ(back, text);
    }
    std::vector<std::string> files;
    // Only the settings file may remain in the folder under configHome, which shows that no write
    // left a temporary file behind.
    for (const auto& entry : fs::directory_iterator(sandbox.configHome() + "/quillfair"))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"settings"});
}

TEST(SettingsFile, ParsesLeniently)
{
    SettingsFile file;
    // This input exercises each lenient rule. A value before any key line is dropped, and CRLF
    // ends and spaces around an entry are accepted. \x41 is read as an escape. A dword of nine
    // digits, or an unterminated string, drops that value. Stray lines are skipped, and "[]"
    // starts the root key, which is named empty.
    file.parse("\"before\"=\"any key: dropped\"\r\n"
               "[A\\B]\r\n"
               "  \"Text\" = \"x\\x41\"  \r\n"
               "\"Number\"=dword:FFFFFFFF\n"
               "\"TooLong\"=dword:123456789\n"
               "\"Bad\"=\"unterminated\n"
               "garbage line\n"
               "# comment\n"
               "[]\n"
               "\"RootValue\"=dword:1\n");
    // Key A was never written as a header, yet it exists as the parent of A\B.
    EXPECT_TRUE(file.hasKey("A"));
    ASSERT_NE(file.findValue("A\\B", "Text"), nullptr);
    EXPECT_EQ(file.findValue("A\\B", "Text")->text, "xA");
    ASSERT_NE(file.findValue("a\\b", "number"), nullptr);
    EXPECT_EQ(file.findValue("A\\B", "Number")->number, 0xFFFFFFFFu);
    EXPECT_EQ(file.findValue("A\\B", "TooLong"), nullptr);
    EXPECT_EQ(file.findValue("A\\B", "Bad"), nullptr);
    EXPECT_EQ(file.findValue("", "before"), nullptr);
    ASSERT_NE(file.findValue("", "RootValue"), nullptr);

    // Text written from the parsed file parses back to the same text, so writing is stable over a
    // round trip.
    SettingsFile again;
    again.parse(file.toText());
    EXPECT_EQ(again.toText(), file.toText());
}

TEST(Registry, ClassesRootIsTheClassesKeyAndItsDefaultValueIsNamedEmpty)
{
    SettingsSandbox sandbox;
    RegistryKey server = RegistryKey::classesRoot().createSubKey("CLSID\\{X}\\InprocServer32");
    ASSERT_TRUE(server);
    // classesRoot is the key Software\Classes, so created paths carry that prefix.
    EXPECT_EQ(server.path(), "Software\\Classes\\CLSID\\{X}\\InprocServer32");
    // The empty name is the key's default value.
    EXPECT_EQ(server.setString("", "/lib/x.so"), RegistryStatus::Success);

    std::string value;
    const RegistryKey again = RegistryKey::currentUser().openSubKey("SOFTWARE\\CLASSES\\clsid\\{x}\\inprocserver32");
    EXPECT_EQ(again.getString("", value), RegistryStatus::Success);
    EXPECT_EQ(value, "/lib/x.so");
}

TEST(Registry, DeletingAKeyTakesItsWholeSubtreeAndNothingElse)
{
    SettingsSandbox sandbox;
    RegistryKey classes = RegistryKey::classesRoot();
    // Names that sort between the key and its subkeys ("{A} b", "{A}!")
    // must survive, as must the key's parent and siblings.
    for (const char* path : {"CLSID\\{A}\\InprocServer32", "CLSID\\{A}\\ProgID\\Deep", "CLSID\\{A} b\\Kept",
                             "CLSID\\{A}!", "CLSID\\{B}", "Other"})
        ASSERT_TRUE(classes.createSubKey(path)) << path;
    classes.openSubKey("CLSID\\{A}").setString("", "the class");

    // The path is matched without regard to case, and the whole subtree goes with the key.
    EXPECT_EQ(classes.deleteSubKeyTree("clsid\\{a}"), RegistryStatus::Success);

    EXPECT_FALSE(classes.openSubKey("CLSID\\{A}"));
    EXPECT_FALSE(classes.openSubKey("CLSID\\{A}\\ProgID\\Deep"));
    std::vector<std::string> names;
    // getSubKeyNames lists only direct children, in byte order: space, then '!', then 'B'. The
    // second call replaces the list rather than adding to it.
    ASSERT_EQ(classes.openSubKey("CLSID").getSubKeyNames(names), RegistryStatus::Success);
    EXPECT_EQ(names, (std::vector<std::string>{"{A} b", "{A}!", "{B}"}));
    ASSERT_EQ(classes.getSubKeyNames(names), RegistryStatus::Success);
    EXPECT_EQ(names, (std::vector<std::string>{"CLSID", "Other"}));

    // Once deleted, the key gives NotFound; an empty path names no subkey and also gives NotFound.
    EXPECT_EQ(classes.deleteSubKeyTree("CLSID\\{A}"), RegistryStatus::NotFound);
    EXPECT_EQ(classes.deleteSubKeyTree(""), RegistryStatus::NotFound);
    EXPECT_EQ(RegistryKey().deleteSubKeyTree("CLSID"), RegistryStatus::KeyClosed);

    fs::remove(sandbox.settingsFile());
    fs::create_directory(sandbox.settingsFile());
    // A store that cannot be read makes both deletion and listing fail.
    EXPECT_EQ(classes.deleteSubKeyTree("CLSID"), RegistryStatus::StoreFailed);
    EXPECT_EQ(classes.getSubKeyNames(names), RegistryStatus::StoreFailed);
}
