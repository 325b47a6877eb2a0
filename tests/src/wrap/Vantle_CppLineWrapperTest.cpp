#include "src/ParsedSource.h"
#include "support/FormatRun.h"
#include "support/SchemeFragment.h"
#include "support/TokenInvariant.h"

#include "EngineText.h"
#include "Pellam_ITextDocStream.h"
#include "ProtectedRegions.h"
#include "Vantle_CppLineWrapper.h"
#include "Vantle_CppPreFormatter.h"
#include "VantleConstants.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

// The line wrapper on its own: a text laid out as the formatter leaves it is
// parsed, pre-formatted and walked by the wrapper, as the format entry does
// with the formatter's output.

namespace {

// Wrapping at margin with continuation lines lined up (WRAP_STYLE 1) and
// lists filled line by line (LIST_WRAP_STRATEGY 1), TABs of 4 columns.
Vantle::PropertySet wrapScheme(int margin, std::initializer_list<SchemeEntry> more = {})
{
    return withEntries(schemeOf({flag(LINE_WRAP, true), number(RIGHT_MARGIN, margin), number(WRAP_STYLE, 1),
                                 number(LIST_WRAP_STRATEGY, 1), number(TAB_SIZE, 4)}),
                       more);
}

std::string wrapped(const std::string& text, const Vantle::PropertySet& scheme)
{
    ParsedSource parsed(text);
    for (const Base::Diagnostic& diagnostic : parsed.diagnostics)
        ADD_FAILURE() << diagnostic.position().line() << ":" << diagnostic.position().column() << " "
                      << diagnostic.text() << "\nin: \"" << text << "\"";
    Vantle::CppPreFormatter preFormatter(getProtectedRegions());
    parsed.root.accept(preFormatter);
    std::ostringstream out;
    {
        Vantle::CppLineWrapper wrapper(scheme, text, out);
        parsed.root.accept(wrapper);
    }
    EXPECT_TRUE(sameTokens(text, out.str()));
    return out.str();
}

struct Case
{
    const char* name;
    Vantle::PropertySet scheme;
    std::string input;
    std::string expected;
};

void expectWraps(const std::vector<Case>& cases)
{
    for (const Case& c : cases)
    {
        const std::string output = wrapped(c.input, c.scheme);
        EXPECT_EQ(output, c.expected) << c.name << "\n" << output;
    }
}

} // namespace

// The pass as a whole -------------------------------------------------------------

TEST(CppLineWrapper, TextWithoutLongLinesComesOutByteForByte)
{
    const std::string longLine = "int total = alpha + beta + gamma + delta + epsilon + zeta;\n";
    // TABs, runs of blanks that mode 2 would turn into TABs, trailing
    // blanks, and a protected region with its own layout.
    const std::string mixed = "void f()\n"
                              "{\n"
                              "\tint a;        // aligned\n"
                              "        int b;  \n"
                              "    // QF-FORMAT-OFF\n"
                              "  int   c\t=   1 ;\n"
                              "\t\t// QF-FORMAT-ON\n"
                              "}\n";
    const std::vector<std::pair<Vantle::PropertySet, std::string>> runs{
        {wrapScheme(40, {flag(LINE_WRAP, false)}), longLine},
        {wrapScheme(0), longLine},
        {wrapScheme(-5), longLine},
        {wrapScheme(80), longLine},
        {wrapScheme(80, {number(CONVERT_WS, 1)}), mixed},
        {wrapScheme(80, {number(CONVERT_WS, 2)}), mixed},
        {wrapScheme(80, {ws(LEFT_MARGIN, "  "), ws(INDENT_FN_CONTENT, "  ")}), mixed},
        {wrapScheme(80), ""},
    };
    for (const auto& run : runs)
        EXPECT_EQ(wrapped(run.second, run.first), run.second);
}

