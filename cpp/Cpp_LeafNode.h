#pragma once

#include "Cpp_SyntaxNode.h"

namespace Cpp {

// A node without children: its start and end are two stored positions, set by
// the parser from the tokens the node covers.
class LeafNode : public SyntaxNode
{
public:
    void setStart(const Position& start) override { start_ = start; }
    Position getStart() const override { return start_; }
    void setEnd(const Position& end) override { end_ = end; }
    Position getEnd() const override { return end_; }

protected:
    LeafNode() = default;
    LeafNode(const Position& start, const Position& end) : start_(start), end_(end) {}
    LeafNode(const LeafNode&) = default;
    LeafNode& operator=(const LeafNode&) = default;

private:
    Position start_;
    Position end_;
};

} // namespace Cpp
