#pragma once

#include "Cpp_ArgListNode.h"
#include "Cpp_IdNode.h"
#include "Cpp_SyntaxNode.h"
#include "OwnedPtr.h"

namespace Cpp {

// One member initializer of a constructor: the member or base initialised
// and its arguments.
class InitializerNode : public SyntaxNode
{
public:
    // The children pass to the node, which owns them from then on; any may be null.
    InitializerNode(IdNode* id, ArgListNode* args);
    InitializerNode(const InitializerNode& other);
    InitializerNode& operator=(const InitializerNode& other);

    void setStart(const Base::Position& start) override;
    Base::Position getStart() const override;
    void setEnd(const Base::Position& end) override;
    Base::Position getEnd() const override;

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::Initializer; }

    IdNode* id() const { return id_.get(); }
    ArgListNode* args() const { return args_.get(); }

    // Each deletes the child it replaces, unless it is handed the same node.
    void setId(IdNode* id) { id_.reset(id); }
    void setArgs(ArgListNode* args) { args_.reset(args); }

private:
    OwnedPtr<IdNode> id_;
    OwnedPtr<ArgListNode> args_;
};

} // namespace Cpp
