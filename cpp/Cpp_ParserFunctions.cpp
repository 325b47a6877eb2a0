// Function and constructor declarations, member initializers and parameter
// lists.

#include "Cpp_Parser.h"

#include "Cpp_ArgListNode.h"
#include "Cpp_ArgNode.h"
#include "Cpp_BlockNode.h"
#include "Cpp_CommentNode.h"
#include "Cpp_CtorDeclNode.h"
#include "Cpp_FunctionDeclNode.h"
#include "Cpp_FunctionHeadNode.h"
#include "Cpp_IdNode.h"
#include "Cpp_InitializerListNode.h"
#include "Cpp_InitializerNode.h"
#include "Cpp_ParameterListNode.h"
#include "Cpp_ParameterNode.h"
#include "Cpp_ParseErrorId.h"
#include "Cpp_ParserHelpers.h"
#include "Cpp_PreprocDirectiveNode.h"
#include "Trn_TokenBuffer.h"

#include <memory>

namespace Cpp {

namespace {

// One parameter of a list while it is read.
struct PendingParameter
{
    std::string text;
    Base::Position start;
    Base::Position end;
    bool present = false;

    void append(const Trn::Token& token)
    {
        if (!text.empty())
            text += ' ';
        text += token.text();
        end = token.end();
    }

