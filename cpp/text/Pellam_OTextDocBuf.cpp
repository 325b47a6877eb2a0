#include "Pellam_OTextDocBuf.h"

#include "Pellam_WhiteSpaceMode.h"

#include <algorithm>
#include <iterator>

namespace Pellam {

namespace {

bool isEof(std::streambuf::int_type c)
{
    return std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof());
}

} // namespace

OTextDocBuf::OTextDocBuf(std::streambuf* target, int mode, int tabSize, int firstLine, int firstColumn, int lineEndMode)
    : lineBuf_(target, lineEndMode), mode_(checkedWhiteSpaceMode(mode)), tabSize_(checkedTabSize(tabSize)),
      line_(firstLine < 1 ? 1 : firstLine), column_(firstColumn < 0 ? 0 : firstColumn), pendingSpaces_(0)
{
    setRunEnds();
}

OTextDocBuf::~OTextDocBuf()
{
    try
    {
        sync();
    }
    catch (...)
    {
        // A destructor must not throw; the spaces that could not be written
        // are lost with the stream.
    }
}

void OTextDocBuf::setTabSize(int tabSize)
{
    sync();
    tabSize_ = checkedTabSize(tabSize);
}

void OTextDocBuf::setMode(int mode)
{
    const int checked = checkedWhiteSpaceMode(mode);
    sync();
    mode_ = checked;
    setRunEnds();
}

void OTextDocBuf::restart(int mode, int tabSize, int firstLine, int firstColumn)
{
    mode_ = checkedWhiteSpaceMode(mode);
    tabSize_ = checkedTabSize(tabSize);
    line_ = firstLine < 1 ? 1 : firstLine;
    column_ = firstColumn < 0 ? 0 : firstColumn;
    tokenSpan_ = TokenSpanTracker();
    pendingSpaces_ = 0;
    setRunEnds();
}

void OTextDocBuf::setRunEnds()
{
    std::fill(std::begin(runEnds_), std::end(runEnds_), false);
    runEnds_[static_cast<unsigned char>('\n')] = true;
    runEnds_[static_cast<unsigned char>('\t')] = true;
    runEnds_[static_cast<unsigned char>(' ')] = mode_ == spacesToTabs;
}

OTextDocBuf::int_type OTextDocBuf::overflow(int_type c)
{
    return write(c);
}

std::streamsize OTextDocBuf::xsputn(const char* text, std::streamsize count)
{
    return writeText(text, count, false);
}

inline std::streamsize OTextDocBuf::writePlainRun(const char* text, std::streamsize count)
{
    // As write would: the tracker takes every character written and the
    // first one refused; held spaces go out before anything else.
    if (pendingSpaces_ > 0 && !writeHeldSpaces())
    {
        tokenSpan_.follow(text[0]);
        return 0;
    }
    const std::streamsize written = lineBuf_.putRun(text, count);
    tokenSpan_.follow(text, static_cast<std::size_t>(written < count ? written + 1 : count));
    if (written > 0 && text[written - 1] == '\n')
    {
        ++line_;
        column_ = 0;
    }
    else
    {
        column_ += static_cast<int>(written);
    }
    return written;
}

std::streamsize OTextDocBuf::writeText(const char* text, std::streamsize count, bool oneLine)
{
    const bool plainLineEnds = lineBuf_.writesLineEndsAsIs();
    std::streamsize done = 0;
    while (done < count)
    {
        std::streamsize end = done;
        while (end < count && !endsRun(text[end]))
            ++end;
        const bool lineEnd = end < count && text[end] == '\n';
        if (lineEnd && plainLineEnds)
            ++end;
        if (end == done)
        {
            // A character to convert.
            if (isEof(write(traits_type::to_int_type(text[done]))))
                return done;
            ++done;
        }
        else
        {
            const std::streamsize run = end - done;
            const std::streamsize written = writePlainRun(text + done, run);
            done += written;
            if (written < run)
                return done;
        }
        if (oneLine && text[done - 1] == '\n')
            return done;
    }
    return done;
}

int OTextDocBuf::sync()
{
    if (!writeHeldSpaces())
        return -1;
    return lineBuf_.pubsync();
}

OTextDocBuf::int_type OTextDocBuf::write(int_type c)
{
    if (isEof(c))
        return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    tokenSpan_.follow(ch);
    switch (mode_)
    {
    case tabsToSpaces: return writeTabsToSpaces(ch);
    case spacesToTabs: return writeSpacesToTabs(ch);
    default: return writeCounted(ch);
    }
}

OTextDocBuf::int_type OTextDocBuf::writeTabsToSpaces(char c)
{
    if (c != '\t' || tokenSpan_.insideToken())
        return writeCounted(c);
    for (int spaces = tabSize_ - column_ % tabSize_; spaces > 0; --spaces)
        if (isEof(writeCounted(' ')))
            return traits_type::eof();
    return traits_type::to_int_type(c);
}

// Only a run of spaces that starts on a tab stop and reaches the next one
// becomes a TAB. Such a run is held back (but counted in the column) until it
// either reaches the tab stop or is ended by another character, before which
// it is written as spaces.
OTextDocBuf::int_type OTextDocBuf::writeSpacesToTabs(char c)
{
    if (c != ' ' || tokenSpan_.insideToken())
    {
        if (!writeHeldSpaces())
            return traits_type::eof();
        return writeCounted(c);
    }
    if (pendingSpaces_ == 0 && !atTabStop())
        return writeCounted(c);
    ++pendingSpaces_;
    ++column_;
    if (pendingSpaces_ < tabSize_)
        return traits_type::to_int_type(c);
    pendingSpaces_ = 0;
    if (isEof(lineBuf_.put(traits_type::to_int_type('\t'))))
    {
        column_ -= tabSize_;
        return traits_type::eof();
    }
    return traits_type::to_int_type('\t');
}

OTextDocBuf::int_type OTextDocBuf::writeCounted(char c)
{
    const int_type result = lineBuf_.put(traits_type::to_int_type(c));
    if (!isEof(result))
        advance(c);
    return result;
}

bool OTextDocBuf::writeHeldSpaces()
{
    for (; pendingSpaces_ > 0; --pendingSpaces_)
    {
        if (isEof(lineBuf_.put(traits_type::to_int_type(' '))))
        {
            --pendingSpaces_;
            --column_;
            return false;
        }
    }
    return true;
}

void OTextDocBuf::advance(char c)
{
    if (c == '\n')
    {
        ++line_;
        column_ = 0;
    }
    else if (c == '\t')
    {
        column_ += tabSize_ - column_ % tabSize_;
    }
    else
    {
        ++column_;
    }
}

} // namespace Pellam
