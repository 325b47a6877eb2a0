#pragma once

#include "Cpp_FunctionDeclNode.h"
#include "Cpp_InitializerListNode.h"

namespace Cpp {

// A constructor declaration: a function declaration with member initializers
// between its head and its body.
class CtorDeclNode : public FunctionDeclNode
{
public:
    // The children pass to the node, which owns them from then on; any may be null.
    CtorDeclNode(FunctionHeadNode* head, InitializerListNode* initializers, BlockNode* body);
    CtorDeclNode(const CtorDeclNode& other);
    CtorDeclNode& operator=(const CtorDeclNode& other);

    void setStart(const Base::Position& start) override;
    Base::Position getStart() const override;
    void setEnd(const Base::Position& end) override;
    Base::Position getEnd() const override;

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::CtorDecl; }

    InitializerListNode* initializers() const { return initializers_.get(); }
    // Deletes the list it replaces, unless it is handed the same node.
    void setInitializers(InitializerListNode* initializers) { initializers_.reset(initializers); }

private:
    OwnedPtr<InitializerListNode> initializers_;
};

} // namespace Cpp
