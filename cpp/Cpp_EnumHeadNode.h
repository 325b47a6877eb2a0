#pragma once

#include "Cpp_LeafNode.h"

#include <string>

namespace Cpp {

// The head text of an enum declaration.
class EnumHeadNode : public LeafNode
{
public:
    explicit EnumHeadNode(const std::string& text) : text_(text) {}
    EnumHeadNode(const std::string& text, const Base::Position& start, const Base::Position& end)
        : LeafNode(start, end), text_(text)
    {
    }

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::EnumHead; }

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace Cpp
