#pragma once

#include "Cpp_BaseClauseListNode.h"
#include "Cpp_ClassNameNode.h"
#include "Cpp_SyntaxNode.h"
#include "OwnedPtr.h"

namespace Cpp {

// The head of a class declaration: its name and its base clauses.
class ClassHeadNode : public SyntaxNode
{
public:
    // The children pass to the node, which owns them from then on; any may be null.
    ClassHeadNode(ClassNameNode* name, BaseClauseListNode* baseClauses);
    ClassHeadNode(const ClassHeadNode& other);
    ClassHeadNode& operator=(const ClassHeadNode& other);

    void setStart(const Base::Position& start) override;
    Base::Position getStart() const override;
    void setEnd(const Base::Position& end) override;
    Base::Position getEnd() const override;

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::ClassHead; }

    ClassNameNode* name() const { return name_.get(); }
    // Null without a base clause.
    BaseClauseListNode* baseClauses() const { return baseClauses_.get(); }

    // Each deletes the child it replaces, unless it is handed the same node.
    void setName(ClassNameNode* name) { name_.reset(name); }
    void setBaseClauses(BaseClauseListNode* baseClauses) { baseClauses_.reset(baseClauses); }

private:
    OwnedPtr<ClassNameNode> name_;
    OwnedPtr<BaseClauseListNode> baseClauses_;
};

} // namespace Cpp
