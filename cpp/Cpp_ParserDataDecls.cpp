// Data declarations: type, name and initializer or bit-field width.

#include "Cpp_Parser.h"

#include "Cpp_DataDeclNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_IdNode.h"
#include "Cpp_ParseErrorId.h"
#include "Cpp_ParserHelpers.h"
#include "Cpp_TypeNode.h"
#include "Trn_TokenBuffer.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Cpp {

namespace {

enum class HeadStop
{
    Terminator,      // ';' or an access keyword
    Assignment,      // '=', or the '{' of "T x{1, 2}"
    ConstructorCall, // '(' of "T x(1, 2)"
    BitField         // ':' of "int x : 3"
};

using TokenList = std::vector<Trn::Token>;

// The index of the first ',' outside all parentheses, brackets and angle
// brackets; the list's size when there is none. Inside parentheses a '<' or
// '>' compares ("cond< (N > 8), int >").
std::size_t firstTopLevelComma(const TokenList& tokens)
{
    int parentheses = 0;
    int brackets = 0;
    int angles = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i)
    {
        switch (tokens[i].kind())
        {
        case LParen:
            ++parentheses;
            break;
        case RParen:
            --parentheses;
            break;
        case LBracket:
            ++brackets;
            break;
        case RBracket:
            --brackets;
            break;
        case Less:
            angles += parentheses == 0 && !(angles > 0 && i > 0 && comparesAfter(tokens[i - 1].kind())) ? 1 : 0;
            break;
        case Greater:
        case ShiftRight:
            angles -= parentheses == 0 ? anglesClosedBy(tokens[i].kind(), angles) : 0;
            break;
        case Comma:
            if (parentheses == 0 && brackets == 0 && angles == 0)
                return i;
            break;
        default:
            break;
        }
    }
    return tokens.size();
}

// The index of the '(' that the ')' at index close closes; 0 when none
// does.
std::size_t matchingOpenParenthesis(const TokenList& tokens, std::size_t close)
{
    int depth = 0;
    for (std::size_t i = close; i > 0; --i)
    {
        const int kind = tokens[i].kind();
        depth += kind == RParen ? 1 : kind == LParen ? -1 : 0;
        if (depth == 0)
            return i;
    }
    return 0;
}

// The index of the '<' that opens the template argument list the token at
// index close ends ('>' or '>>'); 0 when none does.
std::size_t matchingOpenAngle(const TokenList& tokens, std::size_t close)
{
    int angles = 0;
    int parentheses = 0;
    std::size_t open = close;
    for (; open > 0; --open)
    {
        const int kind = tokens[open].kind();
        parentheses += kind == RParen ? 1 : kind == LParen ? -1 : 0;
        if (parentheses != 0)
            continue;
        if (kind == Less && !comparesAfter(tokens[open - 1].kind()) && --angles == 0)
            break;
        angles += anglesOpenedWalkingBack(kind);
    }
    return open;
}

// The lexer splits a qualified name after template arguments ("Holder<T>
// ::count" is the tokens Holder < T > ::count) and after a macro's call
// that gives a scope ("NS(util) ::Array"): from the piece at index i, the
// index of the name's first token, the template's or the macro's name.
std::size_t qualifiedNameStart(const TokenList& tokens, std::size_t i)
{
    while (i >= 2 && continuesQualifiedName(tokens[i]))
    {
        const int before = tokens[i - 1].kind();
        std::size_t open = 0;
        if (before == RParen)
            open = matchingOpenParenthesis(tokens, i - 1);
        else if (anglesOpenedWalkingBack(before) > 0)
            open = matchingOpenAngle(tokens, i - 1);
        if (open == 0 || tokens[open - 1].kind() != Identifier)
            return i;
        i = open - 1;
    }
    return i;
}

