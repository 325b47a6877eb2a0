#pragma once

#include "Cpp_InteriorNode.h"

namespace Cpp {

// An interior node with positions of its own: those of its delimiters (braces,
// parentheses or angle brackets). The positions are stored and returned as
// they are, except for a node made to fall back on its children: where its own
// position is unset and it has children, it reports its first child's start
// or its last child's end (a block written without braces).
class DelimitedNode : public InteriorNode
{
public:
    void setStart(const Base::Position& start) override { start_ = start; }
    Base::Position getStart() const override;
    void setEnd(const Base::Position& end) override { end_ = end; }
    Base::Position getEnd() const override;

protected:
    DelimitedNode(const Base::Position& start, const Base::Position& end) : start_(start), end_(end) {}
    DelimitedNode(const DelimitedNode&) = default;
    DelimitedNode& operator=(const DelimitedNode&) = default;

    // Whether the nodes of the class fall back on their children. Asked of
    // the class rather than kept in each node, which would widen every
    // delimited node of a tree by a word.
    virtual bool fallsBackOnChildren() const { return false; }

private:
    bool fallsBack(const Base::Position& own) const;

    Base::Position start_;
    Base::Position end_;
};

} // namespace Cpp
