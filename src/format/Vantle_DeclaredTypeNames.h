#pragma once

#include "Cpp_Emitter.h"

#include <string>
#include <unordered_set>

namespace Cpp {
class InteriorNode;
}

namespace Vantle {

// The names that one input declares as types: classes, structs and unions
// (their forward declarations included), enumerations, typedefs (also of a
// function pointer) and the type parameters of templates, wherever they
// stand, in namespaces, classes, functions and blocks. A qualified name
// counts by its last part. The expression formatter asks it to tell a cast
// "(Tally)-1" from a parenthesised value "(count) - 1", which a text alone
// cannot: the file's own declarations are the only evidence of a type.
//
// Use: let the root accept it once, before the formatting pass; the walk
// visits every node once. The names stay valid when the tree is gone.
class DeclaredTypeNames : public Cpp::Emitter
{
public:
    bool contains(const std::string& name) const { return names_.count(name) != 0; }

    using Cpp::Emitter::emit;

    void emit(Cpp::RootNode& node) override;
    void emit(Cpp::NamespaceBodyNode& node) override;
    void emit(Cpp::ClassBodyNode& node) override;
    void emit(Cpp::BlockNode& node) override;
    void emit(Cpp::LinkageBlockBodyNode& node) override;
    void emit(Cpp::CtrlStmtNode& node) override;
    void emit(Cpp::ParameterListNode& node) override;

    void emit(Cpp::NamespaceDeclNode& node) override;
    void emit(Cpp::ClassDeclNode& node) override;
    void emit(Cpp::ClassHeadNode& node) override;
    void emit(Cpp::ClassNameNode& node) override;
    void emit(Cpp::FunctionDeclNode& node) override;
    void emit(Cpp::CtorDeclNode& node) override;
    void emit(Cpp::CtrlSubStmtNode& node) override;
    void emit(Cpp::EnumDeclNode& node) override;
    void emit(Cpp::EnumHeadNode& node) override;
    void emit(Cpp::LinkageBlockNode& node) override;
    void emit(Cpp::TemplateNode& node) override;
    void emit(Cpp::ParameterNode& node) override;
    void emit(Cpp::DataDeclNode& node) override;
    void emit(Cpp::FunctionPtrDeclNode& node) override;

private:
    void visitChildren(Cpp::InteriorNode& list);
    void visit(Cpp::SyntaxNode* node);
    // Adds the last name of text that follows the words introducing it
    // ("struct", "enum class", "typename"); a text holding none adds nothing.
    void addNameIn(const std::string& text);

    std::unordered_set<std::string> names_;
    // Only the parameters of a template head declare types.
    bool inTemplateHead_ = false;
    // The child just visited is a typedef'd class or enumeration body.
    bool typedefBodyEnded_ = false;
    // The child being visited follows such a body: its names are types.
    bool typedefDeclarators_ = false;
};

} // namespace Vantle