    // A token of the parameter itself, which starts it when it is the first.
    void take(const Trn::Token& token)
    {
        if (!present)
        {
            start = token.start();
            present = true;
        }
        append(token);
    }
};

} // namespace

std::unique_ptr<FunctionDeclNode> Parser::parseFunctionDecl(Trn::TokenBuffer& decl, Trn::TokenBuffer& tokens)
{
    std::unique_ptr<FunctionHeadNode> head = parseFunctionHead(decl);
    std::unique_ptr<InitializerListNode> initializers;
    skipTrivia(decl);
    if (decl.peek(1).kind() == Colon)
    {
        decl.get();
        initializers = parseCtorInitializerList(decl);
    }
    // The body is read even when the head failed, so that the stream goes
    // on after it. Comments in front of anything else than a body stay for
    // the caller.
    std::unique_ptr<BlockNode> body;
    if (peekPastTrivia(tokens).kind() == LBrace)
    {
        skipTrivia(tokens);
        body = parseBlock(tokens);
    }
    if (!head)
        return nullptr;
    if (initializers)
        return owned(new CtorDeclNode(head.release(), initializers.release(), body.release()));
    return owned(new FunctionDeclNode(head.release(), body.release()));
}

std::unique_ptr<InitializerListNode> Parser::parseCtorInitializerList(Trn::TokenBuffer& decl)
{
    auto list = std::make_unique<InitializerListNode>();
    for (;;)
    {
        const int kind = decl.peek(1).kind();
        if (isEndKind(kind))
        {
            decl.get();
            addEofAtLastToken(decl);
            return nullptr;
        }
        if (kind == Directive)
            list->add(parseDirective(decl).release());
        else if (isCommentKind(kind))
            list->add(parseComment(decl).release());
        else if (kind == Comma)
            decl.get();
        else if (kind == LBrace)
            break;
        else
            list->add(parseMemberInitializer(decl).release());
    }
    if (list->childCount() == 0)
        return nullptr;
    return list;
}

std::unique_ptr<InitializerNode> Parser::parseMemberInitializer(Trn::TokenBuffer& decl)
{
    skipTrivia(decl);
    const Trn::Token name = decl.get();
    if (name.kind() != Identifier)
    {
        addText("Expected a variable name for an initializer. Got: \"" + std::string(name.text()) + "\"", positionOf(name));
        return nullptr;
    }

    // The name runs to the '(', or to the '{' of a braced initializer:
    // "Base < T >". A '(' among its template arguments is a macro's call
    // that names one of them, "Base < K, NS(vector) < K > >".
    std::string nameText(name.text());
    Base::Position nameEnd = name.end();
    int angles = 0;
    int parentheses = 0;
    for (;;)
    {
        const Trn::Token token = decl.get();
        const int kind = token.kind();
        if (angles == 0 && (kind == LParen || kind == LBrace))
        {
            decl.unget();
            break;
        }
        if (isEndKind(kind))
        {
            addEofAtLastToken(decl);
            return nullptr;
        }
        if (kind == LParen || kind == RParen)
            parentheses += kind == LParen ? 1 : -1;
        else if (parentheses == 0 && kind == Less)
            ++angles;
        else if (parentheses == 0)
            angles -= anglesClosedBy(kind, angles);
        nameText += ' ';
        nameText += token.text();
        nameEnd = token.end();
    }
    auto id = std::make_unique<IdNode>(nameText, name.start(), nameEnd);

    skipTrivia(decl);
    const Trn::Token open = decl.get();
    const int closeKind = open.kind() == LBrace ? RBrace : RParen;
    auto args = std::make_unique<ArgListNode>();
    args->setStart(open.start());
    collectTrivia(decl, *args);

    std::string text;
    Base::Position argStart;
    Base::Position argEnd;
    bool hasToken = false;
    // A finished argument becomes an ArgNode; an argument without tokens
    // ("m()") makes none.
    auto finishArgument = [&]() {
        if (hasToken)
            args->add(new ArgNode(text, argStart, argEnd));
        text.clear();
        hasToken = false;
    };
    int depth = 1;
    for (;;)
    {
        collectTrivia(decl, *args);
        // Valid until the next call on decl, after which it is not read.
        const Trn::Token& token = decl.get();
        const int kind = token.kind();
        if (isEndKind(kind))
        {
            addEofAtLastToken(decl);
            return nullptr;
        }
        if (kind == closeKind && --depth == 0)
        {
            finishArgument();
            args->setEnd(token.end());
            return owned(new InitializerNode(id.release(), args.release()));
        }
        if (kind == Comma && depth == 1)
        {
            finishArgument();
            continue;
        }
        if (kind == open.kind())
            ++depth;
        if (!hasToken)
            argStart = token.start();
        hasToken = true;
        text += token.text();
        argEnd = token.end();
    }
}

std::unique_ptr<ParameterListNode> Parser::parseParameterList(Trn::TokenBuffer& tokens, bool angleBrackets,
                                                              bool mayCompare)
{
    const int openKind = angleBrackets ? Less : LParen;
    const int closeKind = angleBrackets ? Greater : RParen;
    skipTrivia(tokens);
    const Trn::Token open = tokens.get();
    if (open.kind() != openKind)
    {
        addText(std::string("Expected '") + (angleBrackets ? "<" : "(") + " Got: " + std::string(open.text()), positionOf(open));
        tokens.unget();
        return nullptr;
    }
    auto list = std::make_unique<ParameterListNode>();
    list->setStart(open.start());
    skipTrivia(tokens);
    if (tokens.peek(1).kind() == closeKind)
    {
        list->setEnd(tokens.get().end());
        return list;
    }

    PendingParameter parameter;
    parameter.start = tokens.peek(1).start();
    int depth = 1;
    // Template brackets in a function parameter list; they are no content.
    int angles = 0;
    // A default argument of a function parameter, or an argument of what
    // may be a macro's call: there a '<' or '>' may be a comparison ("bool
    // b = x < y", "STATIC_CHECK(N < M)"), so an unbalanced one is no error
    // and a '>' with no '<' open changes nothing.
    bool inDefault = mayCompare;
    bool anglesInDefault = false;
    // Parentheses open inside template parameters: a '<', '>' or ',' there
    // belongs to an expression ("bool = (N < 4)", "int = f(a, b)").
    int groups = 0;
    int previousKind = openKind;
    for (;;)
    {
        // Valid until the next call on tokens, after which it is not read.
        const Trn::Token& token = tokens.get();
        const int kind = token.kind();
        if (isEndKind(kind))
        {
            addEofAtLastToken(tokens);
            return nullptr;
        }
        if (isTriviaKind(kind))
        {
            parameter.end = token.end();
            tokens.unget();
            skipTrivia(tokens);
            continue;
        }
        // "DEFINE_COMPARISON(bool, operator<, less)", "COMPARE(<, LT)": the
        // symbol after "operator" or at a parameter's start names the
        // operator; it opens or closes no brackets.
        const bool operatorSymbol = previousKind == KwOperator || !parameter.present;
        // Inside template arguments "sizeof(T) < 4" compares; the '<' is
        // content.
        const bool compares = kind == Less && (angleBrackets || angles > 0) && comparesAfter(previousKind);
        previousKind = kind;
        if (angleBrackets && (groups > 0 || kind == LParen))
        {
            groups += kind == LParen ? 1 : kind == RParen ? -1 : 0;
            parameter.take(token);
            continue;
        }
        if (kind == Comma && depth == 1 && (angleBrackets || angles == 0))
        {
            list->add(new ParameterNode(parameter.text, parameter.start, parameter.end));
            parameter = PendingParameter();
            parameter.start = tokens.peek(1).start();
            inDefault = mayCompare;
            continue;
        }
        if (angleBrackets && anglesClosedBy(kind, depth) == 2)
        {
            depth -= 2;
            if (depth == 0)
            {
                // "template <class T = vector<int>>": the last parameter
                // ends in the first '>', the head in the second.
                parameter.text += " >";
                parameter.end = token.start();
                list->add(new ParameterNode(parameter.text, parameter.start, parameter.end));
                list->setEnd(token.end());
                return list;
            }
            parameter.append(token);
            continue;
        }
        if ((kind == openKind && !compares) || kind == closeKind)
        {
            if (kind == closeKind && --depth == 0)
            {
                if (!angleBrackets && angles != 0 && !anglesInDefault)
                    addText("Expected '>'. Got: " + std::string(token.text()), token.start());
                if (parameter.present)
                    list->add(new ParameterNode(parameter.text, parameter.start, parameter.end));
                list->setEnd(token.end());
                return list;
            }
            if (kind == openKind)
                ++depth;
            // A bracket is content but does not start a parameter.
            parameter.append(token);
            continue;
        }
        // Inside parentheses within a parameter, a '<' or '>' compares:
        // "cond< (N > 8) > x". Only the parameter's own brackets count.
        if (!angleBrackets && !operatorSymbol && !compares && depth == 1
            && (kind == Less || anglesClosedBy(kind, angles) > 0))
        {
            if (kind == Less)
                ++angles;
            else if (!(inDefault && angles == 0))
                angles -= anglesClosedBy(kind, angles);
            anglesInDefault = anglesInDefault || inDefault;
            // Not in the text, but in the parameter's span: a parameter that
            // ends in its type's closing '>' ends there.
            if (parameter.present)
                parameter.end = token.end();
            continue;
        }
        if (!angleBrackets && kind == Assign && depth == 1 && angles == 0)
            inDefault = true;
        parameter.take(token);
    }
}

} // namespace Cpp
