// The declaration dispatcher: which kind of declaration a head is.

#include "support/TreeDump.h"

#include <gtest/gtest.h>

namespace {

// The first deciding token chooses: ';' or '=' data, '{' a class or enum
// definition, '(' a function or, in the pointer forms, a function pointer.
TEST(ParserDispatcher, ChoosesTheKindOfDeclaration)
{
    TreeDump::expectParses({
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
    });
}

// After the parameter list only qualifiers, an exception specification,
// initializers, "= 0" or a terminator may follow; anything else ends the head
// with the diagnostic the format entry drops (id 2).
TEST(ParserDispatcher, FunctionHeadEnds)
{
    TreeDump::expectParses({
        {"void f() throw int;",
         "",
         R"~(
0@1:16 Expected '(' as part of exception specification clause 'throw()'. Got: int
7@1:1 The statement cannot be parsed.
)~"},
    });
}

} // namespace
