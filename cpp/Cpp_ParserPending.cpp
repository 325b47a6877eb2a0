// The parser routines that later steps build. Until then each reads
// nothing and builds nothing, so that the parts built so far link and run.

#include "Cpp_BlockNode.h"
#include "Cpp_Parser.h"
#include "Trn_TokenBuffer.h"

namespace Cpp {

DataDeclNode* Parser::parseDataDecl(Trn::TokenBuffer&, Trn::TokenBuffer&, bool)
{
    return nullptr;
}

DataDeclNode* Parser::parseDataDeclHead(Trn::TokenBuffer&, bool)
{
    return nullptr;
}

DeclNode* Parser::parseDeclaration(Trn::TokenBuffer&, bool&, bool)
{
    return nullptr;
}

BlockNode* Parser::parseBlock(Trn::TokenBuffer&)
{
    return new BlockNode();
}

ExprNode* Parser::parseExprStatement(Trn::TokenBuffer&)
{
    return nullptr;
}

CtrlStmtNode* Parser::parseCtrlStmt(Trn::TokenBuffer&)
{
    return nullptr;
}

CtrlSubStmtNode* Parser::parseCtrlSubStmt(Trn::TokenBuffer&)
{
    return nullptr;
}

CtrlSubStmtHeadNode* Parser::parseCtrlSubStmtHead(Trn::TokenBuffer&)
{
    return nullptr;
}

CaseNode* Parser::parseCase(Trn::TokenBuffer&)
{
    return nullptr;
}

LabelNode* Parser::parseLabel(Trn::TokenBuffer&)
{
    return nullptr;
}

AsmNode* Parser::parseAsm(Trn::TokenBuffer&)
{
    return nullptr;
}

FunctionHeadNode* Parser::parseFunctionHead(Trn::TokenBuffer&)
{
    return nullptr;
}

TextNode* Parser::parseCvQualifiers(Trn::TokenBuffer&)
{
    return nullptr;
}

FunctionDeclNode* Parser::parseFunctionDecl(Trn::TokenBuffer&, Trn::TokenBuffer&)
{
    return nullptr;
}

InitializerListNode* Parser::parseCtorInitializerList(Trn::TokenBuffer&)
{
    return nullptr;
}

InitializerNode* Parser::parseMemberInitializer(Trn::TokenBuffer&)
{
    return nullptr;
}

ParameterListNode* Parser::parseParameterList(Trn::TokenBuffer&, bool)
{
    return nullptr;
}

FunctionPtrDeclNode* Parser::parseFunctionPtrDecl(Trn::TokenBuffer&)
{
    return nullptr;
}

void Parser::parseTemplateHead(Trn::TokenBuffer&, TemplateNode*&, ExprNode*&) {}

AccessSpecNode* Parser::parseAccessSpec(Trn::TokenBuffer&)
{
    return nullptr;
}

ClassDeclNode* Parser::parseClassDecl(Trn::TokenBuffer&)
{
    return nullptr;
}

ClassHeadNode* Parser::parseClassHead(Trn::TokenBuffer&)
{
    return nullptr;
}

ClassNameNode* Parser::parseClassName(Trn::TokenBuffer&)
{
    return nullptr;
}

BaseClauseListNode* Parser::parseBaseClauseList(Trn::TokenBuffer&)
{
    return nullptr;
}

BaseClauseNode* Parser::parseBaseClause(Trn::TokenBuffer&)
{
    return nullptr;
}

ClassBodyNode* Parser::parseClassBody(Trn::TokenBuffer&)
{
    return nullptr;
}

EnumDeclNode* Parser::parseEnumDecl(Trn::TokenBuffer&)
{
    return nullptr;
}

EnumHeadNode* Parser::parseEnumHead(Trn::TokenBuffer&)
{
    return nullptr;
}

EnumBodyNode* Parser::parseEnumBody(Trn::TokenBuffer&)
{
    return nullptr;
}

NamespaceDeclNode* Parser::parseNamespaceDecl(Trn::TokenBuffer&)
{
    return nullptr;
}

NamespaceHeadNode* Parser::parseNamespaceHead(Trn::TokenBuffer&)
{
    return nullptr;
}

NamespaceBodyNode* Parser::parseNamespaceBody(Trn::TokenBuffer&)
{
    return nullptr;
}

DeclNode* Parser::parseExternDecl(Trn::TokenBuffer&)
{
    return nullptr;
}

LinkageBlockNode* Parser::parseLinkageBlock(Trn::TokenBuffer&)
{
    return nullptr;
}

LinkageBlockBodyNode* Parser::parseLinkageBlockBody(Trn::TokenBuffer&)
{
    return nullptr;
}

} // namespace Cpp
