/*
 * Owns one initializer's name and argument list and takes its extent from them: the start of the
 * first present child and the end of the last.
 */
#include "Cpp_InitializerNode.h"

#include "Cpp_ChildPositions.h"
#include "Cpp_Emitter.h"

namespace Cpp {

InitializerNode::InitializerNode(IdNode* id, ArgListNode* args) : id_(id), args_(args)
{
}

InitializerNode::InitializerNode(const InitializerNode& other)
    : SyntaxNode(other), id_(cloneNode(other.id())), args_(cloneNode(other.args()))
{
}

InitializerNode& InitializerNode::operator=(const InitializerNode& other)
{
    // The copy is built first, so a throw while cloning leaves this node as it was; the swaps hand
    // the old children to copy, which releases them on leaving scope.
    InitializerNode copy(other);
    id_.swap(copy.id_);
    args_.swap(copy.args_);
    return *this;
}

void InitializerNode::setStart(const Base::Position& start)
{
    // Only the first present child moves: with no id, the argument list gets the new start.
    setStartOfFirstPresent({id(), args()}, start);
}

Base::Position InitializerNode::getStart() const
{
    return startOfFirstPresent({id(), args()});
}

void InitializerNode::setEnd(const Base::Position& end)
{
    setEndOfLastPresent({id(), args()}, end);
}

Base::Position InitializerNode::getEnd() const
{
    return endOfLastPresent({id(), args()});
}

void InitializerNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* InitializerNode::clone() const
{
    return new InitializerNode(*this);
}

} // namespace Cpp
