#include "Pellam_OIndentBuf.h"

namespace Pellam {

namespace {

// The characters dropped at the start of a line: space, TAB, vertical tab,
// form feed and CR.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

OIndentBuf::OIndentBuf(std::streambuf* target, const std::string& indent, bool keepLeadingBlanks, int mode, int tabSize,
                       int firstLine, int firstColumn)
    : OTextDocBuf(target, mode, tabSize, firstLine, firstColumn, LineBuf::lfLineEnds), indent_(indent),
      keepLeadingBlanks_(keepLeadingBlanks)
{
}

OIndentBuf::int_type OIndentBuf::overflow(int_type c)
{
    return writeIndented(c);
}

std::streamsize OIndentBuf::xsputn(const char* text, std::streamsize count)
{
    for (std::streamsize i = 0; i < count; ++i)
        if (traits_type::eq_int_type(writeIndented(traits_type::to_int_type(text[i])), traits_type::eof()))
            return i;
    return count;
}

OIndentBuf::int_type OIndentBuf::writeIndented(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    // A string continued by a backslash-newline goes on exactly as written:
    // an indent or a dropped blank there would change the string.
    if (column() == 0 && ch != '\n' && !insideLiteral())
    {
        if (!keepLeadingBlanks_ && isBlank(ch))
            return c;
        for (char i : indent_)
            if (traits_type::eq_int_type(write(traits_type::to_int_type(i)), traits_type::eof()))
                return traits_type::eof();
    }
    return write(c);
}

} // namespace Pellam
