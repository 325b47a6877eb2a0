#include "Pellam_OTextDocBuf.h"

#include "Pellam_OTextDocStream.h"
#include "Pellam_WhiteSpaceMode.h"
#include "TextStreamTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using Pellam::LineBuf;
using Pellam::OTextDocBuf;
using Pellam::OTextDocStream;

namespace {

struct Written
{
    std::string text;
    int column;
};

// Writes text through a stream in the given mode (tab size 4 unless given)
// and returns what reached the target once the stream is gone, and the
// column the stream reported before that.
Written writeThrough(const std::string& text, int mode, int tabSize = 4)
{
    std::stringbuf target;
    int column;
    {
        OTextDocBuf buf(&target, mode, tabSize, 1, 0, LineBuf::lfLineEnds);
        OTextDocStream out(&buf);
        out << text;
        column = buf.column();
    }
    return {target.str(), column};
}

} // namespace

TEST(OTextDocBuf, ConvertsWhiteSpaceByModeWithTabSizeFour)
{
    const struct
    {
        int mode;
        std::string input;
        std::string expected;
        int column;
    } cases[] = {
        {Pellam::keepWhiteSpace, "\tx", "\tx", 5},
        {Pellam::keepWhiteSpace, "    x", "    x", 5},
        // TABs to spaces, up to the next tab stop; a TAB inside a literal stays.
        {Pellam::tabsToSpaces, "\tx", "    x", 5},
        {Pellam::tabsToSpaces, "a\tx", "a   x", 5},
        {Pellam::tabsToSpaces, "abcd\tx", "abcd    x", 9},
        {Pellam::tabsToSpaces, "\"\t\"", "\"\t\"", 5},
        {Pellam::tabsToSpaces, "'\t'\t", "'\t'   ", 8},
        // Runs of spaces that start on a tab stop and reach the next one.
        {Pellam::spacesToTabs, "    x", "\tx", 5},
        {Pellam::spacesToTabs, "      x", "\t  x", 7},
        {Pellam::spacesToTabs, "ab  cd", "ab  cd", 6},
        {Pellam::spacesToTabs, "a       x", "a   \tx", 9},
        {Pellam::spacesToTabs, "x\n        y", "x\n\t\ty", 9},
        {Pellam::spacesToTabs, "    ", "\t", 4},
        {Pellam::spacesToTabs, "   ", "   ", 3}, // held spaces come out at the end
        // Spaces inside literals are never turned into TABs; an unclosed
        // literal ends at the line end, and an escaped quote closes nothing.
        {Pellam::spacesToTabs, "\"    \"      x", "\"    \"  \tx", 13},
        {Pellam::spacesToTabs, "'    \n    x", "'    \n\tx", 5},
        {Pellam::spacesToTabs, "\"a\\\"    \"x", "\"a\\\"    \"x", 10},
        {Pellam::tabsToSpaces, "\\\"\tx", "\\\"  x", 5},
        // Bytes above 0x7F are ordinary characters.
        {Pellam::spacesToTabs, "\xe4\xf6\xfc\xdf    x", "\xe4\xf6\xfc\xdf\tx", 9},
    };
    for (const auto& c : cases)
    {
        const Written written = writeThrough(c.input, c.mode);
        EXPECT_EQ(written.text, c.expected) << "mode " << c.mode << ": " << c.input;
        EXPECT_EQ(written.column, c.column) << "mode " << c.mode << ": " << c.input;
    }
}

