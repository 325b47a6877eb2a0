// Small sources laid out by the built-in schemes of data/schemes exactly as
// their users see them: each case names a scheme, an input and the whole
// expected output.

#include "VantleConstants.h"
#include "Vantle_PropertySet.h"
#include "support/FormatRun.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Case
{
    const char* name;
    const char* scheme;
    std::string input;
    std::string expected;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class BuiltInSchemeLayout : public ::testing::TestWithParam<Case>
{
};

TEST_P(BuiltInSchemeLayout, FormatsAsTheSchemeSays)
{
    const Case& c = GetParam();
    const Vantle::PropertySet scheme = builtInScheme(c.scheme);
    const std::string once = formatted(c.input, scheme);
    EXPECT_EQ(once, c.expected);
    EXPECT_EQ(formatted(once, scheme), once);
}

const Case cases[] = {
    // A control statement whose last line ends with a "//" comment: the
    // comment already ends that line, so the closing brace follows on the
    // next line with no empty line before it.
    {"CommentBeforeCloseBraceDefault", "Default",
     "void f()\n{\n    while (a) { if (b) c(); else d();   // step\n}\n}\n",
     "void f()\n{\n    while (a)\n    {\n        if (b)\n            c();\n        else\n            d();   // step\n"
     "    }\n}\n"},
    {"CommentBeforeCloseBraceAttached", "Attached",
     "void f() {\n    while (a) { if (b) c(); else d();   // step\n}\n}\n",
     "void f() {\n    while (a) {\n        if (b)\n            c();\n        else\n            d();   // step\n"
     "    }\n}\n"},
    // The schemes put one empty line before an access label, also when the
    // member above it ends with a "//" comment; a comment or preprocessor
    // line on a line of its own stays directly above the label.
    {"AccessLabelAfterCommentDefault", "Default",
     "class A\n{\npublic:\n    int a; // note\nprotected:\n    int b;\n#ifdef X\n    int c;\n#endif\nprivate:\n    int d;\n};\n",
     "class A\n{\npublic:\n    int a; // note\n\nprotected:\n    int b;\n#ifdef X\n    int c;\n#endif\nprivate:\n"
     "    int d;\n};\n"},
    {"AccessLabelAfterCommentStroustrup", "Stroustrup",
     "class A {\npublic:\n    int a; // a\n    int b; // b\n    // the rest\nprotected:\n    int c;\n};\n",
     "class A {\npublic:\n    int a; // a\n    int b; // b\n    // the rest\nprotected:\n    int c;\n};\n"},
    // One blank between every parameter's type and its name, whatever the
    // input held; a default argument, an array bound or an unnamed
    // parameter changes nothing of that.
    {"ParameterTypeAndNameDefault", "Default",
     "void f(int   length, unsigned long\tn, std::vector<int>    v, char *  p, const std::string&   s);\n"
     "template <typename   T, int   N> void g(T   t = T(), int   a [3], Point);\n",
     "void f(int length, unsigned long n, std::vector<int> v, char* p, const std::string& s);\n"
     "template <typename T, int N>\nvoid g(T t = T(), int a [3], Point);\n"},
    // A body whose last statement holds a conditional part: the closing
    // brace keeps a line of its own after the statement's ';', and the
    // part, led by an operator, goes on one wrap indent in, as the lone ';'
    // that ends it does.
    {"DirectiveInLastStatementDefault", "Default",
     "class C\n{\n    void m()\n    {\n        x = 1\n#if A\n            + 2\n#endif\n            ;}\n};\n"
     "void f() { g(a,\n#ifdef B\n    b\n#endif\n);}\n",
     "class C\n{\n    void m()\n    {\n        x = 1\n#if A\n            + 2\n#endif\n            ;\n    }\n};\n"
     "void f()\n{\n    g(a,\n#ifdef B\n      b\n#endif\n      );\n}\n"},
    {"DirectiveInLastStatementAttached", "Attached",
     "void f()\n{\n    if (a) {\n        x = 1\n#if A\n            + 2\n#endif\n            ;}\n}\n",
     "void f() {\n    if (a) {\n        x = 1\n#if A\n            + 2\n#endif\n            ;\n    }\n}\n"},
    // A lone ';' after the preprocessor lines that cut a statement short
    // ends it, one wrap indent in wherever it was written: the statement
    // after it stands at the body's indent. The blanks that end the line
    // before a preprocessor line go.
    {"StatementAfterALoneSemicolonAfterDirectives", "Default",
     "void f()\n{\n    x = a   \n#if A\n  + b\n#endif\n;\n      y = g(a,   \n#if A\n b,\n#endif\n c);\n"
     "    z = 1;\n}\n",
     "void f()\n{\n    x = a\n#if A\n        + b\n#endif\n        ;\n    y = g(a,\n#if A\n          b,\n#endif\n"
     "          c);\n    z = 1;\n}\n"},
    // A lone ';' after an operator chain that holds a comment line stands
    // one wrap indent in from the statement, wherever it was written. A
    // qualified name broken after its "::" is written on one line.
    {"LoneSemicolonAfterAChainWithACommentLine", "Default",
     "void f()\n{\n    flags =\n        A::first\n      | A::second\n      // | A::third\n      | A::fourth\n"
     "                          ;\n    n = MyMax(NS::Inner::\n    size, NS::\n        Other::size);\n}\n",
     "void f()\n{\n    flags = A::first | A::second\n      // | A::third\n      | A::fourth\n        ;\n"
     "    n = MyMax(NS::Inner::size, NS::Other::size);\n}\n"},
    // A call whose first argument is broken at its "+" operators: the
    // argument after it starts a line of its own under the first argument,
    // not where the last operand's line moved to.
    {"ArgumentAfterABrokenArgumentDefault", "Default",
     "void f()\n{\n    throw Failure(\"request body too long to hand on to the next stage: \" + request.body.substr(0, 24)"
     " + \"...\", 3);\n}\n",
     "void f()\n{\n    throw Failure(\"request body too long to hand on to the next stage: \"\n"
     "                + request.body.substr(0, 24)\n                + \"...\",\n                  3);\n}\n"},
    {"ArgumentAfterABrokenArgumentStroustrup", "Stroustrup",
     "void f()\n{\n    throw Failure(\"request body too long to hand on to the next stage: \" + request.body.substr(0, 24)"
     " + \"...\", 3);\n}\n",
     "void f()\n{\n    throw Failure(\"request body too long to hand on to the next stage: \"\n"
     "                + request.body.substr(0, 24)\n                + \"...\",\n                  3);\n}\n"},
    {"ArgumentAfterABrokenArgumentAttached", "Attached",
     "void f() {\n    throw Failure(\"request body too long to hand on to the next stage: \" + request.body.substr(0, 24)"
     " + \"...\", 3);\n}\n",
     "void f() {\n    throw Failure(\"request body too long to hand on to the next stage: \"\n"
     "                + request.body.substr(0, 24)\n                + \"...\",\n                  3);\n}\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BuiltInSchemeLayout, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& instance) { return std::string(instance.param.name); });

// Preprocessor lines inside an expression, a list or a condition: every
// built-in scheme, with line wrapping on and off, keeps each directive at
// the start of its line, and the code after it stands where the list and
// continuation rules put it (call arguments under the first argument, the
// elements of a brace initializer at the initializer's content indent),
// never at column 0. The statements are the body of "void f()", whose brace
// each scheme places its own way.
struct DirectiveCase
{
    const char* name;
    std::string body;
    std::string expected;
};

const DirectiveCase directiveCases[] = {
    {"call arguments under the first one",
     "    g(a,\n#ifdef B\n      b\n#else\n      c\n#endif\n      );\n",
     "    g(a,\n#ifdef B\n      b\n#else\n      c\n#endif\n      );\n"},
    {"misplaced arguments and an indented directive",
     "    g(a,\n#ifdef B\nb\n    #else\nc\n#endif\n    );\n",
     "    g(a,\n#ifdef B\n      b\n#else\n      c\n#endif\n      );\n"},
    {"an #if, #elif, #else chain among the arguments of an initializer",
     "    int v = g(a,\n#if X\n 1\n#elif Y\n 2\n#else\n 3\n#endif\n );\n",
     "    int v = g(a,\n#if X\n              1\n#elif Y\n              2\n#else\n              3\n#endif\n    );\n"},
    {"a call inside a call closed in a conditional part",
     "    outer(inner(p,\n#if X\n q),\n#endif\n r);\n",
     "    outer(inner(p,\n#if X\n                q),\n#endif\n          r);\n"},
    {"a conditional argument before the last one",
     "    k(x, y,\n#if X\n z\n#elif Y\n w\n#endif\n , q);\n    done();\n",
     "    k(x, y,\n#if X\n      z\n#elif Y\n      w\n#endif\n      , q);\n    done();\n"},
    {"brace initializer elements",
     "    int t[] = { 1,\n#if X\n 2,\n#endif\n 3 };\n",
     "    int t[] = {\n        1,\n#if X\n        2,\n#endif\n        3\n    };\n"},
    {"a condition, its lines deeper than the body", "    if (a\n#if X\n || b\n#endif\n) g();\n",
     "    if (a\n#if X\n            || b\n#endif\n       )\n        g();\n"},
};

TEST(BuiltInSchemeLayout, CodeAfterADirectiveInsideAnExpressionKeepsItsPlace)
{
    for (const char* name : {"Default", "Stroustrup", "Attached"})
    {
        const std::string head = std::string(name) == "Attached" ? "void f() {\n" : "void f()\n{\n";
        for (bool lineWrap : {true, false})
        {
            const Vantle::PropertySet scheme = withEntries(builtInScheme(name), {flag(LINE_WRAP, lineWrap)});
            for (const DirectiveCase& c : directiveCases)
            {
                SCOPED_TRACE(std::string(name) + (lineWrap ? ", wrapping: " : ", no wrapping: ") + c.name);
                const std::string once = formatted("void f()\n{\n" + c.body + "}\n", scheme);
                EXPECT_EQ(once, head + c.expected + "}\n");
                EXPECT_EQ(formatted(once, scheme), once);
            }
        }
    }
}

} // namespace
