#pragma once

#include "Cpp_DeclNode.h"
#include "Cpp_IdNode.h"
#include "Cpp_ParameterListNode.h"
#include "Cpp_TextNode.h"
#include "Cpp_TypeNode.h"
#include "OwnedPtr.h"

namespace Cpp {

// A function-pointer declaration.
class FunctionPtrDeclNode : public DeclNode
{
public:
    // The children pass to the node, which owns them from then on; any may be null.
    FunctionPtrDeclNode(TypeNode* type, IdNode* id, ParameterListNode* parameters, TextNode* qualifiers);
    FunctionPtrDeclNode(const FunctionPtrDeclNode& other);
    FunctionPtrDeclNode& operator=(const FunctionPtrDeclNode& other);

    void setStart(const Base::Position& start) override;
    Base::Position getStart() const override;
    void setEnd(const Base::Position& end) override;
    Base::Position getEnd() const override;

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::FunctionPtrDecl; }

    TypeNode* type() const { return type_.get(); }
    IdNode* id() const { return id_.get(); }
    ParameterListNode* parameters() const { return parameters_.get(); }
    // The text after the parameter list.
    TextNode* qualifiers() const { return qualifiers_.get(); }

    // Each deletes the child it replaces, unless it is handed the same node.
    void setType(TypeNode* type) { type_.reset(type); }
    void setId(IdNode* id) { id_.reset(id); }
    void setParameters(ParameterListNode* parameters) { parameters_.reset(parameters); }
    void setQualifiers(TextNode* qualifiers) { qualifiers_.reset(qualifiers); }

private:
    Base::Position end_;
    OwnedPtr<TypeNode> type_;
    OwnedPtr<IdNode> id_;
    OwnedPtr<ParameterListNode> parameters_;
    OwnedPtr<TextNode> qualifiers_;
};

} // namespace Cpp
