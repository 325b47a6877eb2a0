// Templates, access labels, classes and enums.

#include "support/TreeDump.h"

#include <gtest/gtest.h>

namespace {

// A template head is a node of its own; the declaration it introduces is
// its next sibling. Without '<' the statement is an explicit instantiation.
TEST(ParserTemplates, HeadsAndInstantiations)
{
    TreeDump::expectParses({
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

} // namespace
