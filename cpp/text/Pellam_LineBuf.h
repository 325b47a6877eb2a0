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
// refill stay available for putback after it.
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

    LineBuf(const LineBuf&) = delete;
    LineBuf& operator=(const LineBuf&) = delete;

    // Writes one character with line-end conversion. Owners that write
    // character by character call it directly rather than through the
    // virtual overflow. Returns end-of-file when the target refused it.
    int_type put(int_type c);
    // Writes count characters that hold no LF, so need no conversion, in one
    // piece; returns how many the target accepted.
    std::streamsize putRun(const char* text, std::streamsize count)
    {
        return other_ ? other_->sputn(text, count) : 0;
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
    // The size of the read area that follows the putback area.
    static constexpr int readSize = 16384 - keptForPutback;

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
    // The putback and read areas, allocated by the first read: a LineBuf
    // that only writes (most of them) never needs it. The read area holds
    // readCapacity_ characters: a source that tells how much it has left
    // (a string) gets a read area just larger than that, so the many
    // streams over short texts do not each allocate a full one.
    std::unique_ptr<char[]> buffer_;
    std::streamsize readCapacity_ = 0;
    // Whether the last refill filled the whole read area: the source may
    // have more than it said, and the next refill takes a full one.
    bool filledWhole_ = false;
};

} // namespace Pellam
