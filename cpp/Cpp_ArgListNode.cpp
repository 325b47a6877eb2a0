/*
 * Copies an argument list and appends argument children through the shared appending path.
 */
#include "Cpp_ArgListNode.h"

#include "Cpp_ArgNode.h"

namespace Cpp {

SyntaxNode* ArgListNode::clone() const
{
    return new ArgListNode(*this);
}

void ArgListNode::add(ArgNode* child)
{
    appendChild(child);
}

} // namespace Cpp
