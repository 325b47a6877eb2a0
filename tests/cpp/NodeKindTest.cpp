/*
 * Builds one node of each concrete class with the least it takes to construct: null children,
 * short placeholder text, and one position for both ends. For each node it checks the reported
 * kind, that no two classes share a kind, and that a clone reports the same kind. It also checks
 * that every kind-based predicate agrees with a dynamic_cast to its class. A second test feeds
 * null to each predicate.
 */
#include "Cpp_AccessSpecNode.h"
#include "Cpp_ArgListNode.h"
#include "Cpp_ArgNode.h"
#include "Cpp_AsmNode.h"
#include "Cpp_BaseClauseListNode.h"
#include "Cpp_BaseClauseNode.h"
#include "Cpp_BlockNode.h"
#include "Cpp_CaseNode.h"
#include "Cpp_ClassBodyNode.h"
#include "Cpp_ClassDeclNode.h"
#include "Cpp_ClassHeadNode.h"
#include "Cpp_ClassNameNode.h"
#include "Cpp_CommentNode.h"
#include "Cpp_CtorDeclNode.h"
#include "Cpp_CtrlStmtNode.h"
#include "Cpp_CtrlSubStmtHeadNode.h"
#include "Cpp_CtrlSubStmtNode.h"
#include "Cpp_DataDeclNode.h"
#include "Cpp_EnumBodyNode.h"
#include "Cpp_EnumDeclNode.h"
#include "Cpp_EnumHeadNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_FunctionDeclNode.h"
#include "Cpp_FunctionHeadNode.h"
#include "Cpp_FunctionPtrDeclNode.h"
#include "Cpp_FunctionReturnNode.h"
#include "Cpp_IdNode.h"
#include "Cpp_InitializerListNode.h"
#include "Cpp_InitializerNode.h"
#include "Cpp_KeywordNode.h"
#include "Cpp_LabelNode.h"
#include "Cpp_LinkageBlockBodyNode.h"
#include "Cpp_LinkageBlockNode.h"
#include "Cpp_NamespaceBodyNode.h"
#include "Cpp_NamespaceDeclNode.h"
#include "Cpp_NamespaceHeadNode.h"
#include "Cpp_ParameterListNode.h"
#include "Cpp_ParameterNode.h"
#include "Cpp_PreprocDirectiveNode.h"
#include "Cpp_RootNode.h"
#include "Cpp_TemplateNode.h"
#include "Cpp_TokenKind.h"
#include "Cpp_TypeNode.h"
#include "NodePredicates.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace Cpp;

