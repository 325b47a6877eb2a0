#include "Pellam_ITextDocStream.h"

#include "Pellam_WhiteSpaceMode.h"
#include "TextStreamTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

using Pellam::ITextDocStream;
using TextStreamTest::refillSize;

namespace {

using LineColumn = std::pair<int, int>;

LineColumn positionOf(const ITextDocStream& in)
{
    return {in.line(), in.column()};
}

// The position of a fresh stream over text after reading count characters.
LineColumn positionAfter(const std::string& text, std::size_t count)
{
    ITextDocStream in(text, 0, 1, 1, 0);
    for (std::size_t i = 0; i < count; ++i)
        in.get();
    return positionOf(in);
}

std::string readAll(ITextDocStream& in)
{
    std::string text;
    for (char c; in.get(c);)
        text += c;
    return text;
}

} // namespace

TEST(ITextDocStream, CountsLinesAndCharacters)
{
    ITextDocStream in(std::string("ab\ncd"), 0, 1, 1, 0);
    EXPECT_EQ(positionOf(in), LineColumn(1, 0));
    EXPECT_EQ(readAll(in), "ab\ncd");
    EXPECT_EQ(positionOf(in), LineColumn(2, 2));
    EXPECT_TRUE(in.eof());
    EXPECT_EQ(positionOf(in), LineColumn(2, 2));
}

TEST(ITextDocStream, TabAndHighBytesCountOneColumn)
{
    ITextDocStream in(std::string("\t\xe4\xff"), 0, 8, 1, 0);
    readAll(in);
    EXPECT_EQ(positionOf(in), LineColumn(1, 3));
}

// The display column counts a TAB to the next tab stop, from the first
// column on the first line and from 0 after each line end, over a text in
// memory and over another stream's buffer, whose characters come in refills.
TEST(ITextDocStream, DisplayColumnCountsTabsToTheNextTabStop)
{
    struct Case
    {
        std::string text;
        int tabSize;
        int firstColumn;
        std::size_t read;
        int expected;
    };
    const Case cases[] = {
        {"\t\tx", 4, 0, 3, 9},      {"ab\tc", 4, 0, 3, 4},     {"ab\tc", 8, 0, 3, 8},
        {"\t", 4, 2, 1, 4},          {"a\t", 4, 0, 2, 4},       {"x\n \t\ty", 4, 0, 5, 8},
        {"\t\t", 1, 0, 2, 2},        {"\t\n\t", 3, 0, 3, 3},
    };
    for (const Case& c : cases)
    {
        ITextDocStream inMemory(c.text, 0, c.tabSize, 1, c.firstColumn);
        inMemory.ignore(static_cast<std::streamsize>(c.read));
        EXPECT_EQ(inMemory.displayColumn(), c.expected) << c.text;

        std::istringstream source(c.text);
        ITextDocStream overBuffer(source, 0, c.tabSize, 1, c.firstColumn);
        overBuffer.ignore(static_cast<std::streamsize>(c.read));
        EXPECT_EQ(overBuffer.displayColumn(), c.expected) << c.text;
    }

    // Across a refill, and back after a character put back.
    const std::string head(refillSize - 1, 'x');
    std::istringstream source("\n\t" + head + "\tz");
    ITextDocStream in(source, 0, 4, 1, 0);
    in.ignore(static_cast<std::streamsize>(head.size() + 3)); // LF, TAB, head, TAB
    const int afterTab = 4 + static_cast<int>(head.size());
    EXPECT_EQ(in.displayColumn(), afterTab + 4 - afterTab % 4);
    in.unget();
    EXPECT_EQ(in.displayColumn(), afterTab);

    // A text that began at a known column of the lines it came from, and a
    // tab size set after reading.
    ITextDocStream piece(std::string("a\tb"), 0, 4, 1, 0);
    piece.setDisplayColumn(6);
    piece.ignore(2);
    EXPECT_EQ(piece.displayColumn(), 8);
    piece.setTabSize(8);
    EXPECT_EQ(piece.displayColumn(), 8);
    piece.setDisplayColumn(3);
    piece.setTabSize(2);
    piece.ignore(1);
    EXPECT_EQ(piece.displayColumn(), 4);
}

TEST(ITextDocStream, CrLfCountsAsOneLineEnd)
{
    ITextDocStream in(std::string("a\r\nb\rc"), 0, 1, 1, 0);
    EXPECT_EQ(readAll(in), "a\nb\nc");
    EXPECT_EQ(positionOf(in), LineColumn(3, 1));
}

// A token's start is taken after its first character is read, so its column
// is the character's 0-based index plus one; the lexer and every pass that
// copies input up to a token rely on this.
TEST(ITextDocStream, TokenStartColumnIsTheColumnAfterItsFirstCharacter)
{
    ITextDocStream in(std::string("x\n \tname"), 0, 4, 1, 0);
    in.ignore(4); // "x", LF, blank, TAB
    EXPECT_EQ(in.get(), 'n');
    EXPECT_EQ(positionOf(in), LineColumn(2, 3)); // 'n' stands at index 2 of line 2
}

