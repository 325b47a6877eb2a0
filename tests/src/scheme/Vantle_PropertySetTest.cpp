/*
 * Tests the text form and the key-value interface of PropertySet. Sets are built with typed
 * setters, written to a string stream and read back, and each result is compared by equality with
 * an expected set. Every read starts from the same one-property set, so a failed read shows both
 * in the stream's fail state and in that set coming back unchanged. The texts pin down the format:
 * a header line, a version line and a name line, then one line per property of a numeric tag, a
 * key and a value, with blank lines and "#" lines skipped. Writing refuses names and keys that the
 * format cannot hold, and in that case leaves the stream empty.
 */
#include "Vantle_InvalidPropertyName.h"
#include "Vantle_PropertySet.h"
#include "Vantle_UnwritablePropertySet.h"

#include <gtest/gtest.h>

#include <sstream>

using Vantle::PropertySet;

namespace {

// Checking that the stream stayed good means every caller that compares the text also catches a
// write that failed without throwing.
std::string written(const PropertySet& set)
{
    std::ostringstream out;
    set.write(out);
    EXPECT_TRUE(out.good());
    return out.str();
}

// Reads text into a set that starts out as "Before" with one property, so
// that a failed read shows the set unchanged.
struct ReadResult
{
    bool failed;
    PropertySet set;
};

PropertySet before()
{
    PropertySet set("Before");
    set.setInt("OLD", 7);
    return set;
}

// The failed flag comes from the stream after the read, and the set is returned either way, so
// tests can compare it with before() to see that a bad read kept nothing.
ReadResult readText(const std::string& text)
{
    std::istringstream in(text);
    // Starting from before() rather than from an empty set gives a failed read something to keep,
    // since an empty result could not tell "unchanged" from "cleared".
    PropertySet set = before();
    set.read(in);
    return {in.fail() || in.bad(), set};
}

// These are the header, version and name lines of a valid text with the name S, and the cases
// append property lines to them.
const std::string HEAD = "Vantle::PropertySet\n1\n\"S\"\n";

} // namespace

TEST(PropertySet, WritesTheSchemeText)
{
    PropertySet set("My Scheme");
    set.setBool("LINE_WRAP", false);
    set.setInt("TAB_SIZE", 4);
    set.setString("WS_BETWEEN_FN_PARAMS", "\n");
    // Tag 1 marks a bool, written as 0 or 1. Tag 2 marks an int. Tag 3 marks a string, whose value
    // is quoted and whose line feed is written as a backslash and n.
    EXPECT_EQ(written(set), "Vantle::PropertySet\n1\n\"My Scheme\"\n1 LINE_WRAP 0\n2 TAB_SIZE 4\n"
                            "3 WS_BETWEEN_FN_PARAMS \"\\n\"\n");
}

TEST(PropertySet, RoundTripsEveryTypeQuotesEscapesAndEmptyValues)
{
    // The name holds double quotes, apostrophes, a backslash, a tab and a byte above 127, so the
    // test checks that each of them comes back as it was.
    PropertySet set("Name with \"quotes\", 'apostrophes' and a \\ backslash\t\x85");
    set.setBool("YES", true);
    set.setBool("NO", false);
    // This is the smallest 32-bit int, spelled as an expression because the literal 2147483648
    // does not fit an int before it is negated.
    set.setInt("NEGATIVE", -2147483647 - 1);
    set.setInt("POSITIVE", 2147483647);
    set.setString("EMPTY", "");
    set.setString("WHITE", " \t\n\r\v\f ");
    set.setString("QUOTES", "\"a\" 'b' \"");
    set.setString("BACKSLASHES", "\\n is not a line feed \\");
    set.setString("HASH", "# not a comment");
    set.setString("HIGH_BYTES", "caf\xc3\xa9 \xff");
    // The same key under several types is several properties.
    set.setInt("YES", 3);
    set.setString("YES", "text");

    std::istringstream in(written(set));
    // The stream constructor reads the whole written text in one step, and version() must then
    // report 1.
    PropertySet back(in);
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(back, set);
    EXPECT_EQ(back.version(), 1);
    std::string value;
    EXPECT_TRUE(back.getString("EMPTY", value));
    EXPECT_EQ(value, "");
}

