/*
 * Builds, copies and positions an extern linkage block made of a specification expression and a
 * body, either of which may be null. A copy clones both children, so the two nodes share none.
 * Start and end are read from, and written to, the first or last of those children that is
 * present, since the node keeps no position of its own.
 */
#include "Cpp_LinkageBlockNode.h"

#include "Cpp_ChildPositions.h"
#include "Cpp_Emitter.h"

namespace Cpp {

LinkageBlockNode::LinkageBlockNode(ExprNode* expr, LinkageBlockBodyNode* body) : expr_(expr), body_(body)
{
}

LinkageBlockNode::LinkageBlockNode(const LinkageBlockNode& other)
    : DeclNode(other), expr_(cloneNode(other.expr())), body_(cloneNode(other.body()))
{
}

// Copy and swap: both clones are made before anything changes, and the old children are deleted
// with copy when it goes out of scope.
LinkageBlockNode& LinkageBlockNode::operator=(const LinkageBlockNode& other)
{
    LinkageBlockNode copy(other);
    expr_.swap(copy.expr_);
    body_.swap(copy.body_);
    return *this;
}

void LinkageBlockNode::setStart(const Base::Position& start)
{
    setStartOfFirstPresent({expr(), body()}, start);
}

Base::Position LinkageBlockNode::getStart() const
{
    return startOfFirstPresent({expr(), body()});
}

void LinkageBlockNode::setEnd(const Base::Position& end)
{
    setEndOfLastPresent({expr(), body()}, end);
}

Base::Position LinkageBlockNode::getEnd() const
{
    return endOfLastPresent({expr(), body()});
}

void LinkageBlockNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* LinkageBlockNode::clone() const
{
    return new LinkageBlockNode(*this);
}

} // namespace Cpp
