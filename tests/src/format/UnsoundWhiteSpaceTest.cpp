/*
 * Checks how scheme white-space values that hold anything but blanks, tabs, newlines, vertical
 * tabs, form feeds and carriage returns are handled. findUnsoundWhiteSpace lists them, and
 * fillMissingDefaults drops them and refills them with defaults. The formatting engine's output is
 * the same as if they were absent.
 */
#include "UnsoundWhiteSpace.h"

#include "FormatEngine.h"
#include "PassDefaults.h"
#include "VantleConstants.h"
#include "support/FormatRun.h"
#include "support/SchemeFragment.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Keeps only each entry's key, so a whole list can be compared in one assertion.
std::vector<std::string> keysOf(const std::vector<UnsoundWhiteSpace>& list)
{
    std::vector<std::string> keys;
    for (const UnsoundWhiteSpace& unsound : list)
        keys.push_back(unsound.key);
    return keys;
}

} // namespace

TEST(UnsoundWhiteSpace, AnythingButTheSixWhiteSpaceCharactersIsFound)
{
    // The empty value and the one made of all six characters are sound; the value holding a NUL
    // byte, the two-byte value, the letter and the comment text are not.
    Vantle::PropertySet scheme = schemeOf({ws(WS_AFTER_FN_NAME, " \t\n\v\f\r"), ws(WS_BETWEEN_FN_PARAMS, ""),
                                           ws(WS_AFTER_CS_KEY, " x "), ws(INDENT_FN_CONTENT, std::string("\t\0", 2)),
                                           ws(LEFT_MARGIN, "\xC2\xA0"), ws(WS_AFTER_DD_NAME, "/**/"),
                                           number(TAB_SIZE, 4), flag(LINE_WRAP, true)});
    // Strings under keys that are no white-space keys are other readers'.
    scheme.setString(QUILLFAIR_VERSION, "1.2.1");
    scheme.setString(TAB_SIZE, "8");
    scheme.setString(GLOBAL_WS_BEFORE_COMMA, "\t");
    scheme.setString(WRAP_INDENT, "    ");
    const std::vector<UnsoundWhiteSpace> unsound = findUnsoundWhiteSpace(scheme);
    // Four keys are reported, not in the order they were added; each entry also carries the value
    // found, so the third is the one under WS_AFTER_CS_KEY.
    EXPECT_EQ(keysOf(unsound), (std::vector<std::string>{INDENT_FN_CONTENT, LEFT_MARGIN, WS_AFTER_CS_KEY,
                                                         WS_AFTER_DD_NAME}));
    ASSERT_EQ(unsound.size(), 4u);
    EXPECT_EQ(unsound[2].value, " x ");
}

TEST(UnsoundWhiteSpace, APassTreatsTheKeyAsAbsent)
{
    Vantle::PropertySet scheme = schemeOf({ws(WS_AFTER_PARAM_TYPE_ID, "q"), ws(WS_AFTER_FN_NAME, "  ")});
    scheme.setInt(WS_AFTER_CS_KEY, 3); // another type: not a white-space value at all
    fillMissingDefaults(scheme);
    // Dropped, and so completed like a scheme that never held it.
    std::string value;
    EXPECT_TRUE(scheme.getString(WS_AFTER_PARAM_TYPE_ID, value));
    EXPECT_EQ(value, " ");
    EXPECT_TRUE(scheme.getString(WS_AFTER_FN_NAME, value));
    EXPECT_EQ(value, "  ");
    // An int under a white-space key is not a string, so it is neither checked nor removed.
    EXPECT_TRUE(scheme.has(WS_AFTER_CS_KEY));
}

TEST(UnsoundWhiteSpace, TheEngineFormatsAsIfTheKeysWereAbsentAndReportsNothing)
{
    const std::string input = "int f(int a,int b){if(a){return b;}return a+b;}\n";
    const Vantle::PropertySet sound = schemeOf({ws(INDENT_FN_CONTENT, "    "), ws(WS_AFTER_CS_KEY, " ")});
    for (const std::string& key : {WS_BETWEEN_FN_PARAMS, WS_BETWEEN_EXPR_OP_OPERANDS, INDENT_CS_CONTENT,
                                   WS_BEFORE_FN_OPEN_BRACE, LEFT_MARGIN})
    {
        // Letters, a statement and a comment opener: each would change or
        // break the program if it were written between tokens.
        for (const std::string& hostile : {std::string("x"), std::string(" ;int y; "), std::string("/*")})
        {
            // The expected text is the output under the sound scheme alone; one hostile value
            // under any of the five keys must not change it.
            const std::string expected = formatted(input, sound);
            const std::string actual = formatted(input, withEntries(sound, {ws(key, hostile)}));
            EXPECT_EQ(actual, expected) << key << " = " << hostile;
        }
    }
}
