#include "EngineText.h"
#include "IndentSettings.h"
#include "IndentStack.h"
#include "Pellam_WhiteSpaceMode.h"
#include "ScopedIndent.h"
#include "ScopedSwap.h"
#include "UnboundReadManipulator.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <sstream>
#include <string>

using Pellam::ITextDocStream;
using Pellam::OIndentStream;

namespace {

// An output stream that collects its text, with the given indent, keep flag,
// white-space mode and tab size, at the start of line 1.
IndentSettings layout(const std::string& indent, bool keep, int mode, int tabSize)
{
    return IndentSettings(indent, keep, mode, tabSize, 1, 0);
}

// An input stream over text, positioned as the lexer counts.
struct Input
{
    explicit Input(const std::string& text) : in(text, 0, 1, 1, 0) {}
    ITextDocStream in;
};

} // namespace

// Column arithmetic -----------------------------------------------------------

TEST(ColumnArithmetic, CharWidth)
{
    EXPECT_EQ(charWidth('\t', 5, 4), 3);
    EXPECT_EQ(charWidth('\t', 8, 4), 4);
    EXPECT_EQ(charWidth('\t', 0, 4), 4);
    EXPECT_EQ(charWidth('\t', 3, 0), 1);
    EXPECT_EQ(charWidth('\t', -2, 4), 1);
    EXPECT_EQ(charWidth('a', 5, 4), 1);
    EXPECT_EQ(charWidth('\xE9', 5, 4), 1);
}

TEST(ColumnArithmetic, ColumnAfterAndBefore)
{
    EXPECT_EQ(columnAfter("a\tb", 0, 4), 5);
    EXPECT_EQ(columnAfter("\t\t", 2, 4), 8);
    EXPECT_EQ(columnAfter("", 6, 4), 6);
    EXPECT_EQ(columnAfter("abc", -3, 4), 3);
    // A tab size below 1 counts as 1: the start column still counts.
    EXPECT_EQ(columnAfter("abc", 7, 0), 10);
    EXPECT_EQ(columnAfter("a\tb", 0, -4), 3);
    // Every TAB after the first counts from where the text before it ends.
    EXPECT_EQ(columnAfter("ab\tc\td", 1, 4), 9);
    // Over lines: the last line counts from column 0.
    EXPECT_EQ(columnAfterLines("ab", 6, 4), 8);
    EXPECT_EQ(columnAfterLines("abc\n\tx", 6, 4), 5);
    EXPECT_EQ(columnAfterLines("x\n", 6, 4), 0);

    EXPECT_EQ(columnBefore("abc", 10, 4), 7);
    EXPECT_EQ(columnBefore("abcdef", 3, 4), 0); // never below 0
    EXPECT_EQ(columnBefore("abc", 0, 4), 0);
    EXPECT_EQ(columnBefore("a\t", 8, 4), 3); // the TAB at 8 takes 4, the 'a' 1
    EXPECT_EQ(columnBefore("abc", 10, 0), 7);
}

TEST(ColumnArithmetic, DistancesRoundingAndLastColumn)
{
    EXPECT_EQ(columnDistance(Base::Position(3, 2), Base::Position(3, 9)), 7);
    EXPECT_EQ(columnDistance(Base::Position(3, 2), Base::Position(4, 9)), 0);

    EXPECT_EQ(roundUp(0, 4), 0);
    EXPECT_EQ(roundUp(5, 4), 8);
    EXPECT_EQ(roundUp(8, 4), 8);
    EXPECT_EQ(roundUp(1, 4), 4);
    EXPECT_EQ(roundUp(-5, 4), -4);
    EXPECT_EQ(roundUp(7, 0), 7); // a step below 1 counts as 1
    EXPECT_EQ(roundUp(INT_MAX, 4), INT_MAX);

    EXPECT_TRUE(isMultipleOf(0, 4));
    EXPECT_TRUE(isMultipleOf(12, 4));
    EXPECT_FALSE(isMultipleOf(13, 4));
    EXPECT_TRUE(isMultipleOf(13, 0));

    EXPECT_EQ(lastColumn(0), 0);
    EXPECT_EQ(lastColumn(1), 0);
    EXPECT_EQ(lastColumn(9), 8);
}

TEST(ColumnArithmetic, SoundWhiteSpaceMode)
{
    EXPECT_EQ(soundWhiteSpaceMode(-7), 0);
    EXPECT_EQ(soundWhiteSpaceMode(0), 0);
    EXPECT_EQ(soundWhiteSpaceMode(1), 1);
    EXPECT_EQ(soundWhiteSpaceMode(2), 2);
    EXPECT_EQ(soundWhiteSpaceMode(3), 2);
}

