/*
 * Holds a constructor's member initializers as ordered children and sends itself to the emitter's
 * initializer-list overload.
 */
#include "Cpp_InitializerListNode.h"

#include "Cpp_Emitter.h"
#include "Cpp_InitializerNode.h"

namespace Cpp {

void InitializerListNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* InitializerListNode::clone() const
{
    return new InitializerListNode(*this);
}

void InitializerListNode::add(InitializerNode* child)
{
    appendChild(child);
}

} // namespace Cpp
