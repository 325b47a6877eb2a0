// Class, struct and union definitions: head, base clauses and body.

#include "Cpp_Parser.h"

#include "CharClass.h"
#include "Cpp_AccessSpecNode.h"
#include "Cpp_BaseClauseListNode.h"
#include "Cpp_BaseClauseNode.h"
#include "Cpp_ClassBodyNode.h"
#include "Cpp_ClassDeclNode.h"
#include "Cpp_ClassHeadNode.h"
#include "Cpp_ClassNameNode.h"
#include "Cpp_CommentNode.h"
#include "Cpp_CtrlStmtNode.h"
#include "Cpp_DeclNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_ParserHelpers.h"
#include "Cpp_PreprocDirectiveNode.h"
#include "Cpp_TemplateNode.h"
#include "Trn_TokenBuffer.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Cpp {

namespace {

// One word and nothing else, as a macro's name is.
bool isSingleName(const std::string& text)
{
    return !text.empty()
           && std::all_of(text.begin(), text.end(), [](char c) { return Base::isNameChar(static_cast<unsigned char>(c)); });
}

// The class key of class, struct and union: 0, 1 and 2.
int classKeyOf(int kind)
{
    return kind == KwStruct ? 1 : kind == KwUnion ? 2 : 0;
}

// Whether the tokens from look-ahead place n end a member: ';' or the ','
// of a further bit-field.
bool endsMemberAt(Trn::TokenBuffer& tokens, int n)
{
    const int kind = tokens.peek(placeOfCode(tokens, n)).kind();
    return kind == Semicolon || kind == Comma;
}

// "DWORD : WIDTH(3);": a macro's call that gives the width, at look-ahead
// place width, on the line of the ':' before it, and the end of the member
// after the call. A label's member starts on a line of its own.
bool isWidthCall(Trn::TokenBuffer& tokens, int colonLine, int width)
{
    const int open = placeOfCode(tokens, width + 1);
    if (tokens.peek(width).start().line() != colonLine || tokens.peek(open).kind() != LParen)
        return false;
    const int after = placeAfterParentheses(tokens, open);
    return after != 0 && endsMemberAt(tokens, after);
}

// Called just after an identifier that a ':' follows. "DWORD : 3;" is an
// unnamed bit-field of a named type, not the label "DWORD :": a width and
// the end of the member (';' or the ',' of a further bit-field) follow the
// ':'; a width that starts with '(' or "sizeof" may go on before the end,
// and so may one given by a macro's call. A label is followed by a member
// declaration, which starts with neither.
bool continuesAsBitField(Trn::TokenBuffer& tokens)
{
    const int colon = placeOfCode(tokens, 1);
    const int colonLine = tokens.peek(colon).start().line();
    const int width = placeOfCode(tokens, colon + 1);
    const int kind = tokens.peek(width).kind();
    if (kind == LParen || kind == KwSizeof)
        return true;
    if (kind == Identifier && isWidthCall(tokens, colonLine, width))
        return true;
    return (kind == Number || kind == Identifier) && endsMemberAt(tokens, width + 1);
}

} // namespace

std::unique_ptr<ClassDeclNode> Parser::parseClassDecl(Trn::TokenBuffer& decl)
{
    std::unique_ptr<ClassHeadNode> head = parseClassHead(decl);
    std::unique_ptr<ClassBodyNode> body;
    skipTrivia(decl);
    if (decl.peek(1).kind() == LBrace)
    {
        // In its body a member named as the class is a constructor.
        const ClassNameNode* name = head ? head->name() : nullptr;
        std::string outer = std::exchange(constructorName_, name ? constructorNameOf(name->name()) : std::string());
        body = parseClassBody(decl);
        constructorName_ = std::move(outer);
    }
    return owned(new ClassDeclNode(head.release(), body.release()));
}

std::unique_ptr<ClassHeadNode> Parser::parseClassHead(Trn::TokenBuffer& decl)
{
    std::unique_ptr<ClassNameNode> name = parseClassName(decl);
    std::unique_ptr<BaseClauseListNode> baseClauses;
    skipTrivia(decl);
    if (decl.peek(1).kind() == Colon)
    {
        decl.get();
        baseClauses = parseBaseClauseList(decl);
    }
    return owned(new ClassHeadNode(name.release(), baseClauses.release()));
}

