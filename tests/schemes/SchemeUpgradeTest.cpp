/*
 * Tests convertScheme, which moves a scheme's keys from an older layout to the current one and
 * stamps the version, and convertSchemes. convertSchemes converts each old writable scheme in a
 * PropertySetStore, writes the store, and returns a notice naming the old read-only schemes it
 * left as they were. The helpers read values with sentinels ("<absent>", -1), so a missing key
 * shows up in the expected value. A scheme with any version stamp counts as current.
 */
#include "SchemeUpgrade.h"
#include "StringUtil.h"
#include "VantleConstants.h"
#include "VantleMessages.h"
#include "support/SchemeFiles.h"
#include "support/SettingsSandbox.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using VantleUI::PropertySetStore;

namespace {

// The sentinel is returned whenever getString finds no string under the key.
std::string stringOf(const Vantle::PropertySet& scheme, const std::string& key)
{
    std::string value = "<absent>";
    scheme.getString(key, value);
    return value;
}

int intOf(const Vantle::PropertySet& scheme, const std::string& key)
{
    int value = -1;
    scheme.getInt(key, value);
    return value;
}

// Takes the scheme by value, so the caller's set stays old and can be changed and converted again.
Vantle::PropertySet converted(Vantle::PropertySet scheme)
{
    convertScheme(scheme);
    return scheme;
}

Vantle::PropertySet currentScheme(const std::string& name, const std::string& version = "1.2.1")
{
    Vantle::PropertySet scheme(name);
    scheme.setString(QUILLFAIR_VERSION, version);
    return scheme;
}

} // namespace

TEST(SchemeUpgradeSteps, AlignmentSwitchesBecomeLineFeeds)
{
    Vantle::PropertySet old("Old");
    old.setBool(ALIGN_FN_PARAMS_LEFT, true);
    old.setString(WS_BETWEEN_FN_PARAMS, " ");
    old.setBool(ALIGN_CS_FOR_CLAUSES_LEFT, true);
    old.setBool(ALIGN_FN_PARAMS_LEFT_ON_WRAP, true);
    old.setBool(ALIGN_CS_FOR_CLAUSES_LEFT_ON_WRAP, true);
    old.setString(WS_AFTER_DD_NAME, " ");
    const Vantle::PropertySet scheme = converted(old);
    // A left-align switch that is on turns the matching white-space key into a line feed.
    EXPECT_EQ(stringOf(scheme, WS_BETWEEN_FN_PARAMS), "\n");
    // Function-call arguments take the parameters' value as converted.
    EXPECT_EQ(stringOf(scheme, WS_BETWEEN_FN_CALL_ARGS), "\n");
    EXPECT_EQ(stringOf(scheme, WS_BETWEEN_CS_FOR_CLAUSES), "\n");
    // The switches and WS_AFTER_DD_NAME are removed from every converted scheme.
    for (const std::string* gone : {&ALIGN_FN_PARAMS_LEFT, &ALIGN_CS_FOR_CLAUSES_LEFT, &ALIGN_FN_PARAMS_LEFT_ON_WRAP,
                                    &ALIGN_CS_FOR_CLAUSES_LEFT_ON_WRAP, &WS_AFTER_DD_NAME})
        EXPECT_FALSE(scheme.has(*gone)) << *gone;

    // Switched off, they leave the white space as it was.
    old.setBool(ALIGN_FN_PARAMS_LEFT, false);
    old.setBool(ALIGN_CS_FOR_CLAUSES_LEFT, false);
    const Vantle::PropertySet off = converted(old);
    EXPECT_EQ(stringOf(off, WS_BETWEEN_FN_PARAMS), " ");
    EXPECT_EQ(stringOf(off, WS_BETWEEN_FN_CALL_ARGS), " ");
    EXPECT_EQ(stringOf(off, WS_BETWEEN_CS_FOR_CLAUSES), "<absent>");
    EXPECT_FALSE(off.has(ALIGN_FN_PARAMS_LEFT));
}

