/*
 * Sends a base clause list to its emitter overload, copies it with its children, and appends base
 * clauses at the end, so they keep their written order.
 */
#include "Cpp_BaseClauseListNode.h"

#include "Cpp_BaseClauseNode.h"
#include "Cpp_Emitter.h"

namespace Cpp {

void BaseClauseListNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* BaseClauseListNode::clone() const
{
    return new BaseClauseListNode(*this);
}

void BaseClauseListNode::add(BaseClauseNode* child)
{
    appendChild(child);
}

} // namespace Cpp
