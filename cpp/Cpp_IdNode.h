#pragma once

#include "Cpp_TextNode.h"

namespace Cpp {

// A name, possibly qualified; never empty when made by the parser.
class IdNode : public TextNode
{
public:
    // Throws Cpp::InvalidId for an empty name.
    IdNode(std::string_view name, const Base::Position& start, const Base::Position& end);

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::Id; }
};

} // namespace Cpp
