/*
 * An enum declaration owns a head and an optional body. Its start is taken from and written to the
 * children, head first, while setEnd only stores the end on the node and never changes a child.
 */
#include "Cpp_EnumDeclNode.h"

#include "Cpp_ChildPositions.h"
#include "Cpp_Emitter.h"

#include <utility>

namespace Cpp {

EnumDeclNode::EnumDeclNode(EnumHeadNode* head, EnumBodyNode* body) : head_(head), body_(body)
{
}

EnumDeclNode::EnumDeclNode(const EnumDeclNode& other)
    : DeclNode(other), head_(cloneNode(other.head())), body_(cloneNode(other.body())), end_(other.end_)
{
}

// The full copy is built before this node is touched, so a failed clone leaves it as it was.
EnumDeclNode& EnumDeclNode::operator=(const EnumDeclNode& other)
{
    EnumDeclNode copy(other);
    head_.swap(copy.head_);
    body_.swap(copy.body_);
    std::swap(end_, copy.end_);
    return *this;
}

void EnumDeclNode::setStart(const Base::Position& start)
{
    setStartOfFirstPresent({head(), body()}, start);
}

Base::Position EnumDeclNode::getStart() const
{
    return startOfFirstPresent({head(), body()});
}

void EnumDeclNode::setEnd(const Base::Position& end)
{
    end_ = end;
}

Base::Position EnumDeclNode::getEnd() const
{
    return explicitOrLastEnd(end_, {head(), body()});
}

void EnumDeclNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* EnumDeclNode::clone() const
{
    return new EnumDeclNode(*this);
}

} // namespace Cpp
