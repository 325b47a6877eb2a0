#pragma once

#include "Cpp_DelimitedNode.h"

namespace Cpp {

class AccessSpecNode;
class CtrlStmtNode;
class DeclNode;
class ExprNode;
class TemplateNode;

// The members of a class between its braces, whose positions it keeps.
class ClassBodyNode : public DelimitedNode
{
public:
    ClassBodyNode() : ClassBodyNode(Base::Position(), Base::Position()) {}
    ClassBodyNode(const Base::Position& start, const Base::Position& end) : DelimitedNode(start, end)
    {
    }

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::ClassBody; }

    using InteriorNode::add;
    void add(AccessSpecNode* child);
    void add(TemplateNode* child);
    void add(ExprNode* child);
    void add(DeclNode* child);
    // The handlers of a function-try-block that ends the member before.
    void add(CtrlStmtNode* child);
};

} // namespace Cpp
