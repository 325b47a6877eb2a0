#pragma once

#include "Vantle_FirstWrapToken.h"
#include "Vantle_TextPiece.h"
#include "Vantle_TokenizedText.h"

#include <cstddef>

namespace Vantle {

// Hands out a TokenizedText piece after piece, from its start to its end,
// cut before or after the tokens that a wrap-point finder returns. Each
// search starts where the last piece ended and sees the tokens before that
// place as its context (FirstWrapToken::findFrom).
class TextPieceReader
{
public:
    explicit TextPieceReader(const TokenizedText& text) : text_(text) {}

    bool atEnd() const { return offset_ >= text_.text().size(); }

    // The index of the next wrap token of the finder, or TokenizedText::npos.
    std::size_t findWrapToken(FirstWrapToken& finder) const;

    // before and through cut at a wrap point that the finder cutsBefore (an
    // element on a line of its own) at the end of the token before it: the
    // line break goes with the text after the cut. Read from such a point,
    // they go on to the next wrap point.
    //
    // Everything up to the next wrap token (not included), or everything
    // that is left when there is none.
    TextPiece before(FirstWrapToken& finder);
    // Everything through the next wrap token, or everything that is left.
    // Never empty while something is left.
    TextPiece through(FirstWrapToken& finder);
    // Everything through the next token, or everything that is left. Never
    // empty while something is left.
    TextPiece throughNextToken();
    // Everything up to offset (nothing when offset lies behind the reader).
    TextPiece upTo(std::size_t offset);
    TextPiece rest() { return upTo(text_.text().size()); }

private:
    // The index of the token where the next piece is cut; a wrap point that
    // no wrap token marks is passed over when the piece starts with it.
    std::size_t findCut(FirstWrapToken& finder) const;
    // Where the line break before the token at index starts.
    std::size_t lineBreakBefore(std::size_t index) const;
    TextPiece upToAtLeastOne(std::size_t offset);

    const TokenizedText& text_;
    std::size_t offset_ = 0;
};

} // namespace Vantle
