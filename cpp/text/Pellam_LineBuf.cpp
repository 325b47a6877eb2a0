/*
 * Implements LineBuf. Reading from a source goes from underflow to fillBuffer, which sizes the
 * read area with wantedReadSize. It moves up to putbackSize() of the last characters read in front
 * of that area, fetches a chunk with sgetn and normalises its line ends in place. An in-place text
 * is normalised once, when restart sets the get area. Writing goes through put, which sends CR
 * before an LF in crLfLineEnds mode.
 */
#include "Pellam_LineBuf.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Pellam {

LineBuf::LineBuf(std::streambuf* other, int lineEndMode) : other_(other), lineEndMode_(lineEndMode)
{
}

LineBuf::LineBuf(char* begin, char* end) : other_(nullptr), lineEndMode_(lfLineEnds), whole_(true)
{
    restart(begin, end);
}

void LineBuf::restart(char* begin, char* end)
{
    setg(begin, begin, begin + normaliseLineEnds(begin, end - begin));
}

LineBuf::int_type LineBuf::put(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    if (!other_)
        return traits_type::eof();
    // If the target refuses the CR, the LF is not sent at all.
    if (c == '\n' && lineEndMode_ == crLfLineEnds && traits_type::eq_int_type(other_->sputc('\r'), traits_type::eof()))
        return traits_type::eof();
    return other_->sputc(traits_type::to_char_type(c));
}

LineBuf::int_type LineBuf::overflow(int_type c)
{
    return put(c);
}

LineBuf::int_type LineBuf::pbackfail(int_type c)
{
    // Puts back only within the get area, which after a refill reaches back over the kept
    // characters alone.
    if (gptr() == eback())
        return traits_type::eof();
    gbump(-1);
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    *gptr() = traits_type::to_char_type(c);
    return c;
}

LineBuf::int_type LineBuf::underflow()
{
    if (gptr() == egptr() && (whole_ || fillBuffer() < 0))
        return traits_type::eof();
    return traits_type::to_int_type(*gptr());
}

std::streamsize LineBuf::wantedReadSize() const
{
    if (area_)
        return filledWhole_ ? readSize : readCapacity_;
    // in_avail is -1 when the source knows it has nothing more, 0 when it
    // cannot tell. One character more than it has lets the first refill
    // show that it got everything.
    const std::streamsize available = other_ ? other_->in_avail() : -1;
    // Example: in_avail 100 is below readSize, so 101 is wanted, and 4 + 101 fits inline. The
    // first refill gets 100 of 101, and filledWhole_ stays false.
    if (available == 0 || available >= readSize)
        return readSize;
    return available < 0 ? 1 : available + 1;
}

std::streamsize LineBuf::fillBuffer()
{
    // Keeps at most putbackSize() characters: with 2 read so far, only those 2.
    const std::ptrdiff_t kept = area_ ? std::min<std::ptrdiff_t>(putbackSize(), gptr() - eback()) : 0;
    const std::streamsize wanted = wantedReadSize();
    if (!area_ && putbackSize() + wanted <= inlineSize)
    {
        // Nothing read yet, so nothing is kept.
        area_ = inline_;
        readCapacity_ = wanted;
    }
    else if (!area_ || readCapacity_ < wanted)
    {
        std::unique_ptr<char[]> larger(new char[static_cast<std::size_t>(putbackSize() + wanted)]);
        if (kept > 0)
            std::memcpy(larger.get() + putbackSize() - kept, gptr() - kept, static_cast<std::size_t>(kept));
        buffer_ = std::move(larger);
        area_ = buffer_.get();
        readCapacity_ = wanted;
    }
    else
    {
        // memmove, because the kept characters and their new place lie in the same area and may
        // overlap.
        std::memmove(area_ + putbackSize() - kept, gptr() - kept, static_cast<std::size_t>(kept));
    }
    char* readArea = area_ + putbackSize();

    std::streamsize count = other_ ? other_->sgetn(readArea, readCapacity_) : 0;
    filledWhole_ = count == readCapacity_;
    count = normaliseLineEnds(readArea, count);
    // eback() stands kept characters before the new chunk, so pbackfail can step back into them.
    setg(readArea - kept, readArea, readArea + count);
    return count > 0 ? count : -1;
}

std::streamsize LineBuf::normaliseLineEnds(char* text, std::streamsize count)
{
    const char* end = text + count;
    // Text with no CR is returned unchanged. Otherwise out starts at the first CR, and the loop
    // compacts the rest over itself, with out never ahead of in.
    char* out = static_cast<char*>(std::memchr(text, '\r', static_cast<std::size_t>(count)));
    if (!out)
        return count;
    const char* in = out;
    while (in < end)
    {
        char c = *in++;
        if (c == '\r')
        {
            c = '\n';
            if (in < end)
            {
                if (*in == '\n')
                    ++in;
            }
            else if (other_ && traits_type::eq_int_type(other_->sgetc(), traits_type::to_int_type('\n')))
            {
                other_->sbumpc();
            }
        }
        *out++ = c;
    }
    // Each CR LF pair shortens the text by one: "a\r\nb", 4 characters, becomes "a\nb", 3.
    return out - text;
}

} // namespace Pellam