// Indentation and padding ----------------------------------------------------

namespace {

struct IndentCase
{
    std::string indent;
    int tabSize;
    int column;
    std::string mode0, mode1, mode2;
};

} // namespace

TEST(IndentString, ReachesTheColumnInEachMode)
{
    const IndentCase cases[] = {
        {"\t", 4, 10, "\t      ", "\t      ", "\t\t  "},
        {"  ", 8, 6, "      ", "      ", "      "}, // the next tab stop lies beyond column 6
        {"  ", 4, 11, "           ", "           ", "    \t   "},
        {"        ", 2, 3, "   ", "   ", "\t "}, // below the indent width: the indent is ignored
        {"\t", 4, 4, "\t", "\t", "\t"},          // the indent itself
        {"\t", 4, 0, "", "", ""},
        {"\t", 4, -3, "", "", ""},
        {"", 4, 9, "         ", "         ", "\t\t "},
        {"", 0, 3, "   ", "   ", "\t\t\t"}, // a tab size of 0 works as 1
    };
    for (const auto& c : cases)
    {
        const std::string expected[] = {c.mode0, c.mode1, c.mode2};
        for (int mode = 0; mode <= 2; ++mode)
        {
            OIndentStream out(layout(c.indent, false, mode, c.tabSize));
            const std::string ws = indentString(out, c.column);
            EXPECT_EQ(ws, expected[mode]) << "indent \"" << c.indent << "\" column " << c.column << " mode " << mode;
            if (c.column > 0)
            {
                EXPECT_EQ(columnAfter(ws, 0, c.tabSize), c.column);
            }
        }
    }
}

namespace {

// What Padding(width) writes after prefix, on a stream with the given indent
// that keeps leading blanks.
std::string padded(const std::string& prefix, int width, int mode, int tabSize, const std::string& indent = "")
{
    OIndentStream out(layout(indent, true, mode, tabSize));
    out << prefix;
    out << Padding(width) << "|";
    return out.str();
}

} // namespace

TEST(Padding, WritesColumnsInTheStreamsMode)
{
    EXPECT_EQ(padded("x", 3, 0, 4), "x\t|");
    EXPECT_EQ(padded("x", 3, 1, 4), "x   |");
    EXPECT_EQ(padded("x", 3, 2, 4), "x\t|");
    EXPECT_EQ(padded("x", 9, 0, 4), "x\t\t  |");
    EXPECT_EQ(padded("x", 2, 0, 4), "x  |"); // too short to reach the tab stop
    EXPECT_EQ(padded("x", 0, 0, 4), "x|");
    EXPECT_EQ(padded("x", -5, 1, 4), "x|");
    EXPECT_EQ(padded("abc", 2, 1, 0), "abc  |"); // a tab size of 0 works as 1
    EXPECT_EQ(padded("abc", 2, 0, 0), "abc\t\t|");
}

TEST(Padding, CountsTheIndentAtALineStart)
{
    // The indent "  " comes first; six columns from column 2 end at 8.
    EXPECT_EQ(padded("", 6, 0, 4, "  "), "  \t\t|");
    EXPECT_EQ(padded("", 6, 1, 4, "  "), "        |");
}

TEST(PaddingToOffset, ReachesTheAlignedColumn)
{
    EXPECT_EQ(paddingToOffset(8, 5, 0, 4), 3);
    EXPECT_EQ(paddingToOffset(8, 0, 4, 4), 8);
    EXPECT_EQ(paddingToOffset(2, 9, 0, 4), 3);
    EXPECT_EQ(paddingToOffset(7, 3, 0, 1), 4);
    EXPECT_EQ(paddingToOffset(6, 8, 0, 4), 0); // already on the aligned column
    EXPECT_EQ(paddingToOffset(0, 0, 0, 4), 0);
    EXPECT_EQ(paddingToOffset(-1, 5, 0, 4), 1);
    EXPECT_EQ(paddingToOffset(8, -1, 0, 4), 1);
    EXPECT_EQ(paddingToOffset(8, 5, -1, 4), 1);
    EXPECT_EQ(paddingToOffset(7, 3, 0, 0), 4); // a tab size of 0 works as 1
}

// Reading the input ---------------------------------------------------------

