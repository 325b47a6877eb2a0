#include "NodePredicates.h"

#include "Cpp_CaseNode.h"
#include "Cpp_CommentNode.h"
#include "Cpp_CtrlSubStmtNode.h"
#include "Cpp_DataDeclNode.h"
#include "Cpp_FunctionDeclNode.h"
#include "Cpp_FunctionHeadNode.h"
#include "Cpp_InteriorNode.h"
#include "Cpp_PreprocDirectiveNode.h"

namespace {

bool hasKind(const Cpp::SyntaxNode* node, Cpp::NodeKind kind)
{
    return node != nullptr && node->nodeKind() == kind;
}

} // namespace

bool isCommentNode(const Cpp::SyntaxNode* node)
{
    return hasKind(node, Cpp::NodeKind::Comment);
}

bool isCaseNode(const Cpp::SyntaxNode* node)
{
    return hasKind(node, Cpp::NodeKind::Case);
}

bool isDataDeclNode(const Cpp::SyntaxNode* node)
{
    return hasKind(node, Cpp::NodeKind::DataDecl);
}

bool isExprNode(const Cpp::SyntaxNode* node)
{
    // A class derived from ExprNode reports ExprNode's kind.
    return hasKind(node, Cpp::NodeKind::Expr);
}

bool isPreprocDirective(const Cpp::SyntaxNode* node)
{
    return hasKind(node, Cpp::NodeKind::PreprocDirective);
}

bool isMacroStatement(const Cpp::SyntaxNode* node)
{
    if (!hasKind(node, Cpp::NodeKind::FunctionDecl))
        return false;
    const auto* declaration = static_cast<const Cpp::FunctionDeclNode*>(node);
    const Cpp::FunctionHeadNode* head = declaration->head();
    return declaration->body() == nullptr && head != nullptr && head->id() != nullptr
        && head->returnType() == nullptr && head->parameters() == nullptr;
}

bool isStatementOrMember(const Cpp::SyntaxNode* node)
{
    if (node == nullptr)
        return false;
    switch (node->nodeKind())
    {
    case Cpp::NodeKind::Block:
    case Cpp::NodeKind::ClassDecl:
    case Cpp::NodeKind::CtorDecl:
    case Cpp::NodeKind::CtrlStmt:
    case Cpp::NodeKind::DataDecl:
    case Cpp::NodeKind::EnumDecl:
    case Cpp::NodeKind::Expr:
    case Cpp::NodeKind::FunctionDecl:
    case Cpp::NodeKind::FunctionPtrDecl: return true;
    default: return false;
    }
}

bool isInteriorNode(const Cpp::SyntaxNode* node)
{
    if (node == nullptr)
        return false;
    switch (node->nodeKind())
    {
    case Cpp::NodeKind::ArgList:
    case Cpp::NodeKind::BaseClauseList:
    case Cpp::NodeKind::Block:
    case Cpp::NodeKind::ClassBody:
    case Cpp::NodeKind::CtrlStmt:
    case Cpp::NodeKind::EnumBody:
    case Cpp::NodeKind::InitializerList:
    case Cpp::NodeKind::LinkageBlockBody:
    case Cpp::NodeKind::NamespaceBody:
    case Cpp::NodeKind::ParameterList:
    case Cpp::NodeKind::Root:
        return true;
    default:
        return false;
    }
}

bool isLineCommentNode(const Cpp::SyntaxNode* node)
{
    return isCommentNode(node) && static_cast<const Cpp::CommentNode*>(node)->isLineComment();
}

bool endsWithLineTokenNode(const Cpp::SyntaxNode* node)
{
    // Each step goes one level down the tree, so the walk ends.
    while (node != nullptr)
    {
        if (isLineCommentNode(node) || isPreprocDirective(node))
            return true;
        const auto* interior = isInteriorNode(node) ? static_cast<const Cpp::InteriorNode*>(node) : nullptr;
        const Cpp::SyntaxNode* last = interior ? interior->child(interior->childCount() - 1) : nullptr;
        if (last == nullptr || last->getEnd() != node->getEnd())
            return false;
        node = last;
    }
    return false;
}

bool hasBraces(const Cpp::InteriorNode& node)
{
    if (node.childCount() == 0)
        return node.getStart() != node.getEnd();
    return node.getStart() != node.child(0)->getStart();
}

bool bodyHasBraces(const Cpp::CtrlSubStmtNode& node)
{
    return node.body() && hasBraces(*node.body());
}
