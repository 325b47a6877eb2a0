#include "CharClass.h"

#include <gtest/gtest.h>

// The two white-space classes differ in the line feed alone: a pass that
// drops blanks within a line must leave the line end standing.
TEST(CharClass, WhiteSpaceAndBlanksWithinALineDifferOnlyInTheLineFeed)
{
    struct Case
    {
        char c;
        bool whiteSpace;
        bool blankInLine;
    };
    const Case cases[] = {
        {' ', true, true},   {'\t', true, true},  {'\v', true, true}, {'\f', true, true},
        {'\r', true, true},  {'\n', true, false}, {'x', false, false}, {'\0', false, false},
        // Bytes above 127 are ordinary characters, whatever the locale.
        {'\xA0', false, false}, {'\x85', false, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Base::isWhiteSpaceChar(static_cast<unsigned char>(c.c)), c.whiteSpace) << int(c.c);
        EXPECT_EQ(Base::isBlankInLine(static_cast<unsigned char>(c.c)), c.blankInLine) << int(c.c);
    }
}
