#pragma once

#include "Cpp_DeclNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_IdNode.h"
#include "Cpp_TypeNode.h"
#include "OwnedPtr.h"

namespace Cpp {

// A data declaration: type, name and what follows the name (an initializer
// or a bit-field width). Its end is set where its text runs past its last
// child, as up to its ';'.
class DataDeclNode : public DeclNode
{
public:
    // The children pass to the node, which owns them from then on; any may be null.
    DataDeclNode(TypeNode* type, IdNode* id);
    DataDeclNode(TypeNode* type, IdNode* id, ExprNode* expr);
    DataDeclNode(const DataDeclNode& other);
    DataDeclNode& operator=(const DataDeclNode& other);

    void setStart(const Base::Position& start) override;
    Base::Position getStart() const override;
    void setEnd(const Base::Position& end) override;
    Base::Position getEnd() const override;

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::DataDecl; }

    TypeNode* type() const { return type_.get(); }
    IdNode* id() const { return id_.get(); }
    // The initializer or bit-field width; null when there is none.
    ExprNode* expr() const { return expr_.get(); }

    // Each deletes the child it replaces, unless it is handed the same node.
    void setType(TypeNode* type) { type_.reset(type); }
    void setId(IdNode* id) { id_.reset(id); }
    void setExpr(ExprNode* expr) { expr_.reset(expr); }

private:
    OwnedPtr<TypeNode> type_;
    OwnedPtr<IdNode> id_;
    OwnedPtr<ExprNode> expr_;
    Base::Position end_;
};

} // namespace Cpp
