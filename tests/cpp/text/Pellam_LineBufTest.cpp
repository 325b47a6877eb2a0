#include "Pellam_LineBuf.h"

#include "TextStreamTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>

using Pellam::LineBuf;
using TextStreamTest::drain;
using TextStreamTest::refillSize;

namespace {

std::string readThrough(const std::string& input)
{
    std::stringbuf source(input, std::ios_base::in);
    LineBuf buf(&source, LineBuf::lfLineEnds);
    return drain(buf);
}

// Reads a copy of input through a LineBuf that reads it whole, in place.
std::string readInPlace(std::string input)
{
    LineBuf buf(&input[0], &input[0] + input.size());
    return drain(buf);
}

std::string writeThrough(const std::string& text, int lineEndMode)
{
    std::stringbuf target;
    LineBuf buf(&target, lineEndMode);
    for (char c : text)
        buf.sputc(c);
    return target.str();
}

const std::string filler(refillSize - 1, 'x');

// A source that hands out its text a few characters at a time, so that
// in_avail tells far less than there is, as a pipe does.
class TricklingBuf : public std::streambuf
{
public:
    explicit TricklingBuf(std::string text) : text_(std::move(text)) {}

protected:
    int_type underflow() override
    {
        if (next_ >= text_.size())
            return traits_type::eof();
        const std::size_t count = std::min<std::size_t>(3, text_.size() - next_);
        char* at = &text_[next_];
        setg(at, at, at + count);
        next_ += count;
        return traits_type::to_int_type(*at);
    }

private:
    std::string text_;
    std::size_t next_ = 0;
};

} // namespace

TEST(LineBuf, EveryLineEndReadsAsOneLineFeed)
{
    const struct
    {
        std::string input;
        std::string expected;
    } cases[] = {
        {"", ""},
        {"a\nb", "a\nb"},
        {"a\rb", "a\nb"},
        {"a\r\nb", "a\nb"},
        {"a\r\r\nb", "a\n\nb"},
        {"\n\r", "\n\n"}, // CR as the last byte
        {"\r", "\n"},
        {"\n\r\n\r\r\n\n", "\n\n\n\n\n"},
        {"a\r\nb\rc\nd\r", "a\nb\nc\nd\n"},     // mixed line ends
        {"\xe4\r\n\xff\x80", "\xe4\n\xff\x80"}, // bytes above 0x7F pass through
        // A CR LF pair split across the refill boundary stays one line end,
        // and so does a CR at the boundary before a CR LF or another byte.
        {filler + "\r\nb", filler + "\nb"},
        {filler + "\r\r\nb", filler + "\n\nb"},
        {filler + "\rb", filler + "\nb"},
        {filler + "\r", filler + "\n"},
        {filler + "x\r\nb", filler + "x\nb"}, // CR first in the second refill
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(readThrough(c.input), c.expected) << "input size " << c.input.size();
        EXPECT_EQ(readInPlace(c.input), c.expected) << "in place, input size " << c.input.size();
    }
}

TEST(LineBuf, MixedLineEndsReadAsTheSameText)
{
    EXPECT_EQ(readThrough("int a;\r\nint b;\rint c;\n"), readThrough("int a;\nint b;\nint c;\n"));
}

TEST(LineBuf, OneRefillReadsAFullReadArea)
{
    std::stringbuf source(std::string(refillSize, 'a'), std::ios_base::in);
    LineBuf buf(&source, LineBuf::lfLineEnds);
    EXPECT_EQ(buf.sgetc(), 'a');
    EXPECT_EQ(buf.in_avail(), refillSize);
    std::string all(refillSize, '\0');
    EXPECT_EQ(buf.sgetn(&all[0], refillSize), refillSize);
    EXPECT_EQ(buf.sgetc(), std::char_traits<char>::eof());
}

