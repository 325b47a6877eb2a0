#pragma once

// Positions of pieces of a source text, counted as the lexer counts them, so
// that hand-built syntax trees carry the positions a parse would give them.

#include "Position.h"

#include <stdexcept>
#include <string>

namespace SourceSpans {

// The position just after the character at offset of text.
inline Base::Position after(const std::string& text, std::size_t offset)
{
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i)
        if (text[i] == '\n')
        {
            ++line;
            lineStart = i + 1;
        }
    if (text[offset] == '\n')
        return Base::Position(line + 1, 0);
    return Base::Position(line, static_cast<int>(offset - lineStart) + 1);
}

// Where the occurrence-th (from 0) appearance of piece starts and ends.
struct Span
{
    Base::Position start;
    Base::Position end;
};

inline Span find(const std::string& text, const std::string& piece, int occurrence = 0)
{
    std::size_t at = text.find(piece);
    for (; occurrence > 0 && at != std::string::npos; --occurrence)
        at = text.find(piece, at + 1);
    if (at == std::string::npos || piece.empty())
        throw std::invalid_argument("no \"" + piece + "\" in the source");
    return Span{after(text, at), after(text, at + piece.size() - 1)};
}

// Finds pieces one after another: each search starts after the piece found
// before, so repeated texts are told apart by their order.
class Reader
{
public:
    explicit Reader(const std::string& text) : text_(text) {}

    Span next(const std::string& piece)
    {
        const std::size_t at = text_.find(piece, from_);
        if (at == std::string::npos || piece.empty())
            throw std::invalid_argument("no further \"" + piece + "\" in the source");
        from_ = at + piece.size();
        return Span{after(text_, at), after(text_, at + piece.size() - 1)};
    }

private:
    std::string text_;
    std::size_t from_ = 0;
};

} // namespace SourceSpans
