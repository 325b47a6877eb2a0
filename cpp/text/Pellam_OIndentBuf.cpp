#include "Pellam_OIndentBuf.h"

#include "CharClass.h"
#include "Pellam_WhiteSpaceMode.h"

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
    layout_ = TextLayout::indented;
}

void OIndentBuf::setLayout(TextLayout layout)
{
    if (layout == TextLayout::asItStands && layout_ != TextLayout::asItStands)
        sync();
    layout_ = layout;
}

OIndentBuf::int_type OIndentBuf::overflow(int_type c)
{
    return writeIndented(c);
}

std::streamsize OIndentBuf::xsputn(const char* text, std::streamsize count)
{
    switch (layout_)
    {
    case TextLayout::verbatim: return writeText(text, count, false);
    case TextLayout::asItStands: return writeText(text, count, false, keepWhiteSpace);
    case TextLayout::indented: break;
    }
    std::streamsize done = 0;
    while (done < count)
    {
        // A literal continued over a line end, or a line a splice carries
        // on, goes on exactly as written: an indent or a dropped blank
        // there would change a token.
        if (column() == 0 && !continuesLine())
        {
            std::streamsize blanksEnd = done;
            while (blanksEnd < count && Base::isBlankInLine(text[blanksEnd]))
                ++blanksEnd;
            // Under an indent, kept blanks stay only before text: a line of
            // blanks alone comes out empty, as it does when they are dropped
            // (kept, they would grow by the indent on every run). Without an
            // indent they come out as they stand.
            if (!keepLeadingBlanks_ || (!indent_.empty() && blanksEnd < count && text[blanksEnd] == '\n'))
                done = blanksEnd;
            if (done == count)
                break;
            if (text[done] != '\n' && !writeIndent())
                return done;
        }
        // Past the start of a line nothing is indented or dropped, so the
        // rest of the line, through its line end, goes down in one piece.
        const std::streamsize written = writeText(text + done, count - done, true);
        done += written;
        if (done < count && (written == 0 || text[done - 1] != '\n'))
            return done;
    }
    return done;
}

bool OIndentBuf::writeIndent()
{
    // The indent goes down as one run, converted and counted as if written
    // character by character.
    const auto size = static_cast<std::streamsize>(indent_.size());
    return writeText(indent_.data(), size, false) == size;
}

OIndentBuf::int_type OIndentBuf::writeIndented(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    switch (layout_)
    {
    case TextLayout::verbatim: return write(c);
    case TextLayout::asItStands: return write(c, keepWhiteSpace);
    case TextLayout::indented: break;
    }
    const char ch = traits_type::to_char_type(c);
    // A literal continued over a line end, or a line a splice carries on,
    // goes on exactly as written: an indent or a dropped blank there would
    // change a token.
    if (column() == 0 && ch != '\n' && !continuesLine())
    {
        if (!keepLeadingBlanks_ && Base::isBlankInLine(ch))
            return c;
        if (!writeIndent())
            return traits_type::eof();
    }
    return write(c);
}

} // namespace Pellam