TEST(ITextDocStream, OutOfRangeArgumentsAreRaised)
{
    ITextDocStream in(std::string("xyz"), 0, 0, 0, -3);
    EXPECT_EQ(in.tabSize(), 1);
    EXPECT_EQ(positionOf(in), LineColumn(1, 0));
    in.setTabSize(0);
    EXPECT_EQ(in.tabSize(), 1);
    in.setTabSize(-7);
    EXPECT_EQ(in.tabSize(), 1);
    in.setTabSize(4);
    EXPECT_EQ(in.tabSize(), 4);
    // A huge tab size would turn one TAB into millions of blanks.
    in.setTabSize(1001);
    EXPECT_EQ(in.tabSize(), 1000);
    in.setTabSize(2147483647);
    EXPECT_EQ(in.tabSize(), 1000);
}

TEST(ITextDocStream, UnknownModeIsRefusedAtConstruction)
{
    EXPECT_THROW(ITextDocStream(std::string("x"), 3, 4, 1, 0), Pellam::InvalidWhiteSpaceMode);
    EXPECT_THROW(ITextDocStream(std::string("x"), -1, 4, 1, 0), Trn::InvalidParameterException);
    for (int mode = 0; mode <= 2; ++mode)
        EXPECT_NO_THROW(ITextDocStream(std::string("x"), mode, 4, 1, 0));
}

TEST(ITextDocStream, StartsAtTheGivenPosition)
{
    ITextDocStream in(std::string("xyz"), 0, 1, 5, 7);
    EXPECT_EQ(positionOf(in), LineColumn(5, 7));
    readAll(in);
    EXPECT_EQ(positionOf(in), LineColumn(5, 10));
    in.clear();
    in.unget();
    EXPECT_EQ(positionOf(in), LineColumn(5, 9));
}

TEST(ITextDocStream, PeekDoesNotMove)
{
    ITextDocStream in(std::string("a\nb"), 0, 1, 1, 0);
    in.get();
    EXPECT_EQ(in.peek(), '\n');
    EXPECT_EQ(in.peek(), '\n');
    EXPECT_EQ(positionOf(in), LineColumn(1, 1));
}

TEST(ITextDocStream, PutbackAtTheStartFails)
{
    ITextDocStream in(std::string("ab"), 0, 1, 1, 0);
    in.unget();
    EXPECT_TRUE(in.bad());
    EXPECT_EQ(positionOf(in), LineColumn(1, 0));

    ITextDocStream other(std::string("ab"), 0, 1, 1, 0);
    other.get();
    other.unget();
    other.unget();
    EXPECT_TRUE(other.bad());
    EXPECT_EQ(positionOf(other), LineColumn(1, 0));
}

// After reading `read` characters, up to four are put back one at a time; the
// position after each putback must equal the position after reading that
// many fewer characters, and reading again must give back the same text and
// position.
void expectExactPutbacks(const std::string& text, std::size_t read)
{
    SCOPED_TRACE("reading " + std::to_string(read) + " characters");
    ITextDocStream in(text, 0, 1, 1, 0);
    std::string readText(read, '\0');
    ASSERT_TRUE(in.read(&readText[0], static_cast<std::streamsize>(read)));
    ASSERT_EQ(positionOf(in), positionAfter(text, read));

    for (std::size_t back = 1; back <= 4; ++back)
    {
        ASSERT_TRUE(in.unget()) << back;
        EXPECT_EQ(positionOf(in), positionAfter(text, read - back)) << back;
    }
    for (std::size_t i = read - 4; i < read; ++i)
        EXPECT_EQ(in.get(), static_cast<unsigned char>(readText[i]));
    EXPECT_EQ(positionOf(in), positionAfter(text, read));
}

TEST(ITextDocStream, FourPutbacksRestoreThePositionAcrossLineEnds)
{
    const std::string text = "ab\n\ncd\nef\n";
    for (std::size_t read = 4; read <= text.size(); ++read)
        expectExactPutbacks(text, read);
}

TEST(ITextDocStream, FourPutbacksRestoreThePositionAcrossARefill)
{
    // Line ends on both sides of the refill boundary, and a CR LF that the
    // boundary splits.
    const std::string head(refillSize - 3, 'x');
    for (const std::string& tail : {std::string("a\n\nb\ncd"), std::string("\r\nb\r\n\nc"), std::string("ab\r\ncd")})
    {
        const std::string text = head + tail;
        ITextDocStream whole(text, 0, 1, 1, 0);
        const std::size_t length = readAll(whole).size(); // line ends read as one LF
        for (std::size_t read = refillSize - 2; read <= length; ++read)
            expectExactPutbacks(text, read);
    }
}

