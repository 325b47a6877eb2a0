// What a compiler reads before it makes tokens: raw string literals, line
// splices, digraphs and trigraphs. With every built-in scheme, line wrapping
// on and off, a text that holds them formats keeping every token as the
// compiler reads it (formatted checks that with the tests' own lexer), a
// raw string comes out byte for byte, a second run changes nothing, and
// g++ accepts the output exactly when it accepts the input. What cannot be
// kept so is refused with a diagnostic that names its line.

#include "Cpp_ParseErrorId.h"
#include "FormatEngine.h"
#include "ProtectedRegions.h"
#include "support/CompilerCheck.h"
#include "support/FormatRun.h"
#include "support/SampleCorpus.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Each built-in scheme, line wrapping off and on, with its name for traces.
struct SchemeRun
{
    std::string name;
    Vantle::PropertySet scheme;
};

std::vector<SchemeRun> schemeRuns()
{
    std::vector<SchemeRun> runs;
    for (const std::string& name : builtInSchemeNames())
        for (const bool lineWrap : {false, true})
            runs.push_back({name + (lineWrap ? " wrapped" : " unwrapped"), builtInScheme(name, lineWrap)});
    return runs;
}

// The text formatted with each scheme run, each checked to keep its tokens
// and to come back unchanged from a second run.
std::vector<std::string> formattedWithEveryScheme(const std::string& source)
{
    std::vector<std::string> outputs;
    for (const SchemeRun& run : schemeRuns())
    {
        SCOPED_TRACE(run.name);
        const std::string once = formatted(source, run.scheme);
        EXPECT_EQ(formatted(once, run.scheme), once);
        outputs.push_back(once);
    }
    return outputs;
}

// g++ accepts each distinct output exactly when it accepts source.
void expectCompilerAgrees(const std::string& source, const std::vector<std::string>& outputs,
                          const std::vector<std::string>& options)
{
    const std::optional<bool> sourceAccepted = gxxAccepts(source, options);
    if (!sourceAccepted)
    {
        GTEST_SKIP() << "g++ is not installed";
        return;
    }
    std::set<std::string> checked;
    for (const std::string& output : outputs)
    {
        if (!checked.insert(output).second)
            continue;
        EXPECT_EQ(gxxAccepts(output, options), sourceAccepted) << "input:\n" << source << "\noutput:\n" << output;
    }
}

// A text and the options the compiler reads it with.
struct Case
{
    const char* name;
    std::string source;
    std::vector<std::string> options = {"-std=c++17"};
};

std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.name;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

} // namespace

// Raw string literals, each written into every context: its bytes come out
// as they went in, wherever it stands.
TEST(RawStrings, ComeOutByteForByteWhereverTheyStand)
{
    const std::string literals[] = {
        "R\"(plain)\"",
        "R\"()\"",
        "R\"(\n  indented\nat column 0\n    )\"",
        "u8R\"(a\n b)\"",
        "uR\"(x\n)\"",
        "UR\"(\ny)\"",
        "LR\"(z\n  )\"",
        "R\"abcdefghijklmnop(sixteen\n  characters)abcdefghijklmnop\"",
        "R\"q(say \"hi\" :) )\" \n )q\"",
        "R\"(back\\\nslash at a line end\\\n  )\"",
        "R\"(\ttab\t\n\t  mixed  \n)\"",
    };
    const std::string contexts[] = {
        "const char* s = @;\n",
        "M @;\n",
        "namespace n\n{\nconst char* s = @;\n}\n",
        "void f()\n{\n        @;\n}\n",
        "void f()\n{\n    s = @;\n}\n",
        "const char* f()\n{\n  return @;\n}\n",
        "void f()\n{\n    g(1, @, 2);\n}\n",
        "void f()\n{\nif (eq(s, @))\nh();\n}\n",
        "void f()\n{\n        const char* t = @;\n}\n",
        "const char* table[] = {@, \"b\"};\n",
        "struct S\n{\n    void f() { s = @; }\n    const char* s;\n};\n",
        "void f()\n{\n    report(first_argument_name, second_argument_name, @, third_argument_name_that_is_long);\n}\n",
        "void f()\n{\n// QF-FORMAT-OFF\n  s = @;\n// QF-FORMAT-ON\n}\n",
    };
    for (const std::string& literal : literals)
    {
        for (const std::string& context : contexts)
        {
            std::string source = context;
            source.replace(source.find('@'), 1, literal);
            SCOPED_TRACE(source);
            for (const std::string& output : formattedWithEveryScheme(source))
                EXPECT_NE(output.find(literal), std::string::npos) << output;
        }
    }
}

