// Small sources laid out by the built-in schemes of data/schemes exactly as
// their users see them: each case names a scheme, an input and the whole
// expected output.

#include "Vantle_PropertySet.h"
#include "support/FormatRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

namespace {

Vantle::PropertySet builtInScheme(const std::string& name)
{
    std::ifstream in(std::string(QF_DATA_DIR) + "/schemes/" + name + ".qfs", std::ios::binary);
    Vantle::PropertySet scheme;
    scheme.read(in);
    EXPECT_FALSE(in.fail()) << name;
    return scheme;
}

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
    // brace keeps a line of its own after the statement's ';'.
    {"DirectiveInLastStatementDefault", "Default",
     "class C\n{\n    void m()\n    {\n        x = 1\n#if A\n            + 2\n#endif\n            ;}\n};\n"
     "void f() { g(a,\n#ifdef B\n    b\n#endif\n);}\n",
     "class C\n{\n    void m()\n    {\n        x = 1\n#if A\n        + 2\n#endif\n        ;\n    }\n};\n"
     "void f()\n{\n    g(a,\n#ifdef B\n    b\n#endif\n    );\n}\n"},
    {"DirectiveInLastStatementAttached", "Attached",
     "void f()\n{\n    if (a) {\n        x = 1\n#if A\n            + 2\n#endif\n            ;}\n}\n",
     "void f() {\n    if (a) {\n        x = 1\n#if A\n        + 2\n#endif\n        ;\n    }\n}\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BuiltInSchemeLayout, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
