#include "Pellam_OIndentStream.h"

#include "IndentSettings.h"
#include "KeepBlanks.h"
#include "Pellam_WhiteSpaceMode.h"
#include "ScopedIndentString.h"
#include "ScopedKeepBlanks.h"
#include "ScopedTextLayout.h"
#include "TextStreamTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

using Pellam::OIndentStream;

namespace {

// A stream collecting its own text, as the formatter's passes build it.
IndentSettings layout(const std::string& indent, bool keep, int mode = Pellam::keepWhiteSpace, int tabSize = 4)
{
    return IndentSettings(indent, keep, mode, tabSize, 1, 0);
}

} // namespace

TEST(OIndentStream, IndentsEveryLineAndDropsLeadingBlanks)
{
    OIndentStream out(layout("  ", false));
    out << "    x\n\n\ty\n \t \n\v\f\rz";
    EXPECT_EQ(out.str(), "  x\n\n  y\n\n  z");
}

TEST(OIndentStream, KeepsLeadingBlanksWhenTold)
{
    OIndentStream out(layout("  ", true));
    out << "    x\n\n\ty";
    EXPECT_EQ(out.str(), "      x\n\n  \ty");
}

TEST(OIndentStream, KeptBlanksOfALineWithoutTextGo)
{
    // Kept, they would come out after the indent, and grow by it each time
    // the output is formatted again.
    OIndentStream out(layout("  ", true));
    out << "    x\n   \n\t\n\ty";
    EXPECT_EQ(out.str(), "      x\n\n\n  \ty");
}

TEST(OIndentStream, SingleCharactersFollowTheSameRules)
{
    OIndentStream out(layout("  ", false));
    for (char c : std::string(" a\n b"))
        out.put(c);
    out << 42;
    EXPECT_EQ(out.str(), "  a\n  b42");
}

TEST(OIndentStream, IndentChangeAffectsOnlyTheFollowingLines)
{
    OIndentStream out(layout("  ", false));
    out << "a";
    out.setIndent("    ");
    out << "b\nc";
    EXPECT_EQ(out.indent(), "    ");
    EXPECT_EQ(out.str(), "  ab\n    c");
}

TEST(OIndentStream, IndentIsConvertedWithTheText)
{
    OIndentStream toTabs(layout("    ", false, Pellam::spacesToTabs, 4));
    toTabs << "a\n  b\n";
    EXPECT_EQ(toTabs.str(), "\ta\n\tb\n");

    OIndentStream toSpaces(layout("\t", false, Pellam::tabsToSpaces, 4));
    toSpaces << "a\tb";
    EXPECT_EQ(toSpaces.str(), "    a   b");
    EXPECT_EQ(toSpaces.column(), 9);
}

TEST(OIndentStream, StrAndViewIncludeHeldSpaces)
{
    OIndentStream out(layout("", false, Pellam::spacesToTabs, 4));
    out << "ab  ";
    EXPECT_EQ(out.view(), "ab  ");
    EXPECT_EQ(out.str(), "ab  ");
    out << "c\n  d  ";
    EXPECT_EQ(out.view(), "ab  c\nd  ");
}

TEST(OIndentStream, WritesIntoAnotherStreamsBuffer)
{
    std::ostringstream target;
    {
        OIndentStream out(target, "\t", false, Pellam::keepWhiteSpace, 1, 1, 0);
        out << "a\n  b\n";
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(out.line(), 3);
        EXPECT_EQ(out.column(), 0);
    }
    EXPECT_EQ(target.str(), "\ta\n\tb\n");
}

TEST(OIndentStream, Settings)
{
    std::ostringstream target;
    OIndentStream out(target, "", false, Pellam::keepWhiteSpace, 0, 0, -1);
    EXPECT_EQ(out.tabSize(), 1);
    EXPECT_EQ(out.line(), 1);
    EXPECT_EQ(out.column(), 0);
    out.setTabSize(-3);
    EXPECT_EQ(out.tabSize(), 1);
    out.setTabSize(8);
    out.setMode(Pellam::tabsToSpaces);
    out.setKeepLeadingBlanks(true);
    EXPECT_EQ(out.tabSize(), 8);
    EXPECT_EQ(out.mode(), Pellam::tabsToSpaces);
    EXPECT_TRUE(out.keepLeadingBlanks());
    EXPECT_THROW(out.setMode(3), Pellam::InvalidWhiteSpaceMode);
    EXPECT_EQ(out.mode(), Pellam::tabsToSpaces);
    EXPECT_THROW(OIndentStream(target, "", false, 7, 4, 1, 0), Pellam::InvalidWhiteSpaceMode);
    EXPECT_THROW(IndentSettings("", false, -1, 4, 1, 0), Pellam::InvalidWhiteSpaceMode);
}

