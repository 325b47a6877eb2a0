/*
 * Exercises PropertySetStore, which maps scheme names to property sets, each backed by a .qfs file
 * in one folder. read loads the folder's scheme files in file-name order, and insert and erase
 * change only memory. write then brings the folder in line by rewriting edited files in place,
 * creating files for new schemes and deleting files of erased ones. The tests also pin down which
 * files the store treats as its own, how read-only files are protected, what a failed read or
 * write leaves behind, and how validFilename turns arbitrary scheme names into safe, unique file
 * names.
 */
#include "VantleUI_PropertySetStore.h"
#include "Vantle_UnwritablePropertySet.h"
#include "support/SchemeFiles.h"
#include "support/SettingsSandbox.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using VantleUI::PropertySetStore;
using Files = std::vector<std::string>;

namespace {

class SchemeFolder : public ::testing::Test
{
protected:
    // Joins with a plain slash, matching the form the ReadError path is compared against below.
    std::string file(const std::string& name) const { return folder_.path() + "/" + name; }
    Files files() const { return folderContents(folder_.path()); }
    PropertySetStore readStore() const
    {
        // Builds a fresh store on the fixture folder and reads it; calling this again gives a
        // second, independent view of what is on disk.
        PropertySetStore store(folder_.path());
        store.read();
        return store;
    }

    // A fixture instance exists per test, so each test starts from its own TemporaryFolder.
    TemporaryFolder folder_;
};

int valueOf(const PropertySetStore& store, const std::string& name)
{
    // Returns -1 for a name the store lacks, else the value schemeValue reads from the entry's
    // set; the lookup goes through find, so names match case-sensitively.
    const auto entry = store.find(name);
    return entry == store.end() ? -1 : schemeValue(entry->set);
}

} // namespace

TEST(PropertySetStorePath, SeparatorAndEmptyPath)
{
    // The constructor appends a slash when the path lacks one and leaves an empty path empty,
    // while setPath stores its argument as given, without adding a slash.
    EXPECT_EQ(PropertySetStore("/tmp/schemes").path(), "/tmp/schemes/");
    EXPECT_EQ(PropertySetStore("/tmp/schemes/").path(), "/tmp/schemes/");
    EXPECT_EQ(PropertySetStore("").path(), "");
    PropertySetStore store;
    store.setPath("/tmp/x");
    EXPECT_EQ(store.path(), "/tmp/x");

    // Without a folder there is nothing to read, list or write.
    PropertySetStore empty;
    // A default-built store has no folder: read and write do nothing and raise nothing, and no
    // files are listed, yet insert still works in memory.
    empty.insert(makeScheme("A"));
    EXPECT_NO_THROW(empty.read());
    EXPECT_NO_THROW(empty.write());
    EXPECT_TRUE(empty.findPSFiles().empty());
    EXPECT_EQ(empty.count("A"), 1);
}

TEST_F(SchemeFolder, ReadInsertEraseWriteWithTheFilesOnDiskAfterEach)
{
    writeSchemeFile(file("Mine.qfs"), makeScheme("Mine", 1));
    writeSchemeFile(file("Other.qfs"), makeScheme("Other", 2));
    writeTextFile(file("notes.txt"), "not a scheme");
    // Only regular .qfs files are read: the text file and the directory named folder.qfs are both
    // skipped, which leaves two schemes.
    fs::create_directory(file("folder.qfs"));

    PropertySetStore store = readStore();
    EXPECT_EQ(store.size(), 2);
    EXPECT_EQ(store.findPSFiles(), (Files{"Mine.qfs", "Other.qfs"}));
    EXPECT_EQ(valueOf(store, "Mine"), 1);
    EXPECT_FALSE(store.find("Mine")->readOnly);
    EXPECT_EQ(store.count("mine"), 0) << "lookups are case sensitive";

    store.insert(makeScheme("Mine2", 3));
    EXPECT_EQ(files(), (Files{"Mine.qfs", "Other.qfs", "folder.qfs", "notes.txt"})) << "insert writes nothing";
    // write creates a file for the new scheme, named from the scheme name plus .qfs, and leaves
    // the foreign files alone.
    store.write();
    EXPECT_EQ(files(), (Files{"Mine.qfs", "Mine2.qfs", "Other.qfs", "folder.qfs", "notes.txt"}));
    EXPECT_EQ(readSchemeFile(file("Mine2.qfs")), makeScheme("Mine2", 3));

    // Erasing drops the entry at once but leaves deleting Mine.qfs to the next write.
    store.erase("Mine");
    EXPECT_EQ(store.count("Mine"), 0);
    EXPECT_TRUE(fs::exists(file("Mine.qfs"))) << "the file goes at the next write";
    store.write();
    EXPECT_EQ(files(), (Files{"Mine2.qfs", "Other.qfs", "folder.qfs", "notes.txt"}));

    // What is on disk reads back as the store.
    PropertySetStore again = readStore();
    EXPECT_EQ(again.size(), 2);
    EXPECT_EQ(valueOf(again, "Mine2"), 3);
    EXPECT_EQ(valueOf(again, "Other"), 2);
}

