#pragma once

#include <ios>
#include <streambuf>
#include <string_view>

namespace Pellam {

// A read-only stream buffer over the characters of a string that the caller
// keeps alive and unchanged while the buffer is read: no copy is made. It
// serves the short-lived lexers that re-read a piece of text, where a string
// stream would copy the text and set up a whole stream for each piece, and
// the format entry, which reads its input twice (to parse it and to format
// it) and seeks back to the start in between.
class StringViewBuf : public std::streambuf
{
public:
    explicit StringViewBuf(std::string_view text)
    {
        // The get area is only ever read: the const is cast away because the
        // stream buffer interface takes char*.
        char* begin = const_cast<char*>(text.data());
        setg(begin, begin, begin + text.size());
    }

    StringViewBuf(const StringViewBuf&) = delete;
    StringViewBuf& operator=(const StringViewBuf&) = delete;

protected:
    // Seeking moves the read position within the text; there is no write
    // position to move.
    pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode which) override
    {
        off_type base = 0;
        if (from == std::ios_base::cur)
            base = gptr() - eback();
        else if (from == std::ios_base::end)
            base = egptr() - eback();
        return seekpos(pos_type(base + offset), which);
    }

    pos_type seekpos(pos_type position, std::ios_base::openmode which) override
    {
        const off_type at = position;
        if (!(which & std::ios_base::in) || (which & std::ios_base::out) || at < 0 || at > egptr() - eback())
            return pos_type(off_type(-1));
        setg(eback(), eback() + at, egptr());
        return position;
    }

    // Putting back a character that differs from the one read would write
    // into the caller's string: refuse it.
    int_type pbackfail(int_type c) override
    {
        if (gptr() > eback() && (traits_type::eq_int_type(c, traits_type::eof())
                                 || traits_type::eq_int_type(c, traits_type::to_int_type(gptr()[-1]))))
        {
            gbump(-1);
            return traits_type::to_int_type(*gptr());
        }
        return traits_type::eof();
    }
};

} // namespace Pellam
