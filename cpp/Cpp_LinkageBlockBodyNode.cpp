/*
 * Lets a linkage block's body reach its emitter and be copied, and appends each accepted kind of
 * child (declaration, control statement, namespace declaration or expression) to the end of its
 * child list.
 */
#include "Cpp_LinkageBlockBodyNode.h"

#include "Cpp_CtrlStmtNode.h"
#include "Cpp_DeclNode.h"
#include "Cpp_Emitter.h"
#include "Cpp_ExprNode.h"
#include "Cpp_NamespaceDeclNode.h"

namespace Cpp {

void LinkageBlockBodyNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* LinkageBlockBodyNode::clone() const
{
    return new LinkageBlockBodyNode(*this);
}

void LinkageBlockBodyNode::add(DeclNode* child)
{
    appendChild(child);
}

void LinkageBlockBodyNode::add(CtrlStmtNode* child)
{
    appendChild(child);
}

void LinkageBlockBodyNode::add(NamespaceDeclNode* child)
{
    appendChild(child);
}

void LinkageBlockBodyNode::add(ExprNode* child)
{
    appendChild(child);
}

} // namespace Cpp
