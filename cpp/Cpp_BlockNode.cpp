/*
 * Gives a statement list its emit dispatch, its copy and one add overload for each statement kind
 * it may hold. Every overload appends at the end, so children, nested blocks included, keep source
 * order.
 */
#include "Cpp_BlockNode.h"

#include "Cpp_AsmNode.h"
#include "Cpp_CaseNode.h"
#include "Cpp_CtrlStmtNode.h"
#include "Cpp_DeclNode.h"
#include "Cpp_Emitter.h"
#include "Cpp_ExprNode.h"
#include "Cpp_LabelNode.h"
#include "Cpp_TextNode.h"

namespace Cpp {

void BlockNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* BlockNode::clone() const
{
    return new BlockNode(*this);
}

// The typed overloads limit which node kinds a caller can add; all of them share one appending
// path.
void BlockNode::add(DeclNode* child)
{
    appendChild(child);
}

void BlockNode::add(CtrlStmtNode* child)
{
    appendChild(child);
}

void BlockNode::add(ExprNode* child)
{
    appendChild(child);
}

void BlockNode::add(CaseNode* child)
{
    appendChild(child);
}

void BlockNode::add(LabelNode* child)
{
    appendChild(child);
}

void BlockNode::add(TextNode* child)
{
    appendChild(child);
}

void BlockNode::add(AsmNode* child)
{
    appendChild(child);
}

void BlockNode::add(BlockNode* child)
{
    appendChild(child);
}

} // namespace Cpp
