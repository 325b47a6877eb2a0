/*
 * Derives a node's start and end from its named children: the first non-null child in the list
 * gives the start, the last non-null one gives the end, and (0,0) stands for no position. The
 * setters hand a position on to that same child and leave the rest alone.
 */
#include "Cpp_ChildPositions.h"

namespace Cpp {

namespace {

template <class Node> Node* firstPresent(std::initializer_list<Node*> children)
{
    for (Node* child : children)
        if (child)
            return child;
    return nullptr;
}

// Walks the whole list instead of stopping early, so {a, null, b} gives b and an all-null list
// gives null.
template <class Node> Node* lastPresent(std::initializer_list<Node*> children)
{
    Node* last = nullptr;
    for (Node* child : children)
        if (child)
            last = child;
    return last;
}

} // namespace

Base::Position startOfFirstPresent(std::initializer_list<const SyntaxNode*> children)
{
    const SyntaxNode* first = firstPresent(children);
    return first ? first->getStart() : Base::Position();
}

Base::Position endOfLastPresent(std::initializer_list<const SyntaxNode*> children)
{
    const SyntaxNode* last = lastPresent(children);
    return last ? last->getEnd() : Base::Position();
}

Base::Position explicitOrLastEnd(const Base::Position& end, std::initializer_list<const SyntaxNode*> children)
{
    // Because (0,0) means unset, an explicit end of (0,0) can't be kept; it always falls back to
    // the children.
    return isUnset(end) ? endOfLastPresent(children) : end;
}

void setStartOfFirstPresent(std::initializer_list<SyntaxNode*> children, const Base::Position& start)
{
    if (SyntaxNode* first = firstPresent(children))
        first->setStart(start);
}

void setEndOfLastPresent(std::initializer_list<SyntaxNode*> children, const Base::Position& end)
{
    if (SyntaxNode* last = lastPresent(children))
        last->setEnd(end);
}

} // namespace Cpp
