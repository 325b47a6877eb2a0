#include "Cpp_TokenKind.h"
#include "StringTokenCursor.h"
#include "WhiteSpaceEdits.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string edited(std::string text, const std::function<void(std::string&)>& edit)
{
    edit(text);
    return text;
}

// A text and what an edit makes of it.
struct EditCase
{
    std::string text;
    std::string expected;
};

void expectEdits(const std::vector<EditCase>& cases, const std::function<void(std::string&)>& edit)
{
    for (const EditCase& c : cases)
        EXPECT_EQ(edited(c.text, edit), c.expected) << c.text;
}

// The tokens of text as (kind, text without its final line end) pairs: the
// blanks at the end of a comment or a directive are its own and count.
std::vector<std::pair<int, std::string>> tokens(const std::string& text)
{
    std::vector<std::pair<int, std::string>> result;
    StringTokenCursor cursor(text);
    do
    {
        cursor.advance();
        std::string token(cursor.current().text());
        if (!token.empty() && token.back() == '\n')
            token.pop_back();
        if (cursor.current().kind() != Cpp::EndOfInput)
            result.emplace_back(cursor.current().kind(), token);
    } while (cursor);
    return result;
}

} // namespace

TEST(LineTokens, StartAndEnd)
{
    EXPECT_TRUE(startsWithLineToken("  // c\n x"));
    EXPECT_TRUE(startsWithLineToken("\n#define X\n"));
    EXPECT_FALSE(startsWithLineToken("/* c */ // d\n"));
    EXPECT_FALSE(startsWithLineToken("x // c\n"));
    EXPECT_TRUE(endsWithLineToken("x // c\n   "));
    EXPECT_TRUE(endsWithLineToken("x\n#include <a>"));
    EXPECT_FALSE(endsWithLineToken("// c\n x"));
    EXPECT_FALSE(endsWithLineToken("// c\n /* d */"));
    // A literal broken by its line end runs to it like a line token.
    EXPECT_TRUE(endsWithLineToken("x \"b\n  "));
    EXPECT_TRUE(endsWithLineToken("x 'b\n"));
    EXPECT_FALSE(endsWithLineToken("x \"b\"\n"));
    for (const std::string blank : {"", "   ", " \n\t "})
    {
        EXPECT_FALSE(startsWithLineToken(blank));
        EXPECT_FALSE(endsWithLineToken(blank));
    }
}

TEST(WhiteSpaceEdits, ReplaceLeading)
{
    EXPECT_EQ(edited("// c\n   x", [](std::string& t) { replaceLeadingWhiteSpace(t, "\t"); }), "// c\n\tx");
    EXPECT_EQ(edited("// c", [](std::string& t) { replaceLeadingWhiteSpace(t, " "); }), "// c");
    EXPECT_EQ(edited(" \n  x  ", [](std::string& t) { replaceLeadingWhiteSpace(t, "  "); }), "  x  ");
    EXPECT_EQ(edited("", [](std::string& t) { replaceLeadingWhiteSpace(t, "\n"); }), "\n");
    // A directive continued over lines keeps its own lines.
    EXPECT_EQ(edited("#define L \\\n  1\n  x", [](std::string& t) { replaceLeadingWhiteSpace(t, " "); }),
              "#define L \\\n  1\n x");
    EXPECT_EQ(edited("#if A // c\n  x", [](std::string& t) { replaceLeadingWhiteSpace(t, ""); }), "#if A // c\nx");
    // A line break before the directive ends the line before it: the
    // directive still starts its line, the white space after it is replaced.
    EXPECT_EQ(edited("\n#ifdef X\n    i < 4;", [](std::string& t) { replaceLeadingWhiteSpace(t, " "); }),
              "\n#ifdef X\n i < 4;");
    EXPECT_EQ(edited("  \n  #if A\n  x", [](std::string& t) { replaceSurroundingWhiteSpace(t, "", ""); }),
              "  \n  #if A\nx");
    std::string text = "  a";
    EXPECT_EQ(&replaceLeadingWhiteSpace(text, ""), &text);
}

TEST(WhiteSpaceEdits, ReplaceTrailing)
{
    EXPECT_EQ(edited("  // c\n    ", [](std::string& t) { replaceTrailingWhiteSpace(t, " "); }), "  // c\n");
    EXPECT_EQ(edited("  // c\n    ", [](std::string& t) { replaceTrailingWhiteSpace(t, "\n"); }), "  // c\n");
    EXPECT_EQ(edited(" \n  ", [](std::string& t) { replaceTrailingWhiteSpace(t, " "); }), " ");
    EXPECT_EQ(edited("a \n ", [](std::string& t) { replaceTrailingWhiteSpace(t, ""); }), "a");
    EXPECT_EQ(edited("#define X", [](std::string& t) { replaceTrailingWhiteSpace(t, " "); }), "#define X");
    // A line break in ws: the token's own line end stands for ws's first
    // one; the blanks at the end of a comment or a directive stay, and ws's
    // blanks before its line break would join the token's line, so they go.
    EXPECT_EQ(edited("x // \n", [](std::string& t) { replaceTrailingWhiteSpace(t, "\n"); }), "x // \n");
    EXPECT_EQ(edited("x // c \t\n  \n ", [](std::string& t) { replaceTrailingWhiteSpace(t, " \n\n\t"); }),
              "x // c \t\n\n\t");
    EXPECT_EQ(edited("#define X 1  \n", [](std::string& t) { replaceTrailingWhiteSpace(t, "\n  "); }),
              "#define X 1  \n  ");
    EXPECT_EQ(edited("x // c  ", [](std::string& t) { replaceTrailingWhiteSpace(t, " \n"); }), "x // c  \n");
}