// Going back from before index end, the declared name: the first identifier
// met outside array bounds and template arguments, with the template
// arguments it is qualified by. 0 when the walk reaches the list's first
// token.
std::size_t declaredNameIndex(const TokenList& tokens, std::size_t end)
{
    int brackets = 0;
    int angles = 0;
    int parentheses = 0;
    for (std::size_t i = end; i-- > 1;)
    {
        const int kind = tokens[i].kind();
        parentheses += kind == RParen ? 1 : kind == LParen ? -1 : 0;
        // "cond< (N > 8) >": a '>' inside parentheses compares; a '>>' in
        // an array's bound shifts ("buffer[SIZE >> 3]").
        const bool countsAngles = parentheses <= 0 && (kind != ShiftRight || brackets <= 0);
        if (kind == RBracket)
            ++brackets;
        else if (kind == LBracket)
            --brackets;
        else if (kind == Less && countsAngles && !(angles > 0 && comparesAfter(tokens[i - 1].kind())))
            --angles;
        else if (const int opened = anglesOpenedWalkingBack(kind))
            angles += countsAngles ? opened : 0;
        else if (kind == Identifier && brackets <= 0 && angles <= 0)
            return qualifiedNameStart(tokens, i);
    }
    return 0;
}

// "(*rows)[2]", "(&cells)[4]", "(*get)(int)", "(Foo::*pm)(int)": the
// parentheses around the name and its marks are the declarator's. The
// index of their '(' when they hold the name at index name; name when
// they do not.
std::size_t declaratorGroupStart(const TokenList& tokens, std::size_t name)
{
    std::size_t i = name;
    while (i > 0 && isPointerOrReferenceMark(tokens[i - 1].kind()))
        --i;
    if (i == name)
        return name;
    // A class's scope ("Foo::") or a calling convention before the marks.
    if (i > 1 && tokens[i - 1].kind() == Identifier)
        --i;
    return i > 0 && tokens[i - 1].kind() == LParen ? i - 1 : name;
}

// The index of the "__attribute__" whose parenthesised argument ends just
// before index end ("channel __attribute__((init_priority(101)))"); end
// when there is none. The attribute trails the declared name.
std::size_t placeBeforeAttribute(const TokenList& tokens, std::size_t end)
{
    if (end < 2 || tokens[end - 1].kind() != RParen)
        return end;
    int depth = 0;
    for (std::size_t i = end; i-- > 1;)
    {
        depth += tokens[i].kind() == RParen ? 1 : tokens[i].kind() == LParen ? -1 : 0;
        if (depth == 0)
            return tokens[i - 1].text() == "__attribute__" ? i - 1 : end;
    }
    return end;
}

// A bit-field "unsigned a : 1" splits into the leading type and modifier
// keywords, and the last token as name; "T : 3" is a type without a name.
// The index where the name starts (the list's size when there is none).
std::size_t bitFieldNameIndex(const TokenList& gathered)
{
    std::size_t i = 0;
    while (i < gathered.size()
           && (isIntegralTypeKeyword(gathered[i].kind()) || isDeclModifierKeyword(gathered[i].kind())))
        ++i;
    const std::size_t left = gathered.size() - i;
    if (left == 0 || (left == 1 && i == 0))
        return gathered.size();
    return gathered.size() - 1;
}

// Appends a blank and the token's text; the initializer texts are built
// this way, so "= 1 , b = 2" keeps one blank between tokens.
void appendToken(std::string& text, const Trn::Token& token)
{
    text += ' ';
    text += token.text();
}

// Operators that stand in no type outside brackets: "STD cout << a << b;"
// and "x.y z;" are expressions. Not "*", "&", "&&", "::" or "~", nor the
// "^" and "%" of C++/CLI handles.
bool isOperatorOfExpressionsOnly(int kind)
{
    switch (kind)
    {
    case ShiftLeft: case Dot: case Arrow: case Plus: case Minus: case Slash: case PlusPlus: case MinusMinus:
    case Not: case Equal: case NotEqual: case LessEqual: case GreaterEqual: case OrOr: case Question:
        return true;
    default:
        return false;
    }
}

// A token that no declaration's type holds outside parentheses, brackets
// and template arguments: an operator of expressions only, or a string or
// character literal other than the linkage after "extern"
// ("DEPRECATED(\"use g\") int f;" holds its literal in parentheses). Read
// as type words, an expression statement was laid out as a declaration,
// and a literal was parted from a suffix written on it ("int \"x\"_r").
bool typeHoldsExpressionToken(const Trn::Token* first, const Trn::Token* name)
{
    int depth = 0;
    int angles = 0;
    for (const Trn::Token* token = first; token != name; ++token)
    {
        const int kind = token->kind();
        depth += kind == LParen || kind == LBracket ? 1 : kind == RParen || kind == RBracket ? -1 : 0;
        if (depth != 0)
            continue;
        if (kind == Less)
            ++angles;
        else if (kind == Greater || kind == ShiftRight)
            angles = std::max(angles - (kind == Greater ? 1 : 2), 0);
        else if (angles == 0 && isOperatorOfExpressionsOnly(kind))
            return true;
        else if (angles == 0 && (kind == StringLiteral || kind == CharLiteral)
                 && (token == first || (token - 1)->kind() != KwExtern))
            return true;
    }
    return false;
}

} // namespace

