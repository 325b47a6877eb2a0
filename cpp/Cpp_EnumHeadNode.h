/*
 * Keeps an enum declaration's head as a leaf of text. The text is held in a NodeText and returned
 * as a new std::string on each call of text().
 */
#pragma once

#include "Cpp_LeafNode.h"
#include "Cpp_NodeText.h"

#include <string>

namespace Cpp {

// The head text of an enum declaration.
class EnumHeadNode : public LeafNode
{
public:
    // Sets no positions, so the leaf's defaults stand.
    explicit EnumHeadNode(const std::string& text) : text_(text) {}
    EnumHeadNode(const std::string& text, const Base::Position& start, const Base::Position& end)
        : LeafNode(start, end), text_(text)
    {
    }

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::EnumHead; }

    std::string text() const { return text_.str(); }

private:
    NodeText text_;
};

} // namespace Cpp
