#pragma once

#include "Vantle_TokenizedText.h"

#include <cstddef>
#include <string>

namespace Vantle {

// A stretch of a TokenizedText, by byte offsets: the piece of an expression
// that a wrapping step writes on one line. Its tokens are the tokens of the
// text that start inside it. Cutting and trimming a piece moves its offsets
// and copies nothing, so a pass that cuts a text into many pieces stays
// linear in the text.
class TextPiece
{
public:
    TextPiece(const TokenizedText& text, std::size_t begin, std::size_t end);

    const TokenizedText& text() const { return *text_; }
    std::size_t begin() const { return begin_; }
    std::size_t end() const { return end_; }
    bool empty() const { return begin_ >= end_; }
    std::string str() const;

    // The tokens that start inside the piece: their number, the index of the
    // first one (one past the piece's tokens when it has none) and its kind
    // (-1 when there is none).
    std::size_t tokenCount() const;
    std::size_t firstToken() const;
    int firstKind() const;

    // Drops everything before offset (which must lie inside the piece).
    void dropThrough(std::size_t offset);
    // Removes the leading white space.
    void trimLeft();
    // Removes the trailing white space after the last token and returns it:
    // the blanks that must not be left before a line break.
    std::string splitTrailingBlanks();
    // Extends the piece over the piece that directly follows it.
    void append(const TextPiece& following);

    // With at least two tokens: the piece up to its second token (normally a
    // wrap operator and the blanks after it) and the rest. With fewer, the
    // head is the whole piece and the tail empty.
    TextPiece head() const;
    TextPiece tail() const;

private:
    std::size_t splitOffset() const;
    // Whether the token at index of the text starts inside the piece; index
    // is at or after the piece's first token.
    bool holdsTokenAt(std::size_t index) const;

    const TokenizedText* text_;
    std::size_t begin_;
    std::size_t end_;
};

} // namespace Vantle
