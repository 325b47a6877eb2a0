/*
 * Builds, copies and places an asm statement from two optional owned children, its keyword text
 * and its braced body. A copy clones each child through cloneNode, and its positions are read from
 * and written to whichever children exist.
 */
#include "Cpp_AsmNode.h"

#include "Cpp_ChildPositions.h"
#include "Cpp_Emitter.h"

#include <utility>

namespace Cpp {

AsmNode::AsmNode(TextNode* text, BlockNode* body, int form) : text_(text), body_(body), form_(form)
{
}

AsmNode::AsmNode(const AsmNode& other)
    : SyntaxNode(other), text_(cloneNode(other.text())), body_(cloneNode(other.body())), form_(other.form_)
{
}

AsmNode& AsmNode::operator=(const AsmNode& other)
{
    // The copy is built before anything is swapped, so a throw while cloning leaves this node as
    // it was; the old children are deleted with copy.
    AsmNode copy(other);
    text_.swap(copy.text_);
    body_.swap(copy.body_);
    std::swap(form_, copy.form_);
    return *this;
}

void AsmNode::setStart(const Base::Position& start)
{
    // The start goes to the text when there is one, otherwise to the body.
    setStartOfFirstPresent({text(), body()}, start);
}

Base::Position AsmNode::getStart() const
{
    return startOfFirstPresent({text(), body()});
}

void AsmNode::setEnd(const Base::Position& end)
{
    // The end goes to the body when there is one, otherwise to the text.
    setEndOfLastPresent({text(), body()}, end);
}

Base::Position AsmNode::getEnd() const
{
    return endOfLastPresent({text(), body()});
}

void AsmNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* AsmNode::clone() const
{
    return new AsmNode(*this);
}

} // namespace Cpp
