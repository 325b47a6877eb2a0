/*
 * Runs C++ texts through the formatter twice, with LINE_WRAP off and then on. It checks that only
 * the wrapping stage changes the layout, that each long construct fits afterwards, and that lines
 * already short come through unchanged. wrapScheme builds the two schemes, which differ only in
 * that flag. The constructs() table supplies the inputs shared by several tests, and longLineCount
 * and linesOf measure and split the output. Other tests call FormatEngine::format directly to
 * watch its progress messages, and check that formatting a result a second time changes nothing.
 */
#include "support/FormatRun.h"
#include "support/SampleSources.h"
#include "support/SchemeFragment.h"

#include "EngineText.h"
#include "FormatEngine.h"
#include "Pellam_ITextDocStream.h"
#include "VantleConstants.h"
#include "VantleMessages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Whole texts through FormatEngine::format with LINE_WRAP on: the formatter
// lays the text out, and the line wrapper rewraps what lies on lines wider
// than RIGHT_MARGIN.

namespace {

// The margins used by the sweep tests. Each construct's long line is wider than 80 columns, so it
// is too long at all three margins, which the sweep test asserts before wrapping.
const int margins[] = {40, 60, 80};

// Continuation lines lined up (WRAP_STYLE 1), lists filled line by line
// (LIST_WRAP_STRATEGY 1), every content indented by four blanks.
Vantle::PropertySet wrapScheme(int margin, bool lineWrap = true)
{
    // Every entry but LINE_WRAP is the same for both values of lineWrap, so the scheme with
    // wrapping off is the control: the two outputs differ only by what the wrapper does.
    return schemeOf({flag(LINE_WRAP, lineWrap), number(RIGHT_MARGIN, margin), number(WRAP_STYLE, 1),
                     number(LIST_WRAP_STRATEGY, 1), number(COMMA_WRAP_STYLE, 2), number(TAB_SIZE, 4),
                     ws(WRAP_INDENT, "    "), ws(INDENT_FN_CONTENT, "    "), ws(INDENT_CLASS_CONTENT, "    "),
                     ws(INDENT_NS_CONTENT, "    "), ws(INDENT_CS_CONTENT, "    "), ws(GLOBAL_INDENT_CONTENT, "    "),
                     ws(INDENT_ENUM_CONTENT, "    ")});
}

// Counts the lines findLongLines reports as wider than margin in text. Zero means every line fits,
// and a line exactly margin columns wide is not counted: the construct table's layout at 60 has a
// 60-column first line that the sweep test requires to pass.
int longLineCount(const std::string& text, int margin)
{
    Pellam::ITextDocStream in(text, 0, 4, 1, 0);
    // The size of the returned collection is all the tests need; which lines are long and why is
    // not inspected here.
    return static_cast<int>(findLongLines(in, margin).size());
}

// Splits text at each '\n' without the newline itself; "a\nb\n" gives {"a", "b"} with no empty
// last element, because getline stops at the end of input.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A text laid out as the scheme above lays it out, with one construct on a
// line wider than 80 columns; lines marked "// kept" lie on no long line.
struct Construct
{
    // Printed with each failure, so a failing row can be told apart in the loop.
    const char* name;
    // Already in the layout the scheme produces with wrapping off; the first test asserts this
    // before it checks the wrapped output.
    std::string source;
    // The construct rewrapped at this margin.
    int margin;
    // The whole text after wrapping at margin, kept lines included, compared byte for byte.
    std::string expected;
};

const std::vector<Construct>& constructs()
{
    // Built once on first call and returned by reference, so every test walks the same rows in the
    // same order. Each expected layout lines continuations up under the construct's opening token.
    // At 40, for example, "    : w_(w), h_(h), x_(0), y_(0), z_(0)," is exactly 40 columns, and
    // the next line starts 6 blanks in, under "w_".
    static const std::vector<Construct> table{
        {"function head and parameter list",
         "int x = 1; // kept\n"
         "int combine(int a, int b, int c, int d, int e, int f, int g, int h, int i, int j, int k);\n",
         60,
         "int x = 1; // kept\n"
         "int combine(int a, int b, int c, int d, int e, int f, int g,\n"
         "            int h, int i, int j, int k);\n"},
        {"member-initialiser list",
         "Grid::Grid(int w, int h)\n"
         "    : w_(w), h_(h), x_(0), y_(0), z_(0), dx_(0), dy_(0), dz_(0), scale_(1), count_(0)\n"
         "{\n"
         "    count++; // kept\n"
         "}\n",
         40,
         "Grid::Grid(int w, int h)\n"
         "    : w_(w), h_(h), x_(0), y_(0), z_(0),\n"
         "      dx_(0), dy_(0), dz_(0), scale_(1),\n"
         "      count_(0)\n"
         "{\n"
         "    count++; // kept\n"
         "}\n"},
        {"template head",
         "template <class A, class B, class C, class D, class E, class F, class G, class H, class I>\n"
         "class Table\n"
         "{\n"
         "    int size; // kept\n"
         "};\n",
         80,
         "template <class A, class B, class C, class D, class E, class F, class G,\n"
         "          class H, class I>\n"
         "class Table\n"
         "{\n"
         "    int size; // kept\n"
         "};\n"},
        {"data initialisers",
         "int x = 1; // kept\n"
         "int primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71};\n"
         "long total = alpha * beta + gamma * delta + epsilon * zeta + eta * theta + iota * kappa;\n",
         60,
         "int x = 1; // kept\n"
         "int primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37,\n"
         "                41, 43, 47, 53, 59, 61, 67, 71};\n"
         "long total = alpha * beta\n"
         "           + gamma * delta\n"
         "           + epsilon * zeta\n"
         "           + eta * theta\n"
         "           + iota * kappa;\n"},
        {"function-pointer declaration",
         "int x = 1; // kept\n"
         "void (*handler)(int a, int b, int c, int d, int e, int f, int g, int h, int i, int j, int k);\n",
         40,
         "int x = 1; // kept\n"
         "void (*handler)(int a, int b, int c,\n"
         "                int d, int e, int f,\n"
         "                int g, int h, int i,\n"
         "                int j, int k);\n"},
        {"base clauses",
         "class Widget : public A, public B, public C, public D, public E, public F, public G, public H\n"
         "{\n"
         "    int width; // kept\n"
         "};\n",
         80,
         "class Widget : public A, public B, public C, public D, public E, public F,\n"
         "               public G, public H\n"
         "{\n"
         "    int width; // kept\n"
         "};\n"},
        {"enumerators",
         "enum Letter { a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z };\n"
         "int x = 1; // kept\n",
         40,
         "enum Letter { a, b, c, d, e, f, g, h, i,\n"
         "              j, k, l, m, n, o, p, q, r,\n"
         "              s, t, u, v, w, x, y, z };\n"
         "int x = 1; // kept\n"},
        {"condition",
         "void check(int a)\n"
         "{\n"
         "    int x = 1; // kept\n"
         "    if (a > 0 && b > 0 && c > 0 && d > 0 && e > 0 && f > 0 && g > 0 && h > 0 && i > 0)\n"
         "        accept(a); // kept\n"
         "}\n",
         60,
         "void check(int a)\n"
         "{\n"
         "    int x = 1; // kept\n"
         "    if (a > 0\n"
         "            && b > 0\n"
         "            && c > 0\n"
         "            && d > 0\n"
         "            && e > 0\n"
         "            && f > 0\n"
         "            && g > 0\n"
         "            && h > 0\n"
         "            && i > 0)\n"
         "        accept(a); // kept\n"
         "}\n"},
        {"for head",
         "void loop(int count)\n"
         "{\n"
         "    int x = 1; // kept\n"
         "    for (int i = first + offset * 2; i < last + count * 2 - 1; i += step * stride + 1)\n"
         "        visit(i); // kept\n"
         "}\n",
         80,
         "void loop(int count)\n"
         "{\n"
         "    int x = 1; // kept\n"
         "    for (int i = first + offset * 2;\n"
         "         i < last + count * 2 - 1;\n"
         "         i += step * stride + 1)\n"
         "        visit(i); // kept\n"
         "}\n"},
        {"expression statements",
         "void compute()\n"
         "{\n"
         "    int x = 1; // kept\n"
         "    total = alpha + beta + gamma + delta + epsilon + zeta + eta + theta + iota + kappa;\n"
         "    report(alpha, beta, gamma, delta, epsilon, zeta, eta, theta, iota, kappa, lambda);\n"
         "}\n",
         40,
         "void compute()\n"
         "{\n"
         "    int x = 1; // kept\n"
         "    total = alpha\n"
         "          + beta\n"
         "          + gamma\n"
         "          + delta\n"
         "          + epsilon\n"
         "          + zeta\n"
         "          + eta\n"
         "          + theta\n"
         "          + iota\n"
         "          + kappa;\n"
         "    report(alpha,\n"
         "           beta,\n"
         "           gamma,\n"
         "           delta,\n"
         "           epsilon,\n"
         "           zeta,\n"
         "           eta,\n"
         "           theta,\n"
         "           iota,\n"
         "           kappa,\n"
         "           lambda);\n"
         "}\n"},
        {"else if chain",
         "void choose(int kind)\n"
         "{\n"
         "    if (kind == 1)\n"
         "        first(); // kept\n"
         "    else if (kind == 2 || kind == 3 || kind == 4 || kind == 5 || kind == 6 || kind == 7)\n"
         "        second(); // kept\n"
         "    else if (kind == 8)\n"
         "    {\n"
         "        // kept\n"
         "        third(alpha + beta + gamma + delta + epsilon + zeta + eta + theta + iota);\n"
         "    }\n"
         "    else\n"
         "        fourth(); // kept\n"
         "}\n",
         60,
         "void choose(int kind)\n"
         "{\n"
         "    if (kind == 1)\n"
         "        first(); // kept\n"
         "    else if (kind == 2\n"
         "          || kind == 3\n"
         "          || kind == 4\n"
         "          || kind == 5\n"
         "          || kind == 6\n"
         "          || kind == 7)\n"
         "        second(); // kept\n"
         "    else if (kind == 8)\n"
         "    {\n"
         "        // kept\n"
         "        third(alpha\n"
         "            + beta\n"
         "            + gamma\n"
         "            + delta\n"
         "            + epsilon\n"
         "            + zeta\n"
         "            + eta\n"
         "            + theta\n"
         "            + iota);\n"
         "    }\n"
         "    else\n"
         "        fourth(); // kept\n"
         "}\n"},
    };
    // The reference stays valid for the whole run because the table is a function-local static.
    return table;
}

} // namespace

