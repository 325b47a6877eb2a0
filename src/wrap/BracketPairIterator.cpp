/*
 * Walks a token list with one cursor. Each operator++ advances the cursor and counts opening
 * brackets until the nth level is reached. skipBalanced then moves the cursor to just before the
 * matching close, and that close becomes close(). The cursor, depth and before token persist
 * between calls, so each ++ resumes where the last pair ended.
 */
#include "BracketPairIterator.h"

#include "Cpp_TokenKind.h"

namespace {

// A token of end-of-input kind with default positions; in open_, close_ and before_ it marks that
// no pair is held.
Trn::Token endToken()
{
    return Trn::Token(Cpp::EndOfInput, Base::Position(), Base::Position());
}

int depthChange(int kind, int openKind, int closeKind)
{
    if (kind == closeKind)
        return -1;
    return kind == openKind ? 1 : 0;
}

} // namespace

BracketPairIterator::BracketPairIterator(const std::string& text, int openKind, int closeKind, int nth)
    : BracketPairIterator(text, openKind, closeKind, nth, Cpp::EndOfInput, Cpp::EndOfInput)
{
}

BracketPairIterator::BracketPairIterator(const Vantle::TokenizedText& tokens, int openKind, int closeKind, int nth)
    : BracketPairIterator(tokens, openKind, closeKind, nth, Cpp::EndOfInput, Cpp::EndOfInput)
{
}

// ownTokens_ is declared before tokens_, so it is built before tokens_ binds to it.
BracketPairIterator::BracketPairIterator(const std::string& text, int openKind, int closeKind, int nth,
                                         int passOverOpen, int passOverClose)
    : openKind_(openKind), closeKind_(closeKind), passOverOpen_(passOverOpen), passOverClose_(passOverClose),
      ownTokens_(std::in_place, text), tokens_(*ownTokens_), open_(endToken()), close_(endToken()),
      before_(endToken()), nth_(nth < 1 ? 1 : nth)
{
}

BracketPairIterator::BracketPairIterator(const Vantle::TokenizedText& tokens, int openKind, int closeKind, int nth,
                                         int passOverOpen, int passOverClose)
    : openKind_(openKind), closeKind_(closeKind), passOverOpen_(passOverOpen), passOverClose_(passOverClose),
      tokens_(tokens), open_(endToken()), close_(endToken()), before_(endToken()), nth_(nth < 1 ? 1 : nth)
{
}

bool BracketPairIterator::advance()
{
    // The first call moves from npos to index 0; later calls stop at the last token, so current_
    // never passes it.
    if (current_ == Vantle::TokenizedText::npos)
        current_ = 0;
    else if (current_ + 1 < tokens_.size())
        ++current_;
    return current_ + 1 < tokens_.size();
}

void BracketPairIterator::skipBalanced(int openKind, int closeKind)
{
    // Depth starts at 1 for the current opener. For "()" the next token closes at once, depth
    // becomes 0 and the cursor stays on the "(".
    int depth = 1 + depthChange(tokenAt(current_ + 1).kind(), openKind, closeKind);
    while (depth > 0 && advance())
        depth += depthChange(tokenAt(current_ + 1).kind(), openKind, closeKind);
}

const Trn::Token& BracketPairIterator::tokenAt(std::size_t index) const
{
    return index < tokens_.size() ? tokens_.token(index) : tokens_.endToken();
}

BracketPairIterator& BracketPairIterator::operator++()
{
    // Cleared first, so a ++ that finds no further pair leaves atEnd() true.
    open_ = endToken();
    close_ = endToken();
    before_ = endToken();
    while (advance())
    {
        const Trn::Token& token = tokens_.token(current_);
        const int kind = token.kind();
        // Every opening bracket raises depth_, so for nth 2 the second "(" of "f(g(a))" is taken.
        // The pair found is skipped whole, so brackets inside it never raise depth_.
        if (kind == openKind_ && ++depth_ == nth_)
        {
            open_ = token;
            skipBalanced(openKind_, closeKind_);
            // skipBalanced leaves the cursor just before the closing token; the next ++ makes it
            // current, and the close branch lowers depth_.
            close_ = tokenAt(current_ + 1);
            return *this;
        }
        if (kind == closeKind_ && depth_ > 0)
            --depth_;
        // A passed-over pair is skipped without changing depth_.
        if (kind == passOverOpen_)
            skipBalanced(passOverOpen_, passOverClose_);
        // Updated after each token that opens no pair, so when a pair opens, before_ holds the
        // token before it.
        before_ = tokens_.token(current_);
    }
    return *this;
}

bool BracketPairIterator::atEnd() const
{
    return open_.kind() == Cpp::EndOfInput && close_.kind() == Cpp::EndOfInput;
}
