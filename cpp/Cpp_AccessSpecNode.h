#pragma once

#include "Cpp_LeafNode.h"

namespace Cpp {

// An access label of a class body: 1 public, 2 protected, 3 private, 4 any
// other label (an identifier, or an access keyword followed by more words
// before the ':'); 0 only from the default constructor.
class AccessSpecNode : public LeafNode
{
public:
    AccessSpecNode() = default;
    AccessSpecNode(const int& access, const Base::Position& start, const Base::Position& end)
        : LeafNode(start, end), access_(access)
    {
    }

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::AccessSpec; }

    int access() const { return access_; }

private:
    int access_ = 0;
};

} // namespace Cpp
