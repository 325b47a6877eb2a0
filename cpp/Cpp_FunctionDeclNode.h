#pragma once

#include "Cpp_BlockNode.h"
#include "Cpp_DeclNode.h"
#include "Cpp_FunctionHeadNode.h"
#include "OwnedPtr.h"

namespace Cpp {

// A function declaration or definition: its head and, for a definition, its
// body.
class FunctionDeclNode : public DeclNode
{
public:
    // The children pass to the node, which owns them from then on; any may be null.
    FunctionDeclNode(FunctionHeadNode* head, BlockNode* body);
    FunctionDeclNode(const FunctionDeclNode& other);
    FunctionDeclNode& operator=(const FunctionDeclNode& other);

    void setStart(const Base::Position& start) override;
    Base::Position getStart() const override;
    void setEnd(const Base::Position& end) override;
    Base::Position getEnd() const override;

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::FunctionDecl; }

    // Exchanges heads and bodies with other; nothing is deleted.
    virtual void swap(FunctionDeclNode& other);

    // Each deletes the child it replaces, unless it is handed the same node.
    virtual void setHead(FunctionHeadNode* head);
    void setBody(BlockNode* body) { body_.reset(body); }

    FunctionHeadNode* head() const { return head_.get(); }
    // Null for a declaration without body.
    BlockNode* body() const { return body_.get(); }

private:
    OwnedPtr<FunctionHeadNode> head_;
    OwnedPtr<BlockNode> body_;
};

} // namespace Cpp
