#include "NodePredicates.h"

#include "Cpp_CaseNode.h"
#include "Cpp_CommentNode.h"
#include "Cpp_DataDeclNode.h"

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
