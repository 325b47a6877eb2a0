// Preprocessor lines in the middle of a construct: inside argument lists,
// initializers, template argument lists and heads, conditions and
// parameter lists, between a function's head and its body and before a
// statement. Each keeps its own line with every built-in scheme, wrapping
// on and off, and what follows it starts a new line; the tokens stay, a
// second run changes nothing, and g++ accepts the output exactly when it
// accepts the input, in either branch of the conditional.

#include "support/CompilerCheck.h"
#include "support/FormatRun.h"

#include <gtest/gtest.h>

#include <ostream>
#include <optional>
#include <string>
#include <vector>

namespace {

// One test input. The name identifies the test instance, and the source is a construct that holds
// an `#ifdef WIDE` block. Every shape is compiled after declarations, so its names resolve.
struct Shape
{
    // Becomes the gtest instance name through the lambda in INSTANTIATE_TEST_SUITE_P. gtest
    // requires such names to be unique and made only of letters, digits and underscores, so each
    // shape's name must keep to that.
    const char* name;
    std::string source;
};

// gtest finds this by argument-dependent lookup and uses it to print the parameter. A failure or
// listing then shows the shape's short name rather than its multi-line source.
void PrintTo(const Shape& shape, std::ostream* out)
{
    *out << shape.name;
}

// Prepended to every shape so both preprocessor branches name only things that exist. Holder
// defaults two of its three parameters, so Holder<int> and Holder<int, long> are both valid. f
// defaults two of its three arguments, so f(2) and f(1, 2, 4) both compile. Base takes an int for
// the member-initializer shape.
const std::string declarations = "template <class A, class B = int, class C = int> struct Holder\n"
                                 "{\n"
                                 "};\n"
                                 "int f(int a, int b = 0, int c = 0);\n"
                                 "struct Base\n"
                                 "{\n"
                                 "    Base(int) {}\n"
                                 "};\n";

// Each source tests only WIDE, and some have no #else. The two compiler runs therefore see
// different token sequences, such as f(1, 2, 4) against f(1, 3, 4), or Holder<long> against
// Holder<>. Every source ends in a newline, so one could be appended after another.
const Shape shapes[] = {
    {"TemplateArgumentsOfATypedef", "typedef Holder\n"
                                    "<\n"
                                    "#ifdef WIDE\n"
                                    "    long,\n"
                                    "#else\n"
                                    "    int,\n"
                                    "#endif\n"
                                    "    char, short\n"
                                    "> Name;\n"},
    {"TemplateArgumentsOfALocal", "void run()\n"
                                  "{\n"
                                  "    Holder<\n"
                                  "#ifdef WIDE\n"
                                  "        long\n"
                                  "#else\n"
                                  "        int\n"
                                  "#endif\n"
                                  "        > holder;\n"
                                  "    (void)holder;\n"
                                  "}\n"},
    {"TemplateArgumentsOfAParameter", "void take(Holder<\n"
                                      "#ifdef WIDE\n"
                                      "          long\n"
                                      "#endif\n"
                                      "          > holder);\n"},
    {"TemplateArgumentsInAnInitializer", "void run()\n"
                                         "{\n"
                                         "    Holder<int> holder = Holder<int,\n"
                                         "#ifdef WIDE\n"
                                         "        long\n"
                                         "#endif\n"
                                         "        >();\n"
                                         "    (void)holder;\n"
                                         "}\n"},
    {"CallArguments", "int run()\n"
                      "{\n"
                      "    return f(1,\n"
                      "#ifdef WIDE\n"
                      "             2,\n"
                      "#else\n"
                      "             3,\n"
                      "#endif\n"
                      "             4);\n"
                      "}\n"},
    {"CallArgumentsAfterTheParenthesis", "int total = f(\n"
                                         "#ifdef WIDE\n"
                                         "    2\n"
                                         "#else\n"
                                         "    3\n"
                                         "#endif\n"
                                         "    );\n"},
    {"BraceInitializer", "int table[] = {\n"
                         "#ifdef WIDE\n"
                         "    2,\n"
                         "#endif\n"
                         "    3\n"
                         "};\n"},
    {"InitializerExpression", "int value = 1 +\n"
                              "#ifdef WIDE\n"
                              "    2 +\n"
                              "#endif\n"
                              "    3;\n"},
    {"Condition", "void run(int a)\n"
                  "{\n"
                  "    if (a\n"
                  "#ifdef WIDE\n"
                  "        && a > 2\n"
                  "#endif\n"
                  "       )\n"
                  "        run(a - 1);\n"
                  "    while (\n"
                  "#ifdef WIDE\n"
                  "        a > 3 &&\n"
                  "#endif\n"
                  "        a > 4)\n"
                  "        --a;\n"
                  "}\n"},
    {"TemplateHead", "template <class T\n"
                     "#ifdef WIDE\n"
                     "    , class U\n"
                     "#endif\n"
                     ">\n"
                     "struct Pair\n"
                     "{\n"
                     "};\n"},
    {"ParameterList", "struct Widget\n"
                      "{\n"
                      "    void set(\n"
                      "#ifdef WIDE\n"
                      "        long value\n"
                      "#else\n"
                      "        int value\n"
                      "#endif\n"
                      "        );\n"
                      "    int get(int a,\n"
                      "#ifdef WIDE\n"
                      "            long b,\n"
                      "#endif\n"
                      "            int c);\n"
                      "};\n"},
    {"BetweenHeadAndBody", "void run(int a)\n"
                           "#ifdef WIDE\n"
                           "    throw()\n"
                           "#endif\n"
                           "{\n"
                           "    (void)a;\n"
                           "}\n"},
    {"BeforeAStatement", "void run(int a)\n"
                         "{\n"
                         "    if (a)\n"
                         "#ifdef WIDE\n"
                         "        run(1);\n"
                         "#else\n"
                         "        run(2);\n"
                         "#endif\n"
                         "}\n"},
    // The blanks that end a "//" comment before a preprocessor line are
    // the comment's own.
    {"CommentEndingInBlanks", "int limit // from the table  \n"
                              "#ifdef WIDE\n"
                              "    = 4;\n"
                              "#else\n"
                              "    = 2;\n"
                              "#endif\n"
                              "void run()\n"
                              "{\n"
                              "    f(1 // first \n"
                              "#ifdef WIDE\n"
                              "      , 2\n"
                              "#endif\n"
                              "    );\n"
                              "}\n"},
    {"MemberInitializers", "struct Derived : Base\n"
                           "{\n"
                           "    int a;\n"
                           "    Derived()\n"
                           "        : Base(1),\n"
                           "#ifdef WIDE\n"
                           "          a(2)\n"
                           "#else\n"
                           "          a(3)\n"
                           "#endif\n"
                           "    {\n"
                           "    }\n"
                           "};\n"},
};

// Parameterized over Shape with no fixture state of its own. Each instance runs one shape through
// every built-in layout.
class DirectivesInsideConstructs : public ::testing::TestWithParam<Shape>
{
};

// For each layout the output is checked against the input under both branches. Formatting may
// neither make a failing input compile nor make a compiling input fail.
TEST_P(DirectivesInsideConstructs, KeepTheirLinesWithEveryBuiltInScheme)
{
    // The source is built once per shape. The same text is formatted by every layout and compiled
    // as the reference verdict.
    const std::string source = declarations + GetParam().source;
    // Declared outside the callback and captured by reference, so one CompilerVerdicts object
    // serves every layout and both branches of this shape.
    CompilerVerdicts compiler;
    // formatted fails the test when a token is lost, changed or moved, or a
    // directive does not start its line.
    forEveryBuiltInLayout(source, [&](const std::string& output) {
        // No shape tests NARROW. Defining it therefore leaves WIDE undefined, and the #else side
        // (or nothing, where there is no #else) is compiled. -DWIDE compiles the other side, so
        // both halves of every conditional reach g++.
        for (const char* branch : {"-DNARROW", "-DWIDE"})
        {
            // C++98 is needed because the BetweenHeadAndBody shape uses a dynamic exception
            // specification, throw(), which later standards removed.
            const std::vector<std::string> options{"-std=c++98", branch};
            // The input's verdict is taken inside the callback, per layout and branch. An empty
            // optional means g++ gave no verdict at all, as opposed to rejecting the text.
            const std::optional<bool> input = compiler.accepts(source, options);
            // Without a compiler nothing can be compared, so the shape is skipped instead of
            // failed.
            if (!input)
                GTEST_SKIP() << "g++ cannot be run";
            // The two verdicts must be equal, whether both accept or both reject. The branch and
            // the whole output are streamed, so a failure shows the layout that changed the
            // compiler's reading.
            EXPECT_EQ(compiler.accepts(output, options), input) << branch << "\n" << output;
        }
    });
}

// One instance per entry of shapes, named after its name field. Adding a shape adds a test, and
// its name must follow the naming rule noted on Shape.
INSTANTIATE_TEST_SUITE_P(Shapes, DirectivesInsideConstructs, ::testing::ValuesIn(shapes),
                         [](const ::testing::TestParamInfo<Shape>& instance) { return std::string(instance.param.name); });

} // namespace
