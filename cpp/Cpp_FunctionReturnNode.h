/*
 * A function head's return type: a type node with its own node kind and emitter operation, so that
 * a pass can tell it apart from other types.
 */
#pragma once

#include "Cpp_TypeNode.h"

namespace Cpp {

// The return-type text of a function head.
class FunctionReturnNode : public TypeNode
{
public:
    explicit FunctionReturnNode(const std::string& text) : TypeNode(text) {}
    FunctionReturnNode(const std::string& text, const Base::Position& start, const Base::Position& end)
        : TypeNode(text, start, end)
    {
    }

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::FunctionReturn; }
};

} // namespace Cpp
