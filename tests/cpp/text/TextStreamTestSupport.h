#pragma once

#include <sstream>
#include <streambuf>
#include <string>

namespace TextStreamTest {

// The size of LineBuf's read area: the number of characters one refill reads.
constexpr int refillSize = 16380;

// A target that accepts a fixed number of characters and refuses the rest,
// to show what the streams do when a write fails.
class LimitedBuf : public std::streambuf
{
public:
    explicit LimitedBuf(std::size_t capacity) : capacity_(capacity) {}

    const std::string& text() const { return text_; }

protected:
    // No put area is set up, so every character comes through here.
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        if (text_.size() >= capacity_)
            return traits_type::eof();
        text_ += traits_type::to_char_type(c);
        return c;
    }

private:
    std::size_t capacity_;
    std::string text_;
};

// Everything a stream buffer yields, read character by character.
inline std::string drain(std::streambuf& buf)
{
    std::string text;
    for (auto c = buf.sbumpc(); c != std::char_traits<char>::eof(); c = buf.sbumpc())
        text += std::char_traits<char>::to_char_type(c);
    return text;
}

} // namespace TextStreamTest
