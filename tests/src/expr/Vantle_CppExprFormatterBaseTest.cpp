#include "Cpp_TokenKind.h"
#include "EngineText.h"
#include "IndentSettings.h"
#include "Pellam_ITextDocStream.h"
#include "Pellam_OIndentStream.h"
#include "Vantle_CppExprFormatterBase.h"
#include "VantleConstants.h"
#include "WhiteSpaceValue.h"
#include "support/SchemeFragment.h"
#include "support/TokenInvariant.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

using Vantle::CppExprFormatterBase;

namespace {

// Where a laid-out text goes: a line that already holds column characters,
// under indent, tab size 4, white space written as it comes.
IndentSettings at(int column, const std::string& indent = "")
{
    return IndentSettings(indent, false, 0, 4, 1, column);
}

WhiteSpaceValue value(const std::string& text)
{
    return WhiteSpaceValue(true, text);
}

struct ListCase
{
    std::string text;
    int separator;
    WhiteSpaceValue before;
    WhiteSpaceValue after;
    IndentSettings like;
    std::string expected;
};

std::ostream& operator<<(std::ostream& out, const ListCase& c)
{
    return out << '"' << c.text << '"';
}

} // namespace

TEST(CppExprFormatterBase, FormatListReSpacesTheSeparatorsOutsideBrackets)
{
    const CppExprFormatterBase formatter(schemeOf({}));
    const std::vector<ListCase> cases = {
        {"x , y", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(0), "x, y"},
        {"x , y", Cpp::Comma, EMPTY_WS, EMPTY_WS, at(0), "x , y"},
        {"x ,y", Cpp::Comma, EMPTY_WS, SPACE_WS, at(0), "x , y"},
        // Separators inside parentheses, brackets, braces or angle brackets
        // stay as they are; "<" counts also where it compares.
        {"f(a,b),c", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(0), "f(a,b), c"},
        {"a[i,j],{b,c},d", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(0), "a[i,j], {b,c}, d"},
        // "<" and ">" are brackets where they enclose a template's
        // arguments, as the line wrapper reads them; a comparison leaves
        // the separators after it at the list's level.
        {"a < b,c", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(0), "a < b, c"},
        {"a > b,c", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(0), "a > b, c"},
        {"f<a,b>(x),c", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(0), "f<a,b>(x), c"},
        {"a < b,c > d", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(0), "a < b,c > d"},
        {"A<B<c,d>>,e", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(0), "A<B<c,d>>, e"},
        {"a >> b,c", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(0), "a >> b, c"},
        // A separator that ends the text gets the after value at the end.
        {"a ,  ", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(0), "a, "},
        // Base-class and member-initializer lists use ":".
        {": B(x), C(y)", Cpp::Colon, EMPTY_WS, SPACE_WS, at(4), ": B(x), C(y)"},
        {"  :   m(1)", Cpp::Colon, NO_SPACE_WS, value("\n"), at(4, "    "), ":\n    m(1)"},
        // A line comment after a separator keeps its place and its line end.
        {"a, // first\n   b", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(2, "  "), "a, // first\n  b"},
        // A preprocessor line after a separator always starts a line.
        {"a, #if X\n b", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(2, "  "), "a,\n#if X\n  b"},
        // A block comment after a separator that leads the next element on
        // its line is spaced as that element, in a list kept on one line;
        // its continuation lines stay where they stand against its first
        // line. One that ends its line keeps the white space before it, as
        // does one in a list that breaks after every separator.
        {"a,\n   /* one\n      two */ b", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(0), "a, /* one\n      two */ b"},
        {"a,\n   /* one */\nb", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(0), "a,\n/* one */\nb"},
        {"a,\n   /* one */ b", Cpp::Comma, NO_SPACE_WS, value("\n"), at(0), "a,\n/* one */ b"},
        // Characters that the lexer drops (the "@" of "@ab") keep their
        // place: white space after them would make them a token.
        {"a,@ab ,b", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(0), "a,@ab, b"},
        {"", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(0), ""},
    };
    for (const ListCase& c : cases)
    {
        const std::string result = formatter.formatList(c.text, c.separator, c.before, c.after, c.like);
        EXPECT_EQ(result, c.expected) << c;
        EXPECT_TRUE(sameTokens(c.text, result));
    }
}

