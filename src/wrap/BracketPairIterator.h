#pragma once

#include "Trn_Token.h"
#include "Vantle_TokenizedText.h"

#include <cstddef>
#include <optional>
#include <string>

// Walks the matched bracket pairs of one nesting level of a text: with nth 1
// every outermost pair, with nth 2 every pair that opens directly inside an
// outermost one, and so on. The level is counted from the start of the text,
// so at level 2 "f(g(a), h(b))" gives both "(a)" and "(b)", and pairs nested
// deeper than the level are never given. The line wrapper uses it to find
// the braces and parentheses at which it may break a line.
//
//     for (BracketPairIterator pair(text, Cpp::LBrace, Cpp::RBrace, 1); ++pair; )
//         ... pair.open() ... pair.close() ...
//
// The iterator starts at its end; each ++ moves to the next pair of the
// level. The last token of the text is never taken as an opening token. A
// pair whose text ends before its closing token is given with close() the
// end token; the advance after it ends the walk. An iterator is built over
// one text, moves forward only and is used once.
class BracketPairIterator
{
public:
    // An nth below 1 counts as 1.
    BracketPairIterator(const std::string& text, int openKind, int closeKind, int nth);
    // The same over a text lexed already, which must outlive the iterator:
    // the caller that cuts the text by the pairs' offsets lexes it once.
    BracketPairIterator(const Vantle::TokenizedText& tokens, int openKind, int closeKind, int nth);

    BracketPairIterator(const BracketPairIterator&) = delete;
    BracketPairIterator& operator=(const BracketPairIterator&) = delete;

    BracketPairIterator& operator++();

    // No pair is held: before the first advance and after the last pair.
    bool atEnd() const;
    explicit operator bool() const { return !atEnd(); }

    Trn::Token open() const { return open_; }
    Trn::Token close() const { return close_; }

protected:
    // Pairs of passOverOpen and passOverClose are stepped over whole: the
    // brackets inside them are neither counted nor given. The public
    // constructor passes the end-of-input kind, which no walked token has.
    BracketPairIterator(const std::string& text, int openKind, int closeKind, int nth, int passOverOpen,
                        int passOverClose);
    BracketPairIterator(const Vantle::TokenizedText& tokens, int openKind, int closeKind, int nth, int passOverOpen,
                        int passOverClose);

    // The token just before the opening token of the pair held (the end
    // token when the pair opens the text).
    Trn::Token before() const { return before_; }

private:
    // Moves to the next token, as a token cursor does: true while a token
    // follows the new current one, so the last token is never current in
    // a walk; at the last token nothing moves.
    bool advance();
    // With an opening bracket current: moves until the token after the
    // current one is the bracket that closes it, or the last token is
    // current.
    void skipBalanced(int openKind, int closeKind);
    // The token at index; the end token after the last one.
    const Trn::Token& tokenAt(std::size_t index) const;

    int openKind_;
    int closeKind_;
    int passOverOpen_;
    int passOverClose_;
    std::optional<Vantle::TokenizedText> ownTokens_; // when built over a string
    const Vantle::TokenizedText& tokens_;
    // The index of the current token; npos before the first advance.
    std::size_t current_ = Vantle::TokenizedText::npos;
    Trn::Token open_;
    Trn::Token close_;
    Trn::Token before_;
    int nth_;
    // Pairs of openKind that are open at the current token.
    int depth_ = 0;
};