TEST(ReadManipulators, ReadUpToAndThroughNodePositions)
{
    // "int x;": the x starts at (1,5) and ends at (1,5); ";" at (1,6).
    Input input("int x;\nnext");
    std::string text;
    input.in >> ReadUpTo(Base::Position(1, 5)) >> text;
    EXPECT_EQ(text, "int ");
    EXPECT_EQ(inputPosition(input.in), Base::Position(1, 4));
    input.in >> ReadThrough(Base::Position(1, 5)) >> text;
    EXPECT_EQ(text, "x");
    input.in >> ReadThrough(Base::Position(2, 0)) >> text;
    EXPECT_EQ(text, ";\n");
    EXPECT_TRUE(input.in.good());
}

TEST(ReadManipulators, APassedPositionReadsNothingAndPutsNothingBack)
{
    Input input("abcdef");
    std::string text = "old";
    input.in >> ReadThrough(Base::Position(1, 4)) >> text;
    input.in >> ReadUpTo(Base::Position(1, 2)) >> text;
    EXPECT_EQ(text, "");
    EXPECT_EQ(inputPosition(input.in), Base::Position(1, 4));
    input.in >> ReadUpTo(Base::Position(1, 4)) >> text; // standing at the position
    EXPECT_EQ(text, "");
    EXPECT_EQ(inputPosition(input.in), Base::Position(1, 4));
    EXPECT_TRUE(input.in.good());
}

TEST(ReadManipulators, ReadingPastTheEndFailsTheStreamForGood)
{
    Input input("ab\n");
    std::string text;
    input.in >> ReadThrough(Base::Position(5, 1)) >> text;
    EXPECT_EQ(text, "ab\n");
    EXPECT_TRUE(input.in.fail());
    EXPECT_TRUE(input.in.eof());
    input.in.clear(std::ios_base::failbit); // state bits are only added: eof comes back with the next read
    input.in >> ReadUpTo(Base::Position(9, 1)) >> text;
    EXPECT_EQ(text, "");
    EXPECT_TRUE(input.in.fail());
}

// A stream over another buffer reads its text in chunks; a read runs on over
// line ends and into the next chunk, and the last character it took can still
// be put back.
TEST(ReadManipulators, AReadRunsOverLineEndsAndChunks)
{
    std::string source;
    for (int i = 1; i <= 4000; ++i)
        source += "line " + std::to_string(i) + "\n";
    std::istringstream file(source);
    ITextDocStream in(file, 0, 1, 1, 0);
    std::string text;
    in >> ReadThrough(Base::Position(1, 3)) >> text;
    EXPECT_EQ(text, "lin");
    // "line 3000" ends at (3000, 9), beyond the first chunk.
    in >> ReadUpTo(Base::Position(3000, 9)) >> text;
    const std::size_t from = 3;
    const std::size_t to = source.find("line 3000\n") + 8;
    EXPECT_EQ(text, source.substr(from, to - from));
    EXPECT_EQ(inputPosition(in), Base::Position(3000, 8));
    in >> ReadThrough(Base::Position(3001, 0)) >> text;
    EXPECT_EQ(text, "0\n");
    // A position past the end of its line takes the line end too.
    in >> ReadThrough(Base::Position(3001, 40)) >> text;
    EXPECT_EQ(text, "line 3001\n");
    EXPECT_EQ(inputPosition(in), Base::Position(3002, 0));
    EXPECT_TRUE(in.good());
}

// The views read exactly what the manipulators read, leave the stream where
// they leave it, and fail it as they do: over a text read whole and over one
// read in chunks, across line ends, refills, put-backs and the end.
TEST(ReadManipulators, ViewsReadAsTheManipulatorsRead)
{
    std::string source;
    for (int i = 1; i <= 4000; ++i)
        source += "line " + std::to_string(i) + "\n";
    const struct
    {
        bool upTo;
        Base::Position p;
    } reads[] = {
        {false, {1, 3}},    {true, {1, 6}},    {true, {1, 6}},      {false, {2, 0}},   {true, {3000, 9}},
        {false, {3001, 0}}, {true, {3001, 1}}, {false, {3001, 40}}, {true, {3500, 1}}, {false, {2, 1}},
        {true, {4000, 2}},  {false, {4001, 0}}, {true, {5000, 1}},   {false, {5001, 1}}};
    for (bool chunked : {false, true})
    {
        std::istringstream file1(source);
        std::istringstream file2(source);
        const auto open = [&](std::istringstream& file) {
            return chunked ? std::make_unique<ITextDocStream>(file, 0, 1, 1, 0)
                           : std::make_unique<ITextDocStream>(source, 0, 1, 1, 0);
        };
        const auto manipulated = open(file1);
        const auto viewedStream = open(file2);
        ITextDocStream& byManipulator = *manipulated;
        ITextDocStream& byView = *viewedStream;
        for (const auto& read : reads)
        {
            SCOPED_TRACE(std::string(chunked ? "chunked, " : "whole, ") + (read.upTo ? "up to " : "through ") +
                         std::to_string(read.p.line()) + ":" + std::to_string(read.p.column()));
            std::string expected;
            if (read.upTo)
                byManipulator >> ReadUpTo(read.p) >> expected;
            else
                byManipulator >> ReadThrough(read.p) >> expected;
            std::string buffer;
            const std::string_view viewed = read.upTo ? viewUpTo(byView, read.p, buffer) : viewThrough(byView, read.p, buffer);
            EXPECT_EQ(viewed, expected);
            EXPECT_EQ(inputPosition(byView), inputPosition(byManipulator));
            EXPECT_EQ(byView.rdstate(), byManipulator.rdstate());
        }
    }
}

