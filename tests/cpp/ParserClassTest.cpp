// Templates, access labels, classes and enums.

#include "support/TreeDump.h"

#include <gtest/gtest.h>

namespace {

// A template head is a node of its own; the declaration it introduces is
// its next sibling. Without '<' the statement is an explicit instantiation.
TEST(ParserTemplates, HeadsAndInstantiations)
{
    TreeDump::expectParses({
        {"template <class T> class X { T t; };",
         R"~(
Template 1:1-1:18
  Keyword template 1:1-1:8
  Params 1:10-1:18
    Param "class T" 1:11-1:17
Class 1:20-1:36
  ClassHead 1:20-1:26
    ClassName key=0 "class X" 1:20-1:26
  ClassBody 1:28-1:35
    Data 1:30-1:33
      Type "T" 1:30-1:30
      Id "t" 1:32-1:32
)~",
         ""},
        {"template <> void f<int>();",
         R"~(
Template 1:1-1:11
  Keyword template 1:1-1:8
  Params 1:10-1:11
Function 1:13-1:26
  FunctionHead 1:13-1:26
    Return "void" 1:13-1:16
    Id "f < int >" 1:18-1:23
    Params 1:24-1:25
)~",
         ""},
        {"template class X<int>;",
         R"~(
Expr "class X int;" 1:1-1:22
)~",
         ""},
        {"template <class T> template <class U> void X<T>::f(U u) { }",
         R"~(
Template 1:1-1:18
  Keyword template 1:1-1:8
  Params 1:10-1:18
    Param "class T" 1:11-1:17
Template 1:20-1:37
  Keyword template 1:20-1:27
  Params 1:29-1:37
    Param "class U" 1:30-1:36
Function 1:39-1:59
  FunctionHead 1:39-1:55
    Return "void" 1:39-1:42
    Id "X < T > ::f" 1:44-1:50
    Params 1:51-1:55
      Param "U u" 1:52-1:54
  Block 1:57-1:59
)~",
         ""},
    });
}

// Labels carry 1 public, 2 protected, 3 private, 4 any other; without a ':'
// the label ends at its keyword and the tokens after it stay for the next
// member.
TEST(ParserClasses, AccessLabels)
{
    TreeDump::expectParses({
        {"class X { public: X(); protected : int a; private: int m; };",
         R"~(
Class 1:1-1:60
  ClassHead 1:1-1:7
    ClassName key=0 "class X" 1:1-1:7
  ClassBody 1:9-1:59
    Access 1 1:11-1:17
    Function 1:19-1:22
      FunctionHead 1:19-1:22
        Id "X" 1:19-1:19
        Params 1:20-1:21
    Access 2 1:24-1:34
    Data 1:36-1:41
      Type "int" 1:36-1:38
      Id "a" 1:40-1:40
    Access 3 1:43-1:50
    Data 1:52-1:57
      Type "int" 1:52-1:54
      Id "m" 1:56-1:56
)~",
         ""},
        {"class X { signals: void s(); public slots: void t(); };",
         R"~(
Class 1:1-1:55
  ClassHead 1:1-1:7
    ClassName key=0 "class X" 1:1-1:7
  ClassBody 1:9-1:54
    Access 4 1:11-1:18
    Function 1:20-1:28
      FunctionHead 1:20-1:28
        Return "void" 1:20-1:23
        Id "s" 1:25-1:25
        Params 1:26-1:27
    Access 4 1:30-1:42
    Function 1:44-1:52
      FunctionHead 1:44-1:52
        Return "void" 1:44-1:47
        Id "t" 1:49-1:49
        Params 1:50-1:51
)~",
         ""},
        {"class X { public int x; };",
         R"~(
Class 1:1-1:26
  ClassHead 1:1-1:7
    ClassName key=0 "class X" 1:1-1:7
  ClassBody 1:9-1:25
    Access 1 1:11-1:16
    Data 1:18-1:23
      Type "int" 1:18-1:20
      Id "x" 1:22-1:22
)~",
         R"~(
0@1:18 Expected ':' Found: int
)~"},
        {"class X { public Foo x; };",
         R"~(
Class 1:1-1:26
  ClassHead 1:1-1:7
    ClassName key=0 "class X" 1:1-1:7
  ClassBody 1:9-1:25
    Access 1 1:11-1:16
    Data 1:18-1:23
      Type "Foo" 1:18-1:20
      Id "x" 1:22-1:22
)~",
         R"~(
0@1:18 Expected ':' Found: Foo
)~"},
    });
}

