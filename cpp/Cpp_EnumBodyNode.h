#pragma once

#include "Cpp_DelimitedNode.h"

namespace Cpp {

class ExprNode;

// The enumerators of an enum between its braces, one expression each.
class EnumBodyNode : public DelimitedNode
{
public:
    EnumBodyNode() : EnumBodyNode(Base::Position(), Base::Position()) {}
    EnumBodyNode(const Base::Position& start, const Base::Position& end) : DelimitedNode(start, end)
    {
    }

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::EnumBody; }

    using InteriorNode::add;
    void add(ExprNode* child);
};

} // namespace Cpp
