#pragma once

#include "Cpp_ExprNode.h"
#include "Cpp_FunctionReturnNode.h"
#include "Cpp_IdNode.h"
#include "Cpp_ParameterListNode.h"
#include "Cpp_SyntaxNode.h"
#include "Cpp_TextNode.h"
#include "OwnedPtr.h"

namespace Cpp {

// The head of a function or constructor declaration.
class FunctionHeadNode : public SyntaxNode
{
public:
    // The children pass to the node, which owns them from then on; any may be null.
    FunctionHeadNode(FunctionReturnNode* returnType, IdNode* id, ParameterListNode* parameters,
                     TextNode* qualifiers, ExprNode* exceptionSpec, ExprNode* pureSpecifier);
    FunctionHeadNode(const FunctionHeadNode& other);
    FunctionHeadNode& operator=(const FunctionHeadNode& other);

    void setStart(const Base::Position& start) override;
    Base::Position getStart() const override;
    void setEnd(const Base::Position& end) override;
    Base::Position getEnd() const override;

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::FunctionHead; }

    // Null when the head has none, as for constructors.
    FunctionReturnNode* returnType() const { return returnType_.get(); }
    IdNode* id() const { return id_.get(); }
    ParameterListNode* parameters() const { return parameters_.get(); }
    // The cv-qualifier text after the parameter list.
    TextNode* qualifiers() const { return qualifiers_.get(); }
    // The throw(...) clause, together with the specifiers that trail the
    // head after it: noexcept, override, final, an annotation macro, a
    // trailing return type.
    ExprNode* exceptionSpec() const { return exceptionSpec_.get(); }
    // The "= 0" of a pure virtual function.
    ExprNode* pureSpecifier() const { return pureSpecifier_.get(); }

    // Each deletes the child it replaces, unless it is handed the same node.
    void setReturnType(FunctionReturnNode* returnType) { returnType_.reset(returnType); }
    void setId(IdNode* id) { id_.reset(id); }
    void setParameters(ParameterListNode* parameters) { parameters_.reset(parameters); }
    void setQualifiers(TextNode* qualifiers) { qualifiers_.reset(qualifiers); }
    void setPureSpecifier(ExprNode* pureSpecifier) { pureSpecifier_.reset(pureSpecifier); }

private:
    Base::Position end_;
    OwnedPtr<FunctionReturnNode> returnType_;
    OwnedPtr<IdNode> id_;
    OwnedPtr<ParameterListNode> parameters_;
    OwnedPtr<TextNode> qualifiers_;
    OwnedPtr<ExprNode> exceptionSpec_;
    OwnedPtr<ExprNode> pureSpecifier_;
};

} // namespace Cpp
