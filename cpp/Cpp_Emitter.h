#pragma once

namespace Cpp {

class AccessSpecNode;
class AsmNode;
class BaseClauseListNode;
class BaseClauseNode;
class BlockNode;
class CaseNode;
class ClassBodyNode;
class ClassDeclNode;
class ClassHeadNode;
class ClassNameNode;
class CommentNode;
class CtorDeclNode;
class CtrlStmtNode;
class CtrlSubStmtHeadNode;
class CtrlSubStmtNode;
class DataDeclNode;
class EnumBodyNode;
class EnumDeclNode;
class EnumHeadNode;
class ExprNode;
class FunctionDeclNode;
class FunctionHeadNode;
class FunctionPtrDeclNode;
class FunctionReturnNode;
class IdNode;
class InitializerListNode;
class InitializerNode;
class KeywordNode;
class LabelNode;
class LinkageBlockBodyNode;
class LinkageBlockNode;
class NamespaceBodyNode;
class NamespaceDeclNode;
class NamespaceHeadNode;
class ParameterListNode;
class ParameterNode;
class PreprocDirectiveNode;
class RootNode;
class SyntaxNode;
class TemplateNode;
class TextNode;
class TypeNode;

// The visitor over the syntax tree and the base of every pass that walks one.
// A node's accept calls the emit operation of the node's own class; a pass
// overrides the operations of the classes it cares about. Nothing here
// descends into children: an emit that wants a subtree visits the children
// itself, in the order it chooses. Every operation of the base does nothing.
class Emitter
{
public:
    Emitter() = default;
    virtual ~Emitter() = default;

    virtual void emit(AsmNode&) {}
    virtual void emit(LabelNode&) {}
    virtual void emit(TextNode&) {}
    virtual void emit(FunctionPtrDeclNode&) {}
    virtual void emit(LinkageBlockBodyNode&) {}
    virtual void emit(LinkageBlockNode&) {}
    virtual void emit(EnumBodyNode&) {}
    virtual void emit(EnumHeadNode&) {}
    virtual void emit(EnumDeclNode&) {}
    virtual void emit(PreprocDirectiveNode&) {}
    virtual void emit(CommentNode&) {}
    virtual void emit(TemplateNode&) {}
    virtual void emit(CaseNode&) {}
    virtual void emit(KeywordNode&) {}
    virtual void emit(CtrlSubStmtHeadNode&) {}
    virtual void emit(CtrlSubStmtNode&) {}
    virtual void emit(CtrlStmtNode&) {}
    virtual void emit(ExprNode&) {}
    virtual void emit(TypeNode&) {}
    virtual void emit(InitializerNode&) {}
    virtual void emit(InitializerListNode&) {}
    virtual void emit(DataDeclNode&) {}
    virtual void emit(ParameterListNode&) {}
    virtual void emit(ParameterNode&) {}
    virtual void emit(IdNode&) {}
    virtual void emit(FunctionReturnNode&) {}
    virtual void emit(BlockNode&) {}
    virtual void emit(FunctionHeadNode&) {}
    virtual void emit(FunctionDeclNode&) {}
    virtual void emit(CtorDeclNode&) {}
    virtual void emit(NamespaceBodyNode&) {}
    virtual void emit(NamespaceHeadNode&) {}
    virtual void emit(NamespaceDeclNode&) {}
    virtual void emit(AccessSpecNode&) {}
    virtual void emit(ClassNameNode&) {}
    virtual void emit(ClassHeadNode&) {}
    virtual void emit(ClassDeclNode&) {}
    virtual void emit(ClassBodyNode&) {}
    virtual void emit(BaseClauseListNode&) {}
    virtual void emit(BaseClauseNode&) {}
    virtual void emit(RootNode&) {}
    // Called by the nodes without an operation of their own: ArgNode,
    // ArgListNode and any interior node that keeps the generic accept.
    virtual void emit(SyntaxNode&) {}
};

} // namespace Cpp
