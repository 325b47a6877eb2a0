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
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vantle::withHeldLinesInPlace(c.laidOut, c.text, 0, 4, c.insideBracket), c.expected) << c.what;
}

} // namespace