// The format entry writes a text the wrapper would not change without
// parsing it again; a long line or a line end other than LF means a change.
TEST(CppLineWrapper, ChangesTextOnlyWithALongLineOrALineEndOtherThanLf)
{
    const std::string longLine = "int total = alpha + beta + gamma + delta + epsilon + zeta;\n";
    const struct
    {
        Vantle::PropertySet scheme;
        std::string text;
        bool changes;
    } cases[] = {
        {wrapScheme(80), longLine, false},
        {wrapScheme(40), longLine, true},
        {wrapScheme(40, {flag(LINE_WRAP, false)}), longLine, false},
        {wrapScheme(0), longLine, false},
        {wrapScheme(80), "int a;\r\nint b;\r\n", true},
        {wrapScheme(80), "int a;\rint b;\r", true},
        {wrapScheme(80), "", false},
    };
    for (const auto& c : cases)
    {
        std::ostringstream out;
        const Vantle::CppLineWrapper wrapper(c.scheme, c.text, out);
        EXPECT_EQ(wrapper.changesText(), c.changes) << c.text;
        EXPECT_TRUE(out.str().empty());
    }
}

TEST(CppLineWrapper, ALineIsLongOnlyBeyondTheMarginWithTabsToTheNextStop)
{
    const std::string spaces = "void f()\n{\n    call(alpha, beta, gamma);\n}\n"; // 29 columns
    const std::string tab = "void f()\n{\n\tcall(alpha, beta, gamma);\n}\n";     // 8 + 25 with TABs of 8
    const std::string spacesWrapped = "void f()\n{\n    call(alpha,\n         beta,\n         gamma);\n}\n";
    EXPECT_EQ(wrapped(spaces, wrapScheme(29)), spaces);
    EXPECT_EQ(wrapped(spaces, wrapScheme(28)), spacesWrapped);
    EXPECT_EQ(wrapped(tab, wrapScheme(33, {number(TAB_SIZE, 8)})), tab);
    EXPECT_NE(wrapped(tab, wrapScheme(32, {number(TAB_SIZE, 8)})), tab);
}

// The wrapper finds its long lines from the line starts it keeps: each
// line is measured by its length unless it holds a TAB. It finds the lines
// that counting every column finds.
TEST(CppLineWrapper, FindsTheLinesThatCountingEveryColumnFinds)
{
    const std::string texts[] = {
        "",
        "0123456789\n01234567890\n",
        "0123456789\n01234567890",
        "\n\n0123456789a\n\n",
        "\tab\n\t\tabc\n01\t2345\n\t\t\n",
        "short\nab\tcdefghij\nabcdefghij\t\n0123456789\n\t",
        "int a;\r\nint bcdefghijk;\r\n\tx;\rlong_name_here;\r",
    };
    for (const int tab : {1, 4, 8})
        for (const int margin : {1, 9, 10, 11})
            for (const std::string& text : texts)
            {
                std::ostringstream out;
                const Vantle::CppLineWrapper wrapper(wrapScheme(margin, {number(TAB_SIZE, tab)}), text, out);
                EXPECT_EQ(wrapper.longLines(), findLongLines(text, 0, tab, margin))
                    << "tab " << tab << " margin " << margin << ": " << text;
            }
}

TEST(CppLineWrapper, CommaWrapStyleOutsideItsRangeBreaksAfterTheCommas)
{
    const std::string text = "int combine(int a, int b, int c, int d, int e);\n";
    const std::string afterCommas = wrapped(text, wrapScheme(30, {number(COMMA_WRAP_STYLE, 2)}));
    EXPECT_EQ(afterCommas, "int combine(int a, int b,\n            int c, int d,\n            int e);\n");
    EXPECT_EQ(wrapped(text, wrapScheme(30, {number(COMMA_WRAP_STYLE, 5)})), afterCommas);
    EXPECT_NE(wrapped(text, wrapScheme(30, {number(COMMA_WRAP_STYLE, 1)})), afterCommas);
}

TEST(CppLineWrapper, ARewriteThatWouldAddLongLinesLeavesTheTextAsItStands)
{
    // The arguments would line up after the called name, where they do not
    // fit either: two long lines in place of one.
    const std::string text = "void f()\n"
                             "{\n"
                             "    if (x)\n"
                             "    {\n"
                             "        someObject->someMethod(argumentOne, argumentTwo);\n"
                             "    }\n"
                             "}\n";
    EXPECT_EQ(wrapped(text, wrapScheme(40)), text);
}