TEST_F(SchemeFolder, EditsThroughAnIteratorAreWrittenInPlaceKeepingTheFileMode)
{
    writeSchemeFile(file("Mine.qfs"), makeScheme("Mine", 1), 0600);
    PropertySetStore store = readStore();
    // find returns a mutable entry, so setInt here changes the stored set; write then rewrites
    // Mine.qfs with the new value while its mode stays 0600.
    store.find("Mine")->set.setInt("VALUE", 5);
    store.write();
    EXPECT_EQ(files(), (Files{"Mine.qfs"})) << "no temporary file is left behind";
    EXPECT_EQ(schemeValue(readSchemeFile(file("Mine.qfs"))), 5);
    EXPECT_EQ(modeOf(file("Mine.qfs")), 0600u);
}

TEST_F(SchemeFolder, BuiltInSchemeSurvivesEraseAndWrite)
{
    // Mode 0444 makes read mark the entry readOnly, and that flag shields the file from erase,
    // from write and from a same-name insert.
    writeSchemeFile(file("Default.qfs"), makeScheme("Default", 1), 0444);
    const std::string before = fileText(file("Default.qfs"));

    PropertySetStore store = readStore();
    ASSERT_EQ(store.count("Default"), 1);
    EXPECT_TRUE(store.find("Default")->readOnly);

    store.erase("Default");
    EXPECT_EQ(store.count("Default"), 1) << "erasing a built-in scheme is refused";
    // Even an edit made through an iterator never reaches a read-only file.
    store.find("Default")->set.setInt("VALUE", 9);
    store.write();
    EXPECT_EQ(files(), (Files{"Default.qfs"}));
    EXPECT_EQ(fileText(file("Default.qfs")), before);
    EXPECT_EQ(modeOf(file("Default.qfs")), 0444u);

    // Inserting a scheme of the built-in's name changes nothing either.
    store.insert(makeScheme("Default", 7));
    store.write();
    EXPECT_EQ(files(), (Files{"Default.qfs"}));
    EXPECT_EQ(fileText(file("Default.qfs")), before);
}

TEST_F(SchemeFolder, MalformedSchemeFileGivesTheReadErrorNamingItsPath)
{
    writeSchemeFile(file("Good.qfs"), makeScheme("Good"));
    PropertySetStore store = readStore();
    ASSERT_EQ(store.size(), 1);

    // Four files the reader rejects: a wrong type header, no content at all, a different version
    // number, and a malformed entry line.
    const std::pair<const char*, const char*> malformed[] = {
        {"Bad.qfs", "Not::A::Scheme\n1\n\"Bad\"\n"},
        {"Empty.qfs", ""},
        {"Version.qfs", "Vantle::PropertySet\n2\n\"V\"\n"},
        {"Tag.qfs", "Vantle::PropertySet\n1\n\"T\"\n4 KEY 1\n"},
    };
    for (const auto& bad : malformed)
    {
        writeTextFile(file(bad.first), bad.second);
        try
        {
            // Each read meets the bad file and throws ReadError carrying its full path; the checks
            // below show that a failed read leaves the entries already held untouched.
            store.read();
            ADD_FAILURE() << bad.first << " was read";
        }
        catch (const PropertySetStore::ReadError& error)
        {
            EXPECT_EQ(error.path(), folder_.path() + "/" + bad.first);
        }
        // The store keeps what it held before.
        EXPECT_EQ(store.size(), 1);
        EXPECT_EQ(store.count("Good"), 1);
        // Removing the bad file before the next case means each case meets exactly one malformed
        // file.
        fs::remove(file(bad.first));
    }
}