// Texts the compiler reads in its first phases: formatted with every
// scheme, each keeps its tokens as the compiler reads them, and g++ accepts
// the output exactly when it accepts the input.
class CompilerReading : public ::testing::TestWithParam<Case>
{
};

TEST_P(CompilerReading, KeepsTheTokensTheCompilerReads)
{
    const Case& c = GetParam();
    expectCompilerAgrees(c.source, formattedWithEveryScheme(c.source), c.options);
}

// Line splices outside preprocessor lines, and a preprocessor line whose
// splice joins two characters: the characters on both sides stay together
// or apart as they were.
INSTANTIATE_TEST_SUITE_P(
    LineSplices, CompilerReading,
    ::testing::Values(
        Case{"NumberAtFileLevel", "int x = 1\\\n2;\n"},
        Case{"OperatorInAStatement", "void f(int a, int b)\n{\n    bool c;\n    c = a &\\\n& b;\n}\n"},
        Case{"NumberInAStatement", "void f()\n{\n    int x;\n    x = 1\\\n2;\n}\n"},
        Case{"BetweenTokensInANestedBlock",
             "void f(int a)\n{\n  if (a)\n  {\n  int y = a +\\\n      a;\n  int z = a;\n  }\n}\n"},
        Case{"InACondition", "void f(int a, int b)\n{\nif (a &\\\n& b)\nreturn;\n}\n"},
        Case{"ClassMembers", "struct S\n{\n    int m\\\nember;\n    void f() { mem\\\nber = 1; }\n};\n"},
        Case{"FunctionName", "void fu\\\nnc(int);\nvoid func(int) {}\n"},
        Case{"KeywordSplit", "in\\\nt v = 2;\n"},
        Case{"BetweenStatements", "void f(int& a)\n{\n    a = 1;\\\n    a = 2;\n}\n"},
        Case{"OnALongLine",
             "void call(int, int, int, int);\nint first_argument_value, second_argument_value, "
             "third_argument_value, fourth_argument_value;\nvoid f()\n{\n    call(first_argument_value, "
             "second_argument_value, third_argument_value, fourth_argument_value +\\\nfourth_argument_value);\n}\n"},
        Case{"JoinedInAMovedDirective",
             "void f()\n{\n        #define V va\\\nlue\n    int V = 0;\n    value = 1;\n}\n"},
        Case{"KeptApartInAMovedDirective",
             "void f()\n{\n        #define V unsigned\\\n  int\n    V a = 0;\n    (void)a;\n}\n"},
        Case{"LineCommentCarriedOn", "int a; // note \\\nint b;\nint c;\n"}),
    caseName);

// A statement or member that holds a line splice, or a brace spelled as a
// digraph or trigraph, is copied as it stands: only its first line takes
// the place the scheme gives it, its later lines move with it, but for a
// line a splice carries on, which stays exactly as it was.
TEST(EarlyPhases, WhatHoldsASpliceOrASpelledBraceIsCopiedAsItStands)
{
    const std::string source = "void f(int a)\n"
                               "{\n"
                               "  if(a){\n"
                               "  x=a+\\\n"
                               "  a;\n"
                               "  y=g(a,\n"
                               "      a)+\\\n"
                               "a;\n"
                               "  }\n"
                               "}\n"
                               "struct S <% int a; %>;\n";
    EXPECT_EQ(formatted(source, builtInScheme("Default", false)), "void f(int a)\n"
                                                                  "{\n"
                                                                  "    if (a)\n"
                                                                  "    {\n"
                                                                  "        x=a+\\\n"
                                                                  "  a;\n"
                                                                  "        y=g(a,\n"
                                                                  "            a)+\\\n"
                                                                  "a;\n"
                                                                  "    }\n"
                                                                  "}\n"
                                                                  "struct S <% int a; %>;\n");
}

// Digraphs are one token each, read as the punctuator they stand for and
// written as the author wrote them.
INSTANTIATE_TEST_SUITE_P(
    Digraphs, CompilerReading,
    ::testing::Values(
        Case{"ClassBody", "%:include <cstddef>\nstruct P <% int a<:3:>; %>;\n"},
        Case{"FunctionBody", "int f(int x)\n<%\n    int b<:2:> = <%1, 2%>;\n    if (x) <% b<:0:> = x; %>\n    return b<:0:>;\n%>\n"},
        Case{"Brackets", "void g()\n{\n    int a<:4:>;\n    a<:0:>=1;\n    int*p=&a<:1:>;\n}\n"},
        Case{"LessBeforeColons",
             "template <class T> struct v {};\nnamespace n { struct s {}; }\nv<::n::s> x;\nint a<::>= {1};\n"},
        Case{"TokenPasting", "%:define CAT(a, b) a %:%: b\nint CAT(x, y);\n"}),
    caseName);

