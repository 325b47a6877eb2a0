/*
 * Lets a namespace head leaf reach its emitter and be copied.
 */
#include "Cpp_NamespaceHeadNode.h"

#include "Cpp_Emitter.h"

namespace Cpp {

void NamespaceHeadNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* NamespaceHeadNode::clone() const
{
    return new NamespaceHeadNode(*this);
}

} // namespace Cpp
