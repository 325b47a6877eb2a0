#pragma once

#include "Cpp_ExprNode.h"
#include "Cpp_KeywordNode.h"
#include "Cpp_SyntaxNode.h"
#include "OwnedPtr.h"

namespace Cpp {

// The head of a control-statement part: its keyword and the parenthesised
// part. Its end is set where the head runs past its last child (a while
// followed directly by ';').
class CtrlSubStmtHeadNode : public SyntaxNode
{
public:
    // The children pass to the node, which owns them from then on; any may be null.
    CtrlSubStmtHeadNode(KeywordNode* keyword, ExprNode* expr);
    CtrlSubStmtHeadNode(const CtrlSubStmtHeadNode& other);
    CtrlSubStmtHeadNode& operator=(const CtrlSubStmtHeadNode& other);

    void setStart(const Base::Position& start) override;
    Base::Position getStart() const override;
    void setEnd(const Base::Position& end) override;
    Base::Position getEnd() const override;

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::CtrlSubStmtHead; }

    // If, else, for, do, while, switch, try or catch.
    KeywordNode* keyword() const { return keyword_.get(); }
    // Spans the parenthesised part; null where the keyword has none.
    ExprNode* expr() const { return expr_.get(); }

    // Each deletes the child it replaces, unless it is handed the same node.
    void setKeyword(KeywordNode* keyword) { keyword_.reset(keyword); }
    void setExpr(ExprNode* expr) { expr_.reset(expr); }

private:
    OwnedPtr<KeywordNode> keyword_;
    OwnedPtr<ExprNode> expr_;
    Base::Position end_;
};

} // namespace Cpp
