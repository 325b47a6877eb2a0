#include "Vantle_TokenizedText.h"

#include "Cpp_TokenKind.h"
#include "StringTokenCursor.h"
#include "TextPredicates.h"
#include "Vantle_ExprWrapText.h"
#include "Vantle_TemplateArgumentLists.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Vantle {

namespace {

// The first offset at which piece stands in text, or npos: also when the
// places that agree with piece's first characters but not with the rest
// of it add up to more than a few times the two texts' sizes, so that a
// text of long runs of one character ("aaa...ab") costs no more than
// lexing the piece would.
std::size_t findWithin(const std::string& text, const std::string& piece)
{
    if (piece.empty() || piece.size() > text.size())
        return std::string::npos;
    std::size_t budget = 4 * (text.size() + piece.size());
    const std::size_t lastStart = text.size() - piece.size();
    for (std::size_t at = text.find(piece[0]); at != std::string::npos && at <= lastStart;
         at = text.find(piece[0], at + 1))
    {
        // Most places differ within a few characters: those are passed by
        // one comparison of a fixed length each.
        const std::size_t head = std::min<std::size_t>(piece.size(), 8);
        if (std::memcmp(text.data() + at, piece.data(), head) != 0)
            continue;
        if (std::memcmp(text.data() + at + head, piece.data() + head, piece.size() - head) == 0)
            return at;
        if (piece.size() > budget)
            return std::string::npos;
        budget -= piece.size();
    }
    return std::string::npos;
}

} // namespace

TokenizedText::TokenizedText(const std::string& text) : lexed_(lexedFor(text))
{
}

std::shared_ptr<const TokenizedText::Lexed> TokenizedText::lexedFor(const std::string& text)
{
    // The last few texts lexed on this thread, the latest first: a step
    // often comes back to the text it started from after lexing its pieces.
    // One list per thread: texts lexed on different threads never meet.
    // A statement's text is short; a longer one is not kept here, so that
    // the list never holds much memory once a run is over.
    constexpr std::size_t kept = 4;
    constexpr std::size_t longestKept = 4096;
    if (text.size() > longestKept)
        return heldLexedFor(text);
    thread_local std::vector<std::shared_ptr<const Lexed>> recent;
    auto found = std::find_if(recent.begin(), recent.end(),
                              [&text](const std::shared_ptr<const Lexed>& lexed) { return lexed->text == text; });
    if (found == recent.end())
    {
        std::shared_ptr<const Lexed> lexed;
        // A '#' may start a preprocessor line in a cut where it started
        // none in the whole; line ends other than LF count lines apart.
        if (!mayHoldDirective(text) && text.find('\r') == std::string::npos)
            for (const std::shared_ptr<const Lexed>& whole : recent)
                if ((lexed = cutFrom(text, whole)))
                    break;
        if (!lexed)
            lexed = std::make_shared<const Lexed>(text);
        if (recent.size() < kept)
            recent.emplace_back();
        found = recent.end() - 1;
        *found = std::move(lexed);
    }
    std::rotate(recent.begin(), found, found + 1);
    return recent.front();
}

std::shared_ptr<const TokenizedText::Lexed> TokenizedText::heldLexedFor(const std::string& text)
{
    // A long text (one statement of thousands of terms) is shared only
    // while some TokenizedText still holds it: the steps that pass such a
    // text on to the next hold its tokens meanwhile, so the next one finds
    // them, and once every step is done their memory goes. It is found by
    // equal text only: a search for a cut in a text that long would cost
    // each piece the whole text's length.
    constexpr std::size_t watched = 4;
    thread_local std::vector<std::weak_ptr<const Lexed>> held(watched);
    for (const std::weak_ptr<const Lexed>& entry : held)
        if (std::shared_ptr<const Lexed> lexed = entry.lock(); lexed && lexed->text == text)
            return lexed;
    std::shared_ptr<const Lexed> lexed(new Lexed(text));
    // The newest last: it takes the entry of a text no longer held, else
    // the oldest one's.
    const auto unused = std::find_if(held.begin(), held.end(),
                                     [](const std::weak_ptr<const Lexed>& entry) { return entry.expired(); });
    const auto replaced = unused == held.end() ? held.begin() : unused;
    std::rotate(replaced, replaced + 1, held.end());
    held.back() = lexed;
    return lexed;
}

std::shared_ptr<const TokenizedText::Lexed> TokenizedText::cutFrom(const std::string& text,
                                                                   const std::shared_ptr<const Lexed>& whole)
{
    if (text.size() >= whole->text.size() || !whole->lineFeedsOnly)
        return nullptr;
    const std::size_t at = findWithin(whole->text, text);
    if (at == std::string::npos)
        return nullptr;
    const std::size_t end = at + text.size();
    const std::vector<Span>& spans = whole->tokens;
    const auto isBlank = [&whole](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
        {
            const char c = whole->text[i];
            if (c != ' ' && c != '\t' && c != '\n')
                return false;
        }
        return true;
    };
    const std::size_t first = static_cast<std::size_t>(
        std::lower_bound(spans.begin(), spans.end(), at, [](const Span& span, std::size_t offset) {
            return span.begin < offset;
        })
        - spans.begin());
    // Neither end of the cut lies inside a token, and only blanks and line
    // ends stand between its tokens, which follow each other in order.
    if (first > 0 && spans[first - 1].end > at)
        return nullptr;
    std::size_t last = first;
    std::size_t covered = at;
    for (; last < spans.size() && spans[last].begin < end; ++last)
    {
        if (spans[last].begin < covered || spans[last].end > end || !isBlank(covered, spans[last].begin))
            return nullptr;
        covered = spans[last].end;
    }
    if (!isBlank(covered, end))
        return nullptr;
    return std::make_shared<const Lexed>(text, whole, at, first, last);
}