std::unique_ptr<DataDeclNode> Parser::parseDataDeclHead(Trn::TokenBuffer& decl, bool bitFieldsAllowed)
{
    TokenList& gathered = dataDeclHead_;
    gathered.clear();
    int parentheses = 0;
    int brackets = 0;
    // Template arguments may hold a function type, "function<void (int)>":
    // its '(' opens no constructor-style initializer.
    int angles = 0;
    int previousKind = EndOfInput;
    bool parametersFollow = false;
    // Where the parameters after a function's declarator start; the name
    // is not among them.
    std::size_t parameterList = std::string::npos;
    HeadStop stop = HeadStop::Terminator;
    for (bool gathering = true; gathering;)
    {
        const Trn::Token token = decl.get();
        const int kind = token.kind();
        const bool topLevel = parentheses == 0 && brackets == 0;
        if (isEndKind(kind))
            return nullptr;

        bool stops = false;
        switch (kind)
        {
        case Semicolon:
        case KwPublic:
        case KwProtected:
        case KwPrivate:
            stops = true;
            break;
        case Colon:
            if (topLevel && angles == 0 && bitFieldsAllowed && startsBitFieldWidth(peekPastTrivia(decl).kind()))
            {
                stops = true;
                stop = HeadStop::BitField;
            }
            break;
        case Less:
            if (topLevel && !(angles > 0 && comparesAfter(previousKind)))
                ++angles;
            break;
        case Greater:
        case ShiftRight:
            if (topLevel && angles > 0)
                angles -= anglesClosedBy(kind, angles);
            break;
        case LParen:
            if (topLevel && angles == 0)
            {
                // "char* (*name)(int)": the first parentheses hold the
                // declarator, the next ones the parameters of the function
                // it points at; neither holds a constructor's arguments.
                const bool opensGroup = !parametersFollow && opensFunctionDeclarator(decl);
                if (!opensGroup && !parametersFollow && previousKind != Star
                    && !callBelongsToDeclarator(gathered, gathered.size() - 1, decl))
                {
                    stops = true;
                    stop = HeadStop::ConstructorCall;
                    break;
                }
                if (parametersFollow)
                    parameterList = gathered.size();
                parametersFollow = opensGroup;
            }
            ++parentheses;
            break;
        case RParen:
            --parentheses;
            break;
        case Assign:
            if (topLevel)
            {
                stops = true;
                stop = HeadStop::Assignment;
            }
            break;
        case LBrace:
            if (topLevel && angles == 0)
            {
                stops = true;
                stop = HeadStop::Assignment;
            }
            break;
        case LBracket:
            ++brackets;
            break;
        case RBracket:
            --brackets;
            break;
        default:
            break;
        }
        if (stops)
        {
            decl.unget();
            gathering = false;
        }
        else
            gathered.push_back(token);
        previousKind = kind;
    }
    if (gathered.empty())
        return nullptr;

    // The type is the tokens before the name, the name the tokens from it on.
    std::size_t nameIndex = 0;
    if (stop == HeadStop::BitField)
        nameIndex = bitFieldNameIndex(gathered);
    else
    {
        const std::size_t comma = firstTopLevelComma(gathered);
        if (comma == 0)
            return nullptr;
        nameIndex = declaredNameIndex(gathered, placeBeforeAttribute(gathered, std::min(comma, parameterList)));
        // "ALIGNED16(zero)": the macro's call that wraps the name is the
        // declarator.
        if (nameIndex >= 2 && comma == gathered.size() && nameIndex + 2 == gathered.size()
            && gathered[nameIndex - 1].kind() == LParen && gathered[nameIndex - 2].kind() == Identifier
            && gathered.back().kind() == RParen)
            nameIndex -= 2;
        else
            nameIndex = declaratorGroupStart(gathered, nameIndex);
    }
    // Not a declaration the grammar knows.
    const auto kindAt = [&gathered](int n) {
        return n < static_cast<int>(gathered.size()) ? gathered[static_cast<std::size_t>(n)].kind() : EndOfInput;
    };
    if (startsStructuredBinding(kindAt))
        return nullptr;
    const Trn::Token* const first = gathered.data();
    const Trn::Token* const name = first + nameIndex;
    const Trn::Token* const last = first + gathered.size();
    if (typeHoldsExpressionToken(first, name))
        return nullptr;

    std::unique_ptr<TypeNode> typeNode;
    if (name != first)
        typeNode = std::make_unique<TypeNode>(joinTokenTexts(first, name), first->start(), (name - 1)->end());
    std::unique_ptr<IdNode> idNode;
    const std::string nameText = joinTokenTexts(name, last);
    if (!nameText.empty())
        idNode = std::make_unique<IdNode>(nameText, name->start(), (last - 1)->end());

    // "f<int>(x);" is a call, not a declaration.
    if (stop == HeadStop::ConstructorCall && !typeNode)
        return nullptr;
    return owned(new DataDeclNode(typeNode.release(), idNode.release()));
}

