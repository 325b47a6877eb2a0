/*
 * Dispatches the node to the emitter's overload for it and copies it whole.
 */
#include "Cpp_ParameterNode.h"

#include "Cpp_Emitter.h"

namespace Cpp {

void ParameterNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* ParameterNode::clone() const
{
    return new ParameterNode(*this);
}

} // namespace Cpp
