#include "TokenInvariant.h"

#include <gtest/gtest.h>

TEST(TokenInvariant, AcceptsChangedWhiteSpaceOnly)
{
    EXPECT_TRUE(sameTokens("a+b", "a + b"));
    EXPECT_TRUE(sameTokens("f(a,\n  b)", "f(a, b)"));
    EXPECT_TRUE(sameTokens("/* a\n     b */ x", "/* a\n b */\n  x"));
    EXPECT_TRUE(sameTokens("#define X \\\n   1\n", "  #define X \\\n 1\n"));
    // Tabs in comments and directives converted to blanks, or back.
    EXPECT_TRUE(sameTokens("x; //\ta\tb\n", "x; //  a   b\n"));
    EXPECT_TRUE(sameTokens("#define\tX  1 /* a\t b */\n", "#define X\t1 /* a  b */\n"));
}

TEST(TokenInvariant, RejectsLostJoinedOrChangedTokens)
{
    EXPECT_FALSE(sameTokens("a < y + 1", "a < + 1"));
    EXPECT_FALSE(sameTokens("a - -b", "a--b"));
    EXPECT_FALSE(sameTokens("a / *p", "a/*p"));
    EXPECT_FALSE(sameTokens("x // c\n", "x // c d\n"));
    EXPECT_FALSE(sameTokens("/* a  b */", "/* a b */"));
    EXPECT_FALSE(sameTokens("//\ta\n", "//a\n"));
    EXPECT_FALSE(sameTokens("x = \"\t\";", "x = \"  \";"));
    EXPECT_FALSE(sameTokens("a", "a b"));
}