TEST(OIndentStream, ScopedIndentStringsRestoreInReverseOrder)
{
    OIndentStream out(layout("", false));
    {
        ScopedIndentString outer(out, "  ");
        out << "a\n";
        {
            ScopedIndentString inner(out, "    ");
            out << "b\n";
        }
        EXPECT_EQ(out.indent(), "  ");
        out << "c\n";
    }
    EXPECT_EQ(out.indent(), "");
    out << "d";
    EXPECT_EQ(out.str(), "  a\n    b\n  c\nd");
}

TEST(OIndentStream, KeepBlanksKeepsEveryLinesBlanksOnce)
{
    OIndentStream out(layout("  ", false));
    const std::string text = "  a\n\tb\n";
    out << KeepBlanks(text) << "  c";
    EXPECT_FALSE(out.keepLeadingBlanks());
    EXPECT_EQ(out.str(), "    a\n  \tb\n  c");
}

TEST(OIndentStream, KeepBlanksGuardRestoresItsFlagWhenAnExceptionPassesThrough)
{
    OIndentStream out(layout("", false));
    try
    {
        ScopedKeepBlanks keep(out, true);
        EXPECT_TRUE(out.keepLeadingBlanks());
        throw std::runtime_error("leaving the scope");
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_FALSE(out.keepLeadingBlanks());

    // A write through KeepBlanks that fails with the stream's exceptions on.
    TextStreamTest::LimitedBuf refusing(1);
    std::ostream target(&refusing);
    OIndentStream failing(target, "", false, Pellam::keepWhiteSpace, 4, 1, 0);
    failing.exceptions(std::ios_base::badbit);
    const std::string text = "  abc";
    EXPECT_THROW(failing << KeepBlanks(text), std::ios_base::failure);
    EXPECT_FALSE(failing.keepLeadingBlanks());
    EXPECT_EQ(refusing.text(), " ");
}

TEST(OIndentStream, SettingsSnapshotTheStream)
{
    OIndentStream out(layout("\t", true, Pellam::spacesToTabs, 8));
    out << "a\nbc";
    const IndentSettings settings(out);
    EXPECT_EQ(settings.indent(), "\t");
    EXPECT_TRUE(settings.keepLeadingBlanks());
    EXPECT_EQ(settings.mode(), Pellam::spacesToTabs);
    EXPECT_EQ(settings.tabSize(), 8);
    EXPECT_EQ(settings.line(), 2);
    EXPECT_EQ(settings.column(), 10);
}

TEST(OIndentStream, StreamFromSettingsStartsAtTheRecordedPlace)
{
    OIndentStream piece(IndentSettings("  ", false, Pellam::keepWhiteSpace, 4, 7, 12));
    EXPECT_EQ(piece.line(), 7);
    EXPECT_EQ(piece.column(), 12);
    piece << "  x\n  y";
    EXPECT_EQ(piece.str(), "  x\n  y"); // no indent on the first line, blanks kept there
    EXPECT_EQ(piece.line(), 8);
    EXPECT_EQ(piece.column(), 3);
}

// Text laid out by a stream built from a snapshot comes out exactly as it
// would have if the main stream had written it at that place.
TEST(OIndentStream, StreamFromSettingsContinuesAtTheRecordedColumn)
{
    const std::string head = "int a =";
    const std::string piece = "   b\t+\n  c     ;\n";
    for (int mode = Pellam::keepWhiteSpace; mode <= Pellam::spacesToTabs; ++mode)
    {
        OIndentStream whole(layout("    ", false, mode, 4));
        whole << head << piece;

        OIndentStream main(layout("    ", false, mode, 4));
        main << head;
        OIndentStream apart{IndentSettings(main)};
        apart << piece;
        EXPECT_EQ(main.str() + apart.str(), whole.str()) << "mode " << mode;
        EXPECT_EQ(apart.line(), whole.line());
        EXPECT_EQ(apart.column(), whole.column());
    }
}

TEST(OIndentStream, StringContinuedOverALineIsWrittenAsItStands)
{
    for (int mode : {Pellam::keepWhiteSpace, Pellam::tabsToSpaces, Pellam::spacesToTabs})
    {
        OIndentStream out(layout("    ", false, mode));
        out << "s = \"abc\\\n   \tdef\\\\\";\nx = '\\\\';\n  y;";
        const std::string indent = mode == Pellam::spacesToTabs ? "\t" : "    ";
        EXPECT_EQ(out.str(), indent + "s = \"abc\\\n   \tdef\\\\\";\n" + indent + "x = '\\\\';\n" + indent + "y;")
            << "mode " << mode;
    }
}

// A raw string's lines, a line that a splice carries on (a token may go on
// in it) and a line comment's next line after a splice go out as they
// stand: no indent, no blank dropped, nothing converted inside the raw
// string.
TEST(OIndentStream, RawStringsAndSplicedLinesAreWrittenAsTheyStand)
{
    for (int mode : {Pellam::keepWhiteSpace, Pellam::tabsToSpaces, Pellam::spacesToTabs})
    {
        OIndentStream out(layout("    ", false, mode));
        out << "s = LR\"x(\n\t a  )\"\n)x\";\nn = 1\\\n2 +\\\n  3; // c \\\n d\ny;";
        const std::string indent = mode == Pellam::spacesToTabs ? "\t" : "    ";
        EXPECT_EQ(out.str(), indent + "s = LR\"x(\n\t a  )\"\n)x\";\n" + indent + "n = 1\\\n2 +\\\n  3; // c \\\n d\n"
                                 + indent + "y;")
            << "mode " << mode;
    }
}

// A preprocessor line's next line is laid out anew after a splice with a
// blank before it, and goes out as it stands after one that joins the
// character before it to the line's first: a blank dropped or an indent
// added there would split or join the tokens ("#define F\" / " (x)" is an
// object-like macro, "#define F\" / "(x)" a function-like one).
TEST(OIndentStream, DirectiveLinesJoinedBySplicesAreWrittenAsTheyStand)
{
    const struct
    {
        const char* text;
        const char* expected; // '>' stands for the indent
    } cases[] = {
        {"#define F\\\n (x)\ny;", ">#define F\\\n (x)\n>y;"},
        {"#define F\\\n(x)\ny;", ">#define F\\\n(x)\n>y;"},
        {"#\\\n  )\ny;", ">#\\\n  )\n>y;"},
        {"#define F(a)\\  \n\ta\\\n  +1\ny;", ">#define F(a)\\  \n\ta\\\n  +1\n>y;"},
        {"#define F \\\n   (x) \t\\\n  +1\ny;", ">#define F \\\n>(x) \t\\\n>+1\n>y;"},
    };
    for (const auto& c : cases)
    {
        OIndentStream out(layout("    ", false, Pellam::keepWhiteSpace));
        out << c.text;
        std::string expected = c.expected;
        for (std::size_t at = expected.find('>'); at != std::string::npos; at = expected.find('>', at))
            expected.replace(at, 1, "    ");
        EXPECT_EQ(out.str(), expected) << c.text;
    }
}

// Strings go down in runs of characters; the result, the position and the
// white-space conversion must be those of writing one character at a time,
// inside and outside literals, comments and preprocessor lines.
TEST(OIndentStream, WritingInOnePieceEqualsWritingCharacterByCharacter)
{
    const std::string text = "int a;  \tint b = 1;\n  x = \"a  \\\n    b\";  // c  \td\n"
                             "#define M(x)   \\\n    x  +\t1\n/* one\n    two  three */  y;\n\t\tz  ;    \n"
                             "s = R\"(\n  a\t b\n)\";\nn = 1\\\n  2;\n#define F\\\n (x)  \\\n\t  1\n";
    for (int mode : {Pellam::keepWhiteSpace, Pellam::tabsToSpaces, Pellam::spacesToTabs})
        for (bool keep : {false, true})
        {
            SCOPED_TRACE("mode " + std::to_string(mode) + (keep ? ", keeping blanks" : ""));
            OIndentStream whole(layout("\t ", keep, mode, 4));
            whole << text;
            OIndentStream single(layout("\t ", keep, mode, 4));
            for (char c : text)
                single.put(c); // one overflow per character
            EXPECT_EQ(whole.str(), single.str());
            EXPECT_EQ(whole.line(), single.line());
            EXPECT_EQ(whole.column(), single.column());
        }
}

// A string written in two pieces, split anywhere (in a line's indent, in a
// literal, in a raw string's prefix, between a CR-free line and its end),
// comes out as written whole.
TEST(OIndentStream, WritingSplitAnywhereEqualsWritingInOnePiece)
{
    const std::string text = "  a = \"x \\\n\ty\";\t// c\n#if  A\n\t  /* b\n   c */\tz;\n"
                             " r = u8R\"q(\n\t\" )\"\n)q\";\n#define F\\\n (x)  \\\n\t  1\n";
    for (int mode : {Pellam::keepWhiteSpace, Pellam::tabsToSpaces, Pellam::spacesToTabs})
    {
        OIndentStream whole(layout("  ", false, mode, 4));
        whole << text;
        for (std::size_t split = 0; split <= text.size(); ++split)
        {
            SCOPED_TRACE("mode " + std::to_string(mode) + ", split at " + std::to_string(split));
            OIndentStream pieces(layout("  ", false, mode, 4));
            pieces << text.substr(0, split) << text.substr(split);
            EXPECT_EQ(pieces.str(), whole.str());
            EXPECT_EQ(pieces.line(), whole.line());
            EXPECT_EQ(pieces.column(), whole.column());
        }
    }
}

// A layout that copies text as it stands writes what the indent, keep and mode
// settings swapped for the write would: verbatim as with no indent and blanks
// kept, as it stands with no conversion either. Held spaces before it come out
// as a change of mode writes them; the settings stay as they were.
TEST(OIndentStream, CopyingLayoutsWriteAsTheSwappedSettingsWould)
{
    const std::string before = "abc  "; // its spaces start on a tab stop: held in mode 2
    const std::string text = "  \tb = \"x \\\n\ty\";\t// c\n#if  A\n\t  /* b\n   c */\tz;\n    \tw";
    for (int mode : {Pellam::keepWhiteSpace, Pellam::tabsToSpaces, Pellam::spacesToTabs})
        for (Pellam::TextLayout copying : {Pellam::TextLayout::verbatim, Pellam::TextLayout::asItStands})
            for (std::size_t split = 0; split <= text.size(); ++split)
            {
                SCOPED_TRACE("mode " + std::to_string(mode) + ", split at " + std::to_string(split) +
                             (copying == Pellam::TextLayout::verbatim ? ", verbatim" : ", as it stands"));
                OIndentStream swapped(layout("\t ", false, mode, 4));
                swapped << before;
                {
                    ScopedIndentString noIndent(swapped, "");
                    ScopedKeepBlanks keep(swapped, true);
                    const int savedMode = swapped.mode();
                    if (copying == Pellam::TextLayout::asItStands)
                        swapped.setMode(Pellam::keepWhiteSpace);
                    swapped << text;
                    swapped.setMode(savedMode);
                }
                swapped << " \tq\n  r";

                OIndentStream laidOut(layout("\t ", false, mode, 4));
                laidOut << before;
                {
                    ScopedTextLayout copy(laidOut, copying);
                    laidOut << text.substr(0, split);
                    for (char c : text.substr(split, 3))
                        laidOut.put(c); // single characters follow the layout too
                    laidOut << text.substr(std::min(split + 3, text.size()));
                }
                EXPECT_EQ(laidOut.layout(), Pellam::TextLayout::indented);
                laidOut << " \tq\n  r";
                EXPECT_EQ(laidOut.str(), swapped.str());
                EXPECT_EQ(laidOut.line(), swapped.line());
                EXPECT_EQ(laidOut.column(), swapped.column());
            }
}

// A change of mode in the middle of a line, with spaces held or a TAB to
// convert on either side of it, counts and converts as writing character by
// character with the same change does.
TEST(OIndentStream, ModeChangedMidLineEqualsCharacterByCharacter)
{
    const std::string first = "x = 1;  \t  ";
    const std::string second = "    \t y;\t\"a\tb  \"    z\n\t  w";
    const int modes[] = {Pellam::keepWhiteSpace, Pellam::tabsToSpaces, Pellam::spacesToTabs};
    for (int from : modes)
        for (int to : modes)
        {
            SCOPED_TRACE("mode " + std::to_string(from) + " then " + std::to_string(to));
            OIndentStream pieces(layout("  ", false, from, 4));
            pieces << first;
            pieces.setMode(to);
            pieces << second;
            OIndentStream single(layout("  ", false, from, 4));
            for (char c : first)
                single.put(c);
            single.setMode(to);
            for (char c : second)
                single.put(c);
            EXPECT_EQ(pieces.str(), single.str());
            EXPECT_EQ(pieces.line(), single.line());
            EXPECT_EQ(pieces.column(), single.column());
        }
}
