/*
 * Tests Style, which reads a PropertySet scheme and resolves each option by its OptionKey. Numbers
 * fall back to defaults or are clamped to ranges, white-space values keep absent apart from empty
 * and are adjusted by alignment flags, and flags report whether they are held at all. Cases are
 * built with the SchemeFragment helpers (schemeOf, number, flag, ws) and looked up through
 * optionKey, which maps a key's text to its OptionKey. Style is also checked to leave the scheme
 * untouched and to throw std::out_of_range when asked for a key of another kind.
 */
#include "Vantle_Style.h"

#include "support/SchemeFragment.h"
#include "VantleConstants.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using Vantle::PropertySet;
using Vantle::Style;

namespace {

struct NumberCase
{
    const char* what;
    PropertySet scheme;
    const std::string& key;
    int resolved;
};

struct WhiteSpaceCase
{
    const char* what;
    PropertySet scheme;
    const std::string& key;
    bool set;
    std::string text;
};

// Stores a number's value as text, so Style must ignore the wrong kind and use the default.
PropertySet schemeWithText(const std::string& key, const std::string& text)
{
    PropertySet scheme("text");
    scheme.setString(key, text);
    return scheme;
}

} // namespace

TEST(Style, ResolvesEveryNumberOnceWithItsDefaultAndRange)
{
    // Tab size and whitespace conversion are clamped (5000 to 1000, 9 to 2, -3 to 0). Wrap, comma
    // and anchor styles fall back to their defaults on an unknown value. A tab size of 0 gives 1,
    // and a value stored as another kind counts as absent.
    const std::vector<NumberCase> cases{
        {"absent tab size", schemeOf({}), TAB_SIZE, 1},
        {"tab size", schemeOf({number(TAB_SIZE, 4)}), TAB_SIZE, 4},
        {"tab size 0", schemeOf({number(TAB_SIZE, 0)}), TAB_SIZE, 1},
        {"huge tab size", schemeOf({number(TAB_SIZE, 5000)}), TAB_SIZE, 1000},
        {"tab size stored as text", schemeWithText(TAB_SIZE, "8"), TAB_SIZE, 1},
        {"absent conversion", schemeOf({}), CONVERT_WS, 0},
        {"conversion below", schemeOf({number(CONVERT_WS, -3)}), CONVERT_WS, 0},
        {"conversion above", schemeOf({number(CONVERT_WS, 9)}), CONVERT_WS, 2},
        {"absent margin", schemeOf({}), RIGHT_MARGIN, 0},
        {"negative margin", schemeOf({number(RIGHT_MARGIN, -5)}), RIGHT_MARGIN, 0},
        {"margin", schemeOf({number(RIGHT_MARGIN, 78)}), RIGHT_MARGIN, 78},
        {"absent wrap style", schemeOf({}), WRAP_STYLE, 0},
        {"wrap style", schemeOf({number(WRAP_STYLE, 2)}), WRAP_STYLE, 2},
        {"unknown wrap style", schemeOf({number(WRAP_STYLE, 3)}), WRAP_STYLE, 0},
        {"absent expression style", schemeOf({}), EXPR_WRAP_STYLE, 1},
        {"negative expression style", schemeOf({number(EXPR_WRAP_STYLE, -1)}), EXPR_WRAP_STYLE, 1},
        {"expression style as flag", schemeOf({flag(EXPR_WRAP_STYLE, true)}), EXPR_WRAP_STYLE, 1},
        {"absent shift style", schemeOf({}), SHIFT_WRAP_STYLE, 1},
        {"absent comma style", schemeOf({}), COMMA_WRAP_STYLE, 2},
        {"unknown comma style", schemeOf({number(COMMA_WRAP_STYLE, 7)}), COMMA_WRAP_STYLE, 2},
        {"absent list strategy", schemeOf({}), LIST_WRAP_STRATEGY, 0},
        {"absent anchor", schemeOf({}), ASTERISK_ANCHOR, -1},
        {"anchor to the name", schemeOf({number(ASTERISK_ANCHOR, 1)}), ASTERISK_ANCHOR, 1},
        {"anchor to the type", schemeOf({number(AMPERSAND_ANCHOR, 0)}), AMPERSAND_ANCHOR, 0},
        {"unknown anchor", schemeOf({number(AMPERSAND_ANCHOR, 5)}), AMPERSAND_ANCHOR, -1},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(Style(c.scheme).number(optionKey(c.key)), c.resolved) << c.what;
}

TEST(Style, KeepsTheDifferenceBetweenAbsentAndEmptyWhiteSpace)
{
    // Blank text, including empty, counts as set, while text with letters or a flag under the key
    // reads as absent. Type spacings give " " even when the scheme holds an empty string, and
    // operand spacing appears only with LINE_WRAP. Aligned function parameters get a line break
    // even over a scheme spacing, while aligned call arguments get one only when the scheme gives
    // none.
    const std::vector<WhiteSpaceCase> cases{
        {"absent", schemeOf({}), WS_AFTER_CS_KEY, false, ""},
        {"empty", schemeOf({ws(WS_AFTER_CS_KEY, "")}), WS_AFTER_CS_KEY, true, ""},
        {"blank", schemeOf({ws(WS_AFTER_CS_KEY, " ")}), WS_AFTER_CS_KEY, true, " "},
        {"letters count as absent", schemeOf({ws(WS_AFTER_CS_KEY, " x ")}), WS_AFTER_CS_KEY, false, ""},
        {"stored as a flag", schemeOf({flag(WS_AFTER_CS_KEY, true)}), WS_AFTER_CS_KEY, false, ""},
        {"absent parameter type spacing", schemeOf({}), WS_AFTER_PARAM_TYPE_ID, true, " "},
        {"empty type spacing", schemeOf({ws(WS_AFTER_DD_TYPE_ID, "")}), WS_AFTER_DD_TYPE_ID, true, " "},
        {"operands when wrapping", schemeOf({flag(LINE_WRAP, true)}), WS_BETWEEN_EXPR_OP_OPERANDS, true, " "},
        {"operands without wrapping", schemeOf({}), WS_BETWEEN_EXPR_OP_OPERANDS, false, ""},
        {"aligned parameters", schemeOf({ws(WS_BETWEEN_FN_PARAMS, " "), flag(ALIGN_FN_PARAMS_LEFT, true)}),
         WS_BETWEEN_FN_PARAMS, true, "\n"},
        {"aligned arguments", schemeOf({flag(ALIGN_FN_CALL_ARGS_LEFT, true)}), WS_BETWEEN_FN_CALL_ARGS, true, "\n"},
        {"aligned arguments spaced by the scheme",
         schemeOf({ws(WS_BETWEEN_FN_CALL_ARGS, " "), flag(ALIGN_FN_CALL_ARGS_LEFT, true)}), WS_BETWEEN_FN_CALL_ARGS,
         true, " "},
        {"template arguments keep their spacing",
         schemeOf({ws(WS_BETWEEN_TP_PARAMS, " "), flag(ALIGN_TP_PARAMS_LEFT, true)}), WS_BETWEEN_TP_PARAMS, true, " "},
    };
    for (const WhiteSpaceCase& c : cases)
    {
        const WhiteSpaceValue value = Style(c.scheme).whiteSpace(optionKey(c.key));
        EXPECT_EQ(value.isSet(), c.set) << c.what;
        EXPECT_EQ(value.text(), c.text) << c.what;
    }
}

TEST(Style, AppliesTheTemplateParameterRuleToParametersAlone)
{
    const Style aligned(schemeOf({ws(WS_BETWEEN_TP_PARAMS, " "), flag(ALIGN_TP_PARAMS_LEFT, true)}));
    // The line break for aligned template parameters comes only through betweenTemplateParameters;
    // whiteSpace keeps the scheme's " ".
    EXPECT_EQ(aligned.betweenTemplateParameters().text(), "\n");
    const Style plain(schemeOf({ws(WS_BETWEEN_TP_PARAMS, " ")}));
    EXPECT_EQ(plain.betweenTemplateParameters().text(), " ");
    EXPECT_FALSE(Style(schemeOf({})).betweenTemplateParameters().isSet());
}

TEST(Style, IndentationLosesItsLineEnds)
{
    const Style style(schemeOf({ws(INDENT_FN_CONTENT, "\r\n    "), ws(LEFT_MARGIN, "")}));
    // indentation drops the line ending and keeps only the spaces, while whiteSpace returns the
    // raw text.
    EXPECT_EQ(style.indentation(OptionKey::INDENT_FN_CONTENT).text(), "    ");
    EXPECT_EQ(style.whiteSpace(OptionKey::INDENT_FN_CONTENT).text(), "\r\n    ");
    // An empty value is still set, and a key missing from the scheme is not.
    EXPECT_TRUE(style.indentation(OptionKey::LEFT_MARGIN).isSet());
    EXPECT_FALSE(style.indentation(OptionKey::INDENT_NS_CONTENT).isSet());
}

TEST(Style, TellsAnAbsentFlagFromAFalseOne)
{
    const Style held(schemeOf({flag(ALIGN_PPD_LEFT_MOST, false), flag(ALIGN_DD_NAMES_LEFT, true)}));
    EXPECT_TRUE(held.holdsFlag(OptionKey::ALIGN_PPD_LEFT_MOST));
    EXPECT_FALSE(held.flag(OptionKey::ALIGN_PPD_LEFT_MOST));
    EXPECT_TRUE(held.flag(OptionKey::ALIGN_DD_NAMES_LEFT));
    // A number stored under a flag key is neither held nor read as true.
    const Style absent(schemeOf({number(ALIGN_DD_NAMES_LEFT, 1)}));
    EXPECT_FALSE(absent.holdsFlag(OptionKey::ALIGN_PPD_LEFT_MOST));
    EXPECT_FALSE(absent.flag(OptionKey::ALIGN_DD_NAMES_LEFT));
}

TEST(Style, LeavesTheSchemeAsItIs)
{
    const PropertySet scheme = schemeOf({ws(WS_AFTER_CS_KEY, " x ")});
    const Style style(scheme);
    std::string text;
    // The text " x ", which Style reads as absent, is still in the scheme, and no default tab size
    // was written into it.
    EXPECT_TRUE(scheme.getString(WS_AFTER_CS_KEY, text));
    EXPECT_FALSE(scheme.has(TAB_SIZE));
}

TEST(Style, RefusesATextThatIsNoKeyOfTheAskedKind)
{
    const Style style(schemeOf({}));
    // Text that names no key, and an OptionKey passed to an accessor of another kind, both throw.
    EXPECT_THROW(optionKey("WS_NOWHERE"), std::out_of_range);
    EXPECT_THROW(style.number(OptionKey::WS_AFTER_CS_KEY), std::out_of_range);
    EXPECT_THROW(style.flag(OptionKey::TAB_SIZE), std::out_of_range);
    EXPECT_THROW(style.whiteSpace(OptionKey::LINE_WRAP), std::out_of_range);
    EXPECT_THROW(style.indentation(OptionKey::QUILLFAIR_VERSION), std::out_of_range);
}

// The passes read a setting by its key's number: each number must name the
// entry of its own key and know that key's kind.
TEST(Style, NumbersEveryKeyByItsEntryInTheTable)
{
    const std::vector<OptionKeyInfo>& table = optionKeyTable();
    // The table holds exactly optionKeyCount entries, one per key.
    ASSERT_EQ(table.size(), optionKeyCount);
    for (std::size_t i = 0; i < table.size(); ++i)
    {
        EXPECT_EQ(optionKey(table[i].key), static_cast<OptionKey>(i)) << table[i].key;
        EXPECT_EQ(optionKindOf(static_cast<OptionKey>(i)), table[i].kind) << table[i].key;
    }
    // SPACES_PER_TAB has no entry in the table, so optionKey rejects it.
    EXPECT_THROW(optionKey(SPACES_PER_TAB), std::out_of_range);
}
