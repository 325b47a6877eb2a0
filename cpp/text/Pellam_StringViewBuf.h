#pragma once

#include <streambuf>
#include <string>

namespace Pellam {

// A read-only stream buffer over the characters of a string that the caller
// keeps alive and unchanged while the buffer is read: no copy is made. It
// serves the short-lived lexers that re-read a piece of text, where a string
// stream would copy the text and set up a whole stream for each piece.
class StringViewBuf : public std::streambuf
{
public:
    explicit StringViewBuf(const std::string& text)
    {
        // The get area is only ever read: the const is cast away because the
        // stream buffer interface takes char*.
        char* begin = const_cast<char*>(text.data());
        setg(begin, begin, begin + text.size());
    }

    StringViewBuf(const StringViewBuf&) = delete;
    StringViewBuf& operator=(const StringViewBuf&) = delete;

protected:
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
