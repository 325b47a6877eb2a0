// Recovery from what cannot be parsed, and termination on every input.

#include "support/TreeDump.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A member that cannot be parsed drops its class body (the class keeps its
// head); in a namespace the members after it go to the enclosing level; stray
// '}' and ';' are dropped; the parse goes on after each.
TEST(ParserRecovery, FailedMembersAndStrayTokens)
{
    TreeDump::expectParses({
        {"class X { void f() throw int; int m; };\nint after;",
         R"~(
Class 1:1-1:39
  ClassHead 1:1-1:7
    ClassName key=0 "class X" 1:1-1:7
Data 2:1-2:10
  Type "int" 2:1-2:3
  Id "after" 2:5-2:9
)~",
         R"~(
7@1:11 The statement cannot be parsed.
0@1:26 Expected '(' as part of exception specification clause 'throw()'. Got: int
)~"},
        {"namespace N { int a; public: int b; }\nint after;",
         R"~(
Namespace 1:1-1:11
  NamespaceHead "N" 1:1-1:11
Data 1:28-1:35
  Type ": int" 1:28-1:32
  Id "b" 1:34-1:34
Data 2:1-2:10
  Type "int" 2:1-2:3
  Id "after" 2:5-2:9
)~",
         R"~(
7@1:22 The statement cannot be parsed.
)~"},
        {"extern \"C\" { int a; public: int b; }",
         R"~(
Linkage 1:1-1:36
  Expr "extern "C"" 1:1-1:10
  LinkageBody 1:12-1:36
    Data 1:14-1:19
      Type "int" 1:14-1:16
      Id "a" 1:18-1:18
    Data 1:27-1:34
      Type ": int" 1:27-1:31
      Id "b" 1:33-1:33
)~",
         R"~(
0@1:21 public: protected: private: labels are illegal inside linkage blocks.
)~"},
        {"};\n;\nint after;",
         R"~(
Data 3:1-3:10
  Type "int" 3:1-3:3
  Id "after" 3:5-3:9
)~",
         ""},
        {"void f() { ; } }\nint after;",
         R"~(
Function 1:1-1:14
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 1:10-1:14
Data 2:1-2:10
  Type "int" 2:1-2:3
  Id "after" 2:5-2:9
)~",
         ""},
        {"class X { int x = 5 };\nint after;",
         R"~(
Class 1:1-1:22
  ClassHead 1:1-1:7
    ClassName key=0 "class X" 1:1-1:7
Data 2:1-2:10
  Type "int" 2:1-2:3
  Id "after" 2:5-2:9
)~",
         R"~(
7@1:11 The statement cannot be parsed.
1@1:19 Unexpected EOF found.
)~"},
        // A ')' that closes nothing ends no declaration's head.
        {"vo ue);\nint after;",
         R"~(
Data 2:1-2:10
  Type "int" 2:1-2:3
  Id "after" 2:5-2:9
)~",
         R"~(
7@1:1 The statement cannot be parsed.
)~"},
        // A '[' that is never closed ends at the ';' after it: the
        // declarations after it are read on their own.
        {"int a[3;\nint after;",
         R"~(
Data 1:1-1:8
  Type "int" 1:1-1:3
  Id "a [ 3" 1:5-1:7
Data 2:1-2:10
  Type "int" 2:1-2:3
  Id "after" 2:5-2:9
)~",
         ""},
    });
}

