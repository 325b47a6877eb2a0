#pragma once

#include <memory>
#include <streambuf>

namespace Pellam {

// A stream buffer over another one that normalises line ends. Read through
// it, CR LF, a lone CR and LF all arrive as one LF; written through it, an LF
// leaves as the line end of its line-end mode. One LineBuf is used either for
// reading or for writing, never both.
//
// Reading is done in chunks; the last putbackSize() characters read before a
// refill stay available for putback after it. A LineBuf can also read a
// text in memory whole, in place, with no buffer of its own.
class LineBuf : public std::streambuf
{
public:
    // Line-end modes: how a written LF leaves the buffer. Any other value
    // writes LF as well.
    static constexpr int crLfLineEnds = 1;
    static constexpr int lfLineEnds = 2;

    // The number of characters kept for putback across a refill.
    static constexpr int putbackSize() { return keptForPutback; }

    // other is not owned; a null buffer reads as empty and refuses writes.
    LineBuf(std::streambuf* other, int lineEndMode);
    // Reads the characters from begin up to end and nothing else. They are
    // not copied: their line ends are normalised where they stand, so the
    // owner lets this buffer change them and keeps them alive and in place
    // while it is read. Writes are refused.
    LineBuf(char* begin, char* end);
    // Makes a LineBuf built over characters read the characters from begin
    // up to end instead, as if built over them.
    void restart(char* begin, char* end);

    LineBuf(const LineBuf&) = delete;
    LineBuf& operator=(const LineBuf&) = delete;

    // Writes one character with line-end conversion. Owners that write
    // character by character call it directly rather than through the
    // virtual overflow. Returns end-of-file when the target refused it.
    int_type put(int_type c);
    // Whether the characters were given whole, so that no refill follows.
    bool readsWhole() const { return whole_; }
    // Whether an LF is written as it is, so that it needs no conversion.
    bool writesLineEndsAsIs() const { return lineEndMode_ != crLfLineEnds; }
    // Writes count characters that need no conversion (no LF, or LFs when
    // they are written as they are) in one piece; returns how many the
    // target accepted.
    std::streamsize putRun(const char* text, std::streamsize count)
    {
        if (!other_)
            return 0;
        // Most runs are a few characters, and a target with room in its put
        // area takes them one by one with no virtual call at all.
        if (count > shortRun)
            return other_->sputn(text, count);
        for (std::streamsize i = 0; i < count; ++i)
            if (traits_type::eq_int_type(other_->sputc(text[i]), traits_type::eof()))
                return i;
        return count;
    }

    // In-place reading, for an owner whose own get area lies over this
    // buffer's characters (ITextDocBuf): the read position and the end of
    // the characters read in. The owner moves the read position here before
    // it asks this buffer to refill or to put back, so that both work from
    // the same place.
    char* readPosition() const { return gptr(); }
    char* readEnd() const { return egptr(); }
    void setReadPosition(char* position) { setg(eback(), position, egptr()); }

protected:
    int_type overflow(int_type c) override;
    int_type pbackfail(int_type c) override;
    int_type underflow() override;

private:
    static constexpr int keptForPutback = 4;
    // The longest run putRun writes character by character.
    static constexpr std::streamsize shortRun = 4;
    // The size of the read area that follows the putback area.
    static constexpr int readSize = 16384 - keptForPutback;
    // The size of the area inside the LineBuf itself that a first refill
    // of a short source uses, putback area included.
    static constexpr int inlineSize = 256;

    // Refills the read area, keeping the last characters read in front of
    // it; returns the number of characters now available, or -1 at the end.
    std::streamsize fillBuffer();
    // The size the read area needs for the next refill.
    std::streamsize wantedReadSize() const;

    // Turns the line ends of the count characters at text into LFs, in place;
    // returns the new count. A CR at the very end of the chunk looks at the
    // source for its LF, so a CR LF split across two chunks is one line end.
    std::streamsize normaliseLineEnds(char* text, std::streamsize count);

    std::streambuf* other_;
    int lineEndMode_;
    // Whether the characters were given whole (the in-place constructor):
    // there is nothing to refill from.
    bool whole_ = false;
    // The putback and read areas, set up by the first read: a LineBuf that
    // only writes (most of them) never needs them. They lie in inline_
    // when a source that tells how much it has left (a string) has few
    // characters, so the many lexers over short texts allocate nothing;
    // otherwise in buffer_. The read area holds readCapacity_ characters:
    // just more than a source that tells its size has, so streams over
    // texts of middling length do not each allocate a full one.
    char* area_ = nullptr;
    std::unique_ptr<char[]> buffer_;
    char inline_[inlineSize];
    std::streamsize readCapacity_ = 0;
    // Whether the last refill filled the whole read area: the source may
    // have more than it said, and the next refill takes a full one.
    bool filledWhole_ = false;
};

} // namespace Pellam
