// Comments, preprocessor lines, and skipping and collecting tokens.

#include "Cpp_Parser.h"

#include "Cpp_CommentNode.h"
#include "Cpp_InteriorNode.h"
#include "Cpp_ParserHelpers.h"
#include "Cpp_PreprocDirectiveNode.h"
#include "Trn_TokenBuffer.h"

#include <memory>

namespace Cpp {

std::unique_ptr<PreprocDirectiveNode> Parser::parseDirective(Trn::TokenBuffer& tokens)
{
    const Trn::Token opening = tokens.get();
    if (!opensDisabledRegion(opening.text()))
        return std::make_unique<PreprocDirectiveNode>(opening.text(), opening.start(), opening.end());

    // "#if 0": the disabled code through the matching "#endif", or through
    // an "#else" or "#elif" of its own that starts live code again, is one
    // node with empty text, and none of it is parsed.
    int depth = 1;
    for (;;)
    {
        const Trn::Token token = tokens.get();
        if (token.kind() == EndOfInput)
        {
            addEofAtLastToken(tokens);
            return nullptr;
        }
        if (token.kind() != Directive)
            continue;
        if (opensConditional(token.text()))
            ++depth;
        else if ((closesConditional(token.text()) && --depth == 0) || (depth == 1 && startsOtherBranch(token.text())))
        {
            disabledRegions_.emplace_back(opening.start(), token.end());
            return std::make_unique<PreprocDirectiveNode>("", opening.start(), token.end());
        }
    }
}

std::unique_ptr<CommentNode> Parser::parseComment(Trn::TokenBuffer& tokens)
{
    const Trn::Token token = tokens.peek(1);
    skipComment(tokens);
    if (!isCommentKind(token.kind()))
        return nullptr;
    return std::make_unique<CommentNode>(token.text(), token.start(), token.end());
}

void Parser::skipComment(Trn::TokenBuffer& tokens)
{
    const Trn::Token token = tokens.get();
    if (!isCommentKind(token.kind()))
        addText("Expected '// or /*'. Got: " + std::string(token.text()), positionOf(token));
}

void Parser::skipTriviaRun(Trn::TokenBuffer& tokens)
{
    for (;;)
    {
        const int kind = tokens.peek(1).kind();
        if (kind == Directive)
            parseDirective(tokens); // through it, so that an "#if 0" region goes whole
        else if (isCommentKind(kind))
            skipComment(tokens);
        else
            return;
    }
}

void Parser::skipTriviaTakingFirstBranch(Trn::TokenBuffer& tokens)
{
    for (;;)
    {
        const Trn::Token& next = tokens.peek(1);
        if (next.kind() == Directive && startsOtherBranch(next.text()))
            skipThroughEndOfConditional(tokens);
        else if (next.kind() == Directive)
            parseDirective(tokens);
        else if (isCommentKind(next.kind()))
            skipComment(tokens);
        else
            return;
    }
}

void Parser::skipThroughEndOfConditional(Trn::TokenBuffer& tokens)
{
    for (int depth = 1;;)
    {
        const int kind = tokens.peek(1).kind();
        if (isEndKind(kind))
            return;
        const Trn::Token token = tokens.get();
        if (kind != Directive)
            continue;
        if (opensConditional(token.text()))
            ++depth;
        else if (closesConditional(token.text()) && --depth == 0)
            return;
    }
}

void Parser::collectTrivia(Trn::TokenBuffer& tokens, InteriorNode& parent)
{
    for (;;)
    {
        const int kind = tokens.peek(1).kind();
        if (kind == Directive)
            parent.add(parseDirective(tokens).release());
        else if (isCommentKind(kind))
            parent.add(parseComment(tokens).release());
        else
            return;
    }
}

const Trn::Token& Parser::peekPastTrivia(Trn::TokenBuffer& tokens)
{
    for (int n = 1;; ++n)
    {
        const Trn::Token& token = tokens.peek(n);
        if (!isTriviaKind(token.kind()))
            return token;
    }
}

void Parser::skipThrough(Trn::TokenBuffer& tokens, int kind)
{
    for (;;)
    {
        const Trn::Token token = tokens.get();
        if (token.kind() == kind)
            return;
        if (token.kind() == EndOfInput)
        {
            addEofAtLastToken(tokens);
            return;
        }
        if (token.kind() == Directive)
        {
            // Through parseDirective, so that an "#if 0" region is stepped
            // over whole. It is null only when the input ended in the region,
            // which it has reported.
            tokens.unget();
            if (!parseDirective(tokens))
                return;
        }
    }
}

Base::Position Parser::skipStatement(Trn::TokenBuffer& tokens)
{
    for (;;)
    {
        const Trn::Token token = tokens.get();
        if (token.kind() == Semicolon)
            return token.start();
        if (isEndKind(token.kind()))
            return positionOf(addEofAtLastToken(tokens));
    }
}

bool Parser::collectThrough(Trn::TokenBuffer& tokens, std::vector<Trn::Token>& out, int kind)
{
    for (;;)
    {
        // Read in the buffer's place and copied once, into out.
        const Trn::Token& token = tokens.get();
        if (token.kind() == EndOfInput)
        {
            addEofAtLastToken(tokens);
            return false;
        }
        out.push_back(token);
        if (token.kind() == kind)
            return true;
    }
}

void Parser::collectStatementHead(Trn::TokenBuffer& tokens, std::vector<Trn::Token>& out)
{
    // The depths never go below 0: a stray ')' or ']' does not hide the ';'
    // that ends the statement.
    int parentheses = 0;
    int brackets = 0;
    // A "{" inside parentheses opens a lambda's body or a braced initializer
    // ("std::thread worker([] { run(); });"): nothing inside ends the head.
    int braces = 0;
    bool comma = false;
    if (out.capacity() < usualHeadTokens)
        out.reserve(usualHeadTokens);
    for (;;)
    {
        // Read in the buffer's place and copied once, into out.
        const Trn::Token& token = tokens.get();
        out.push_back(token);
        const bool topLevel = parentheses == 0 && brackets == 0;
        const int kind = token.kind();
        if (braces > 0 && !isEndKind(kind))
        {
            braces += kind == LBrace ? 1 : kind == RBrace ? -1 : 0;
            continue;
        }
        switch (kind)
        {
        case LBrace:
            if (parentheses > 0)
            {
                braces = 1;
                break;
            }
            return;
        case EndOfInput:
        case BadToken:
        case RBrace:
            return;
        case Semicolon:
            // No ';' stands inside a subscript or an array's bound: one there
            // ends the statement whose ']' is missing ("int a[3;"), where
            // reading on would take the rest of the file into its head.
            if (parentheses == 0)
                return;
            break;
        case Comma:
            if (topLevel)
                comma = true;
            break;
        case LParen:
            ++parentheses;
            break;
        case RParen:
            if (parentheses > 0)
                --parentheses;
            break;
        case LBracket:
            ++brackets;
            break;
        case RBracket:
            if (brackets > 0)
                --brackets;
            break;
        case Assign:
            if (topLevel && !comma)
                return;
            break;
        case KwPublic:
        case KwProtected:
        case KwPrivate:
            if (topLevel)
            {
                tokens.unget();
                return;
            }
            break;
        default:
            break;
        }
    }
}

} // namespace Cpp
