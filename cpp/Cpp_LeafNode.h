#pragma once

#include "Cpp_SyntaxNode.h"

namespace Cpp {

// A node without children: its start and end are two stored positions, set by
// the parser from the tokens the node covers.
class LeafNode : public SyntaxNode
{
public:
    void setStart(const Base::Position& start) override { start_ = start; }
    Base::Position getStart() const override { return start_; }
    void setEnd(const Base::Position& end) override { end_ = end; }
    Base::Position getEnd() const override { return end_; }

protected:
    LeafNode() = default;
    LeafNode(const Base::Position& start, const Base::Position& end) : start_(start), end_(end) {}
    LeafNode(const LeafNode&) = default;
    LeafNode& operator=(const LeafNode&) = default;

private:
    Base::Position start_;
    Base::Position end_;
};

} // namespace Cpp