TEST(PropertySet, ReadsCrLfAndCrLineEnds)
{
    PropertySet expected("S");
    expected.setBool("LINE_WRAP", true);
    expected.setInt("TAB_SIZE", 4);
    expected.setString("WS_AFTER_FN_NAME", " ");
    // Each pass turns every "\n" of the text into the given line end, and the leading comment line
    // checks that skipped lines also accept that line end.
    for (const char* end : {"\r\n", "\r"})
    {
        std::string text = "# written elsewhere\nVantle::PropertySet\n1\n\"S\"\n1 LINE_WRAP 1\n2 TAB_SIZE 4\n"
                           "3 WS_AFTER_FN_NAME \" \"\n";
        std::string converted;
        for (char c : text)
            converted += c == '\n' ? std::string(end) : std::string(1, c);
        const ReadResult result = readText(converted);
        // end[1] is '\n' for CR LF and the terminating NUL for a lone CR, which picks the label.
        EXPECT_FALSE(result.failed) << "line end " << (end[1] ? "CR LF" : "CR");
        EXPECT_EQ(result.set, expected);
    }
}

TEST(PropertySet, SkipsBlankAndCommentLinesAnywhere)
{
    // Words after the version number are ignored. "#x" after a key is read as the value, because
    // only lines that start with "#" after blanks are skipped. "#2 TAB_SIZE 9" is dropped whole.
    const ReadResult result = readText("\n  # lead\n\t\nVantle::PropertySet\n# between\n\n1 extra words\n"
                                       "   # indented\n\"S\"\n\n1 LINE_WRAP 1\n#2 TAB_SIZE 9\n \n"
                                       "3 WS_AFTER_FN_NAME #x\n2 TAB_SIZE 4");
    ASSERT_FALSE(result.failed);
    PropertySet expected("S");
    expected.setBool("LINE_WRAP", true);
    expected.setString("WS_AFTER_FN_NAME", "#x");
    expected.setInt("TAB_SIZE", 4); // the last line has no line end
    EXPECT_EQ(result.set, expected);
}

TEST(PropertySet, MalformedTextsFailAndLeaveTheSetUnchanged)
{
    const struct
    {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty file", ""},
        {"only blank and comment lines", "\n# c\n"},
        {"header only", "Vantle::PropertySet\n"},
        {"wrong header", "Vantle::PropertySets\n1\n\"S\"\n"},
        {"header in other case", "vantle::propertyset\n1\n\"S\"\n"},
        {"version 2", "Vantle::PropertySet\n2\n\"S\"\n"},
        {"version not a number", "Vantle::PropertySet\none\n\"S\"\n"},
        {"tag 4", HEAD + "1 LINE_WRAP 1\n4 X 1\n2 TAB_SIZE 4\n"},
        {"tag 0", HEAD + "0 X 1\n"},
        {"tag -1", HEAD + "-1 X 1\n"},
        {"line without a tag", HEAD + "LINE_WRAP 1\n"},
        {"string line without a key", HEAD + "1 LINE_WRAP 1\n3\n"},
        {"string line with only blanks after the tag", HEAD + "3   \t\n"},
    };
    for (const auto& c : cases)
    {
        const ReadResult result = readText(c.text);
        EXPECT_TRUE(result.failed) << c.what;
        // Every failed case must leave a set equal to a fresh before(), even "tag 4", where a
        // valid line is read before the bad one.
        EXPECT_EQ(result.set, before()) << c.what;
    }
}

TEST(PropertySet, SkipsBoolAndIntLinesWhoseValueDoesNotRead)
{
    const ReadResult result = readText(HEAD + "1 LINE_WRAP true\n1 A 2\n1 B\n1\n2 TAB_SIZE four\n"
                                              "2 BIG 99999999999\n2 C\n2\n1 GOOD 1\n2 FINE -3 trailing words\n");
    ASSERT_FALSE(result.failed);
    // Bool lines whose value is 2, a word or nothing, and int lines whose value is a word, an
    // overflowing number or nothing, are all skipped without failing the read. Words after a valid
    // int are ignored. A string line with no key, by contrast, fails the read.
    EXPECT_EQ(result.set.names(), (std::list<std::string>{"GOOD", "FINE"}));
    bool flag = false;
    EXPECT_TRUE(result.set.getBool("GOOD", flag));
    EXPECT_TRUE(flag);
    int number = 0;
    EXPECT_TRUE(result.set.getInt("FINE", number));
    EXPECT_EQ(number, -3);
}

