/*
 * Copies one argument node and hands it to the emitter's generic overload.
 */
#include "Cpp_ArgNode.h"

#include "Cpp_Emitter.h"

namespace Cpp {

void ArgNode::accept(Emitter& emitter)
{
    emitter.emit(static_cast<SyntaxNode&>(*this));
}

SyntaxNode* ArgNode::clone() const
{
    return new ArgNode(*this);
}

} // namespace Cpp
