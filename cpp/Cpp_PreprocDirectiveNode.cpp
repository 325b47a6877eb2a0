/*
 * Sends a preprocessor-line node to the Emitter and copies it whole.
 */
#include "Cpp_PreprocDirectiveNode.h"

#include "Cpp_Emitter.h"

namespace Cpp {

void PreprocDirectiveNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* PreprocDirectiveNode::clone() const
{
    return new PreprocDirectiveNode(*this);
}

} // namespace Cpp
