/*
 * Builds, copies and places a case or default label from an optional keyword and expression, plus
 * the stored end of its ':'. A copy clones both children, and assignment copies before it swaps,
 * so a failing clone leaves the target as it was.
 */
#include "Cpp_CaseNode.h"

#include "Cpp_ChildPositions.h"
#include "Cpp_Emitter.h"

#include <utility>

namespace Cpp {

CaseNode::CaseNode(KeywordNode* keyword, ExprNode* expr, const Base::Position& end)
    : keyword_(keyword), expr_(expr), end_(end)
{
}

CaseNode::CaseNode(const CaseNode& other)
    : SyntaxNode(other),
      keyword_(cloneNode(other.keyword())),
      expr_(cloneNode(other.expr())),
      end_(other.end_)
{
}

CaseNode& CaseNode::operator=(const CaseNode& other)
{
    CaseNode copy(other);
    keyword_.swap(copy.keyword_);
    expr_.swap(copy.expr_);
    std::swap(end_, copy.end_);
    return *this;
}

void CaseNode::setStart(const Base::Position& start)
{
    // The start goes to the keyword, or to the expression when there is no keyword; the stored end
    // is not touched.
    setStartOfFirstPresent({keyword(), expr()}, start);
}

Base::Position CaseNode::getStart() const
{
    return keyword() || expr() ? startOfFirstPresent({keyword(), expr()}) : end_;
}

void CaseNode::setEnd(const Base::Position& end)
{
    // Only the stored end changes; the children keep their own positions.
    end_ = end;
}

Base::Position CaseNode::getEnd() const
{
    return explicitOrLastEnd(end_, {keyword(), expr()});
}

void CaseNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* CaseNode::clone() const
{
    return new CaseNode(*this);
}

} // namespace Cpp
