// Namespaces and linkage blocks.

#include "support/TreeDump.h"

#include <gtest/gtest.h>

namespace {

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
