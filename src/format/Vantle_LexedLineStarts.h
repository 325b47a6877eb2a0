#pragma once

#include "Position.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace Vantle {

// The offsets at which the lines of a text start, counted as the lexer
// counts lines (a CR LF, a lone CR or a line feed ends one), so that the
// positions of the text's tokens turn into offsets and back.
class LexedLineStarts
{
public:
    explicit LexedLineStarts(std::string_view text);

    // The offset just past the character whose end position is p: 0 before
    // the first line, the text's size past its last.
    std::size_t offsetOfEnd(const Base::Position& p) const;
    // The position (line from 1, column from 0) of offset, clamped to the
    // text's size.
    Base::Position positionAt(std::size_t offset) const;
    // The offset of the first character of line (from 1, a line of the
    // text).
    std::size_t startOfLine(int line) const { return starts_[static_cast<std::size_t>(line) - 1]; }

private:
    std::size_t size_;
    std::vector<std::size_t> starts_;
};

} // namespace Vantle