std::unique_ptr<DataDeclNode> Parser::parseDataDecl(Trn::TokenBuffer& decl, Trn::TokenBuffer& tokens,
                                                    bool bitFieldsAllowed)
{
    std::unique_ptr<DataDeclNode> node = parseDataDeclHead(decl, bitFieldsAllowed);
    if (!node)
        return nullptr;
    const Trn::Token stopper = decl.get();
    switch (stopper.kind())
    {
    case Semicolon:
        node->setEnd(stopper.start());
        return node;
    case Assign:
    case LBrace:
        return readAssignedInitializer(std::move(node), stopper, decl, tokens);
    case LParen:
        return readConstructorInitializer(std::move(node), stopper, decl, tokens);
    case Colon:
        return readBitFieldWidth(std::move(node), stopper, decl, tokens);
    default:
        // An access keyword: it is still the next token of the stream.
        return node;
    }
}

std::unique_ptr<DataDeclNode> Parser::readAssignedInitializer(std::unique_ptr<DataDeclNode> node,
                                                              const Trn::Token& first, Trn::TokenBuffer& decl,
                                                              Trn::TokenBuffer& tokens)
{
    // The joined texts, in the room parseExprStatement keeps (the node
    // copies them).
    std::string& text = statementText_;
    text.assign(first.text());
    Base::Position end;
    if (!readInitializerRest(first.kind(), decl, tokens, text, end))
        return nullptr;
    node->setExpr(new ExprNode(text, first.start(), end));
    return node;
}

bool Parser::readInitializerRest(int firstKind, Trn::TokenBuffer& decl, Trn::TokenBuffer& tokens, std::string& text,
                                 Base::Position& end)
{
    // A ';' inside braces ends a statement of a lambda's body, not the
    // declaration.
    int braces = firstKind == LBrace ? 1 : 0;
    for (;;)
    {
        // The rest of the head list first (gathered there when a ','
        // preceded the '='), then the stream.
        skipTrivia(decl);
        const bool fromList = decl.peek(1).kind() != EndOfInput;
        Trn::TokenBuffer& source = fromList ? decl : tokens;
        skipTrivia(source);
        const Trn::Token& token = source.get();
        braces += token.kind() == LBrace ? 1 : token.kind() == RBrace && braces > 0 ? -1 : 0;
        if (token.kind() == Semicolon && braces == 0)
        {
            end = token.end();
            return true;
        }
        if (!fromList && isEndKind(token.kind()))
        {
            addEofAtLastToken(tokens);
            return false;
        }
        appendToken(text, token);
    }
}

