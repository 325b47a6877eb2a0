#pragma once

#include "Cpp_LeafNode.h"
#include "Cpp_NodeText.h"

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

    std::string text() const { return text_.str(); }
    void setText(const std::string& text) { text_ = NodeText(text); }

protected:
    // The text where it lies, for a look that needs no copy.
    std::string_view textView() const { return text_.view(); }

private:
    NodeText text_;
};

} // namespace Cpp
