#pragma once

namespace Cpp {

// What a syntax node is: one value for each concrete node class. Every class
// reports its own through SyntaxNode::nodeKind, so node-type tests compare a
// number instead of walking the class hierarchy at run time. A class derived
// from a concrete class without a kind of its own reports its base's kind.
enum class NodeKind
{
    AccessSpec,
    ArgList,
    Arg,
    Asm,
    BaseClauseList,
    BaseClause,
    Block,
    Case,
    ClassBody,
    ClassDecl,
    ClassHead,
    ClassName,
    Comment,
    CtorDecl,
    CtrlStmt,
    CtrlSubStmtHead,
    CtrlSubStmt,
    DataDecl,
    EnumBody,
    EnumDecl,
    EnumHead,
    Expr,
    FunctionDecl,
    FunctionHead,
    FunctionPtrDecl,
    FunctionReturn,
    Id,
    InitializerList,
    Initializer,
    Keyword,
    Label,
    LinkageBlockBody,
    LinkageBlock,
    NamespaceBody,
    NamespaceDecl,
    NamespaceHead,
    ParameterList,
    Parameter,
    PreprocDirective,
    Root,
    Template,
    Text,
    Type,
};

} // namespace Cpp
