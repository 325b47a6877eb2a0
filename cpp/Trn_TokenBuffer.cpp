#include "Trn_TokenBuffer.h"

#include <iterator>
#include <utility>

namespace Trn {

namespace {

const int EndKind = -1;

} // namespace

TokenBuffer::TokenBuffer(Lexer* lexer) : lexer_(lexer) {}

TokenBuffer::TokenBuffer(const std::deque<Token>& sequence)
    : lexer_(nullptr), tokens_(sequence.begin(), sequence.end())
{
}

TokenBuffer::TokenBuffer(const std::vector<Token>& sequence) : lexer_(nullptr), tokens_(sequence) {}

TokenBuffer::TokenBuffer(std::vector<Token>&& sequence) : lexer_(nullptr), tokens_(std::move(sequence)) {}

TokenBuffer::TokenBuffer(std::deque<Token>&& sequence)
    : lexer_(nullptr), tokens_(std::make_move_iterator(sequence.begin()), std::make_move_iterator(sequence.end()))
{
    // The moved-from tokens go now rather than with the caller's list.
    std::deque<Token>().swap(sequence);
}

const Token& TokenBuffer::noToken()
{
    static const Token none(EndKind, Base::Position(), Base::Position());
    return none;
}

const Token& TokenBuffer::getAfterRefill()
{
    if (!ensureCurrent())
        return noToken();
    return tokens_[index_++];
}

const Token& TokenBuffer::currentAfterRefill()
{
    if (!ensureCurrent())
        return noToken();
    return tokens_[index_];
}

const Token& TokenBuffer::peekBeyondWindow(std::size_t place)
{
    // Exhausted means "past the end": every place ahead is past it too, and
    // place, counted from the marker, means nothing.
    if (index_ == Exhausted)
        return noToken();
    if (!drawUpTo(place))
        return lexer_ ? tokens_.back() : noToken();
    return tokens_[place];
}

void TokenBuffer::unget()
{
    if (tokens_.empty())
        return;
    if (index_ == Exhausted)
        index_ = static_cast<std::uint32_t>(tokens_.size() - 1);
    else if (index_ > 0)
        --index_;
}

void TokenBuffer::unget(const Token& token)
{
    const std::uint32_t before = index_;
    unget();
    if (index_ == before)
        return;
    if (marks_ > 0)
        replaced_.emplace_back(index_, tokens_[index_]);
    tokens_[index_] = token;
}

TokenBuffer::Mark TokenBuffer::mark()
{
    ++marks_;
    return Mark{index_, replaced_.size()};
}

void TokenBuffer::rewind(const Mark& mark)
{
    while (replaced_.size() > mark.replacements)
    {
        tokens_[replaced_.back().first] = std::move(replaced_.back().second);
        replaced_.pop_back();
    }
    index_ = mark.index;
}

void TokenBuffer::release(const Mark&)
{
    if (marks_ > 0 && --marks_ == 0)
        replaced_.clear();
}

bool TokenBuffer::ensureCurrent()
{
    if (index_ != Exhausted && index_ >= tokens_.size())
        refill();
    return index_ != Exhausted;
}

void TokenBuffer::refill()
{
    if (!lexer_)
    {
        index_ = Exhausted;
        return;
    }
    if (tokens_.empty())
    {
        tokens_.reserve(WindowSize);
        drawTokens(WindowSize);
        index_ = 0;
        return;
    }
    if (marks_ > 0)
    {
        // Under a mark the window grows instead: the read position and the
        // marked places keep their tokens.
        drawTokens(WindowSize);
        return;
    }
    // The read position is at the end of the window (which is never shorter
    // than seven places): keep the two tokens read last, refill the rest.
    // A window grown by a far peek or under a mark shrinks back.
    const std::size_t size = tokens_.size();
    for (std::size_t i = 0; i < KeptBehind; ++i)
        tokens_[i] = std::move(tokens_[size - KeptBehind + i]);
    tokens_.erase(tokens_.begin() + KeptBehind, tokens_.end());
    drawTokens(WindowSize - KeptBehind);
    index_ = static_cast<std::uint32_t>(KeptBehind);
}

void TokenBuffer::drawTokens(std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        tokens_.emplace_back(NextToken{lexer_});
}

bool TokenBuffer::drawUpTo(std::size_t place)
{
    if (!lexer_)
        return false;
    if (tokens_.empty())
        refill();
    // Once the lexer has given its end-of-input token it gives nothing else,
    // so a place beyond it would only be another end token: the window stops
    // growing there, which keeps a far peek from filling memory.
    while (place >= tokens_.size())
    {
        if (tokens_.back().kind() == EndKind)
            return false;
        drawTokens(1);
    }
    return true;
}

} // namespace Trn
