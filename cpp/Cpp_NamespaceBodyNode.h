#pragma once

#include "Cpp_DelimitedNode.h"

namespace Cpp {

class CtrlStmtNode;
class DeclNode;
class ExprNode;
class NamespaceDeclNode;
class TemplateNode;

// The declarations of a namespace between its braces.
class NamespaceBodyNode : public DelimitedNode
{
public:
    NamespaceBodyNode() : NamespaceBodyNode(Base::Position(), Base::Position()) {}
    NamespaceBodyNode(const Base::Position& start, const Base::Position& end)
        : DelimitedNode(start, end)
    {
    }

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::NamespaceBody; }

    using InteriorNode::add;
    void add(NamespaceDeclNode* child);
    void add(TemplateNode* child);
    void add(ExprNode* child);
    void add(DeclNode* child);
    // The handlers of a function-try-block that ends the member before.
    void add(CtrlStmtNode* child);
};

} // namespace Cpp