TEST(WhiteSpaceEdits, ReplaceSurrounding)
{
    EXPECT_EQ(edited("  a  ", [](std::string& t) { replaceSurroundingWhiteSpace(t, "[", "]"); }), "[a]");
    EXPECT_EQ(edited(" // c\n  ", [](std::string& t) { replaceSurroundingWhiteSpace(t, "", " "); }), " // c\n ");
    EXPECT_EQ(edited(" // c\n  ", [](std::string& t) { replaceSurroundingWhiteSpace(t, "", "\n"); }), " // c\n");
    EXPECT_EQ(edited(" a // \n", [](std::string& t) { replaceSurroundingWhiteSpace(t, "", " \n "); }), "a // \n ");
    EXPECT_EQ(edited("\n\n", [](std::string& t) { replaceSurroundingWhiteSpace(t, " ", " "); }), " ");
}

TEST(WhiteSpaceEdits, Trims)
{
    EXPECT_EQ(edited("  #define X\n", [](std::string& t) { trimWhiteSpace(t); }), "  #define X\n");
    EXPECT_EQ(edited("  a = b  ", [](std::string& t) { trimWhiteSpace(t); }), "a = b");
    EXPECT_EQ(edited("  x // c\n", [](std::string& t) { trimWhiteSpace(t); }), "  x // c\n");
    EXPECT_EQ(edited("// c\n   x ", [](std::string& t) { trimLeadingWhiteSpace(t); }), "// c\nx ");
    EXPECT_EQ(edited("  x ", [](std::string& t) { trimLeadingWhiteSpace(t); }), "x ");
    EXPECT_EQ(edited("// c", [](std::string& t) { trimLeadingWhiteSpace(t); }), "// c");
    EXPECT_EQ(edited("x // c\n   ", [](std::string& t) { trimTrailingWhiteSpace(t); }), "x // c\n");
    EXPECT_EQ(edited(" x \n ", [](std::string& t) { trimTrailingWhiteSpace(t); }), " x");
    for (auto trim : {trimLeadingWhiteSpace, trimTrailingWhiteSpace, trimWhiteSpace})
        EXPECT_EQ(edited(" \t\n ", [trim](std::string& t) { trim(t); }), "");
}

TEST(WhiteSpaceEdits, FinalSemicolonFollowsItsLine)
{
    const auto trimmed = [](std::string text) { return trimBlanksBeforeFinalSemicolon(text); };
    EXPECT_EQ(trimmed("string code ;"), "string code;");
    EXPECT_EQ(trimmed(" \t;"), ";");
    EXPECT_EQ(trimmed("x = 1\n#endif\n    ;"), "x = 1\n#endif\n    ;");
    EXPECT_EQ(trimmed("f(a) ; // done"), "f(a) ; // done");
    EXPECT_EQ(trimmed(""), "");
}

TEST(WhiteSpaceEdits, BlanksEndingTheFirstLineGo)
{
    const auto trimmed = [](std::string text) { return trimBlanksEndingFirstLine(text); };
    EXPECT_EQ(trimmed(" \t\n// c\n"), "\n// c\n");
    EXPECT_EQ(trimmed("  \r\n#ifdef X\n"), "\r\n#ifdef X\n");
    // Blanks before a comment, or all of a text, are no line's end.
    EXPECT_EQ(trimmed("  // c\n"), "  // c\n");
    EXPECT_EQ(trimmed("\n  \n"), "\n  \n");
    EXPECT_EQ(trimmed("   "), "   ");
}

// The blanks that end a line go, but for those of a comment, which are its
// text. A text holding a directive or a splice stays whole: their blanks
// belong to them, and the lines around them keep theirs too.
TEST(WhiteSpaceEdits, BlanksEndingLinesGoButInCommentsAndTextsWithDirectivesOrSplices)
{
    expectEdits(
        {
            {"BOOL  \nWINAPI\t\nDllMain()", "BOOL\nWINAPI\nDllMain()"},
            {"INLINE /* a  \n  b */  \nA", "INLINE /* a  \n  b */\nA"},
            {"X  // a \t\n  \n{", "X  // a \t\n\n{"},
            {"int  \n#if X  \nlong\n#endif\n", "int  \n#if X  \nlong\n#endif\n"},
            {"A  \\  \nB  \n", "A  \\  \nB  \n"},
        },
        [](std::string& t) { trimBlanksEndingLines(t); });
}

