#include "Trn_TokenBuffer.h"

#include <algorithm>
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

// Inline where it is used: it is called once per token drawn.
inline void TokenBuffer::drawToken()
{
    if (tokens_.size() == tokens_.capacity() && windowStart_ > 0 && marks_ == 0)
        moveWindowToFront();
    tokens_.emplace_back(NextToken{lexer_});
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
    if (index_ == Exhausted || !lexer_)
        return noToken();
    // Drawing may move the window, and the read position with it.
    const std::size_t ahead = place - index_;
    if (tokens_.empty())
        refill();
    // Once the lexer has given its end-of-input token it gives nothing else,
    // so a place beyond it would only be another end token: the window stops
    // growing there, which keeps a far peek from filling memory.
    while (index_ + ahead >= tokens_.size())
    {
        if (tokens_.back().kind() == EndKind)
            return tokens_.back();
        drawToken();
    }
    return tokens_[index_ + ahead];
}

void TokenBuffer::unget()
{
    if (tokens_.empty())
        return;
    if (index_ == Exhausted)
        index_ = static_cast<std::uint32_t>(tokens_.size() - 1);
    else if (index_ > windowStart_)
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
        tokens_.reserve(LexerRoom);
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
    // than seven places): the window moves on to the two tokens read last,
    // and the rest is drawn. A window grown by a far peek or under a mark
    // shrinks back.
    windowStart_ = index_ - static_cast<std::uint32_t>(KeptBehind);
    drawTokens(WindowSize - KeptBehind);
}

void TokenBuffer::drawTokens(std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        drawToken();
}

void TokenBuffer::moveWindowToFront()
{
    const auto start = tokens_.begin() + windowStart_;
    const auto end = std::move(start, tokens_.end(), tokens_.begin());
    tokens_.erase(end, tokens_.end());
    index_ -= windowStart_;
    windowStart_ = 0;
}

std::vector<Token> TokenBuffer::takeTokens()
{
    std::vector<Token> taken = std::move(tokens_);
    tokens_.clear();
    index_ = 0;
    windowStart_ = 0;
    return taken;
}

void TokenBuffer::dropReadAhead()
{
    tokens_.erase(tokens_.begin() + index_, tokens_.end());
    // A refill expects a full window.
    while (tokens_.size() - windowStart_ < WindowSize)
        drawToken();
}

} // namespace Trn
