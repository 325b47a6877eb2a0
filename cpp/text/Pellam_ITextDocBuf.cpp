#include "Pellam_ITextDocBuf.h"

#include "Pellam_WhiteSpaceMode.h"

namespace Pellam {

ITextDocBuf::ITextDocBuf(std::streambuf* source, int mode, int tabSize, int firstLine, int firstColumn)
    : lineBuf_(source, LineBuf::lfLineEnds), tabSize_(checkedTabSize(tabSize)),
      firstLine_(firstLine < 1 ? 1 : firstLine), firstColumn_(firstColumn < 0 ? 0 : firstColumn), line_(firstLine_),
      column_(firstColumn_)
{
    checkedWhiteSpaceMode(mode);
    columnHistory_.fill(-1);
}

void ITextDocBuf::setTabSize(int tabSize)
{
    tabSize_ = checkedTabSize(tabSize);
}

ITextDocBuf::int_type ITextDocBuf::underflow()
{
    return lineBuf_.sgetc();
}

ITextDocBuf::int_type ITextDocBuf::uflow()
{
    const int_type c = lineBuf_.sbumpc();
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        advance(traits_type::to_char_type(c));
    return c;
}

ITextDocBuf::int_type ITextDocBuf::pbackfail(int_type c)
{
    if (line_ == firstLine_ && column_ == firstColumn_)
        return traits_type::eof();
    if (column_ == 0 && columnHistory_[newest_] < 0)
        return traits_type::eof();
    const int_type result = traits_type::eq_int_type(c, traits_type::eof())
                                ? lineBuf_.sungetc()
                                : lineBuf_.sputbackc(traits_type::to_char_type(c));
    if (!traits_type::eq_int_type(result, traits_type::eof()))
        retreat();
    return result;
}

std::streamsize ITextDocBuf::xsgetn(char* text, std::streamsize count)
{
    const std::streamsize got = lineBuf_.sgetn(text, count);
    for (std::streamsize i = 0; i < got; ++i)
        advance(text[i]);
    return got;
}

void ITextDocBuf::advance(char c)
{
    newest_ = (newest_ + 1) % historySize;
    columnHistory_[newest_] = column_;
    if (c == '\n')
    {
        ++line_;
        column_ = 0;
    }
    else
    {
        ++column_;
    }
}

void ITextDocBuf::retreat()
{
    if (column_ == 0)
    {
        --line_;
        column_ = columnHistory_[newest_];
    }
    else
    {
        --column_;
    }
    // The slot of the entry just used becomes the oldest, and is unknown.
    columnHistory_[newest_] = -1;
    newest_ = (newest_ + historySize - 1) % historySize;
}

} // namespace Pellam
