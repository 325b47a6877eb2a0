#pragma once

#include "Cpp_LeafNode.h"

#include <string>
#include <string_view>

namespace Cpp {

// A piece of source text stored unchanged: the keyword of an asm statement,
// the text of an asm block, the qualifiers after a parameter list; and the
// base of comments, directives and names.
class TextNode : public LeafNode
{
public:
    TextNode() = default;
    TextNode(std::string_view text, const Base::Position& start, const Base::Position& end)
        : LeafNode(start, end), text_(text)
    {
    }

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::Text; }

    const std::string& text() const { return text_; }
    void setText(const std::string& text) { text_ = text; }

private:
    std::string text_;
};

} // namespace Cpp