// Declarations and functions -----------------------------------------------------

TEST(CppLineWrapper, Functions)
{
    expectWraps({
        {"only the long line of the body is rewritten",
         wrapScheme(40),
         "int compute(int first,\n"
         "            int second)\n"
         "{\n"
         "    int kept   =   1;\n"
         "    return first * second + first / second + first - second;\n"
         "}\n",
         "int compute(int first,\n"
         "            int second)\n"
         "{\n"
         "    int kept   =   1;\n"
         "    return first * second\n"
         "         + first\n"
         "         / second\n"
         "         + first\n"
         "         - second;\n"
         "}\n"},
        {"the parameter list is rewrapped from the name, its last line fitting with \") const;\"",
         wrapScheme(40),
         "static int combine(int alpha, int beta, int gamma, int delta) const;\n",
         "static int combine(int alpha, int beta,\n"
         "                   int gamma,\n"
         "                   int delta) const;\n"},
        {"parameters that do not fit under the \"(\" start a continuation line",
         wrapScheme(40, {ws(WRAP_INDENT, "    ")}),
         "void CachedReader::openView(Gui::ViewModel* model, Gui::SelectionModel* selection);\n",
         "void CachedReader::openView(\n"
         "    Gui::ViewModel* model,\n"
         "    Gui::SelectionModel* selection);\n"},
        {"the body is measured from the return type, not the name",
         wrapScheme(40, {ws(INDENT_CLASS_CONTENT, "    "), ws(INDENT_FN_CONTENT, "    ")}),
         "class Shape\n"
         "{\n"
         "    static int\n"
         "        area(int w, int h)\n"
         "    {\n"
         "    // the area\n"
         "        return width + height + depthOfShape;\n"
         "    }\n"
         "};\n",
         "class Shape\n"
         "{\n"
         "    static int\n"
         "        area(int w, int h)\n"
         "    {\n"
         "        // the area\n"
         "        return width\n"
         "             + height\n"
         "             + depthOfShape;\n"
         "    }\n"
         "};\n"},
        {"the member initialisers are rewrapped",
         wrapScheme(40),
         "Grid::Grid(int w, int h)\n"
         "    : width(w), height(h), cells(w * h), count(0)\n"
         "{\n"
         "}\n",
         "Grid::Grid(int w, int h)\n"
         "    : width(w), height(h), cells(w * h),\n"
         "      count(0)\n"
         "{\n"
         "}\n"},
        {"member initialisers one per line stay as they are",
         wrapScheme(40, {ws(WS_BETWEEN_CLASS_INITS, "\n")}),
         "Grid::Grid(int w, int h)\n"
         "    : width(w), height(h), cells(w * h), count(0)\n"
         "{\n"
         "}\n",
         "Grid::Grid(int w, int h)\n"
         "    : width(w), height(h), cells(w * h), count(0)\n"
         "{\n"
         "}\n"},
        {"a member initialiser alone on its line and too long for it breaks inside its parentheses",
         wrapScheme(40, {ws(WS_BETWEEN_CLASS_INITS, "\n"), ws(WRAP_INDENT, "    ")}),
         "Grid::Grid(int w, int h)\n"
         "    : cells(allocateCells(w * h, defaultCell())),\n"
         "      count(0)\n"
         "{\n"
         "}\n",
         "Grid::Grid(int w, int h)\n"
         "    : cells(allocateCells(\n"
         "          w * h, defaultCell())),\n"
         "      count(0)\n"
         "{\n"
         "}\n"},
        {"parameters aligned left stay as they are",
         wrapScheme(40, {flag(ALIGN_FN_PARAMS_LEFT, true)}),
         "static int combine(int alpha, int beta, int gamma, int delta);\n",
         "static int combine(int alpha, int beta, int gamma, int delta);\n"},
        {"an empty body stays as it is",
         wrapScheme(40),
         "void nothingAtAllHappensInThisFunction(int ignored) {}\n",
         "void nothingAtAllHappensInThisFunction(int ignored) {}\n"},
    });
}