// For each row, the text must first survive the formatter unchanged with wrapping off. Only then
// is the wrapped output compared with the expected text, so a difference can be blamed on the
// wrapper.
TEST(LineWrapEndToEnd, EachConstructIsRewrappedFromItsColumn)
{
    for (const Construct& construct : constructs())
    {
        // ASSERT rather than EXPECT: if the unwrapped layout already differs, the wrapped
        // comparison that follows would say nothing about the wrapper, so the test stops there.
        ASSERT_EQ(formatted(construct.source, wrapScheme(construct.margin, false)), construct.source)
            << construct.name << ": the formatter must leave the source as it stands";
        // The margin comes from the row; the sweep test below tries every margin without an
        // expected text.
        EXPECT_EQ(formatted(construct.source, wrapScheme(construct.margin)), construct.expected) << construct.name;
    }
}

// Sweeps every construct over every margin without fixed expectations. Before wrapping there must
// be a long line, after wrapping none. Each line marked "// kept" in the unwrapped text must come
// out whole and unmoved.
TEST(LineWrapEndToEnd, AtEveryMarginTheLongConstructsFitAndShortLinesAreUntouched)
{
    for (const Construct& construct : constructs())
        for (int margin : margins)
        {
            // Formatted rather than taken from construct.source, so the lines checked below are
            // the formatter's own layout at this margin.
            const std::string before = formatted(construct.source, wrapScheme(margin, false));
            const std::string after = formatted(construct.source, wrapScheme(margin));
            // Guards against a vacuous pass: if nothing were long before wrapping, zero long lines
            // after would prove nothing.
            ASSERT_GT(longLineCount(before, margin), 0) << construct.name << " at " << margin;
            // The whole wrapped text is printed on failure so the offending line can be seen in
            // place.
            EXPECT_EQ(longLineCount(after, margin), 0) << construct.name << " at " << margin << ":\n" << after;
            for (const std::string& line : linesOf(before))
            {
                // Only marked lines are checked; the others may legitimately be rewrapped.
                if (line.find("// kept") == std::string::npos)
                    continue;
                // Prefixing a "\n" to the output and wrapping the line in "\n" on both sides makes
                // this a whole-line match. It catches a kept line on the first line of the output,
                // and it cannot match the tail or head of a longer line. It relies on every source
                // ending with a newline.
                EXPECT_NE(("\n" + after).find("\n" + line + "\n"), std::string::npos)
                    << construct.name << " at " << margin << " lost \"" << line << "\":\n"
                    << after;
            }
        }
}

