#pragma once

#include "Position.h"
#include "Trn_Token.h"
#include "Vantle_LexedLineStarts.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Vantle {

// A piece of source text lexed once, with the byte range of every token.
//
// The line wrappers cut a text at many tokens one after another. Lexing the
// text once and cutting it by byte offsets keeps each of their passes linear
// in the text, where re-lexing what is left after every cut would not be.
// Offsets are exact for any line ends (LF, CR LF, CR): they are derived from
// the token positions the same way the input streams count lines.
//
// It also answers, for every "<", whether it opens a template argument list
// (see opensTemplateList).
//
// The wrappers' steps hand one text to each other and each lexes what it is
// given, so the same text is often lexed twice in a row. The lexed form is
// immutable and depends on the text alone: a text equal to one of the few
// lexed last on this thread shares that one's tokens (a long text: one
// that a TokenizedText on this thread still holds). A short text cut from
// one of the short ones at token bounds (the contents of a bracket pair,
// what follows a "return") takes its tokens from there, where lexing it
// alone would give the same ones.
class TokenizedText
{
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    explicit TokenizedText(const std::string& text);

    const std::string& text() const { return lexed_->text; }

    // The number of tokens; the end-of-input token is not counted.
    std::size_t size() const { return lexed_->tokens.size(); }
    // Its text is a view of text(): a copy kept longer than every
    // TokenizedText of the text must own it (Trn::Token::ownText).
    const Trn::Token& token(std::size_t index) const { return lexed_->tokens[index].token; }
    // The end-of-input token after the last token.
    const Trn::Token& endToken() const { return lexed_->end; }
    int kind(std::size_t index) const { return lexed_->tokens[index].token.kind(); }
    // Offset of the token's first character, and just past its last one.
    std::size_t begin(std::size_t index) const { return lexed_->tokens[index].begin; }
    std::size_t end(std::size_t index) const { return lexed_->tokens[index].end; }

    // The index of the first token that starts at or after offset; size()
    // when there is none.
    std::size_t firstTokenAt(std::size_t offset) const;

    // The offset of the character whose start position (the position just
    // after it) is p, and the offset just past the character whose end
    // position is p: the byte ranges of tokens found by other walks over the
    // same text. Both are clamped to the text; (0,0) gives 0.
    std::size_t offsetOfStart(const Base::Position& p) const;
    std::size_t offsetOfEnd(const Base::Position& p) const;

    // The position an input stream over the text stands at before it reads
    // the character at offset (line from 1, column from 0), and the offset
    // at which the line holding offset starts.
    Base::Position positionAt(std::size_t offset) const;
    std::size_t lineStartOf(std::size_t offset) const;
    // Whether a token (a block comment over lines) starts before offset
    // and ends after it.
    bool spansOffset(std::size_t offset) const;
    // Whether the token at index starts a line that begins after offset
    // from, only white space before it on that line.
    bool startsLineAfter(std::size_t index, std::size_t from) const;

    // For a "<" token: whether it opens a template argument list, closed by
    // a ">" or by a ">>" that closes the list around it too. The decision is
    // the one the expression formatter makes (TemplateArgumentLists). Any
    // other token gives false.
    bool opensTemplateList(std::size_t index) const;
    // For a ">" or ">>" token: how many template argument lists it closes
    // (0, 1 or 2), by the same decision. Any other token gives 0.
    int templateListsClosedBy(std::size_t index) const;

private:
    struct Span
    {
        Trn::Token token;
        std::size_t begin;
        std::size_t end;
    };

    struct Lexed
    {
        explicit Lexed(const std::string& source);
        // The tokens of whole that lie in source, which stands in whole's
        // text at offset at, counted from source's start.
        Lexed(const std::string& source, const std::shared_ptr<const Lexed>& whole, std::size_t at,
              std::size_t first, std::size_t last);

        void lexTokens();
        void findTemplateLists();

        std::string text;
        LexedLineStarts lineStarts;
        std::vector<Span> tokens;
        Trn::Token end;
        std::vector<bool> opensTemplate; // per token; empty for a text without "<"
        std::vector<int> templateListsClosed; // per token, as opensTemplate
        // No line end of the text is a CR.
        bool lineFeedsOnly;
        // The lexed text whose characters the tokens' texts view, when it
        // is not this one's own.
        std::shared_ptr<const Lexed> viewed;
    };

    static std::shared_ptr<const Lexed> lexedFor(const std::string& text);
    // The same for a text too long to be kept once no TokenizedText holds
    // it.
    static std::shared_ptr<const Lexed> heldLexedFor(const std::string& text);
    // text's tokens taken from whole when text stands in whole's text at
    // token bounds, and lexing it alone would give the same ones; null when
    // it does not. text holds no '#' and no CR.
    static std::shared_ptr<const Lexed> cutFrom(const std::string& text, const std::shared_ptr<const Lexed>& whole);

    std::shared_ptr<const Lexed> lexed_;
};

} // namespace Vantle
