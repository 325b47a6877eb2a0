/*
 * Tests Cpp::Lexer by the kind, text, start and end of each token it returns. Most cases go
 * through the parameterized LexerTable, whose suites hold named inputs. Fixed tests cover line
 * splices and refusals, punctuator and keyword kinds, token values, the repeated end token and
 * print. lexAll drains a lexer over a stream and serves as the reference the other tests compare
 * against, and expectTokens checks its result against one case. Randomized tests map positions
 * back to text offsets with Offsets to check that tokens sit exactly on their source, that any
 * bytes lex to ordered tokens, and that lexing from memory, with copied or viewed texts, matches
 * the stream.
 */
#include "Cpp_Lexer.h"
#include "Cpp_ParseErrorId.h"
#include "Cpp_TokenKind.h"
#include "support/SampleSources.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every token of text up to and including the first end-of-input token. The
// cap turns a lexer that never ends into a failure instead of a hang.
std::vector<Trn::Token> lexAll(const std::string& text)
{
    std::istringstream source(text);
    Cpp::Lexer lexer(source);
    std::vector<Trn::Token> tokens;
    // An empty text gets a cap of 2 and should stop at its first token, the end token; a longer
    // text gets two more tokens than it has characters.
    const std::size_t cap = text.size() + 2;
    while (tokens.size() < cap)
    {
        tokens.push_back(lexer.nextToken());
        if (tokens.back().kind() == Cpp::EndOfInput)
            return tokens;
    }
    // ADD_FAILURE does not end the test, and the tokens gathered so far are returned so that the
    // caller's size check reports the mismatch too.
    ADD_FAILURE() << "no end-of-input token after " << cap << " tokens";
    return tokens;
}

// One expected token. Lines and columns are 1-based and both ends are inclusive, so "int" at the
// start of a line runs from (1,1) to (1,3). A token that takes its newline ends at column 0 of the
// next line, as "// note\n" ends at (2,0).
struct Expected
{
    // Compared with the token's kind(), so it holds enumerators such as KwInt or Semicolon.
    int kind;
    std::string text;
    int startLine, startColumn, endLine, endColumn;
};

struct LexCase
{
    const char* name;
    std::string input;
    std::vector<Expected> tokens; // the end-of-input token included
};

// Lets gtest print a failing parameter by its case name instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& out, const LexCase& c)
{
    return out << c.name;
}

// An end-of-input token at (line, column).
Expected end(int line, int column)
{
    // Empty text, and the token starts where it ends: at the last token's end, or at (1,0) when
    // there was none.
    return {Cpp::EndOfInput, "", line, column, line, column};
}

void expectTokens(const std::string& input, const std::vector<Expected>& expected)
{
    const std::vector<Trn::Token> actual = lexAll(input);
    // A fatal size check comes first, so the loop only indexes tokens that exist; the input is
    // printed because cases are told apart by their text.
    ASSERT_EQ(actual.size(), expected.size()) << "input: " << input;
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        // Adds the token index and the input to every failure in this pass of the loop.
        SCOPED_TRACE("token " + std::to_string(i) + " of: " + input);
        const Expected& e = expected[i];
        EXPECT_EQ(actual[i].kind(), e.kind);
        EXPECT_EQ(actual[i].text(), e.text);
        EXPECT_EQ(actual[i].start(), Base::Position(e.startLine, e.startColumn));
        EXPECT_EQ(actual[i].end(), Base::Position(e.endLine, e.endColumn));
    }
}

using namespace Cpp;

class LexerTable : public ::testing::TestWithParam<LexCase>
{
};

// The suites below supply the cases. The lambda at the end of each suite makes the case name the
// test's name, so names must be unique within a suite and made only of letters and digits.
TEST_P(LexerTable, KindTextStartEnd)
{
    expectTokens(GetParam().input, GetParam().tokens);
}

// Punctuators match greedily, longest first: ">>=>>>=" splits into ">>=", ">>" and ">=", and
// "a-->b" gives "--" then ">". There is no "&&=" token, so "a&&=b" gives "&&" then "=", and no
// ellipsis token, so "c..." gives three dots.
INSTANTIATE_TEST_SUITE_P(
    Operators, LexerTable,
    ::testing::Values(
        LexCase{"IntX", "int x;",
                {{KwInt, "int", 1, 1, 1, 3}, {Identifier, "x", 1, 5, 1, 5}, {Semicolon, ";", 1, 6, 1, 6}, end(1, 6)}},
        LexCase{"ArrowStar", "a->*b",
                {{Identifier, "a", 1, 1, 1, 1}, {ArrowStar, "->*", 1, 2, 1, 4}, {Identifier, "b", 1, 5, 1, 5}, end(1, 5)}},
        LexCase{"MinusMinusGreater", "a-->b",
                {{Identifier, "a", 1, 1, 1, 1},
                 {MinusMinus, "--", 1, 2, 1, 3},
                 {Greater, ">", 1, 4, 1, 4},
                 {Identifier, "b", 1, 5, 1, 5},
                 end(1, 5)}},
        LexCase{"ShiftLeftAssign", "x<<=1",
                {{Identifier, "x", 1, 1, 1, 1}, {ShiftLeftAssign, "<<=", 1, 2, 1, 4}, {Number, "1", 1, 5, 1, 5}, end(1, 5)}},
        LexCase{"RunsSplitGreedily", ">>=>>>=.*.",
                {{ShiftRightAssign, ">>=", 1, 1, 1, 3},
                 {ShiftRight, ">>", 1, 4, 1, 5},
                 {GreaterEqual, ">=", 1, 6, 1, 7},
                 {DotStar, ".*", 1, 8, 1, 9},
                 {Dot, ".", 1, 10, 1, 10},
                 end(1, 10)}},
        LexCase{"SlashIsNoComment", "a/b/=c",
                {{Identifier, "a", 1, 1, 1, 1},
                 {Slash, "/", 1, 2, 1, 2},
                 {Identifier, "b", 1, 3, 1, 3},
                 {SlashAssign, "/=", 1, 4, 1, 5},
                 {Identifier, "c", 1, 6, 1, 6},
                 end(1, 6)}},
        LexCase{"SingleColonAndEllipsis", "a ? b : c...",
                {{Identifier, "a", 1, 1, 1, 1},
                 {Question, "?", 1, 3, 1, 3},
                 {Identifier, "b", 1, 5, 1, 5},
                 {Colon, ":", 1, 7, 1, 7},
                 {Identifier, "c", 1, 9, 1, 9},
                 {Dot, ".", 1, 10, 1, 10},
                 {Dot, ".", 1, 11, 1, 11},
                 {Dot, ".", 1, 12, 1, 12},
                 end(1, 12)}},
        LexCase{"OperatorsRunTogether", "a&&=b|=c->d<<e>>=f",
                {{Identifier, "a", 1, 1, 1, 1},
                 {AndAnd, "&&", 1, 2, 1, 3},
                 {Assign, "=", 1, 4, 1, 4},
                 {Identifier, "b", 1, 5, 1, 5},
                 {PipeAssign, "|=", 1, 6, 1, 7},
                 {Identifier, "c", 1, 8, 1, 8},
                 {Arrow, "->", 1, 9, 1, 10},
                 {Identifier, "d", 1, 11, 1, 11},
                 {ShiftLeft, "<<", 1, 12, 1, 13},
                 {Identifier, "e", 1, 14, 1, 14},
                 {ShiftRightAssign, ">>=", 1, 15, 1, 17},
                 {Identifier, "f", 1, 18, 1, 18},
                 end(1, 18)}}),
    [](const auto& instance) { return std::string(instance.param.name); });

