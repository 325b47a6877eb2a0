/*
 * Declares a leaf node holding a declaration's type text in a NodeText, with positions kept by
 * LeafNode. Its text accessors are virtual, so a subclass can override how the text is set or
 * read.
 */
#pragma once

#include "Cpp_LeafNode.h"
#include "Cpp_NodeText.h"

#include <string>

namespace Cpp {

// The type text of a declaration.
class TypeNode : public LeafNode
{
public:
    TypeNode() = default;
    // Leaves both positions at LeafNode's defaults.
    explicit TypeNode(const std::string& text) : text_(text) {}
    TypeNode(const std::string& text, const Base::Position& start, const Base::Position& end)
        : LeafNode(start, end), text_(text)
    {
    }

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::Type; }

    virtual void setText(const std::string& text) { text_ = NodeText(text); }
    virtual std::string getText() const { return text_.str(); }

private:
    NodeText text_;
};

} // namespace Cpp
