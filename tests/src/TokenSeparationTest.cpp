/*
 * Splits short snippets into tokens with Cpp::Lexer and checks the two separation helpers on the
 * first two tokens of each. tokensWouldMerge must say whether writing the pair with nothing
 * between them would lex differently. separatingWhiteSpace must keep the caller's white space, or
 * supply one blank only where none is given and the pair would merge.
 */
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
    // Only the first two tokens are read, so anything after them in the text never affects the
    // outcome.
    std::istringstream source(text);
    Cpp::Lexer lexer(source);
    Trn::Token first = lexer.nextToken();
    Trn::Token second = lexer.nextToken();
    return {first, second};
}

// Wraps firstTwo and tokensWouldMerge so each expectation below is one snippet string, reported by
// its text on failure.
bool merge(const std::string& text)
{
    const auto tokens = firstTwo(text);
    return tokensWouldMerge(tokens.first, tokens.second);
}

} // namespace

TEST(TokenSeparation, TellsWhichTokensRunTogether)
{
    // Pairs that would lex differently if joined: "a" "b" becomes one name, "- -" becomes a
    // decrement, "/ *" opens a comment, and "1 .5" becomes one number.
    for (const std::string text : {"a b", "a 1", "- -", "+ +", "/ *", "/ /* c */", "& &", "| |", "> >", "< <",
                                   "< =", "> >=", "- >", "- =", ": ::b", "1 .5"})
        EXPECT_TRUE(merge(text)) << text;
    // Pairs that stay two tokens when joined, including ">> >" (">>>" still lexes as ">>" then
    // ">"), and a line comment, whose newline ends it before the next token.
    for (const std::string text : {"a +", "- b", "( )", ", -", "= -", "* p", "> ,", ">> >", "a (", "\"a\" \"b\"",
                                   "// c\n x", "/* c */ /"})
        EXPECT_FALSE(merge(text)) << text;
}

TEST(TokenSeparation, KeepsOneBlankOnlyWhereNoWhiteSpaceWouldMerge)
{
    const auto minusMinus = firstTwo("- -");
    // With no white space given, the merging pair gets exactly one blank. A given newline is kept
    // as it stands, not replaced.
    EXPECT_EQ(separatingWhiteSpace(minusMinus.first, "", minusMinus.second), " ");
    EXPECT_EQ(separatingWhiteSpace(minusMinus.first, "\n", minusMinus.second), "\n");
    const auto commaMinus = firstTwo(", -");
    // A pair that cannot merge gets no blank at all when none was given.
    EXPECT_EQ(separatingWhiteSpace(commaMinus.first, "", commaMinus.second), "");
    // A hand-built end-of-input token with default positions. Nothing can merge with it, so no
    // blank is added after the minus.
    const Trn::Token end(Cpp::EndOfInput, Position(), Position());
    EXPECT_EQ(separatingWhiteSpace(minusMinus.first, "", end), "");
}
