#pragma once

#include "Cpp_DelimitedNode.h"

namespace Cpp {

class ArgNode;

// The arguments of a member initializer between its parentheses. It has no
// emit operation of its own and calls the generic one.
class ArgListNode : public DelimitedNode
{
public:
    ArgListNode() : ArgListNode(Base::Position(), Base::Position()) {}
    ArgListNode(const Base::Position& start, const Base::Position& end) : DelimitedNode(start, end)
    {
    }

    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::ArgList; }

    using InteriorNode::add;
    void add(ArgNode* child);
};

} // namespace Cpp