// A block comment and a macro definition spread over several lines move to a new indentation as
// units. Each continuation line shifts by the same amount as the first: the comment from column 2
// to 4 takes its lines from 7 and 5 to 9 and 7. The #define moves from 4 to 0 and takes its
// continuation from 8 to 4. Meanwhile the long call next to them still gets wrapped.
TEST(LineWrapEndToEnd, CommentsAndDirectivesKeepTheirContinuationLinesWhenReIndented)
{
    const std::string source = "void f(int a)\n"
                               "{\n"
                               "  /* first\n"
                               "       second\n"
                               "     third */\n"
                               "    #define TWICE(x) \\\n"
                               "        ((x) + (x))\n"
                               "    call(alpha, beta, gamma, delta, epsilon, zeta, eta, theta, iota, kappa, lambda);\n"
                               "}\n";
    // The leading "\n" ties the match to the start of a line, so the indentation of the comment's
    // first line is checked too.
    const std::string comment = "\n"
                                "    /* first\n"
                                "         second\n"
                                "       third */\n";
    // Column 0 for the #define and 4 for its continuation, so the backslash line keeps its
    // 4-column offset from the directive.
    const std::string directive = "\n"
                                  "#define TWICE(x) \\\n"
                                  "    ((x) + (x))\n";
    for (int margin : margins)
    {
        // withEntries returns the wrap scheme with these entries added, leaving every other entry
        // of wrapScheme as it was.
        auto scheme = withEntries(wrapScheme(margin), {flag(ALIGN_PPD_LEFT_MOST, true), ws(LEFT_MARGIN, "")});
        const std::string output = formatted(source, scheme);
        EXPECT_NE(output.find(comment), std::string::npos) << output;
        EXPECT_NE(output.find(directive), std::string::npos) << output;
        // The call line in the source is over 80 columns, so this only holds if the wrapper broke
        // it around the comment and directive.
        EXPECT_EQ(longLineCount(output, margin), 0) << output;
    }
}

