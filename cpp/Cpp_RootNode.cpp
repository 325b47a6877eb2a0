#include "Cpp_RootNode.h"

#include "Cpp_AsmNode.h"
#include "Cpp_BlockNode.h"
#include "Cpp_CtrlStmtNode.h"
#include "Cpp_DeclNode.h"
#include "Cpp_Emitter.h"
#include "Cpp_ExprNode.h"
#include "Cpp_NamespaceDeclNode.h"
#include "Cpp_TemplateNode.h"

namespace Cpp {

void RootNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* RootNode::clone() const
{
    return new RootNode(*this);
}

void RootNode::add(NamespaceDeclNode* child)
{
    appendChild(child);
}

void RootNode::add(TemplateNode* child)
{
    appendChild(child);
}

void RootNode::add(ExprNode* child)
{
    appendChild(child);
}

void RootNode::add(BlockNode* child)
{
    appendChild(child);
}

void RootNode::add(CtrlStmtNode* child)
{
    appendChild(child);
}

void RootNode::add(DeclNode* child)
{
    appendChild(child);
}

void RootNode::add(AsmNode* child)
{
    appendChild(child);
}

} // namespace Cpp