TEST(CppLineWrapper, TemplateHeads)
{
    expectWraps({
        {"the parameter list is rewrapped",
         wrapScheme(40),
         "template <class Key, class Value, class Compare, class Alloc>\n"
         "class Map;\n",
         "template <class Key, class Value,\n"
         "          class Compare, class Alloc>\n"
         "class Map;\n"},
        {"parameters aligned left stay as they are",
         wrapScheme(40, {flag(ALIGN_TP_PARAMS_LEFT, true)}),
         "template <class Key, class Value, class Compare, class Alloc>\n"
         "class Map;\n",
         "template <class Key, class Value, class Compare, class Alloc>\n"
         "class Map;\n"},
        {"a class template's members are measured from template",
         wrapScheme(40, {ws(INDENT_CLASS_CONTENT, "    ")}),
         "template <class T> class Box\n"
         "{\n"
         "// the content\n"
         "    T content = makeTheContent(alpha, beta, gamma);\n"
         "};\n",
         "template <class T> class Box\n"
         "{\n"
         "    // the content\n"
         "    T content = makeTheContent(alpha,\n"
         "                               beta,\n"
         "                               gamma);\n"
         "};\n"},
    });
}

TEST(CppLineWrapper, ATemplateColumnServesOnlyTheDeclarationAfterIt)
{
    // Had a column stayed on the indent stack, the class after the
    // namespace would take the column under it (the namespace's) for its
    // own and indent its comment from there.
    const auto scheme = wrapScheme(40, {ws(INDENT_CLASS_CONTENT, "    ")});
    const std::string after = "} class Widget\n"
                              "{\n"
                              "// a comment\n"
                              "    int size = computeTheSize(alpha, beta);\n"
                              "};\n";
    const std::string afterWrapped = "} class Widget\n"
                                     "{\n"
                                     "      // a comment\n"
                                     "    int size = computeTheSize(alpha,\n"
                                     "                              beta);\n"
                                     "};\n";
    for (const std::string declaration : {"    int Box<T>::count = computeTheCount(alpha, beta);\n",
                                          "    void (*handler)(int code, const char *name, void *data);\n",
                                          "    int Box<T>::count = 0;\n"})
    {
        const std::string head = "namespace n\n{\n    template <class T>\n" + declaration +
                                 "    int total = alpha + beta + gamma + delta;\n";
        const std::string output = wrapped(head + after, scheme);
        EXPECT_EQ(output.substr(output.find("} class Widget")), afterWrapped) << output;
    }
}