// Wrapping must never make things worse: for each text, margin and scheme variant, the wrapped
// output has at most as many long lines as the same scheme with wrapping off. The texts are the
// construct table, the shared samples, a file from the data directory and one hand-written class.
TEST(LineWrapEndToEnd, NoTestFileGainsALongLine)
{
    // The 15 variants per text are 3 margins times the 5 scheme variants below.
    std::vector<std::string> sources;
    for (const Construct& construct : constructs())
        sources.push_back(construct.source);
    for (const SampleSource& sample : sampleSources())
        sources.push_back(sample.text);
    // QF_DATA_DIR is joined to the literal by string-literal concatenation. Binary mode keeps line
    // endings exactly as stored in the file.
    std::ifstream sampleFile(QF_DATA_DIR "/samples/parser_sample.cpp", std::ios::binary);
    std::ostringstream sampleText;
    sampleText << sampleFile.rdbuf();
    // If the file cannot be opened, rdbuf writes nothing and the text is empty; this stops the
    // test instead of silently formatting an empty source.
    ASSERT_FALSE(sampleText.str().empty());
    sources.push_back(sampleText.str());
    // Some layouts the wrapper cannot improve: lines that stay too long
    // wherever they are broken.
    sources.push_back("class Container : public FirstBaseClass, protected SecondBaseClass\n"
                      "{\n"
                      "public:\n"
                      "    Container(int firstValue, int secondValue) : first(firstValue), second(secondValue)\n"
                      "    {\n"
                      "        if (x)\n"
                      "        {\n"
                      "            someObject->someMethod(argumentOne, argumentTwo, argumentThree);\n"
                      "        }\n"
                      "    }\n"
                      "    // QF-FORMAT-OFF\n"
                      "    int   notFormatted   =   firstValue   +   secondValue   +   thirdValue;\n"
                      "    // QF-FORMAT-ON\n"
                      "};\n");

    // The empty first variant runs the base wrap scheme unchanged. Each later one overrides only
    // the listed entries, so wrap style, list strategy, comma style, whitespace conversion and
    // directive alignment are each varied against the same base.
    const std::vector<std::vector<SchemeEntry>> variants{
        {},
        {number(WRAP_STYLE, 0)},
        {number(WRAP_STYLE, 2), number(LIST_WRAP_STRATEGY, 2)},
        {number(LIST_WRAP_STRATEGY, 0), number(COMMA_WRAP_STYLE, 1)},
        {number(CONVERT_WS, 1), flag(ALIGN_PPD_LEFT_MOST, true)},
    };
    for (const std::string& source : sources)
        for (int margin : margins)
            for (const std::vector<SchemeEntry>& variant : variants)
            {
                // Both schemes are rebuilt for each variant, so entries from an earlier variant
                // never carry over.
                Vantle::PropertySet unwrapped = wrapScheme(margin, false);
                Vantle::PropertySet scheme = wrapScheme(margin);
                // The same entries go into both schemes, keeping LINE_WRAP the only difference
                // between the control and the wrapped run.
                for (const SchemeEntry& entry : variant)
                {
                    unwrapped = withEntries(unwrapped, {entry});
                    scheme = withEntries(scheme, {entry});
                }
                // formatted checks that the tokens come out in their order.
                const std::string before = formatted(source, unwrapped);
                // Same source and same overrides, with wrapping on.
                const std::string after = formatted(source, scheme);
                // LE rather than zero: for texts like the hand-written class, some lines stay too
                // long wherever they are broken. The requirement is that wrapping adds none.
                EXPECT_LE(longLineCount(after, margin), longLineCount(before, margin))
                    << "at " << margin << ":\n" << before << "became:\n" << after;
            }
}

