#include "CompilerTokens.h"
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
    // Splices between tokens, and line ends of either form.
    EXPECT_TRUE(sameTokens("x = a +\\\n  b;", "x = a + \\\n b;"));
    EXPECT_TRUE(sameTokens("a\r\nb\r\n", "a\nb\n"));
    // A line comment that a splice continues may move its next line too.
    EXPECT_TRUE(sameTokens("x; // a \\\n  y;\n", "x; // a \\\n      y;\n"));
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
    EXPECT_FALSE(sameTokens("f(L\"x\");", "f(L \"x\");"));
    EXPECT_FALSE(sameTokens("a <=> b", "a <= > b"));
}

// What a lexer of the product's own rules would let pass: the inside of a
// raw string laid out anew, tokens split or joined at a line splice, digraphs
// and trigraphs pulled apart, a splice in a preprocessor line that now joins
// or splits its two sides.
TEST(TokenInvariant, SeesRawStringsSplicesDigraphsAndTrigraphs)
{
    const struct
    {
        const char* input;
        const char* output;
    } changed[] = {
        {"s = R\"(\n  a\n)\";", "s = R\"(\n      a\n)\";"},
        {"s = R\"x(a)\"\n b)x\";", "s = R\"x(a)\"\nb)x\";"},
        {"s = R\"(a\\\nb)\";", "s = R\"(a\\\n    b)\";"},
        {"s = u8R\"(a)\";", "s = u8R \"(a)\";"},
        {"x = 1\\\n2;", "x = 1\\\n    2;"},
        {"b = a &\\\n& c;", "b = a &\\\n    & c;"},
        {"b = a &\\\n & c;", "b = a &\\\n& c;"},
        {"int a<:2:>;", "int a< :2: >;"},
        {"int a[] = <%1%>;", "int a[] = < %1% >;"},
        {"a ?\?= b;", "a ? ? = b;"},
        {"a ?\?!?\?! b;", "a ?\?! ?\?! b;"},
        {"#define X a\\\n b\n", "#define X a\\\nb\n"},
        {"#define X a\\\nb\n", "#define X a\\\n  b\n"},
        {"%:define X 1\n", "% :define X 1\n"},
        {"x; // a \\\ny;\n", "x; // a \\\n\ny;\n"},
    };
    for (const auto& c : changed)
        EXPECT_FALSE(sameTokens(c.input, c.output)) << c.input;
}

TEST(TokenInvariant, ReadsTokensAsTheCompilerDoes)
{
    const auto texts = [](const char* text) {
        std::vector<std::string> result;
        for (const CompilerToken& token : compilerTokens(text))
            result.push_back(token.text);
        return result;
    };
    using Texts = std::vector<std::string>;
    EXPECT_EQ(texts("s = R\"d(\")\" )d\";"), (Texts{"s", "=", "R\"d(\")\" )d\"", ";"}));
    EXPECT_EQ(texts("x = 1\\\n2;"), (Texts{"x", "=", "1\\\n2", ";"}));
    EXPECT_EQ(texts("v<::n::s> a<::>"), (Texts{"v", "<", "::", "n", "::", "s", ">", "a", "<:", ":>"}));
    EXPECT_EQ(texts("a ?\?!= b ?\?' c"), (Texts{"a", "?\?!=", "b", "?\?'", "c"}));
    EXPECT_EQ(texts("  %:define X \\\n 1 // c\ny"), (Texts{"%:define X \\\n 1", "// c", "y"}));
    EXPECT_EQ(texts("#define X /* a\nb */ 2\nz"), (Texts{"#define X /* a\nb */ 2", "z"}));
    EXPECT_EQ(texts("f(L'a', u8\"b\", 0x1e+2)"), (Texts{"f", "(", "L'a'", ",", "u8\"b\"", ",", "0x1e+2", ")"}));
    EXPECT_EQ(texts("n = 1'000'0 + 7';'"), (Texts{"n", "=", "1'000'0", "+", "7", "';'"}));
}
