#pragma once

#include "Cpp_LeafNode.h"
#include "Cpp_NodeText.h"

#include <string>

namespace Cpp {

// One base class of a class head: the access written (0 none, 1 public,
// 2 protected, 3 private), whether "virtual" is written, and the base name.
class BaseClauseNode : public LeafNode
{
public:
    BaseClauseNode(int access, bool isVirtual, const std::string& name)
        : access_(access), isVirtual_(isVirtual), name_(name)
    {
    }
    BaseClauseNode(int access, bool isVirtual, const std::string& name, const Base::Position& start,
                   const Base::Position& end)
        : LeafNode(start, end), access_(access), isVirtual_(isVirtual), name_(name)
    {
    }

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::BaseClause; }

    int access() const { return access_; }
    bool isVirtual() const { return isVirtual_; }
    std::string name() const { return name_.str(); }
    void setName(const std::string& name) { name_ = NodeText(name); }

private:
    int access_;
    bool isVirtual_;
    NodeText name_;
};

} // namespace Cpp
