/*
 * Resolves a delimited node's positions: its stored ones win, and children are asked only when the
 * stored one is unset.
 */
#include "Cpp_DelimitedNode.h"

#include "Cpp_ChildPositions.h"

namespace Cpp {

bool DelimitedNode::fallsBack(const Base::Position& own) const
{
    return isUnset(own) && childCount() > 0 && fallsBackOnChildren();
}

Base::Position DelimitedNode::getStart() const
{
    return fallsBack(start_) ? InteriorNode::getStart() : start_;
}

Base::Position DelimitedNode::getEnd() const
{
    return fallsBack(end_) ? InteriorNode::getEnd() : end_;
}

} // namespace Cpp