// Prose in a disabled region, with an apostrophe, a stray character or a
// "*" where a member's name belongs, which the compiler never reads there,
// is kept as it stands.
INSTANTIATE_TEST_SUITE_P(
    DisabledRegions, CompilerReading,
    ::testing::Values(Case{"AtFileLevel", "#if 0\nthis doesn't build: $x @y `z\n#endif\nint a;\n"},
                      Case{"MemberAccessCut", "#if 0\nx = a. *p;\n#endif\nint a;\n"},
                      Case{"InABlock",
                           "int f(int x)\n{\n#if 0\n    it's \"old\n#else\n    return x;\n#endif\n}\n"}),
    caseName);

// Trigraphs are never pulled apart; the compiler reads them with -trigraphs.
// Numbers whose text holds a sign or a quote: written as one, as the
// compiler reads them.
INSTANTIATE_TEST_SUITE_P(
    Numbers, CompilerReading,
    ::testing::Values(Case{"HexFloatAndSeparators", "double d = 0x1p-3+0x1.8P+1;\nlong n = 1'000'000+0b1010'0101;\n"},
                      Case{"InAStatement", "void f(double& d)\n{\n    d = 1e-3*0x1p+4-2'0;\n}\n"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Trigraphs, CompilerReading,
    ::testing::Values(Case{"DirectiveAndBrackets", "?\?=define N 3\nint a?\?(N?\?);\n", {"-std=c++17", "-trigraphs"}},
                      Case{"Braces", "int f(int x)\n?\?<\n    return x ?\?! 1;\n?\?>\n", {"-std=c++17", "-trigraphs"}},
                      Case{"Operators", "void g(int& x)\n{\n    x ?\?'= 1;\n    x = ?\?-x;\n    x = x?\?!?\?!x;\n}\n",
                           {"-std=c++17", "-trigraphs"}},
                      Case{"InAString", "const char* q = \"what?\?!\";\n", {"-std=c++17", "-trigraphs"}}),
    caseName);

// A raw string without a valid delimiter or its end, and a trigraph that
// would be a splice or an escape, are refused: the engine reports the line
// and writes nothing.
TEST(EarlyPhases, WhatCannotBeKeptIsRefusedNamingItsLine)
{
    const struct
    {
        std::string source;
        int line;
        int id;
    } refused[] = {
        {"int a;\nconst char* s = R\"(open\n", 2, Cpp::UnreadableRawString},
        {"const char* s =\n  R\"abcdefghijklmnopq(x)abcdefghijklmnopq\";\n", 2, Cpp::UnreadableRawString},
        {"const char* s = R\"a b(x)a b\";\n", 1, Cpp::UnreadableRawString},
        {"int x = 1?\?/\n2;\n", 1, Cpp::UnreadableTrigraph},
        {"int a;\nconst char* s = \"a?\?/\"b\";\n", 2, Cpp::UnreadableTrigraph},
        {"char c = '?\?'';\n", 1, Cpp::UnreadableTrigraph},
        // What no token holds, and a quote that closes nothing, would be
        // lost or joined to another token.
        {"int a;\nint @b = 1;\n", 2, Cpp::UnreadableCharacter},
        {"void f()\n{\n    g(`x`);\n}\n", 3, Cpp::UnreadableCharacter},
        {"const char* s = \"open;\nint t = \"x\";\n", 1, Cpp::UnreadableLiteral},
        {"struct S\n{\n    char c;\n};\nchar d = ';\n", 5, Cpp::UnreadableLiteral},
        {"class C : public \"B\n{\n    int \"x\n    a;\n};\n", 1, Cpp::UnreadableLiteral},
        {"int a;\nint b = a.\n    *p;\n", 2, Cpp::StarAfterMemberAccess},
    };
    for (const auto& c : refused)
    {
        std::istringstream in(c.source);
        std::ostringstream out;
        Base::DiagnosticList diagnostics;
        Vantle::UpdateFunctor progress;
        const int result = FormatEngine().format(FormatSettings(builtInScheme("Default", true), getProtectedRegions()),
                                                 in, out, diagnostics, progress);
        EXPECT_NE(result, 0) << c.source;
        EXPECT_EQ(out.str(), "") << c.source;
        bool named = false;
        for (const Base::Diagnostic& diagnostic : diagnostics)
            named = named || (diagnostic.id() == c.id && diagnostic.position().line() == c.line);
        EXPECT_TRUE(named) << c.source;
    }
}