// Names joined by "::" form one Identifier that keeps the colons, as "Outer::Inner::f" spans
// columns 1 to 15. A blank before "::" starts a new name, so "Cls :: x" gives "Cls" and "::x". A
// blank after the colons is left out of the text but stays in the span, so "A:: B" is "A::B"
// ending at column 5. After "::", the words operator, new and delete split off as keyword tokens
// that carry the colons, and a "<" ends a name.
INSTANTIATE_TEST_SUITE_P(
    QualifiedNames, LexerTable,
    ::testing::Values(
        LexCase{"OneIdentifier", "Outer::Inner::f", {{Identifier, "Outer::Inner::f", 1, 1, 1, 15}, end(1, 15)}},
        LexCase{"SplitBeforeOperator", "Cls::operator=",
                {{Identifier, "Cls", 1, 1, 1, 3}, {KwOperator, "::operator", 1, 4, 1, 13}, {Assign, "=", 1, 14, 1, 14}, end(1, 14)}},
        LexCase{"SplitBeforeNewAndDelete", "::A::new B::delete",
                {{Identifier, "::A", 1, 1, 1, 3},
                 {KwNew, "::new", 1, 4, 1, 8},
                 {Identifier, "B", 1, 10, 1, 10},
                 {KwDelete, "::delete", 1, 11, 1, 18},
                 end(1, 18)}},
        LexCase{"BlankBeforeColonsStartsANewName", "Cls :: x",
                {{Identifier, "Cls", 1, 1, 1, 3}, {Identifier, "::x", 1, 5, 1, 8}, end(1, 8)}},
        LexCase{"BlankAfterColonsIsSpannedNotKept", "A:: B", {{Identifier, "A::B", 1, 1, 1, 5}, end(1, 5)}},
        // Nothing before the "::": only the keyword token, never an
        // identifier with an empty text.
        LexCase{"GlobalNew", "::new int",
                {{KwNew, "::new", 1, 1, 1, 5}, {KwInt, "int", 1, 7, 1, 9}, end(1, 9)}},
        LexCase{"GlobalOperator", "::operator delete",
                {{KwOperator, "::operator", 1, 1, 1, 10}, {KwDelete, "delete", 1, 12, 1, 17}, end(1, 17)}},
        LexCase{"SpacedQualifiedOperator", "A :: operator=",
                {{Identifier, "A", 1, 1, 1, 1}, {KwOperator, "::operator", 1, 3, 1, 13}, {Assign, "=", 1, 14, 1, 14}, end(1, 14)}},
        LexCase{"TemplateArgumentsSplitAName", "std::vector<int>::size_type",
                {{Identifier, "std::vector", 1, 1, 1, 11},
                 {Less, "<", 1, 12, 1, 12},
                 {KwInt, "int", 1, 13, 1, 15},
                 {Greater, ">", 1, 16, 1, 16},
                 {Identifier, "::size_type", 1, 17, 1, 27},
                 end(1, 27)}},
        // A name ending in "::" ends after its colons, not after the white
        // space read past them.
        LexCase{"PointerToMember", "int A::* p",
                {{KwInt, "int", 1, 1, 1, 3},
                 {Identifier, "A::", 1, 5, 1, 7},
                 {Star, "*", 1, 8, 1, 8},
                 {Identifier, "p", 1, 10, 1, 10},
                 end(1, 10)}},
        LexCase{"TrailingColonsBeforeLineEnd", "A::\n  *p",
                {{Identifier, "A::", 1, 1, 1, 3}, {Star, "*", 2, 3, 2, 3}, {Identifier, "p", 2, 4, 2, 4}, end(2, 4)}},
        LexCase{"Destructors", "X::~X x = ~mask; ~_Impl",
                {{Identifier, "X::~X", 1, 1, 1, 5},
                 {Identifier, "x", 1, 7, 1, 7},
                 {Assign, "=", 1, 9, 1, 9},
                 {Identifier, "~mask", 1, 11, 1, 15},
                 {Semicolon, ";", 1, 16, 1, 16},
                 {Identifier, "~_Impl", 1, 18, 1, 23},
                 end(1, 23)}},
        LexCase{"TildeBeforeNoName", "~ (x)",
                {{Tilde, "~", 1, 1, 1, 1},
                 {LParen, "(", 1, 3, 1, 3},
                 {Identifier, "x", 1, 4, 1, 4},
                 {RParen, ")", 1, 5, 1, 5},
                 end(1, 5)}},
        LexCase{"KeywordPrefixIsAName", "integer Int new_x",
                {{Identifier, "integer", 1, 1, 1, 7},
                 {Identifier, "Int", 1, 9, 1, 11},
                 {Identifier, "new_x", 1, 13, 1, 17},
                 end(1, 17)}},
        LexCase{"KeywordWithMoreIsAName", "int8 sizeof_ do A::",
                {{Identifier, "int8", 1, 1, 1, 4},
                 {Identifier, "sizeof_", 1, 6, 1, 12},
                 {KwDo, "do", 1, 14, 1, 15},
                 {Identifier, "A::", 1, 17, 1, 19},
                 end(1, 19)}},
        // Digits, "_" and "$" (GNU) inside names; a "$" may start one.
        LexCase{"DigitsUnderscoresAndDollarsInNames", "a1_b2 _x9 x$y $z$",
                {{Identifier, "a1_b2", 1, 1, 1, 5},
                 {Identifier, "_x9", 1, 7, 1, 9},
                 {Identifier, "x$y", 1, 11, 1, 13},
                 {Identifier, "$z$", 1, 15, 1, 17},
                 end(1, 17)}},
        LexCase{"QualifiedPiecesWithDigits", "ns1::Cls_2::f3(",
                {{Identifier, "ns1::Cls_2::f3", 1, 1, 1, 14}, {LParen, "(", 1, 15, 1, 15}, end(1, 15)}}),
    [](const auto& instance) { return std::string(instance.param.name); });

