#pragma once

#include "Cpp_LeafNode.h"

#include <string>

namespace Cpp {

// The type text of a declaration.
class TypeNode : public LeafNode
{
public:
    TypeNode() = default;
    explicit TypeNode(const std::string& text) : text_(text) {}
    TypeNode(const std::string& text, const Base::Position& start, const Base::Position& end)
        : LeafNode(start, end), text_(text)
    {
    }

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::Type; }

    virtual void setText(const std::string& text) { text_ = text; }
    virtual const std::string& getText() const { return text_; }

private:
    std::string text_;
};

} // namespace Cpp