TEST(PropertySet, ReadsStringValuesAsTheFormatDefines)
{
    const struct
    {
        const char* line;
        std::string value;
    } cases[] = {
        {"3 K", ""},
        {"3 K   ", ""},
        {"3 K \"\"", ""},
        {"3 K word more words", "word"},
        {"3 K \"a\\\"b\"", "a\"b"},
        {"3 K \"", "\""},
        {"3 K \"open to the end", "\"open to the end"},
        {"3 K \"\\t\\n\\r\\v\\\\\" ignored after", "\t\n\r\v\\"},
        {"3 K \"a b\"c", "a b"},
        {"3 K 'x'", "'x'"},
    };
    for (const auto& c : cases)
    {
        const ReadResult result = readText(HEAD + c.line + "\n");
        ASSERT_FALSE(result.failed) << c.line;
        // The value starts as "unset", so an expected empty value proves that getString really
        // wrote it.
        std::string value = "unset";
        EXPECT_TRUE(result.set.getString("K", value)) << c.line;
        EXPECT_EQ(value, c.value) << c.line;
    }
}

TEST(PropertySet, ReadsTheNameLine)
{
    const struct
    {
        const char* line;
        std::string name;
    } cases[] = {
        {"\"My Scheme\"", "My Scheme"},
        {"  \"  padded  \"  ", "  padded  "},
        {"Unquoted  name", "Unquoted  name"},
        {"\"", "\""},
        {"\"\"", ""},
        {"\"say \"hi\"\"", "say \"hi\""},
        {"\"a\\tb\"", "a\\tb"},
    };
    for (const auto& c : cases)
    {
        const ReadResult result = readText(std::string("Vantle::PropertySet\n1\n") + c.line + "\n");
        ASSERT_FALSE(result.failed) << c.line;
        EXPECT_EQ(result.set.name(), c.name) << c.line;
        EXPECT_EQ(result.set.size(), 0) << c.line;
    }
}

TEST(PropertySet, LaterLinesWinAndTypesStayApart)
{
    // The second int line replaces the first, while the bool and string lines with the same key
    // are separate properties: that gives a size of 3 and one entry in names() for each type.
    const ReadResult result = readText(HEAD + "2 TAB_SIZE 4\n2 TAB_SIZE 8\n1 TAB_SIZE 1\n3 TAB_SIZE \"x\"\n");
    ASSERT_FALSE(result.failed);
    int size = 0;
    EXPECT_TRUE(result.set.getInt("TAB_SIZE", size));
    EXPECT_EQ(size, 8);
    EXPECT_EQ(result.set.size(), 3);
    EXPECT_EQ(result.set.names(), (std::list<std::string>{"TAB_SIZE", "TAB_SIZE", "TAB_SIZE"}));
}

TEST(PropertySet, ReadDoesNothingOnAFailedStream)
{
    std::istringstream in(HEAD);
    // The stream holds a valid header, so any change to the set could only come from a read that
    // ignored the failbit.
    in.setstate(std::ios::failbit);
    PropertySet set = before();
    set.read(in);
    EXPECT_EQ(set, before());
}

TEST(PropertySet, RefusesToWriteTextsTheFileCannotHold)
{
    // The NUL is built as a one-character string, because inside a string literal it would end a C
    // string.
    const std::string nul(1, '\0');
    const struct
    {
        const char* what;
        PropertySet set;
        // This is a piece that the exception's message must contain; the cases show the name
        // quoted with its line feed escaped, and a NUL shown as \0.
        const char* inMessage;
    } cases[] = {
        {"line feed in the name", PropertySet("two\nlines"), "scheme name \"two\\nlines\""},
        {"carriage return in the name", PropertySet("two\rlines"), "line break"},
        {"NUL in the name", PropertySet("a" + nul + "b"), "\"a\\0b\""},
    };
    for (const auto& c : cases)
    {
        std::ostringstream out;
        try
        {
            c.set.write(out);
            ADD_FAILURE() << c.what << " was written";
        }
        catch (const Vantle::UnwritablePropertySet& error)
        {
            EXPECT_NE(error.message().find(c.inMessage), std::string::npos) << error.message();
        }
        // Nothing may reach the stream before a check fails.
        EXPECT_EQ(out.str(), "") << c.what;
    }

    PropertySet badValue("S");
    badValue.setString("WS_AFTER_FN_NAME", "a" + nul);
    std::ostringstream out;
    EXPECT_THROW(badValue.write(out), Vantle::UnwritablePropertySet);
    EXPECT_EQ(out.str(), "");

    PropertySet badKey("S");
    badKey.setBool("A" + nul, true);
    // The stream was left empty by the failed write above, so it can be reused here.
    EXPECT_THROW(badKey.write(out), Vantle::UnwritablePropertySet);

    // A line feed in a value is escaped, so it is no problem.
    PropertySet fine("S");
    // A carriage return passes in a value as well, while in a name either line break is refused.
    fine.setString("WS_AFTER_FN_NAME", "\n\r");
    EXPECT_NO_THROW(written(fine));
}

