/*
 * Implements the head of one part of a control statement, which owns a keyword and an expression.
 * Its start lives in its first present child. Its end is stored on the node and falls back to the
 * last present child while unset.
 */
#include "Cpp_CtrlSubStmtHeadNode.h"

#include "Cpp_ChildPositions.h"
#include "Cpp_Emitter.h"

#include <utility>

namespace Cpp {

CtrlSubStmtHeadNode::CtrlSubStmtHeadNode(KeywordNode* keyword, ExprNode* expr)
    : keyword_(keyword), expr_(expr)
{
}

CtrlSubStmtHeadNode::CtrlSubStmtHeadNode(const CtrlSubStmtHeadNode& other)
    : SyntaxNode(other),
      keyword_(cloneNode(other.keyword())),
      expr_(cloneNode(other.expr())),
      end_(other.end_)
{
}

// The copy is built before anything is swapped, so a clone that throws leaves this head as it was.
CtrlSubStmtHeadNode& CtrlSubStmtHeadNode::operator=(const CtrlSubStmtHeadNode& other)
{
    CtrlSubStmtHeadNode copy(other);
    keyword_.swap(copy.keyword_);
    expr_.swap(copy.expr_);
    std::swap(end_, copy.end_);
    return *this;
}

void CtrlSubStmtHeadNode::setStart(const Base::Position& start)
{
    setStartOfFirstPresent({keyword(), expr()}, start);
}

Base::Position CtrlSubStmtHeadNode::getStart() const
{
    return startOfFirstPresent({keyword(), expr()});
}

void CtrlSubStmtHeadNode::setEnd(const Base::Position& end)
{
    // Storing (0,0) here clears the explicit end, and getEnd then goes back to the children.
    end_ = end;
}

Base::Position CtrlSubStmtHeadNode::getEnd() const
{
    return explicitOrLastEnd(end_, {keyword(), expr()});
}

void CtrlSubStmtHeadNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* CtrlSubStmtHeadNode::clone() const
{
    return new CtrlSubStmtHeadNode(*this);
}

} // namespace Cpp