TEST(CppExprFormatterBase, FormatAlignedListPutsEveryElementUnderTheFirst)
{
    const CppExprFormatterBase formatter(schemeOf({}));
    const std::vector<ListCase> cases = {
        // One element per line, each at the column of the first.
        {"a,b,c", Cpp::Comma, EMPTY_WS, NEWLINE_WS, at(4), "a,\n    b,\n    c"},
        {"first, second", Cpp::Comma, NO_SPACE_WS, NEWLINE_WS, at(10, "\t"), "first,\n\t      second"},
        // Leading separators: the element stays at the column of the first.
        {"a,b,c", Cpp::Comma, NEWLINE_WS, SPACE_WS, at(4), "a\n  , b\n  , c"},
        {"a,b", Cpp::Comma, NEWLINE_WS, NEWLINE_WS, at(4), "a\n    ,\n    b"},
        // The main pass hands over the text between two elements, with its
        // indent at the alignment column.
        {" ,  ", Cpp::Comma, NO_SPACE_WS, NEWLINE_WS, at(9, "      "), ",\n"},
        {", ", Cpp::Comma, NEWLINE_WS, SPACE_WS, at(9, "      "), "\n    , "},
        // Without line breaks it is formatList.
        {"a ,b", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(0), "a, b"},
        {"f(a,b),c", Cpp::Comma, NO_SPACE_WS, NEWLINE_WS, at(2), "f(a,b),\n  c"},
        // Comments and preprocessor lines after a separator.
        {"a, // c\n b", Cpp::Comma, NO_SPACE_WS, NEWLINE_WS, at(0), "a, // c\nb"},
        {"a, #if X\n b", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(0), "a,\n#if X\nb"},
        {"a,@ab", Cpp::Comma, NO_SPACE_WS, NEWLINE_WS, at(0), "a,@ab"},
        {"", Cpp::Comma, NO_SPACE_WS, NEWLINE_WS, at(0), ""},
        // An element after a "//" comment still starts under the first.
        {"a, // c\nb", Cpp::Comma, NO_SPACE_WS, NEWLINE_WS, at(4, "  "), "a, // c\n    b"},
        // The text was laid out where the list starts: a continuation line
        // deeper than the indent lines up with its element (here the
        // arguments of a call inside it) and moves with it; one at the
        // indent stays there.
        {"a, g(x,\n       y)", Cpp::Comma, NO_SPACE_WS, NEWLINE_WS, at(2, "  "), "a,\n  g(x,\n    y)"},
        {"g(x,\n    y), a", Cpp::Comma, NO_SPACE_WS, NEWLINE_WS, at(2, "  "), "g(x,\n    y),\n  a"},
        {"a, b +\n  c", Cpp::Comma, NO_SPACE_WS, NEWLINE_WS, at(2, "  "), "a,\n  b +\n  c"},
        {"a, b /* x\n         y */", Cpp::Comma, NO_SPACE_WS, NEWLINE_WS, at(2, "  "), "a,\n  b /* x\n      y */"},
        // A list kept on one line: an element that a "//" comment or a
        // directive puts on a new line stands under the first element, and
        // so does its text in each branch of a conditional.
        {"a, // c\nb", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(4, "  "), "a, // c\n    b"},
        {"a, #if X\n b", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(4, "  "), "a,\n#if X\n    b"},
        {"a,\n#if X\n  b\n#else\n  c\n#endif\n", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(4, "  "),
         "a,\n#if X\n    b\n#else\n    c\n#endif\n"},
        // A separator that starts a line after a "//" comment (a list
        // written separator first) stands under the first element and is
        // joined by the next element.
        {"a // c\n , b\n , d", Cpp::Comma, NO_SPACE_WS, NEWLINE_WS, at(4, "  "), "a // c\n    , b,\n    d"},
        // The line after a "//" comment that follows an element's code
        // continues the element in its column, in a list kept on one line
        // too; the element after it keeps the line the author gave it. A
        // comment that leads an element breaks nothing.
        {"a, b ? c // d\n  : e,\n f, g", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(4, "  "),
         "a, b ? c // d\n       : e,\n    f, g"},
        {"a, // c\n b,\n f", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(4, "  "), "a, // c\n    b, f"},
        // The first element's column is that of its code's line: a comment
        // that leads the code on its line counts, one on a line before it
        // does not.
        {"/* c */ a, b", Cpp::Comma, NO_SPACE_WS, NEWLINE_WS, at(4, "  "), "/* c */ a,\n    b"},
        {"// c\n  a, b", Cpp::Comma, NO_SPACE_WS, NEWLINE_WS, at(4, "  "), "// c\n  a,\n  b"},
        // A block comment that ends the separator's line trails the element
        // before it; the next element starts under the first.
        {"a, /* c */\nb", Cpp::Comma, NO_SPACE_WS, NEWLINE_WS, at(4, "  "), "a, /* c */\n    b"},
        {"a,  /* c */\n b, d", Cpp::Comma, NO_SPACE_WS, NO_SPACE_WS, at(4, "  "), "a,  /* c */\n    b,d"},
        // Stacked literals end their element: a line break after them stays
        // in a list kept on one line, the next element under the literals;
        // comments beside them aside. Without a line break, or after a
        // single literal, the list is kept on one line.
        {"\"a\"\n    \"b\",\n  x, y", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(4, "  "), "\"a\"\n    \"b\",\n    x, y"},
        {"x, \"a\"\n       \"b\",\n y", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(4, "  "),
         "x, \"a\"\n       \"b\",\n       y"},
        {"\"a\" // c\n    \"b\",\n x", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(4, "  "),
         "\"a\" // c\n    \"b\",\n    x"},
        {"\"a\" \"b\", x", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(4, "  "), "\"a\" \"b\", x"},
        {"\"a\",\n x", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(4, "  "), "\"a\", x"},
    };
    for (const ListCase& c : cases)
    {
        const std::string result = formatter.formatAlignedList(c.text, c.separator, c.before, c.after, c.like);
        EXPECT_EQ(result, c.expected) << c;
        EXPECT_TRUE(sameTokens(c.text, result));
    }
}