// Calls FormatEngine::format directly instead of going through formatted, to see what the run
// reports. A run with wrapping on must still send only the analyzing and formatting messages,
// raise no diagnostics, return 0, and write the wrapped text once.
TEST(LineWrapEndToEnd, TheWrappingStageAsksNoMoreProgressAndWritesOnlyTheWrappedText)
{
    // Stands in for the progress callback and keeps every message in call order.
    class Recording : public Vantle::UpdateFunctor
    {
    public:
        // Returns true from each call; the test only looks at the recorded texts.
        bool operator()(const std::string& format) override
        {
            texts.push_back(format);
            return true;
        }
        // Compared as a whole sequence, so an extra, missing or reordered message fails the test.
        std::vector<std::string> texts;
    };
    // The first row, "function head and parameter list", wrapped at its own margin of 60.
    const Construct& construct = constructs().front();
    std::istringstream in(construct.source);
    // With std::ios::ate the stream starts positioned after "unchanged: ", so writes go after the
    // prefix. The final comparison then shows the engine appended its output and did not rewind or
    // overwrite what was already there.
    std::ostringstream out("unchanged: ", std::ios::ate);
    Base::DiagnosticList diagnostics;
    Recording progress;
    // The scheme goes in through FormatSettings together with the protected regions from
    // getProtectedRegions().
    const int result = FormatEngine().format(FormatSettings(wrapScheme(construct.margin), getProtectedRegions()), in,
                                             out, diagnostics, progress);
    // 0 is what a successful run must return here.
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(diagnostics.empty());
    // Exactly these two messages in this order: the wrapping stage reports no progress of its own.
    EXPECT_EQ(progress.texts, (std::vector<std::string>{MSG_ANALYZING_FILE, MSG_FORMATTING_FILE}));
    // The prefix plus the expected layout and nothing else, so the unwrapped text is not written
    // as well.
    EXPECT_EQ(out.str(), "unchanged: " + construct.expected);
}

