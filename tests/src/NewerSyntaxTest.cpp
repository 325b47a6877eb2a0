// Text written in later C++ than the grammar the parser reads. Each shape
// is laid out, or kept as the author wrote it, with every built-in scheme,
// wrapping on and off: the tokens stay, a second run changes nothing, a
// statement after the construct stays in the column of the one before it,
// the texts the author wrote together stay together, and g++ accepts the
// output exactly when it accepts the input. What the parser cannot follow
// is refused with a diagnostic at its line.

#include "FormatEngine.h"
#include "ProtectedRegions.h"
#include "Vantle_PropertySet.h"
#include "support/CompilerCheck.h"
#include "support/FormatRun.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Shape
{
    // Printed by PrintTo and used as the test instance's suffix, so it must be unique within
    // shapes and made only of letters, digits and underscores, as GoogleTest requires of parameter
    // names.
    const char* name;
    // The test compares the indentation of the first line holding "after" with that of the first
    // holding "before". Where a line carries those words decides what the shape checks; with
    // neither word, both sides are "" and the check holds trivially.
    std::string source;
    // Texts that come out as written, on one line: member access never
    // gains a blank, a head keeps its specifiers on its line.
    std::vector<std::string> keptAsWritten;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it in failure messages, so
// a failing instance shows only the shape's name instead of the struct's bytes.
void PrintTo(const Shape& shape, std::ostream* out)
{
    *out << shape.name;
}

// Stand-ins for the library, so that g++ reads each shape quickly.
const std::string declarations = "#define GUARDED_BY(lock)\n"
                                 "struct Node\n"
                                 "{\n"
                                 "    Node* first();\n"
                                 "    Node* second();\n"
                                 "    int size() const;\n"
                                 "    virtual ~Node();\n"
                                 "    virtual int count() const;\n"
                                 "};\n"
                                 "struct Pair\n"
                                 "{\n"
                                 "    int first;\n"
                                 "    int second;\n"
                                 "};\n"
                                 "template <class F> void visit(int* begin, int* end, F f);\n"
                                 "template <class F> bool any(int* begin, int* end, F f);\n"
                                 "void before();\n"
                                 "void after();\n";

// Each entry becomes one NewerSyntax instance. An empty third list leaves only the indentation,
// compiler and token checks; a filled one also demands each text verbatim in every layout.
const Shape shapes[] = {
    {"LambdaInAnInitializer",
     "void run(int* v, int n)\n"
     "{\n"
     "    before();\n"
     "    auto less = [](int a, int b) {\n"
     "        return a < b;\n"
     "    };\n"
     "    visit(v, v + n, less);\n"
     "    after();\n"
     "}\n",
     {}},
    {"LambdaAsAnArgument",
     "void run(int* v, int n)\n"
     "{\n"
     "    before();\n"
     "    visit(v, v + n, [](int a) {\n"
     "        if (a > 0)\n"
     "            return;\n"
     "    });\n"
     "    after();\n"
     "}\n",
     {}},
    {"LambdaOnOneLine",
     "int run(Node& s)\n"
     "{\n"
     "    before();\n"
     "    auto f = [&s]() { return s.size(); };\n"
     "    after();\n"
     "    return s.size() + f();\n"
     "}\n",
     {"s.size()"}},
    {"LambdaInACondition",
     "void run(int* v, int n)\n"
     "{\n"
     "    before();\n"
     "    if (any(v, v + n, [](int x) { return x > 0; }))\n"
     "        return;\n"
     "    after();\n"
     "}\n",
     {}},
    {"LambdaCalledAtOnce",
     "int run()\n"
     "{\n"
     "    before();\n"
     "    int x = [] {\n"
     "        return 3;\n"
     "    }();\n"
     "    after();\n"
     "    return x;\n"
     "}\n",
     {}},
    {"LambdaAtFileLevel",
     "auto twice = [](int a) {\n"
     "    return 2 * a;\n"
     "};\n"
     "int after = twice(1);\n",
     {}},
    {"MemberAccessChains",
     "Node* node;\n"
     "Node* last = node->first()->second();\n"
     "void run()\n"
     "{\n"
     "    before();\n"
     "    node->first()->second();\n"
     "    after();\n"
     "}\n",
     {"node->first()->second()"}},
    {"MemberAccessAtFileLevel", "Node* node;\n"
                                "node->first()->second();\n",
     {"node->first()->second();"}},
    {"NoexceptBeforeMemberInitializers",
     "struct Widget\n"
     "{\n"
     "    int before;\n"
     "    Widget() noexcept : width(1), height(2)\n"
     "    {\n"
     "    }\n"
     "    int width;\n"
     "    int height;\n"
     "    int after;\n"
     "};\n",
     {"Widget() noexcept"}},
    {"AnnotationMacroAfterTheParameters",
     "int lock;\n"
     "int balance() GUARDED_BY(lock);\n"
     "void get()\n"
     "{\n"
     "    before();\n"
     "}\n"
     "void set(int v) GUARDED_BY(lock)\n"
     "{\n"
     "    after();\n"
     "}\n",
     {"int balance() GUARDED_BY(lock);", "void set(int v) GUARDED_BY(lock)"}},
    {"TrailingReturnTypes",
     "auto make() -> Node*;\n"
     "auto count(int n) -> int\n"
     "{\n"
     "    before();\n"
     "    after();\n"
     "    return n;\n"
     "}\n",
     {"auto make() -> Node*;", "auto count(int n) -> int"}},
    {"OverrideFinalDefaultDelete",
     "struct Leaf : Node\n"
     "{\n"
     "    int before;\n"
     "    Leaf() = default;\n"
     "    Leaf(const Leaf&) = delete;\n"
     "    ~Leaf() override;\n"
     "    int count() const final { return 1; }\n"
     "    int after;\n"
     "};\n",
     {"Leaf() = default;", "Leaf(const Leaf&) = delete;", "~Leaf() override;", "int count() const final"}},
    {"BraceInitializers",
     "int total{1};\n"
     "Pair pair{1, 2};\n"
     "struct Counter\n"
     "{\n"
     "    int before{0};\n"
     "    Counter() : before{1} {}\n"
     "    int after{2};\n"
     "};\n"
     "Pair run(int a, int b)\n"
     "{\n"
     "    before();\n"
     "    int sum{a + b};\n"
     "    after();\n"
     "    return {a, sum};\n"
     "}\n",
     {"return {a, sum};", "before{1}"}},
    {"EnumClass",
     "enum class Color : unsigned char\n"
     "{\n"
     "    Red,\n"
     "    Green\n"
     "};\n"
     "Color color = Color::Red;\n",
     {"Color::Red"}},
    {"RangeFor",
     "int run(int (&values)[4])\n"
     "{\n"
     "    int sum = 0;\n"
     "    before();\n"
     "    for (int value : values)\n"
     "        sum += value;\n"
     "    after();\n"
     "    return sum;\n"
     "}\n",
     {"for (int value : values)"}},
    {"Attributes",
     "[[nodiscard]] int run(int a);\n"
     "int run(int a)\n"
     "{\n"
     "    before();\n"
     "    if (a > 0) [[likely]]\n"
     "        return 1;\n"
     "    switch (a)\n"
     "    {\n"
     "    case 1:\n"
     "        a = 2;\n"
     "        [[fallthrough]];\n"
     "    default:\n"
     "        break;\n"
     "    }\n"
     "    after();\n"
     "    return a;\n"
     "}\n"
     "struct Range\n"
     "{\n"
     "    [[nodiscard]] bool empty() const\n"
     "    {\n"
     "        return true;\n"
     "    }\n"
     "};\n"
     "[[noreturn]] static void fail(const char* why)\n"
     "{\n"
     "    throw why;\n"
     "}\n",
     {"[[nodiscard]] int run(int a);", "if (a > 0) [[likely]]", "[[nodiscard]] bool empty() const",
      "[[noreturn]] static void fail(const char* why)"}},
    {"LaterWordsAndTemplates",
     "constexpr int square(int x)\n"
     "{\n"
     "    return x * x;\n"
     "}\n"
     "using Number = long;\n"
     "static_assert(sizeof(Number) >= 4, \"long\");\n"
     "int* nothing = nullptr;\n"
     "decltype(square(2)) four = square(2);\n"
     "template <typename... Ts> int count(Ts... ts)\n"
     "{\n"
     "    return sizeof...(ts);\n"
     "}\n"
     "template <class T> struct Box\n"
     "{\n"
     "};\n"
     "Box<Box<int>> nested;\n",
     {"Box<Box<int>> nested;", "typename... Ts"}},
    {"IfConstexprAndStructuredBindings",
     "template <int N> int run(Pair p)\n"
     "{\n"
     "    before();\n"
     "    if constexpr (N > 1)\n"
     "        return 1;\n"
     "    auto [a, b] = p;\n"
     "    after();\n"
     "    return a + b;\n"
     "}\n",
     {"if constexpr (N > 1)", "auto [a, b] = p;"}},
    // A '>>' closes two lists where two are open; elsewhere it shifts.
    {"ClosingAnglesOfNestedTemplateArguments",
     "template <class T> struct Box\n"
     "{\n"
     "};\n"
     "template <class T = Box<int>> struct Holder : Box<Box<T>>\n"
     "{\n"
     "    Box<Box<T>> inner(Box<Box<int>> box, int n = 8 >> 1);\n"
     "};\n",
     {"class T = Box<int>>", "Holder : Box<Box<T>>", "Box<Box<int>> box", "8 >> 1"}},
    // Read as a call whose argument compares, as "STATIC_CHECK(N > 1)" is.
    {"RequiresClause",
     "template <typename T> requires (sizeof(T) > 1) void f(T t);\n"
     "int after;\n",
     {"void f(T t);"}},
};

// The leading white space of the line that holds word; "" when none does.
std::string indentationOfLineHolding(const std::string& text, const std::string& word)
{
    // Reads line by line and stops at the first line containing word, so an earlier line holding
    // it as part of a longer text decides the result.
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find(word) != std::string::npos)
            return line.substr(0, line.find_first_not_of(" \t"));
    // Reached when no line holds word; two such lookups compare equal, as in LambdaAtFileLevel,
    // whose body has no "before".
    return std::string();
}

