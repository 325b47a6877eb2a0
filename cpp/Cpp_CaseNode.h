#pragma once

#include "Cpp_ExprNode.h"
#include "Cpp_KeywordNode.h"
#include "Cpp_SyntaxNode.h"
#include "OwnedPtr.h"

namespace Cpp {

// A case or default label. Its end is that of its ':'; with no child left
// it starts there too.
class CaseNode : public SyntaxNode
{
public:
    // The children pass to the node, which owns them from then on; any may be null.
    CaseNode(KeywordNode* keyword, ExprNode* expr, const Base::Position& end);
    CaseNode(const CaseNode& other);
    CaseNode& operator=(const CaseNode& other);

    void setStart(const Base::Position& start) override;
    Base::Position getStart() const override;
    void setEnd(const Base::Position& end) override;
    Base::Position getEnd() const override;

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::Case; }

    // Case or default.
    KeywordNode* keyword() const { return keyword_.get(); }
    // The label's expression; null for default.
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