TEST_F(SchemeFolder, WriteFailingPartWayLeavesAReadableStore)
{
    // All three schemes start at 1; afterwards the store holds A and B edited to 2 and a new D,
    // with C erased.
    for (const char* name : {"A", "B", "C"})
        writeSchemeFile(file(std::string(name) + ".qfs"), makeScheme(name, 1));
    PropertySetStore store = readStore();
    store.erase("C");
    store.insert(makeScheme("D", 2));
    for (const char* name : {"A", "B"})
        store.find(name)->set.setInt("VALUE", 2);

    // B's file cannot be replaced: a folder has taken its name.
    fs::remove(file("B.qfs"));
    // With a directory in the place of B.qfs, rewriting B fails.
    fs::create_directory(file("B.qfs"));
    try
    {
        store.write();
        ADD_FAILURE() << "the write succeeded";
    }
    catch (const PropertySetStore::WriteError& error)
    {
        EXPECT_EQ(error.path(), file("B.qfs"));
    }
    // A was written whole, nothing was deleted yet, no temporary file is
    // left, and the folder reads as a store.
    EXPECT_EQ(files(), (Files{"A.qfs", "B.qfs", "C.qfs"}));
    EXPECT_EQ(schemeValue(readSchemeFile(file("A.qfs"))), 2);
    PropertySetStore after = readStore();
    EXPECT_EQ(after.size(), 2);
    EXPECT_EQ(valueOf(after, "A"), 2);
    EXPECT_EQ(valueOf(after, "C"), 1);
    // The store in memory is as it was before the write.
    EXPECT_EQ(store.size(), 3);
    EXPECT_EQ(valueOf(store, "B"), 2);

    // Once the way is clear the same store writes everything.
    fs::remove(file("B.qfs"));
    store.write();
    EXPECT_EQ(files(), (Files{"A.qfs", "B.qfs", "D.qfs"}));
}

TEST_F(SchemeFolder, FileMadeReadOnlySinceReadingIsNeitherRewrittenNorDeleted)
{
    writeSchemeFile(file("A.qfs"), makeScheme("A", 1));
    writeSchemeFile(file("B.qfs"), makeScheme("B", 1));
    PropertySetStore store = readStore();
    // The files turn read-only only after read, so their entries are not flagged readOnly: editing
    // A makes write throw WriteError without changing the file, while erasing both lets write
    // finish yet leaves both files in place.
    chmod(file("A.qfs").c_str(), 0444);
    chmod(file("B.qfs").c_str(), 0444);
    const std::string aBefore = fileText(file("A.qfs"));

    store.find("A")->set.setInt("VALUE", 2);
    EXPECT_THROW(store.write(), PropertySetStore::WriteError);
    EXPECT_EQ(fileText(file("A.qfs")), aBefore);

    store.erase("A");
    store.erase("B");
    store.write();
    EXPECT_EQ(files(), (Files{"A.qfs", "B.qfs"}));
}

TEST_F(SchemeFolder, SchemeTheFormatCannotHoldChangesNothingOnDisk)
{
    writeSchemeFile(file("A.qfs"), makeScheme("A", 1));
    PropertySetStore store = readStore();
    store.find("A")->set.setInt("VALUE", 2);
    store.insert(makeScheme("two\nlines"));
    // A name holding a newline cannot be written in the scheme format; write throws
    // UnwritablePropertySet before any file is touched, so even A's edit to 2 is not saved.
    EXPECT_THROW(store.write(), Vantle::UnwritablePropertySet);
    EXPECT_EQ(files(), (Files{"A.qfs"}));
    EXPECT_EQ(schemeValue(readSchemeFile(file("A.qfs"))), 1);
}

TEST_F(SchemeFolder, InsertingAnExistingNameLeavesExactlyOneFile)
{
    writeSchemeFile(file("Mine.qfs"), makeScheme("Mine", 1));
    PropertySetStore store = readStore();

    // Inserting under a name already present is ignored rather than treated as a replacement.
    store.insert(makeScheme("Mine", 2));
    EXPECT_EQ(valueOf(store, "Mine"), 1) << "the present entry stays";
    store.write();
    EXPECT_EQ(files(), (Files{"Mine.qfs"}));
    EXPECT_EQ(schemeValue(readSchemeFile(file("Mine.qfs"))), 1);

    // Replacing is erase, then insert: the scheme keeps its one file.
    store.erase("Mine");
    store.insert(makeScheme("Mine", 2));
    store.write();
    EXPECT_EQ(files(), (Files{"Mine.qfs"}));
    EXPECT_EQ(schemeValue(readSchemeFile(file("Mine.qfs"))), 2);

    // Renaming is erase, then insert under the new name.
    store.erase("Mine");
    store.insert(makeScheme("Yours", 2));
    store.write();
    EXPECT_EQ(files(), (Files{"Yours.qfs"}));
}