TEST(OTextDocBuf, LeavesTheWhiteSpaceInsideCommentsAndPreprocessorLinesAlone)
{
    // Only white space between tokens is converted; a comment's or a
    // directive's text never changes. The leading white space of a block
    // comment's continuation lines is layout and converted.
    const struct
    {
        int mode;
        std::string input;
        std::string expected;
    } cases[] = {
        {Pellam::tabsToSpaces, "x\t// a\tb\n\ty", "x   // a\tb\n    y"},
        {Pellam::spacesToTabs, "// a    b\n    y", "// a    b\n\ty"},
        {Pellam::spacesToTabs, "/* a    b */    x", "/* a    b */\tx"},
        {Pellam::spacesToTabs, "/* a\n        b    c */", "/* a\n\t\tb    c */"},
        {Pellam::tabsToSpaces, "/* a\n\tb\tc */\tx", "/* a\n    b\tc */    x"},
        // An apostrophe in a comment opens no literal.
        {Pellam::spacesToTabs, "/* it's */      x", "/* it's */  \tx"},
        // "*/" then "/" is a division, "//" in a literal no comment.
        {Pellam::spacesToTabs, "/* a *//    b", "/* a *//\tb"},
        {Pellam::spacesToTabs, "\"//\"    x", "\"//\"\tx"},
        // A preprocessor line: from a "#" that starts its line to a line end
        // that no backslash continues.
        {Pellam::spacesToTabs, "#define X    1\n    y", "#define X    1\n\ty"},
        {Pellam::tabsToSpaces, "\t#if\tA\n", "    #if\tA\n"},
        {Pellam::spacesToTabs, "#define X \\\n        1    \n    y", "#define X \\\n        1    \n\ty"},
        {Pellam::spacesToTabs, "#define A /* c */    1\n    x", "#define A /* c */    1\n\tx"},
        {Pellam::spacesToTabs, "#define S \"/*\"    1\n    x", "#define S \"/*\"    1\n\tx"},
        // A comment ends the preprocessor line as the lexer ends it.
        {Pellam::spacesToTabs, "#define A /* c\n        d */    x", "#define A /* c\n\t\td */\tx"},
        // A line comment that a splice carries on holds the next line too.
        {Pellam::spacesToTabs, "#define A 1 // c \\\n    x", "#define A 1 // c \\\n    x"},
        {Pellam::spacesToTabs, "#define A 1 // c\n    x", "#define A 1 // c\n\tx"},
        // A "#" after other text starts nothing.
        {Pellam::spacesToTabs, "x #       y", "x # \t  y"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(writeThrough(c.input, c.mode).text, c.expected) << "mode " << c.mode << ": " << c.input;
}

TEST(OTextDocBuf, TabSizeOneConvertsEveryBlank)
{
    EXPECT_EQ(writeThrough("a b  c", Pellam::spacesToTabs, 1).text, "a\tb\t\tc");
    EXPECT_EQ(writeThrough("a\tb", Pellam::tabsToSpaces, 1).text, "a b");
    EXPECT_EQ(writeThrough("a\tb", Pellam::tabsToSpaces, 0).text, "a b"); // tab size 0 is taken as 1
}

TEST(OTextDocBuf, HeldSpacesWaitForFlushOrDestruction)
{
    std::stringbuf target;
    {
        OTextDocBuf buf(&target, Pellam::spacesToTabs, 4, 1, 0, LineBuf::lfLineEnds);
        OTextDocStream out(&buf);
        out << "abcd   ";
        EXPECT_EQ(target.str(), "abcd");
        EXPECT_EQ(buf.column(), 7);
        out.flush();
        EXPECT_EQ(target.str(), "abcd   ");
        out << "   "; // one written to reach the tab stop, two held
        EXPECT_EQ(target.str(), "abcd    ");
    }
    EXPECT_EQ(target.str(), "abcd      ");
}

TEST(OTextDocBuf, ChangingTabSizeOrModeWritesHeldSpacesFirst)
{
    std::stringbuf target;
    OTextDocBuf buf(&target, Pellam::spacesToTabs, 4, 1, 0, LineBuf::lfLineEnds);
    OTextDocStream out(&buf);
    out << "   ";
    buf.setTabSize(3);
    EXPECT_EQ(target.str(), "   ");
    EXPECT_EQ(buf.tabSize(), 3);
    out << "   ";
    EXPECT_EQ(target.str(), "   \t");
    out << "  ";
    buf.setMode(Pellam::keepWhiteSpace);
    EXPECT_EQ(target.str(), "   \t  ");
    EXPECT_EQ(buf.mode(), Pellam::keepWhiteSpace);
    EXPECT_EQ(buf.column(), 8);
}

TEST(OTextDocBuf, OutOfRangeSettings)
{
    std::stringbuf target;
    OTextDocBuf buf(&target, Pellam::keepWhiteSpace, -2, 0, -5, LineBuf::lfLineEnds);
    EXPECT_EQ(buf.tabSize(), 1);
    EXPECT_EQ(buf.line(), 1);
    EXPECT_EQ(buf.column(), 0);
    buf.setTabSize(0);
    EXPECT_EQ(buf.tabSize(), 1);

    EXPECT_THROW(OTextDocBuf(&target, 3, 4, 1, 0, LineBuf::lfLineEnds), Pellam::InvalidWhiteSpaceMode);
    OTextDocStream out(&buf);
    buf.setMode(Pellam::spacesToTabs);
    out << "    ";
    EXPECT_THROW(buf.setMode(-1), Pellam::InvalidWhiteSpaceMode);
    EXPECT_EQ(buf.mode(), Pellam::spacesToTabs);
    EXPECT_EQ(target.str(), "\t\t\t\t"); // tab size 1
}

TEST(OTextDocBuf, CountsLinesAndStartsAtTheGivenPlace)
{
    std::stringbuf target;
    OTextDocBuf buf(&target, Pellam::tabsToSpaces, 4, 3, 6, LineBuf::crLfLineEnds);
    OTextDocStream out(&buf);
    out << "\tx\n\ty";
    EXPECT_EQ(target.str(), "  x\r\n    y");
    EXPECT_EQ(buf.line(), 4);
    EXPECT_EQ(buf.column(), 5);
}

TEST(OTextDocBuf, ColumnCountsOnlyWhatTheTargetAccepted)
{
    {
        TextStreamTest::LimitedBuf target(2);
        OTextDocBuf buf(&target, Pellam::keepWhiteSpace, 4, 1, 0, LineBuf::lfLineEnds);
        OTextDocStream out(&buf);
        out << "abc";
        EXPECT_TRUE(out.bad());
        EXPECT_EQ(buf.column(), 2);
    }
    {
        // The TAB standing for a full run of held spaces is refused.
        TextStreamTest::LimitedBuf target(0);
        OTextDocBuf buf(&target, Pellam::spacesToTabs, 4, 1, 0, LineBuf::lfLineEnds);
        OTextDocStream out(&buf);
        out << "    ";
        EXPECT_TRUE(out.bad());
        EXPECT_EQ(buf.column(), 0);
    }
    {
        // A held space is refused before the next character.
        TextStreamTest::LimitedBuf target(1);
        OTextDocBuf buf(&target, Pellam::spacesToTabs, 4, 1, 0, LineBuf::lfLineEnds);
        OTextDocStream out(&buf);
        out << "  x";
        EXPECT_TRUE(out.bad());
        EXPECT_EQ(target.text(), " ");
        EXPECT_EQ(buf.column(), 1);
    }
    {
        // A space of a converted TAB is refused.
        TextStreamTest::LimitedBuf target(2);
        OTextDocBuf buf(&target, Pellam::tabsToSpaces, 4, 1, 0, LineBuf::lfLineEnds);
        OTextDocStream out(&buf);
        out << '\t';
        EXPECT_TRUE(out.bad());
        EXPECT_EQ(buf.column(), 2);
    }
}

// A run goes down in one piece across line ends and TABs; whichever character
// the target refuses, the position is that of what it took, and the tracker
// took the refused one too, as when writing one character at a time.
TEST(OTextDocBuf, ARunRefusedAnywhereCountsWhatWasTaken)
{
    const std::string text = "ab\tc\n\"d\te\"\n  f // g\t\n\th";
    for (int mode : {Pellam::keepWhiteSpace, Pellam::tabsToSpaces})
        for (std::size_t capacity = 0; capacity <= text.size() + 8; ++capacity)
        {
            SCOPED_TRACE("mode " + std::to_string(mode) + ", capacity " + std::to_string(capacity));
            TextStreamTest::LimitedBuf target(capacity);
            OTextDocBuf buf(&target, mode, 4, 1, 0, LineBuf::lfLineEnds);
            OTextDocStream out(&buf);
            out << text;
            TextStreamTest::LimitedBuf singleTarget(capacity);
            OTextDocBuf single(&singleTarget, mode, 4, 1, 0, LineBuf::lfLineEnds);
            bool refused = false;
            for (std::size_t i = 0; i < text.size() && !refused; ++i)
                refused = single.sputc(text[i]) == std::char_traits<char>::eof();
            EXPECT_EQ(target.text(), singleTarget.text());
            EXPECT_EQ(out.bad(), refused);
            EXPECT_EQ(buf.line(), single.line());
            EXPECT_EQ(buf.column(), single.column());
        }
}

// Long runs are followed in blocks; wherever in a block a character that
// opens a comment, a literal or a preprocessor line stands, or a TAB or a line
// end, a piece written whole comes out as the same text written one character
// at a time.
TEST(OTextDocBuf, APieceComesOutAsItsCharactersWrittenOneByOne)
{
    const std::string tails[] = {
        "// c\td\n\te",   "/* c\td */\te", "\"s\tt\"\tu", "'s\tt'\tu",  "\tx",
        "a\\\"\tb",       "\n\tz",         "/\tx",      "*/\tx",       "\\\n\tx",
    };
    for (int mode : {Pellam::tabsToSpaces, Pellam::spacesToTabs})
        for (const std::string& tail : tails)
            for (std::size_t lead = 0; lead <= 40; ++lead)
                for (const std::string& head : {std::string(lead, 'a') + " " + tail,
                                                "x\n" + std::string(lead, ' ') + "#d\te\n\tf" + tail})
                {
                    SCOPED_TRACE("mode " + std::to_string(mode) + ": " + head);
                    std::stringbuf whole;
                    std::stringbuf single;
                    OTextDocBuf wholeBuf(&whole, mode, 4, 1, 0, LineBuf::lfLineEnds);
                    OTextDocBuf singleBuf(&single, mode, 4, 1, 0, LineBuf::lfLineEnds);
                    wholeBuf.sputn(head.data(), static_cast<std::streamsize>(head.size()));
                    for (char c : head)
                        singleBuf.sputc(c);
                    wholeBuf.pubsync();
                    singleBuf.pubsync();
                    EXPECT_EQ(whole.str(), single.str());
                    EXPECT_EQ(wholeBuf.line(), singleBuf.line());
                    EXPECT_EQ(wholeBuf.column(), singleBuf.column());
                }
}