// A comma list whose commas already carry the white space the scheme gives
// them comes back as it stands from both list formatters, without a walk
// over its tokens; a list that differs anywhere is laid out as ever.
TEST(CppExprFormatterBase, ACommaListThatAlreadyFitsComesBackAsItStands)
{
    const CppExprFormatterBase formatter(schemeOf({}));
    const IndentSettings spacesToTabs("", false, 2, 4, 1, 6);
    const std::vector<ListCase> cases = {
        {"a, b, c", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(6), "a, b, c"},
        {"f(a, b), \"x, y\", c[i, j]", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(6), "f(a, b), \"x, y\", c[i, j]"},
        {"a , b", Cpp::Comma, SPACE_WS, SPACE_WS, at(6), "a , b"},
        {"a,b", Cpp::Comma, NO_SPACE_WS, NO_SPACE_WS, at(6), "a,b"},
        {"a,  b", Cpp::Comma, EMPTY_WS, EMPTY_WS, at(6), "a,  b"},
        {"a <  b", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(6), "a <  b"},
        {"  a, b  ", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(6), "  a, b  "},
        {"a,  b", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(6, "  "), "a, b"},
        {"a , b", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(6), "a, b"},
        {"a,", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(6), "a, "},
        {"f(a,b), c", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(6), "f(a,b), c"},
        {"a,\tb", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(6), "a, b"},
        {"a, /* c */ b", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(6), "a, /* c */ b"},
        {"a, b", Cpp::Comma, NO_SPACE_WS, SPACE_WS, at(0, "  "), "  a, b"},
        {"a,    b", Cpp::Comma, EMPTY_WS, EMPTY_WS, spacesToTabs, "a,\tb"},
        {"x: y", Cpp::Colon, NO_SPACE_WS, SPACE_WS, at(6), "x: y"},
    };
    for (const ListCase& c : cases)
    {
        EXPECT_EQ(formatter.formatList(c.text, c.separator, c.before, c.after, c.like), c.expected) << c;
        EXPECT_EQ(formatter.formatAlignedList(c.text, c.separator, c.before, c.after, c.like), c.expected) << c;
    }
}

