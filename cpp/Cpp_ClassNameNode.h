#pragma once

#include "Cpp_LeafNode.h"
#include "Cpp_NodeText.h"

#include <string>

namespace Cpp {

// The name part of a class head: the class key (0 class, 1 struct, 2 union)
// and the name text, the key among its tokens.
class ClassNameNode : public LeafNode
{
public:
    ClassNameNode(int key, const std::string& name) : key_(key), name_(name) {}
    ClassNameNode(int key, const std::string& name, const Base::Position& start, const Base::Position& end)
        : LeafNode(start, end), key_(key), name_(name)
    {
    }

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::ClassName; }

    int key() const { return key_; }
    std::string name() const { return name_.str(); }
    void setName(const std::string& name) { name_ = NodeText(name); }

private:
    int key_;
    NodeText name_;
};

} // namespace Cpp
