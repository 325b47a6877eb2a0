#pragma once

#include "Cpp_BlockNode.h"
#include "Cpp_SyntaxNode.h"
#include "Cpp_TextNode.h"
#include "OwnedPtr.h"

namespace Cpp {

// An asm statement. form is 0 for the one-line form, 1 for a one-line form
// in which a '(' occurs, 2 for the braced form, whose text is a TextNode
// child of body.
class AsmNode : public SyntaxNode
{
public:
    // The children pass to the node, which owns them from then on; any may be null.
    AsmNode(TextNode* text, BlockNode* body, int form);
    AsmNode(const AsmNode& other);
    AsmNode& operator=(const AsmNode& other);

    void setStart(const Base::Position& start) override;
    Base::Position getStart() const override;
    void setEnd(const Base::Position& end) override;
    Base::Position getEnd() const override;

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::Asm; }

    // The assembler keyword.
    TextNode* text() const { return text_.get(); }
    BlockNode* body() const { return body_.get(); }
    int form() const { return form_; }

    // Each deletes the child it replaces, unless it is handed the same node.
    void setText(TextNode* text) { text_.reset(text); }
    void setBody(BlockNode* body) { body_.reset(body); }

private:
    OwnedPtr<TextNode> text_;
    OwnedPtr<BlockNode> body_;
    int form_;
};

} // namespace Cpp
