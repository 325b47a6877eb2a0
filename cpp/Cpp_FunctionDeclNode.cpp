/*
 * A function declaration owns a head and, for a definition, a body. It stores no positions: start
 * and end are both read from and written to the children.
 */
#include "Cpp_FunctionDeclNode.h"

#include "Cpp_ChildPositions.h"
#include "Cpp_Emitter.h"

namespace Cpp {

FunctionDeclNode::FunctionDeclNode(FunctionHeadNode* head, BlockNode* body) : head_(head), body_(body)
{
}

FunctionDeclNode::FunctionDeclNode(const FunctionDeclNode& other)
    : DeclNode(other), head_(cloneNode(other.head())), body_(cloneNode(other.body()))
{
}

// The qualified call runs this class's swap even where a subclass overrides it, so only head and
// body change hands; the copy then takes the old ones away.
FunctionDeclNode& FunctionDeclNode::operator=(const FunctionDeclNode& other)
{
    FunctionDeclNode copy(other);
    FunctionDeclNode::swap(copy);
    return *this;
}

void FunctionDeclNode::setStart(const Base::Position& start)
{
    setStartOfFirstPresent({head(), body()}, start);
}

Base::Position FunctionDeclNode::getStart() const
{
    return startOfFirstPresent({head(), body()});
}

// Unlike data and enum declarations, this node passes its end on to a child.
void FunctionDeclNode::setEnd(const Base::Position& end)
{
    setEndOfLastPresent({head(), body()}, end);
}

Base::Position FunctionDeclNode::getEnd() const
{
    return endOfLastPresent({head(), body()});
}

void FunctionDeclNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* FunctionDeclNode::clone() const
{
    return new FunctionDeclNode(*this);
}

void FunctionDeclNode::swap(FunctionDeclNode& other)
{
    head_.swap(other.head_);
    body_.swap(other.body_);
}

void FunctionDeclNode::setHead(FunctionHeadNode* head)
{
    head_.reset(head);
}

} // namespace Cpp
