// Enum definitions: head and enumerators.

#include "Cpp_Parser.h"

#include "Cpp_CommentNode.h"
#include "Cpp_EnumBodyNode.h"
#include "Cpp_EnumDeclNode.h"
#include "Cpp_EnumHeadNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_ParserHelpers.h"
#include "Cpp_PreprocDirectiveNode.h"
#include "Trn_TokenBuffer.h"

#include <memory>

namespace Cpp {

// A head that fails to parse returns null without reading any body. Without a following '{', as in
// the declaration "enum E;", the node is built with a null body. Both parts are released from
// their unique_ptrs into the EnumDeclNode.
std::unique_ptr<EnumDeclNode> Parser::parseEnumDecl(Trn::TokenBuffer& decl)
{
    std::unique_ptr<EnumHeadNode> head = parseEnumHead(decl);
    if (!head)
        return nullptr;
    std::unique_ptr<EnumBodyNode> body;
    skipTrivia(decl);
    if (decl.peek(1).kind() == LBrace)
        body = parseEnumBody(decl);
    return owned(new EnumDeclNode(head.release(), body.release()));
}

// Collects every word up to the ';' or '{' that ends the head and puts that token back for the
// caller. For "enum class Color : int {" the text holds "enum class Color : int" and the range
// ends at "int".
std::unique_ptr<EnumHeadNode> Parser::parseEnumHead(Trn::TokenBuffer& decl)
{
    skipTrivia(decl);
    Trn::Token current = decl.peek(1);
    Trn::Token last = current;
    const Base::Position start = current.start();
    std::string text;
    bool enumSeen = false;
    for (;;)
    {
        // The token before the stop token ends the head's range, so last trails current by one
        // token.
        last = current;
        current = decl.get();
        const int kind = current.kind();
        if (kind == Semicolon || kind == LBrace)
        {
            decl.unget();
            break;
        }
        if (isEndKind(kind))
        {
            // An end of input goes back only when the head is otherwise valid; without "enum" it
            // is consumed along with the error.
            if (enumSeen)
                decl.unget();
            break;
        }
        if (kind == KwEnum)
            enumSeen = true;
        appendWord(text, current.text());
    }
    if (!enumSeen)
    {
        // The diagnostic stands at the token that stopped the scan.
        addText("Expected \"enum\".", positionOf(current));
        return nullptr;
    }
    return std::make_unique<EnumHeadNode>(text, start, last.end());
}

std::unique_ptr<EnumBodyNode> Parser::parseEnumBody(Trn::TokenBuffer& decl)
{
    skipTrivia(decl);
    const Trn::Token open = decl.get();
    if (open.kind() != LBrace)
    {
        decl.unget();
        addText("Expected: \"{\".", positionOf(open));
        return nullptr;
    }
    auto body = std::make_unique<EnumBodyNode>(open.start(), Base::Position());

    // The enumerator being read: its tokens' texts, and its range from the
    // token that followed what opened it.
    std::string text;
    // Both are seeded from the next token; end then moves to each content token appended, so an
    // enumerator's range spans its first to last token.
    Base::Position start = decl.peek(1).start();
    Base::Position end = decl.peek(1).end();
    auto finish = [&]() {
        // Each token is added after a blank, so the text starts with one that trimming removes; an
        // empty enumerator, as after a trailing comma in "A, B, }", adds no node.
        const std::string enumerator = trimWhiteSpace(text);
        if (!enumerator.empty())
            body->add(new ExprNode(enumerator, start, end));
        text.clear();
    };
    auto beginNext = [&]() {
        start = decl.peek(1).start();
        end = decl.peek(1).end();
    };

    int depth = 1;
    // Inside parentheses a class key is part of a value's expression,
    // "sizeof(struct in6_addr)", and starts no declaration.
    int parentheses = 0;
    for (;;)
    {
        const Trn::Token token = decl.get();
        const int kind = token.kind();
        if (kind == Comma)
        {
            finish();
            beginNext();
        }
        else if (isTriviaKind(kind))
        {
            finish();
            beginNext();
            // The trivia token goes back so that parseDirective or parseComment reads it whole and
            // its node lands between the enumerators in source order.
            decl.unget();
            if (kind == Directive)
                body->add(parseDirective(decl).release());
            else
                body->add(parseComment(decl).release());
        }
        else if (kind == RBrace && --depth == 0)
        {
            body->setEnd(token.end());
            finish();
            return body;
        }
        else if ((kind == KwClass || kind == KwStruct || kind == KwUnion || kind == KwEnum) && parentheses == 0)
        {
            // The keyword is left for the caller, and the body's end stays unset.
            decl.unget();
            addText("Expected \"}\" first to close enum declaration.", token.start());
            return body;
        }
        else if (kind == KwExtern)
        {
            if (decl.peek(1).kind() == StringLiteral)
                decl.get();
        }
        else if (isEndKind(kind))
        {
            addEofAtLastToken(decl);
            return body;
        }
        else
        {
            if (kind == LBrace)
                ++depth;
            // A ')' with no '(' open leaves the count at zero.
            parentheses += kind == LParen ? 1 : kind == RParen && parentheses > 0 ? -1 : 0;
            text += ' ';
            text += token.text();
            end = token.end();
        }
    }
}

} // namespace Cpp