// Calls nested hundreds deep on one line, and brace initialisers nested as
// deep: the wrapper descends a bounded number of levels and leaves the pairs
// below them as they stand. Every token is kept, and formatting the output
// again changes nothing.
TEST(LineWrapEndToEnd, DeepNestingOnOneLineKeepsItsTokensAndFormatsTheSameTwice)
{
    // Deep enough that a wrapper descending every level would make a very long text; the test
    // relies on the descent being bounded.
    const int depth = 300;
    std::string calls;
    std::string braces;
    // With a depth of 2 the loop and the lines after it build "f(a, f(a, b))" and "{1, {1, 2}}".
    // At 300, each nesting alone is well over a thousand columns on one line.
    for (int i = 0; i < depth; ++i)
    {
        calls += "f(a, ";
        braces += "{1, ";
    }
    calls += "b" + std::string(depth, ')');
    braces += "2" + std::string(depth, '}');
    // One statement in a function and one array initialiser, each on a single line far past the
    // margin of 60 used below.
    const std::string source = "void g()\n"
                               "{\n"
                               "    x = " + calls + ";\n"
                               "}\n"
                               "int table[] = " + braces + ";\n";
    // All three wrap styles are tried, since each lays out continuations differently.
    for (int wrapStyle = 0; wrapStyle <= 2; ++wrapStyle)
    {
        // The wrap style is the only entry changed from the 60-column wrap scheme.
        const Vantle::PropertySet scheme = withEntries(wrapScheme(60), {number(WRAP_STYLE, wrapStyle)});
        // formatted checks that the tokens come out in their order.
        const std::string once = formatted(source, scheme);
        // Formatting the output again must give the same text; a layout the next run would break
        // or join again fails here.
        EXPECT_EQ(formatted(once, scheme), once) << "wrap style " << wrapStyle;
    }
}

