#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Vantle {

// The offsets at which the lines of a text start, the first line's (0)
// included; a line feed ends a line. An offset takes four bytes where the
// text is short enough for it, as every text a person edits is, and eight
// only for a longer one: the line wrapper keeps them through its whole pass.
class LineStarts
{
public:
    explicit LineStarts(const std::string& text);

    std::size_t size() const { return narrow_.empty() ? wide_.size() : narrow_.size(); }

    // The offset of the first character of line (from 0); line < size().
    std::size_t operator[](std::size_t line) const { return narrow_.empty() ? wide_[line] : narrow_[line]; }

private:
    std::vector<std::uint32_t> narrow_;
    std::vector<std::size_t> wide_;
};

} // namespace Vantle
