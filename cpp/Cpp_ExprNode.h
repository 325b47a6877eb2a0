#pragma once

#include "Cpp_LeafNode.h"
#include "Cpp_NodeText.h"

#include <string>
#include <string_view>

namespace Cpp {

// An expression or statement as text (token texts joined by single blanks).
// Some carry positions only, to mark a stretch of source such as the
// parenthesised part of a control statement.
class ExprNode : public LeafNode
{
public:
    ExprNode() = default;
    ExprNode(const Base::Position& start, const Base::Position& end) : LeafNode(start, end) {}
    explicit ExprNode(std::string_view text) : text_(text) {}
    ExprNode(std::string_view text, const Base::Position& start, const Base::Position& end)
        : LeafNode(start, end), text_(text)
    {
    }

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::Expr; }

    virtual void setText(const std::string& text) { text_ = NodeText(text); }
    virtual std::string getText() const { return text_.str(); }

private:
    NodeText text_;
};

} // namespace Cpp
