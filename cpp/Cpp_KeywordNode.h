#pragma once

#include "Cpp_LeafNode.h"

namespace Cpp {

// A keyword that heads a construct (a template, a control statement, a case
// label): its token kind, one of the keywords from "class" to "default".
class KeywordNode : public LeafNode
{
public:
    // The token kinds a keyword node takes. They are the lexer's kinds of the
    // keywords "class" (53) through "default" (103); 95 is a gap in the
    // lexer's table that names no keyword. The loop and type keywords after
    // 103 (continue, break, goto, return, char ... void) never head a node.
    static constexpr int FirstKind = 53;
    static constexpr int LastKind = 103;
    static constexpr int UnusedKind = 95;

    static bool isKeywordKind(int kind);

    // Both throw Cpp::InvalidKeyword for a kind that is no keyword.
    explicit KeywordNode(const int& kind);
    KeywordNode(const int& kind, const Position& start, const Position& end);

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;

    int kind() const { return kind_; }

    // Throws Cpp::InvalidKeyword and keeps the old kind for a kind that is no
    // keyword.
    void setKind(const int& kind);

private:
    int kind_;
};

} // namespace Cpp
