#pragma once

#include "Cpp_TextNode.h"

namespace Cpp {

// One preprocessor line, or a whole "#if 0" region with empty text.
class PreprocDirectiveNode : public TextNode
{
public:
    PreprocDirectiveNode(std::string_view text, const Base::Position& start, const Base::Position& end)
        : TextNode(text, start, end)
    {
    }

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::PreprocDirective; }
};

} // namespace Cpp