// The read area is sized by what the source says it has; a source that has
// more than it says is still read whole, with putback across every refill.
TEST(LineBuf, ASourceWithMoreThanItTellsIsReadWhole)
{
    std::string text;
    for (int i = 0; text.size() < 3 * refillSize; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    std::string expected = text;
    for (std::size_t at = expected.find('\r'); at != std::string::npos; at = expected.find('\r', at))
        expected.erase(at, 1);

    TricklingBuf source(text);
    ASSERT_EQ(source.in_avail(), 0);
    source.sgetc();
    ASSERT_EQ(source.in_avail(), 3);
    LineBuf buf(&source, LineBuf::lfLineEnds);
    std::string read;
    for (auto c = buf.sbumpc(); c != std::char_traits<char>::eof(); c = buf.sbumpc())
    {
        read += std::char_traits<char>::to_char_type(c);
        if (read.size() % 1000 == 0)
        {
            // Four back and forth again, wherever the refills fell.
            for (int back = 0; back < 4; ++back)
                ASSERT_NE(buf.sungetc(), std::char_traits<char>::eof()) << read.size();
            for (int again = 0; again < 4; ++again)
                buf.sbumpc();
        }
    }
    EXPECT_EQ(read, expected);
}

TEST(LineBuf, EmptyOrMissingSourceReadsEndOfFile)
{
    std::stringbuf empty(std::string(), std::ios_base::in);
    LineBuf fromEmpty(&empty, LineBuf::lfLineEnds);
    EXPECT_EQ(fromEmpty.sgetc(), std::char_traits<char>::eof());
    EXPECT_EQ(fromEmpty.sungetc(), std::char_traits<char>::eof());

    LineBuf fromNothing(nullptr, LineBuf::lfLineEnds);
    EXPECT_EQ(fromNothing.sbumpc(), std::char_traits<char>::eof());
    EXPECT_EQ(fromNothing.sputc('a'), std::char_traits<char>::eof());
}

TEST(LineBuf, PutbackGivesTheSameOrTheNewCharacter)
{
    std::stringbuf source("abc", std::ios_base::in);
    LineBuf buf(&source, LineBuf::lfLineEnds);
    EXPECT_EQ(buf.sbumpc(), 'a');
    EXPECT_EQ(buf.sungetc(), 'a');
    EXPECT_EQ(buf.sbumpc(), 'a');
    EXPECT_EQ(buf.sputbackc('z'), 'z');
    EXPECT_EQ(buf.sbumpc(), 'z');
    EXPECT_EQ(buf.sbumpc(), 'b');
    EXPECT_EQ(buf.sputbackc('b'), 'b');
    EXPECT_EQ(buf.sputbackc('z'), 'z');
    EXPECT_EQ(buf.sputbackc('y'), std::char_traits<char>::eof()); // before the start
}

// A text read in place can be put back to its first character, and no
// further; it refuses writes.
TEST(LineBuf, TextReadInPlacePutsBackToItsStart)
{
    std::string text = "a\r\nbc";
    LineBuf buf(&text[0], &text[0] + text.size());
    EXPECT_EQ(buf.sungetc(), std::char_traits<char>::eof());
    EXPECT_EQ(buf.sbumpc(), 'a');
    EXPECT_EQ(buf.sbumpc(), '\n');
    EXPECT_EQ(buf.sputbackc('z'), 'z');
    EXPECT_EQ(buf.sungetc(), 'a');
    EXPECT_EQ(buf.sungetc(), std::char_traits<char>::eof());
    EXPECT_EQ(drain(buf), "azbc");
    EXPECT_EQ(buf.sgetc(), std::char_traits<char>::eof());
    EXPECT_EQ(buf.sungetc(), 'c');
    EXPECT_EQ(buf.sputc('x'), std::char_traits<char>::eof());
}

TEST(LineBuf, FourCharactersSurviveARefillForPutback)
{
    std::string text(refillSize, 'a');
    text.replace(refillSize - 5, 5, "vwxyz");
    std::stringbuf source(text + "next", std::ios_base::in);
    LineBuf buf(&source, LineBuf::lfLineEnds);
    std::string first(refillSize, '\0');
    ASSERT_EQ(buf.sgetn(&first[0], refillSize), refillSize);

    EXPECT_EQ(buf.sgetc(), 'n'); // refills
    for (char expected : std::string("zyxw"))
        EXPECT_EQ(buf.sungetc(), expected);
    EXPECT_EQ(buf.sungetc(), std::char_traits<char>::eof());
    EXPECT_EQ(drain(buf), "wxyznext");
}

TEST(LineBuf, WritesLineFeedsByLineEndMode)
{
    EXPECT_EQ(writeThrough("a\nb", LineBuf::crLfLineEnds), "a\r\nb");
    EXPECT_EQ(writeThrough("a\nb", LineBuf::lfLineEnds), "a\nb");
    EXPECT_EQ(writeThrough("a\nb", 0), "a\nb");
}

TEST(LineBuf, RefusedWriteReportsEndOfFile)
{
    TextStreamTest::LimitedBuf target(2);
    LineBuf buf(&target, LineBuf::crLfLineEnds);
    EXPECT_EQ(buf.sputc('a'), 'a');
    EXPECT_EQ(buf.sputc('\n'), std::char_traits<char>::eof()); // CR accepted, LF refused
    EXPECT_EQ(buf.sputc('b'), std::char_traits<char>::eof());
    EXPECT_EQ(target.text(), "a\r");

    TextStreamTest::LimitedBuf full(0);
    LineBuf refusing(&full, LineBuf::crLfLineEnds);
    EXPECT_EQ(refusing.sputc('\n'), std::char_traits<char>::eof()); // CR refused: LF not tried
}
