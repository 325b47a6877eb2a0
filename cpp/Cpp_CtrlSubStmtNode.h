#pragma once

#include "Cpp_BlockNode.h"
#include "Cpp_CtrlSubStmtHeadNode.h"
#include "Cpp_SyntaxNode.h"
#include "OwnedPtr.h"

namespace Cpp {

// One part of a control statement: an if, else, for, while, do, switch, try
// or catch with its body.
class CtrlSubStmtNode : public SyntaxNode
{
public:
    // The children pass to the node, which owns them from then on; any may be null.
    CtrlSubStmtNode(CtrlSubStmtHeadNode* head, BlockNode* body);
    CtrlSubStmtNode(const CtrlSubStmtNode& other);
    CtrlSubStmtNode& operator=(const CtrlSubStmtNode& other);

    void setStart(const Base::Position& start) override;
    Base::Position getStart() const override;
    void setEnd(const Base::Position& end) override;
    Base::Position getEnd() const override;

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::CtrlSubStmt; }

    CtrlSubStmtHeadNode* head() const { return head_.get(); }
    BlockNode* body() const { return body_.get(); }

    // Each deletes the child it replaces, unless it is handed the same node.
    void setHead(CtrlSubStmtHeadNode* head) { head_.reset(head); }
    void setBody(BlockNode* body) { body_.reset(body); }

    // A conditional opens between the head and its body without braces and
    // stays open past the body ("if (x)" / "#ifdef A" / "a();" / "#else"):
    // the statements of its later branches are other bodies of the head.
    // The parser sees the preprocessor lines there; the tree keeps none.
    bool opensBranchesBeforeBody() const { return opensBranchesBeforeBody_; }
    void setOpensBranchesBeforeBody(bool opens) { opensBranchesBeforeBody_ = opens; }

    // A conditional that opened before the head switches to a later branch
    // between the head and its body ("#ifdef A" / "if (a)" / "#else" /
    // "if (b)" / "#endif"): the head is one branch's and the statement after
    // the switch is another branch's, which the tree can only hang under it.
    bool bodyInLaterBranch() const { return bodyInLaterBranch_; }
    void setBodyInLaterBranch(bool later) { bodyInLaterBranch_ = later; }

private:
    OwnedPtr<CtrlSubStmtHeadNode> head_;
    OwnedPtr<BlockNode> body_;
    bool opensBranchesBeforeBody_ = false;
    bool bodyInLaterBranch_ = false;
};

} // namespace Cpp
