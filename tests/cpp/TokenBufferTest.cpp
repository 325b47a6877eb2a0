#include "support/LexedTokens.h"

#include "Cpp_Lexer.h"
#include "Cpp_TokenKind.h"
#include "Trn_TokenBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <deque>
#include <string>

namespace {

using Cpp::EndOfInput;

const Trn::Token noToken(EndOfInput, Base::Position(), Base::Position());

Trn::Token identifier(const std::string& name, int column)
{
    return Trn::Token(Cpp::Identifier, Base::Position(1, column), Base::Position(1, column), name, name);
}

TEST(TokenBuffer, LexerTokensInOrderThenEndForever)
{
    LexedTokens lexed("a b c d e f g h i");
    Trn::TokenBuffer& buffer = lexed.buffer;
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h", "i"})
        EXPECT_EQ(buffer.get().text(), name);
    const Trn::Token end = buffer.get();
    EXPECT_EQ(end.kind(), EndOfInput);
    EXPECT_EQ(end.start(), Base::Position(1, 17));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(buffer.get(), end);
}

// The eighth get refills the seven-token window, keeping the two tokens
// before the read position: stepping back still reaches them, and no
// further.
TEST(TokenBuffer, PutBackAcrossTheWindowEdge)
{
    LexedTokens lexed("a b c d e f g h i");
    Trn::TokenBuffer& buffer = lexed.buffer;
    for (int i = 0; i < 8; ++i)
        buffer.get();
    buffer.unget();
    buffer.unget();
    EXPECT_EQ(buffer.get().text(), "g");
    EXPECT_EQ(buffer.get().text(), "h");

    for (int i = 0; i < 5; ++i)
        buffer.unget();
    EXPECT_EQ(buffer.get().text(), "f") << "only the two tokens read before the refill are kept";
    EXPECT_EQ(buffer.get().text(), "g");
    EXPECT_EQ(buffer.get().text(), "h");
    EXPECT_EQ(buffer.get().text(), "i");
}

TEST(TokenBuffer, ReplacingPutBackAcrossTheWindowEdge)
{
    LexedTokens lexed("a b c d e f g h i");
    Trn::TokenBuffer& buffer = lexed.buffer;
    for (int i = 0; i < 7; ++i)
        buffer.get();
    const Trn::Token x = identifier("x", 40);
    // The window is used up; the replacement lands in its last place and
    // survives the refill that the next get makes after reading it.
    buffer.unget(x);
    EXPECT_EQ(buffer.get(), x);
    EXPECT_EQ(buffer.get().text(), "h");
    buffer.unget();
    buffer.unget();
    EXPECT_EQ(buffer.get(), x);
}

// Over a long input the window moves on and on (and now and then to the
// front of the room it is kept in). A mixed run of reads, peeks near and
// far and steps back gives what this model of the window says: seven
// tokens at first, five more at each refill with the two read last kept,
// one more for each place a peek reaches past the end, and no step back
// before the window's first place.
TEST(TokenBuffer, LongMixedReadFollowsTheWindowModel)
{
    const int count = 3000;
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "t" + std::to_string(i) + " ";
    const auto name = [](int i) { return "t" + std::to_string(i); };
    LexedTokens lexed(text);
    Trn::TokenBuffer& buffer = lexed.buffer;
    int drawn = 0;
    int windowStart = 0;
    int index = 0;
    unsigned random = 12345;
    for (int step = 0; index < count - 100; ++step)
    {
        random = random * 1103515245u + 12345u;
        const unsigned choice = (random >> 16) % 20;
        if (choice < 11)
        {
            if (index == drawn)
            {
                if (drawn > 0)
                    windowStart = index - 2;
                drawn += drawn == 0 ? 7 : 5;
            }
            ASSERT_EQ(buffer.get().text(), name(index)) << "step " << step;
            ++index;
        }
        else if (choice < 15)
        {
            // Steps back come in runs, so that they reach the window's start.
            for (unsigned k = 0; k <= (random >> 8) % 4; ++k)
            {
                if (index > windowStart)
                    --index;
                buffer.unget();
            }
        }
        else
        {
            const int n = choice == 19 ? 60 : 1 + static_cast<int>(choice - 15);
            if (drawn == 0)
                drawn = 7;
            drawn = std::max(drawn, index + n);
            ASSERT_EQ(buffer.peek(n).text(), name(index + n - 1)) << "step " << step;
        }
    }
}

TEST(TokenBuffer, PeekConsumesNothing)
{
    LexedTokens lexed("a b c d");
    Trn::TokenBuffer& buffer = lexed.buffer;
    EXPECT_EQ(buffer.peek(3).text(), "c");
    EXPECT_EQ(buffer.peek(1).text(), "a");
    EXPECT_EQ(buffer.peek(0).text(), "a") << "n below 1 counts as 1";
    EXPECT_EQ(buffer.peek(-5).text(), "a");
    EXPECT_EQ(buffer.current().text(), "a");
    EXPECT_EQ(buffer.get().text(), "a");
    EXPECT_EQ(buffer.peek(1).text(), "b");
}

// Three comments straddle the end of the first window; a peek past them
// draws further tokens without losing or reordering any.
TEST(TokenBuffer, PeekBeyondTheWindowKeepsEveryToken)
{
    LexedTokens lexed("a b c d e /*1*/ /*2*/ /*3*/ x ;");
    Trn::TokenBuffer& buffer = lexed.buffer;
    for (int i = 0; i < 5; ++i)
        buffer.get();
    EXPECT_EQ(buffer.peek(4).text(), "x");
    for (const char* text : {"/*1*/", "/*2*/", "/*3*/", "x", ";"})
        EXPECT_EQ(buffer.get().text(), text);
    EXPECT_EQ(buffer.get().kind(), EndOfInput);
    // The grown window refills like any other: the last two reads can be
    // stepped back over.
    buffer.unget();
    buffer.unget();
    EXPECT_EQ(buffer.get().text(), ";");
}

TEST(TokenBuffer, PeekFromTheEndOfAWindowDrawsTheNextToken)
{
    LexedTokens lexed("a b c d e f g h i");
    Trn::TokenBuffer& buffer = lexed.buffer;
    for (int i = 0; i < 7; ++i)
        buffer.get();
    EXPECT_EQ(buffer.peek(2).text(), "i");
    EXPECT_EQ(buffer.get().text(), "h");
    EXPECT_EQ(buffer.get().text(), "i");
}

// Past the lexer's end there is nothing but its end token; a far peek
// returns it without reading the lexer a billion times.
TEST(TokenBuffer, FarPeekOverALexerGivesItsEndToken)
{
    LexedTokens lexed("a b");
    Trn::TokenBuffer& buffer = lexed.buffer;
    const Trn::Token end = buffer.peek(INT_MAX);
    EXPECT_EQ(end, Trn::Token(EndOfInput, Base::Position(1, 3), Base::Position(1, 3)));
    EXPECT_EQ(buffer.get().text(), "a");
    EXPECT_EQ(buffer.get().text(), "b");
    EXPECT_EQ(buffer.get(), end);
    EXPECT_EQ(buffer.peek(1000), end);
}

// A trial read over a lexer: from the mark on nothing leaves the window,
// however far the read goes, and a rewind reads the same tokens again,
// with what unget(token) replaced on the way restored. After the release
// the window works as before.
TEST(TokenBuffer, RewindToAMarkOverALexer)
{
    LexedTokens lexed("a b c d e f g h i j k l m n o p q r s t u");
    Trn::TokenBuffer& buffer = lexed.buffer;
    buffer.get();
    const Trn::TokenBuffer::Mark mark = buffer.mark();
    for (const char* name : {"b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p"})
        EXPECT_EQ(buffer.get().text(), name);
    buffer.unget(identifier("x", 40));
    EXPECT_EQ(buffer.get().text(), "x");

    buffer.rewind(mark);
    for (const char* name : {"b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q"})
        EXPECT_EQ(buffer.get().text(), name);
    buffer.release(mark);
    for (const char* name : {"r", "s", "t", "u"})
        EXPECT_EQ(buffer.get().text(), name);
    buffer.unget();
    buffer.unget();
    EXPECT_EQ(buffer.get().text(), "t");
    EXPECT_EQ(buffer.get().text(), "u");
    EXPECT_EQ(buffer.get().kind(), EndOfInput);
}

// Marks nest: an inner trial rewinds within the outer one, whose rewind
// still reaches its own start and undoes the inner replacements too.
TEST(TokenBuffer, NestedMarks)
{
    LexedTokens lexed("a b c d e f g h i j k");
    Trn::TokenBuffer& buffer = lexed.buffer;
    const Trn::TokenBuffer::Mark outer = buffer.mark();
    buffer.get();
    buffer.get();
    const Trn::TokenBuffer::Mark inner = buffer.mark();
    for (int i = 0; i < 8; ++i)
        buffer.get();
    buffer.unget(identifier("x", 40));
    buffer.rewind(inner);
    EXPECT_EQ(buffer.get().text(), "c");
    buffer.release(inner);
    for (int i = 0; i < 7; ++i)
        buffer.get();
    buffer.unget(identifier("y", 40));
    EXPECT_EQ(buffer.get().text(), "y");
    buffer.rewind(outer);
    buffer.release(outer);
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"})
        EXPECT_EQ(buffer.get().text(), name);
}

class FixedBuffer : public ::testing::Test
{
protected:
    const Trn::Token x = identifier("x", 1);
    const Trn::Token y = identifier("y", 3);
    const Trn::Token z = identifier("z", 5);
};

TEST_F(FixedBuffer, ReadToTheEndAndBack)
{
    Trn::TokenBuffer buffer(std::deque<Trn::Token>{x, y});
    EXPECT_EQ(buffer.get(), x);
    EXPECT_EQ(buffer.get(), y);
    EXPECT_EQ(buffer.get(), noToken);
    EXPECT_EQ(buffer.get(), noToken) << "an exhausted buffer stays where it is";
    EXPECT_EQ(buffer.current(), noToken);
    buffer.unget();
    EXPECT_EQ(buffer.get(), y) << "from the exhausted state, back to the last token";
    EXPECT_EQ(buffer.get(), noToken);
}

// The "unexpected end" idiom: two steps back and one read from an exhausted
// sequence reach the token before the last.
TEST_F(FixedBuffer, TwoStepsBackFromTheEnd)
{
    Trn::TokenBuffer buffer(std::deque<Trn::Token>{x, y, z});
    for (int i = 0; i < 4; ++i)
        buffer.get();
    buffer.unget();
    buffer.unget();
    EXPECT_EQ(buffer.get(), y);
}

// The exhausted marker must never take part in index arithmetic: a peek
// from it would otherwise wrap around to the start of the sequence.
TEST_F(FixedBuffer, PeekPastTheEndNeverWrapsAround)
{
    Trn::TokenBuffer buffer(std::deque<Trn::Token>{x, y});
    EXPECT_EQ(buffer.peek(5), noToken);
    EXPECT_EQ(buffer.peek(INT_MAX), noToken);
    EXPECT_EQ(buffer.peek(2), y);
    EXPECT_EQ(buffer.get(), x) << "peeking left everything in place";
    EXPECT_EQ(buffer.get(), y);
    EXPECT_EQ(buffer.get(), noToken);
    for (int n : {-1, 0, 1, 2, 3, INT_MAX})
        EXPECT_EQ(buffer.peek(n), noToken) << "peek(" << n << ") from the exhausted state";
}

TEST_F(FixedBuffer, PutBackAfterExhaustion)
{
    Trn::TokenBuffer buffer(std::deque<Trn::Token>{x, y});
    buffer.get();
    buffer.get();
    buffer.get();
    buffer.unget(z);
    EXPECT_EQ(buffer.peek(1), z);
    EXPECT_EQ(buffer.get(), z) << "the replacement takes the last token's place";
    EXPECT_EQ(buffer.get(), noToken);
    buffer.unget();
    buffer.unget();
    EXPECT_EQ(buffer.get(), x);
}

TEST_F(FixedBuffer, ReplacingPutBack)
{
    Trn::TokenBuffer buffer(std::deque<Trn::Token>{x, y});
    buffer.unget(z);
    EXPECT_EQ(buffer.get(), x) << "nothing is stored when no step back is possible";
    buffer.unget(z);
    EXPECT_EQ(buffer.get(), z);
    EXPECT_EQ(buffer.get(), y);
}

TEST_F(FixedBuffer, UngetAtTheStartChangesNothing)
{
    Trn::TokenBuffer buffer(std::deque<Trn::Token>{x, y});
    buffer.unget();
    EXPECT_EQ(buffer.current(), x);
    EXPECT_EQ(buffer.get(), x);
}

TEST_F(FixedBuffer, RewindToAMarkFromTheExhaustedState)
{
    Trn::TokenBuffer buffer(std::deque<Trn::Token>{x, y});
    const Trn::TokenBuffer::Mark start = buffer.mark();
    buffer.get();
    buffer.unget(z);
    buffer.get();
    buffer.get();
    EXPECT_EQ(buffer.get(), noToken);
    buffer.rewind(start);
    buffer.release(start);
    EXPECT_EQ(buffer.get(), x) << "the replacement is undone";
    EXPECT_EQ(buffer.get(), y);

    const Trn::TokenBuffer::Mark end = buffer.mark();
    EXPECT_EQ(buffer.get(), noToken);
    buffer.rewind(end);
    buffer.release(end);
    EXPECT_EQ(buffer.get(), noToken) << "a mark at the end rewinds to the end";
    buffer.unget();
    EXPECT_EQ(buffer.get(), y);
}

TEST_F(FixedBuffer, EmptySequence)
{
    Trn::TokenBuffer buffer{std::deque<Trn::Token>()};
    EXPECT_EQ(buffer.peek(1), noToken);
    EXPECT_EQ(buffer.get(), noToken);
    buffer.unget(z);
    EXPECT_EQ(buffer.get(), noToken);
    EXPECT_EQ(buffer.current(), noToken);
}

} // namespace