TEST(SchemeUpgradeSteps, LineWrappingStartsOffWithItsDefaults)
{
    Vantle::PropertySet old("Old");
    old.setInt(RIGHT_MARGIN, 100);
    old.setBool(LINE_WRAP, true);
    // Wrapping is switched off, and RIGHT_MARGIN is reset to 78 even though the old scheme had
    // 100.
    const Vantle::PropertySet scheme = converted(old);
    bool lineWrap = true;
    EXPECT_TRUE(scheme.getBool(LINE_WRAP, lineWrap));
    EXPECT_FALSE(lineWrap);
    const std::pair<const std::string*, int> ints[] = {
        {&RIGHT_MARGIN, 78},      {&COMMA_WRAP_STYLE, 2},  {&EXPR_WRAP_STYLE, 2}, {&LIST_WRAP_STRATEGY, 1},
        {&SHIFT_WRAP_STYLE, 1},   {&WRAP_STYLE, 1},        {&WRAP_INDENT, 0},     {&LINE_WRAP_DO_NOT_FORMAT, 0},
        {&DATA_DO_NOT_FORMAT, 0},
    };
    for (const auto& expected : ints)
        EXPECT_EQ(intOf(scheme, *expected.first), expected.second) << *expected.first;
    // Stored as ints, so readers asking for a bool or a white-space text
    // find them absent.
    bool flag = false;
    std::string text;
    EXPECT_FALSE(scheme.getBool(LINE_WRAP_DO_NOT_FORMAT, flag));
    EXPECT_FALSE(scheme.getBool(DATA_DO_NOT_FORMAT, flag));
    EXPECT_FALSE(scheme.getString(WRAP_INDENT, text));
}

TEST(SchemeUpgradeSteps, DataBracesCommasAndCallsTakeOverOlderSettings)
{
    Vantle::PropertySet old("Old");
    old.setString(GLOBAL_WS_BEFORE_OPEN_BRACE, "\n");
    old.setString(GLOBAL_INDENT_CONTENT, "\t");
    old.setString(WS_AFTER_FN_NAME, " ");
    old.setString(WS_BEFORE_FN_COMMA, " ");
    const Vantle::PropertySet scheme = converted(old);
    EXPECT_EQ(stringOf(scheme, WS_BEFORE_DD_OPEN_BRACE), "\n");
    EXPECT_EQ(stringOf(scheme, INDENT_DD_CONTENT), "\t");
    // Each data-brace and indent key copies its global counterpart, or "" when that key is absent.
    EXPECT_EQ(stringOf(scheme, WS_AFTER_DD_OPEN_BRACE), "") << "global key absent";
    EXPECT_EQ(stringOf(scheme, WS_BEFORE_DD_CLOSE_BRACE), "");
    EXPECT_EQ(stringOf(scheme, WS_BETWEEN_DD_ELEMENTS), " ");
    // Every comma key ends up "", including WS_BEFORE_FN_COMMA, which the old scheme set to " ".
    for (const std::string* comma : {&GLOBAL_WS_BEFORE_COMMA, &WS_BEFORE_CLASS_INITS_COMMA, &WS_BEFORE_DD_COMMA,
                                     &WS_BEFORE_ENUM_COMMA, &WS_BEFORE_FN_CALL_COMMA, &WS_BEFORE_FN_COMMA,
                                     &WS_BEFORE_TP_COMMA, &WS_BEFORE_BASE_CLAUSES_COMMA})
        EXPECT_EQ(stringOf(scheme, *comma), "") << *comma;
    EXPECT_EQ(stringOf(scheme, WS_AFTER_FN_CALL_NAME), " ");

    // With no source keys, the call-name and call-argument keys are still created, as "".
    const Vantle::PropertySet bare = converted(Vantle::PropertySet("Bare"));
    EXPECT_EQ(stringOf(bare, WS_AFTER_FN_CALL_NAME), "");
    EXPECT_EQ(stringOf(bare, WS_BETWEEN_FN_CALL_ARGS), "");
}

