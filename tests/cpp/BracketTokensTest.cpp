#include "Cpp_BracketTokens.h"

#include <gtest/gtest.h>

// The three bracket pairs that nest whatever stands around them are
// counted; angle brackets and every other kind are left to the caller.
TEST(BracketTokens, FollowsParenthesesBracesAndSquareBrackets)
{
    struct Case
    {
        int kind;
        bool counted;
        Base::BracketDepth::Kind bracket;
        int change;
    };
    const Case cases[] = {
        {Cpp::LParen, true, Base::BracketDepth::round, 1},    {Cpp::RParen, true, Base::BracketDepth::round, -1},
        {Cpp::LBrace, true, Base::BracketDepth::curly, 1},    {Cpp::RBrace, true, Base::BracketDepth::curly, -1},
        {Cpp::LBracket, true, Base::BracketDepth::square, 1}, {Cpp::RBracket, true, Base::BracketDepth::square, -1},
        {Cpp::Less, false, Base::BracketDepth::angle, 0},     {Cpp::Greater, false, Base::BracketDepth::angle, 0},
        {Cpp::Identifier, false, Base::BracketDepth::round, 0},
    };
    for (const Case& c : cases)
    {
        Base::BracketDepth depth;
        EXPECT_EQ(Cpp::followBracketToken(depth, c.kind), c.counted) << c.kind;
        EXPECT_EQ(depth.depth(c.bracket), c.change) << c.kind;
        EXPECT_EQ(depth.atTopLevel(), c.change == 0) << c.kind;
    }
}