TEST_F(SchemeFolder, FilesTheStoreDoesNotOwnAreNeverTouched)
{
    // Two files hold schemes of one name: the first in file-name order is
    // loaded; the other is not the store's.
    writeSchemeFile(file("A.qfs"), makeScheme("Same", 1));
    writeSchemeFile(file("B.qfs"), makeScheme("Same", 2));
    const std::string duplicate = fileText(file("B.qfs"));
    PropertySetStore store = readStore();
    EXPECT_EQ(store.size(), 1);
    EXPECT_EQ(valueOf(store, "Same"), 1);

    // A stray scheme file appears after the store was read.
    writeSchemeFile(file("Stray.qfs"), makeScheme("Stray", 3));
    const std::string stray = fileText(file("Stray.qfs"));

    store.find("Same")->set.setInt("VALUE", 4);
    store.write();
    EXPECT_EQ(fileText(file("B.qfs")), duplicate);
    EXPECT_EQ(fileText(file("Stray.qfs")), stray);
    EXPECT_EQ(schemeValue(readSchemeFile(file("A.qfs"))), 4);

    // New schemes do not take the names of files that are not the store's.
    store.insert(makeScheme("B"));
    store.insert(makeScheme("Stray"));
    store.write();
    EXPECT_EQ(fileText(file("B.qfs")), duplicate);
    EXPECT_EQ(fileText(file("Stray.qfs")), stray);
    EXPECT_EQ(files(), (Files{"1.qfs", "A.qfs", "B.qfs", "Stra1.qfs", "Stray.qfs"}));

    // Erasing Same deletes only A.qfs, the file it was read from; B.qfs stays.
    store.erase("Same");
    store.write();
    EXPECT_EQ(files(), (Files{"1.qfs", "B.qfs", "Stra1.qfs", "Stray.qfs"}));
}

TEST_F(SchemeFolder, NewSchemeWhoseFileNameWasTakenSinceInsertMovesAside)
{
    PropertySetStore store = readStore();
    store.insert(makeScheme("Fresh", 1));
    writeTextFile(file("Fresh.qfs"), "someone else's file");
    // Fresh.qfs appears between insert and write, so the name is checked against the disk when
    // writing, and the scheme goes to Fres1.qfs while the other file stays intact.
    store.write();
    EXPECT_EQ(fileText(file("Fresh.qfs")), "someone else's file");
    EXPECT_EQ(files(), (Files{"Fres1.qfs", "Fresh.qfs"}));
    EXPECT_EQ(readSchemeFile(file("Fres1.qfs")), makeScheme("Fresh", 1));
}

TEST_F(SchemeFolder, ReadingOrderIsFixedSoTheSameDuplicateAlwaysWins)
{
    // Created in reverse order: the listing order of the file system does
    // not decide which file is loaded.
    for (const char* name : {"z.qfs", "m.qfs", "a.qfs"})
        writeSchemeFile(file(name), makeScheme("Same", name[0]));
    EXPECT_EQ(readStore().findPSFiles(), (Files{"a.qfs", "m.qfs", "z.qfs"}));
    EXPECT_EQ(valueOf(readStore(), "Same"), 'a');
}

TEST_F(SchemeFolder, FileNamesAreUniqueAndCaseSensitive)
{
    PropertySetStore store(folder_.path());
    store.insert(makeScheme("a:b"));
    // ':' and '|' both become '_', so a|b collides with a_b.qfs and gets a_1.qfs; mine and Mine
    // stay two files because names are compared case-sensitively.
    store.insert(makeScheme("a|b"));
    store.insert(makeScheme("mine"));
    store.insert(makeScheme("Mine"));
    store.write();
    EXPECT_EQ(files(), (Files{"Mine.qfs", "a_1.qfs", "a_b.qfs", "mine.qfs"}));

    // The counter replaces characters at the end of the name part, the
    // tenth attempt two of them; files on disk count as taken.
    for (const char* taken : {"Min1.qfs", "Min2.qfs", "Min3.qfs", "Min4.qfs", "Min5.qfs", "Min6.qfs", "Min7.qfs",
                              "Min8.qfs", "Min9.qfs"})
        writeTextFile(file(taken), "");
    PropertySetStore other(folder_.path());
    // Mine.qfs and Min1 to Min9 are taken, so the tenth counter, 10, replaces the last two
    // characters to give Mi10.qfs; other was never read, so only the files on disk mark these
    // names as taken.
    EXPECT_EQ(other.validFilename("Mine"), "Mi10.qfs");
    EXPECT_EQ(other.validFilename("x"), "x.qfs");

    // A name part shorter than the counter becomes the counter.
    writeTextFile(file("x.qfs"), "");
    for (int n = 1; n <= 9; ++n)
        writeTextFile(file(std::to_string(n) + ".qfs"), "");
    // x.qfs and 1.qfs to 9.qfs are taken, and the two-digit counter is longer than x, so the whole
    // name part becomes 10.
    EXPECT_EQ(other.validFilename("x"), "10.qfs");
}

