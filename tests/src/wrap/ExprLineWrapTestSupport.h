#pragma once

#include "EngineText.h"
#include "IndentSettings.h"
#include "Vantle_PropertySet.h"
#include "VantleConstants.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// Scheme fragments and measuring helpers for the expression line wrapper's
// tests.

struct WrapScheme
{
    int margin = 40;
    int wrapStyle = 1;
    int exprWrapStyle = 1;
    int commaWrapStyle = 2;
    int shiftWrapStyle = 1;
    int listWrapStrategy = 0;
    std::string wrapIndent = "    ";
    bool lineWrap = true;
    int tabSize = 4;

    Vantle::PropertySet build() const
    {
        Vantle::PropertySet scheme("wrap test");
        scheme.setBool(LINE_WRAP, lineWrap);
        scheme.setInt(RIGHT_MARGIN, margin);
        scheme.setInt(WRAP_STYLE, wrapStyle);
        scheme.setInt(EXPR_WRAP_STYLE, exprWrapStyle);
        scheme.setInt(COMMA_WRAP_STYLE, commaWrapStyle);
        scheme.setInt(SHIFT_WRAP_STYLE, shiftWrapStyle);
        scheme.setInt(LIST_WRAP_STRATEGY, listWrapStrategy);
        scheme.setString(WRAP_INDENT, wrapIndent);
        scheme.setInt(TAB_SIZE, tabSize);
        return scheme;
    }
};

// The output state where a text starts: at column on line 1, after an
// indent string (the text's enclosing indentation).
inline IndentSettings placeAt(int column, const std::string& indent = "", int tabSize = 4, int mode = 0)
{
    return IndentSettings(indent, false, mode, tabSize, 1, column);
}

inline std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    if (!text.empty() && text.back() == '\n')
        lines.push_back("");
    return lines;
}

// The text as it stands in the output: its first line behind column
// characters of filler, so that expected layouts read as they look.
inline std::string shownAt(int column, const std::string& text)
{
    return std::string(static_cast<std::size_t>(column), '.') + text;
}

// Success when every line of text, the first written from the settings'
// column and the others from column 0, ends at or before margin.
inline ::testing::AssertionResult allLinesFit(const std::string& text, const IndentSettings& settings, int margin)
{
    const std::vector<std::string> lines = linesOf(text);
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const int end = columnAfter(lines[i], i == 0 ? settings.column() : 0, settings.tabSize());
        if (end > margin)
            return ::testing::AssertionFailure() << "line " << i + 1 << " ends at column " << end << " beyond "
                                                 << margin << ":\n"
                                                 << shownAt(settings.column(), text);
    }
    return ::testing::AssertionSuccess();
}