TEST(PropertySet, WriteDoesNothingOnAFailedStream)
{
    std::ostringstream out;
    out.setstate(std::ios::failbit);
    // On a good stream, the line feed in the name would throw.
    PropertySet("a\nb").write(out); // not even the name check
    EXPECT_EQ(out.str(), "");
}

TEST(PropertySet, SettersAndEraseCheckTheName)
{
    PropertySet set("S");
    // An empty name, names holding a blank or a tab, and a lone line feed are refused by every
    // setter and by erase, and none of these calls adds anything.
    for (const std::string& bad : {std::string(), std::string("A B"), std::string("A\tB"), std::string("\n")})
    {
        EXPECT_THROW(set.setBool(bad, true), Vantle::InvalidPropertyName);
        EXPECT_THROW(set.setInt(bad, 1), Vantle::InvalidPropertyName);
        EXPECT_THROW(set.setString(bad, "x"), Vantle::InvalidPropertyName);
        EXPECT_THROW(set.erase(bad), Vantle::InvalidPropertyName);
    }
    EXPECT_EQ(set.size(), 0);
    std::string value = "kept";
    // A lookup with an invalid name returns false and leaves the output as it was, rather than
    // throwing.
    EXPECT_FALSE(set.getString("A B", value));
    EXPECT_EQ(value, "kept");
    EXPECT_FALSE(set.has(""));

    try
    {
        set.setInt("", 1);
        ADD_FAILURE() << "an empty name was taken";
    }
    catch (const Trn::Exception& error)
    {
        EXPECT_EQ(error.message(), "Invalid name for a Property.");
    }
    // Bytes above 127 do not count as white space, so a UTF-8 name is valid.
    set.setString("CAF\xc3\xa9", "bytes above 127 are no white space");
    EXPECT_TRUE(set.has("CAF\xc3\xa9"));
}

TEST(PropertySet, EraseTakesTheFirstMapThatHoldsTheKey)
{
    PropertySet set("S");
    // K is held under all three types, and each erase removes only the first entry it finds, so K
    // stays present until the third call.
    set.setBool("K", true);
    set.setInt("K", 1);
    set.setString("K", "s");
    EXPECT_TRUE(set.erase("K")); // the string
    std::string text;
    EXPECT_FALSE(set.getString("K", text));
    EXPECT_TRUE(set.erase("K")); // the int
    int number = 0;
    EXPECT_FALSE(set.getInt("K", number));
    bool flag = false;
    EXPECT_TRUE(set.getBool("K", flag));
    EXPECT_TRUE(set.erase("K")); // the bool
    EXPECT_FALSE(set.erase("K"));
    EXPECT_FALSE(set.has("K"));
}

TEST(PropertySet, CopiesAndSwapsWhole)
{
    PropertySet a("A");
    a.setInt("N", 1);
    PropertySet b("B");
    b.setBool("F", true);
    b.setString("S", "x");

    PropertySet copy(a);
    EXPECT_EQ(copy, a);
    copy = b;
    EXPECT_EQ(copy, b);
    // After the rename the copy compares unequal, so equality also compares the names, not just
    // the properties.
    copy.setName("C");
    EXPECT_NE(copy, b);

    // swap exchanges names and properties together, and a default-constructed set has an empty
    // name and version 1.
    a.swap(b);
    EXPECT_EQ(a.name(), "B");
    EXPECT_EQ(a.size(), 2);
    EXPECT_EQ(b.name(), "A");
    EXPECT_EQ(b.names(), std::list<std::string>{"N"});
    EXPECT_EQ(PropertySet().name(), "");
    EXPECT_EQ(PropertySet().version(), 1);
}
