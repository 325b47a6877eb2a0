#include "Vantle_ExprWrapText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The lines the formatter keeps where they stand go back where the text had
// them, whatever the layout did to them; every other line is measured as
// the layout put it.
TEST(WithHeldLinesInPlaceTest, PutsBackOnlyTheLinesTheFormatterKeeps)
{
    const struct
    {
        const char* what;
        std::string text;
        std::string laidOut;
        bool insideBracket;
        std::string expected;
    } cases[] = {
        {"a comment line after an argument", "x = f(a.size()\n        // note\n        - 2)",
         "x =\n    f(a.size()\n     // note\n        - 2)", false, "x =\n    f(a.size()\n        // note\n        - 2)"},
        {"a link of a method chain", "x = f(g(1)\n            .h())", "x =\n    f(g(1)\n        .h())", false,
         "x =\n    f(g(1)\n            .h())"},
        {"the later of two string macros", "r(T(\"a\")\n   T(\"b\"))", "r(\n    T(\"a\")\n     T(\"b\"))", false,
         "r(\n    T(\"a\")\n   T(\"b\"))"},
        {"a held line inside the bracket the text is the inside of", "a\n   // c\n   + b",
         "\n    a\n     // c\n   + b", true, "\n    a\n   // c\n   + b"},
        {"a line that starts an element", "f(a,\n      b)", "f(\n    a,\n    b)", false, "f(\n    a,\n    b)"},
        {"a line under an element of an earlier line", "f(a, T(\"x\")\n     T(\"y\"))",
         "f(\n    a, T(\"x\")\n       T(\"y\"))", false, "f(\n    a, T(\"x\")\n       T(\"y\"))"},
        {"a line of a braced list", "f({a.b()\n     .c()})", "f(\n    {a.b()\n      .c()})", false,
         "f(\n    {a.b()\n      .c()})"},
        {"a line the layout changed", "f(g()\n   .h().i())", "f(\n    g()\n    .h()\n    .i())", false,
         "f(\n    g()\n    .h()\n    .i())"},
        {"a line outside every bracket", "x = a\n    // c\n    + b", "x =\n    a\n  // c\n    + b", false,
         "x =\n    a\n  // c\n    + b"},
        {"a line after an operator", "x = f(a +\n        b)", "x =\n    f(a +\n      b)", false,
         "x =\n    f(a +\n      b)"},
        {"an operand after a comment that ends its operator's line", "x = f(a * // c\n        b)",
         "x =\n    f(a * // c\n      b)", false, "x =\n    f(a * // c\n        b)"},
        {"an element after a comment that ends its comma's line", "x = f(a, // c\n        b)",
         "x =\n    f(a, // c\n      b)", false, "x =\n    f(a, // c\n      b)"},
        // The next run carries these along with their bracket, which the
        // layout moved two columns left: put back, they would move on.
        {"a comment line inside a bracket the layout moved", "res = f(a, b\n      // c\n)",
         "res =\n    f(a,\n      b\n    // c\n)", false, "res =\n    f(a,\n      b\n    // c\n)"},
        {"a link inside a bracket the layout moved", "res = f(g(1)\n          .h())",
         "res =\n    f(g(1)\n        .h())", false, "res =\n    f(g(1)\n        .h())"},
        // Left of the first token on the moved bracket's line, a line stays.
        {"a comment line left of the moved bracket's line", "res = f(a, b\n  // c\n)",
         "res =\n    f(a,\n      b\n    // c\n)", false, "res =\n    f(a,\n      b\n  // c\n)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vantle::withHeldLinesInPlace(c.laidOut, c.text, 0, 0, 4, c.insideBracket), c.expected) << c.what;
}

// A break before a value that moved the lines under it along is joined on
// the next run; the lines the formatter keeps stay where the layout put
// them. Any other change makes no such text: the next run lays it out anew.
TEST(ReadBackWithMovedLinesTest, KeepsOnlyTheMovedLinesTheFormatterKeeps)
{
    const struct
    {
        const char* what;
        std::string text;
        std::string laidOut;
        std::string expected;
    } cases[] = {
        {"links and a comment line under a value after an '='", "x = f(1)\n      // c\n      .g()",
         "x =\n    f(1)\n    // c\n    .g()", "x = f(1)\n    // c\n    .g()"},
        {"a name after a literal and the literal stacked under the one before it",
         "details(\"a\"\n        N \"b\"\n          \"c\")", "details(\n    \"a\"\n    N \"b\"\n      \"c\")",
         "details(\"a\"\n    N \"b\"\n      \"c\")"},
        {"a literal stacked under one on the value's first line", "x = f(\"a\"\n      \"b\")",
         "x =\n    f(\"a\"\n      \"b\")", ""},
        {"an operand the formatter lays out anew", "x = a\n    + b", "x =\n  a\n  + b", ""},
        {"an operand after a comment that ends its operator's line", "f(a * // c\n                  b)",
         "f(\n    a * // c\n    b)", "f(a * // c\n    b)"},
        {"an element after a comment that ends the line of a comma", "f(a, // c\n                  b)",
         "f(\n    a, // c\n    b)", ""},
        {"the first element after a comment that ends the line of the '('", "f( // c\n                  b)",
         "f(\n    // c\n    b)", ""},
        {"a line of a braced list", "x = f({a\n       .b()})", "x =\n    f({a\n      .b()})", ""},
        {"a line after a preprocessor line", "x = f(a\n#if A\n      .b()\n#endif\n      )",
         "x =\n    f(a\n#if A\n    .b()\n#endif\n      )", ""},
        {"a break after a comma", "f(a, g(1)\n        .h())", "f(a,\n  g(1)\n  .h())", ""},
        {"a second break", "x = f(1)\n      .g(2)", "x =\n    f(\n    1)\n    .g(2)", ""},
        {"a line moved right", "x = f(1)\n  .g()", "x =\n    f(1)\n    .g()", ""},
        {"a blank changed on a line", "x = f(1)\n      .g(2)", "x =\n    f(1)\n    .g( 2)", ""},
        {"the rest of a link whose '.' ends the line before, outside every bracket", "x = f(1).\n      g()",
         "x =\n    f(1).\n    g()", "x = f(1).\n    g()"},
        {"the same after a '->'", "x = f(1)->\n      g()", "x =\n    f(1)->\n    g()", "x = f(1)->\n    g()"},
        {"the rest of such a link inside a bracket", "x = h(f(1).\n        g())", "x =\n    h(f(1).\n      g())",
         ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vantle::readBackWithMovedLines(c.laidOut, c.text, 4), c.expected) << c.what;
}

// The measure of code alone: every "//" comment goes with the blanks before
// it; a "//" inside a literal or a block comment is no comment, and a line
// end after a comment stays.
TEST(WithoutLineCommentsTest, DropsOnlyLineComments)
{
    const struct
    {
        const char* what;
        std::string text;
        std::string expected;
    } cases[] = {
        {"a comment after code, with its blanks", "f(a, \t // why\n  b);", "f(a,\n  b);"},
        {"a comment without a line end after it", "x = 1;   // last", "x = 1;"},
        {"a CR LF line end stays", "a // c\r\n+ b", "a\r\n+ b"},
        {"a comment line of its own leaves an empty line", "a\n    // c\n+ b", "a\n\n+ b"},
        {"slashes in a literal", "s = \"http://x\"; // y", "s = \"http://x\";"},
        {"slashes in a block comment", "a /* // no */ + b", "a /* // no */ + b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vantle::withoutLineComments(c.text), c.expected) << c.what;
}

// An element's later lines left of its first character go under it; those
// further right, a preprocessor line and a block comment over lines keep
// their place.
TEST(WithLaterLinesUnderTest, MovesOnlyTheLinesLeftOfTheElement)
{
    const struct
    {
        const char* what;
        std::string text;
        std::string expected;
    } cases[] = {
        {"a link line left of the element", "p + (WORD)q\n    ->size,", "p + (WORD)q\n          ->size,"},
        {"a TAB before a line counts to its stop", "p\n\t.m", "p\n          .m"},
        {"a line after a comment, at column 0", "a // c\n+ b", "a // c\n          + b"},
        {"a line further right stays", "g(a,\n              b)", "g(a,\n              b)"},
        {"a preprocessor line stays", "a\n#if X\n  .b\n#endif", "a\n#if X\n          .b\n#endif"},
        {"a block comment over lines stays", "a\n  /* c\n  d */ .b", "a\n  /* c\n  d */ .b"},
        {"one line", "a + b", "a + b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vantle::withLaterLinesUnder(c.text, 10, 4), c.expected) << c.what;
}

// The fill works from one blank after each comma, as the next run's join
// leaves it; a comma that ends its line or stands before a comment keeps
// what follows it.
TEST(WithOneBlankAfterCommasTest, NarrowsGapsAfterCommasOnTheirLine)
{
    const struct
    {
        const char* what;
        std::string text;
        std::string expected;
    } cases[] = {
        {"blanks and TABs after commas", "{ 1,\t\t2,    3 }", "{ 1, 2, 3 }"},
        {"no blank after a comma stays so", "{ 1,2 }", "{ 1,2 }"},
        {"a comma that ends its line", "{ 1,   \n    2 }", "{ 1,   \n    2 }"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vantle::withOneBlankAfterCommas(c.text), c.expected) << c.what;
}

// Adjacent literals go one a line, at the indentation of the line they
// stood on; on the text's first line at none.
TEST(WithAdjacentLiteralsApartTest, PutsEachLiteralOfARunOnALineOfItsOwn)
{
    const struct
    {
        const char* what;
        std::string text;
        std::string expected;
    } cases[] = {
        {"a run on the first line", "{ \"a\" \"b\", \"c\" }", "{ \"a\"\n\"b\", \"c\" }"},
        {"a run on a later line keeps its indentation", "{ 1,\n    \"a\" \"b\" }", "{ 1,\n    \"a\"\n    \"b\" }"},
        {"literals already apart", "{ \"a\"\n  \"b\" }", "{ \"a\"\n  \"b\" }"},
        {"literals with a comma between", "{ \"a\", \"b\" }", "{ \"a\", \"b\" }"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vantle::withAdjacentLiteralsApart(c.text), c.expected) << c.what;
}


// Each break between parameters becomes the text between; the later lines of
// a parameter move as far as its first line, measured from where the read
// back text has come to on its own last line.
TEST(ReadBackOfParenthesisedParametersTest, JoinsParametersAndMovesTheirLaterLinesAlong)
{
    const struct
    {
        const char* what;
        std::string laidOut;
        int firstColumn;
        std::string expected;
    } cases[] = {
        {"a parameter over lines after joined ones", "int a,\n    int b,\n    (char* c,\n     int d)", 0,
         "int a, int b, (char* c,\n               int d)"},
        {"a parameter after one over lines, measured from that one's last line",
         "(char* a,\n int b),\n    (char* c,\n     int d)", 4, "(char* a,\n int b), (char* c,\n          int d)"},
        {"TABs before a line", "int a,\n\t(char* b,\n\t int c)", 0, "int a, (char* b,\n        int c)"},
        {"no parameter in parentheses spans lines", "int a,\n    int b", 0, ""},
        {"a parameter in parentheses over lines, but no break between parameters", "(char* a,\n int b), int c", 0,
         ""},
        {"a comment after a comma that ends its line", "int a,\n    // c\n    (char* b,\n     int c)", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vantle::readBackOfParenthesisedParameters(c.laidOut, " ", c.firstColumn, 4), c.expected) << c.what;
}

} // namespace
