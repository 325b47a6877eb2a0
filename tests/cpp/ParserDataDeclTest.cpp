// Data declarations: type, name, initializers and bit-fields.

#include "Cpp_DataDeclNode.h"
#include "Cpp_Parser.h"
#include "support/LexedTokens.h"
#include "support/TreeDump.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// An unnamed bit-field of a named type, on the routine itself (a class body
// takes "T :" for a label before it gets there).
TEST(ParserDataDecls, UnnamedBitFieldOfANamedType)
{
    LexedTokens head("T : 3;");
    LexedTokens rest("");
    Cpp::Parser parser;
    std::unique_ptr<Cpp::DataDeclNode> node(parser.parseDataDecl(head.buffer, rest.buffer, true));
    ASSERT_TRUE(node);
    EXPECT_EQ(TreeDump::dump(*node), "Data 1:1-1:6\n"
                                     "  Type \"T\" 1:1-1:1\n"
                                     "  Expr \": 3\" 1:3-1:6\n");
    EXPECT_TRUE(parser.diagnostics().empty());
}

} // namespace
