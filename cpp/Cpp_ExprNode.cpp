/*
 * Sends an expression to its own emitter operation and copies it.
 */
#include "Cpp_ExprNode.h"

#include "Cpp_Emitter.h"

namespace Cpp {

void ExprNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* ExprNode::clone() const
{
    return new ExprNode(*this);
}

} // namespace Cpp
