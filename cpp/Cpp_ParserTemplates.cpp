// Template heads and access labels.

#include "Cpp_Parser.h"

#include "Cpp_AccessSpecNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_KeywordNode.h"
#include "Cpp_ParameterListNode.h"
#include "Cpp_ParseErrorId.h"
#include "Cpp_ParserHelpers.h"
#include "Cpp_TemplateNode.h"
#include "Trn_TokenBuffer.h"

#include <memory>

namespace Cpp {

// Reads 'template' and then sets one out parameter: head when a '<' follows, instantiation
// otherwise. If the keyword is missing, it reports it, puts the token back and sets neither.
void Parser::parseTemplateHead(Trn::TokenBuffer& tokens, std::unique_ptr<TemplateNode>& head,
                               std::unique_ptr<ExprNode>& instantiation)
{
    skipTrivia(tokens);
    const Trn::Token keyword = tokens.get();
    if (keyword.kind() != KwTemplate)
    {
        addText("Expected the keyword 'template'. Got: " + std::string(keyword.text()), positionOf(keyword));
        tokens.unget();
        return;
    }
    skipTrivia(tokens);
    // Trivia was just skipped, so peek(1) is the first real token after the keyword.
    if (tokens.peek(1).kind() == Less)
    {
        auto keywordNode = std::make_unique<KeywordNode>(KwTemplate, keyword.start(), keyword.end());
        std::unique_ptr<ParameterListNode> parameters = parseParameterList(tokens, true);
        // Releasing hands both nodes to the TemplateNode, which then owns them.
        head = owned(new TemplateNode(keywordNode.release(), parameters.release()));
        return;
    }
    // An explicit instantiation, "template class X<int>;": one statement.
    tokens.unget(keyword);
    // With the keyword back in the buffer, the statement parse reads the whole "template ...;"
    // from its start.
    instantiation = parseExprStatement(tokens);
}

// Returns the code from accessOfKeyword, or 4 for a plain label; 0 means neither, so the token
// goes back and null is returned. Example: "public slots:" takes 'public', finds one word and then
// ':', reads through the ':' and yields 4, while "public:" finds no words and keeps public's code.
std::unique_ptr<AccessSpecNode> Parser::parseAccessSpec(Trn::TokenBuffer& tokens)
{
    skipTrivia(tokens);
    const Trn::Token keyword = tokens.get();
    int access = accessOfKeyword(keyword.kind());
    // An identifier with a ':' after it, past trivia, is a label such as "done:".
    if (access == 0 && keyword.kind() == Identifier && peekPastTrivia(tokens).kind() == Colon)
        access = 4;
    if (access == 0)
    {
        tokens.unget();
        addError(ExpectedAccessSpecifier, positionOf(keyword));
        return nullptr;
    }

    Base::Position end = keyword.end();
    bool plainLabel = false;
    if (access == 4)
    {
        skipTrivia(tokens);
        // This takes the ':' that the check above saw, so the label ends after it.
        end = tokens.get().end();
    }
    else
    {
        // Words between the keyword and the ':' make a plain label
        // ("public slots:"). Without a ':' after them the tokens stay for the
        // caller, and the label ends at the keyword.
        int n = 1;
        int words = 0;
        // n stops at the first token that is neither an identifier nor trivia.
        for (;; ++n)
        {
            const int kind = tokens.peek(n).kind();
            if (kind == Identifier)
                ++words;
            else if (!isTriviaKind(kind))
                break;
        }
        if (tokens.peek(n).kind() == Colon)
        {
            for (;;)
            {
                skipTrivia(tokens);
                const Trn::Token token = tokens.get();
                if (token.kind() == Colon)
                {
                    end = token.end();
                    break;
                }
                if (token.kind() != Identifier)
                {
                    tokens.unget();
                    break;
                }
            }
            plainLabel = words > 0;
        }
        else
        {
            const Trn::Token found = peekPastTrivia(tokens);
            addText("Expected ':' Found: " + std::string(found.text()), positionOf(found));
        }
    }
    // A label made of words after the keyword gets the same code, 4, as an identifier label.
    return std::make_unique<AccessSpecNode>(plainLabel ? 4 : access, keyword.start(), end);
}

} // namespace Cpp
