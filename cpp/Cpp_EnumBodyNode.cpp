/*
 * Enum body dispatch and copy; add appends each enumerator expression after those already added.
 */
#include "Cpp_EnumBodyNode.h"

#include "Cpp_Emitter.h"
#include "Cpp_ExprNode.h"

namespace Cpp {

void EnumBodyNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* EnumBodyNode::clone() const
{
    return new EnumBodyNode(*this);
}

void EnumBodyNode::add(ExprNode* child)
{
    appendChild(child);
}

} // namespace Cpp
