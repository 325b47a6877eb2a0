/*
 * Stores a keyword token kind, checked the same way on construction and in setKind, so the node
 * never holds a kind outside the accepted set.
 */
#include "Cpp_KeywordNode.h"

#include "Cpp_Emitter.h"
#include "Cpp_Exceptions.h"
#include "Cpp_TokenKind.h"

namespace Cpp {

namespace {

int validKind(int kind)
{
    if (!KeywordNode::acceptsKind(kind))
        throw InvalidKeyword();
    return kind;
}

} // namespace

bool KeywordNode::acceptsKind(int kind)
{
    // The range test depends on the token kinds from KwClass to KwDefault being numbered in
    // sequence.
    return kind >= KwClass && kind <= KwDefault && kind != 95;
}

// The check runs in the initializer list, so a rejected kind throws before the node exists.
KeywordNode::KeywordNode(const int& kind) : kind_(validKind(kind))
{
}

KeywordNode::KeywordNode(const int& kind, const Base::Position& start, const Base::Position& end)
    : LeafNode(start, end), kind_(validKind(kind))
{
}

void KeywordNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* KeywordNode::clone() const
{
    return new KeywordNode(*this);
}

void KeywordNode::setKind(const int& kind)
{
    kind_ = validKind(kind);
}

} // namespace Cpp
