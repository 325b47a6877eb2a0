/*
 * Holds the head text of a namespace declaration as a leaf. The text is kept in NodeText, and
 * positions are set at construction or left at their defaults.
 */
#pragma once

#include "Cpp_LeafNode.h"
#include "Cpp_NodeText.h"

#include <string>

namespace Cpp {

// The head text of a namespace declaration.
class NamespaceHeadNode : public LeafNode
{
public:
    explicit NamespaceHeadNode(const std::string& text) : text_(text) {}
    NamespaceHeadNode(const std::string& text, const Base::Position& start, const Base::Position& end)
        : LeafNode(start, end), text_(text)
    {
    }

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::NamespaceHead; }

    // Returns a new string, so changing the result leaves the node's text as it is.
    std::string text() const { return text_.str(); }

private:
    NodeText text_;
};

} // namespace Cpp
