#include "Vantle_TokenizedText.h"

#include "Cpp_TokenKind.h"
#include "StringTokenCursor.h"

#include <algorithm>

namespace Vantle {

TokenizedText::TokenizedText(const std::string& text) : text_(text)
{
    findLineStarts();
    lexTokens();
    matchAngleBrackets();
}

void TokenizedText::findLineStarts()
{
    lineStarts_.push_back(0);
    for (std::size_t i = 0; i < text_.size(); ++i)
    {
        if (text_[i] == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n')
            ++i; // CR LF is one line end
        if (text_[i] == '\n' || text_[i] == '\r')
            lineStarts_.push_back(i + 1);
    }
}

void TokenizedText::lexTokens()
{
    StringTokenCursor cursor(text_);
    cursor.advance();
    while (cursor.current().kind() != Cpp::EndOfInput)
    {
        const Trn::Token token = cursor.current();
        tokens_.push_back(Span{token, offsetOfStart(token.start()), offsetOfEnd(token.end())});
        if (!cursor)
            break; // that was the last token
        cursor.advance();
    }
}

void TokenizedText::matchAngleBrackets()
{
    // One pass with a stack of open "<" in place of a scan after each of
    // them: the scan from a "<" ends at the closer that a stack matches
    // to it, and it was stopped exactly when a ";", "&&" or "||" came
    // between the two.
    struct Open
    {
        std::size_t index;
        std::size_t stoppersBefore;
    };
    opensTemplate_.assign(tokens_.size(), false);
    std::vector<Open> open;
    std::size_t stoppers = 0;
    const auto close = [&](bool reachesZero) {
        if (open.empty())
            return;
        opensTemplate_[open.back().index] = reachesZero && open.back().stoppersBefore == stoppers;
        open.pop_back();
    };
    // The text's last token is never looked at.
    for (std::size_t i = 0; i + 1 < tokens_.size(); ++i)
    {
        switch (kind(i))
        {
        case Cpp::Less:
            open.push_back(Open{i, stoppers});
            break;
        case Cpp::Greater:
            close(true);
            break;
        case Cpp::ShiftRight:
            // Seen from the innermost "<" the depth drops from 1 to -1: not
            // a list of its own; the one around it closes here.
            close(false);
            close(true);
            break;
        case Cpp::Semicolon:
        case Cpp::AndAnd:
        case Cpp::OrOr:
            ++stoppers;
            break;
        default:
            break;
        }
    }
}

std::size_t TokenizedText::firstTokenAt(std::size_t offset) const
{
    const auto found = std::lower_bound(tokens_.begin(), tokens_.end(), offset,
                                        [](const Span& span, std::size_t at) { return span.begin < at; });
    return static_cast<std::size_t>(found - tokens_.begin());
}

std::size_t TokenizedText::offsetOfStart(const Position& p) const
{
    const std::size_t end = offsetOfEnd(p);
    return end == 0 ? 0 : end - 1;
}

std::size_t TokenizedText::offsetOfEnd(const Position& p) const
{
    if (p.line() < 1)
        return 0;
    const std::size_t line = static_cast<std::size_t>(p.line()) - 1;
    if (line >= lineStarts_.size())
        return text_.size();
    const std::size_t column = p.column() < 0 ? 0 : static_cast<std::size_t>(p.column());
    return std::min(lineStarts_[line] + column, text_.size());
}

Position TokenizedText::positionAt(std::size_t offset) const
{
    const std::size_t clamped = std::min(offset, text_.size());
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), clamped);
    const std::size_t line = static_cast<std::size_t>(after - lineStarts_.begin()); // from 1
    return Position(static_cast<int>(line), static_cast<int>(clamped - lineStarts_[line - 1]));
}

std::size_t TokenizedText::lineStartOf(std::size_t offset) const
{
    const Position at = positionAt(offset);
    return lineStarts_[static_cast<std::size_t>(at.line()) - 1];
}

bool TokenizedText::opensTemplateList(std::size_t index) const
{
    return index < opensTemplate_.size() && opensTemplate_[index];
}

} // namespace Vantle