TEST(WhiteSpaceEdits, ReplaceCharJoinsOnlyPlainText)
{
    EXPECT_EQ(edited("unsigned\nlong\n", [](std::string& t) { replaceCharUnlessLineToken(t, '\n', ' '); }),
              "unsigned long ");
    for (const std::string text : {"// c\nint", "int // c\n", "static // c\nint", "a\n#define X\nb",
                                   "static /* a\nb */\nint"})
        EXPECT_EQ(edited(text, [](std::string& t) { replaceCharUnlessLineToken(t, '\n', ' '); }), text) << text;
}

TEST(WhiteSpaceEdits, JoinLinesLeavesOneBlankForEachLineBreak)
{
    EXPECT_EQ(edited("BOOL\n    WINAPI", [](std::string& t) { joinLinesUnlessLineToken(t); }), "BOOL WINAPI");
    EXPECT_EQ(edited("const  char* \t\n\n\tWINAPI", [](std::string& t) { joinLinesUnlessLineToken(t); }),
              "const  char* WINAPI");
    for (const std::string text : {"// c\nint", "static // c\nint", "a\n#define X\nb", "static /* a\nb */\nint"})
        EXPECT_EQ(edited(text, [](std::string& t) { joinLinesUnlessLineToken(t); }), text) << text;
}

// A line that a comma, a semicolon or a closing parenthesis or square bracket
// starts joins the token before it directly; a closing angle bracket keeps
// its blank, which keeps "> >" from becoming ">>".
TEST(WhiteSpaceEdits, JoinLinesLeavesNoBlankBeforeASeparatorOrCloser)
{
    expectEdits(
        {
            {"B<A\n    , C>", "B<A, C>"},
            {"f(a,\n  b\n  )", "f(a, b)"},
            {"m[i + 1\n\t]", "m[i + 1]"},
            {"(a\n ; b)", "(a; b)"},
            {"A<B<C>\n  >", "A<B<C> >"},
            {"(a\n , b\n , c\n)", "(a, b, c)"},
        },
        [](std::string& t) { joinLinesUnlessLineToken(t); });
}

// Whatever white space an edit is given, a "//" comment, a directive or a
// literal broken by its line end in the text still ends its line: the text
// written after the edited one stays a token of its own on a later line.
TEST(WhiteSpaceEdits, NeverJoinTextOntoALineToken)
{
    const std::vector<std::string> texts = {
        "// c\n",     "  // c\n   ",   "\n  // c\n\n ",    "x // c\n",          "#define X\n",
        "  #if A\n ", "a\n#endif\n  ", "// a\n// b\n  ",   "#define L \\\n 1\n", "/* b */ // c\n",
        "// c\n  x ", "  x // c\n  ",  "#pragma once\n\t", "// c\n#define Y\n",
        "x // c  \n", "// \n  ",  "#define X 1 \t\n ",
        // String literals that their line ends break.
        " \"B\n  ",   "a \"b\n c\n",
    };
    const std::vector<std::string> spaces = {"", " ", "\t", "\n", "  \n  "};
    const std::vector<std::pair<std::string, std::function<void(std::string&, const std::string&)>>> edits = {
        {"replaceLeading", [](std::string& t, const std::string& ws) { replaceLeadingWhiteSpace(t, ws); }},
        {"replaceTrailing", [](std::string& t, const std::string& ws) { replaceTrailingWhiteSpace(t, ws); }},
        {"replaceSurrounding",
         [](std::string& t, const std::string& ws) { replaceSurroundingWhiteSpace(t, ws, ws); }},
        {"trimLeading", [](std::string& t, const std::string&) { trimLeadingWhiteSpace(t); }},
        {"trimTrailing", [](std::string& t, const std::string&) { trimTrailingWhiteSpace(t); }},
        {"trimWhiteSpace", [](std::string& t, const std::string&) { trimWhiteSpace(t); }},
        {"replaceChar", [](std::string& t, const std::string&) { replaceCharUnlessLineToken(t, '\n', ' '); }},
        {"joinLines", [](std::string& t, const std::string&) { joinLinesUnlessLineToken(t); }},
    };
    for (const auto& text : texts)
        for (const auto& ws : spaces)
            for (const auto& [name, edit] : edits)
            {
                std::string result = text;
                edit(result, ws);
                // "{" and ";" stand for what the pass writes on either side
                // of the edited text; they never merge with another token.
                EXPECT_EQ(tokens("{" + result + ";"), tokens("{" + text + "\n;"))
                    << name << " of \"" << text << "\" with \"" << ws << "\" gave \"" << result << '"';
            }
}
