/*
 * A leaf node that holds one parameter's text in a NodeText, so a text of up to fifteen characters
 * needs no allocation. text() builds a new std::string on each call.
 */
#pragma once

#include "Cpp_LeafNode.h"
#include "Cpp_NodeText.h"

#include <string>

namespace Cpp {

// One function or template parameter as text.
class ParameterNode : public LeafNode
{
public:
    explicit ParameterNode(const std::string& text) : text_(text) {}
    ParameterNode(const std::string& text, const Base::Position& start, const Base::Position& end)
        : LeafNode(start, end), text_(text)
    {
    }

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::Parameter; }

    std::string text() const { return text_.str(); }

private:
    NodeText text_;
};

} // namespace Cpp
