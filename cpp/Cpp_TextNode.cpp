/*
 * Emitter dispatch and deep copy for nodes holding raw source text.
 */
#include "Cpp_TextNode.h"

#include "Cpp_Emitter.h"

namespace Cpp {

void TextNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* TextNode::clone() const
{
    return new TextNode(*this);
}

} // namespace Cpp
