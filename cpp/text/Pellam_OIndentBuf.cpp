#include "Pellam_OIndentBuf.h"

#include "CharClass.h"

#include <cstring>

namespace Pellam {

OIndentBuf::OIndentBuf(std::streambuf* target, const std::string& indent, bool keepLeadingBlanks, int mode, int tabSize,
                       int firstLine, int firstColumn)
    : OTextDocBuf(target, mode, tabSize, firstLine, firstColumn, LineBuf::lfLineEnds), indent_(indent),
      keepLeadingBlanks_(keepLeadingBlanks)
{
}

void OIndentBuf::restart(const std::string& indent, bool keepLeadingBlanks, int mode, int tabSize, int firstLine,
                         int firstColumn)
{
    OTextDocBuf::restart(mode, tabSize, firstLine, firstColumn);
    indent_ = indent;
    keepLeadingBlanks_ = keepLeadingBlanks;
}

OIndentBuf::int_type OIndentBuf::overflow(int_type c)
{
    return writeIndented(c);
}

std::streamsize OIndentBuf::xsputn(const char* text, std::streamsize count)
{
    std::streamsize done = 0;
    while (done < count)
    {
        if (column() == 0)
        {
            // At the start of a line: the indent and the dropped blanks are
            // decided character by character.
            if (traits_type::eq_int_type(writeIndented(traits_type::to_int_type(text[done])), traits_type::eof()))
                return done;
            ++done;
            continue;
        }
        // Past the start of a line nothing is indented or dropped, so the
        // rest of the line, through its line end, goes down in one piece.
        const void* lineEnd = std::memchr(text + done, '\n', static_cast<std::size_t>(count - done));
        const std::streamsize run = lineEnd ? static_cast<const char*>(lineEnd) - (text + done) + 1 : count - done;
        const std::streamsize written = OTextDocBuf::xsputn(text + done, run);
        done += written;
        if (written < run)
            return done;
    }
    return done;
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
        if (!keepLeadingBlanks_ && Base::isBlankInLine(ch))
            return c;
        // The indent goes down as one run, converted and counted as if
        // written character by character.
        const auto size = static_cast<std::streamsize>(indent_.size());
        if (OTextDocBuf::xsputn(indent_.data(), size) < size)
            return traits_type::eof();
    }
    return write(c);
}

} // namespace Pellam
