/*
 * Implements the head of a class declaration, which owns its name and base-clause children. Unlike
 * the declaration, it stores no position of its own: start and end are read from and handed to the
 * first and last present child. A head with neither child therefore reports (0,0), and setting its
 * position does nothing.
 */
#include "Cpp_ClassHeadNode.h"

#include "Cpp_ChildPositions.h"
#include "Cpp_Emitter.h"

namespace Cpp {

ClassHeadNode::ClassHeadNode(ClassNameNode* name, BaseClauseListNode* baseClauses)
    : name_(name), baseClauses_(baseClauses)
{
}

ClassHeadNode::ClassHeadNode(const ClassHeadNode& other)
    : SyntaxNode(other), name_(cloneNode(other.name())), baseClauses_(cloneNode(other.baseClauses()))
{
}

// The copy is built before anything is swapped, so a throwing clone leaves this head untouched;
// the old children go with the copy.
ClassHeadNode& ClassHeadNode::operator=(const ClassHeadNode& other)
{
    ClassHeadNode copy(other);
    name_.swap(copy.name_);
    baseClauses_.swap(copy.baseClauses_);
    return *this;
}

void ClassHeadNode::setStart(const Base::Position& start)
{
    setStartOfFirstPresent({name(), baseClauses()}, start);
}

Base::Position ClassHeadNode::getStart() const
{
    return startOfFirstPresent({name(), baseClauses()});
}

void ClassHeadNode::setEnd(const Base::Position& end)
{
    setEndOfLastPresent({name(), baseClauses()}, end);
}

Base::Position ClassHeadNode::getEnd() const
{
    return endOfLastPresent({name(), baseClauses()});
}

void ClassHeadNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* ClassHeadNode::clone() const
{
    return new ClassHeadNode(*this);
}

} // namespace Cpp
