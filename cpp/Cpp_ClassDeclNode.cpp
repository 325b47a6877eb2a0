/*
 * Implements a class declaration that owns its head and body children. Copying clones both, and
 * assignment builds a full copy first and then swaps it in, so a clone that throws leaves the node
 * as it was. The start is read from and written to the first present child. The end is kept on the
 * node itself and falls back to the last present child while unset.
 */
#include "Cpp_ClassDeclNode.h"

#include "Cpp_ChildPositions.h"
#include "Cpp_Emitter.h"

#include <utility>

namespace Cpp {

ClassDeclNode::ClassDeclNode(ClassHeadNode* head, ClassBodyNode* body) : head_(head), body_(body)
{
}

ClassDeclNode::ClassDeclNode(const ClassDeclNode& other)
    : DeclNode(other), head_(cloneNode(other.head())), body_(cloneNode(other.body())), end_(other.end_)
{
}

ClassDeclNode& ClassDeclNode::operator=(const ClassDeclNode& other)
{
    ClassDeclNode copy(other);
    head_.swap(copy.head_);
    body_.swap(copy.body_);
    std::swap(end_, copy.end_);
    return *this;
}

void ClassDeclNode::setStart(const Base::Position& start)
{
    setStartOfFirstPresent({head(), body()}, start);
}

Base::Position ClassDeclNode::getStart() const
{
    return startOfFirstPresent({head(), body()});
}

void ClassDeclNode::setEnd(const Base::Position& end)
{
    end_ = end;
}

Base::Position ClassDeclNode::getEnd() const
{
    return explicitOrLastEnd(end_, {head(), body()});
}

void ClassDeclNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* ClassDeclNode::clone() const
{
    return new ClassDeclNode(*this);
}

} // namespace Cpp
