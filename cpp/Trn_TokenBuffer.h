#pragma once

#include "Trn_Lexer.h"
#include "Trn_Token.h"

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace Trn {

// The look-ahead buffer the parser reads through. It either draws tokens
// from a lexer, in windows of seven, or replays a fixed sequence collected
// before, so one piece of parsing code serves for both. get reads, peek
// looks ahead without consuming, unget steps back (optionally replacing the
// token stepped over).
//
// Where the buffer has no token to give (past the end of a fixed sequence)
// it returns the "no token": kind -1 with both positions (0,0). A buffer over
// a lexer never runs out: at the end of the input it hands on the lexer's
// own end-of-input tokens.
class TokenBuffer
{
public:
    // Reads nothing until the first get, current or peek. The lexer is not
    // owned and must outlive the buffer.
    explicit TokenBuffer(Lexer* lexer);
    explicit TokenBuffer(const std::deque<Token>& sequence);
    explicit TokenBuffer(const std::vector<Token>& sequence);
    // Take the tokens over: the parser hands on the lists it collected. A
    // vector is taken whole, without moving a token.
    explicit TokenBuffer(std::deque<Token>&& sequence);
    explicit TokenBuffer(std::vector<Token>&& sequence);

    // The tokens are returned by reference, so that looking at a kind or a
    // position copies no text. A reference stays valid until the next call
    // of get, current, peek or unget on this buffer (refilling the window
    // reuses its places): copy the token to keep it longer.

    // The token at the read position; the read position advances.
    const Token& get()
    {
        // Inside the window (an exhausted buffer's marker never is) the
        // token is at hand; the rest is the refill's.
        if (index_ < tokens_.size())
            return tokens_[index_++];
        return getAfterRefill();
    }
    // The token at the read position; nothing advances.
    const Token& current()
    {
        if (index_ < tokens_.size())
            return tokens_[index_];
        return currentAfterRefill();
    }
    // The n-th token ahead (1 is what get returns next; n below 1 counts as
    // 1). Consumes nothing: later gets return exactly what they would have.
    // Tokens drawn from the lexer for a peek stay in the window. Past the
    // lexer's first end-of-input token the window stops growing and the peek
    // returns that token (the lexer returns the same end token on every
    // later call); past a fixed sequence's end it returns the "no token".
    const Token& peek(int n)
    {
        const std::size_t place = static_cast<std::size_t>(index_) + (n < 1 ? 0 : static_cast<std::size_t>(n) - 1);
        if (index_ != Exhausted && place < tokens_.size())
            return tokens_[place];
        return peekBeyondWindow(place);
    }
    // One place back. From the exhausted state of a fixed sequence, back to
    // its last token. At the first place of the window nothing happens.
    void unget();
    // As unget(), then the place stepped back to holds token, so the next
    // get returns it. Stores nothing when no step back was possible.
    void unget(const Token& token);

    // A trial read: from a mark on the buffer keeps every token it reads,
    // so that rewind can go back to the mark and the same tokens are read
    // again, as they were (replacements made by unget(token) since the mark
    // are undone). Marks nest; each one is ended by release, after which
    // the buffer forgets what it kept for it. Keeping costs memory in
    // proportion to the tokens read under the mark.
    struct Mark
    {
        std::uint32_t index;
        std::size_t replacements;
    };
    Mark mark();
    void rewind(const Mark& mark);
    void release(const Mark& mark);

    // Hands the tokens of a fixed sequence over (with the replacements
    // unget(token) made) and leaves the buffer empty, so that a caller that
    // collects many lists can keep the room of one for the next.
    std::vector<Token> takeTokens();

    // For a parse that moves the lexer on past text it reads over without
    // tokens: only a buffer that draws from lexer, with no mark active, may
    // have its lexer moved; dropReadAhead then forgets the tokens drawn
    // ahead of the read position, so that the next read draws from the
    // lexer where it stands now.
    bool drawsUnmarkedFrom(const Lexer* lexer) const { return lexer_ == lexer && lexer != nullptr && marks_ == 0; }
    void dropReadAhead();

private:
    // Read position of a fixed sequence that has been read to its end.
    static constexpr std::uint32_t Exhausted = 0xFFFFFFFFu;
    static constexpr std::size_t WindowSize = 7;
    // Tokens kept before the read position when a lexer window is refilled,
    // so that the parser can still step back over the last two reads.
    static constexpr std::size_t KeptBehind = 2;

    static const Token& noToken();

    // get, current and peek where the token lies outside the window.
    const Token& getAfterRefill();
    const Token& currentAfterRefill();
    const Token& peekBeyondWindow(std::size_t place);

    // Makes the read position point at a token, refilling the window when it
    // is empty or used up. False when a fixed sequence is exhausted.
    bool ensureCurrent();
    void refill();
    // Appends the lexer's next count tokens, or its next token, to the
    // window.
    void drawTokens(std::size_t count);
    void drawToken();
    // Moves the window to the front of tokens_, dropping the tokens before
    // it, when no mark holds places in tokens_.
    void moveWindowToFront();
    // The lexer's next token, made in the place of the window it goes to
    // (the conversion's result initialises that place, without a move).
    struct NextToken
    {
        Lexer* lexer;
        operator Token() const { return lexer->nextToken(); }
    };

    Lexer* lexer_;
    std::uint32_t index_ = 0;
    // Where the window starts in tokens_: a lexer window moves on at a
    // refill by this index alone, and the tokens before it wait there, read
    // and done with, until the room in tokens_ runs out and the window is
    // moved to the front. Always 0 for a fixed sequence.
    std::uint32_t windowStart_ = 0;
    // How many marks are active; while any is, no token leaves the window.
    std::size_t marks_ = 0;
    // The tokens that unget(token) replaced while a mark was active, with
    // their places, oldest first.
    std::vector<std::pair<std::uint32_t, Token>> replaced_;
    // A vector, not a deque: indexing is what the parser does most, and a
    // deque's costs several times as much.
    std::vector<Token> tokens_;
    // The room a lexer window is given at its first fill: the windows of
    // this many tokens' worth of refills follow one another in it before
    // the window is moved to the front.
    static constexpr std::size_t LexerRoom = 256;
};

} // namespace Trn
