// Namespaces and linkage blocks.

#include "support/TreeDump.h"

#include <gtest/gtest.h>

namespace {

// A namespace's head is its name; its body holds declarations, nested
// namespaces, templates and comments in order. An alias definition is a
// statement of its own wherever it stands (the top level, a body, a linkage
// block), and so is a using-declaration.
TEST(ParserNamespaces, HeadsAndBodies)
{
    // Each case gives the source, the expected tree and the expected diagnostics, and an empty
    // third string means no diagnostics are expected. A span is inclusive line:column, counted
    // from 1: "namespace N { int a; void f(); }" has 32 characters, so Namespace is 1:1-1:32, its
    // head "namespace N" is 1:1-1:11, and its body runs from '{' at 13 to '}' at 32. An unnamed
    // namespace's head has the empty name and spans only the keyword, 1:1-1:9. A line comment ends
    // at column 0 of the next line. An alias keeps its source text, comments included, while a
    // using-declaration's tokens are joined by spaces, as "using std::string ;". "namespace N;"
    // yields a head with no body and a diagnostic at the ';' at 1:12.
    TreeDump::expectParses({
        {"namespace N { int a; void f(); }",
         R"~(
Namespace 1:1-1:32
  NamespaceHead "N" 1:1-1:11
  NamespaceBody 1:13-1:32
    Data 1:15-1:20
      Type "int" 1:15-1:17
      Id "a" 1:19-1:19
    Function 1:22-1:30
      FunctionHead 1:22-1:30
        Return "void" 1:22-1:25
        Id "f" 1:27-1:27
        Params 1:28-1:29
)~",
         ""},
        {"namespace { int hidden; }",
         R"~(
Namespace 1:1-1:25
  NamespaceHead "" 1:1-1:9
  NamespaceBody 1:11-1:25
    Data 1:13-1:23
      Type "int" 1:13-1:15
      Id "hidden" 1:17-1:22
)~",
         ""},
        {"namespace Outer { namespace Inner { } }",
         R"~(
Namespace 1:1-1:39
  NamespaceHead "Outer" 1:1-1:15
  NamespaceBody 1:17-1:39
    Namespace 1:19-1:37
      NamespaceHead "Inner" 1:19-1:33
      NamespaceBody 1:35-1:37
)~",
         ""},
        {"namespace fs = std; int x;",
         R"~(
Expr "namespace fs = std;" 1:1-1:19
Data 1:21-1:26
  Type "int" 1:21-1:23
  Id "x" 1:25-1:25
)~",
         ""},
        {"namespace /* a */ fs /* b */ = boost::filesystem;",
         R"~(
Expr "namespace /* a */ fs /* b */ = boost::filesystem;" 1:1-1:49
)~",
         ""},
        {"extern \"C\" { namespace fs = std; int x; }",
         R"~(
Linkage 1:1-1:41
  Expr "extern "C"" 1:1-1:10
  LinkageBody 1:12-1:41
    Expr "namespace fs = std;" 1:14-1:32
    Data 1:34-1:39
      Type "int" 1:34-1:36
      Id "x" 1:38-1:38
)~",
         ""},
        {"namespace N { using std::string; class C {}; }",
         R"~(
Namespace 1:1-1:46
  NamespaceHead "N" 1:1-1:11
  NamespaceBody 1:13-1:46
    Expr "using std::string ;" 1:15-1:32
    Class 1:34-1:44
      ClassHead 1:34-1:40
        ClassName key=0 "class C" 1:34-1:40
      ClassBody 1:42-1:43
)~",
         ""},
        {"namespace N { template <class T> T max(T, T); }",
         R"~(
Namespace 1:1-1:47
  NamespaceHead "N" 1:1-1:11
  NamespaceBody 1:13-1:47
    Template 1:15-1:32
      Keyword template 1:15-1:22
      Params 1:24-1:32
        Param "class T" 1:25-1:31
    Function 1:34-1:45
      FunctionHead 1:34-1:45
        Return "T" 1:34-1:34
        Id "max" 1:36-1:38
        Params 1:39-1:44
          Param "T" 1:40-1:40
          Param "T" 1:43-1:43
)~",
         ""},
        {"namespace N { // comment\n}",
         R"~(
Namespace 1:1-2:1
  NamespaceHead "N" 1:1-1:11
  NamespaceBody 1:13-2:1
    Comment "// comment\n" 1:15-2:0
)~",
         ""},
        {"namespace N { namespace fs = std; int y; }",
         R"~(
Namespace 1:1-1:42
  NamespaceHead "N" 1:1-1:11
  NamespaceBody 1:13-1:42
    Expr "namespace fs = std;" 1:15-1:33
    Data 1:35-1:40
      Type "int" 1:35-1:37
      Id "y" 1:39-1:39
)~",
         ""},
        {"namespace N { extern \"C\" { int f(); } }",
         R"~(
Namespace 1:1-1:39
  NamespaceHead "N" 1:1-1:11
  NamespaceBody 1:13-1:39
    Linkage 1:15-1:37
      Expr "extern "C"" 1:15-1:24
      LinkageBody 1:26-1:37
        Function 1:28-1:35
          FunctionHead 1:28-1:35
            Return "int" 1:28-1:30
            Id "f" 1:32-1:32
            Params 1:33-1:34
)~",
         ""},
        {"namespace N;",
         R"~(
Namespace 1:1-1:11
  NamespaceHead "N" 1:1-1:11
)~",
         R"~(
