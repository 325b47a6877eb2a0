#include "Vantle_TokenizedText.h"

#include "Cpp_TokenKind.h"
#include "StringTokenCursor.h"
#include "Vantle_TemplateArgumentLists.h"

#include <algorithm>

namespace Vantle {

TokenizedText::TokenizedText(const std::string& text) : text_(text), end_(Cpp::EndOfInput, Base::Position(), Base::Position())
{
    findLineStarts();
    lexTokens();
    findTemplateLists();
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
    end_ = lexWhole(text_, [this](Trn::Token&& token) {
        const std::size_t begin = offsetOfStart(token.start());
        const std::size_t end = offsetOfEnd(token.end());
        tokens_.push_back(Span{std::move(token), begin, end});
    });
}

void TokenizedText::findTemplateLists()
{
    std::vector<int> kinds;
    kinds.reserve(tokens_.size());
    for (const Span& span : tokens_)
        kinds.push_back(span.token.kind());
    const TemplateArgumentLists lists(kinds);
    opensTemplate_.assign(tokens_.size(), false);
    for (std::size_t i = 0; i < tokens_.size(); ++i)
        opensTemplate_[i] = lists.closerOf(i) >= 0;
}

std::size_t TokenizedText::firstTokenAt(std::size_t offset) const
{
    const auto found = std::lower_bound(tokens_.begin(), tokens_.end(), offset,
                                        [](const Span& span, std::size_t at) { return span.begin < at; });
    return static_cast<std::size_t>(found - tokens_.begin());
}

std::size_t TokenizedText::offsetOfStart(const Base::Position& p) const
{
    const std::size_t end = offsetOfEnd(p);
    return end == 0 ? 0 : end - 1;
}

std::size_t TokenizedText::offsetOfEnd(const Base::Position& p) const
{
    if (p.line() < 1)
        return 0;
    const std::size_t line = static_cast<std::size_t>(p.line()) - 1;
    if (line >= lineStarts_.size())
        return text_.size();
    const std::size_t column = p.column() < 0 ? 0 : static_cast<std::size_t>(p.column());
    return std::min(lineStarts_[line] + column, text_.size());
}

Base::Position TokenizedText::positionAt(std::size_t offset) const
{
    const std::size_t clamped = std::min(offset, text_.size());
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), clamped);
    const std::size_t line = static_cast<std::size_t>(after - lineStarts_.begin()); // from 1
    return Base::Position(static_cast<int>(line), static_cast<int>(clamped - lineStarts_[line - 1]));
}

std::size_t TokenizedText::lineStartOf(std::size_t offset) const
{
    const Base::Position at = positionAt(offset);
    return lineStarts_[static_cast<std::size_t>(at.line()) - 1];
}

bool TokenizedText::opensTemplateList(std::size_t index) const
{
    return index < opensTemplate_.size() && opensTemplate_[index];
}

} // namespace Vantle