// Parameterized over Shape; the fixture adds nothing beyond GetParam.
class NewerSyntax : public ::testing::TestWithParam<Shape>
{
};

// For each layout the output must keep the statement after the construct in the column of the one
// before it, keep every listed text, and be accepted by g++ exactly when the input is.
TEST_P(NewerSyntax, KeepsItsLayoutWithEveryBuiltInScheme)
{
    const Shape& shape = GetParam();
    // The declarations end with "void after();", which is where the lambda below cuts the output
    // to find the shape's own lines. Adding a declaration after it would move that cut.
    const std::string source = declarations + shape.source;
    // Asked once for the input and once for the output in every layout, always with the same
    // options.
    CompilerVerdicts compiler;
    // Input and output are compiled under one standard, so the two verdicts compare like with
    // like.
    const std::vector<std::string> options{"-std=c++17"};
    // formatted fails the test when a token is lost, changed or moved.
    forEveryBuiltInLayout(source, [&](const std::string& output) {
        // The shape itself, after the stand-ins.
        const std::string body = output.substr(output.find('\n', output.find("void after();")) + 1);
        // Compares only leading white space. For example, LambdaInAnInitializer must give "
        // before();" and "    after();" the same four blanks; in Widget, "    int before;" and "
        // int after;" must match.
        EXPECT_EQ(indentationOfLineHolding(body, "after"), indentationOfLineHolding(body, "before")) << output;
        // Each text is a plain substring search over the whole output. "s.size()" fails as soon as
        // any scheme writes "s. size()" and no unchanged occurrence remains.
        for (const std::string& text : shape.keptAsWritten)
            EXPECT_NE(output.find(text), std::string::npos) << text << "\n" << output;
        // An empty optional means g++ gave no verdict, as opposed to false, which means it
        // rejected the input.
        const std::optional<bool> input = compiler.accepts(source, options);
        if (!input)
            GTEST_SKIP() << "g++ cannot be run";
        // Compares two optionals, so the output's verdict must equal the input's. A shape that g++
        // rejects must stay rejected, and one it accepts must stay accepted.
        EXPECT_EQ(compiler.accepts(output, options), input) << output;
    });
}