TEST(SchemeUpgradeSteps, OldKeysAreRenamed)
{
    Vantle::PropertySet old("Old");
    old.setInt(SPACES_PER_TAB, 8);
    old.setInt(TAB_SIZE, 4);
    const std::pair<const std::string*, const std::string*> renamed[] = {
        {&WS_AFTER_CLASS_HEAD, &WS_BEFORE_CLASS_OPEN_BRACE}, {&WS_AFTER_NS_HEAD, &WS_BEFORE_NS_OPEN_BRACE},
        {&WS_AFTER_ENUM_HEAD, &WS_BEFORE_ENUM_OPEN_BRACE},   {&WS_AFTER_FN_HEAD, &WS_BEFORE_FN_OPEN_BRACE},
        {&WS_AFTER_CS_HEAD, &WS_BEFORE_CS_OPEN_BRACE},
    };
    for (const auto& rename : renamed)
    {
        old.setString(*rename.first, "\n" + *rename.first);
        old.setString(*rename.second, "replaced");
    }
    const Vantle::PropertySet scheme = converted(old);
    // The old SPACES_PER_TAB value 8 replaces TAB_SIZE 4, and each renamed key overwrites the
    // "replaced" value of its new name.
    EXPECT_EQ(intOf(scheme, TAB_SIZE), 8);
    EXPECT_FALSE(scheme.has(SPACES_PER_TAB));
    for (const auto& rename : renamed)
    {
        EXPECT_EQ(stringOf(scheme, *rename.second), "\n" + *rename.first);
        EXPECT_FALSE(scheme.has(*rename.first)) << *rename.first;
    }

    // Without the old keys the new ones stay as they were.
    Vantle::PropertySet newer("Newer");
    newer.setInt(TAB_SIZE, 4);
    newer.setString(WS_BEFORE_NS_OPEN_BRACE, " ");
    const Vantle::PropertySet kept = converted(newer);
    EXPECT_EQ(intOf(kept, TAB_SIZE), 4);
    EXPECT_EQ(stringOf(kept, WS_BEFORE_NS_OPEN_BRACE), " ");
    EXPECT_EQ(stringOf(kept, WS_BEFORE_CLASS_OPEN_BRACE), "<absent>");
}

TEST(SchemeUpgradeSteps, VersionStamp)
{
    EXPECT_EQ(stringOf(converted(Vantle::PropertySet("Old")), QUILLFAIR_VERSION), "1.2.1");
}

class SchemeUpgradeStore : public ::testing::Test
{
protected:
    std::string file(const std::string& name) const { return folder_.path() + "/" + name; }
    // Reads a fresh store from the folder, so every test sees what is on disk.
    PropertySetStore readStore() const
    {
        PropertySetStore store(folder_.path());
        store.read();
        return store;
    }

    TemporaryFolder folder_;
};

