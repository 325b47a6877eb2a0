/*
 * Holds one part of a control statement as a head and a body, plus two flags for preprocessor
 * branches that the tree cannot show. The node stores no position of its own: start and end are
 * read from and written to the children through the shared position helpers, head before body.
 * Copies clone both children and carry both flags.
 */
#include "Cpp_CtrlSubStmtNode.h"

#include "Cpp_ChildPositions.h"
#include "Cpp_Emitter.h"

namespace Cpp {

CtrlSubStmtNode::CtrlSubStmtNode(CtrlSubStmtHeadNode* head, BlockNode* body) : head_(head), body_(body)
{
}

CtrlSubStmtNode::CtrlSubStmtNode(const CtrlSubStmtNode& other)
    : SyntaxNode(other), head_(cloneNode(other.head())), body_(cloneNode(other.body())),
      opensBranchesBeforeBody_(other.opensBranchesBeforeBody_), bodyInLaterBranch_(other.bodyInLaterBranch_)
{
}

// Copy first, then swap, so self-assignment works and the old children leave with the copy when it
// is destroyed.
CtrlSubStmtNode& CtrlSubStmtNode::operator=(const CtrlSubStmtNode& other)
{
    CtrlSubStmtNode copy(other);
    head_.swap(copy.head_);
    body_.swap(copy.body_);
    opensBranchesBeforeBody_ = copy.opensBranchesBeforeBody_;
    bodyInLaterBranch_ = copy.bodyInLaterBranch_;
    return *this;
}

void CtrlSubStmtNode::setStart(const Base::Position& start)
{
    setStartOfFirstPresent({head(), body()}, start);
}

Base::Position CtrlSubStmtNode::getStart() const
{
    return startOfFirstPresent({head(), body()});
}

void CtrlSubStmtNode::setEnd(const Base::Position& end)
{
    setEndOfLastPresent({head(), body()}, end);
}

Base::Position CtrlSubStmtNode::getEnd() const
{
    return endOfLastPresent({head(), body()});
}

void CtrlSubStmtNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* CtrlSubStmtNode::clone() const
{
    return new CtrlSubStmtNode(*this);
}

} // namespace Cpp
