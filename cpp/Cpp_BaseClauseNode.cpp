/*
 * Sends one base clause to its emitter overload and copies it as a leaf.
 */
#include "Cpp_BaseClauseNode.h"

#include "Cpp_Emitter.h"

namespace Cpp {

void BaseClauseNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* BaseClauseNode::clone() const
{
    return new BaseClauseNode(*this);
}

} // namespace Cpp
