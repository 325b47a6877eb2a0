/*
 * Hands the node to the emitter, copies it whole, and appends a ParameterNode child through
 * appendChild.
 */
#include "Cpp_ParameterListNode.h"

#include "Cpp_Emitter.h"
#include "Cpp_ParameterNode.h"

namespace Cpp {

void ParameterListNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* ParameterListNode::clone() const
{
    return new ParameterListNode(*this);
}

void ParameterListNode::add(ParameterNode* child)
{
    appendChild(child);
}

} // namespace Cpp
