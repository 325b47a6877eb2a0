#pragma once

#include "Cpp_InteriorNode.h"

namespace Cpp {

class InitializerNode;

// The member initializers of a constructor; it starts at its first one.
class InitializerListNode : public InteriorNode
{
public:
    InitializerListNode() = default;

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::InitializerList; }

    using InteriorNode::add;
    void add(InitializerNode* child);
};

} // namespace Cpp
