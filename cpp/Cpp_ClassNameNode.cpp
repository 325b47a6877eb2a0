/*
 * Supplies a class name's emitter hook and a clone made by its copy constructor.
 */
#include "Cpp_ClassNameNode.h"

#include "Cpp_Emitter.h"

namespace Cpp {

void ClassNameNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* ClassNameNode::clone() const
{
    return new ClassNameNode(*this);
}

} // namespace Cpp