// A body cut off by the end of the input reports "Unexpected EOF found." at
// the input's last token.
TEST(ParserRecovery, UnclosedBodies)
{
    TreeDump::expectParses({
        {"class X { int a;",
         "",
         R"~(
7@1:1 The statement cannot be parsed.
1@1:16 Unexpected EOF found.
)~"},
        {"void f() { int a;",
         R"~(
Function 1:1-1:17
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 1:10-1:17
    Data 1:12-1:17
      Type "int" 1:12-1:14
      Id "a" 1:16-1:16
)~",
         R"~(
1@1:17 Unexpected EOF found.
)~"},
        {"void f() { if (a) { b();",
         R"~(
Function 1:1-1:24
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 1:10-1:24
    Ctrl 1:12-1:24
      Sub 1:12-1:24
        Head 1:12-1:17
          Keyword if 1:12-1:13
          Expr "" 1:15-1:17
        Block 1:19-1:24
          Expr "b;" 1:21-1:24
)~",
         R"~(
1@1:24 Unexpected EOF found.
)~"},
        {"namespace N { int a;",
         R"~(
Namespace 1:1-0:0
  NamespaceHead "N" 1:1-1:11
  NamespaceBody 1:13-0:0
    Data 1:15-1:20
      Type "int" 1:15-1:17
      Id "a" 1:19-1:19
)~",
         R"~(
1@1:20 Unexpected EOF found.
)~"},
        {"extern \"C\" { int a;",
         R"~(
Linkage 1:1-1:19
  Expr "extern "C"" 1:1-1:10
  LinkageBody 1:12-1:19
    Data 1:14-1:19
      Type "int" 1:14-1:16
      Id "a" 1:18-1:18
)~",
         R"~(
1@1:19 Unexpected EOF found.
)~"},
        {"enum E { A, B",
         "",
         R"~(
7@1:1 The statement cannot be parsed.
1@1:13 Unexpected EOF found.
)~"},
        {"int a = 1",
         "",
         R"~(
7@1:1 The statement cannot be parsed.
1@1:9 Unexpected EOF found.
)~"},
        {"template <class T",
         R"~(
Template 1:1-1:8
  Keyword template 1:1-1:8
)~",
         R"~(
1@1:17 Unexpected EOF found.
)~"},
        {"X::X() : a(1",
         "",
         R"~(
7@1:1 The statement cannot be parsed.
1@1:12 Unexpected EOF found.
)~"},
        {"switch (x) { case 1",
         R"~(
Ctrl 1:1-1:19
  Sub 1:1-1:19
    Head 1:1-1:10
      Keyword switch 1:1-1:6
      Expr "" 1:8-1:10
    Block 1:12-1:19
      Case 1:14-1:19
        Keyword case 1:14-1:17
        Expr "1" 1:19-1:19
)~",
         R"~(
1@1:19 Unexpected EOF found.
)~"},
        {"__asm { mov eax, 1",
         "",
         R"~(
1@1:18 Unexpected EOF found.
)~"},
        {"int f(int a",
         "",
         R"~(
7@1:1 The statement cannot be parsed.
1@1:11 Unexpected EOF found.
)~"},
        {"do x(); while",
         R"~(
Ctrl 1:1-0:0
  Sub 1:1-1:7
    Head 1:1-1:2
      Keyword do 1:1-1:2
    Block 1:4-1:7
      Expr "x;" 1:4-1:7
  Sub 1:9-0:0
    Head 1:9-1:13
      Keyword while 1:9-1:13
    Block 0:0-0:0
)~",
         R"~(
13@1:9 Expected "(".
1@1:9 Unexpected EOF found.
)~"},
    });
}

// Inputs on which a loop could make no progress: each ends, with its
// diagnostic.
TEST(ParserRecovery, EveryLoopTakesAToken)
{
    TreeDump::expectParses({
        {"public: int x;",
         R"~(
Data 1:7-1:14
  Type ": int" 1:7-1:11
  Id "x" 1:13-1:13
)~",
         R"~(
7@1:1 The statement cannot be parsed.
)~"},
        {"private:\nprotected:\n",
         "",
         R"~(
7@1:1 The statement cannot be parsed.
7@1:8 The statement cannot be parsed.
1@2:10 Unexpected EOF found.
)~"},
        {"__declspec x; int y;",
         R"~(
Data 1:1-1:13
  Type "__declspec" 1:1-1:10
  Id "x" 1:12-1:12
Data 1:15-1:20
  Type "int" 1:15-1:17
  Id "y" 1:19-1:19
)~",
         ""},
        // Alone on its line before the end, the word is a macro statement;
        // with a further word the declaration runs into the end.
        {"__declspec",
         R"~(
Function 1:1-1:10
  FunctionHead 1:1-1:10
    Id "__declspec" 1:1-1:10
)~",
         ""},
        {"__declspec __declspec",
         "",
         R"~(
7@1:1 The statement cannot be parsed.
1@1:12 Unexpected EOF found.
)~"},
        // A name after a macro call's ')' at the very end: the look for
        // the '(' after the name stops at the end.
        {"f (a)r",
         R"~(
Function 1:1-1:5
  FunctionHead 1:1-1:5
    Id "f" 1:1-1:1
    Params 1:3-1:5
      Param "a" 1:4-1:4
Function 1:6-1:6
  FunctionHead 1:6-1:6
    Id "r" 1:6-1:6
)~",
         R"~(