TEST(CppLineWrapper, DataDeclarations)
{
    expectWraps({
        {"braced elements are indented from the type by INDENT_DD_CONTENT",
         wrapScheme(40, {number(WRAP_STYLE, 2), ws(WRAP_INDENT, "        "), ws(INDENT_DD_CONTENT, "  "),
                         ws(INDENT_CLASS_CONTENT, "    ")}),
         "struct Table\n"
         "{\n"
         "    int primes[12] = {2, 3, 5, 7, 11, 13, 17, 19, 23};\n"
         "};\n",
         "struct Table\n"
         "{\n"
         "    int primes[12] = {2, 3, 5, 7, 11,\n"
         "      13, 17, 19, 23};\n"
         "};\n"},
        {"an initialiser that opens with a parenthesis is wrapped whole",
         wrapScheme(40),
         "long total = (alpha + beta + gamma) / (delta + epsilon);\n",
         "long total = (alpha + beta + gamma)\n"
         "           / (delta + epsilon);\n"},
        {"a typedef breaks after the commas of its template argument list, under the first argument",
         wrapScheme(70, {ws(WRAP_INDENT, "    ")}),
         "typedef std::map<std::string, Storage::ColumnDescriptor> ColumnDescriptorMap;\n",
         "typedef std::map<std::string,\n"
         "                 Storage::ColumnDescriptor> ColumnDescriptorMap;\n"},
        {"where the arguments do not fit under the first, they start a continuation line",
         wrapScheme(60, {ws(WRAP_INDENT, "    ")}),
         "typedef std::map<std::string, Storage::ColumnDescriptor> ColumnDescriptorMap;\n",
         "typedef std::map<\n"
         "    std::string,\n"
         "    Storage::ColumnDescriptor> ColumnDescriptorMap;\n"},
        {"a name that does not fit after its type starts a continuation line",
         wrapScheme(40, {ws(WRAP_INDENT, "    ")}),
         "typedef std::random_access_iterator_tag iterator_category;\n",
         "typedef std::random_access_iterator_tag\n"
         "    iterator_category;\n"},
        {"a template argument list closed by \">>\" breaks as one closed by \">\" does, the \">>\" kept whole",
         wrapScheme(40, {ws(WRAP_INDENT, "    ")}),
         "typedef std::map<std::string, std::vector<int>> ColumnIndexes;\n",
         "typedef std::map<\n"
         "    std::string,\n"
         "    std::vector<int>> ColumnIndexes;\n"},
        {"a table whose head passes the margin is laid out, though a comment after its last row stays long",
         wrapScheme(40, {number(WRAP_STYLE, 2), ws(WRAP_INDENT, "    "), ws(INDENT_DD_CONTENT, "    ")}),
         "static const unsigned short fineTunes[8] = { 7895, 7941, 7985, 8046, 8107, 8169, 8232, 8280, "
         "// 8363 * 2^((i - 8) / (12 * 8))\n"
         "};\n",
         "static const unsigned short fineTunes[8] = { 7895,\n"
         "    7941, 7985, 8046, 8107, 8169, 8232,\n"
         "    8280, // 8363 * 2^((i - 8) / (12 * 8))\n"
         "};\n"},
        {"a declaration on a short line is untouched",
         wrapScheme(40),
         "int   a =  1;\nint primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23};\nint   b =  2;\n",
         "int   a =  1;\nint primes[] = {2, 3, 5, 7, 11, 13, 17,\n                19, 23};\nint   b =  2;\n"},
    });
}

TEST(CppLineWrapper, FunctionPointers)
{
    expectWraps({
        {"the declarator is re-spaced and the parameters rewrapped",
         wrapScheme(40, {ws(WS_AFTER_FN_OPEN_PAREN, ""), ws(WS_BEFORE_FN_CLOSE_PAREN, "")}),
         "void ( *handler )(int code, const char *name, void *data);\n",
         "void (*handler)(int code,\n"
         "                const char *name,\n"
         "                void *data);\n"},
    });
}

TEST(CppLineWrapper, BlockCommentsBesideParameters)
{
    const Vantle::PropertySet scheme = wrapScheme(50, {ws(WRAP_INDENT, "    ")});
    expectWraps({
        {"comments that end the parameters' lines stay there when the parameters move",
         scheme,
         "int open_file(int mode,      /* how to open it */\n"
         "              const char* name, /* the file's name */\n"
         "              int flags);\n",
         "int open_file(\n"
         "    int mode,      /* how to open it */\n"
         "    const char* name, /* the file's name */\n"
         "    int flags);\n"},
        {"and when a line stays long for its comment alone",
         scheme,
         "int open_file(int mode,  /* how the file is to be opened, which is long */\n"
         "              int flags);\n",
         "int open_file(\n"
         "    int mode,  /* how the file is to be opened, which is long */\n"
         "    int flags);\n"},
        {"a parameter over lines moves with its first line",
         scheme,
         "int inflate_trees OF((uIntf* lengths, /* the code lengths */\n"
         "                      uIntf* depth));  /* the depth */\n",
         "int inflate_trees OF(\n"
         "    (uIntf* lengths, /* the code lengths */\n"
         "     uIntf* depth));  /* the depth */\n"},
        {"parameters that comments lead on lines of their own keep those lines",
         scheme,
         "STDMETHOD(FindFrame)(/*[in]*/ eFrameType FrameID,\n"
         "                     /*[in]*/ BSTR FindString,\n"
         "                     /*[in]*/ VARIANT_BOOL CreateNew);\n",
         "STDMETHOD(FindFrame)(\n"
         "    /*[in]*/ eFrameType FrameID,\n"
         "    /*[in]*/ BSTR FindString,\n"
         "    /*[in]*/ VARIANT_BOOL CreateNew);\n"},
    });
}

// Classes, namespaces and enumerations ------------------------------------------------

