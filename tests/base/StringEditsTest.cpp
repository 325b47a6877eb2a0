/*
 * Checks the in-place string edits: trimming, stripping leading characters, lowering, replacing
 * characters and substrings, and removing blanks before line ends outside comments. Each edit runs
 * on a copy through edited(), which returns the changed string, so one table row can feed several
 * edits. The tables pin down edge cases: empty input, bytes above 127 left alone, non-overlapping
 * replacement that never searches inserted text, and comments that keep their trailing blanks.
 */
#include "StringEdits.h"

#include <gtest/gtest.h>

namespace {

// The string is taken by value, so each edit works on its own copy and a table row can be reused.
template <class Edit>
std::string edited(std::string s, Edit edit)
{
    edit(s);
    return s;
}

} // namespace

TEST(StringEdits, TrimTable)
{
    // Columns are the input, then the results of trim, trimLeft and trimRight. In row three,
    // trimLeft drops " \t\n\v\f\r" but keeps the trailing "\r\n".
    const struct
    {
        std::string in, both, left, right;
    } cases[] = {
        {"", "", "", ""},
        {"   ", "", "", ""},
        {" \t\n\v\f\rx y\r\n", "x y", "x y\r\n", " \t\n\v\f\rx y"},
        {"\xa0x\xa0", "\xa0x\xa0", "\xa0x\xa0", "\xa0x\xa0"}, // bytes above 127 are not white space
        {"abc", "abc", "abc", "abc"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(edited(c.in, [](std::string& s) { Base::trim(s); }), c.both);
        EXPECT_EQ(edited(c.in, [](std::string& s) { Base::trimLeft(s); }), c.left);
        EXPECT_EQ(edited(c.in, [](std::string& s) { Base::trimRight(s); }), c.right);
    }
    std::string s = " a ";
    // Comparing addresses shows that trim returns a reference to its argument, not a copy.
    EXPECT_EQ(&Base::trim(s), &s); // the edits hand back the string they changed
}

TEST(StringEdits, StripLowerAndReplaceTable)
{
    EXPECT_EQ(edited("...cpp", [](std::string& s) { Base::stripLeading(s, "."); }), "cpp");
    EXPECT_EQ(edited("...", [](std::string& s) { Base::stripLeading(s, "."); }), "");
    // stripLeading removes a leading run of any characters in the set, in any order: "ab.c" with
    // "ba" gives ".c".
    EXPECT_EQ(edited("ab.c", [](std::string& s) { Base::stripLeading(s, "ba"); }), ".c");
    EXPECT_EQ(edited("MiXeD \xc9", [](std::string& s) { Base::toLower(s); }), "mixed \xc9");
    EXPECT_EQ(edited("a/b/c", [](std::string& s) { Base::replaceChar(s, '/', '_'); }), "a_b_c");

    // replaceAll scans left to right without overlap: "...." gives "__" and "..." gives "_.". An
    // empty search string changes nothing.
    const struct
    {
        std::string in, from, to, out;
    } cases[] = {
        {"a..b", "..", "_", "a_b"},
        {"....", "..", "_", "__"},
        {"...", "..", "_", "_."},
        {"aaa", "a", "aa", "aaaaaa"}, // inserted text is not searched again
        {"abc", "", "x", "abc"},
        {"", "a", "b", ""},
        {"xyx", "x", "", "y"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(edited(c.in, [&](std::string& s) { Base::replaceAll(s, c.from, c.to); }), c.out) << c.in;
    EXPECT_EQ(edited("v1..2", [](std::string& s) { Base::replaceAll(s, "..", "_"); }), "v1_2");
}

// Nothing trails a line but a comment, whose blanks before a line end are
// its text; a "//" comment opens no "/* */" one.
TEST(StringEdits, BlanksBeforeLineEndsGoOutsideComments)
{
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {
        {" \t\n  \n\t ", "\n\n\t "},
        {"  ", "  "},
        {";  \n  ", ";\n  "},
        {",/* \n*/ \n", ",/* \n*/\n"},
        {"/*/ a \n*/ ", "/*/ a \n*/ "},
        {"// c /* \n /**/ \n", "// c /* \n /**/\n"},
        {"a; // c \t\n  b;  \n", "a; // c \t\n  b;\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Base::withoutBlanksBeforeLineEnds(c.in), c.out) << c.in;
}
