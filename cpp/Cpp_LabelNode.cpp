/*
 * Holds a label's optional name and the stored position of its colon, which is kept directly
 * rather than taken from a child.
 */
#include "Cpp_LabelNode.h"

#include "Cpp_ChildPositions.h"
#include "Cpp_Emitter.h"

#include <utility>

namespace Cpp {

LabelNode::LabelNode(IdNode* id, const Base::Position& end) : id_(id), end_(end)
{
}

LabelNode::LabelNode(const LabelNode& other) : SyntaxNode(other), id_(cloneNode(other.id())), end_(other.end_)
{
}

LabelNode& LabelNode::operator=(const LabelNode& other)
{
    // Copy first, then swap, so a failed clone leaves this label unchanged.
    LabelNode copy(other);
    id_.swap(copy.id_);
    std::swap(end_, copy.end_);
    return *this;
}

void LabelNode::setStart(const Base::Position& start)
{
    setStartOfFirstPresent({id()}, start);
}

Base::Position LabelNode::getStart() const
{
    // With no id, the stored end also serves as the start, so the label spans nothing but its
    // colon.
    return id() ? startOfFirstPresent({id()}) : end_;
}

void LabelNode::setEnd(const Base::Position& end)
{
    // Moves only the stored colon position; the id keeps its own end.
    end_ = end;
}

Base::Position LabelNode::getEnd() const
{
    return explicitOrLastEnd(end_, {id()});
}

void LabelNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* LabelNode::clone() const
{
    return new LabelNode(*this);
}

} // namespace Cpp