TEST(CppExprFormatterBase, FormatAlignedListLeavesAPreprocessorLineItsOwnPlace)
{
    // Enumerators one per line under a four-blank indent: a directive inside
    // an element's text (after a "//" comment, or before the first element)
    // is placed by copyDirective, never at the list's column.
    const std::string text = "#ifdef W\nA, // a\n#if X\n  B, // b\n#endif\nC";
    struct DirectiveCase
    {
        Vantle::PropertySet scheme;
        std::string expected;
    };
    const std::vector<DirectiveCase> cases = {
        // As the input has it.
        {schemeOf({}), "#ifdef W\n    A, // a\n#if X\n    B, // b\n#endif\n    C"},
        {schemeOf({flag(ALIGN_PPD_LEFT_MOST, true), ws(LEFT_MARGIN, " ")}),
         " #ifdef W\n    A, // a\n #if X\n    B, // b\n #endif\n    C"},
        // At the stream's indent.
        {schemeOf({flag(ALIGN_PPD_LEFT_MOST, false)}),
         "    #ifdef W\n    A, // a\n    #if X\n    B, // b\n    #endif\n    C"},
    };
    for (const DirectiveCase& c : cases)
    {
        const CppExprFormatterBase formatter(c.scheme);
        const std::string result = formatter.formatAlignedList(text, Cpp::Comma, NO_SPACE_WS, NEWLINE_WS, at(0, "    "));
        EXPECT_EQ(result, c.expected);
        EXPECT_TRUE(sameTokens(text, result));
    }
}

namespace {

// copyText of the first token of text (which starts at the text's start
// after its leading blanks) written to a stream at outColumn under indent.
std::string copiedText(const CppExprFormatterBase& formatter, const std::string& text, const Base::Position& start,
                       const Base::Position& end, int outColumn, const std::string& indent = "")
{
    Pellam::ITextDocStream in(text, 0, 1, 1, 0);
    Pellam::OIndentStream out(at(outColumn, indent));
    formatter.copyText(start, end, in, out);
    out << remainingText(in);
    return out.str();
}

} // namespace

TEST(CppExprFormatterBase, CopyTextRebasesContinuationLinesOnTheNewColumn)
{
    const CppExprFormatterBase formatter(schemeOf({}));
    // On one line: copied as it stands.
    EXPECT_EQ(copiedText(formatter, "  /* a */ x", Base::Position(1, 3), Base::Position(1, 9), 6), "  /* a */ x");
    // The comment starts at input column 4 and lands at output column 2:
    // the second line, 4 deeper than the first character, stays 4 deeper.
    const std::string comment = "    /* one\n        two\n  three\n\n     */";
    EXPECT_EQ(copiedText(formatter, comment, Base::Position(1, 5), Base::Position(5, 7), 0, "  "),
              "  /* one\n      two\n  three\n\n   */");
    // A text written further right moves its continuation lines along.
    EXPECT_EQ(copiedText(formatter, "/* a\n   b */", Base::Position(1, 1), Base::Position(2, 7), 10),
              "/* a\n             b */");
}

TEST(CppExprFormatterBase, WriteGapKeepsABlockCommentsLaterLinesAgainstItsFirst)
{
    // "void k() /* over" / "lines */" / "{": the gap after ')' starts at
    // input column 8 and its comment's later line stands 3 right of "/*".
    const CppExprFormatterBase formatter(schemeOf({}));
    const std::string gap = " /* over\n            lines */\n";
    for (const int outColumn : {8, 20})
    {
        Pellam::OIndentStream out(at(outColumn, "    "));
        formatter.writeGap(gap, 8, out);
        EXPECT_EQ(out.str(), " /* over\n" + std::string(outColumn + 4, ' ') + "lines */\n") << outColumn;
    }
}

