#include "CharClass.h"
#include "VantleUI_Indent.h"
#include "VantleUI_WhiteSpaceText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

using Case = std::pair<std::string, std::string>;

TEST(EscapeWhiteSpace, ShowsTabLineEndsSpaceAndQuoteAsEscapes)
{
    const std::vector<Case> cases = {
        {"", ""},
        {" ", "\\s"},
        {"\t\n\r", "\\t\\n\\r"},
        {"\"", "\\\""},
        // A stored backslash shows unchanged; VT and FF show raw.
        {"a\\b", "a\\b"},
        {"\v\f", "\v\f"},
        {"  \n", "\\s\\s\\n"},
    };
    for (const auto& [stored, shown] : cases)
    {
        std::string text = stored;
        VantleUI::escapeWhiteSpace(text);
        EXPECT_EQ(text, shown);
    }
}

TEST(UnescapeWhiteSpace, TakesEscapesAndDropsStrayBackslashes)
{
    const std::vector<Case> cases = {
        {"", ""},
        {"\\s\\s", "  "},
        {"\\t", "\t"},
        {"\\n\\r", "\n\r"},
        {"\\\"", "\""},
        // A backslash before no escape letter is dropped: the x is kept.
        {"\\x", "x"},
        // A trailing lone backslash is dropped.
        {"\\s\\", " "},
        // The first backslash is dropped, the second starts the escape.
        {"\\\\n", "\n"},
        {"plain", "plain"},
    };
    for (const auto& [shown, stored] : cases)
    {
        std::string text = shown;
        VantleUI::unescapeWhiteSpace(text);
        EXPECT_EQ(text, stored) << shown;
    }
}

TEST(UnescapeWhiteSpace, UndoesEscaping)
{
    std::string text = " \t\n\r\"\v";
    VantleUI::escapeWhiteSpace(text);
    VantleUI::unescapeWhiteSpace(text);
    EXPECT_EQ(text, " \t\n\r\"\v");
}

// The editors check white-space values with the engine's own test, so
// that they accept exactly what the engine writes.
TEST(IsWhiteSpaceOnly, AcceptsTheSixWhiteSpaceCharactersOnly)
{
    EXPECT_TRUE(Base::isWhiteSpaceOnly(""));
    EXPECT_TRUE(Base::isWhiteSpaceOnly(" \t\n\v\f\r"));
    EXPECT_FALSE(Base::isWhiteSpaceOnly(" x"));
    EXPECT_FALSE(Base::isWhiteSpaceOnly("\""));
    // Bytes above 127 (a UTF-8 no-break space, a Latin-1 one) are no white
    // space for the engine.
    EXPECT_FALSE(Base::isWhiteSpaceOnly("\xC2\xA0"));
    EXPECT_FALSE(Base::isWhiteSpaceOnly("\xA0"));
    EXPECT_FALSE(Base::isWhiteSpaceOnly(std::string(1, '\0')));
}

TEST(ParseIndent, CountsCharactersAndTakesTabsWhenAnyIsThere)
{
    struct IndentCase
    {
        std::string text;
        int count;
        int unit;
    };
    const std::vector<IndentCase> cases = {
        {"", 0, VantleUI::indentSpaces},
        {"    ", 4, VantleUI::indentSpaces},
        {"\t\t\t", 3, VantleUI::indentTabs},
        {"  \t", 3, VantleUI::indentTabs},
    };
    for (const IndentCase& c : cases)
    {
        int count = -1;
        int unit = -1;
        VantleUI::parseIndent(count, unit, c.text);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(unit, c.unit);
    }
}

TEST(FormatIndent, MakesSpacesOrTabsAndLeavesOtherUnitsAlone)
{
    std::string out = "old";
    VantleUI::formatIndent(3, VantleUI::indentTabs, out);
    EXPECT_EQ(out, "\t\t\t");
    VantleUI::formatIndent(2, VantleUI::indentSpaces, out);
    EXPECT_EQ(out, "  ");
    VantleUI::formatIndent(0, VantleUI::indentSpaces, out);
    EXPECT_EQ(out, "");
    out = "kept";
    VantleUI::formatIndent(2, -1, out);
    EXPECT_EQ(out, "kept");

    // A mixed indent reads as tabs and is written back as that many tabs.
    int count = 0;
    int unit = 0;
    VantleUI::parseIndent(count, unit, "  \t");
    VantleUI::formatIndent(count, unit, out);
    EXPECT_EQ(out, "\t\t\t");
}

} // namespace
