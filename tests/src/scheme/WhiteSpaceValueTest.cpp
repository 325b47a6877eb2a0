/*
 * Tests WhiteSpaceValue as a pair of a "set" flag and a text, whose truth value is the flag alone,
 * along with its fixed constants and readWhiteSpace. readWhiteSpace fills a value from a string
 * property of a PropertySet: a present string key sets the flag and the text, while any other case
 * clears the flag and leaves the text unchanged.
 */
#include "Vantle_PropertySet.h"
#include "WhiteSpaceValue.h"

#include <gtest/gtest.h>

TEST(WhiteSpaceValue, TruthTestsWhetherSetNotWhetherEmpty)
{
    // An empty text that is set tests true, and a non-empty text that is unset tests false.
    const WhiteSpaceValue setEmpty(true, "");
    const WhiteSpaceValue unsetText(false, "\t");
    EXPECT_TRUE(setEmpty);
    EXPECT_TRUE(setEmpty.isSet());
    EXPECT_FALSE(!setEmpty);
    EXPECT_EQ(setEmpty.text(), "");
    EXPECT_FALSE(unsetText);
    EXPECT_TRUE(!unsetText);
    EXPECT_EQ(unsetText.text(), "\t");
}

TEST(WhiteSpaceValue, CopiesAreIndependent)
{
    WhiteSpaceValue a(true, "\n");
    WhiteSpaceValue b = a;
    a = WhiteSpaceValue(false, " ");
    EXPECT_TRUE(b.isSet());
    EXPECT_EQ(b.text(), "\n");
}

TEST(WhiteSpaceValue, TheFixedValues)
{
    EXPECT_TRUE(NEWLINE_WS.isSet());
    EXPECT_EQ(NEWLINE_WS.text(), "\n");
    EXPECT_TRUE(SPACE_WS.isSet());
    EXPECT_EQ(SPACE_WS.text(), " ");
    EXPECT_TRUE(NO_SPACE_WS.isSet());
    EXPECT_EQ(NO_SPACE_WS.text(), "");
    // EMPTY_WS differs from NO_SPACE_WS only in being unset.
    EXPECT_FALSE(EMPTY_WS.isSet());
    EXPECT_EQ(EMPTY_WS.text(), "");
}

TEST(ReadWhiteSpace, PresentKeysSetTheValueWithTheStoredText)
{
    Vantle::PropertySet scheme("s");
    scheme.setString("WS_A", "\n\t ");
    scheme.setString("WS_EMPTY", "");
    WhiteSpaceValue value(false, "old");
    EXPECT_TRUE(readWhiteSpace(scheme, "WS_A", value));
    EXPECT_TRUE(value.isSet());
    EXPECT_EQ(value.text(), "\n\t ");
    EXPECT_TRUE(readWhiteSpace(scheme, "WS_EMPTY", value));
    EXPECT_TRUE(value);
    EXPECT_EQ(value.text(), "");
}

TEST(ReadWhiteSpace, AbsentKeysUnsetTheValueAndKeepItsText)
{
    Vantle::PropertySet scheme("s");
    scheme.setInt("WS_INT", 1); // another type counts as absent
    scheme.setBool("WS_BOOL", true);

    WhiteSpaceValue unset(false, "");
    EXPECT_FALSE(readWhiteSpace(scheme, "WS_MISSING", unset));
    EXPECT_FALSE(unset.isSet());
    EXPECT_EQ(unset.text(), "");

    WhiteSpaceValue newline(true, "\n");
    // The call returns false and clears the flag, but the old "\n" text stays.
    EXPECT_FALSE(readWhiteSpace(scheme, "WS_INT", newline));
    EXPECT_FALSE(newline.isSet());
    EXPECT_EQ(newline.text(), "\n");
    newline = WhiteSpaceValue(true, "\n");
    EXPECT_FALSE(readWhiteSpace(scheme, "WS_BOOL", newline));
    EXPECT_FALSE(newline);
}