TEST(CppLineWrapper, Scopes)
{
    expectWraps({
        {"base clauses continue from the enclosing scope's column",
         wrapScheme(40, {number(WRAP_STYLE, 2), ws(WRAP_INDENT, "    ")}),
         "class Window : public Frame, protected Source, private Sizable\n"
         "{\n"
         "};\n",
         "class Window : public Frame,\n"
         "    protected Source, private Sizable\n"
         "{\n"
         "};\n"},
        {"base clauses aligned left stay as they are",
         wrapScheme(40, {flag(ALIGN_BASE_CLAUSES_LEFT, true)}),
         "class Window : public Frame, protected Source, private Sizable\n"
         "{\n"
         "};\n",
         "class Window : public Frame, protected Source, private Sizable\n"
         "{\n"
         "};\n"},
        {"only the function with the long line is rewritten",
         wrapScheme(40, {ws(INDENT_NS_CONTENT, "    "), ws(INDENT_FN_CONTENT, "    ")}),
         "namespace   outer\n"
         "{\n"
         "  int   kept;\n"
         "    void f()\n"
         "    {\n"
         "       g();\n"
         "        h(alpha, beta, gamma, delta, epsilon);\n"
         "    }\n"
         "  void   other( );\n"
         "}\n",
         "namespace   outer\n"
         "{\n"
         "  int   kept;\n"
         "    void f()\n"
         "    {\n"
         "       g();\n"
         "        h(alpha,\n"
         "          beta,\n"
         "          gamma,\n"
         "          delta,\n"
         "          epsilon);\n"
         "    }\n"
         "  void   other( );\n"
         "}\n"},
        {"a linkage block's declarations take GLOBAL_INDENT_CONTENT",
         wrapScheme(40, {ws(GLOBAL_INDENT_CONTENT, "    ")}),
         "extern \"C\"\n"
         "{\n"
         "// opening\n"
         "    int open(const char *path, int flags, int mode);\n"
         "}\n",
         "extern \"C\"\n"
         "{\n"
         "    // opening\n"
         "    int open(const char *path,\n"
         "             int flags, int mode);\n"
         "}\n"},
        {"an empty class body stays as it is",
         wrapScheme(40),
         "class AnEmptyClassWithAVeryLongName : public Base {};\n",
         "class AnEmptyClassWithAVeryLongName : public Base {};\n"},
    });
}

TEST(CppLineWrapper, Enumerations)
{
    const std::string longEnum = "namespace n\n"
                                 "{\n"
                                 "    enum Colour { red, green, blue, cyan, magenta, yellow };\n"
                                 "}\n";
    expectWraps({
        {"enumerators are indented from the enumeration by INDENT_ENUM_CONTENT",
         wrapScheme(40, {number(WRAP_STYLE, 2), ws(WRAP_INDENT, "        "), ws(INDENT_ENUM_CONTENT, "  ")}),
         longEnum,
         "namespace n\n"
         "{\n"
         "    enum Colour { red, green, blue,\n"
         "      cyan, magenta, yellow };\n"
         "}\n"},
        {"enumerators on lines of their own keep their place",
         wrapScheme(40),
         "namespace n\n"
         "{\n"
         "    enum Colour\n"
         "    {\n"
         "        red, green, blue, cyan, magenta, yellow\n"
         "    };\n"
         "}\n",
         "namespace n\n"
         "{\n"
         "    enum Colour\n"
         "    {\n"
         "        red, green, blue, cyan, magenta,\n"
         "        yellow\n"
         "    };\n"
         "}\n"},
        {"WS_AFTER_ENUM_OPEN_BRACE opens the first line of enumerators",
         wrapScheme(40, {ws(WS_AFTER_ENUM_OPEN_BRACE, "\n"), ws(INDENT_ENUM_CONTENT, "  ")}),
         longEnum,
         "namespace n\n"
         "{\n"
         "    enum Colour {\n"
         "      red, green, blue, cyan, magenta,\n"
         "      yellow };\n"
         "}\n"},
        {"with WRAP_STYLE 0 enumerators stay as they are", wrapScheme(40, {number(WRAP_STYLE, 0)}), longEnum,
         longEnum},
        {"enumerators one per line stay as they are", wrapScheme(40, {ws(WS_BETWEEN_ENUM_ELEMENTS, "\n")}),
         longEnum, longEnum},
        {"an enumerator alone on its line and too long for it breaks at its operators",
         wrapScheme(40, {ws(WS_BETWEEN_ENUM_ELEMENTS, "\n")}),
         "enum Mask\n"
         "{\n"
         "    none = 0,\n"
         "    all = first_flag | second_flag | third_flag,\n"
         "    last\n"
         "};\n",
         "enum Mask\n"
         "{\n"
         "    none = 0,\n"
         "    all = first_flag\n"
         "        | second_flag\n"
         "        | third_flag,\n"
         "    last\n"
         "};\n"},
        {"a closing brace after a line comment follows its line",
         wrapScheme(40, {ws(WS_BEFORE_ENUM_CLOSE_BRACE, " ")}),
         "enum Colour { red, green, blue, cyan, magenta // last\n"
         "};\n",
         "enum Colour { red, green, blue, cyan,\n"
         "              magenta // last\n"
         "};\n"},
    });
}

