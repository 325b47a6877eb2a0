#pragma once

#include <cstddef>
#include <streambuf>
#include <string>
#include <string_view>

namespace Pellam {

// An output stream buffer that collects what is written in a string of its
// own, which is then taken out whole: where a string stream hands out a copy
// of its text, this buffer hands over the string itself, so that a large
// text is held once. Its put area is the string's spare room, so writing a
// character costs no virtual call until the room runs out; the room then
// grows by half.
class StringOutBuf : public std::streambuf
{
public:
    // expectedSize is room made at once, so that a text of about that size
    // is written without growing the string.
    explicit StringOutBuf(std::size_t expectedSize = 0);

    StringOutBuf(const StringOutBuf&) = delete;
    StringOutBuf& operator=(const StringOutBuf&) = delete;

    // Makes room for a text of about expectedSize in all, once it is known.
    void reserve(std::size_t expectedSize) { makeRoom(expectedSize); }

    // Everything written so far; the buffer is left empty, ready for more.
    std::string take();
    // A copy of everything written so far, which the buffer keeps.
    std::string text() const { return std::string(view()); }
    // The same without the copy: valid until the buffer is written to again.
    std::string_view view() const { return std::string_view(pbase(), written()); }
    // Drops everything written so far but keeps the room, so that a buffer
    // used again for another short text need not grow anew.
    void clear() { setp(pbase(), epptr()); }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;

private:
    std::size_t written() const { return static_cast<std::size_t>(pptr() - pbase()); }
    // Makes the string at least size characters long and the put area its
    // characters after the written ones.
    void makeRoom(std::size_t size);
    // The size to grow the string to when more characters are to be written
    // than there is room for.
    std::size_t grown(std::size_t more) const;
    // Moves the put pointer count characters on.
    void bump(std::size_t count);

    std::string text_;
};

} // namespace Pellam
