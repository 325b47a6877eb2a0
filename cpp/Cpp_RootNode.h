#pragma once

#include "Cpp_InteriorNode.h"

namespace Cpp {

class AsmNode;
class BlockNode;
class CtrlStmtNode;
class DeclNode;
class ExprNode;
class NamespaceDeclNode;
class TemplateNode;

// The translation unit. The tree belongs to it: deleting the root deletes
// every node, copying it copies every node.
class RootNode : public InteriorNode
{
public:
    RootNode() = default;

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::Root; }

    using InteriorNode::add;
    void add(NamespaceDeclNode* child);
    void add(TemplateNode* child);
    void add(ExprNode* child);
    void add(BlockNode* child);
    void add(CtrlStmtNode* child);
    void add(DeclNode* child);
    void add(AsmNode* child);
};

} // namespace Cpp