// A brace spelled "<%" or "??<" is one token however long: the wrapper
// never writes a line break after its first character. The formatter leaves
// such constructs as they stand, and so does the wrapper.
TEST(CppLineWrapper, BracesSpelledAsDigraphsOrTrigraphsStayWhole)
{
    const std::string texts[] = {
        "P(V\nB)\nON_WM_CREATE<%KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK()\n};\n",
        "P(V\nB)\nON_WM_CREATE?\?<KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK()\n?\?>;\n",
        "void f() <%\n    h(alpha, beta, gamma, delta, epsilon);\n%>\n",
        "void f() <% h(alpha, beta, gamma, delta, epsilon); %>\n",
        "enum Colour <% red, green, blue, cyan, magenta, yellow %>;\n",
        "int values<:4:> = <% 1111111, 2222222, 3333333, 4444444, 5555555 %>;\n",
    };
    for (const std::string& text : texts)
        EXPECT_EQ(wrapped(text, wrapScheme(40)), text);
}

// Statements, comments and directives -----------------------------------------------

TEST(CppLineWrapper, ControlStatements)
{
    const auto scheme = wrapScheme(40, {ws(INDENT_FN_CONTENT, "    "), ws(INDENT_CS_CONTENT, "    "),
                                        ws(INDENT_CS_CASE_CONTENT, "  ")});
    expectWraps({
        {"a long condition is rewrapped, the other parts copied",
         scheme,
         "void f()\n"
         "{\n"
         "    if (alpha > 0 && beta > 0 && gamma > 0)\n"
         "        go();\n"
         "    else\n"
         "    // odd\n"
         "      stop(  );\n"
         "}\n",
         "void f()\n"
         "{\n"
         "    if (alpha > 0\n"
         "            && beta > 0\n"
         "            && gamma > 0)\n"
         "        go();\n"
         "    else\n"
         "    // odd\n"
         "      stop(  );\n"
         "}\n"},
        {"a logical operator that a comment line follows ends its line",
         scheme,
         "void f()\n"
         "{\n"
         "    if (alpha > 0 && beta > 0 && delta > 0 &&\n"
         "        // the last one counts twice\n"
         "        gamma > 0)\n"
         "        go();\n"
         "}\n",
         "void f()\n"
         "{\n"
         "    if (alpha > 0\n"
         "            && beta > 0\n"
         "            && delta > 0 &&\n"
         "        // the last one counts twice\n"
         "        gamma > 0)\n"
         "        go();\n"
         "}\n"},
        {"else if bodies are indented like the first body",
         scheme,
         "void f()\n"
         "{\n"
         "    if (a)\n"
         "        go();\n"
         "    else if (b)\n"
         "    {\n"
         "// inner\n"
         "        call(alpha, beta, gamma, delta, eps);\n"
         "    }\n"
         "}\n",
         "void f()\n"
         "{\n"
         "    if (a)\n"
         "        go();\n"
         "    else if (b)\n"
         "    {\n"
         "        // inner\n"
         "        call(alpha,\n"
         "             beta,\n"
         "             gamma,\n"
         "             delta,\n"
         "             eps);\n"
         "    }\n"
         "}\n"},
        {"a switch body takes INDENT_CS_CASE_CONTENT",
         scheme,
         "void f()\n"
         "{\n"
         "    switch (value)\n"
         "    {\n"
         "    // cases\n"
         "    case 1:\n"
         "        call(alpha, beta, gamma, delta, eps);\n"
         "    }\n"
         "}\n",
         "void f()\n"
         "{\n"
         "    switch (value)\n"
         "    {\n"
         "    // cases\n"
         "    case 1:\n"
         "        call(alpha,\n"
         "             beta,\n"
         "             gamma,\n"
         "             delta,\n"
         "             eps);\n"
         "    }\n"
         "}\n"},
        {"for clauses, the closing parenthesis under the opening one",
         wrapScheme(40, {ws(WS_BEFORE_CS_CLOSE_PAREN, "\n")}),
         "void f()\n"
         "{\n"
         "    for (int i = 0; i < count * 2; i += step)\n"
         "        visit(i);\n"
         "}\n",
         "void f()\n"
         "{\n"
         "    for (int i = 0;\n"
         "         i < count * 2;\n"
         "         i += step\n"
         "        )\n"
         "        visit(i);\n"
         "}\n"},
        {"a nested block leaves the base column as it was",
         scheme,
         "void f()\n"
         "{\n"
         "    {\n"
         "        call(alpha, beta, gamma, delta, eps);\n"
         "    }\n"
         "// after\n"
         "}\n",
         "void f()\n"
         "{\n"
         "    {\n"
         "        call(alpha,\n"
         "             beta,\n"
         "             gamma,\n"
         "             delta,\n"
         "             eps);\n"
         "    }\n"
         "    // after\n"
         "}\n"},
    });
}