// A number runs on through digits, letters, dots and digit separators, and takes a sign only right
// after an exponent letter. So "0xE+1" is one number, while in "0XFFe1+1e+5" the "+" follows the
// digit 1 and ends the first number. In "7';'" the apostrophe before ";" is not a separator: it
// ends the number and opens a character literal.
INSTANTIATE_TEST_SUITE_P(
    Numbers, LexerTable,
    ::testing::Values(
        LexCase{"Suffixes", "0x1Fu 1.5e-3f 10UL 1.0L",
                {{Number, "0x1Fu", 1, 1, 1, 5},
                 {Number, "1.5e-3f", 1, 7, 1, 13},
                 {Number, "10UL", 1, 15, 1, 18},
                 {Number, "1.0L", 1, 20, 1, 23},
                 end(1, 23)}},
        // A number goes as far as the compiler's preprocessing number, valid
        // or not: no white space may be written into one.
        LexCase{"DotsGoOnInTheNumber", "1.2.3", {{Number, "1.2.3", 1, 1, 1, 5}, end(1, 5)}},
        LexCase{"DigitsRunningIntoANameAreOneNumber", "123abc;",
                {{Number, "123abc", 1, 1, 1, 6}, {Semicolon, ";", 1, 7, 1, 7}, end(1, 7)}},
        LexCase{"SignsAfterExponentsAndSeparators", "0x1p-3 1'000 0xE+1 7';'",
                {{Number, "0x1p-3", 1, 1, 1, 6},
                 {Number, "1'000", 1, 8, 1, 12},
                 {Number, "0xE+1", 1, 14, 1, 18},
                 {Number, "7", 1, 20, 1, 20},
                 {CharLiteral, "';'", 1, 21, 1, 23},
                 end(1, 23)}},
        LexCase{"HexEIsADigit", "0XFFe1+1e+5;",
                {{Number, "0XFFe1", 1, 1, 1, 6},
                 {Plus, "+", 1, 7, 1, 7},
                 {Number, "1e+5", 1, 8, 1, 11},
                 {Semicolon, ";", 1, 12, 1, 12},
                 end(1, 12)}},
        LexCase{"NumberAtEndOfInput", "x=42", {{Identifier, "x", 1, 1, 1, 1}, {Assign, "=", 1, 2, 1, 2}, {Number, "42", 1, 3, 1, 4}, end(1, 4)}},
        LexCase{"NumberBeforeLineEnd", "7\n;", {{Number, "7", 1, 1, 1, 1}, {Semicolon, ";", 2, 1, 2, 1}, end(2, 1)}},
        LexCase{"ExponentsAndSuffixRuns", "1e10 2.5E+3L 0xABCDEFul 3.f 12ULL 1.5e-3q",
                {{Number, "1e10", 1, 1, 1, 4},
                 {Number, "2.5E+3L", 1, 6, 1, 12},
                 {Number, "0xABCDEFul", 1, 14, 1, 23},
                 {Number, "3.f", 1, 25, 1, 27},
                 {Number, "12ULL", 1, 29, 1, 33},
                 {Number, "1.5e-3q", 1, 35, 1, 41},
                 end(1, 41)}}),
    [](const auto& instance) { return std::string(instance.param.name); });

// An empty '' is a BadToken. A character literal cut by a line end becomes a BadToken whose text
// gains a closing quote ("'ab'") and ends at (2,0), past the newline. A string broken by a line
// end yields no token when tokens follow, but yields a BadToken when only dropped characters
// follow. A string that the input ends in stays a StringLiteral as written.
INSTANTIATE_TEST_SUITE_P(
    Literals, LexerTable,
    ::testing::Values(
        LexCase{"CharLiterals", "'a' '\\'' '' 'b",
                {{CharLiteral, "'a'", 1, 1, 1, 3},
                 {CharLiteral, "'\\''", 1, 5, 1, 8},
                 {BadToken, "''", 1, 10, 1, 11},
                 {CharLiteral, "'b'", 1, 13, 1, 14},
                 end(1, 14)}},
        LexCase{"CharLiteralCutByLineEnd", "'ab\nx",
                {{BadToken, "'ab'", 1, 1, 2, 0}, {Identifier, "x", 2, 1, 2, 1}, end(2, 1)}},
        LexCase{"StringWithEscapedQuote", "\"a\\\"b\" c",
                {{StringLiteral, "\"a\\\"b\"", 1, 1, 1, 6}, {Identifier, "c", 1, 8, 1, 8}, end(1, 8)}},
        LexCase{"StringContinuedByBackslash", "\"abc\\ \n def\" x",
                {{StringLiteral, "\"abc\\ \n def\"", 1, 1, 2, 5}, {Identifier, "x", 2, 7, 2, 7}, end(2, 7)}},
        LexCase{"StringBrokenMidInputIsDropped", "\"abc\nx", {{Identifier, "x", 2, 1, 2, 1}, end(2, 1)}},
        LexCase{"StringBrokenAtTheEndSurfacesOnce", "x \"abc\n ` @\n",
                {{Identifier, "x", 1, 1, 1, 1}, {BadToken, "\"abc", 1, 3, 2, 0}, end(3, 0)}},
        LexCase{"StringOpenAtEndOfInput", "\"abc", {{StringLiteral, "\"abc", 1, 1, 1, 4}, end(1, 4)}},
        LexCase{"StringEndingInABackslash", "\"esc\\", {{StringLiteral, "\"esc\\", 1, 1, 1, 5}, end(1, 5)}}),
    [](const auto& instance) { return std::string(instance.param.name); });

// A line comment takes its newline and ends at column 0 of the next line, unless the input ends
// first. A block comment may span lines or be left open at the end.
INSTANTIATE_TEST_SUITE_P(
    Comments, LexerTable,
    ::testing::Values(
        LexCase{"LineCommentKeepsItsNewline", "// note\nx",
                {{LineComment, "// note\n", 1, 1, 2, 0}, {Identifier, "x", 2, 1, 2, 1}, end(2, 1)}},
        LexCase{"BlockCommentOverLines", "/* a\n * b **/x",
                {{BlockComment, "/* a\n * b **/", 1, 1, 2, 8}, {Identifier, "x", 2, 9, 2, 9}, end(2, 9)}},
        LexCase{"BlockCommentOpenAtEndOfInput", "/* open", {{BlockComment, "/* open", 1, 1, 1, 7}, end(1, 7)}},
        LexCase{"LineCommentAtEndOfInput", "x // c", {{Identifier, "x", 1, 1, 1, 1}, {LineComment, "// c", 1, 3, 1, 6}, end(1, 6)}}),
    [](const auto& instance) { return std::string(instance.param.name); });

