/*
 * Sends an access label to the emitter's overload for its own kind, and copies it as a leaf.
 */
#include "Cpp_AccessSpecNode.h"

#include "Cpp_Emitter.h"

namespace Cpp {

void AccessSpecNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* AccessSpecNode::clone() const
{
    return new AccessSpecNode(*this);
}

} // namespace Cpp
