#pragma once

#include "Trn_Token.h"
#include "Vantle_TokenizedText.h"

#include <cstddef>
#include <string>

namespace Vantle {

// Finds the first token of a text at which an expression may be wrapped for
// one purpose (a top-level comma, a logical operator, a cast, ...). The
// concrete finders are in Vantle_WrapPointFinders.h.
//
// Every search walks the tokens in order and never takes the text's last
// token for a wrap token: a break after it would leave nothing to go on
// the next line. It may still be a wrap point that cutsBefore names (an
// element on a line of its own), which the text is cut before. Comments and
// preprocessor lines are never wrap points and are passed over when a
// finder looks at the tokens around a candidate.
class FirstWrapToken
{
public:
    FirstWrapToken() = default;
    virtual ~FirstWrapToken() = default;

    FirstWrapToken(const FirstWrapToken&) = delete;
    FirstWrapToken& operator=(const FirstWrapToken&) = delete;

    // The first wrap token of text, with the kind, positions and text the
    // lexer gave it (positions relative to text: first line 1, first column
    // 0); a token of kind -1 with (0,0) positions and an empty text when
    // there is none. The text is lexed afresh.
    Trn::Token find(const std::string& text);

    // The index of the first wrap token among the tokens of text from index
    // from on, or TokenizedText::npos. The tokens before from are the context
    // of the search: the one just before it is the token a candidate at from
    // follows. This is how the wrappers cut one text again and again without
    // lexing what is left of it after each cut.
    std::size_t findFrom(const TokenizedText& text, std::size_t from);

    // Whether a token of this kind counts as a wrap token of this finder
    // when it begins a piece of text.
    virtual bool isWrapKind(int kind) const = 0;

    // Whether the wrap point at index of text is no token of its own but
    // the start of an element on a line of its own, which the text is cut
    // before, its line break going with it.
    virtual bool cutsBefore(const TokenizedText&, std::size_t) const { return false; }

protected:
    // The search itself, from token index from, with previousKind the kind
    // of the token before it (-1 when none). Sets lastKind.
    virtual std::size_t walk(const TokenizedText& text, std::size_t from, int previousKind) = 0;

    // The kind that find takes as the token before its text: none (-1),
    // unless a finder carries it over from its previous search.
    virtual int kindBeforeText() const { return -1; }

    // The kind of the token the last search looked at last: the wrap token
    // it returned, or the last token it walked over; -1 before any search.
    // Only the finders that judge a token by the one before it keep it.
    int lastKind = -1;
};

// The kind of the first token after index that is no comment or
// preprocessor line, or -1 when there is none.
int nextSignificantKind(const TokenizedText& text, std::size_t index);

// The kind of the last token before index that is no comment or
// preprocessor line, or -1 when there is none.
int previousSignificantKind(const TokenizedText& text, std::size_t index);

} // namespace Vantle