// The name holds every head token before ':' or '{'; a base clause holds
// its access, virtual and its name joined without blanks.
TEST(ParserClasses, HeadsAndBaseClauses)
{
    TreeDump::expectParses({
        {"class X : public virtual Base, protected Other<int> { };",
         R"~(
Class 1:1-1:56
  ClassHead 1:1-1:51
    ClassName key=0 "class X" 1:1-1:7
    Bases 1:11-1:51
      Base 1 virtual "Base" 1:11-1:29
      Base 2 "Other<int>" 1:32-1:51
  ClassBody 1:53-1:55
)~",
         ""},
        {"class Y : virtual public Base {};",
         R"~(
Class 1:1-1:33
  ClassHead 1:1-1:29
    ClassName key=0 "class Y" 1:1-1:7
    Bases 1:11-1:29
      Base 1 virtual "Base" 1:11-1:29
  ClassBody 1:31-1:32
)~",
         ""},
        {"class X : public public Base {};",
         R"~(
Class 1:1-1:32
  ClassHead 1:1-1:28
    ClassName key=0 "class X" 1:1-1:7
    Bases 1:25-1:28
      Base 0 "Base" 1:25-1:28
  ClassBody 1:30-1:31
)~",
         R"~(
0@1:18 Not expecting to find keyword "public"
)~"},
        {"struct S { int a; };",
         R"~(
Class 1:1-1:20
  ClassHead 1:1-1:8
    ClassName key=1 "struct S" 1:1-1:8
  ClassBody 1:10-1:19
    Data 1:12-1:17
      Type "int" 1:12-1:14
      Id "a" 1:16-1:16
)~",
         ""},
        {"union { int i; float f; } u;",
         R"~(
Class 1:1-1:25
  ClassHead 1:1-1:5
    ClassName key=2 "union" 1:1-1:5
  ClassBody 1:7-1:25
    Data 1:9-1:14
      Type "int" 1:9-1:11
      Id "i" 1:13-1:13
    Data 1:16-1:23
      Type "float" 1:16-1:20
      Id "f" 1:22-1:22
Data 1:27-1:28
  Id "u" 1:27-1:27
)~",
         ""},
        {"class __declspec(dllexport) CView : public CWnd {};",
         R"~(
Class 1:1-1:51
  ClassHead 1:1-1:47
    ClassName key=0 "class __declspec ( dllexport ) CView" 1:1-1:33
    Bases 1:37-1:47
      Base 1 "CWnd" 1:37-1:47
  ClassBody 1:49-1:50
)~",
         ""},
        {"template <class T> class X<T*> : public Y<std::pair<T, int> > {};",
         R"~(
Template 1:1-1:18
  Keyword template 1:1-1:8
  Params 1:10-1:18
    Param "class T" 1:11-1:17
Class 1:20-1:65
  ClassHead 1:20-1:61
    ClassName key=0 "class X < T * >" 1:20-1:30
    Bases 1:34-1:61
      Base 1 "Y<std::pair<T,int>>" 1:34-1:61
  ClassBody 1:63-1:64
)~",
         ""},
        {"class X : public Y<int { };",
         R"~(
Class 1:1-1:27
  ClassHead 1:1-1:7
    ClassName key=0 "class X" 1:1-1:7
)~",
         R"~(
1@1:24 Unexpected EOF found.
)~"},
    });
}

// Comments, preprocessor lines, labels, templates and members in source
// order; a nested class or enum takes its ';' as its end.
TEST(ParserClasses, Bodies)
{
    TreeDump::expectParses({
        {"class X { // note\nint a; };",
         R"~(
Class 1:1-2:9
  ClassHead 1:1-1:7
    ClassName key=0 "class X" 1:1-1:7
  ClassBody 1:9-2:8
    Comment "// note\n" 1:11-2:0
    Data 2:1-2:6
      Type "int" 2:1-2:3
      Id "a" 2:5-2:5
)~",
         ""},
        {"class X { using namespace std; int b; };",
         R"~(
Class 1:1-1:40
  ClassHead 1:1-1:7
    ClassName key=0 "class X" 1:1-1:7
  ClassBody 1:9-1:39
    Data 1:32-1:37
      Type "int" 1:32-1:34
      Id "b" 1:36-1:36
)~",
         ""},
        {"class X { namespace N {} };",
         R"~(
Class 1:1-1:27
  ClassHead 1:1-1:7
    ClassName key=0 "class X" 1:1-1:7
  ClassBody 1:9-1:26
    Class 0:0-1:24
      ClassHead 0:0-0:0
      ClassBody 1:23-1:24
)~",
         R"~(
0@1:11 Namespace declaration illegal inside class declaration.
0@1:23 Expected an identifier for the class name.
)~"},
    });
}

} // namespace