0@1:12 Expected:: "{".
)~"},
    });
}

// "extern" with at most one string literal and a '{' opens a linkage block;
// any other "extern" begins an ordinary declaration.
TEST(ParserLinkageBlocks, SpecificationsAndBodies)
{
    TreeDump::expectParses({
        {"extern \"C\" { int f(void); int g(int); }",
         R"~(
Linkage 1:1-1:39
  Expr "extern "C"" 1:1-1:10
  LinkageBody 1:12-1:39
    Function 1:14-1:25
      FunctionHead 1:14-1:25
        Return "int" 1:14-1:16
        Id "f" 1:18-1:18
        Params 1:19-1:24
          Param "void" 1:20-1:23
    Function 1:27-1:37
      FunctionHead 1:27-1:37
        Return "int" 1:27-1:29
        Id "g" 1:31-1:31
        Params 1:32-1:36
          Param "int" 1:33-1:35
)~",
         ""},
        {"extern \"C\" int f(void); extern int counter;",
         R"~(
Function 1:1-1:23
  FunctionHead 1:1-1:23
    Return "extern "C" int" 1:1-1:14
    Id "f" 1:16-1:16
    Params 1:17-1:22
      Param "void" 1:18-1:21
Data 1:25-1:43
  Type "extern int" 1:25-1:34
  Id "counter" 1:36-1:42
)~",
         ""},
        {"extern \"C\" /* note */ { }",
         R"~(
Linkage 1:1-1:25
  Expr "extern "C"" 1:1-1:10
  LinkageBody 1:23-1:25
)~",
         ""},
        {"extern { int x; }",
         R"~(
Linkage 1:1-1:17
  Expr "extern" 1:1-1:8
  LinkageBody 1:8-1:17
    Data 1:10-1:15
      Type "int" 1:10-1:12
      Id "x" 1:14-1:14
)~",
         ""},
        {"extern \"C\" \"C++\" { }",
         R"~(
Class 0:0-1:20
  ClassHead 0:0-0:0
  ClassBody 1:18-1:20
)~",
         R"~(
0@1:18 Expected an identifier for the class name.
)~"},
        {"extern \"C\" {\n#include \"a.h\"\n}",
         R"~(
Linkage 1:1-3:1
  Expr "extern "C"" 1:1-1:10
  LinkageBody 1:12-3:1
    Directive "#include "a.h"\n" 2:1-3:0
)~",
         ""},
        {"extern \"C\" { namespace N { } extern \"C++\" { int g(); } using ::f; }",
         R"~(
Linkage 1:1-1:67
  Expr "extern "C"" 1:1-1:10
  LinkageBody 1:12-1:67
    Namespace 1:14-1:28
      NamespaceHead "N" 1:14-1:24
      NamespaceBody 1:26-1:28
    Linkage 1:30-1:54
      Expr "extern "C++"" 1:30-1:41
      LinkageBody 1:43-1:54
        Function 1:45-1:52
          FunctionHead 1:45-1:52
            Return "int" 1:45-1:47
            Id "g" 1:49-1:49
            Params 1:50-1:51
    Expr "using ::f ;" 1:56-1:65
)~",
         ""},
    });
}

