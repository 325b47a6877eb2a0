#pragma once

#include "Cpp_InteriorNode.h"

namespace Cpp {

class BaseClauseNode;

// The base classes of a class head; it starts at its first base clause.
class BaseClauseListNode : public InteriorNode
{
public:
    BaseClauseListNode() = default;

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::BaseClauseList; }

    using InteriorNode::add;
    void add(BaseClauseNode* child);
};

} // namespace Cpp
