#pragma once

#include "Cpp_DeclNode.h"
#include "Cpp_EnumBodyNode.h"
#include "Cpp_EnumHeadNode.h"
#include "OwnedPtr.h"

namespace Cpp {

// An enum declaration.
class EnumDeclNode : public DeclNode
{
public:
    // The children pass to the node, which owns them from then on; any may be null.
    EnumDeclNode(EnumHeadNode* head, EnumBodyNode* body);
    EnumDeclNode(const EnumDeclNode& other);
    EnumDeclNode& operator=(const EnumDeclNode& other);

    void setStart(const Base::Position& start) override;
    Base::Position getStart() const override;
    void setEnd(const Base::Position& end) override;
    Base::Position getEnd() const override;

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::EnumDecl; }

    EnumHeadNode* head() const { return head_.get(); }
    // Null without body.
    EnumBodyNode* body() const { return body_.get(); }

    // Each deletes the child it replaces, unless it is handed the same node.
    void setHead(EnumHeadNode* head) { head_.reset(head); }
    void setBody(EnumBodyNode* body) { body_.reset(body); }

private:
    OwnedPtr<EnumHeadNode> head_;
    OwnedPtr<EnumBodyNode> body_;
    Base::Position end_;
};

} // namespace Cpp
