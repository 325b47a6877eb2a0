/*
 * Implements the template head node. Construction takes ownership of the keyword and the parameter
 * list, and copying clones both children deeply. Start and end positions come from whichever
 * children are present. The emitter is reached through double dispatch in accept.
 */
#include "Cpp_TemplateNode.h"

#include "Cpp_ChildPositions.h"
#include "Cpp_Emitter.h"

namespace Cpp {

TemplateNode::TemplateNode(KeywordNode* keyword, ParameterListNode* parameters)
    : keyword_(keyword), parameters_(parameters)
{
}

TemplateNode::TemplateNode(const TemplateNode& other)
    : SyntaxNode(other), keyword_(cloneNode(other.keyword())), parameters_(cloneNode(other.parameters()))
{
}

TemplateNode& TemplateNode::operator=(const TemplateNode& other)
{
    // Cloning into a local first, then swapping, leaves this node unchanged if a clone throws. The
    // old children leave with copy when it goes out of scope, and self-assignment still works.
    TemplateNode copy(other);
    keyword_.swap(copy.keyword_);
    parameters_.swap(copy.parameters_);
    return *this;
}

void TemplateNode::setStart(const Base::Position& start)
{
    setStartOfFirstPresent({keyword(), parameters()}, start);
}

Base::Position TemplateNode::getStart() const
{
    return startOfFirstPresent({keyword(), parameters()});
}

void TemplateNode::setEnd(const Base::Position& end)
{
    setEndOfLastPresent({keyword(), parameters()}, end);
}

Base::Position TemplateNode::getEnd() const
{
    return endOfLastPresent({keyword(), parameters()});
}

void TemplateNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* TemplateNode::clone() const
{
    return new TemplateNode(*this);
}

} // namespace Cpp