std::unique_ptr<DataDeclNode> Parser::readConstructorInitializer(std::unique_ptr<DataDeclNode> node,
                                                                 const Trn::Token& open, Trn::TokenBuffer& decl,
                                                                 Trn::TokenBuffer& tokens)
{
    std::string& text = statementText_;
    text.assign("(");
    int depth = 1;
    // A ';' inside braces ends a statement of a lambda's body.
    int braces = 0;
    for (;;)
    {
        skipTrivia(decl);
        const Trn::Token& token = decl.get();
        if (token.kind() == LBrace && depth == 0 && braces == 0)
        {
            appendToken(text, token);
            Base::Position end;
            if (!readInitializerRest(LBrace, decl, tokens, text, end))
                return nullptr;
            node->setExpr(new ExprNode(text, open.start(), end));
            return node;
        }
        braces += token.kind() == LBrace ? 1 : token.kind() == RBrace && braces > 0 ? -1 : 0;
        switch (token.kind())
        {
        case LParen:
            ++depth;
            appendToken(text, token);
            break;
        case RParen:
            --depth;
            appendToken(text, token);
            break;
        case Less:
        case Greater:
            break;
        case Semicolon:
            if (braces > 0)
            {
                appendToken(text, token);
                break;
            }
            if (depth != 0)
            {
                addError(UnexpectedSemicolon, token.start());
                return nullptr;
            }
            node->setExpr(new ExprNode(text, open.start(), token.end()));
            return node;
        default:
            if (isEndKind(token.kind()))
            {
                addEofAtLastToken(decl);
                return nullptr;
            }
            appendToken(text, token);
        }
    }
}

std::unique_ptr<DataDeclNode> Parser::readBitFieldWidth(std::unique_ptr<DataDeclNode> node, const Trn::Token& colon,
                                                        Trn::TokenBuffer& decl, Trn::TokenBuffer& tokens)
{
    std::string text = ":";
    // Reads one token that must be of an expected kind and appends it; false
    // after the diagnostic when it is not.
    auto expect = [&](bool (*fits)(int), const char* expected) {
        skipTrivia(decl);
        const Trn::Token token = decl.get();
        if (!fits(token.kind()))
        {
            addText(std::string("Bad looking bitfield. Expected ") + expected + ". Got: '" + std::string(token.text()) + "'.",
                    positionOf(token));
            return false;
        }
        appendToken(text, token);
        return true;
    };
    auto readWidth = [&]() {
        const int first = peekPastTrivia(decl).kind();
        if (!expect(startsBitFieldWidth, "a constant expression"))
            return false;
        readRestOfWidth(decl, first, text);
        return true;
    };
    auto isName = [](int kind) { return kind == Identifier; };
    auto isColon = [](int kind) { return kind == Colon; };

    if (!readWidth())
        return nullptr;
    for (;;)
    {
        skipTrivia(decl);
        const Trn::Token token = decl.get();
        if (token.kind() == Semicolon)
        {
            node->setExpr(new ExprNode(text, colon.start(), token.end()));
            return node;
        }
        if (token.kind() == Assign || token.kind() == LBrace)
        {
            appendToken(text, token);
            Base::Position end;
            if (!readInitializerRest(token.kind(), decl, tokens, text, end))
                return nullptr;
            node->setExpr(new ExprNode(text, colon.start(), end));
            return node;
        }
        if (token.kind() != Comma)
        {
            addError(ExpectedSemicolonParenOrAssign, positionOf(decl.get()));
            return nullptr;
        }
        // A further bit-field of the same declaration: ", name : width".
        appendToken(text, token);
        if (!expect(isName, "an Identifier") || !expect(isColon, "':'") || !readWidth())
            return nullptr;
    }
}

void Parser::readRestOfWidth(Trn::TokenBuffer& decl, int firstKind, std::string& text)
{
    // Parentheses and brackets hold any ',' of a call or a subscript;
    // template arguments hold those of "traits<A, B>::width".
    int depth = firstKind == LParen ? 1 : 0;
    int angles = 0;
    int previousKind = firstKind;
    for (;;)
    {
        const int kind = peekPastTrivia(decl).kind();
        const bool outside = depth == 0;
        // Two values in a row ("x : y z") make no expression: the width
        // ends before the second.
        const bool juxtaposed = (previousKind == Identifier || previousKind == Number)
                                && (kind == Identifier || kind == Number);
        // A '=' or '{' opens a default member initializer.
        const bool initializer = kind == Assign || kind == LBrace;
        if (isEndKind(kind)
            || (outside && (kind == Semicolon || (kind == Comma && angles == 0) || juxtaposed || initializer)))
            return;
        depth += kind == LParen || kind == LBracket ? 1 : kind == RParen || kind == RBracket ? -1 : 0;
        if (outside && kind == Less && !comparesAfter(previousKind))
            ++angles;
        else if (outside && (kind == Greater || kind == ShiftRight))
            angles -= anglesClosedBy(kind, angles);
        skipTrivia(decl);
        appendToken(text, decl.get());
        previousKind = kind;
    }
}

} // namespace Cpp
