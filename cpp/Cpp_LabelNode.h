#pragma once

#include "Cpp_IdNode.h"
#include "Cpp_SyntaxNode.h"
#include "OwnedPtr.h"

namespace Cpp {

// A statement label. Its end is that of its ':'; with no name left it starts
// there too.
class LabelNode : public SyntaxNode
{
public:
    // The children pass to the node, which owns them from then on; any may be null.
    LabelNode(IdNode* id, const Base::Position& end);
    LabelNode(const LabelNode& other);
    LabelNode& operator=(const LabelNode& other);

    void setStart(const Base::Position& start) override;
    Base::Position getStart() const override;
    void setEnd(const Base::Position& end) override;
    Base::Position getEnd() const override;

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::Label; }

    // The label name.
    IdNode* id() const { return id_.get(); }

    // Deletes the child it replaces, unless it is handed the same node.
    void setId(IdNode* id) { id_.reset(id); }

private:
    OwnedPtr<IdNode> id_;
    Base::Position end_;
};

} // namespace Cpp
