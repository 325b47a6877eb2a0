#include "Vantle_CppFormatter.h"

#include "Cpp_Lexer.h"
#include "Cpp_Parser.h"
#include "Cpp_RootNode.h"
#include "VantleConstants.h"
#include "support/FormatRun.h"
#include "support/SampleSources.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// A scheme that sets the layout of every construct, so that each emit has
// white space to replace.
const Vantle::PropertySet everyKey = schemeOf({
    ws(LEFT_MARGIN, ""),
    number(TAB_SIZE, 4),
    number(CONVERT_WS, 1),
    ws(GLOBAL_WS_BEFORE_OPEN_BRACE, "\n"),
    ws(GLOBAL_WS_AFTER_OPEN_BRACE, "\n"),
    ws(GLOBAL_INDENT_CONTENT, "    "),
    ws(GLOBAL_WS_BEFORE_CLOSE_BRACE, "\n"),
    ws(WS_BEFORE_NS_OPEN_BRACE, "\n"),
    ws(WS_AFTER_NS_OPEN_BRACE, "\n"),
    ws(INDENT_NS_CONTENT, "    "),
    ws(WS_BEFORE_NS_CLOSE_BRACE, "\n"),
    ws(WS_AFTER_CLASS_NAME, " "),
    ws(WS_BEFORE_CLASS_OPEN_BRACE, "\n"),
    ws(WS_AFTER_CLASS_OPEN_BRACE, "\n"),
    ws(INDENT_CLASS_CONTENT, "    "),
    ws(WS_BEFORE_CLASS_CLOSE_BRACE, "\n"),
    ws(WS_BEFORE_BASE_CLAUSES, " "),
    ws(WS_BEFORE_BASE_CLAUSES_COMMA, ""),
    ws(WS_BETWEEN_BASE_CLAUSES, "\n"),
    ws(WS_BEFORE_ACCESS_SPECS, "\n\n"),
    ws(INDENT_ACCESS_SPEC_LABEL, "  "),
    ws(WS_AFTER_DD_TYPE_ID, " "),
    ws(INDENT_DD_CONTENT, "    "),
    ws(WS_AFTER_FN_DEFN_RETURN_TYPE, "\n"),
    ws(WS_AFTER_FN_DECL_RETURN_TYPE, " "),
    ws(WS_BEFORE_CLASS_INIT_LIST, "\n    "),
    ws(WS_BEFORE_CLASS_INITS, " "),
    ws(WS_BEFORE_CLASS_INITS_COMMA, ""),
    ws(WS_BETWEEN_CLASS_INITS, "\n"),
    ws(WS_AFTER_CLASS_INIT_LIST, "\n"),
    ws(WS_AFTER_FN_NAME, ""),
    ws(WS_BEFORE_FN_OPEN_BRACE, "\n"),
    ws(WS_AFTER_FN_OPEN_BRACE, "\n"),
    ws(INDENT_FN_CONTENT, "    "),
    ws(WS_BEFORE_FN_CLOSE_BRACE, "\n"),
    ws(WS_AFTER_FN_OPEN_PAREN, ""),
    ws(WS_BEFORE_FN_COMMA, ""),
    ws(WS_BETWEEN_FN_PARAMS, "\n"),
    ws(WS_BEFORE_FN_CLOSE_PAREN, ""),
    ws(WS_AFTER_DD_NAME, ""),
    ws(WS_AFTER_DD_RBRACKET, ""),
    ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "),
    ws(WS_AFTER_FN_CALL_NAME, ""),
    ws(WS_BEFORE_TP_OPEN_BRACKET, ""),
    ws(WS_AFTER_TP_OPEN_BRACKET, ""),
    ws(WS_BEFORE_TP_COMMA, ""),
    ws(WS_BETWEEN_TP_PARAMS, "\n"),
    ws(WS_BEFORE_TP_CLOSE_BRACKET, ""),
    ws(WS_AFTER_TP_CLOSE_BRACKET, "\n"),
    ws(WS_BEFORE_CS_OPEN_BRACE, " "),
    ws(WS_AFTER_CS_KEY, " "),
    ws(WS_AFTER_CS_OPEN_BRACE, " "),
    ws(WS_BETWEEN_CS, " "),
    ws(WS_BEFORE_CS_CLOSE_BRACE, "\n"),
    ws(INDENT_CS_CONTENT, "    "),
    ws(WS_BETWEEN_CS_FOR_CLAUSES, "\n"),
    ws(WS_AFTER_CS_OPEN_PAREN, " "),
    ws(WS_BEFORE_CS_CLOSE_PAREN, " "),
    ws(INDENT_CS_CASE_CONTENT, "    "),
    ws(INDENT_CS_CASE_LABELS, "  "),
    ws(WS_AFTER_CS_CASE_LABELS, " "),
    ws(WS_BEFORE_ENUM_OPEN_BRACE, " "),
    ws(WS_AFTER_ENUM_OPEN_BRACE, " "),
    ws(WS_BEFORE_ENUM_CLOSE_BRACE, " "),
    ws(WS_BEFORE_ENUM_COMMA, ""),
    ws(WS_BETWEEN_ENUM_ELEMENTS, " "),
    ws(INDENT_ENUM_CONTENT, "    "),
});