// A directive runs through its newline unless a line comment starts on its line. Then the
// directive stops before "//" and keeps the blank before it, as "#define A 1 " ends at column 12.
// In the text, a CRLF becomes "\n" while positions still count lines.
INSTANTIATE_TEST_SUITE_P(
    Directives, LexerTable,
    ::testing::Values(
        LexCase{"LineCommentEndsTheDirective", "#define A 1 // one\n",
                {{Directive, "#define A 1 ", 1, 1, 1, 12}, {LineComment, "// one\n", 1, 13, 2, 0}, end(2, 0)}},
        LexCase{"BlockCommentOnTheLineStaysInside", "#define A /* one */ 2",
                {{Directive, "#define A /* one */ 2", 1, 1, 1, 21}, end(1, 21)}},
        // A comment over lines is one blank to the compiler: the line goes
        // on after it, up to its end or through a splice after it.
        LexCase{"BlockCommentOverLinesStaysInside", "#define X /* a\n b */ 2\n",
                {{Directive, "#define X /* a\n b */ 2\n", 1, 1, 3, 0}, end(3, 0)}},
        LexCase{"SpliceAfterACommentOverLines", "#define M /* a\n */ x \\\n y\nz",
                {{Directive, "#define M /* a\n */ x \\\n y\n", 1, 1, 4, 0}, {Identifier, "z", 4, 1, 4, 1}, end(4, 1)}},
        LexCase{"ContinuationLine", "#define A \\\n  2\nx",
                {{Directive, "#define A \\\n  2\n", 1, 1, 3, 0}, {Identifier, "x", 3, 1, 3, 1}, end(3, 1)}},
        LexCase{"BlankLineEndsAContinuedDirective", "#define X \\\n\nint y;",
                {{Directive, "#define X \\\n\n", 1, 1, 3, 0},
                 {KwInt, "int", 3, 1, 3, 3},
                 {Identifier, "y", 3, 5, 3, 5},
                 {Semicolon, ";", 3, 6, 3, 6},
                 end(3, 6)}},
        LexCase{"DirectiveAtEndOfInput", "#pragma once", {{Directive, "#pragma once", 1, 1, 1, 12}, end(1, 12)}},
        LexCase{"ContinuationAtEndOfInput", "#define A \\", {{Directive, "#define A \\", 1, 1, 1, 11}, end(1, 11)}},
        LexCase{"CommentOverLinesAtEndOfInput", "#if A /* x\ny */",
                {{Directive, "#if A /* x\ny */", 1, 1, 2, 4}, end(2, 4)}},
        LexCase{"ContinuationWithCrLf", "#define A \\\r\n 2\r\nx // c\r\n",
                {{Directive, "#define A \\\n 2\n", 1, 1, 3, 0},
                 {Identifier, "x", 3, 1, 3, 1},
                 {LineComment, "// c\n", 3, 3, 4, 0},
                 end(4, 0)}},
        // Comment markers inside literals of a directive are text.
        LexCase{"OpenCommentInAString", "#define OPEN \"/*\"\nint x;",
                {{Directive, "#define OPEN \"/*\"\n", 1, 1, 2, 0},
                 {KwInt, "int", 2, 1, 2, 3},
                 {Identifier, "x", 2, 5, 2, 5},
                 {Semicolon, ";", 2, 6, 2, 6},
                 end(2, 6)}},
        LexCase{"SlashesInAQuotedFileName", "#include \"a//b.h\" // c\n",
                {{Directive, "#include \"a//b.h\" ", 1, 1, 1, 18}, {LineComment, "// c\n", 1, 19, 2, 0}, end(2, 0)}},
        LexCase{"EscapedQuoteInAString", "#define S \"a\\\"//\" // c\n",
                {{Directive, "#define S \"a\\\"//\" ", 1, 1, 1, 18}, {LineComment, "// c\n", 1, 19, 2, 0}, end(2, 0)}},
        LexCase{"SlashInACharLiteral", "#define SLASH '/'// c\n",
                {{Directive, "#define SLASH '/'", 1, 1, 1, 17}, {LineComment, "// c\n", 1, 18, 2, 0}, end(2, 0)}},
        LexCase{"QuoteInAWideCharLiteral", "#define Q L'\"' // c\n",
                {{Directive, "#define Q L'\"' ", 1, 1, 1, 15}, {LineComment, "// c\n", 1, 16, 2, 0}, end(2, 0)}},
        // An apostrophe after a word or a digit opens no literal.
        LexCase{"ApostropheInProse", "#error don't /* c */\n",
                {{Directive, "#error don't /* c */\n", 1, 1, 2, 0}, end(2, 0)}},
        LexCase{"DigitSeparator", "#define N 1'000 // c\n",
                {{Directive, "#define N 1'000 ", 1, 1, 1, 16}, {LineComment, "// c\n", 1, 17, 2, 0}, end(2, 0)}},
        LexCase{"StringContinuedWithTheLine", "#define S \"a\\\n//\" // c\n",
                {{Directive, "#define S \"a\\\n//\" ", 1, 1, 2, 4}, {LineComment, "// c\n", 2, 5, 3, 0}, end(3, 0)}}),
    [](const auto& instance) { return std::string(instance.param.name); });

// Characters that start no token (@, the backquote, a lone backslash, control bytes, NUL) yield
// nothing and only separate their neighbours. A text made of them alone gives just the end token
// at (1,0).
INSTANTIATE_TEST_SUITE_P(
    StrayCharacters, LexerTable,
    ::testing::Values(
        LexCase{"AtSignMakesNoToken", "a@b", {{Identifier, "a", 1, 1, 1, 1}, {Identifier, "b", 1, 3, 1, 3}, end(1, 3)}},
        LexCase{"AtSignBackquoteBackslash", "@x `y \\ z",
                {{Identifier, "x", 1, 2, 1, 2}, {Identifier, "y", 1, 5, 1, 5}, {Identifier, "z", 1, 9, 1, 9}, end(1, 9)}},
        LexCase{"ControlCharacterOnly", std::string("\x01\x7f", 2), {end(1, 0)}},
        LexCase{"NulCharacter", std::string("a\0b", 3), {{Identifier, "a", 1, 1, 1, 1}, {Identifier, "b", 1, 3, 1, 3}, end(1, 3)}},
        // Bytes above 0x7F are name characters: UTF-8 names stay whole.
        LexCase{"Utf8Name", "caf\xC3\xA9 = 1;",
                {{Identifier, "caf\xC3\xA9", 1, 1, 1, 5},
                 {Assign, "=", 1, 7, 1, 7},
                 {Number, "1", 1, 9, 1, 9},
                 {Semicolon, ";", 1, 10, 1, 10},
                 end(1, 10)}},
        LexCase{"HighBytesAlone", "\xFF\xFE;", {{Identifier, "\xFF\xFE", 1, 1, 1, 2}, {Semicolon, ";", 1, 3, 1, 3}, end(1, 3)}},
        LexCase{"HighBytesInLiteralsAndComments", "\"\xE2\x82\xAC\" // \xE2\x82\xAC\n",
                {{StringLiteral, "\"\xE2\x82\xAC\"", 1, 1, 1, 5}, {LineComment, "// \xE2\x82\xAC\n", 1, 7, 2, 0}, end(2, 0)}}),
    [](const auto& instance) { return std::string(instance.param.name); });

