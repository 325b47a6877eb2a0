#pragma once

#include "Cpp_ClassBodyNode.h"
#include "Cpp_ClassHeadNode.h"
#include "Cpp_DeclNode.h"
#include "OwnedPtr.h"

namespace Cpp {

// A class, struct or union declaration.
class ClassDeclNode : public DeclNode
{
public:
    // The children pass to the node, which owns them from then on; any may be null.
    ClassDeclNode(ClassHeadNode* head, ClassBodyNode* body);
    ClassDeclNode(const ClassDeclNode& other);
    ClassDeclNode& operator=(const ClassDeclNode& other);

    void setStart(const Base::Position& start) override;
    Base::Position getStart() const override;
    void setEnd(const Base::Position& end) override;
    Base::Position getEnd() const override;

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::ClassDecl; }

    ClassHeadNode* head() const { return head_.get(); }
    // Null for a declaration without body.
    ClassBodyNode* body() const { return body_.get(); }

    // Each deletes the child it replaces, unless it is handed the same node.
    void setHead(ClassHeadNode* head) { head_.reset(head); }
    void setBody(ClassBodyNode* body) { body_.reset(body); }

private:
    OwnedPtr<ClassHeadNode> head_;
    OwnedPtr<ClassBodyNode> body_;
    Base::Position end_;
};

} // namespace Cpp