2@1:6 Unexpected token. Was expecting to find ";" or "{".
)~"},
        {"class X : public Y<int { };",
         R"~(
Class 1:1-1:27
  ClassHead 1:1-1:7
    ClassName key=0 "class X" 1:1-1:7
)~",
         R"~(
1@1:24 Unexpected EOF found.
)~"},
        {"class X : public Y<int<",
         "",
         R"~(
7@1:1 The statement cannot be parsed.
1@1:23 Unexpected EOF found.
)~"},
        {"{ template template }",
         R"~(
Block 1:1-1:21
)~",
         R"~(
9@1:3 template declarations are not allowed inside block statements.
9@1:12 template declarations are not allowed inside block statements.
)~"},
        {"void f() {\n#if 0\n",
         R"~(
Function 1:1-0:0
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 1:10-0:0
)~",
         R"~(
1@2:1 Unexpected EOF found.
)~"},
        {"enum { A = (1, B }; int z;",
         R"~(
Enum 1:1-1:19
  EnumHead "enum" 1:1-1:4
  EnumBody 1:6-1:18
    Expr "A = ( 1" 1:8-1:13
    Expr "B" 1:16-1:16
Data 1:21-1:26
  Type "int" 1:21-1:23
  Id "z" 1:25-1:25
)~",
         ""},
        {"virtual void f() = 0\n#if 0\n#endif\nint y;",
         R"~(
Function 1:1-1:20
  FunctionHead 1:1-1:20
    Return "virtual void" 1:1-1:12
    Id "f" 1:14-1:14
    Params 1:15-1:16
    pure: Expr "= 0" 1:18-1:20
Directive "" 2:1-4:0
Data 4:1-4:6
  Type "int" 4:1-4:3
  Id "y" 4:5-4:5
)~",
         R"~(
2@4:1 Unexpected token. Was expecting to find ";" or "{".
)~"},
    });
}

// Bodies and blocks nested deeper than the parser follows are read over with
// one diagnostic; the parse ends and the braces around stay matched.
TEST(ParserRecovery, DeepNestingEnds)
{
    auto repeat = [](const std::string& text, int times) {
        std::string result;
        for (int i = 0; i < times; ++i)
            result += text;
        return result;
    };
    const std::string inputs[] = {
        repeat("{", 5000) + repeat("}", 5000) + "int after;",
        "void f() { if (a) x;" + repeat(" else if (b) y;", 3000) + " }\nint after;",
        repeat("namespace A { ", 3000) + repeat("} ", 3000) + "int after;",
        repeat("class A { ", 3000) + repeat("}; ", 3000) + "int after;",
        repeat("class A { void f() { ", 1500) + repeat("} }; ", 1500) + "int after;",
    };
    for (const std::string& input : inputs)
    {
        const TreeDump::Parsed parsed = TreeDump::parse(input);
        EXPECT_NE(parsed.diagnostics.find("The statement cannot be parsed."), std::string::npos)
            << input.substr(0, 40);
        EXPECT_NE(parsed.tree.find("Id \"after\""), std::string::npos) << input.substr(0, 40);
    }
}

} // namespace
