/*
 * Emitter dispatch and copy for the declaration type node.
 */
#include "Cpp_TypeNode.h"

#include "Cpp_Emitter.h"

namespace Cpp {

void TypeNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* TypeNode::clone() const
{
    return new TypeNode(*this);
}

} // namespace Cpp
