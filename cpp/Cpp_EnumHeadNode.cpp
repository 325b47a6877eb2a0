/*
 * Sends an enum head to its own emitter operation and copies it.
 */
#include "Cpp_EnumHeadNode.h"

#include "Cpp_Emitter.h"

namespace Cpp {

void EnumHeadNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* EnumHeadNode::clone() const
{
    return new EnumHeadNode(*this);
}

} // namespace Cpp
