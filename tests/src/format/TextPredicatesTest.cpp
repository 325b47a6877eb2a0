/*
 * Checks small text predicates the formatter asks of a piece of source: whether it ends in a
 * pointer or reference declarator, and whether it holds comments, directives, line breaks with
 * text after them, or a later conditional branch. The comment and directive checks go by tokens,
 * so marker text inside a string literal or comment does not count.
 */
#include "TextPredicates.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row: a text and what endsWithAsterisk and endsWithAmpersand must each say of it.
struct DeclaratorCase
{
    std::string text;
    bool asterisk;
    bool ampersand;
};

} // namespace

TEST(TextPredicates, EndsWithAsteriskOrAmpersand)
{
    // Trailing white space is ignored. A lone "*" or "&" gives false, while one with anything
    // before it, even blanks, gives true.
    const DeclaratorCase cases[] = {
        {"int *", true, false},  {"int*   \t\n", true, false}, {"int * const", false, false},
        {"char **", true, false}, {"**", true, false},          {"*", false, false},
        {"  *", true, false},     {"", false, false},           {"int &", false, true},
        {"T&  ", false, true},    {"&", false, false},          {"&&", false, true},
        {"a*b", false, false},    {"\xC3\xA9*", true, false}, // a byte above 0x7F passes
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(endsWithAsterisk(c.text), c.asterisk) << '"' << c.text << '"';
        EXPECT_EQ(endsWithAmpersand(c.text), c.ampersand) << '"' << c.text << '"';
    }
}

TEST(TextPredicates, CommentsAndDirectivesAreFoundAsTokens)
{
    EXPECT_TRUE(containsCommentOrDirective("int /* n */ *"));
    EXPECT_TRUE(containsCommentOrDirective("int\n#define X 1\n"));
    EXPECT_TRUE(containsCommentOrDirective("a // last"));
    EXPECT_FALSE(containsCommentOrDirective("unsigned long"));
    EXPECT_FALSE(containsCommentOrDirective(""));
    // The slashes sit inside a string literal token, so no comment is found.
    EXPECT_FALSE(containsCommentOrDirective("\"// not a comment\""));

    EXPECT_FALSE(containsLineComment("int /* n */"));
    EXPECT_TRUE(containsLineComment("int // n\n"));
    EXPECT_TRUE(containsLineComment("// only"));
    EXPECT_TRUE(containsLineComment("#define A // B\n")); // the comment after a directive is its own token
    EXPECT_FALSE(containsLineComment(""));

    EXPECT_TRUE(hasTextAfterLineBreak(" /* a\n b */ "));
    EXPECT_TRUE(hasTextAfterLineBreak("\n#endif\n"));
    // The newline belongs to the line comment's token and only blanks follow it, so there is no
    // text after a line break.
    EXPECT_FALSE(hasTextAfterLineBreak(" // a\n    "));
    EXPECT_FALSE(hasTextAfterLineBreak(" /* a */ "));
    EXPECT_FALSE(hasTextAfterLineBreak(""));

    // The later branches of a conditional; a "#else" in a comment or a
    // literal is none.
    EXPECT_TRUE(holdsOtherBranch("\n#else\n: public C\n#endif\n"));
    EXPECT_TRUE(holdsOtherBranch("\n#  elif B\n"));
    EXPECT_FALSE(holdsOtherBranch("\n#endif\n"));
    EXPECT_FALSE(holdsOtherBranch(" // #else\n"));
    EXPECT_FALSE(holdsOtherBranch(" \"#else\" "));
}

TEST(TextPredicates, ContainsNewline)
{
    EXPECT_TRUE(containsNewline("a\nb"));
    // A carriage return on its own is not taken as a newline.
    EXPECT_FALSE(containsNewline("a\rb"));
    EXPECT_FALSE(containsNewline(""));
}
