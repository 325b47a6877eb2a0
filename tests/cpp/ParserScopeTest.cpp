// Namespaces and linkage blocks.

#include "support/TreeDump.h"

#include <gtest/gtest.h>

namespace {

// A namespace's head is its name; its body holds declarations, nested
// namespaces, templates and comments in order. Aliases and using-declarations
// leave no node.
TEST(ParserNamespaces, HeadsAndBodies)
{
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
Data 1:21-1:26
  Type "int" 1:21-1:23
  Id "x" 1:25-1:25
)~",
         ""},
        {"namespace N { using std::string; class C {}; }",
         R"~(
Namespace 1:1-1:46
  NamespaceHead "N" 1:1-1:11
  NamespaceBody 1:13-1:46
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
    Data 1:35-1:40
      Type "int" 1:35-1:37
      Id "y" 1:39-1:39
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
        {"extern \"C\" \"C++\" { }",
         R"~(
Class 0:0-1:20
  ClassHead 0:0-0:0
  ClassBody 1:18-1:20
)~",
         R"~(
0@1:18 Expected an identifier for the class name.
)~"},
    });
}

} // namespace
