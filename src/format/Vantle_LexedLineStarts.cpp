/*
 * Builds a sorted vector of line start offsets, whose first entry is always 0. Positions become
 * offsets by indexing that vector, and offsets become positions by a binary search in it.
 */
#include "Vantle_LexedLineStarts.h"

#include <algorithm>

namespace Vantle {

LexedLineStarts::LexedLineStarts(std::string_view text) : size_(text.size()), starts_{0}
{
    // Without CR, only a line feed can end a line, so the byte search is enough.
    if (text.find('\r') == std::string_view::npos)
    {
        // Line feeds only, as the formatter's own texts are: found by a fast
        // search.
        for (std::size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1))
            starts_.push_back(i + 1);
        return;
    }
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // Stepping onto the LF makes a CR LF pair push one start, just past both characters.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i; // CR LF is one line end
        if (text[i] == '\n' || text[i] == '\r')
            starts_.push_back(i + 1);
    }
}

std::size_t LexedLineStarts::offsetOfEnd(const Base::Position& p) const
{
    if (p.line() < 1)
        return 0;
    const std::size_t line = static_cast<std::size_t>(p.line()) - 1;
    if (line >= starts_.size())
        return size_;
    const std::size_t column = p.column() < 0 ? 0 : static_cast<std::size_t>(p.column());
    return std::min(starts_[line] + column, size_);
}

Base::Position LexedLineStarts::positionAt(std::size_t offset) const
{
    const std::size_t clamped = std::min(offset, size_);
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), clamped);
    const std::size_t line = static_cast<std::size_t>(after - starts_.begin()); // from 1
    return Base::Position(static_cast<int>(line), static_cast<int>(clamped - starts_[line - 1]));
}

} // namespace Vantle
