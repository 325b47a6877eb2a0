#include "Cpp_KeywordNode.h"

#include "Cpp_Emitter.h"
#include "Cpp_Exceptions.h"

namespace Cpp {

namespace {

int validKind(int kind)
{
    if (!KeywordNode::isKeywordKind(kind))
        throw InvalidKeyword();
    return kind;
}

} // namespace

bool KeywordNode::isKeywordKind(int kind)
{
    return kind >= FirstKind && kind <= LastKind && kind != UnusedKind;
}

KeywordNode::KeywordNode(const int& kind) : kind_(validKind(kind))
{
}

KeywordNode::KeywordNode(const int& kind, const Position& start, const Position& end)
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