TEST(CppExprFormatterBase, CopyDirectivePlacesAPreprocessorLineByTheScheme)
{
    const std::string text = "  #define X \\\n    1\n";
    const Base::Position start(1, 3);
    const Base::Position end(3, 0);
    struct DirectiveCase
    {
        Vantle::PropertySet scheme;
        std::string expected;
    };
    const std::vector<DirectiveCase> cases = {
        // Key absent: exactly as it stands, without the stream's indent.
        {schemeOf({}), "  #define X \\\n    1\n"},
        // Left-most: at the left margin, continuation lines along with it.
        {schemeOf({flag(ALIGN_PPD_LEFT_MOST, true), ws(LEFT_MARGIN, " ")}), " #define X \\\n   1\n"},
        {schemeOf({flag(ALIGN_PPD_LEFT_MOST, true)}), "\t#define X \\\n\t  1\n"},
        // Not left-most: at the stream's indent.
        {schemeOf({flag(ALIGN_PPD_LEFT_MOST, false)}), "\t#define X \\\n\t  1\n"},
    };
    for (const DirectiveCase& c : cases)
    {
        const CppExprFormatterBase formatter(c.scheme);
        Pellam::ITextDocStream in(text, 0, 1, 1, 0);
        Pellam::OIndentStream out(IndentSettings("\t", false, 0, 4, 1, 0));
        formatter.copyDirective(start, end, in, out);
        EXPECT_EQ(out.str(), c.expected);
        EXPECT_TRUE(sameTokens(text, out.str()));
    }
}

TEST(CppExprFormatterBase, ClassifiesTokenKinds)
{
    const CppExprFormatterBase formatter(schemeOf({}));
    int binary = 0;
    for (int kind = Cpp::EndOfInput; kind <= Cpp::Identifier; ++kind)
        binary += formatter.isBinaryOperator(kind) ? 1 : 0;
    EXPECT_EQ(binary, 32);
    for (int kind : {Cpp::Colon, Cpp::Question, Cpp::Tilde, Cpp::Assign, Cpp::PipeAssign, Cpp::OrOr})
        EXPECT_TRUE(formatter.isBinaryOperator(kind)) << kind;
    for (int kind : {Cpp::Comma, Cpp::Dot, Cpp::Not, Cpp::Arrow, Cpp::PlusPlus, Cpp::DotStar})
        EXPECT_FALSE(formatter.isBinaryOperator(kind)) << kind;

    EXPECT_TRUE(formatter.isPointerOrReference(Cpp::Star));
    EXPECT_TRUE(formatter.isPointerOrReference(Cpp::Amp));
    EXPECT_FALSE(formatter.isPointerOrReference(Cpp::AndAnd));
    EXPECT_TRUE(formatter.isBuiltinType(Cpp::KwChar));
    EXPECT_TRUE(formatter.isBuiltinType(Cpp::KwVoid));
    EXPECT_FALSE(formatter.isBuiltinType(Cpp::KwReturn));
    EXPECT_FALSE(formatter.isBuiltinType(Cpp::LineComment));
    for (int kind : {Cpp::EndOfInput, Cpp::Assign, Cpp::StarAssign, Cpp::PipeAssign})
        EXPECT_TRUE(formatter.isAssignmentOrEnd(kind)) << kind;
    for (int kind : {Cpp::Equal, Cpp::AndAnd, Cpp::LessEqual})
        EXPECT_FALSE(formatter.isAssignmentOrEnd(kind)) << kind;
}

TEST(CppExprFormatterBase, IsDestroyedThroughItsBase)
{
    EXPECT_TRUE(std::has_virtual_destructor_v<CppExprFormatterBase>);
}
