/*
 * Implements a constructor declaration: a function declaration plus an owned member-initializer
 * list. Copying clones the initializers on top of the base copy. Assignment swaps in a finished
 * copy, with the base part moved by FunctionDeclNode::swap. Start and end come from the first and
 * last present child among head, initializers and body, and no explicit end is kept.
 */
#include "Cpp_CtorDeclNode.h"

#include "Cpp_ChildPositions.h"
#include "Cpp_Emitter.h"

namespace Cpp {

CtorDeclNode::CtorDeclNode(FunctionHeadNode* head, InitializerListNode* initializers, BlockNode* body)
    : FunctionDeclNode(head, body), initializers_(initializers)
{
}

CtorDeclNode::CtorDeclNode(const CtorDeclNode& other)
    : FunctionDeclNode(other), initializers_(cloneNode(other.initializers()))
{
}

CtorDeclNode& CtorDeclNode::operator=(const CtorDeclNode& other)
{
    CtorDeclNode copy(other);
    FunctionDeclNode::swap(copy);
    initializers_.swap(copy.initializers_);
    return *this;
}

void CtorDeclNode::setStart(const Base::Position& start)
{
    setStartOfFirstPresent({head(), initializers(), body()}, start);
}

Base::Position CtorDeclNode::getStart() const
{
    return startOfFirstPresent({head(), initializers(), body()});
}

void CtorDeclNode::setEnd(const Base::Position& end)
{
    // Because the initializers are listed between head and body, a constructor whose body is null
    // takes this end on its initializers.
    setEndOfLastPresent({head(), initializers(), body()}, end);
}

Base::Position CtorDeclNode::getEnd() const
{
    return endOfLastPresent({head(), initializers(), body()});
}

void CtorDeclNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* CtorDeclNode::clone() const
{
    return new CtorDeclNode(*this);
}

} // namespace Cpp
