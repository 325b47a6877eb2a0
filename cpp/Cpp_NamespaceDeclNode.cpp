/*
 * Builds, copies and positions a namespace declaration made of a head and a body, either of which
 * may be null. A copy clones both children, so the original and the copy own separate subtrees.
 * Start and end come from, and go to, the first or last child that is present, since the node
 * stores no position of its own.
 */
#include "Cpp_NamespaceDeclNode.h"

#include "Cpp_ChildPositions.h"
#include "Cpp_Emitter.h"

namespace Cpp {

NamespaceDeclNode::NamespaceDeclNode(NamespaceHeadNode* head, NamespaceBodyNode* body)
    : head_(head), body_(body)
{
}

NamespaceDeclNode::NamespaceDeclNode(const NamespaceDeclNode& other)
    : SyntaxNode(other), head_(cloneNode(other.head())), body_(cloneNode(other.body()))
{
}

// Copy and swap: the clones are made before this node changes, and its old children are deleted
// when copy goes out of scope.
NamespaceDeclNode& NamespaceDeclNode::operator=(const NamespaceDeclNode& other)
{
    NamespaceDeclNode copy(other);
    head_.swap(copy.head_);
    body_.swap(copy.body_);
    return *this;
}

void NamespaceDeclNode::setStart(const Base::Position& start)
{
    setStartOfFirstPresent({head(), body()}, start);
}

Base::Position NamespaceDeclNode::getStart() const
{
    return startOfFirstPresent({head(), body()});
}

void NamespaceDeclNode::setEnd(const Base::Position& end)
{
    setEndOfLastPresent({head(), body()}, end);
}

Base::Position NamespaceDeclNode::getEnd() const
{
    return endOfLastPresent({head(), body()});
}

void NamespaceDeclNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* NamespaceDeclNode::clone() const
{
    return new NamespaceDeclNode(*this);
}

} // namespace Cpp
