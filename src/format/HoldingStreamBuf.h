#pragma once

#include <cstddef>
#include <streambuf>
#include <string>
#include <vector>

// A stream buffer between a writer and its target buffer: it passes what it
// is given on to the target, or, while asked to hold, keeps it back. Text
// held can take insertions at places marked while it was written (white
// space that only later lines decide, such as the padding of trailing
// comments lined up in one column), and then goes on to the target whole.
// Text reaches the target in the order it was written.
class HoldingStreamBuf : public std::streambuf
{
public:
    // A piece of text to insert at an offset of the held text.
    struct Insertion
    {
        std::size_t offset;
        std::string text;
    };

    // target: not owned; it must outlive the buffer.
    explicit HoldingStreamBuf(std::streambuf* target);
    ~HoldingStreamBuf() override;

    HoldingStreamBuf(const HoldingStreamBuf&) = delete;
    HoldingStreamBuf& operator=(const HoldingStreamBuf&) = delete;

    bool holding() const { return holding_; }
    // From now on text is held.
    void hold();
    // The offset in the held text at which the next character will stand.
    std::size_t heldSize();
    // Inserts each piece at its offset (offsets of the held text as it was
    // before any insertion, in ascending order; one beyond the held text
    // counts as its end), sends the held text to the target and passes text
    // on again.
    void release(const std::vector<Insertion>& insertions);

protected:
    int_type overflow(int_type c) override;
    // Takes a piece into the put area in one copy; a piece larger than the
    // area goes on whole.
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    // Moves what the put area collected to the held text or the target;
    // false once the target refused text.
    bool drain();
    bool sendToTarget(const char* text, std::size_t count);

    std::streambuf* target_;
    std::string held_;
    bool holding_ = false;
    bool failed_ = false;
    std::vector<char> area_;
};
