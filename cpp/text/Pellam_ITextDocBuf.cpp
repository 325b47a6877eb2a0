#include "Pellam_ITextDocBuf.h"

#include "Pellam_WhiteSpaceMode.h"

#include <algorithm>
#include <cstring>

namespace Pellam {

ITextDocBuf::ITextDocBuf(std::streambuf* source, int mode, int tabSize, int firstLine, int firstColumn)
    : lineBuf_(source, LineBuf::lfLineEnds), tabSize_(checkedTabSize(tabSize)),
      firstLine_(firstLine < 1 ? 1 : firstLine), firstColumn_(firstColumn < 0 ? 0 : firstColumn), line_(firstLine_),
      startColumn_(firstColumn_)
{
    checkedWhiteSpaceMode(mode);
    setDisplayColumn(firstColumn_);
}

ITextDocBuf::ITextDocBuf(std::string& text, int mode, int tabSize, int firstLine, int firstColumn)
    : lineBuf_(&text[0], &text[0])
{
    restart(text, mode, tabSize, firstLine, firstColumn);
}

void ITextDocBuf::restart(std::string& text, int mode, int tabSize, int firstLine, int firstColumn)
{
    checkedWhiteSpaceMode(mode);
    lineBuf_.restart(&text[0], &text[0] + text.size());
    tabSize_ = checkedTabSize(tabSize);
    firstLine_ = firstLine < 1 ? 1 : firstLine;
    firstColumn_ = firstColumn < 0 ? 0 : firstColumn;
    line_ = firstLine_;
    lineEndColumns_ = {};
    newestLineEnd_ = 0;
    lineEndCount_ = 0;
    // The characters are all there already: the first get area lies over them.
    startGetArea(lineBuf_.readPosition(), firstColumn_);
    setDisplayColumn(firstColumn_);
}

void ITextDocBuf::setTabSize(int tabSize)
{
    tabSize_ = checkedTabSize(tabSize);
    // What was counted with the old size is counted again.
    countedTo_ = displayAnchor_;
    countedColumn_ = anchorDisplayColumn_;
}

int ITextDocBuf::displayColumn() const
{
    // Counting goes on from the last count while the read position has not
    // gone back before it, so that asking at each statement of a long line
    // stays linear in the line.
    if (countedTo_ < displayAnchor_ || countedTo_ > gptr())
    {
        countedTo_ = displayAnchor_;
        countedColumn_ = anchorDisplayColumn_;
    }
    for (; countedTo_ < gptr(); ++countedTo_)
        countedColumn_ += *countedTo_ == '\t' ? tabSize_ - countedColumn_ % tabSize_ : 1;
    return countedColumn_;
}

void ITextDocBuf::setDisplayColumn(int column)
{
    displayAnchor_ = gptr();
    anchorDisplayColumn_ = column;
    countedTo_ = displayAnchor_;
    countedColumn_ = column;
}

void ITextDocBuf::startGetArea(char* at, int column)
{
    char* const end = lineBuf_.readEnd();
    char* const lineEnd = at < end ? static_cast<char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at))) : nullptr;
    startColumn_ = column;
    setg(at, at, lineEnd ? lineEnd : end);
}

ITextDocBuf::int_type ITextDocBuf::underflow()
{
    if (gptr() == lineBuf_.readEnd() && !lineBuf_.readsWhole())
    {
        // Everything read in has been read: the LineBuf refills from the
        // read position, keeping the characters before it for putback.
        const int at = column();
        const int display = displayColumn();
        lineBuf_.setReadPosition(gptr());
        lineBuf_.sgetc();
        startGetArea(lineBuf_.readPosition(), at);
        setDisplayColumn(display);
    }
    if (gptr() == lineBuf_.readEnd())
        return traits_type::eof();
    // A character of the get area, or the line end that closes it.
    return traits_type::to_int_type(*gptr());
}