TEST_F(SchemeUpgradeStore, OldWritableSchemesAreConvertedAndWrittenOthersAreLeft)
{
    Vantle::PropertySet old("Old");
    old.setInt(RIGHT_MARGIN, 100);
    writeSchemeFile(file("Old.qfs"), old);
    // Version "0.9" still counts as current, so this file must stay as it is.
    writeSchemeFile(file("Current.qfs"), currentScheme("Current", "0.9")); // any version counts as current
    // Mode 0444 makes Classic read-only; being old, it is named in the notice.
    writeSchemeFile(file("Classic.qfs"), Vantle::PropertySet("Classic"), 0444);
    const std::string classicBefore = fileText(file("Classic.qfs"));

    PropertySetStore store = readStore();
    const std::string notice = convertSchemes(store);
    // With one scheme left unconverted, the notice is the singular message with its name.
    EXPECT_EQ(notice, Base::formatString(MSG_SCHEME_NOT_CONVERTED.c_str(), "Classic"));
    EXPECT_NE(notice.find("The scheme 'Classic' was created using a previous version of Quillfair C++."),
              std::string::npos);

    // The old writable scheme is converted in memory and on disk, with the
    // int lines and the version stamp in its file.
    EXPECT_EQ(store.find("Old")->set, converted(old));
    EXPECT_EQ(readSchemeFile(file("Old.qfs")), converted(old));
    const std::string oldText = fileText(file("Old.qfs"));
    // In the file, int values start with 2 and strings with 3, as these expected lines show.
    for (const char* line : {"\n2 WRAP_INDENT 0\n", "\n2 LINE_WRAP_DO_NOT_FORMAT 0\n", "\n2 DATA_DO_NOT_FORMAT 0\n",
                             "\n2 RIGHT_MARGIN 78\n", "\n3 QUILLFAIR_VERSION \"1.2.1\"\n"})
        EXPECT_NE(oldText.find(line), std::string::npos) << line;

    // The current scheme keeps its properties; the read-only old one is
    // neither changed nor rewritten.
    EXPECT_EQ(readSchemeFile(file("Current.qfs")), currentScheme("Current", "0.9"));
    EXPECT_EQ(store.find("Classic")->set, Vantle::PropertySet("Classic"));
    EXPECT_EQ(fileText(file("Classic.qfs")), classicBefore);

    // Converted once, the store has nothing left to convert.
    const std::string oldAfter = fileText(file("Old.qfs"));
    // Classic is still old, so the notice repeats, but Old is now current and its file is not
    // rewritten.
    EXPECT_EQ(convertSchemes(store), notice);
    EXPECT_EQ(fileText(file("Old.qfs")), oldAfter);
}

TEST_F(SchemeUpgradeStore, NothingIsWrittenWhenNoWritableSchemeIsOld)
{
    // A hand-written current scheme: a rewrite would drop its comment.
    const std::string handWritten = "# kept as written\nVantle::PropertySet\n1\n\"Mine\"\n3 QUILLFAIR_VERSION \"1.0\"\n";
    writeTextFile(file("Mine.qfs"), handWritten);
    writeSchemeFile(file("Alpha.qfs"), Vantle::PropertySet("Alpha"), 0444);
    writeSchemeFile(file("Beta.qfs"), Vantle::PropertySet("Beta"), 0444);

    PropertySetStore store = readStore();
    const std::string notice = convertSchemes(store);
    EXPECT_EQ(fileText(file("Mine.qfs")), handWritten);
    // Each name is followed by "\r\n" in the plural message.
    EXPECT_EQ(notice, Base::formatString(MSG_SCHEMES_NOT_CONVERTED.c_str(), "Alpha\r\nBeta\r\n"));
    EXPECT_EQ(notice.substr(0, notice.find("The files")),
              "The following schemes were created using a previous version of Quillfair C++:\r\nAlpha\r\nBeta\r\n");

    // Nothing old at all: nothing to say.
    PropertySetStore current(folder_.path());
    current.insert(currentScheme("New"));
    EXPECT_EQ(convertSchemes(current), "");
    EXPECT_FALSE(fs::exists(file("New.qfs")));
}

TEST_F(SchemeUpgradeStore, WriteFailureLeavesTheConversionsInMemory)
{
    writeSchemeFile(file("Old.qfs"), Vantle::PropertySet("Old"));
    PropertySetStore store = readStore();
    fs::remove(file("Old.qfs"));
    // A folder where the file should be makes the store's write throw WriteError.
    fs::create_directory(file("Old.qfs"));
    EXPECT_THROW(convertSchemes(store), PropertySetStore::WriteError);
    // The throw comes after conversion, so the scheme in memory already carries the new stamp.
    EXPECT_EQ(stringOf(store.find("Old")->set, QUILLFAIR_VERSION), "1.2.1");

    // A later write saves them.
    fs::remove(file("Old.qfs"));
    store.write();
    EXPECT_EQ(stringOf(readSchemeFile(file("Old.qfs")), QUILLFAIR_VERSION), "1.2.1");
}
