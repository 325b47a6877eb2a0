#include "Cpp_Lexer.h"
#include "Cpp_TokenKind.h"
#include "TokenSeparation.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The first two tokens of text.
std::pair<Trn::Token, Trn::Token> firstTwo(const std::string& text)
{
    std::istringstream source(text);
    Cpp::Lexer lexer(source);
    Trn::Token first = lexer.nextToken();
    Trn::Token second = lexer.nextToken();
    return {first, second};
}

bool merge(const std::string& text)
{
    const auto tokens = firstTwo(text);
    return tokensWouldMerge(tokens.first, tokens.second);
}

} // namespace

TEST(TokenSeparation, TellsWhichTokensRunTogether)
{
    for (const std::string text : {"a b", "a 1", "- -", "+ +", "/ *", "/ /* c */", "& &", "| |", "> >", "< <",
                                   "< =", "> >=", "- >", "- =", ": ::b", "1 .5", "1e +", "~ X", "< ::B",
                                   "< :", "< %", "% >", "% :", ": >"})
        EXPECT_TRUE(merge(text)) << text;
    for (const std::string text : {"a +", "- b", "( )", ", -", "= -", "* p", "> ,", ">> >", "a (", "\"a\" \"b\"",
                                   "// c\n x", "/* c */ /", "p ->", "n <<", "<< n", "! x", "x // c"})
        EXPECT_FALSE(merge(text)) << text;
}

TEST(TokenSeparation, KeepsOneBlankOnlyWhereNoWhiteSpaceWouldMerge)
{
    const auto minusMinus = firstTwo("- -");
    EXPECT_EQ(separatingWhiteSpace(minusMinus.first, "", minusMinus.second), " ");
    EXPECT_EQ(separatingWhiteSpace(minusMinus.first, "\n", minusMinus.second), "\n");
    const auto commaMinus = firstTwo(", -");
    EXPECT_EQ(separatingWhiteSpace(commaMinus.first, "", commaMinus.second), "");
    const Trn::Token end(Cpp::EndOfInput, Base::Position(), Base::Position());
    EXPECT_EQ(separatingWhiteSpace(minusMinus.first, "", end), "");
}

// A preprocessor line starts its line, whatever white space the scheme
// puts before the token; after a "//" comment or another preprocessor line
// it does already.
TEST(TokenSeparation, BreaksTheLineBeforeAPreprocessorLine)
{
    const auto openDirective = firstTwo("<\n#ifdef WIDE\n");
    EXPECT_EQ(separatingWhiteSpace(openDirective.first, "", openDirective.second), "\n");
    EXPECT_EQ(separatingWhiteSpace(openDirective.first, " ", openDirective.second), "\n");
    EXPECT_EQ(separatingWhiteSpace(openDirective.first, "\n    ", openDirective.second), "\n    ");
    const auto commentDirective = firstTwo("// c\n#endif\n");
    EXPECT_EQ(separatingWhiteSpace(commentDirective.first, "", commentDirective.second), "");
    const auto directives = firstTwo("#if A\n#endif\n");
    EXPECT_EQ(separatingWhiteSpace(directives.first, "", directives.second), "");
}

// A preprocessor line or a "//" comment ends its line: blanks meant to stand
// between two tokens of one line would push the next line right (" };").
TEST(TokenSeparation, PutsNoBlanksAfterALineToken)
{
    for (const std::string text : {"#endif\n}", "// c\n}"})
    {
        const auto pair = firstTwo(text);
        EXPECT_EQ(separatingWhiteSpace(pair.first, " ", pair.second), "") << text;
        EXPECT_EQ(separatingWhiteSpace(pair.first, "\n    ", pair.second), "\n    ") << text;
    }
}

TEST(TokenSeparation, FindsGapsThatHoldMoreThanWhiteSpace)
{
    // The text was read from (1, 4) on; the token before the gap ends at
    // (1, 6).
    EXPECT_TRUE(endsWithWhiteSpaceAfter("ab  ", Base::Position(1, 4), Base::Position(1, 6)));
    EXPECT_TRUE(endsWithWhiteSpaceAfter("ab\n  ", Base::Position(1, 4), Base::Position(1, 6)));
    // Text that is no white space after the token: digits, a "$".
    EXPECT_FALSE(endsWithWhiteSpaceAfter("ab 12", Base::Position(1, 4), Base::Position(1, 6)));
    EXPECT_FALSE(endsWithWhiteSpaceAfter("ab $ ", Base::Position(1, 4), Base::Position(1, 6)));
    // "1 1" where the second 1 is dropped: the token's own text is no proof.
    EXPECT_FALSE(endsWithWhiteSpaceAfter("1 1", Base::Position(1, 4), Base::Position(1, 5)));
    // The token before was written already, or there is none.
    EXPECT_TRUE(endsWithWhiteSpaceAfter(" \t", Base::Position(2, 3), Base::Position(2, 3)));
    EXPECT_TRUE(endsWithWhiteSpaceAfter("", Base::Position(2, 3), Base::Position()));
    EXPECT_FALSE(endsWithWhiteSpaceAfter(" $", Base::Position(2, 3), Base::Position()));
}
