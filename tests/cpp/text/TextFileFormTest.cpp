#include "TextFileForm.h"

#include <gtest/gtest.h>

#include <string>

using Pellam::LineEnd;

TEST(TextFileForm, TheLineEndOfMostLinesWins)
{
    const struct
    {
        std::string text;
        LineEnd expected;
    } cases[] = {
        {"", LineEnd::lf},
        {"int a;", LineEnd::lf},
        {"a\nb\n", LineEnd::lf},
        {"a\r\nb\r\n", LineEnd::crLf},
        {"a\rb\r", LineEnd::cr},
        // A CR LF pair is one line end, not a CR and an LF.
        {"a\r\nb\r\nc\n", LineEnd::crLf},
        {"a\r\nb\nc\n", LineEnd::lf},
        {"a\rb\rc\r\n", LineEnd::cr},
        // A tie keeps the engine's own LF; between CR LF and CR, CR LF.
        {"a\r\nb\n", LineEnd::lf},
        {"a\rb\n", LineEnd::lf},
        {"a\r\nb\r", LineEnd::crLf},
        // A CR at the very end has no LF after it.
        {"a\r\nb\r\nc\r", LineEnd::crLf},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Pellam::dominantLineEnd(c.text), c.expected) << '"' << c.text << '"';
}

TEST(TextFileForm, EachLfBecomesTheLineEndAndNothingIsAddedAtTheEnd)
{
    EXPECT_EQ(Pellam::withLineEnd("a\n\nb\n", LineEnd::crLf), "a\r\n\r\nb\r\n");
    EXPECT_EQ(Pellam::withLineEnd("a\nb", LineEnd::crLf), "a\r\nb");
    EXPECT_EQ(Pellam::withLineEnd("a\nb\n", LineEnd::cr), "a\rb\r");
    EXPECT_EQ(Pellam::withLineEnd("a\nb", LineEnd::lf), "a\nb");
    EXPECT_EQ(Pellam::withLineEnd("", LineEnd::crLf), "");
    // Bytes of any encoding pass through.
    EXPECT_EQ(Pellam::withLineEnd("// \xC3\xA9\n", LineEnd::crLf), "// \xC3\xA9\r\n");
}

TEST(TextFileForm, EveryLineEndBecomesOneLf)
{
    EXPECT_EQ(Pellam::withLfLineEnds("a\r\nb\rc\nd"), "a\nb\nc\nd");
    EXPECT_EQ(Pellam::withLfLineEnds("\r\r\n\n\r"), "\n\n\n\n");
    EXPECT_EQ(Pellam::withLfLineEnds(""), "");
    EXPECT_EQ(Pellam::withLfLineEnds("// \xC3\xA9\r\n"), "// \xC3\xA9\n");
}

TEST(TextFileForm, ANulByteMarksBinaryInput)
{
    EXPECT_FALSE(Pellam::isBinaryText(""));
    EXPECT_FALSE(Pellam::isBinaryText("int a; // \xFF\xFE \x01\x7F\n"));
    EXPECT_TRUE(Pellam::isBinaryText(std::string("int a;\0", 7)));
    // "ab" in UTF-16 little-endian, with its byte-order mark.
    EXPECT_TRUE(Pellam::isBinaryText(std::string("\xFF\xFE" "a\0b\0", 6)));
}
