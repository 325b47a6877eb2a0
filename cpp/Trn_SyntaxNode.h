#pragma once

#include "Position.h"

namespace Trn {

// The root of every syntax node: a node knows where it starts and ends in the
// source. A node whose own position is unset, (0,0), reports the position of
// its children instead; the subclasses say how.
class SyntaxNode
{
public:
    virtual ~SyntaxNode() = default;

    virtual void setStart(const Base::Position& start) = 0;
    virtual Base::Position getStart() const = 0;
    virtual void setEnd(const Base::Position& end) = 0;
    virtual Base::Position getEnd() const = 0;

protected:
    SyntaxNode() = default;
    SyntaxNode(const SyntaxNode&) = default;
    SyntaxNode& operator=(const SyntaxNode&) = default;
};

} // namespace Trn
