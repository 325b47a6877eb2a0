// Declarations led by extern, and linkage blocks, read from the main stream.

#include "Cpp_Parser.h"

#include "Cpp_CommentNode.h"
#include "Cpp_CtrlStmtNode.h"
#include "Cpp_DeclNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_LinkageBlockBodyNode.h"
#include "Cpp_LinkageBlockNode.h"
#include "Cpp_NamespaceDeclNode.h"
#include "Cpp_ParserHelpers.h"
#include "Cpp_PreprocDirectiveNode.h"
#include "Trn_TokenBuffer.h"

#include <memory>

namespace Cpp {

namespace {

// The keywords that lead a statement and have no place in a linkage block.
bool isStatementKeyword(int kind)
{
    // Any control keyword, "case" or "default"; "catch" is caught earlier in the body loop, so it
    // never reaches this test there.
    return isControlKeyword(kind) || kind == KwCase || kind == KwDefault;
}

} // namespace

// Decides from look-ahead alone, consuming nothing but leading trivia, whether "extern" opens a
// linkage block or leads an ordinary declaration, then hands the whole construct to the matching
// routine.
std::unique_ptr<DeclNode> Parser::parseExternDecl(Trn::TokenBuffer& tokens)
{
    skipTrivia(tokens);
    const Trn::Token keyword = tokens.peek(1);
    if (keyword.kind() != KwExtern)
    {
        addText("Expected 'extern'. Got: " + std::string(keyword.text()), positionOf(keyword));
        return nullptr;
    }

    // A linkage block: "extern", at most one string literal and '{', with
    // comments and preprocessor lines anywhere between.
    bool literalSeen = false;
    bool linkageBlock = false;
    // Scans from place 2, just past "extern": "extern "C" {" ends on '{' and is a block, "extern
    // "C" int f();" ends on "int" and is not, and a second literal ("extern "C" "x" {") ends the
    // scan at that literal, so it is not a block either.
    for (int n = 2;; ++n)
    {
        const int kind = tokens.peek(n).kind();
        if (isTriviaKind(kind))
            continue;
        if (kind == StringLiteral && !literalSeen)
        {
            literalSeen = true;
            continue;
        }
        linkageBlock = kind == LBrace;
        break;
    }
    if (linkageBlock)
        return parseLinkageBlock(tokens);
    // Otherwise an ordinary declaration that begins with "extern".
    return parseDeclarationStatement(tokens, false, true);
}

std::unique_ptr<LinkageBlockNode> Parser::parseLinkageBlock(Trn::TokenBuffer& tokens)
{
    skipTrivia(tokens);
    const Trn::Token keyword = tokens.get();
    if (keyword.kind() != KwExtern)
    {
        addText("Expected 'extern'. Got: " + std::string(keyword.text()), positionOf(keyword));
        return nullptr;
    }
    std::string text(keyword.text());
    Base::Position end;
    skipTrivia(tokens);
    if (tokens.peek(1).kind() == StringLiteral)
    {
        const Trn::Token literal = tokens.get();
        text += ' ';
        text += literal.text();
        end = literal.end();
    }
    else
        end = tokens.peek(1).end();
    // The specification spans from "extern" to the end of the literal; without a literal it ends
    // where the next token, normally the '{', ends.
    auto specification = std::make_unique<ExprNode>(text, keyword.start(), end);

    skipTrivia(tokens);
    const Trn::Token open = tokens.peek(1);
    // The '{' is only peeked, because the body routine reads it itself; when it is missing, the
    // specification node is dropped and null is returned.
    if (open.kind() != LBrace)
    {
        addText("Expected '{'. Got: " + std::string(open.text()), positionOf(open));
        return nullptr;
    }
    std::unique_ptr<LinkageBlockBodyNode> body = parseLinkageBlockBody(tokens);
    return owned(new LinkageBlockNode(specification.release(), body.release()));
}

std::unique_ptr<LinkageBlockBodyNode> Parser::parseLinkageBlockBody(Trn::TokenBuffer& tokens)
{
    skipTrivia(tokens);
    const Trn::Token open = tokens.get();
    if (open.kind() != LBrace)
    {
        addText("Expected '{'. Got: " + std::string(open.text()), positionOf(open));
        tokens.unget();
        return nullptr;
    }
    // Past MaxNesting the braces are skipped as a whole and the body holds only what skipDeepBody
    // gives it.
    NestingGuard guard(nesting_, MaxNesting);
    auto body = std::make_unique<LinkageBlockBodyNode>(open.start(), Base::Position());
    if (guard.tooDeep())
    {
        skipDeepBody(tokens, open, *body);
        return body;
    }
    Trn::Token close = open;
    // When the body is read over, the node keeps no members and only its end is set.
    if (readsOverBody(tokens, open, close))
    {
        body->setEnd(close.end());
        return body;
    }

    // statementLine_ follows each token read here and is restored when the scope ends, on every
    // return.
    const StatementLineScope statementLine(statementLine_);
    // Braces read as bare tokens raise depth, so a stray '{' must be matched by a '}' before the
    // block ends.
    int depth = 1;
    while (depth > 0)
    {
        collectTrivia(tokens, *body);
        const Trn::Token before = tokens.peek(1);
        const Trn::Token token = tokens.get();
        const int kind = token.kind();
        statementLine_ = token.start().line();
        if (kind == LBrace)
            ++depth;
        else if (kind == RBrace)
        {
            if (--depth == 0)
                body->setEnd(token.end());
        }
        else if (kind == Semicolon)
            continue;
        else if (kind == KwExtern)
        {
            // Each member routine reads its leading keyword itself, so the token taken to pick the
            // routine is put back first.
            tokens.unget();
            body->add(parseExternDecl(tokens).release());
        }
        else if (kind == KwNamespace)
        {
            tokens.unget();
            addNamespaceOrAlias(tokens, *body);
        }
        else if (kind == KwUsing)
        {
            tokens.unget();
            body->add(parseUsing(tokens).release());
        }
        else if (kind == KwCatch)
        {
            // The handlers of a function-try-block.
            tokens.unget();
            body->add(parseCtrlStmt(tokens).release());
        }
        else if (kind == KwTemplate)
            addText("templates cannot be declared to have 'C' linkage.", token.start());
        else if (isAccessKeyword(kind))
            addText("public: protected: private: labels are illegal inside linkage blocks.", token.start());
        else if (isStatementKeyword(kind))
            addText("control statements (e.g. if, else, while) are illegal inside linkage blocks.", token.start());
        else if (isEndKind(kind))
        {
            // At the end of the input the body keeps no end position.
            addEofAtLastToken(tokens);
            break;
        }
        else
        {
            tokens.unget();
            // A member that fails makes the whole body null, dropping the members gathered so far.
            std::unique_ptr<DeclNode> member = parseMemberDeclaration(tokens, false);
            if (!member)
                return nullptr;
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