TokenizedText::Lexed::Lexed(const std::string& source, const std::shared_ptr<const Lexed>& whole, std::size_t at,
                            std::size_t first, std::size_t last)
    : text(source), lineStarts(text), end(Cpp::EndOfInput, Base::Position(1, 0), Base::Position(1, 0)),
      lineFeedsOnly(true), viewed(whole->viewed ? whole->viewed : whole)
{
    // The cut's lines count from 1; on its first line the columns count
    // from where it starts.
    const Base::Position place = whole->lineStarts.positionAt(at);
    const auto inCut = [&place](const Base::Position& p) {
        return p.line() == place.line() ? Base::Position(1, p.column() - place.column())
                                        : Base::Position(p.line() - place.line() + 1, p.column());
    };
    tokens.reserve(last - first);
    for (std::size_t i = first; i < last; ++i)
    {
        Span span = whole->tokens[i];
        span.token.setPlace(inCut(span.token.start()), inCut(span.token.end()));
        span.begin -= at;
        span.end -= at;
        tokens.push_back(std::move(span));
    }
    // The lexer puts the end of input right after the last token.
    if (!tokens.empty())
        end = Trn::Token(Cpp::EndOfInput, tokens.back().token.end(), tokens.back().token.end());
    findTemplateLists();
}

TokenizedText::Lexed::Lexed(const std::string& source)
    : text(source), lineStarts(text), end(Cpp::EndOfInput, Base::Position(), Base::Position()),
      lineFeedsOnly(text.find('\r') == std::string::npos)
{
    lexTokens();
    findTemplateLists();
}

void TokenizedText::Lexed::lexTokens()
{
    // Source text holds about one token in four characters; the estimate
    // spares most of the vector's regrowth.
    tokens.reserve(text.size() / 4 + 1);
    // The tokens' texts are views of text, which never moves: the lexed
    // form is built where it stays and is never changed.
    end = lexWhole(
        text,
        [this](Trn::Token&& token) {
            const std::size_t endOffset = lineStarts.offsetOfEnd(token.end());
            const std::size_t startEnd = lineStarts.offsetOfEnd(token.start());
            const std::size_t beginOffset = startEnd == 0 ? 0 : startEnd - 1;
            tokens.push_back(Span{std::move(token), beginOffset, endOffset});
        },
        Cpp::Lexer::TokenTexts::Viewed);
}

void TokenizedText::Lexed::findTemplateLists()
{
    // Only a "<" opens a list: a text without one (a "<<" or "<=" is no
    // "<") has none to look for, and keeps no flags at all
    // (opensTemplateList answers false).
    if (std::none_of(tokens.begin(), tokens.end(), [](const Span& span) { return span.token.kind() == Cpp::Less; }))
        return;
    opensTemplate.assign(tokens.size(), false);
    templateListsClosed.assign(tokens.size(), 0);
    std::vector<int> kinds;
    kinds.reserve(tokens.size());
    for (const Span& span : tokens)
        kinds.push_back(TemplateArgumentLists::kindOf(span.token));
    const TemplateArgumentLists lists(kinds);
    for (std::size_t i = 0; i < tokens.size(); ++i)
    {
        const int closer = lists.closerOf(i);
        opensTemplate[i] = closer >= 0;
        if (closer >= 0)
            ++templateListsClosed[static_cast<std::size_t>(closer)];
    }
}

std::size_t TokenizedText::firstTokenAt(std::size_t offset) const
{
    const std::vector<Span>& tokens = lexed_->tokens;
    const auto found = std::lower_bound(tokens.begin(), tokens.end(), offset,
                                        [](const Span& span, std::size_t at) { return span.begin < at; });
    return static_cast<std::size_t>(found - tokens.begin());
}

bool TokenizedText::spansOffset(std::size_t offset) const
{
    const std::size_t next = firstTokenAt(offset);
    return next > 0 && end(next - 1) > offset;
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

bool TokenizedText::startsLineAfter(std::size_t index, std::size_t from) const
{
    const std::size_t lineStart = lineStartOf(begin(index));
    return lineStart > from && isBlank(text(), lineStart, begin(index));
}

bool TokenizedText::opensTemplateList(std::size_t index) const
{
    return index < lexed_->opensTemplate.size() && lexed_->opensTemplate[index];
}

int TokenizedText::templateListsClosedBy(std::size_t index) const
{
    return index < lexed_->templateListsClosed.size() ? lexed_->templateListsClosed[index] : 0;
}

} // namespace Vantle