// What the compiler reads before it makes tokens: raw strings whole, line
// splices joining their two sides, digraphs and trigraphs as the
// punctuators they stand for, each token's text as written.
INSTANTIATE_TEST_SUITE_P(
    EarlyPhases, LexerTable,
    ::testing::Values(
        LexCase{"RawStringOverLines", "s = R\"x(a)\"\n\\\n)x\";",
                {{Identifier, "s", 1, 1, 1, 1},
                 {Assign, "=", 1, 3, 1, 3},
                 {StringLiteral, "R\"x(a)\"\n\\\n)x\"", 1, 5, 3, 3},
                 {Semicolon, ";", 3, 4, 3, 4},
                 end(3, 4)}},
        LexCase{"RawStringPrefixes", "u8R\"(a)\" LR\"(b)\" R2\"c\"",
                {{StringLiteral, "u8R\"(a)\"", 1, 1, 1, 8},
                 {StringLiteral, "LR\"(b)\"", 1, 10, 1, 16},
                 {Identifier, "R2", 1, 18, 1, 19},
                 {StringLiteral, "\"c\"", 1, 20, 1, 22},
                 end(1, 22)}},
        LexCase{"SpliceInsideNumberAndOperator", "x = 1\\\n2 &\\\n& y",
                {{Identifier, "x", 1, 1, 1, 1},
                 {Assign, "=", 1, 3, 1, 3},
                 {Number, "1\\\n2", 1, 5, 2, 1},
                 {AndAnd, "&\\\n&", 2, 3, 3, 1},
                 {Identifier, "y", 3, 3, 3, 3},
                 end(3, 3)}},
        LexCase{"SpliceInsideName", "in\\ \nt x",
                {{Identifier, "in\\ \nt", 1, 1, 2, 1}, {Identifier, "x", 2, 3, 2, 3}, end(2, 3)}},
        LexCase{"SpliceBetweenTokensSeparates", "a \\\n b",
                {{Identifier, "a", 1, 1, 1, 1}, {Identifier, "b", 2, 2, 2, 2}, end(2, 2)}},
        LexCase{"LineCommentGoesOnAfterASplice", "// a \\\nb\nc",
                {{LineComment, "// a \\\nb\n", 1, 1, 3, 0}, {Identifier, "c", 3, 1, 3, 1}, end(3, 1)}},
        LexCase{"Digraphs", "a<:1:> = <%2%>;",
                {{Identifier, "a", 1, 1, 1, 1},
                 {LBracket, "<:", 1, 2, 1, 3},
                 {Number, "1", 1, 4, 1, 4},
                 {RBracket, ":>", 1, 5, 1, 6},
                 {Assign, "=", 1, 8, 1, 8},
                 {LBrace, "<%", 1, 10, 1, 11},
                 {Number, "2", 1, 12, 1, 12},
                 {RBrace, "%>", 1, 13, 1, 14},
                 {Semicolon, ";", 1, 15, 1, 15},
                 end(1, 15)}},
        LexCase{"LessBeforeColonsOfAName", "v<::n> a<::>",
                {{Identifier, "v", 1, 1, 1, 1},
                 {Less, "<", 1, 2, 1, 2},
                 {Identifier, "::n", 1, 3, 1, 5},
                 {Greater, ">", 1, 6, 1, 6},
                 {Identifier, "a", 1, 8, 1, 8},
                 {LBracket, "<:", 1, 9, 1, 10},
                 {RBracket, ":>", 1, 11, 1, 12},
                 end(1, 12)}},
        LexCase{"PercentColonIsADirective", "%:define X 1\nx",
                {{Directive, "%:define X 1\n", 1, 1, 2, 0}, {Identifier, "x", 2, 1, 2, 1}, end(2, 1)}},
        LexCase{"Trigraphs", "?\?=define X\na?\?(1?\?) ?\?!= b?\?!?\?!c ?\?' ?\?-d ?\?<?\?> ??x",
                {{Directive, "?\?=define X\n", 1, 1, 2, 0},
                 {Identifier, "a", 2, 1, 2, 1},
                 {LBracket, "?\?(", 2, 2, 2, 4},
                 {Number, "1", 2, 5, 2, 5},
                 {RBracket, "?\?)", 2, 6, 2, 8},
                 {PipeAssign, "?\?!=", 2, 10, 2, 13},
                 {Identifier, "b", 2, 15, 2, 15},
                 {OrOr, "?\?!?\?!", 2, 16, 2, 21},
                 {Identifier, "c", 2, 22, 2, 22},
                 {Caret, "?\?'", 2, 24, 2, 26},
                 {Tilde, "?\?-", 2, 28, 2, 30},
                 {Identifier, "d", 2, 31, 2, 31},
                 {LBrace, "?\?<", 2, 33, 2, 35},
                 {RBrace, "?\?>", 2, 36, 2, 38},
                 {Question, "?", 2, 40, 2, 40},
                 {Question, "?", 2, 41, 2, 41},
                 {Identifier, "x", 2, 42, 2, 42},
                 end(2, 42)}}),
    [](const auto& instance) { return std::string(instance.param.name); });

