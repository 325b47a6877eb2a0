#pragma once

#include "Cpp_DelimitedNode.h"

namespace Cpp {

class ParameterNode;

// The parameters of a function, function pointer or template between its
// parentheses or angle brackets.
class ParameterListNode : public DelimitedNode
{
public:
    ParameterListNode() : ParameterListNode(Base::Position(), Base::Position()) {}
    ParameterListNode(const Base::Position& start, const Base::Position& end)
        : DelimitedNode(start, end)
    {
    }

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::ParameterList; }

    using InteriorNode::add;
    void add(ParameterNode* child);
};

} // namespace Cpp
