#pragma once

#include "Cpp_NamespaceBodyNode.h"
#include "Cpp_NamespaceHeadNode.h"
#include "Cpp_SyntaxNode.h"
#include "OwnedPtr.h"

namespace Cpp {

// A namespace declaration.
class NamespaceDeclNode : public SyntaxNode
{
public:
    // The children pass to the node, which owns them from then on; any may be null.
    NamespaceDeclNode(NamespaceHeadNode* head, NamespaceBodyNode* body);
    NamespaceDeclNode(const NamespaceDeclNode& other);
    NamespaceDeclNode& operator=(const NamespaceDeclNode& other);

    void setStart(const Base::Position& start) override;
    Base::Position getStart() const override;
    void setEnd(const Base::Position& end) override;
    Base::Position getEnd() const override;

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::NamespaceDecl; }

    NamespaceHeadNode* head() const { return head_.get(); }
    NamespaceBodyNode* body() const { return body_.get(); }

    // Each deletes the child it replaces, unless it is handed the same node.
    void setHead(NamespaceHeadNode* head) { head_.reset(head); }
    void setBody(NamespaceBodyNode* body) { body_.reset(body); }

private:
    OwnedPtr<NamespaceHeadNode> head_;
    OwnedPtr<NamespaceBodyNode> body_;
};

} // namespace Cpp