TEST(ReadManipulators, AnUnboundManipulatorThrows)
{
    std::string text;
    EXPECT_THROW(ReadUpTo(Base::Position(1, 1)) >> text, UnboundReadManipulator);
    EXPECT_THROW(ReadThrough(Base::Position(1, 1)) >> text, UnboundReadManipulator);
}

TEST(CopyHelpers, PlainCopiesGoThroughTheIndentingLayer)
{
    Input input("  a\n  b\n  c");
    OIndentStream out(layout("\t", false, 0, 4));
    EXPECT_TRUE(copyThrough(input.in, out, Base::Position(2, 3)));
    EXPECT_TRUE(copyUpTo(input.in, out, Base::Position(3, 3)));
    EXPECT_EQ(out.str(), "\ta\n\tb\n");
    EXPECT_EQ(remainingText(input.in), "c");
}

TEST(CopyHelpers, VerbatimCopiesKeepTheTextAsItStands)
{
    Input input("  a\n  b\n  c");
    OIndentStream out(layout("\t", false, 0, 4));
    EXPECT_TRUE(copyThroughVerbatim(input.in, out, Base::Position(2, 3)));
    EXPECT_TRUE(copyUpToVerbatim(input.in, out, Base::Position(3, 3)));
    EXPECT_EQ(out.indent(), "\t");
    EXPECT_FALSE(out.keepLeadingBlanks());
    EXPECT_EQ(out.str(), "  a\n  b\n  ");
}

TEST(CopyHelpers, AFailedReadWritesNothing)
{
    Input input("abc");
    OIndentStream out(layout("", true, 0, 4));
    EXPECT_FALSE(copyThrough(input.in, out, Base::Position(2, 1)));
    EXPECT_FALSE(copyUpToVerbatim(input.in, out, Base::Position(3, 1)));
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(remainingText(input.in), "");
}

TEST(Verbatim, WritesUnindentedButStillConverted)
{
    OIndentStream out(layout("    ", false, Pellam::tabsToSpaces, 4));
    const std::string text = "\tx\n  y";
    out << Verbatim(text);
    EXPECT_EQ(out.str(), "    x\n  y");
    EXPECT_EQ(out.indent(), "    ");
    EXPECT_FALSE(out.keepLeadingBlanks());
}

TEST(SkipHelpers, SkipThroughAndUpTo)
{
    Input input("abc def");
    EXPECT_TRUE(skipThrough(input.in, Base::Position(1, 2)));
    EXPECT_EQ(inputPosition(input.in), Base::Position(1, 2));
    EXPECT_TRUE(skipUpTo(input.in, Base::Position(1, 5)));
    EXPECT_EQ(inputPosition(input.in), Base::Position(1, 4));
    EXPECT_FALSE(skipUpTo(input.in, Base::Position(1, 1))); // already past it
    EXPECT_EQ(remainingText(input.in), "def");
    EXPECT_FALSE(skipThrough(input.in, Base::Position(2, 1)));
}

TEST(FindLongLines, FindsTheLinesBeyondTheMargin)
{
    Input plain("12345678901\nabc\n");
    EXPECT_EQ(findLongLines(plain.in, 10), (std::set<int>{1}));

    Input lastLine("short\n12345678901");
    EXPECT_EQ(findLongLines(lastLine.in, 10), (std::set<int>{2}));

    Input exact("1234567890\n");
    EXPECT_TRUE(findLongLines(exact.in, 10).empty());

    ITextDocStream tabs("a\tb\nabc", 0, 8, 1, 0); // "a\tb" ends at column 9
    EXPECT_EQ(findLongLines(tabs, 8), (std::set<int>{1}));
}