ITextDocBuf::int_type ITextDocBuf::uflow()
{
    const int_type c = underflow();
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return c;
    if (gptr() < egptr())
    {
        gbump(1);
        return c;
    }
    // The line end after the get area: the next line starts behind it.
    rememberLineEnd(column());
    ++line_;
    startGetArea(gptr() + 1, 0);
    setDisplayColumn(0);
    return c;
}

std::string_view ITextDocBuf::readBefore(int line, int column)
{
    // Every line read in lies in the LineBuf's characters right after the
    // one before it, so what is read here is one piece of them.
    char* const start = gptr();
    // The line end that closes the get area, as uflow takes it; the display
    // column starts anew at the last line so reached (see below).
    const auto passLineEnd = [this] {
        rememberLineEnd(startColumn_ + static_cast<int>(egptr() - eback()));
        ++line_;
        startGetArea(egptr() + 1, 0);
    };
    // The lines before the position's, while their line ends are read in.
    const int firstLine = line_;
    while (line_ < line && egptr() < lineBuf_.readEnd())
        passLineEnd();
    if (line_ != firstLine)
        setDisplayColumn(0);
    // Then the position's line up to the position, or the rest of what is
    // read in of a line before it.
    std::size_t run = 0;
    bool beyondLineEnd = false;
    if (line_ < line)
    {
        run = static_cast<std::size_t>(egptr() - gptr());
    }
    else if (line_ == line && this->column() < column)
    {
        const auto wanted = static_cast<std::size_t>(column - this->column());
        run = static_cast<std::size_t>(egptr() - gptr());
        // A position beyond the end of its line lies after the line end too.
        if (wanted <= run)
            run = wanted;
        else
            beyondLineEnd = egptr() < lineBuf_.readEnd();
    }
    setg(eback(), gptr() + run, egptr());
    if (beyondLineEnd)
    {
        passLineEnd();
        setDisplayColumn(0);
    }
    return std::string_view(start, static_cast<std::size_t>(gptr() - start));
}

ITextDocBuf::int_type ITextDocBuf::pbackfail(int_type c)
{
    if (line_ == firstLine_ && column() == firstColumn_)
        return traits_type::eof();
    // Column 0 lies just after a line end: putting back goes to the end of
    // the previous line, whose length must still be known.
    const bool lineEnd = column() == 0;
    if (lineEnd && lineEndCount_ == 0)
        return traits_type::eof();
    lineBuf_.setReadPosition(gptr());
    const int_type result = traits_type::eq_int_type(c, traits_type::eof())
                                ? lineBuf_.sungetc()
                                : lineBuf_.sputbackc(traits_type::to_char_type(c));
    if (traits_type::eq_int_type(result, traits_type::eof()))
        return result;
    int at = column() - 1;
    if (lineEnd)
    {
        --line_;
        at = forgetLineEnd();
    }
    // The character put back may differ from the one read there (it may
    // even be a line end now), so the get area starts afresh at it.
    startGetArea(lineBuf_.readPosition(), at);
    // The display column stays counted from the anchor while that lies
    // before the character put back; one put back across the anchor (the
    // start of a line or of a refill) is taken as one column wide.
    if (lineEnd)
        setDisplayColumn(at);
    else if (gptr() < displayAnchor_)
        setDisplayColumn(anchorDisplayColumn_ > 0 ? anchorDisplayColumn_ - 1 : 0);
    return result;
}

void ITextDocBuf::rememberLineEnd(int column)
{
    newestLineEnd_ = (newestLineEnd_ + 1) % rememberedLineEnds;
    lineEndColumns_[newestLineEnd_] = column;
    if (lineEndCount_ < rememberedLineEnds)
        ++lineEndCount_;
}

int ITextDocBuf::forgetLineEnd()
{
    const int column = lineEndColumns_[newestLineEnd_];
    newestLineEnd_ = (newestLineEnd_ + rememberedLineEnds - 1) % rememberedLineEnds;
    --lineEndCount_;
    return column;
}

} // namespace Pellam