// At narrow margins the built-in layout of each construct is one that
// formatting again keeps: a name stays after a type that alone on its line
// would read as a macro line; declarators after the first initialiser go on
// continuation lines; braced rows wrapped one a line become a table; an
// operator leading a continuation line stays within the statement's
// indentation; a later operand of a stream chain that is a run of literals,
// stacked by the author or joined on the long line, starts a line under the
// chain's first "<<", its literals under its first; a link of a broken
// method chain breaks after its "(", whether it ends the chain or another
// link follows it; a method chain breaks before a "." of a later call, not
// inside the calls; arguments whose notes pass the margin wherever they
// stand start a line of their own where their code fits, rather than stay
// under a "(" where only a split at every operator fits it; a block
// comment that leads the first argument on a line of its own stands where
// the arguments do, and so do the arguments after a preprocessor line that
// follows the "(", wherever the text had them; the rest of a call that
// preprocessor lines cut short, a conditional's later branch with it,
// stands under the call's first argument where a broken chain moved it.
TEST(LineWrapEndToEnd, NarrowMarginLayoutsAreKeptWhenFormattedAgain)
{
    // Like Construct, but with the margin before the texts. It is used only in this test, against
    // the built-in "Default" scheme.
    struct Case
    {
        const char* name;
        int margin;
        std::string source;
        std::string expected;
    };
    // Each source is as it might be written, and expected is the built-in layout at that margin.
    // In the first case source and expected are equal, so formatting must leave that member line
    // untouched.
    const std::vector<Case> cases = {
        {"member of a plain type", 40,
         "struct Ledger\n{\n    ledger_entry entries[LEDGER_MAX_ENTRIES];\n};\n",
         "struct Ledger\n{\n    ledger_entry entries[LEDGER_MAX_ENTRIES];\n};\n"},
        {"declarators", 40,
         "void count()\n{\n    DWORD total = 0, used = 0, buffered = sizeof(total);\n}\n",
         "void count()\n{\n    DWORD total = 0,\n        used = 0,\n        buffered = sizeof(total);\n}\n"},
        {"rows", 40,
         "int g_cells[3][4] = { {10, 20, 30, 40}, {50, 60, 70, 80}, {90, 100, 110, 120} };\n",
         "int g_cells[3][4] = {\n    {10, 20, 30, 40},\n    {50, 60, 70, 80},\n    {90, 100, 110, 120}\n};\n"},
        {"literals after a shift", 40,
         "void help()\n{\n    cout << \"options:\\n\"\n            \"  open NAME WITH SIZE AND COLOR\\n\"\n"
         "            \"  quit\\n\";\n}\n",
         "void help()\n{\n    cout\n        << \"options:\\n\"\n           \"  open NAME WITH SIZE AND COLOR\\n\"\n"
         "           \"  quit\\n\";\n}\n"},
        {"literals stacked in a stream chain", 60,
         "void f()\n{\n    cout << endl <<\n        \"xOffset = \" << DX[i] << \", \"\n"
         "        \"yOffset = \" << DY[i] << endl;\n}\n",
         "void f()\n{\n    cout << endl << \"xOffset = \" << DX[i]\n         << \", \"\n"
         "            \"yOffset = \" << DY[i] << endl;\n}\n"},
        {"literals joined on a long stream chain line", 80,
         "void f()\n{\n    log() << \"xOffset = \" << DX[i] << \", \" \"yOffset = \" << DY[i]"
         " << \" and a little more text here\" << endl;\n}\n",
         "void f()\n{\n    log() << \"xOffset = \" << DX[i]\n          << \", \"\n"
         "             \"yOffset = \" << DY[i] << \" and a little more text here\" << endl;\n}\n"},
        {"block comment over lines before the first argument", 80,
         "void f()\n{\n  HRESULT res = Extract(\n      /*\n      */\n      *ArchivePaths, *ArchivePathsFull,\n"
         "      *WildcardCensor, *Options,\n      FinalMessage.ErrorMessage.Message, Stat);\n}\n",
         "void f()\n{\n    HRESULT res = Extract(\n        /*\n        */\n        *ArchivePaths,\n"
         "        *ArchivePathsFull,\n        *WildcardCensor,\n        *Options,\n"
         "        FinalMessage.ErrorMessage.Message,\n        Stat);\n}\n"},
        {"argument after a preprocessor line that follows the parenthesis", 60,
         "void f()\n{\n    {\n      const HRESULT hres =\n        threadInfo.CreateThread_with_group(\n"
         "#ifdef _WIN32\n          (numThreadGroups > 1 && numThreads > 1) ?\n            (int)(i % numThreadGroups) : -1\n"
         "#endif\n        );\n    }\n}\n",
         "void f()\n{\n    {\n        const HRESULT hres =\n            threadInfo.CreateThread_with_group(\n"
         "#ifdef _WIN32\n                (numThreadGroups > 1 && numThreads > 1)\n"
         "              ? (int)(i % numThreadGroups)\n              : -1\n#endif\n        );\n    }\n}\n"},
        {"rest of a call after preprocessor lines under a link of a broken chain", 60,
         "void f()\n{\n    buffers = BufferManager::getSingleton().createBuffer(size, count,\n#if DEBUG_MODE\n"
         "        Buffer::DYNAMIC\n#else\n        Buffer::STATIC_WRITE_ONLY\n#endif\n        );\n}\n",
         "void f()\n{\n    buffers = BufferManager::getSingleton()\n        .createBuffer(size, count,\n"
         "#if DEBUG_MODE\n                      Buffer::DYNAMIC\n#else\n                      Buffer::STATIC_WRITE_ONLY\n"
         "#endif\n                      );\n}\n"},
        {"method chain", 60,
         "void Panel::open()\n{\n"
         "    m_columnPanel->primaryColumn()->headerBar()->setStretchMode(Ui::HeaderBarSection::StretchToContents);\n}\n",
         "void Panel::open()\n{\n    m_columnPanel->primaryColumn()->headerBar()\n        ->setStretchMode(\n"
         "            Ui::HeaderBarSection::StretchToContents);\n}\n"},
        {"link followed by another link of a broken method chain", 60,
         "void Test::browse()\n{\n    {\n        XMLText* text = doc.FirstChildElement(\"document\")"
         "->FirstChildElement((const char*)russianElementName)->FirstChild()->ToText();\n    }\n}\n",
         "void Test::browse()\n{\n    {\n        XMLText* text = doc.FirstChildElement(\"document\")\n"
         "            ->FirstChildElement(\n                (const char*)russianElementName)\n"
         "            ->FirstChild()->ToText();\n    }\n}\n"},
        {"method chain of calls with two arguments", 80,
         "void Panel::place()\n{\n"
         "    window.place(left, top).resize(width, height).show(visible).raise(level).focus(owner, reason)"
         ".update(region, flags);\n}\n",
         "void Panel::place()\n{\n    window.place(left, top).resize(width, height).show(visible).raise(level)\n"
         "        .focus(owner, reason).update(region, flags);\n}\n"},
        {"arguments with notes past the margin wherever they stand", 60,
         "void Ledger::open()\n{\n"
         "    handle_ = ::OpenLedgerWithTwentyMoreChars1(name_.c_str(),             // name of the ledger file\n"
         "        mode == ReadOnly ? READ_RIGHTS    // access mask of the handle\n        : WRITE_RIGHTS,\n"
         "        SHARE_READ |              // sharing mode for other users\n"
         "        SHARE_WRITE,              // (allow everything to everybody)\n"
         "        flags);\n}\n",
         "void Ledger::open()\n{\n    handle_ = ::OpenLedgerWithTwentyMoreChars1(\n"
         "        name_.c_str(),             // name of the ledger file\n"
         "        mode == ReadOnly ? READ_RIGHTS    // access mask of the handle\n        : WRITE_RIGHTS,\n"
         "        SHARE_READ |              // sharing mode for other users\n"
         "        SHARE_WRITE,              // (allow everything to everybody)\n"
         "        flags);\n}\n"},
    };
    // Each case is formatted once and compared with its expected text, then formatted again to
    // check that the layout is stable.
    for (const Case& construct : cases)
    {
        // Starts from the built-in "Default" scheme rather than wrapScheme, overriding only the
        // right margin, so these layouts are the ones users of that scheme get.
        const Vantle::PropertySet scheme =
            withEntries(builtInScheme("Default"), {number(RIGHT_MARGIN, construct.margin)});
        const std::string once = formatted(construct.source, scheme);
        // Checked before the second run, so a wrong first layout is reported even when it happens
        // to be stable.
        EXPECT_EQ(once, construct.expected) << construct.name;
        // Formatting the expected layout again must not move anything; a break the next run would
        // join again would show up here.
        EXPECT_EQ(formatted(once, scheme), once) << construct.name;
    }
}
