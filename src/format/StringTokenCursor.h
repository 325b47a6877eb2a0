#pragma once

#include "Cpp_Lexer.h"
#include "Cpp_TokenKind.h"
#include "Trn_Token.h"

#include <string>
#include <string_view>
#include <utility>

// Walks the tokens of a short piece of source text (an expression, the text
// between two nodes, a comment) with one token of look-ahead. The text is
// lexed with Cpp::Lexer, lazily, one token per advance.
//
// Before the first advance() the current token is an end-of-input token and
// the look-ahead a bad token, both at (0,0). The first advance() reads the
// first two tokens; each later one moves the look-ahead into the current
// token and reads a new look-ahead; once the look-ahead is the end of the
// input, advance() changes nothing.
//
// The cursor tests true while the look-ahead is not the end, so
//     while (cursor.advance()) { ... cursor.current() ... }
// stops before the last token becomes current, after which current() is the
// last token of the text (the end token for a text without tokens), and
//     do { cursor.advance(); ... } while (cursor);
// takes every token, the last one included.
class StringTokenCursor
{
public:
    explicit StringTokenCursor(const std::string& text);

    StringTokenCursor(const StringTokenCursor&) = delete;
    StringTokenCursor& operator=(const StringTokenCursor&) = delete;

    StringTokenCursor& advance();

    // The look-ahead is the end of the input.
    bool atEnd() const;
    explicit operator bool() const { return !atEnd(); }

    const Trn::Token& current() const { return current_; }
    const Trn::Token& next() const { return next_; }
    // The text from a place the cursor has read past (the look-ahead's end,
    // say) on.
    std::string_view textFrom(const Base::Position& at) const { return lexer_.textFrom(at); }

private:
    Trn::Token current_;
    Trn::Token next_;
    const std::string text_; // a copy: the caller's text may be a temporary
    Cpp::Lexer lexer_;       // over text_
};

// Called with an opening bracket as the cursor's current token: advances
// until the look-ahead is the bracket that closes it, counting nested pairs
// of openKind and closeKind, and returns true; or returns false when the
// text ends first.
bool skipBalanced(StringTokenCursor& cursor, int openKind, int closeKind);

// Lexes the whole of text at once: hands each token to take, moved, in order,
// and returns the end-of-input token after the last one. For the passes that
// keep every token of a text; a cursor would copy the text and each token.
// Tokens with viewed texts point into text, which must outlive them.
template <class Take>
Trn::Token lexWhole(const std::string& text, Take take, Cpp::Lexer::TokenTexts texts = Cpp::Lexer::TokenTexts::Copied)
{
    Cpp::Lexer lexer{std::string_view(text), texts};
    for (;;)
    {
        Trn::Token token = lexer.nextToken();
        if (token.kind() == Cpp::EndOfInput)
            return token;
        take(std::move(token));
    }
}
