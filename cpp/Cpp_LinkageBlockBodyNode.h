#pragma once

#include "Cpp_DelimitedNode.h"

namespace Cpp {

class CtrlStmtNode;
class DeclNode;
class ExprNode;
class NamespaceDeclNode;

// The declarations of an extern "..." { } block between its braces; where a
// brace position is unset it reports its children's.
class LinkageBlockBodyNode : public DelimitedNode
{
public:
    LinkageBlockBodyNode() : LinkageBlockBodyNode(Base::Position(), Base::Position()) {}
    LinkageBlockBodyNode(const Base::Position& start, const Base::Position& end)
        : DelimitedNode(start, end)
    {
    }

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::LinkageBlockBody; }

    using InteriorNode::add;
    void add(DeclNode* child);
    // The handlers of a function-try-block that ends the member before.
    void add(CtrlStmtNode* child);
    void add(NamespaceDeclNode* child);
    void add(ExprNode* child);

protected:
    bool fallsBackOnChildren() const override { return true; }
};

} // namespace Cpp