// Names each instance after the shape, e.g. NewerSyntax/Shapes.RangeFor/…
INSTANTIATE_TEST_SUITE_P(Shapes, NewerSyntax, ::testing::ValuesIn(shapes),
                         [](const ::testing::TestParamInfo<Shape>& instance) { return std::string(instance.param.name); });

// Text the formatter must refuse outright: a nonzero result, a first diagnostic at the given line,
// and no output.
struct RefusedShape
{
    // Unique per entry, letters, digits and underscores only, since it names the test instance.
    const char* name;
    // Formatted as it stands, with no declarations prepended, so line numbers in it count from its
    // own first line.
    std::string source;
    // Where the diagnostic stands.
    int line;
};

// Lets failure messages show the refused shape by its name.
void PrintTo(const RefusedShape& shape, std::ostream* out)
{
    *out << shape.name;
}

const RefusedShape refusedShapes[] = {
    {"InlineNamespace", "int before;\n"
                        "inline namespace v1\n"
                        "{\n"
                        "int after;\n"
                        "}\n",
     2},
};

// Parameterized over RefusedShape, with no state of its own.
class RefusedNewerSyntax : public ::testing::TestWithParam<RefusedShape>
{
};

// Runs the refusal under each built-in scheme in turn, so every scheme must refuse at the same
// line.
TEST_P(RefusedNewerSyntax, GivesADiagnosticAtItsLineAndNoOutput)
{
    const RefusedShape& shape = GetParam();
    // SCOPED_TRACE tags any failure inside the loop with the scheme that produced it.
    for (const Vantle::PropertySet& scheme : builtInSchemes())
    {
        SCOPED_TRACE(scheme.name());
        // A fresh input stream, output stream, diagnostics list and progress functor for each
        // scheme keep one run's diagnostics and text out of the next.
        std::istringstream in(shape.source);
        std::ostringstream out;
        Base::DiagnosticList diagnostics;
        Vantle::UpdateFunctor progress;
        // Any nonzero result counts as refusal; the exact value is not checked.
        EXPECT_NE(FormatEngine().format(FormatSettings(scheme, getProtectedRegions()), in, out, diagnostics, progress),
                  0);
        // ASSERT rather than EXPECT, because front() on an empty list would be undefined; it also
        // ends the test, so the remaining schemes are not tried.
        ASSERT_FALSE(diagnostics.empty());
        // Only the first diagnostic's line is checked; later ones may stand anywhere.
        EXPECT_EQ(diagnostics.front().position().line(), shape.line) << diagnostics.front().text();
        // Even partial output counts as a failure, so a refused text leaves the stream empty.
        EXPECT_EQ(out.str(), "");
    }
}

// Same naming as NewerSyntax: each instance takes the refused shape's name.
INSTANTIATE_TEST_SUITE_P(Shapes, RefusedNewerSyntax, ::testing::ValuesIn(refusedShapes),
                         [](const ::testing::TestParamInfo<RefusedShape>& instance) {
                             // The name is copied out of the const char* because the generator
                             // must return a std::string.
                             return std::string(instance.param.name);
                         });

} // namespace