namespace {

// The name is fed to SCOPED_TRACE so a failure says which class broke; make returns a fresh node
// that the test takes into a unique_ptr.
struct KindCase
{
    const char* name;
    NodeKind kind;
    std::function<SyntaxNode*()> make;
};

// A single position serves as both start and end wherever a constructor asks for positions, since
// only the kind is under test here.
const Base::Position at(1, 1);

// One node of every concrete class, with the kind it must report.
std::vector<KindCase> everyNodeClass()
{
    // The list holds 43 entries, one per concrete class; adding a node class needs an entry here
    // and a matching change to the count checked at the end of the test.
    return {
        {"AccessSpec", NodeKind::AccessSpec, [] { return new AccessSpecNode(KwPublic, at, at); }},
        {"ArgList", NodeKind::ArgList, [] { return new ArgListNode(); }},
        {"Arg", NodeKind::Arg, [] { return new ArgNode("a"); }},
        {"Asm", NodeKind::Asm, [] { return new AsmNode(nullptr, nullptr, 0); }},
        {"BaseClauseList", NodeKind::BaseClauseList, [] { return new BaseClauseListNode(); }},
        {"BaseClause", NodeKind::BaseClause, [] { return new BaseClauseNode(KwPublic, false, "B"); }},
        {"Block", NodeKind::Block, [] { return new BlockNode(); }},
        {"Case", NodeKind::Case, [] { return new CaseNode(nullptr, nullptr, at); }},
        {"ClassBody", NodeKind::ClassBody, [] { return new ClassBodyNode(); }},
        {"ClassDecl", NodeKind::ClassDecl, [] { return new ClassDeclNode(nullptr, nullptr); }},
        {"ClassHead", NodeKind::ClassHead, [] { return new ClassHeadNode(nullptr, nullptr); }},
        {"ClassName", NodeKind::ClassName, [] { return new ClassNameNode(KwClass, "C"); }},
        {"Comment", NodeKind::Comment, [] { return new CommentNode("// c\n", at, at); }},
        {"CtorDecl", NodeKind::CtorDecl, [] { return new CtorDeclNode(nullptr, nullptr, nullptr); }},
        {"CtrlStmt", NodeKind::CtrlStmt, [] { return new CtrlStmtNode(); }},
        {"CtrlSubStmtHead", NodeKind::CtrlSubStmtHead, [] { return new CtrlSubStmtHeadNode(nullptr, nullptr); }},
        {"CtrlSubStmt", NodeKind::CtrlSubStmt, [] { return new CtrlSubStmtNode(nullptr, nullptr); }},
        {"DataDecl", NodeKind::DataDecl, [] { return new DataDeclNode(nullptr, nullptr); }},
        {"EnumBody", NodeKind::EnumBody, [] { return new EnumBodyNode(); }},
        {"EnumDecl", NodeKind::EnumDecl, [] { return new EnumDeclNode(nullptr, nullptr); }},
        {"EnumHead", NodeKind::EnumHead, [] { return new EnumHeadNode("enum E"); }},
        {"Expr", NodeKind::Expr, [] { return new ExprNode("x;"); }},
        {"FunctionDecl", NodeKind::FunctionDecl, [] { return new FunctionDeclNode(nullptr, nullptr); }},
        {"FunctionHead", NodeKind::FunctionHead,
         [] { return new FunctionHeadNode(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }},
        {"FunctionPtrDecl", NodeKind::FunctionPtrDecl,
         [] { return new FunctionPtrDeclNode(nullptr, nullptr, nullptr, nullptr); }},
        {"FunctionReturn", NodeKind::FunctionReturn, [] { return new FunctionReturnNode("int"); }},
        {"Id", NodeKind::Id, [] { return new IdNode("i", at, at); }},
        {"InitializerList", NodeKind::InitializerList, [] { return new InitializerListNode(); }},
        {"Initializer", NodeKind::Initializer, [] { return new InitializerNode(nullptr, nullptr); }},
        {"Keyword", NodeKind::Keyword, [] { return new KeywordNode(KwIf); }},
        {"Label", NodeKind::Label, [] { return new LabelNode(nullptr, at); }},
        {"LinkageBlockBody", NodeKind::LinkageBlockBody, [] { return new LinkageBlockBodyNode(); }},
        {"LinkageBlock", NodeKind::LinkageBlock, [] { return new LinkageBlockNode(nullptr, nullptr); }},
        {"NamespaceBody", NodeKind::NamespaceBody, [] { return new NamespaceBodyNode(); }},
        {"NamespaceDecl", NodeKind::NamespaceDecl, [] { return new NamespaceDeclNode(nullptr, nullptr); }},
        {"NamespaceHead", NodeKind::NamespaceHead, [] { return new NamespaceHeadNode("namespace n"); }},
        {"ParameterList", NodeKind::ParameterList, [] { return new ParameterListNode(); }},
        {"Parameter", NodeKind::Parameter, [] { return new ParameterNode("int p"); }},
        {"PreprocDirective", NodeKind::PreprocDirective, [] { return new PreprocDirectiveNode("#if X\n", at, at); }},
        {"Root", NodeKind::Root, [] { return new RootNode(); }},
        {"Template", NodeKind::Template, [] { return new TemplateNode(nullptr, nullptr); }},
        {"Text", NodeKind::Text, [] { return new TextNode("t", at, at); }},
        {"Type", NodeKind::Type, [] { return new TypeNode("int"); }},
    };
}

} // namespace

// Every concrete class reports a kind of its own, keeps it in its clones, and
// the node-type tests built on the kind answer exactly as a test of the
// dynamic class would, base classes included.
TEST(NodeKind, EveryClassReportsItsOwnKind)
{
    // Inserting each kind into a set fails the second insert when two classes report the same
    // kind.
    std::set<NodeKind> seen;
    for (const KindCase& c : everyNodeClass())
    {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<SyntaxNode> node(c.make());
        EXPECT_EQ(node->nodeKind(), c.kind);
        EXPECT_TRUE(seen.insert(node->nodeKind()).second);
        // The clone is owned separately, so a clone that kept the base class's kind or lost the
        // override would show here.
        const std::unique_ptr<SyntaxNode> copy(node->clone());
        EXPECT_EQ(copy->nodeKind(), c.kind);

        // Each predicate is checked against dynamic_cast on every class, so it must say false for
        // all other 42 classes. isInteriorNode must say true for every class derived from
        // InteriorNode, not just one kind.
        const SyntaxNode* n = node.get();
        EXPECT_EQ(isCommentNode(n), dynamic_cast<const CommentNode*>(n) != nullptr);
        EXPECT_EQ(isCaseNode(n), dynamic_cast<const CaseNode*>(n) != nullptr);
        EXPECT_EQ(isDataDeclNode(n), dynamic_cast<const DataDeclNode*>(n) != nullptr);
        EXPECT_EQ(isPreprocDirective(n), dynamic_cast<const PreprocDirectiveNode*>(n) != nullptr);
        EXPECT_EQ(isInteriorNode(n), dynamic_cast<const InteriorNode*>(n) != nullptr);
    }
    // Forty-three distinct kinds from 43 entries proves none repeat; the count also fails if the
    // list grows without this number.
    EXPECT_EQ(seen.size(), 43u);
}

// A null pointer answers false from every predicate rather than being dereferenced.
TEST(NodeKind, NullIsNoNodeOfAnyClass)
{
    EXPECT_FALSE(isCommentNode(nullptr));
    EXPECT_FALSE(isCaseNode(nullptr));
    EXPECT_FALSE(isDataDeclNode(nullptr));
    EXPECT_FALSE(isPreprocDirective(nullptr));
    EXPECT_FALSE(isInteriorNode(nullptr));
}