TEST(ITextDocStream, FourPutbacksAtTheEndOfTheText)
{
    ITextDocStream in(std::string("a\nb\n"), 0, 1, 1, 0);
    readAll(in);
    in.clear();
    in.unget();
    EXPECT_EQ(positionOf(in), LineColumn(2, 1));
    in.unget();
    in.unget();
    EXPECT_EQ(positionOf(in), LineColumn(1, 1));
    in.unget();
    EXPECT_EQ(positionOf(in), LineColumn(1, 0));
    EXPECT_TRUE(in.good());
    EXPECT_EQ(readAll(in), "a\nb\n");
}

TEST(ITextDocStream, PutbackBeyondTheRememberedLineEndFailsWithoutMoving)
{
    ITextDocStream in(std::string(6, '\n'), 0, 1, 1, 0);
    in.ignore(6);
    for (int back = 0; back < 4; ++back)
        in.unget();
    ASSERT_TRUE(in.good());
    EXPECT_EQ(positionOf(in), LineColumn(3, 0));
    in.unget();
    EXPECT_TRUE(in.bad());
    EXPECT_EQ(positionOf(in), LineColumn(3, 0));
}

TEST(ITextDocStream, PuttingBackAnotherCharacterMakesItTheNextOne)
{
    ITextDocStream in(std::string("a\nb"), 0, 1, 1, 0);
    in.ignore(2);
    in.putback('z');
    EXPECT_EQ(positionOf(in), LineColumn(1, 1));
    EXPECT_EQ(in.get(), 'z');
    EXPECT_EQ(positionOf(in), LineColumn(1, 2));
    EXPECT_EQ(in.get(), 'b');
}

// Putting back a line end over another character makes it one: reading it
// again starts a new line, also in the middle of a line.
TEST(ITextDocStream, PuttingBackALineEndMakesTheNextReadStartALine)
{
    ITextDocStream in(std::string("abc"), 0, 1, 1, 0);
    in.ignore(2);
    in.putback('\n');
    EXPECT_EQ(positionOf(in), LineColumn(1, 1));
    EXPECT_EQ(in.get(), '\n');
    EXPECT_EQ(positionOf(in), LineColumn(2, 0));
    EXPECT_EQ(in.get(), 'c');
    EXPECT_EQ(positionOf(in), LineColumn(2, 1));
}

// The length of a line read is remembered however many characters of the
// next line were read and put back: the line end can still be put back with
// its exact position.
TEST(ITextDocStream, ALineEndCanBePutBackAfterALongLineWasPutBack)
{
    ITextDocStream in(std::string("ab\ncdefgh"), 0, 1, 1, 0);
    char part[8];
    ASSERT_TRUE(in.read(part, 8)); // not to the end, which would refill
    for (int back = 0; back < 5; ++back) // "gfedc"
        ASSERT_TRUE(in.unget());
    EXPECT_EQ(positionOf(in), LineColumn(2, 0));
    ASSERT_TRUE(in.unget());
    EXPECT_EQ(positionOf(in), LineColumn(1, 2));
    EXPECT_EQ(readAll(in), "\ncdefgh");
    EXPECT_EQ(positionOf(in), LineColumn(2, 6));
}

TEST(ITextDocStream, BulkReadsTrackThePosition)
{
    ITextDocStream in(std::string("ab\ncdef\ng"), 0, 1, 1, 0);
    char part[6];
    EXPECT_TRUE(in.read(part, 6));
    EXPECT_EQ(std::string(part, 6), "ab\ncde");
    EXPECT_EQ(positionOf(in), LineColumn(2, 3));

    std::ostringstream rest;
    rest << in.rdbuf();
    EXPECT_EQ(rest.str(), "f\ng");
    EXPECT_EQ(positionOf(in), LineColumn(3, 1));
}

TEST(ITextDocStream, ReadsAnotherStreamsBufferWithoutItsState)
{
    std::istringstream source("a\r\nb");
    source.setstate(std::ios_base::eofbit);
    ITextDocStream in(source, 0, 1, 1, 0);
    EXPECT_EQ(readAll(in), "a\nb");
    EXPECT_EQ(positionOf(in), LineColumn(2, 1));
}

TEST(ITextDocStream, RewindWorksOnSeekableStreamsOnly)
{
    std::istringstream plain("abc");
    plain.ignore(10);
    ASSERT_TRUE(plain.eof());
    EXPECT_TRUE(Pellam::rewind(plain));
    EXPECT_EQ(plain.get(), 'a');

    ITextDocStream doc(std::string("abc"), 0, 1, 1, 0);
    doc.get();
    EXPECT_FALSE(Pellam::rewind(doc));
}