TEST(CppLineWrapper, CommentsAndDirectives)
{
    const std::string body = "void f()\n"
                             "{\n"
                             "/* first\n"
                             "     second\n"
                             "   third */\n"
                             "  #define TWICE(x) \\\n"
                             "      ((x) + (x))\n"
                             "    call(alpha, beta, gamma, delta, eps);\n"
                             "}\n";
    expectWraps({
        {"continuation lines move with the first line; a directive stays where it is",
         wrapScheme(40, {ws(INDENT_FN_CONTENT, "    ")}),
         body,
         "void f()\n"
         "{\n"
         "    /* first\n"
         "         second\n"
         "       third */\n"
         "  #define TWICE(x) \\\n"
         "      ((x) + (x))\n"
         "    call(alpha,\n"
         "         beta,\n"
         "         gamma,\n"
         "         delta,\n"
         "         eps);\n"
         "}\n"},
        {"a directive placed at the left margin keeps its continuation's offset",
         wrapScheme(40, {ws(INDENT_FN_CONTENT, "    "), flag(ALIGN_PPD_LEFT_MOST, true), ws(LEFT_MARGIN, "")}),
         body,
         "void f()\n"
         "{\n"
         "    /* first\n"
         "         second\n"
         "       third */\n"
         "#define TWICE(x) \\\n"
         "    ((x) + (x))\n"
         "    call(alpha,\n"
         "         beta,\n"
         "         gamma,\n"
         "         delta,\n"
         "         eps);\n"
         "}\n"},
    });
}

TEST(CppLineWrapper, AProtectedRegionInARewrittenBodyComesOutAsItWent)
{
    const std::string region = "    // QF-FORMAT-OFF\n"
                               "  int   c\t=   1 ;\n"
                               "\t\tcall(alpha,   beta, gamma, delta, epsilon, zeta);\n"
                               "\t\t// QF-FORMAT-ON\n";
    const std::string text = "void f()\n{\n" + region + "    call(alpha, beta, gamma, delta, eps);\n}\n";
    const std::string output = wrapped(text, wrapScheme(40, {number(CONVERT_WS, 1), ws(INDENT_FN_CONTENT, "  ")}));
    EXPECT_NE(output.find("{\n" + region + "    call(alpha,\n"), std::string::npos) << output;
}
