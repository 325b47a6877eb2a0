#include "BracketDepth.h"

#include <gtest/gtest.h>

using Base::BracketDepth;

// Each kind of bracket is counted on its own: a closing bracket of another
// kind does not close an open one.
TEST(BracketDepth, CountsEachKindOnItsOwn)
{
    BracketDepth depth;
    EXPECT_TRUE(depth.atTopLevel());
    depth.open(BracketDepth::round);
    depth.open(BracketDepth::angle);
    depth.close(BracketDepth::square);
    EXPECT_EQ(depth.depth(BracketDepth::round), 1);
    EXPECT_EQ(depth.depth(BracketDepth::angle), 1);
    EXPECT_EQ(depth.depth(BracketDepth::square), -1);
    EXPECT_EQ(depth.depth(BracketDepth::curly), 0);
    depth.close(BracketDepth::round);
    depth.close(BracketDepth::angle);
    EXPECT_FALSE(depth.atTopLevel()); // the stray "]" still counts
    depth.open(BracketDepth::square);
    EXPECT_TRUE(depth.atTopLevel());
}
