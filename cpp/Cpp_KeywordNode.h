#pragma once

#include "Cpp_LeafNode.h"

namespace Cpp {

// A keyword that heads a construct (a template, a control statement, a case
// label): its token kind, one of the keywords from "class" to "default". The
// node of "if constexpr" ends after the word.
class KeywordNode : public LeafNode
{
public:
    // The token kinds a keyword node takes: the lexer's keywords "class"
    // through "default"; 95 is a gap in the lexer's table that names no
    // keyword. The jump and type keywords after "default" (continue, break,
    // goto, return, char ... void) never head a node.
    static bool acceptsKind(int kind);

    // Both throw Cpp::InvalidKeyword for a kind that is no keyword.
    explicit KeywordNode(const int& kind);
    KeywordNode(const int& kind, const Base::Position& start, const Base::Position& end);

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::Keyword; }

    int kind() const { return kind_; }

    // Throws Cpp::InvalidKeyword and keeps the old kind for a kind that is no
    // keyword.
    void setKind(const int& kind);

private:
    int kind_;
};

} // namespace Cpp
