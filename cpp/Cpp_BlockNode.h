#pragma once

#include "Cpp_DelimitedNode.h"

namespace Cpp {

class AsmNode;
class BlockNode;
class CaseNode;
class CtrlStmtNode;
class DeclNode;
class ExprNode;
class LabelNode;
class TextNode;

// A statement list. Its positions are those of its braces; a body written
// without braces has them unset and reports its statements' positions. The
// text of a braced asm block is a TextNode child.
class BlockNode : public DelimitedNode
{
public:
    BlockNode() : BlockNode(Base::Position(), Base::Position()) {}
    BlockNode(const Base::Position& start, const Base::Position& end)
        : DelimitedNode(start, end)
    {
    }

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::Block; }

    using InteriorNode::add;
    void add(DeclNode* child);
    void add(CtrlStmtNode* child);
    void add(ExprNode* child);
    void add(CaseNode* child);
    void add(LabelNode* child);
    void add(TextNode* child);
    void add(AsmNode* child);
    void add(BlockNode* child);

protected:
    bool fallsBackOnChildren() const override { return true; }
};

} // namespace Cpp