// Templates, access labels and statements are reported and dropped one
// keyword at a time.
TEST(ParserLinkageBlocks, RejectedKeywords)
{
    // Only the keyword itself is dropped, and the tokens after it are parsed as usual. In "extern
    // \"C\" { template <class T> void f(T); }", "template" fills columns 14-21 and is reported at
    // 14. The '<' at column 23 then starts the next Function, so "< class T >" lands in its Return
    // text. "public" needs no colon to be rejected: it fills 14-19, and the Data node starts at
    // "int" in column 21. Likewise "while" fills 14-18, and "int b;" is kept as Data from column
    // 20. Each diagnostic points at the rejected keyword, not at the declaration that follows.
    TreeDump::expectParses({
        {"extern \"C\" { template <class T> void f(T); }",
         R"~(
Linkage 1:1-1:44
  Expr "extern "C"" 1:1-1:10
  LinkageBody 1:12-1:44
    Function 1:23-1:42
      FunctionHead 1:23-1:42
        Return "< class T > void" 1:23-1:36
        Id "f" 1:38-1:38
        Params 1:39-1:41
          Param "T" 1:40-1:40
)~",
         R"~(
0@1:14 templates cannot be declared to have 'C' linkage.
)~"},
        {"extern \"C\" { public int a; }",
         R"~(
Linkage 1:1-1:28
  Expr "extern "C"" 1:1-1:10
  LinkageBody 1:12-1:28
    Data 1:21-1:26
      Type "int" 1:21-1:23
      Id "a" 1:25-1:25
)~",
         R"~(
0@1:14 public: protected: private: labels are illegal inside linkage blocks.
)~"},
        {"extern \"C\" { while int b; }",
         R"~(
Linkage 1:1-1:27
  Expr "extern "C"" 1:1-1:10
  LinkageBody 1:12-1:27
    Data 1:20-1:25
      Type "int" 1:20-1:22
      Id "b" 1:24-1:24
)~",
         R"~(
0@1:14 control statements (e.g. if, else, while) are illegal inside linkage blocks.
)~"},
    });
}

// A using-declaration, using-directive or alias declaration is a statement
// of its own wherever it stands, through its ';': braces and parentheses
// hold a ';' of their own, a preprocessor line or the scope's '}' ends it
// early, and a comment inside it stays in it.
TEST(ParserUsings, StatementsOfTheirOwn)
{
    TreeDump::expectParses({
        {"struct S {\n  template <typename T>\n  using A = X<T&>;\n  int f();\n};",
         R"~(
Class 1:1-5:2
  ClassHead 1:1-1:8
    ClassName key=1 "struct S" 1:1-1:8
  ClassBody 1:10-5:1
    Template 2:3-2:23
      Keyword template 2:3-2:10
      Params 2:12-2:23
        Param "typename T" 2:13-2:22
    Expr "using A = X < T & > ;" 3:3-3:18
    Function 4:3-4:10
      FunctionHead 4:3-4:10
        Return "int" 4:3-4:5
        Id "f" 4:7-4:7
        Params 4:8-4:9
)~",
         ""},
        {"using P = struct { int a; int b; }; int x;",
         R"~(
Expr "using P = struct { int a ; int b ; } ;" 1:1-1:35
Data 1:37-1:42
  Type "int" 1:37-1:39
  Id "x" 1:41-1:41
)~",
         ""},
        {"namespace N {\nusing std::\n#ifdef W\nwstring;\n#endif\n}",
         R"~(
Namespace 1:1-6:1
  NamespaceHead "N" 1:1-1:11
  NamespaceBody 1:13-6:1
    Expr "using std::" 2:1-2:11
    Directive "#ifdef W\n" 3:1-4:0
    Data 4:1-4:8
      Id "wstring" 4:1-4:7
    Directive "#endif\n" 5:1-6:0
)~",
         ""},
        {"using A = /* why */ B; // trailing\n",
         R"~(
Expr "using A = B ;" 1:1-1:22
Comment "// trailing\n" 1:24-2:0
)~",
         ""},
        {"class C { using B::f }",
         R"~(
Class 1:1-1:22
  ClassHead 1:1-1:7
    ClassName key=0 "class C" 1:1-1:7
  ClassBody 1:9-1:22
    Expr "using B::f" 1:11-1:20
)~",
         ""},
    });
}

} // namespace
