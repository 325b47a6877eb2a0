/*
 * Checks the helpers in NodePredicates. Nodes built by hand with chosen positions isolate single
 * rules: the region flag, equal or differing block positions, and a missing body. Source text run
 * through Lexer and Parser then checks the trailing-comment and using rules against positions the
 * parser really records.
 */
#include "Cpp_BlockNode.h"
#include "Cpp_CommentNode.h"
#include "Cpp_CtrlSubStmtNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_FunctionDeclNode.h"
#include "Cpp_Lexer.h"
#include "Cpp_Parser.h"
#include "Cpp_PreprocDirectiveNode.h"
#include "Cpp_RootNode.h"
#include "Cpp_TextNode.h"
#include "NodePredicates.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace Cpp;

TEST(NodePredicates, LineCommentNodes)
{
    // A TextNode holding the same "// c\n" text is rejected, so the node's class counts as well as
    // its text.
    CommentNode line("// c\n", Base::Position(1, 1), Base::Position(2, 0));
    CommentNode block("/* c */", Base::Position(1, 1), Base::Position(1, 7));
    CommentNode region("// QF-FORMAT-OFF\n", Base::Position(1, 1), Base::Position(3, 0));
    // Marking the comment as a region makes it fail the line-comment test even though its text
    // starts with two slashes.
    region.setRegion(true);
    TextNode text("// c\n", Base::Position(1, 1), Base::Position(2, 0));
    EXPECT_TRUE(isLineCommentNode(&line));
    EXPECT_FALSE(isLineCommentNode(&block));
    EXPECT_FALSE(isLineCommentNode(&region));
    EXPECT_FALSE(isLineCommentNode(&text));
    EXPECT_FALSE(isLineCommentNode(nullptr));
}

TEST(NodePredicates, PreprocessorDirectives)
{
    PreprocDirectiveNode directive("#define X\n", Base::Position(1, 1), Base::Position(2, 0));
    CommentNode comment("// c\n", Base::Position(1, 1), Base::Position(2, 0));
    EXPECT_TRUE(isPreprocDirective(&directive));
    EXPECT_FALSE(isPreprocDirective(&comment));
    EXPECT_FALSE(isPreprocDirective(nullptr));
}

TEST(NodePredicates, HasBracesComparesPositions)
{
    // A block whose two positions differ counts as braced even with no children, as for an empty
    // "{}" spanning (1,1) to (1,2); equal positions count as no braces.
    BlockNode emptyBraced(Base::Position(1, 1), Base::Position(1, 2));
    EXPECT_TRUE(hasBraces(emptyBraced));
    BlockNode nothing(Base::Position(3, 4), Base::Position(3, 4));
    EXPECT_FALSE(hasBraces(nothing));

    BlockNode braced(Base::Position(1, 1), Base::Position(1, 9));
    braced.add(new ExprNode("x;", Base::Position(1, 3), Base::Position(1, 4)));
    EXPECT_TRUE(hasBraces(braced));

    // A default-built block takes its span from the single statement, (2,5) to (2,6), and so
    // reports no braces.
    BlockNode unbraced; // a single statement: positions come from the child
    unbraced.add(new ExprNode("x;", Base::Position(2, 5), Base::Position(2, 6)));
    EXPECT_FALSE(hasBraces(unbraced));
}

TEST(NodePredicates, BodyHasBraces)
{
    // A sub-statement with a null body answers false instead of failing.
    CtrlSubStmtNode withoutBody(nullptr, nullptr);
    EXPECT_FALSE(bodyHasBraces(withoutBody));

    auto* unbraced = new BlockNode();
    unbraced->add(new ExprNode("x;", Base::Position(2, 5), Base::Position(2, 6)));
    CtrlSubStmtNode plain(nullptr, unbraced);
    EXPECT_FALSE(bodyHasBraces(plain));

    auto* braced = new BlockNode(Base::Position(1, 8), Base::Position(3, 1));
    braced->add(new ExprNode("x;", Base::Position(2, 5), Base::Position(2, 6)));
    CtrlSubStmtNode withBraces(nullptr, braced);
    EXPECT_TRUE(bodyHasBraces(withBraces));
}

// A comment trails the opening brace when it is the body's first child on
// the brace's line and nothing follows it on its last line.
TEST(NodePredicates, CommentsTrailingOpeningBraces)
{
    struct Case
    {
        const char* body;
        bool trails;
    };
    // A comment trails the brace when it follows the brace on the same line and ends its line,
    // even when a block comment runs over several lines. It does not trail when code or the
    // closing brace follows it on that line, when it sits on its own line, when it comes after a
    // statement, or when there is no comment.
    const Case cases[] = {
        {"{ // why\n    x;\n}", true},
        {"{ /* why */\n    x;\n}", true},
        {"{ /* why,\n     at length */\n    x;\n}", true},
        {"{ // alone\n}", true},
        {"{ /* lead */ x;\n}", false},
        {"{ /* alone */ }", false},
        {"{\n    // own line\n    x;\n}", false},
        {"{ x; // after the statement\n}", false},
        {"{ }", false},
    };
    for (const Case& c : cases)
    {
        // Each body is prefixed with "void f()" so it parses as one function definition; an ASSERT
        // failure ends the whole test, not just this case.
        std::istringstream input(std::string("void f()\n") + c.body);
        Lexer lexer(input);
        Parser parser;
        RootNode root;
        Base::DiagnosticList diagnostics;
        parser.parse(lexer, root, diagnostics);
        ASSERT_EQ(root.childCount(), 1) << c.body;
        const auto* function = dynamic_cast<const FunctionDeclNode*>(root.child(0));
        ASSERT_NE(function, nullptr) << c.body;
        ASSERT_NE(function->body(), nullptr) << c.body;
        EXPECT_EQ(trailsOpeningBrace(*function->body()), c.trails) << c.body;
    }
}

// The parser keeps where each using's keyword ends; the using is copied as
// it stands, while a class or function that holds one in its body is laid
// out member by member, and asks the using in turn.
TEST(NodePredicates, UsingsAreCopiedAsTheyStand)
{
    // Each recorded position is the last letter of the using keyword with columns from 1: "class C
    // { using" puts the g at column 15, a line-leading "using" at column 5, and "void g() { using"
    // at column 16.
    std::istringstream input("class C { using B::f; };\nusing std::string;\nvoid g() { using std::swap; }");
    Lexer lexer(input);
    Parser parser;
    RootNode root;
    Base::DiagnosticList diagnostics;
    parser.parse(lexer, root, diagnostics);
    EXPECT_EQ(root.usings(), (std::vector<Base::Position>{{1, 15}, {2, 5}, {3, 16}}));
    ASSERT_EQ(root.childCount(), 3);
    // Only the top-level using is copied as it stands; the class and the function holding a using
    // in their bodies are not.
    EXPECT_FALSE(isCopiedAsItStands(*root.child(0), root));
    EXPECT_TRUE(isCopiedAsItStands(*root.child(1), root));
    EXPECT_FALSE(isCopiedAsItStands(*root.child(2), root));
}
