#include "NodePredicates.h"

#include "Cpp_CaseNode.h"
#include "Cpp_CommentNode.h"
#include "Cpp_CtrlSubStmtNode.h"
#include "Cpp_DataDeclNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_InteriorNode.h"
#include "Cpp_PreprocDirectiveNode.h"

bool isCommentNode(const Cpp::SyntaxNode* node)
{
    return dynamic_cast<const Cpp::CommentNode*>(node) != nullptr;
}

bool isCaseNode(const Cpp::SyntaxNode* node)
{
    return dynamic_cast<const Cpp::CaseNode*>(node) != nullptr;
}

bool isDataDeclNode(const Cpp::SyntaxNode* node)
{
    return dynamic_cast<const Cpp::DataDeclNode*>(node) != nullptr;
}

bool isExprNode(const Cpp::SyntaxNode* node)
{
    return dynamic_cast<const Cpp::ExprNode*>(node) != nullptr;
}

bool isPreprocDirective(const Cpp::SyntaxNode* node)
{
    return dynamic_cast<const Cpp::PreprocDirectiveNode*>(node) != nullptr;
}

bool isLineCommentNode(const Cpp::SyntaxNode* node)
{
    const auto* comment = dynamic_cast<const Cpp::CommentNode*>(node);
    return comment && comment->isLineComment();
}

bool endsWithLineTokenNode(const Cpp::SyntaxNode* node)
{
    // Each step goes one level down the tree, so the walk ends.
    while (node != nullptr)
    {
        if (isLineCommentNode(node) || isPreprocDirective(node))
            return true;
        const auto* interior = dynamic_cast<const Cpp::InteriorNode*>(node);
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
