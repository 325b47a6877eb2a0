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
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vantle::withHeldLinesInPlace(c.laidOut, c.text, 0, 4, c.insideBracket), c.expected) << c.what;
}

} // namespace

namespace {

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
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vantle::readBackWithMovedLines(c.laidOut, c.text, 4), c.expected) << c.what;
}

} // namespace