std::unique_ptr<ClassNameNode> Parser::parseClassName(Trn::TokenBuffer& decl)
{
    skipTrivia(decl);
    Trn::Token current = decl.peek(1);
    Trn::Token last = current;
    const Base::Position start = current.start();
    std::string text;
    int key = 0;
    bool keySeen = false;
    int angles = 0;
    std::vector<Trn::Token> read;
    for (;;)
    {
        last = current;
        current = decl.get();
        const int kind = current.kind();
        if (kind == Colon || kind == Semicolon || kind == LBrace)
        {
            decl.unget();
            break;
        }
        if (isEndKind(kind))
        {
            if (keySeen)
                decl.unget();
            break;
        }
        if (kind == Less)
            ++angles;
        else if (const int closed = anglesClosedBy(kind, angles))
            angles -= closed;
        else if ((kind == KwClass || kind == KwStruct || kind == KwUnion) && angles == 0)
        {
            key = classKeyOf(kind);
            keySeen = true;
        }
        appendWord(text, current.text());
        read.push_back(current);
    }
    // A macro's name or call alone before the base clauses gives the class
    // key and the name: "Z7_class_CHandler_final : public CHandlerCont",
    // "Z7_class_final(CInFileStreamVol) : public IInStream".
    const bool keyAndNameByMacro = (isSingleName(text) || isCallAlone(read)) && decl.peek(1).kind() == Colon;
    if (!keySeen && !keyAndNameByMacro)
    {
        const Base::Position at = current.end() != Base::Position() ? current.end() : positionOf(current);
        addText("Expected an identifier for the class name.", at);
        return nullptr;
    }
    return std::make_unique<ClassNameNode>(key, text, start, last.end());
}

std::unique_ptr<BaseClauseListNode> Parser::parseBaseClauseList(Trn::TokenBuffer& decl)
{
    skipTrivia(decl);
    auto list = std::make_unique<BaseClauseListNode>();
    for (;;)
    {
        const int kind = decl.peek(1).kind();
        if (kind == Comma)
            decl.get();
        else if (kind == LBrace)
            break;
        else if (isEndKind(kind))
        {
            decl.get();
            addEofAtLastToken(decl);
            return nullptr;
        }
        else if (isTriviaKind(kind))
            skipTrivia(decl);
        else
            list->add(parseBaseClause(decl).release());
    }
    if (list->childCount() == 0)
        return nullptr;
    return list;
}

std::unique_ptr<BaseClauseNode> Parser::parseBaseClause(Trn::TokenBuffer& decl)
{
    skipTrivia(decl);
    const Base::Position start = decl.peek(1).start();
    int access = 0;
    bool isVirtual = false;
    std::string name;
    int angles = 0;
    Base::Position end;
    auto notExpecting = [&](const Trn::Token& token) {
        addText("Not expecting to find keyword \"" + std::string(token.text()) + "\"", token.start());
        return nullptr;
    };
    // A bracket that never closes: nothing of the head is left to parse.
    auto unclosed = [&]() {
        while (!isEndKind(decl.get().kind()))
            continue;
        return nullptr;
    };
    for (;;)
    {
        skipTrivia(decl);
        const Trn::Token token = decl.get();
        const int kind = token.kind();
        switch (kind)
        {
        case KwPublic:
        case KwProtected:
        case KwPrivate:
            // A macro's name on a line of its own gives base clauses with
            // their commas ("Z7_PUBLIC_ISetCompressCodecsInfo_IFEC" /
            // "public CMyUnknownImp"): it ends its clause, as a comma would.
            if (access == 0 && isSingleName(name) && token.start().line() > end.line())
            {
                decl.unget();
                return std::make_unique<BaseClauseNode>(access, isVirtual, name, start, end);
            }
            if (access != 0 || !name.empty())
                return notExpecting(token);
            access = accessOfKeyword(kind);
            break;
        case KwVirtual:
            if (!name.empty())
                return notExpecting(token);
            isVirtual = true;
            break;
        case Identifier:
        case Star:
        case Amp:
            name += token.text();
            end = token.end();
            break;
        case Less: {
            // The template arguments through their closing '>'; one inside
            // parentheses compares ("cond< (N > 8), A, B >").
            name += token.text();
            ++angles;
            int parentheses = 0;
            for (int before = kind;;)
            {
                skipTrivia(decl);
                const Trn::Token inner = decl.get();
                if (isEndKind(inner.kind()))
                {
                    addEofAtLastToken(decl);
                    return unclosed();
                }
                name += inner.text();
                parentheses += inner.kind() == LParen ? 1 : inner.kind() == RParen ? -1 : 0;
                end = inner.end();
                const int innerBefore = std::exchange(before, inner.kind());
                if (parentheses != 0)
                    continue;
                if (inner.kind() == Less)
                    angles += comparesAfter(innerBefore) ? 0 : 1;
                else
                    angles -= anglesClosedBy(inner.kind(), angles);
                if (angles == 0)
                    break;
            }
            break;
        }
        case LParen: {
            // A macro's call that gives the base class: "BASE_TYPE(T)".
            std::vector<Trn::Token> call{token};
            if (!readThroughCloser(decl, call, LParen, RParen, 1))
                return unclosed();
            for (const Trn::Token& part : call)
                name += part.text();
            end = call.back().end();
            break;
        }
        case Greater:
            name += token.text();
            if (--angles == 0)
                end = token.end();
            break;
        case Comma:
            if (angles == 0)
            {
                decl.unget();
                return std::make_unique<BaseClauseNode>(access, isVirtual, name, start, end);
            }
            name += token.text();
            break;
        case LBrace:
            decl.unget();
            return std::make_unique<BaseClauseNode>(access, isVirtual, name, start, end);
        default:
            addText("Unexpected Token: \"" + std::string(token.text()) + "\"", positionOf(token));
            return nullptr;
        }
    }
}