// The same text formatted again and again by each scheme: aligned names,
// initializers and anchors on top of every key.
const Vantle::PropertySet everyKeyAligned = withEntries(everyKey, {
                                                                      flag(ALIGN_DD_NAMES_LEFT, true),
                                                                      flag(ALIGN_DD_INITIALIZERS, true),
                                                                      flag(ALIGN_FN_DECL_NAMES_LEFT, true),
                                                                      flag(ALIGN_CLASS_MEMBER_NAMES_LEFT, true),
                                                                      flag(ALIGN_ENUM_INITIALIZERS, true),
                                                                      flag(ALIGN_BASE_CLAUSES_LEFT, true),
                                                                      flag(ALIGN_CS_FOR_CLAUSES_LEFT, true),
                                                                      number(ASTERISK_ANCHOR, 1),
                                                                      number(AMPERSAND_ANCHOR, 1),
                                                                      flag(HANGING_ASTERISK, true),
                                                                      flag(HANGING_AMPERSAND, true),
                                                                      number(CONVERT_WS, 2),
                                                                  });

struct Parsed
{
    Cpp::RootNode root;
    Base::DiagnosticList diagnostics;
};

void parse(const std::string& text, Parsed& parsed)
{
    std::istringstream source(text);
    Cpp::Lexer lexer(source);
    Cpp::Parser parser;
    parser.parse(lexer, parsed.root, parsed.diagnostics);
}

} // namespace

TEST(CppFormatter, EmptySchemeReproducesItsInput)
{
    for (const SampleSource& sample : sampleSources())
        EXPECT_EQ(formatted(sample.text, schemeOf({})), sample.text) << sample.name;
}

TEST(CppFormatter, EverySampleKeepsItsTokensUnderEveryKey)
{
    // formatted checks the invariants: the same tokens in order, comments
    // and directives ending their lines, directives starting theirs.
    for (const SampleSource& sample : sampleSources())
    {
        formatted(sample.text, everyKey);
        formatted(sample.text, everyKeyAligned);
    }
}

