/*
 * Collects written characters in a string whose spare room is the put area, so overflow and xsputn
 * run only when that room runs out. They grow the string through grown and makeRoom, which resizes
 * it and sets the put pointers back past the characters already written. take moves the string
 * out, trimmed to the written length, and leaves the buffer empty.
 */
#include "Pellam_StringOutBuf.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace Pellam {

StringOutBuf::StringOutBuf(std::size_t expectedSize)
{
    makeRoom(expectedSize);
}

std::string StringOutBuf::take()
{
    text_.resize(written());
    std::string text = std::move(text_);
    text_.clear();
    makeRoom(0);
    return text;
}

StringOutBuf::int_type StringOutBuf::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    if (pptr() == epptr())
        makeRoom(grown(1));
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize StringOutBuf::xsputn(const char* text, std::streamsize count)
{
    if (count <= 0)
        return 0;
    const auto size = static_cast<std::size_t>(count);
    if (static_cast<std::size_t>(epptr() - pptr()) < size)
        makeRoom(grown(size));
    std::memcpy(pptr(), text, size);
    if (count <= INT_MAX)
        pbump(static_cast<int>(count));
    else
        bump(size);
    return count;
}

// For example, with room for 100, all 100 written and 1 more to come, this gives max(150, 101, 64)
// = 150.
std::size_t StringOutBuf::grown(std::size_t more) const
{
    // Half as much again: a text a little longer than expected does not
    // take twice the room.
    return std::max({text_.size() + text_.size() / 2, written() + more, std::size_t{64}});
}

void StringOutBuf::makeRoom(std::size_t size)
{
    // The count is taken from the old pointers before resize can move the data; an empty string,
    // as at construction or after take, has nothing written to keep.
    const std::size_t kept = text_.empty() ? 0 : written();
    if (size > text_.size())
        text_.resize(size);
    char* begin = text_.data();
    setp(begin, begin + text_.size());
    bump(kept);
}

void StringOutBuf::bump(std::size_t count)
{
    // pbump takes an int: a longer move goes in steps.
    while (count > 0)
    {
        const int step = static_cast<int>(std::min<std::size_t>(count, INT_MAX));
        pbump(step);
        count -= static_cast<std::size_t>(step);
    }
}

} // namespace Pellam