// Where the splices between and inside tokens stand, and what the lexer
// refuses: splices in comments, literals and directives are none of its,
// and neither are quotes and stray characters there, digit separators or
// UTF-8 names.
TEST(Lexer, KeepsSplicePlacesAndRefusesWhatItCannotKeep)
{
    // The lexer keeps two splices: the backslash at (1,3) after "a " and the one at (2,6) inside
    // the number "1\\\n2". The other three sit in a line comment, a string and a directive. The
    // rest of the text must pass with no refusal: a quote and @ in a block comment, an apostrophe,
    // $ and a backquote in an #error line, a digit separator, a UTF-8 name, ".*", "->*", fold
    // expressions, and "c." with "~" on the next line.
    const std::string text = "a \\\nb = 1\\\n2; // c \\\n d\n\"e\\\nf\";\n#define G \\\n 1\n"
                             "#error don't $ `\n/* \" ' @ */ caf\xC3\xA9 = 1'000 + '\\'' + u8\"$\";\n"
                             "x = a.*p + b->*q + (... * n) + (n * ...) + 1. * 2 + c.\n  ~T();\n";
    Cpp::Lexer lexer{std::string_view(text)};
    while (lexer.nextToken().kind() != Cpp::EndOfInput)
    {
    }
    // Each kept splice is recorded at the position of its backslash, in text order.
    EXPECT_EQ(lexer.lineSplices(), (std::vector<Base::Position>{{1, 3}, {2, 6}}));
    EXPECT_TRUE(lexer.refusals().empty());

    const struct
    {
        std::string text;
        Base::Position at;
        int id;
    } refused[] = {
        {"x;\ns = R\"(a\";", {2, 5}, UnreadableRawString},
        {"s = R\"abcdefghijklmnopq(a)abcdefghijklmnopq\";", {1, 5}, UnreadableRawString},
        {"s = R\"a b(x)a b\";", {1, 5}, UnreadableRawString},
        {"x = 1?\?/\n2;", {1, 6}, UnreadableTrigraph},
        {"s = \"a?\?/\"b\";", {1, 7}, UnreadableTrigraph},
        {"c = '?\?'';", {1, 6}, UnreadableTrigraph},
        {"// a ?\?/\nb", {1, 1}, UnreadableTrigraph},
        {"#define A ?\?/\n 1", {1, 11}, UnreadableTrigraph},
        // The passes write tokens: a character that is none, or a quote
        // that closes nothing, would be lost or joined to another token.
        {"x = a@b;", {1, 6}, UnreadableCharacter},
        {"int\n@ x;", {2, 1}, UnreadableCharacter},
        {"f(`)", {1, 3}, UnreadableCharacter},
        {"a \\ b", {1, 3}, UnreadableCharacter},
        {std::string("a\0b", 3), {1, 2}, UnreadableCharacter},
        {"x\x01y", {1, 2}, UnreadableCharacter},
        {"s = \"open;\nt = 1;", {1, 5}, UnreadableLiteral},
        {"s = \"open at the end\n", {1, 5}, UnreadableLiteral},
        {"c = 'x;\nd;", {1, 5}, UnreadableLiteral},
        {"c = '';", {1, 5}, UnreadableLiteral},
        // Where the member's name belongs a "*" apart from the "." or "->"
        // could be joined to it as ".*" or "->*".
        {"x = a. *p;", {1, 6}, StarAfterMemberAccess},
        {"e,.\n*/;", {1, 3}, StarAfterMemberAccess},
        {"x = p->\n  *q;", {1, 6}, StarAfterMemberAccess},
    };
    for (const auto& c : refused)
    {
        Cpp::Lexer refusing{std::string_view(c.text)};
        while (refusing.nextToken().kind() != Cpp::EndOfInput)
        {
        }
        // ASSERT so that refusals()[0] below is in range; a second refusal for the same text also
        // fails here.
        ASSERT_EQ(refusing.refusals().size(), 1u) << c.text;
        EXPECT_EQ(refusing.refusals()[0].position, c.at) << c.text;
        EXPECT_EQ(refusing.refusals()[0].id, c.id) << c.text;
    }
}