TEST(CppFormatter, CommentsAndDirectivesInEveryPosition)
{
    // After an opening brace, after a member, before and after a label,
    // inside a parameter list, after a head, after a case label, before a
    // closing brace, around an else, at the end of the file.
    const std::string input =
        "/* A block comment\n"
        "   over two lines. */\n"
        "#include \"a.h\" // why\n"
        "namespace n { // opens\n"
        "// first member\n"
        "int a; /* after */\n"
        "#if WIDE\n"
        "int b;\n"
        "#endif\n"
        "} // namespace n\n"
        "class A // note\n"
        "{ // opens\n"
        "    int x; // x\n"
        "    // before label\n"
        "public: // label\n"
        "    /* block\n"
        "       member */\n"
        "    void m(int a, // first\n"
        "#ifdef B\n"
        "           int b,\n"
        "#endif\n"
        "           int c) // head\n"
        "    { // opens\n"
        "        switch (a) { // switch\n"
        "        case 1: // one\n"
        "#if X\n"
        "            one();\n"
        "#endif\n"
        "            break;\n"
        "        }\n"
        "        if (x) // cond\n"
        "        {\n"
        "            y(); // call\n"
        "        }\n"
        "        else // otherwise\n"
        "            z();\n"
        "    } // closes\n"
        "};\n"
        "enum E { // opens\n"
        "    e1, // one\n"
        "    e3 // last\n"
        "};\n"
        "// trailing comment\n";
    EXPECT_EQ(formatted(input, everyKey),
              "/* A block comment\n"
              "   over two lines. */\n"
              "#include \"a.h\" // why\n"
              "namespace n\n"
              "{ // opens\n"
              "    // first member\n"
              "    int a; /* after */\n"
              "#if WIDE\n"
              "    int b;\n"
              "#endif\n"
              "} // namespace n\n"
              "class A // note\n"
              "{ // opens\n"
              "    int x; // x\n"
              "    // before label\n"
              "  public: // label\n"
              "    /* block\n"
              "       member */\n"
              "    void\n"
              "    m(int a, // first\n"
              "#ifdef B\n"
              "      int b,\n"
              "#endif\n"
              "      int c) // head\n"
              "    { // opens\n"
              "        switch ( a ) { // switch\n"
              "          case 1: // one\n"
              "#if X\n"
              "            one();\n"
              "#endif\n"
              "            break;\n"
              "        }\n"
              "        if ( x ) // cond\n"
              "        { y(); // call\n"
              "        } else // otherwise\n"
              "            z();\n"
              "    } // closes\n"
              "};\n"
              "enum E { // opens\n"
              "    e1, // one\n"
              "    e3 // last\n"
              "};\n"
              "// trailing comment\n");
}

TEST(CppFormatter, LeftMargin)
{
    const std::string input = "  int a;\n    int b; // x\n\n   // trailing\n  \n";
    // Unset: top-level lines keep their own blanks, the text after the
    // last node too.
    EXPECT_EQ(formatted(input, schemeOf({})), input);
    // Set: each top-level line starts with the margin; the blank line after
    // the last node loses its blanks.
    EXPECT_EQ(formatted(input, schemeOf({ws(LEFT_MARGIN, "\t")})), "\tint a;\n\tint b; // x\n\n\t// trailing\n\n");
}

// An indent value goes in front of the later lines of a block comment too,
// where a line end in it would add lines to the comment: the passes take
// every indent without its line ends.
TEST(CppFormatter, IndentsLoseTheirLineEnds)
{
    const std::string input = "/* one\n   two */\nint f()\n{\n    /* three\n       four */\n    return 0;\n}\n"
                              "int table[] = {\n    /* five\n       six */\n    1,\n    2\n};\n";
    const auto withIndents = [](const std::string& margin, const std::string& body) {
        return schemeOf({ws(LEFT_MARGIN, margin), ws(INDENT_FN_CONTENT, body), ws(INDENT_DD_CONTENT, body),
                         ws(WS_AFTER_DD_OPEN_BRACE, "\n"), ws(WS_BETWEEN_DD_ELEMENTS, "\n")});
    };
    EXPECT_EQ(formatted(input, withIndents("\n ", "\r\n    ")), formatted(input, withIndents(" ", "    ")));
}

TEST(CppFormatter, TabSizeAndConversion)
{
    const std::string input = "void f()\n{\n        if (a)\n  {\n   x = 1;\n  }\n}\n";
    const auto indented = [](std::initializer_list<SchemeEntry> more) {
        return withEntries(schemeOf({ws(INDENT_FN_CONTENT, "    "), ws(INDENT_CS_CONTENT, "    ")}), more);
    };
    EXPECT_EQ(formatted(input, indented({number(TAB_SIZE, 4), number(CONVERT_WS, 2)})),
              "void f()\n{\n\tif (a)\n\t{\n\t\tx = 1;\n\t}\n}\n");
    EXPECT_EQ(formatted(input, indented({number(TAB_SIZE, 4), number(CONVERT_WS, 1)})),
              "void f()\n{\n    if (a)\n    {\n        x = 1;\n    }\n}\n");
    // A tab size below 1 counts as 1 and an unknown conversion mode as the
    // nearest known one (here 2, every blank a tab stop): nothing divides
    // by zero and nothing is lost.
    EXPECT_EQ(formatted(input, indented({number(TAB_SIZE, -3), number(CONVERT_WS, 7)})),
              "void\tf()\n{\n\t\t\t\tif\t(a)\n\t\t\t\t{\n\t\t\t\t\t\t\t\tx\t=\t1;\n\t\t\t\t}\n}\n");
    EXPECT_EQ(formatted(input, indented({number(TAB_SIZE, 4), number(CONVERT_WS, -1)})),
              "void f()\n{\n    if (a)\n    {\n        x = 1;\n    }\n}\n");
}

