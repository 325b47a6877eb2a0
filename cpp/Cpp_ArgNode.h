#pragma once

#include "Cpp_LeafNode.h"
#include "Cpp_NodeText.h"

#include <string>

namespace Cpp {

// One argument of a member initializer as text.
//
// It has no emit operation of its own and calls the generic one.
class ArgNode : public LeafNode
{
public:
    explicit ArgNode(const std::string& text) : text_(text) {}
    ArgNode(const std::string& text, const Base::Position& start, const Base::Position& end)
        : LeafNode(start, end), text_(text)
    {
    }

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::Arg; }

    std::string text() const { return text_.str(); }

private:
    NodeText text_;
};

} // namespace Cpp
