#pragma once

#include "Cpp_DeclNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_LinkageBlockBodyNode.h"
#include "OwnedPtr.h"

namespace Cpp {

// An extern "..." { } linkage block.
class LinkageBlockNode : public DeclNode
{
public:
    // The children pass to the node, which owns them from then on; any may be null.
    LinkageBlockNode(ExprNode* expr, LinkageBlockBodyNode* body);
    LinkageBlockNode(const LinkageBlockNode& other);
    LinkageBlockNode& operator=(const LinkageBlockNode& other);

    void setStart(const Base::Position& start) override;
    Base::Position getStart() const override;
    void setEnd(const Base::Position& end) override;
    Base::Position getEnd() const override;

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::LinkageBlock; }

    // The linkage specification, e.g. extern "C".
    ExprNode* expr() const { return expr_.get(); }
    LinkageBlockBodyNode* body() const { return body_.get(); }

    // Each deletes the child it replaces, unless it is handed the same node.
    void setExpr(ExprNode* expr) { expr_.reset(expr); }
    void setBody(LinkageBlockBodyNode* body) { body_.reset(body); }

private:
    OwnedPtr<ExprNode> expr_;
    OwnedPtr<LinkageBlockBodyNode> body_;
};

} // namespace Cpp
