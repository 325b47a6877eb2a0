/*
 * Steps through the tokens of a text with a running depth count. Each increment finds the next
 * open bracket that raises the count to nth and records three tokens: that bracket, the token the
 * cursor gives after skipBalanced has run, and the token before the bracket. Groups of the
 * pass-over kinds are skipped, so their brackets are not counted.
 */
#include "BracketPairIterator.h"

#include "Cpp_TokenKind.h"

namespace {

Trn::Token endToken()
{
    return Trn::Token(Cpp::EndOfInput, Position(), Position());
}

} // namespace

BracketPairIterator::BracketPairIterator(const std::string& text, int openKind, int closeKind, int nth)
    : BracketPairIterator(text, openKind, closeKind, nth, Cpp::EndOfInput, Cpp::EndOfInput)
{
}

BracketPairIterator::BracketPairIterator(const std::string& text, int openKind, int closeKind, int nth,
                                         int passOverOpen, int passOverClose)
    : openKind_(openKind), closeKind_(closeKind), passOverOpen_(passOverOpen), passOverClose_(passOverClose),
      cursor_(text), open_(endToken()), close_(endToken()), before_(endToken()), nth_(nth < 1 ? 1 : nth)
{
}

BracketPairIterator& BracketPairIterator::operator++()
{
    // These are reset first, so an increment that runs out of input leaves atEnd true.
    open_ = endToken();
    close_ = endToken();
    before_ = endToken();
    while (cursor_.advance())
    {
        const Trn::Token& token = cursor_.current();
        const int kind = token.kind();
        if (kind == openKind_ && ++depth_ == nth_)
        {
            open_ = token;
            skipBalanced(cursor_, openKind_, closeKind_);
            close_ = cursor_.next();
            return *this;
        }
        // A close at depth zero is ignored, so the count never goes negative.
        if (kind == closeKind_ && depth_ > 0)
            --depth_;
        if (kind == passOverOpen_)
            skipBalanced(cursor_, passOverOpen_, passOverClose_);
        before_ = cursor_.current();
    }
    return *this;
}

bool BracketPairIterator::atEnd() const
{
    return open_.kind() == Cpp::EndOfInput && close_.kind() == Cpp::EndOfInput;
}