TEST(FindLongLines, CountsFromWhereTheStreamStands)
{
    ITextDocStream in("x\n123456\n1234567", 0, 4, 1, 0);
    std::string skipped;
    in >> ReadThrough(Base::Position(2, 2)) >> skipped; // stands at column 2 of "123456"
    // Line 1 is the rest "3456" measured from column 2; line 2 is "1234567".
    EXPECT_EQ(findLongLines(in, 6), (std::set<int>{2}));
}

TEST(FindLongLines, TextInMemoryAgreesWithTheStream)
{
    struct Case
    {
        std::string text;
        int firstColumn;
        int tabSize;
        int rightMargin;
    };
    const Case cases[] = {
        {"12345678901\nabc\n", 0, 4, 10},
        {"short\r\n12345678901\r\nabc", 0, 4, 10}, // CR LF is one line end
        {"12345678901\rab\r12345678901", 0, 4, 10},  // so is a lone CR
        {"a\tb\nabc", 0, 8, 8},
        {"abc\n\t\tx", 3, 4, 8},
        {"1234\nabc", 7, 4, 10},
        {"1234", -3, 4, 3}, // a negative first column counts as 0
        {"\n\n", 20, 4, 10}, // the first line is long from its column alone
        {"", 20, 4, 10},
        {"ab\tc", 0, 0, 3}, // a tab size below 1 counts as 1
        {"ab\tcdefg\tx\nab", 0, 4, 12}, // a TAB after other characters
    };
    for (const Case& c : cases)
    {
        ITextDocStream in(c.text, 0, c.tabSize, 1, c.firstColumn);
        const std::set<int> expected = findLongLines(in, c.rightMargin);
        EXPECT_EQ(findLongLines(c.text, c.firstColumn, c.tabSize, c.rightMargin), expected) << c.text;
        EXPECT_EQ(hasLongLine(c.text, c.firstColumn, c.tabSize, c.rightMargin), !expected.empty()) << c.text;
    }
}

TEST(RemainingText, ReadsARestOfManyBlocksWithLfLineEnds)
{
    std::string text;
    std::string expected;
    for (int i = 0; i < 500; ++i)
    {
        text += "line " + std::to_string(i) + "\r\n";
        expected += "line " + std::to_string(i) + "\n";
    }
    Input input(text);
    EXPECT_EQ(remainingText(input.in), expected);
    EXPECT_TRUE(input.in.eof());
    EXPECT_EQ(inputPosition(input.in), Base::Position(501, 0));
}

// Writing ------------------------------------------------------------------

TEST(WriteThroughFirstNonBlank, WritesBlanksAndTheFirstCharacter)
{
    OIndentStream out(layout("", true, 0, 4));
    out << "ab";
    std::string text = "  cd";
    EXPECT_EQ(writeThroughFirstNonBlank(out, text), 4);
    EXPECT_EQ(text, "d");
    EXPECT_EQ(out.str(), "ab  c");
}

TEST(WriteThroughFirstNonBlank, WhiteSpaceOnlyIsWrittenAndEmptied)
{
    OIndentStream out(layout("", true, 0, 4));
    out << "x";
    std::string text = " \n ";
    EXPECT_EQ(writeThroughFirstNonBlank(out, text), 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(out.str(), "x \n ");
}

TEST(EraseAll, RemovesEveryOccurrence)
{
    std::string text = "a\rb\r\rc";
    eraseAll(text, '\r');
    EXPECT_EQ(text, "abc");
}

// Indentation stack and guards ----------------------------------------------

TEST(IndentStack, PushPopTopAndGuards)
{
    IndentStack stack;
    EXPECT_EQ(stack.top(), 0);
    stack.pop(); // nothing to pop: no harm
    EXPECT_EQ(stack.size(), 0);
    stack.push(4);
    {
        ScopedIndent inner(stack, 8);
        EXPECT_EQ(stack.top(), 8);
        EXPECT_EQ(stack.size(), 2);
    }
    EXPECT_EQ(stack.top(), 4);
    stack.pop();
    EXPECT_EQ(stack.top(), 0);
}

TEST(ScopedSwap, SwapsForOneScope)
{
    bool member = false;
    {
        bool wanted = true;
        ScopedSwap scope(member, wanted);
        EXPECT_TRUE(member);
        EXPECT_FALSE(wanted);
    }
    EXPECT_FALSE(member);
}