// The end token stands at (1,0) when no token came, even after several lines of white space. A
// lone "\r" ends a line, and "\r\n" ends one line, not two.
INSTANTIATE_TEST_SUITE_P(
    EndOfInput, LexerTable,
    ::testing::Values(LexCase{"Empty", "", {end(1, 0)}},
                      LexCase{"WhiteSpaceOnly", "  \n\t \r\n", {end(1, 0)}},
                      // The end token stands where the last token ended.
                      LexCase{"AfterTrailingWhiteSpace", "x  \n\n", {{Identifier, "x", 1, 1, 1, 1}, end(1, 1)}},
                      LexCase{"AfterDroppedCharacters", "x @", {{Identifier, "x", 1, 1, 1, 1}, end(1, 1)}},
                      LexCase{"CarriageReturnsAreLineEnds", "a\r\nb\rc",
                              {{Identifier, "a", 1, 1, 1, 1},
                               {Identifier, "b", 2, 1, 2, 1},
                               {Identifier, "c", 3, 1, 3, 1},
                               end(3, 1)}}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(Lexer, EveryPunctuatorByItself)
{
    // Each punctuator alone must lex to one token of its own kind spanning columns 1 to its
    // length. "<=>" is expected as one LessEqual token with its full three-character text.
    const std::vector<std::pair<const char*, int>> punctuators = {
        {";", Semicolon},    {":", Colon},         {",", Comma},          {"(", LParen},
        {")", RParen},       {"{", LBrace},        {"}", RBrace},         {"=", Assign},
        {"*", Star},         {"&", Amp},           {"[", LBracket},       {"]", RBracket},
        {"/", Slash},        {".", Dot},           {"+", Plus},           {"-", Minus},
        {"!", Not},          {"~", Tilde},         {"->", Arrow},         {"++", PlusPlus},
        {"--", MinusMinus},  {"%", Percent},       {"<<", ShiftLeft},     {">>", ShiftRight},
        {"<", Less},         {">", Greater},       {"<=", LessEqual},     {">=", GreaterEqual},
        {"==", Equal},       {"!=", NotEqual},     {"^", Caret},          {"|", Pipe},
        {"*=", StarAssign},  {"/=", SlashAssign},  {"%=", PercentAssign}, {"+=", PlusAssign},
        {"-=", MinusAssign}, {"<<=", ShiftLeftAssign}, {">>=", ShiftRightAssign}, {"&=", AmpAssign},
        {"^=", CaretAssign}, {"|=", PipeAssign},   {"&&", AndAnd},        {"||", OrOr},
        {"?", Question},     {".*", DotStar},      {"->*", ArrowStar},
        {"<=>", LessEqual}};
    // Pins the table's size, so an entry lost from the list fails here instead of going untested.
    ASSERT_EQ(punctuators.size(), 48u);
    for (const auto& [text, kind] : punctuators)
    {
        // The length gives the end column: "->*" runs from 1 to 3 and its end token stands at
        // (1,3).
        const int length = static_cast<int>(std::string(text).size());
        expectTokens(text, {{kind, text, 1, 1, 1, length}, end(1, length)});
    }
}

TEST(Lexer, EveryKeywordHasItsKind)
{
    // 63 keywords in the order of their kinds; each must lex alone to its keyword token and the
    // end token.
    const char* const keywords[] = {
        "class",    "struct",       "public",     "private",     "protected",        "virtual",  "namespace",
        "using",    "const",        "mutable",    "volatile",    "static",           "inline",   "explicit",
        "signed",   "unsigned",     "auto",       "register",    "friend",           "typedef",  "typename",
        "enum",     "union",        "static_cast", "dynamic_cast", "const_cast",     "reinterpret_cast",
        "template", "operator",     "asm",        "new",         "delete",           "throw",    "sizeof",
        "typeid",   "this",         "export",     "extern",      "true",             "false",    "if",
        "else",     "for",          "do",         "while",       "try",              "catch",    "switch",
        "case",     "default",      "continue",   "break",       "goto",             "return",   "char",
        "wchar_t",  "bool",         "short",      "int",         "long",             "float",    "double",
        "void"};
    // The table runs from 53 to 116 in this order, leaving out 95.
    int kind = KwClass;
    for (const char* keyword : keywords)
    {
        const std::vector<Trn::Token> tokens = lexAll(keyword);
        ASSERT_EQ(tokens.size(), 2u) << keyword;
        EXPECT_EQ(tokens[0].kind(), kind) << keyword;
        EXPECT_TRUE(isKeywordKind(tokens[0].kind())) << keyword;
        // The kind climbs by one per keyword except after "else", where one value is skipped, so
        // "for" is expected at KwElse + 2.
        kind += kind == KwElse ? 2 : 1;
    }
    // Shows the loop reached exactly KwVoid, so no keyword was skipped or counted twice.
    EXPECT_EQ(kind, KwVoid + 1);
}

TEST(Lexer, TokenValues)
{
    // Six tokens: the name, the string, the char literal, "Cls" and "::operator" split apart, and
    // the end token.
    const std::vector<Trn::Token> tokens = lexAll("name \"a\\tb\" '\\n' Cls::operator");
    ASSERT_EQ(tokens.size(), 6u);
    std::string text;
    // value writes into the variable passed: the identifier's name, the string's unescaped content
    // (the "\t" becomes a tab) and the char literal's character.
    tokens[0].value(text);
    EXPECT_EQ(text, "name");
    tokens[1].value(text);
    EXPECT_EQ(text, "a\tb");
    char c = 0;
    tokens[2].value(c);
    EXPECT_EQ(c, '\n');
    // The identifier half of a split name carries no value.
    EXPECT_EQ(tokens[3].valueType(), Trn::Token::None);
    // The "::operator" keyword token carries no value either.
    EXPECT_EQ(tokens[4].valueType(), Trn::Token::None);
}

// The value of a literal is its text between the quotes, unescaped; a
// literal the input ends in has everything after its opening quote.
TEST(Lexer, LiteralValues)
{
    // Five literals and the end token. The third string is continued by a splice, and the last is
    // left open at the end of the input after a backslash.
    const std::vector<Trn::Token> tokens = lexAll("\"a\\tb\" \"plain\" \"line\\\nnext\" '\\\\' \"open\\");
    ASSERT_EQ(tokens.size(), 6u);
    const char* const values[] = {"a\tb", "plain", "line\nnext"};
    for (std::size_t i = 0; i < 3; ++i)
    {
        std::string value;
        // A splice inside a string drops its backslash but keeps the newline in the value, so
        // "line\\\nnext" gives "line\nnext".
        tokens[i].value(value);
        EXPECT_EQ(value, values[i]) << tokens[i].text();
    }
    char c = 0;
    // The escaped backslash gives one backslash character.
    tokens[3].value(c);
    EXPECT_EQ(c, '\\');
    std::string open;
    tokens[4].value(open);
    EXPECT_EQ(open, "open") << "a backslash the input ends with escapes nothing";
}

TEST(Lexer, EndOfInputRepeatsTheSameToken)
{
    // The white space and line end after "x" do not move the end token: it stands at (1,1), where
    // "x" ended.
    std::istringstream source("x  \n ");
    Lexer lexer(source);
    lexer.nextToken();
    const Trn::Token first = lexer.nextToken();
    EXPECT_EQ(first, Trn::Token(EndOfInput, Base::Position(1, 1), Base::Position(1, 1)));
    // Every later call returns an equal end token, so callers may keep asking past the end.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lexer.nextToken(), first);
}

TEST(Lexer, PrintShowsTheNextPosition)
{
    std::istringstream source("ab\ncd");
    Lexer lexer(source);
    lexer.nextToken();
    lexer.nextToken();
    std::ostringstream out;
    lexer.print(out);
    EXPECT_EQ(out.str(), "line:\t2\tcol:\t2\tlastlinecol:\t0\n");
}

// Maps a token position (after a character) back to that character's
// offset in the text.
class Offsets
{
public:
    // lineStarts_[k] is the offset of the first character of line k+1, so "ab\ncd" gives {0, 3}.
    explicit Offsets(const std::string& text)
    {
        lineStarts_.push_back(0);
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n')
                lineStarts_.push_back(i + 1);
    }

    // The offset just past the character a position stands after.
    std::size_t after(const Base::Position& p) const { return lineStarts_[p.line() - 1] + p.column(); }

private:
    std::vector<std::size_t> lineStarts_;
};

// Random text of the given characters, stray ones and high bytes included.
std::string randomText(std::mt19937& random, const std::string& alphabet, std::size_t length)
{
    // Uniform over indexes, so a character listed twice is drawn twice as often. The alphabet must
    // not be empty, because its size minus one is the upper bound.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text += alphabet[pick(random)];
    return text;
}

// Over text without quotes, comments, directives or "::", every token's text
// is exactly the source between its positions, and what lies between tokens
// is only white space, line splices and the characters the lexer drops, each
// of which it refuses at its place: nothing is lost without a sign and
// nothing moves.
TEST(Lexer, TokensSitExactlyWhereTheirTextIs)
{
    // Letters, digits, white space, single colons, most punctuator characters, the stray
    // characters and three high bytes. There are no quotes, no "/" and no "#".
    const std::string alphabet = std::string("ab_Z09 \n\t.;+-<>=!&|*%^~?()[]{},$@`\\\x01\x80\xC3\xFF") + ':';
    // White space, the stray characters, and the digits and dot of a
    // number that runs into a name ("1.5ab").
    const std::string stray = std::string("@`\\\x01");
    const std::string droppable = " \n\t" + stray + "0123456789.";
    // A fixed seed makes every run lex the same 200 texts, and the trace names the text that
    // failed.
    std::mt19937 random(4711);
    for (int round = 0; round < 200; ++round)
    {
        std::string text = randomText(random, alphabet, 60);
        // One colon alone is a token of its own; keep colons single.
        for (std::size_t i = 1; i < text.size(); ++i)
            if (text[i] == ':' && text[i - 1] == ':')
                text[i] = ' ';
        SCOPED_TRACE(text);
        const Offsets offsets(text);
        Lexer lexer{std::string_view(text)};
        std::vector<Trn::Token> tokens;
        while (tokens.empty() || tokens.back().kind() != EndOfInput)
            tokens.push_back(lexer.nextToken());
        std::set<std::size_t> refused;
        // Refusal and splice positions stand after their character, so after() - 1 gives that
        // character's offset, the same key the gap check looks up.
        for (const Lexer::Refusal& refusal : lexer.refusals())
            refused.insert(offsets.after(refusal.position) - 1);
        std::set<std::size_t> splices;
        for (const Base::Position& splice : lexer.lineSplices())
            splices.insert(offsets.after(splice) - 1);
        // The offset just past the previous token's last character; 0 before the first token.
        std::size_t covered = 0;
        for (const Trn::Token& token : tokens)
        {
            // The end token counts as starting at the text's size, so the gap after the last token
            // is checked too.
            const std::size_t first = token.kind() == EndOfInput ? text.size() : offsets.after(token.start()) - 1;
            // Tokens come in text order and never overlap.
            ASSERT_LE(covered, first);
            for (std::size_t i = covered; i < first; ++i)
            {
                EXPECT_TRUE(droppable.find(text[i]) != std::string::npos) << "lost character at offset " << i;
                // White space, digits and dots may vanish with no refusal, and so may a backslash
                // recorded as a splice. Any other stray character needs a refusal at exactly its
                // offset.
                const bool stays = stray.find(text[i]) == std::string::npos || splices.count(i) != 0;
                EXPECT_TRUE(stays || refused.count(i) == 1) << "character at offset " << i << " lost without a refusal";
            }
            if (token.kind() == EndOfInput)
                break;
            const std::size_t past = offsets.after(token.end());
            // The token's text must equal the source between its positions: nothing dropped from
            // it, nothing added.
            EXPECT_EQ(text.substr(first, past - first), token.text());
            covered = past;
        }
    }
}

// Any bytes at all: the lexer ends, tokens come in order, and only the end
// token has an empty text.
TEST(Lexer, AnyBytesLexSafely)
{
    // All 256 byte values for odd rounds. Even rounds draw from colons, quotes, "#", slashes, a
    // star, a backslash, a newline and a blank plus "ab~0x", which open literals, comments,
    // directives and splices far more often.
    std::string alphabet;
    for (int c = 0; c < 256; ++c)
        alphabet += static_cast<char>(c);
    const std::string cpp = "::\"'#//*\\\n ";
    std::mt19937 random(815);
    for (int round = 0; round < 300; ++round)
    {
        const std::string text = randomText(random, round % 2 ? alphabet : cpp + "ab~0x", 80);
        // The position before the first character, where the end token of an empty text stands.
        Base::Position last(1, 0);
        for (const Trn::Token& token : lexAll(text))
        {
            // Starts never go backward and each token ends at or after its start; lexAll's cap
            // also fails any text the lexer never finishes.
            EXPECT_FALSE(token.start() < last);
            EXPECT_FALSE(token.end() < token.start());
            // Identifiers included: an identifier node refuses an empty name.
            EXPECT_EQ(token.text().empty(), token.kind() == EndOfInput);
            last = token.end();
        }
    }
}

// A lexer over a text in memory reads it in place (copying only a text with
// CRs); it gives exactly the tokens a lexer over the same text as a stream
// gives, whether its tokens copy their texts or view them.
TEST(Lexer, TextInMemoryLexesAsItsStream)
{
    // Includes "\r", so some texts hold CRs, plus quotes, "::", "#", comment marks and
    // backslashes, so every kind of token turns up.
    const std::string alphabet = "ab_0x1.e+:: \"'#//*\\\n\r\t;<>=-~";
    std::mt19937 random(2718);
    for (int round = 0; round < 200; ++round)
    {
        const std::string text = randomText(random, alphabet, 80);
        SCOPED_TRACE(text);
        // One lexer uses its default token texts and the other views the text. Call by call, each
        // must return the token the stream lexer gave, end token included.
        Lexer inPlace{std::string_view(text)};
        Lexer viewing(std::string_view(text), Lexer::TokenTexts::Viewed);
        for (const Trn::Token& expected : lexAll(text))
        {
            ASSERT_EQ(inPlace.nextToken(), expected);
            ASSERT_EQ(viewing.nextToken(), expected);
        }
    }
}

// Over real source, the three ways of lexing agree token for token, and
// each token's text is the source between its positions, except where the
// lexer puts a text together (a name joined over blanks after "::", a
// character literal closed by a quote the source lacks).
TEST(Lexer, SampleSourcesLexInPlace)
{
    for (const SampleSource& sample : sampleSources())
    {
        SCOPED_TRACE(sample.name);
        const std::string& text = sample.text;
        // With no "\r", every line end is one character in both the source and the token texts, so
        // offsets from positions line up with the text.
        ASSERT_EQ(text.find('\r'), std::string::npos);
        const Offsets offsets(text);
        Lexer copying{std::string_view(text)};
        Lexer viewing(std::string_view(text), Lexer::TokenTexts::Viewed);
        for (const Trn::Token& token : lexAll(text))
        {
            ASSERT_EQ(copying.nextToken(), token);
            ASSERT_EQ(viewing.nextToken(), token);
            // BadToken is skipped as well, since a broken character literal also gains a closing
            // quote, as "'ab'" does above.
            if (token.kind() == EndOfInput || token.kind() == CharLiteral || token.kind() == BadToken
                || token.text().find("::") != std::string_view::npos)
                continue;
            const std::size_t first = offsets.after(token.start()) - 1;
            EXPECT_EQ(text.substr(first, offsets.after(token.end()) - first), token.text());
        }
    }
}

// Tokens that view their texts take copies when asked and then outlive the
// text: a name joined over blanks, literals with values, a long comment.
TEST(Lexer, ViewedTokensOutliveTheirTextOnceTheyOwnIt)
{
    // Held by a unique_ptr so the string can be freed while tokens made from it live on. It holds
    // a joined name, "::operator", a long block comment, two strings, a char literal and a
    // directive.
    auto text = std::make_unique<std::string>(
        "A:: B x::operator /* a comment longer than a few words */ \"a string\\n\" \"s\" 'c' #define LONG_MACRO 1\n");
    // The stream lexer reads from its own copy, so these expected tokens do not depend on *text.
    const std::vector<Trn::Token> expected = lexAll(*text);
    std::vector<Trn::Token> owned;
    {
        // The viewing lexer lives in an inner scope and is gone before the text is freed.
        Lexer lexer(std::string_view(*text), Lexer::TokenTexts::Viewed);
        for (Trn::Token token = lexer.nextToken();; token = lexer.nextToken())
        {
            // Called on every token, the end token included, before the copy goes into owned.
            token.ownText();
            owned.push_back(token);
            if (token.kind() == EndOfInput)
                break;
        }
    }
    // With the string freed, the comparison reads every token's text again; it can only match if
    // each token holds its own copy.
    text.reset();
    EXPECT_EQ(owned, expected);
}

} // namespace
