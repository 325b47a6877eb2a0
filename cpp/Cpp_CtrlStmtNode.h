#pragma once

#include "Cpp_InteriorNode.h"

namespace Cpp {

class CtrlSubStmtNode;

// One control statement as a chain of parts (an if and its else, a do and
// its while, a try and each catch), with the comments and directives between
// them; it spans its first to its last child.
class CtrlStmtNode : public InteriorNode
{
public:
    CtrlStmtNode() = default;

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::CtrlStmt; }

    using InteriorNode::add;
    void add(CtrlSubStmtNode* child);
};

} // namespace Cpp