TEST(PropertySetStoreFileNames, HostileSchemeNames)
{
    // The name part is cut to at most 251 bytes so that, with .qfs, the whole stays within 255.
    // a300 keeps 251 bytes, e150 (300 bytes) keeps 250 and smiley70 (280 bytes) keeps 248, so a
    // cut falls between characters, while the bytes of notUtf8, which form no UTF-8, are cut at
    // 251. The ..x past 251 b's is dropped, and 250 c's plus a dot end in _.
    const std::string a300(300, 'a');
    std::string e150; // 150 two-byte characters
    std::string smiley70; // 70 four-byte characters
    for (int i = 0; i < 150; ++i)
        e150 += "\xC3\xA9";
    for (int i = 0; i < 70; ++i)
        smiley70 += "\xF0\x9F\x98\x80";
    const std::string notUtf8(300, '\x80');

    // Control bytes, slashes, backslashes and the characters <, >, |, : and ? each become _, each
    // pair of dots becomes one _ (v1..2 gives v1_2, ... gives __), and a leading, trailing or lone
    // dot becomes _, as does the empty name, while blanks, *, quotes and non-ASCII bytes pass
    // through.
    const std::pair<std::string, std::string> cases[] = {
        {"My Scheme", "My Scheme.qfs"},
        {"a<b>c", "a_b_c.qfs"},
        {"v1..2", "v1_2.qfs"},
        {"What?", "What_.qfs"},
        {"a/b\\c|d:e", "a_b_c_d_e.qfs"},
        {"../../etc/passwd", "____etc_passwd.qfs"},
        {"/etc/passwd", "_etc_passwd.qfs"},
        {"..", "_.qfs"},
        {".", "_.qfs"},
        {"...", "__.qfs"},
        {"", "_.qfs"},
        {".hidden", "_hidden.qfs"},
        {"end.", "end_.qfs"},
        {"tab\there\nnewline\rcr", "tab_here_newline_cr.qfs"},
        {std::string("nul\0byte", 8), "nul_byte.qfs"},
        {"del\x7f", "del_.qfs"},
        {"star* \"quote\"", "star* \"quote\".qfs"},
        {"D\xC3\xBCsseldorf \xE2\x82\xAC", "D\xC3\xBCsseldorf \xE2\x82\xAC.qfs"},
        {a300, std::string(251, 'a') + ".qfs"},
        {e150, e150.substr(0, 250) + ".qfs"},
        {smiley70, smiley70.substr(0, 248) + ".qfs"},
        {notUtf8, notUtf8.substr(0, 251) + ".qfs"},
        {std::string(251, 'b') + "..x", std::string(251, 'b') + ".qfs"},
        {std::string(250, 'c') + ".", std::string(250, 'c') + "_.qfs"},
    };
    const PropertySetStore store;
    for (const auto& c : cases)
    {
        const std::string fileName = store.validFilename(c.first);
        EXPECT_EQ(fileName, c.second) << c.first;
        // Whatever the input, each result is checked against the limits a file name must keep: at
        // most 255 bytes, no slash, no .., no leading dot, and no control byte or DEL.
        EXPECT_LE(fileName.size(), 255u);
        EXPECT_EQ(fileName.find('/'), std::string::npos);
        EXPECT_EQ(fileName.find(".."), std::string::npos);
        EXPECT_NE(fileName.front(), '.');
        for (const unsigned char byte : fileName)
            EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << c.first;
    }
}

TEST_F(SchemeFolder, EveryHostileNameRoundTripsThroughItsOwnFile)
{
    // a/b and a_b map to the same file name, as do .. and the empty name, so two of these schemes
    // need counter names; each still reads back under its own scheme name, because the name is
    // stored inside the file.
    const std::string names[] = {"../../escape", "..", "", ".hidden", "tab\t", std::string(300, 'z'), "a/b", "a_b"};
    PropertySetStore store(folder_.path());
    for (const std::string& name : names)
        store.insert(makeScheme(name, static_cast<int>(name.size())));
    store.write();
    // The traversal name stays inside the folder: no escape.qfs appears in its parent.
    EXPECT_FALSE(fs::exists(fs::path(folder_.path()).parent_path() / "escape.qfs"));

    PropertySetStore again = readStore();
    EXPECT_EQ(again.size(), static_cast<int>(std::size(names)));
    for (const std::string& name : names)
        EXPECT_EQ(valueOf(again, name), static_cast<int>(name.size())) << name;
}
