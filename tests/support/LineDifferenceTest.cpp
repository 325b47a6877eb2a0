/*
 * Checks the sameLines assertion: equal texts pass, and for unequal ones the failure message names
 * the first differing line, the 1-based column where it departs, and both lines quoted with
 * escapes, line end included.
 */
#include "LineDifference.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(LineDifference, SameTextsAreAccepted)
{
    EXPECT_TRUE(sameLines("", ""));
    // A CR before the LF is compared like any other character, so CRLF text passes only against
    // CRLF text.
    EXPECT_TRUE(sameLines("a\r\nb\n", "a\r\nb\n"));
}

TEST(LineDifference, NamesTheFirstDifferingLineOfBothTexts)
{
    struct Case
    {
        std::string expected;
        std::string actual;
        std::string message;
    };
    const std::vector<Case> cases{
        {"int a;\nint b;\nint c;\n", "int a;\nint  b;\nint d;\n",
         "line 2 differs from column 5:\n  expected: \"int b;\\n\"\n  actual:   \"int  b;\\n\""},
        {"x\n", "y\n", "line 1 differs from column 1:\n  expected: \"x\\n\"\n  actual:   \"y\\n\""},
        // A line end of another kind, a TAB for blanks, a missing last line
        // end, a missing or an added line.
        {"a\nb\n", "a\r\nb\n", "line 1 differs from column 2:\n  expected: \"a\\n\"\n  actual:   \"a\\r\\n\""},
        {"a\n    b\n", "a\n\tb\n", "line 2 differs from column 1:\n  expected: \"    b\\n\"\n  actual:   \"\\tb\\n\""},
        {"a\nb\n", "a\nb", "line 2 differs from column 2:\n  expected: \"b\\n\"\n  actual:   \"b\""},
        {"a\nb\n", "a\n", "line 2 differs from column 1:\n  expected: \"b\\n\"\n  actual:   (end of text)"},
        {"", "a\n", "line 1 differs from column 1:\n  expected: (end of text)\n  actual:   \"a\\n\""},
    };
    for (const Case& c : cases)
    {
        const ::testing::AssertionResult result = sameLines(c.expected, c.actual);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.message(), c.message);
    }
}
