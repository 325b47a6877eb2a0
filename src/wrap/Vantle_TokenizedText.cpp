#include "Vantle_TokenizedText.h"

#include "Cpp_TokenKind.h"
#include "StringTokenCursor.h"
#include "Vantle_TemplateArgumentLists.h"

#include <algorithm>
#include <vector>

namespace Vantle {

TokenizedText::TokenizedText(const std::string& text) : lexed_(lexedFor(text))
{
}

std::shared_ptr<const TokenizedText::Lexed> TokenizedText::lexedFor(const std::string& text)
{
    // The last few texts lexed on this thread, the latest first: a step
    // often comes back to the text it started from after lexing its pieces.
    // One list per thread: texts lexed on different threads never meet.
    // A statement's text is short; a longer one is not kept, so that the
    // list never holds much memory once a run is over.
    constexpr std::size_t kept = 4;
    constexpr std::size_t longestKept = 4096;
    if (text.size() > longestKept)
        return std::make_shared<const Lexed>(text);
    thread_local std::vector<std::shared_ptr<const Lexed>> recent;
    auto found = std::find_if(recent.begin(), recent.end(),
                              [&text](const std::shared_ptr<const Lexed>& lexed) { return lexed->text == text; });
    if (found == recent.end())
    {
        if (recent.size() < kept)
            recent.emplace_back();
        found = recent.end() - 1;
        *found = std::make_shared<const Lexed>(text);
    }
    std::rotate(recent.begin(), found, found + 1);
    return recent.front();
}

TokenizedText::Lexed::Lexed(const std::string& source)
    : text(source), lineStarts(text), end(Cpp::EndOfInput, Base::Position(), Base::Position())
{
    lexTokens();
    findTemplateLists();
}

void TokenizedText::Lexed::lexTokens()
{
    // Source text holds about one token in four characters; the estimate
    // spares most of the vector's regrowth.
    tokens.reserve(text.size() / 4 + 1);
    end = lexWhole(text, [this](Trn::Token&& token) {
        const std::size_t endOffset = lineStarts.offsetOfEnd(token.end());
        const std::size_t startEnd = lineStarts.offsetOfEnd(token.start());
        const std::size_t beginOffset = startEnd == 0 ? 0 : startEnd - 1;
        tokens.push_back(Span{std::move(token), beginOffset, endOffset});
    });
}

void TokenizedText::Lexed::findTemplateLists()
{
    // Only a "<" opens a list: a text without one has none to look for,
    // and keeps no flags at all (opensTemplateList answers false).
    if (text.find('<') == std::string::npos)
        return;
    opensTemplate.assign(tokens.size(), false);
    std::vector<int> kinds;
    kinds.reserve(tokens.size());
    for (const Span& span : tokens)
        kinds.push_back(span.token.kind());
    const TemplateArgumentLists lists(kinds);
    for (std::size_t i = 0; i < tokens.size(); ++i)
        opensTemplate[i] = lists.closerOf(i) >= 0;
}

std::size_t TokenizedText::firstTokenAt(std::size_t offset) const
{
    const std::vector<Span>& tokens = lexed_->tokens;
    const auto found = std::lower_bound(tokens.begin(), tokens.end(), offset,
                                        [](const Span& span, std::size_t at) { return span.begin < at; });
    return static_cast<std::size_t>(found - tokens.begin());
}

std::size_t TokenizedText::offsetOfStart(const Base::Position& p) const
{
    const std::size_t end = offsetOfEnd(p);
    return end == 0 ? 0 : end - 1;
}

std::size_t TokenizedText::offsetOfEnd(const Base::Position& p) const
{
    return lexed_->lineStarts.offsetOfEnd(p);
}

Base::Position TokenizedText::positionAt(std::size_t offset) const
{
    return lexed_->lineStarts.positionAt(offset);
}

std::size_t TokenizedText::lineStartOf(std::size_t offset) const
{
    return lexed_->lineStarts.startOfLine(positionAt(offset).line());
}

bool TokenizedText::opensTemplateList(std::size_t index) const
{
    return index < lexed_->opensTemplate.size() && lexed_->opensTemplate[index];
}

} // namespace Vantle
