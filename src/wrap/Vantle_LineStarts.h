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

    // Calls visit(line, begin, end) for each line (from 0) of the text,
    // whose size is textSize, with the offsets of its first character and
    // of its line feed (of the text's end for the last line).
    template <class Visit> void forEachLine(std::size_t textSize, Visit visit) const
    {
        if (narrow_.empty())
            forEachLineOf(wide_, textSize, visit);
        else
            forEachLineOf(narrow_, textSize, visit);
    }

private:
    template <class Offsets, class Visit>
    static void forEachLineOf(const Offsets& starts, std::size_t textSize, Visit& visit)
    {
        const std::size_t last = starts.size() - 1;
        for (std::size_t line = 0; line < last; ++line)
            visit(line, static_cast<std::size_t>(starts[line]), static_cast<std::size_t>(starts[line + 1]) - 1);
        visit(last, static_cast<std::size_t>(starts[last]), textSize);
    }

    std::vector<std::uint32_t> narrow_;
    std::vector<std::size_t> wide_;
};

} // namespace Vantle
