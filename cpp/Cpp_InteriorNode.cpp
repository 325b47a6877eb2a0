/*
 * Gives interior nodes a span borrowed from their first and last children and routes each add
 * through one append path.
 */
#include "Cpp_InteriorNode.h"

#include "Cpp_CommentNode.h"
#include "Cpp_Emitter.h"
#include "Cpp_PreprocDirectiveNode.h"

namespace Cpp {

void InteriorNode::setStart(const Base::Position& start)
{
    if (SyntaxNode* first = child(0))
        first->setStart(start);
}

Base::Position InteriorNode::getStart() const
{
    const SyntaxNode* first = child(0);
    return first ? first->getStart() : Base::Position();
}

void InteriorNode::setEnd(const Base::Position& end)
{
    // With no children childCount() - 1 is -1, which child() turns into null, so nothing is set;
    // with three children the end goes to child(2).
    if (SyntaxNode* last = child(childCount() - 1))
        last->setEnd(end);
}

Base::Position InteriorNode::getEnd() const
{
    const SyntaxNode* last = child(childCount() - 1);
    return last ? last->getEnd() : Base::Position();
}

void InteriorNode::accept(Emitter& emitter)
{
    emitter.emit(static_cast<SyntaxNode&>(*this));
}

void InteriorNode::addChild(SyntaxNode* child)
{
    appendChild(child);
}

void InteriorNode::add(CommentNode* comment)
{
    // These go through the virtual addChild, so a subclass override also sees comments and
    // directives.
    addChild(comment);
}

void InteriorNode::add(PreprocDirectiveNode* directive)
{
    addChild(directive);
}

} // namespace Cpp