TEST(CppFormatter, ATabSizeAbove1000CountsAs1000InEveryPass)
{
    // A TAB converted to blanks and a line to wrap: the formatter, the
    // streams and the line wrapper all measure with the same tab size.
    const std::string input = "void f()\n{\n\tx = call(first, second, third);\n}\n";
    const auto scheme = [](int tabSize) {
        return schemeOf({ws(INDENT_FN_CONTENT, "\t"), number(TAB_SIZE, tabSize), number(CONVERT_WS, 1),
                         flag(LINE_WRAP, true), number(RIGHT_MARGIN, 1020)});
    };
    const std::string at1000 = formatted(input, scheme(1000));
    EXPECT_EQ(at1000.find('\t'), std::string::npos);
    EXPECT_NE(at1000, formatted(input, scheme(999)));
    for (const int tabSize : {1001, 2147483647})
        EXPECT_EQ(formatted(input, scheme(tabSize)), at1000) << tabSize;
}

TEST(CppFormatter, ProtectedRegionInsideABodyPassesByteForByte)
{
    const std::string region = "// QF-FORMAT-OFF\n"
                               "int   keep  =  1 ;\n"
                               "\n"
                               "\t  \n"
                               "if(x){y( );}\n"
                               "        /* QF-FORMAT-ON */";
    const std::string input = "void f()\n{\nint  a;\n    " + region + "\nint  b;\n}\n";
    const Vantle::PropertySet scheme = withEntries(everyKey, {number(CONVERT_WS, 2)});
    // The body is indented with tabs; the region keeps its blanks.
    EXPECT_EQ(formatted(input, scheme), "void\nf()\n{\n\tint a;\n\t" + region + "\n\tint b;\n}\n");
}

TEST(CppFormatter, EmptyWhiteSpaceNeverJoinsTwoWords)
{
    // A declaration that lacks its ';' before a label, and an else or do
    // whose statement follows without braces: the empty values the scheme
    // asks for would make one word of two.
    EXPECT_EQ(formatted("class B {\n    int touch\nprivate:\n    int x;\n};\n"
                        "void f()\n{\n    if (a) {x();} else\n        y();\n    do\n        z();\n    while (b);\n}\n",
                        schemeOf({ws(WS_BEFORE_ACCESS_SPECS, ""), ws(WS_AFTER_CS_OPEN_BRACE, ""), ws(WS_BETWEEN_CS, ""),
                                  ws(INDENT_FN_CONTENT, "    ")})),
              "class B {\n    int touch private:\n    int x;\n};\n"
              "void f()\n{\n    if (a) {x();}else y();\n    do z();\n    while (b);\n}\n");
}

TEST(CppFormatter, AFormatterGivenLessTextThanItsTreeSaysSo)
{
    const std::string text = "int a;\nint b;\n";
    Parsed parsed;
    parse(text, parsed);
    ASSERT_TRUE(parsed.diagnostics.empty());

    std::istringstream whole(text);
    std::ostringstream out;
    {
        const Vantle::Style style(schemeOf({}));
        Vantle::CppFormatter formatter(whole, out, style);
        parsed.root.accept(formatter);
        EXPECT_TRUE(formatter.inputComplete());
    }
    EXPECT_EQ(out.str(), text);

    std::istringstream shorter("int a;\n");
    std::ostringstream shortOut;
    Vantle::CppFormatter formatter(shorter, shortOut);
    parsed.root.accept(formatter);
    EXPECT_FALSE(formatter.inputComplete());
}
