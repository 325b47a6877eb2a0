/*
 * Checks a token cursor over a string that keeps a current token and a one-token look-ahead. Each
 * advance shifts the look-ahead into current and reads a new one, and it returns true only while a
 * token is still ahead. The tests pin the state before the first advance, what stays current once
 * the text runs out and how a line comment is lexed. They also check how skipBalanced walks to a
 * matching bracket and how it reports a text that ends first.
 */
#include "Cpp_TokenKind.h"
#include "StringTokenCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The texts of the tokens a walk that tests before it advances takes, which
// is every token of the text.
std::vector<std::string> allTokens(const std::string& text)
{
    StringTokenCursor cursor(text);
    std::vector<std::string> tokens;
    // The test comes after the advance because, before the first advance, the current token is
    // only the end marker; skipping that marker makes a text with no tokens yield an empty list.
    do
    {
        cursor.advance();
        if (cursor.current().kind() != Cpp::EndOfInput)
            tokens.emplace_back(cursor.current().text());
    } while (cursor);
    return tokens;
}

} // namespace

TEST(StringTokenCursor, BeforeTheFirstAdvanceHoldsAnEndAndABadToken)
{
    StringTokenCursor cursor("a b");
    EXPECT_EQ(cursor.current().kind(), Cpp::EndOfInput);
    EXPECT_EQ(cursor.current().start(), Base::Position());
    // The look-ahead is a bad token, not the end, so the cursor still tests true even though
    // current is the end marker.
    EXPECT_EQ(cursor.next().kind(), Cpp::BadToken);
    EXPECT_EQ(cursor.next().start(), Base::Position());
    EXPECT_TRUE(cursor);
}

TEST(StringTokenCursor, TextWithoutTokensEndsAtTheFirstAdvance)
{
    for (const std::string text : {"", "   \n\t "})
    {
        StringTokenCursor cursor(text);
        // Blank-only text holds no token, so the very first advance returns false and leaves the
        // cursor at its end; a second advance keeps it there.
        EXPECT_FALSE(cursor.advance()) << '"' << text << '"';
        EXPECT_TRUE(cursor.atEnd());
        EXPECT_EQ(cursor.current().kind(), Cpp::EndOfInput);
        EXPECT_EQ(cursor.next().kind(), Cpp::EndOfInput);
        EXPECT_FALSE(cursor.advance());
        EXPECT_EQ(cursor.current().kind(), Cpp::EndOfInput);
    }
}

TEST(StringTokenCursor, OneTokenStaysCurrentOnceTheLookAheadHasEnded)
{
    StringTokenCursor cursor("a");
    // advance is false because nothing is left ahead, yet the one token has still become current.
    EXPECT_FALSE(cursor.advance());
    EXPECT_EQ(cursor.current().kind(), Cpp::Identifier);
    EXPECT_EQ(cursor.current().text(), "a");
    EXPECT_EQ(cursor.next().kind(), Cpp::EndOfInput);
    // A further advance changes nothing: the last token stays current and the look-ahead stays at
    // the end.
    cursor.advance();
    EXPECT_EQ(cursor.current().text(), "a");
    EXPECT_EQ(cursor.next().kind(), Cpp::EndOfInput);
}

TEST(StringTokenCursor, AdvancingWhileTrueStopsWithTheLastTokenCurrent)
{
    StringTokenCursor cursor("a b");
    EXPECT_TRUE(cursor.advance());
    EXPECT_EQ(cursor.current().text(), "a");
    EXPECT_EQ(cursor.next().text(), "b");
    EXPECT_FALSE(cursor.advance());
    EXPECT_EQ(cursor.current().text(), "b");

    StringTokenCursor walk("x = f ( y ) ;");
    int advances = 0;
    while (walk.advance())
        ++advances;
    // For seven tokens, advance k makes token k current with token k+1 ahead, so it is true for k
    // = 1 to 6 and false at k = 7, when ";" is current.
    EXPECT_EQ(advances, 6);
    EXPECT_EQ(walk.current().kind(), Cpp::Semicolon);
}

TEST(StringTokenCursor, ALineCommentIsOneTokenWithItsNewline)
{
    // The line comment's token takes its newline, so "b" follows it with nothing in between.
    EXPECT_EQ(allTokens("a // note\nb"), (std::vector<std::string>{"a", "// note\n", "b"}));
}

TEST(SkipBalanced, StopsWithTheMatchingBracketAsLookAhead)
{
    StringTokenCursor cursor("( a ( b ) ) c");
    cursor.advance();
    ASSERT_EQ(cursor.current().kind(), Cpp::LParen);
    // skipBalanced starts with the opening bracket current. Here it passes the nested pair at
    // columns 5 and 9 and stops with the outer ")" at column 11 ahead, the inner one current.
    EXPECT_TRUE(skipBalanced(cursor, Cpp::LParen, Cpp::RParen));
    EXPECT_EQ(cursor.next().kind(), Cpp::RParen);
    EXPECT_EQ(cursor.next().start(), Base::Position(1, 11));
    EXPECT_EQ(cursor.current().kind(), Cpp::RParen);
    cursor.advance();
    EXPECT_EQ(cursor.next().text(), "c");
}

TEST(SkipBalanced, EmptyPairsAndOtherBrackets)
{
    StringTokenCursor empty("()");
    empty.advance();
    EXPECT_TRUE(skipBalanced(empty, Cpp::LParen, Cpp::RParen));
    EXPECT_EQ(empty.current().kind(), Cpp::LParen);
    EXPECT_EQ(empty.next().kind(), Cpp::RParen);

    StringTokenCursor braces("{ ( } ) }");
    braces.advance();
    EXPECT_TRUE(skipBalanced(braces, Cpp::LBrace, Cpp::RBrace));
    // Only braces are counted, so the stray parentheses do not stop it; the first "}", at column
    // 5, matches.
    EXPECT_EQ(braces.next().start(), Base::Position(1, 5));
}

TEST(SkipBalanced, FailsWhenTheTextEndsFirst)
{
    for (const std::string text : {"( a", "(", "( ( a )"})
    {
        StringTokenCursor cursor(text);
        cursor.advance();
        // In "( ( a )" the inner pair closes but the outer never does; each case leaves the cursor
        // testing false.
        EXPECT_FALSE(skipBalanced(cursor, Cpp::LParen, Cpp::RParen)) << text;
        EXPECT_FALSE(cursor) << text;
    }
}
