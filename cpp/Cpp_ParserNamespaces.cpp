// Namespace definitions, read from the main stream.

#include "Cpp_Parser.h"

#include "Cpp_CommentNode.h"
#include "Cpp_CtrlStmtNode.h"
#include "Cpp_DeclNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_LinkageBlockBodyNode.h"
#include "Cpp_NamespaceBodyNode.h"
#include "Cpp_NamespaceDeclNode.h"
#include "Cpp_NamespaceHeadNode.h"
#include "Cpp_ParserHelpers.h"
#include "Cpp_PreprocDirectiveNode.h"
#include "Cpp_RootNode.h"
#include "Cpp_TemplateNode.h"
#include "Trn_TokenBuffer.h"

#include <memory>

namespace Cpp {

// Peeks only and takes no token. It is an alias when the keyword is followed by a name and then
// '=', as in "namespace fs = std::filesystem;".
bool Parser::startsNamespaceAlias(Trn::TokenBuffer& tokens)
{
    const int name = placeOfCode(tokens, 2);
    return tokens.peek(name).kind() == Identifier && tokens.peek(placeOfCode(tokens, name + 1)).kind() == Assign;
}

template <class Parent> void Parser::addNamespaceOrAlias(Trn::TokenBuffer& tokens, Parent& parent)
{
    // An alias definition is a member statement of its own, so that it is
    // laid out and kept in place with the other members.
    if (startsNamespaceAlias(tokens))
        parent.add(parseExprStatement(tokens).release());
    else
        parent.add(parseNamespaceDecl(tokens).release());
}

// These are explicit instantiations for the three parent kinds that hold namespace members. The
// template's body exists only in this file, so callers elsewhere link against these.
template void Parser::addNamespaceOrAlias(Trn::TokenBuffer&, RootNode&);
template void Parser::addNamespaceOrAlias(Trn::TokenBuffer&, NamespaceBodyNode&);
template void Parser::addNamespaceOrAlias(Trn::TokenBuffer&, LinkageBlockBodyNode&);

std::unique_ptr<NamespaceDeclNode> Parser::parseNamespaceDecl(Trn::TokenBuffer& tokens)
{
    skipTrivia(tokens);
    // The keyword is read only to check it and then goes back, so parseNamespaceHead meets it as
    // its own first token. On any other token nothing is consumed, and null is returned after the
    // message.
    const Trn::Token keyword = tokens.get();
    if (keyword.kind() != KwNamespace)
    {
        tokens.unget();
        addText("Expected \"namespace\".", positionOf(keyword));
        return nullptr;
    }
    tokens.unget(keyword);
    std::unique_ptr<NamespaceHeadNode> head = parseNamespaceHead(tokens);
    skipTrivia(tokens);
    std::unique_ptr<NamespaceBodyNode> body = parseNamespaceBody(tokens);
    return owned(new NamespaceDeclNode(head.release(), body.release()));
}

std::unique_ptr<NamespaceHeadNode> Parser::parseNamespaceHead(Trn::TokenBuffer& tokens)
{
    skipTrivia(tokens);
    const Trn::Token keyword = tokens.get();
    if (keyword.kind() != KwNamespace)
    {
        tokens.unget();
        addText("Expected \"namespace\".", positionOf(keyword));
        return nullptr;
    }
    // An unnamed namespace ("namespace {") keeps an empty name, and its head ends where the
    // keyword ends. With a name, the head runs through the name.
    std::string name;
    Base::Position end = keyword.end();
    skipTrivia(tokens);
    if (tokens.peek(1).kind() == Identifier)
    {
        const Trn::Token identifier = tokens.get();
        name = identifier.text();
        end = identifier.end();
    }
    return std::make_unique<NamespaceHeadNode>(name, keyword.start(), end);
}

std::unique_ptr<NamespaceBodyNode> Parser::parseNamespaceBody(Trn::TokenBuffer& tokens)
{
    skipTrivia(tokens);
    const Trn::Token open = tokens.get();
    if (open.kind() != LBrace)
    {
        tokens.unget();
        addText("Expected:: \"{\".", positionOf(open));
        return nullptr;
    }
    // Past MaxNesting, skipDeepBody passes over the body's tokens and the body keeps no members,
    // so the parse descends no deeper than that limit.
    NestingGuard guard(nesting_, MaxNesting);
    auto body = std::make_unique<NamespaceBodyNode>(open.start(), Base::Position());
    if (guard.tooDeep())
    {
        skipDeepBody(tokens, open, *body);
        return body;
    }
    Trn::Token close = open;
    // When readsOverBody takes the whole body in one step, only its end is recorded and no member
    // is parsed.
    if (readsOverBody(tokens, open, close))
    {
        body->setEnd(close.end());
        return body;
    }

    const StatementLineScope statementLine(statementLine_);
    // Counts braces, not members. A stray '{' raises the count so that its '}' does not close the
    // namespace. For "{ { } }" the count goes 1, 2, 1, 0, and only the step to 0 sets the body's
    // end.
    int depth = 1;
    while (depth > 0)
    {
        collectTrivia(tokens, *body);
        const Trn::Token before = tokens.peek(1);
        const Trn::Token token = tokens.get();
        const int kind = token.kind();
        // Set for each token, so the member routines called below see the line on which the
        // current member starts.
        statementLine_ = token.start().line();
        switch (kind)
        {
        case LBrace:
            ++depth;
            break;
        case RBrace:
            if (--depth == 0)
                body->setEnd(token.end());
            break;
        // A lone ';' between members makes no node.
        case Semicolon:
            break;
        case KwNamespace:
            tokens.unget();
            addNamespaceOrAlias(tokens, *body);
            break;
        case KwExtern:
            tokens.unget();
            body->add(parseExternDecl(tokens).release());
            break;
        case KwUsing:
            tokens.unget();
            body->add(parseUsing(tokens).release());
            break;
        case KwTemplate:
            tokens.unget();
            addTemplateHead(tokens, *body);
            break;
        case KwCatch:
            // The handlers of a function-try-block.
            tokens.unget();
            body->add(parseCtrlStmt(tokens).release());
            break;
        default:
            // At end of input before the closing brace, the end is recorded at the last token. The
            // body then comes back with its default end position, since setEnd is never called.
            if (isEndKind(kind))
            {
                addEofAtLastToken(tokens);
                return body;
            }
            tokens.unget();
            std::unique_ptr<DeclNode> member = parseMemberDeclaration(tokens, false);
            if (!member)
                return nullptr; // the members after the failed one go to the enclosing loop
            body->add(member.release());
        }
        // Every round takes at least one token, whatever the member routines
        // left.
        if (isSameToken(before, tokens.peek(1)))
            tokens.get();
    }
    return body;
}

} // namespace Cpp