std::unique_ptr<ClassBodyNode> Parser::parseClassBody(Trn::TokenBuffer& decl)
{
    skipTrivia(decl);
    const Trn::Token open = decl.get();
    if (open.kind() != LBrace)
    {
        decl.unget();
        addText("Expected: \"{\".", positionOf(open));
        return nullptr;
    }
    return parseClassMembers(decl, open);
}

std::unique_ptr<ClassBodyNode> Parser::parseClassMembers(Trn::TokenBuffer& decl, const Trn::Token& open)
{
    NestingGuard guard(nesting_, MaxNesting);
    NestingGuard classGuard(classNesting_, MaxClassNesting);
    auto body = std::make_unique<ClassBodyNode>(open.start(), Base::Position());
    if (guard.tooDeep() || classGuard.tooDeep())
    {
        skipDeepBody(decl, open, *body);
        return body;
    }

    const StatementLineScope statementLine(statementLine_);
    int depth = 1;
    while (depth > 0)
    {
        collectTrivia(decl, *body);
        const Trn::Token before = decl.peek(1);
        const Trn::Token token = decl.get();
        const int kind = token.kind();
        statementLine_ = token.start().line();
        if (kind == LBrace)
            ++depth;
        else if (kind == RBrace)
        {
            if (--depth == 0)
                body->setEnd(token.end());
        }
        else if (isEndKind(kind))
        {
            addEofAtLastToken(decl);
            break;
        }
        else if (kind != Semicolon)
        {
            decl.unget();
            if (!parseClassMember(decl, *body))
                return nullptr;
            if (isSameToken(before, decl.peek(1)))
                decl.get();
        }
    }
    return body;
}

bool Parser::parseClassMember(Trn::TokenBuffer& decl, ClassBodyNode& body)
{
    const Trn::Token token = decl.get();
    const int kind = token.kind();
    if (kind == KwUsing)
    {
        decl.unget();
        body.add(parseUsing(decl).release());
        return true;
    }
    if (kind == KwNamespace)
    {
        addText("Namespace declaration illegal inside class declaration.", token.start());
        return true;
    }
    if (kind == KwCatch)
    {
        // The handlers of a member function's function-try-block.
        decl.unget();
        body.add(parseCtrlStmt(decl).release());
        return true;
    }
    const bool label = isAccessKeyword(kind)
                       || (kind == Identifier && peekPastTrivia(decl).kind() == Colon && !continuesAsBitField(decl));
    decl.unget();
    if (label)
        body.add(parseAccessSpec(decl).release());
    else if (kind == KwTemplate)
        addTemplateHead(decl, body);
    else if (kind == KwExtern)
        body.add(parseExternDecl(decl).release());
    else
    {
        std::unique_ptr<DeclNode> member = parseMemberDeclaration(decl, true);
        if (!member)
            return false;
        body.add(member.release());
    }
    return true;
}

} // namespace Cpp
