/*
 * Tests fillMissingDefaults, which adds defaults to a property set in place. It adds a fixed group
 * of base keys when they are absent, a blank for empty type-spacing strings, type spacings for
 * sets carrying older anchor spacing keys, and operand blanks when line wrapping is on. A present
 * key keeps its value even when it is stored under another type. The last test ties these defaults
 * and the tab-size range to the key table that optionKeyInfo returns.
 */
#include "PassDefaults.h"
#include "Pellam_WhiteSpaceMode.h"
#include "VantleConstants.h"
#include "Vantle_PropertySet.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

using Vantle::PropertySet;

namespace {

// Returns "<absent>" when getString leaves value untouched, which the tests read as the key being
// missing.
std::string stringOf(const PropertySet& set, const std::string& key)
{
    std::string value = "<absent>";
    set.getString(key, value);
    return value;
}

// -99 marks a failed getInt, as when the key is missing or holds a string.
int intOf(const PropertySet& set, const std::string& key)
{
    int value = -99;
    set.getInt(key, value);
    return value;
}

} // namespace

TEST(FillMissingDefaults, AnEmptySchemeGainsExactlyTheBaseKeys)
{
    PropertySet set("empty");
    fillMissingDefaults(set);
    // An empty set gains exactly these six keys and nothing else; the set's name is kept.
    EXPECT_EQ(set.names(), (std::list<std::string>{AMPERSAND_ANCHOR, ASTERISK_ANCHOR, CONVERT_WS, EXPR_WRAP_STYLE,
                                                   TAB_SIZE, WS_AFTER_PARAM_TYPE_ID}));
    EXPECT_EQ(intOf(set, ASTERISK_ANCHOR), -1);
    EXPECT_EQ(intOf(set, AMPERSAND_ANCHOR), -1);
    EXPECT_EQ(intOf(set, TAB_SIZE), 1);
    EXPECT_EQ(intOf(set, CONVERT_WS), 0);
    EXPECT_EQ(intOf(set, EXPR_WRAP_STYLE), 1);
    EXPECT_EQ(stringOf(set, WS_AFTER_PARAM_TYPE_ID), " ");
    EXPECT_EQ(set.name(), "empty");
}

TEST(FillMissingDefaults, PresentValuesStay)
{
    PropertySet set("full");
    set.setInt(ASTERISK_ANCHOR, 1);
    set.setInt(AMPERSAND_ANCHOR, 0);
    set.setString(TAB_SIZE, "8"); // another type still counts as present
    set.setString(WS_AFTER_PARAM_TYPE_ID, "");
    set.setInt(CONVERT_WS, 2);
    set.setInt(EXPR_WRAP_STYLE, 3);
    fillMissingDefaults(set);
    EXPECT_EQ(intOf(set, ASTERISK_ANCHOR), 1);
    EXPECT_EQ(intOf(set, AMPERSAND_ANCHOR), 0);
    // The string "8" stays, and getInt does not read it, so -99 comes back.
    EXPECT_EQ(intOf(set, TAB_SIZE), -99);
    EXPECT_EQ(stringOf(set, TAB_SIZE), "8");
    EXPECT_EQ(stringOf(set, WS_AFTER_PARAM_TYPE_ID), "");
    EXPECT_EQ(intOf(set, CONVERT_WS), 2);
    EXPECT_EQ(intOf(set, EXPR_WRAP_STYLE), 3);
}

TEST(FillMissingDefaults, EmptyTypeSpacingsBecomeABlank)
{
    PropertySet set("s");
    // Only the empty string is replaced; a tab stays, and a key that was never set is not created.
    set.setString(WS_AFTER_DD_TYPE_ID, "");
    set.setString(WS_AFTER_FN_DECL_RETURN_TYPE, "\t");
    fillMissingDefaults(set);
    EXPECT_EQ(stringOf(set, WS_AFTER_DD_TYPE_ID), " ");
    EXPECT_EQ(stringOf(set, WS_AFTER_FN_DECL_RETURN_TYPE), "\t");
    EXPECT_EQ(stringOf(set, WS_AFTER_FN_DEFN_RETURN_TYPE), "<absent>");
}

TEST(FillMissingDefaults, AnOlderLayoutGainsTheTypeSpacings)
{
    // Either older anchor key makes the DD and FN_DECL spacings default to a blank, while an
    // explicit FN_DEFN value is kept.
    for (const std::string& anchorKey : {WS_BETWEEN_ASTERISK_ANCHOR, WS_BETWEEN_AMPERSAND_ANCHOR})
    {
        PropertySet set("old");
        set.setString(anchorKey, "");
        set.setString(WS_AFTER_FN_DEFN_RETURN_TYPE, "\n");
        fillMissingDefaults(set);
        EXPECT_EQ(stringOf(set, WS_AFTER_DD_TYPE_ID), " ") << anchorKey;
        EXPECT_EQ(stringOf(set, WS_AFTER_FN_DECL_RETURN_TYPE), " ") << anchorKey;
        EXPECT_EQ(stringOf(set, WS_AFTER_FN_DEFN_RETURN_TYPE), "\n") << anchorKey;
    }
}

TEST(FillMissingDefaults, LineWrapAsksForBlanksAroundOperators)
{
    // With wrapping off, the operand spacing is not added. With it on, a blank is added only when
    // the key is absent, so an explicit empty string survives.
    PropertySet off("off");
    off.setBool(LINE_WRAP, false);
    fillMissingDefaults(off);
    EXPECT_FALSE(off.has(WS_BETWEEN_EXPR_OP_OPERANDS));

    PropertySet on("on");
    on.setBool(LINE_WRAP, true);
    fillMissingDefaults(on);
    EXPECT_EQ(stringOf(on, WS_BETWEEN_EXPR_OP_OPERANDS), " ");

    PropertySet kept("kept");
    kept.setBool(LINE_WRAP, true);
    kept.setString(WS_BETWEEN_EXPR_OP_OPERANDS, "");
    fillMissingDefaults(kept);
    EXPECT_EQ(stringOf(kept, WS_BETWEEN_EXPR_OP_OPERANDS), "");
}

// The key table states the engine's defaults and tab-size range; they must
// be what the passes really take.
TEST(PassDefaults, AgreeWithTheKeyTable)
{
    Vantle::PropertySet set("Empty");
    fillMissingDefaults(set);
    // Each numeric default must equal the table's engineDefault.number; the parameter spacing is
    // checked against engineDefault.text.
    for (const std::string* key : {&ASTERISK_ANCHOR, &AMPERSAND_ANCHOR, &TAB_SIZE, &CONVERT_WS, &EXPR_WRAP_STYLE})
    {
        int value = 0;
        ASSERT_TRUE(set.getInt(*key, value)) << *key;
        EXPECT_EQ(value, optionKeyInfo(*key).engineDefault.number) << *key;
    }
    std::string blank;
    ASSERT_TRUE(set.getString(WS_AFTER_PARAM_TYPE_ID, blank));
    EXPECT_EQ(blank, optionKeyInfo(WS_AFTER_PARAM_TYPE_ID).engineDefault.text);

    // The table's engine range for TAB_SIZE must match Pellam's minTabSize and maxTabSize.
    const OptionRange tabSizes = optionKeyInfo(TAB_SIZE).engineRange;
    EXPECT_EQ(tabSizes.minimum, Pellam::minTabSize);
    EXPECT_EQ(tabSizes.maximum, Pellam::maxTabSize);
    // The editor's indent counts stop where the engine's tab sizes do.
    EXPECT_EQ(optionKeyInfo(GLOBAL_INDENT_CONTENT).pageRange.maximum, Pellam::maxTabSize);
}
