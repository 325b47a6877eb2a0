/*
 * A return type's own emitter dispatch, distinct from TypeNode's, and its copy.
 */
#include "Cpp_FunctionReturnNode.h"

#include "Cpp_Emitter.h"

namespace Cpp {

void FunctionReturnNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* FunctionReturnNode::clone() const
{
    return new FunctionReturnNode(*this);
}

} // namespace Cpp
