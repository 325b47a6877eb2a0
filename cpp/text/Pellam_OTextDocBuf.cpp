#include "Pellam_OTextDocBuf.h"

#include "Pellam_WhiteSpaceMode.h"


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
}

void OTextDocBuf::restart(int mode, int tabSize, int firstLine, int firstColumn)
{
    mode_ = checkedWhiteSpaceMode(mode);
    tabSize_ = checkedTabSize(tabSize);
    line_ = firstLine < 1 ? 1 : firstLine;
    column_ = firstColumn < 0 ? 0 : firstColumn;
    tokenSpan_ = TokenSpanTracker();
    pendingSpaces_ = 0;
}

OTextDocBuf::int_type OTextDocBuf::overflow(int_type c)
{
    return write(c);
}

std::streamsize OTextDocBuf::xsputn(const char* text, std::streamsize count)
{
    return writeText(text, count, false);
}

inline bool OTextDocBuf::converts(char c, int mode) const
{
    switch (c)
    {
    case '\t': return mode == tabsToSpaces;
    case ' ': return mode == spacesToTabs;
    case '\n': return !lineBuf_.writesLineEndsAsIs();
    default: return false;
    }
}

inline const char* OTextDocBuf::followUnconverted(const char* at, const char* end, bool oneLine, int mode)
{
    const bool spacesConvert = mode == spacesToTabs;
    for (;;)
    {
        // The bulk of a run: no line end, no TAB, one column each.
        const std::size_t quiet = tokenSpan_.followQuiet(at, static_cast<std::size_t>(end - at), spacesConvert);
        at += quiet;
        column_ += static_cast<int>(quiet);
        if (at == end || converts(*at, mode))
            return at;
        const char c = *at++;
        tokenSpan_.follow(c);
        advance(c);
        if (oneLine && c == '\n')
            return at;
    }
}

void OTextDocBuf::recount(const RunStart& before, const char* runStart, std::streamsize written,
                          std::streamsize count)
{
    tokenSpan_ = before.tokenSpan;
    line_ = before.line;
    column_ = before.column;
    tokenSpan_.follow(runStart, static_cast<std::size_t>(written < count ? written + 1 : count));
    for (const char* at = runStart; at < runStart + written; ++at)
        advance(*at);
}

std::streamsize OTextDocBuf::writeText(const char* text, std::streamsize count, bool oneLine, int mode)
{
    const char* at = text;
    const char* const end = text + count;
    while (at < end)
    {
        // As write would: held spaces go out before a character written as
        // it is, and the tracker takes the first character refused.
        if (pendingSpaces_ > 0 && !converts(*at, mode) && !writeHeldSpaces())
        {
            tokenSpan_.follow(*at);
            break;
        }
        // The run is followed and counted before it is written, in one pass
        // over it; the rare target that takes less has it counted again.
        const RunStart before{tokenSpan_, line_, column_};
        const char* const runStart = at;
        at = followUnconverted(at, end, oneLine, mode);
        if (at > runStart)
        {
            const std::streamsize run = at - runStart;
            const std::streamsize written = lineBuf_.putRun(runStart, run);
            if (written < run)
            {
                recount(before, runStart, written, run);
                return (runStart - text) + written;
            }
            if (oneLine && at[-1] == '\n')
                break;
        }
        if (at == end)
            break;
        // A character to convert.
        if (isEof(write(traits_type::to_int_type(*at), mode)))
            break;
        ++at;
        if (oneLine && at[-1] == '\n')
            break;
    }
    return at - text;
}

int OTextDocBuf::sync()
{
    if (!writeHeldSpaces())
        return -1;
    return lineBuf_.pubsync();
}

OTextDocBuf::int_type OTextDocBuf::write(int_type c, int mode)
{
    if (isEof(c))
        return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    tokenSpan_.follow(ch);
    switch (mode)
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
