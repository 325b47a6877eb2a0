// Function-pointer declarations.

#include "Cpp_Parser.h"

#include "Cpp_FunctionPtrDeclNode.h"
#include "Cpp_IdNode.h"
#include "Cpp_ParameterListNode.h"
#include "Cpp_ParserHelpers.h"
#include "Cpp_TextNode.h"
#include "Cpp_TypeNode.h"
#include "Trn_TokenBuffer.h"

#include <memory>

namespace Cpp {

// Tokens before the first '(' become the type. That '(' starts the declarator, which ends at its
// matching ')' and becomes the id; the next outer '(' is read by parseParameterList. For "void
// (*fp)(int);" the type holds "void", and the id spans "(*fp)" with text ending in " )".
std::unique_ptr<FunctionPtrDeclNode> Parser::parseFunctionPtrDecl(Trn::TokenBuffer& decl)
{
    skipTrivia(decl);
    std::string text;
    Base::Position start = decl.peek(1).start();
    Base::Position end;
    int depth = 0;
    // Only the first group that returns to depth zero is the declarator.
    bool declaratorPending = true;
    std::unique_ptr<TypeNode> type;
    std::unique_ptr<IdNode> id;
    std::unique_ptr<ParameterListNode> parameters;
    auto append = [&](const Trn::Token& token) {
        text += ' ';
        text += token.text();
        end = token.end();
    };
    for (bool done = false; !done;)
    {
        skipTrivia(decl);
        const Trn::Token token = decl.get();
        const int kind = token.kind();
        if (isEndKind(kind))
        {
            addEofAtLastToken(decl);
            return nullptr;
        }
        if (kind == Semicolon)
        {
            addText("Expected \"(\" as part of pointer-to-function declaration. Got ';'", token.start());
            return nullptr;
        }
        if (kind == LParen && ++depth == 1)
        {
            // With the type already read, the declarator has closed, so this group holds the
            // parameters.
            if (type)
            {
                // The parameter list.
                decl.unget();
                parameters = parseParameterList(decl, false);
                done = true;
                continue;
            }
            // Everything before the first '(' is the type; the declarator
            // starts at this '('.
            type = std::make_unique<TypeNode>(text, start, end);
            text.clear();
            start = token.start();
            continue;
        }
        if (kind == RParen && --depth == 0 && declaratorPending)
        {
            // The declarator closes; an identifier after it belongs to it
            // ("(*fp) WINAPI"), though its range ends at the ')'.
            skipTrivia(decl);
            if (decl.peek(1).kind() == Identifier)
            {
                text += ' ';
                text += decl.get().text();
            }
            skipTrivia(decl);
            const Trn::Token next = decl.peek(1);
            // Only a ';' or a parameter list may follow the declarator.
            if (next.kind() != Semicolon && next.kind() != LParen)
            {
                addText("Expected \"(\" as part of pointer-to-function declaration. Got: " + std::string(next.text()),
                        positionOf(next));
                return nullptr;
            }
            text += " )";
            id = std::make_unique<IdNode>(text, start, token.end());
            declaratorPending = false;
            // A ';' right after the declarator leaves parameters null, and the ';' stays unread
            // for the check at the end.
            done = next.kind() == Semicolon;
            continue;
        }
        append(token);
    }

    std::unique_ptr<TextNode> qualifiers;
    skipTrivia(decl);
    // Only "const" or "volatile" starts the qualifiers, though parseCvQualifiers then takes any
    // function qualifier that follows.
    if (decl.peek(1).kind() == KwConst || decl.peek(1).kind() == KwVolatile)
        qualifiers = parseCvQualifiers(decl);
    auto node =
        owned(new FunctionPtrDeclNode(type.release(), id.release(), parameters.release(), qualifiers.release()));
    skipTrivia(decl);
    // A closing ';' is consumed and extends the node's end; without one, nothing more is read.
    if (decl.peek(1).kind() == Semicolon)
        node->setEnd(decl.get().end());
    return node;
}

} // namespace Cpp
