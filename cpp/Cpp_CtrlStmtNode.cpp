/*
 * Gives a control statement its emitter hook, its clone and a typed add. That add appends each
 * sub-statement to the children in order.
 */
#include "Cpp_CtrlStmtNode.h"

#include "Cpp_CtrlSubStmtNode.h"
#include "Cpp_Emitter.h"

namespace Cpp {

void CtrlStmtNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* CtrlStmtNode::clone() const
{
    return new CtrlStmtNode(*this);
}

void CtrlStmtNode::add(CtrlSubStmtNode* child)
{
    appendChild(child);
}

} // namespace Cpp
