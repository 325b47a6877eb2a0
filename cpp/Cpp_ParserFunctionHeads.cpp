// Function heads: return type, name, parameters, qualifiers, exception
// specification and pure specifier.

#include "Cpp_Parser.h"

#include "Cpp_CommentNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_FunctionHeadNode.h"
#include "Cpp_FunctionReturnNode.h"
#include "Cpp_IdNode.h"
#include "Cpp_ParameterListNode.h"
#include "Cpp_ParseErrorId.h"
#include "Cpp_ParserHelpers.h"
#include "Cpp_PreprocDirectiveNode.h"
#include "Cpp_TextNode.h"
#include "Trn_TokenBuffer.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Cpp {

namespace {

// How the first token of a function's name is found from its last one.
enum class NameRule
{
    Literal,        // a string literal names itself
    Plain,          // a plain or qualified name, or "operator int"
    Subscript,      // "operator []", "operator new []"
    Call,           // "operator ( )"
    AngleClose,     // "operator >" or a template-id "f < int >"
    OperatorSymbol, // "operator +", "operator char *"
    None
};

NameRule nameRuleOf(int kind)
{
    switch (kind)
    {
    case StringLiteral:
        return NameRule::Literal;
    case KwConst:
    case Identifier:
        return NameRule::Plain;
    case RBracket:
        return NameRule::Subscript;
    case RParen:
        return NameRule::Call;
    case Greater:
        return NameRule::AngleClose;
    case Comma:
    case Assign:
    case Star:
    case Amp:
    case Slash:
    case Plus:
    case Minus:
    case Not:
    case Tilde:
    case Arrow:
    case PlusPlus:
    case MinusMinus:
    case Percent:
    case ShiftLeft:
    case ShiftRight:
    case Less:
    case LessEqual:
    case GreaterEqual:
    case Equal:
    case NotEqual:
    case Caret:
    case Pipe:
    case AndAnd:
    case OrOr:
    case Question:
    case ArrowStar:
    case KwNew:
    case KwDelete:
        return NameRule::OperatorSymbol;
    default:
        if (namesFundamentalType(kind))
            return NameRule::Plain;
        if (kind >= StarAssign && kind <= PipeAssign)
            return NameRule::OperatorSymbol;
        return NameRule::None;
    }
}

// The code place before look-ahead place last, trivia skipped; 0 when
// there is none.
int placeOfCodeBefore(Trn::TokenBuffer& tokens, int last)
{
    int place = last - 1;
    while (place > 0 && isTriviaKind(tokens.peek(place).kind()))
        --place;
    return place;
}

// "int (max)(int a, int b)": the ')' at look-ahead place last closes a
// name in parentheses after the return type, which is the function's name;
// first is then the place of its '('. A word right against the '(' makes
// the group a macro's call (see namedByCall).
bool namedInParentheses(Trn::TokenBuffer& decl, int last, int& first)
{
    const int name = placeOfCodeBefore(decl, last);
    const int open = name == 0 ? 0 : placeOfCodeBefore(decl, name);
    if (open <= 1 || decl.peek(name).kind() != Identifier || decl.peek(open).kind() != LParen)
        return false;
    const Trn::Token before = decl.peek(placeOfCodeBefore(decl, open));
    if (opensMacroCall(before, decl.peek(open)))
        return false;
    first = open;
    return true;
}

// "DEPRECATED(Widget)()", "virtual STDMETHOD(Release)(void)", "int
// BLAS_FUNC(axpy)(int n)": the ')' at look-ahead place last closes the call
// of a macro, and the call names the function; first is then the macro's
// word's place. A group after a keyword or a bracket is no call.
bool namedByCall(Trn::TokenBuffer& decl, int last, int& first)
{
    int depth = 0;
    for (int place = last; place > 0; --place)
    {
        const int kind = decl.peek(place).kind();
        depth += kind == RParen ? 1 : kind == LParen ? -1 : 0;
        if (depth == 0)
        {
            const int word = placeOfCodeBefore(decl, place);
            if (word == 0 || decl.peek(word).kind() != Identifier)
                return false;
            first = word;
            return true;
        }
    }
    return false;
}

// "_exit [[noreturn]] (int)": when the tokens up to look-ahead place last
// are an attribute "[[...]]", the place of the last code before it, which
// ends the function's name; last itself otherwise.
int placeBeforeAttribute(Trn::TokenBuffer& tokens, int last)
{
    const int inner = placeOfCodeBefore(tokens, last);
    if (inner == 0 || tokens.peek(last).kind() != RBracket || tokens.peek(inner).kind() != RBracket)
        return last;
    // The inner pair's '[' must follow the outer one's.
    int depth = 0;
    for (int place = inner; place > 0; place = placeOfCodeBefore(tokens, place))
    {
        const int kind = tokens.peek(place).kind();
        if (kind == RBracket)
            ++depth;
        else if (kind == LBracket && --depth == 0)
        {
            const int outer = placeOfCodeBefore(tokens, place);
            const bool opensAttribute = outer > 0 && tokens.peek(outer).kind() == LBracket;
            return opensAttribute ? placeOfCodeBefore(tokens, outer) : last;
        }
    }
    return last;
}

// The texts of the tokens at look-ahead positions first through last,
// trivia left out, one blank between two.
std::string joinedTexts(Trn::TokenBuffer& tokens, int first, int last)
{
    std::string text;
    for (int i = first; i <= last; ++i)
    {
        const Trn::Token& token = tokens.peek(i);
        if (isTriviaKind(token.kind()))
            continue;
        if (!text.empty())
            text += ' ';
        text += token.text();
    }
    return text;
}

} // namespace

bool Parser::isFunctionsOwnHead(const Trn::Token& first, int second) const
{
    if (second != LParen || first.kind() == KwOperator)
        return true;
    return first.kind() == Identifier
        && (namesConstructorOrDestructor(first.text()) || (!constructorName_.empty() && first.text() == constructorName_));
}

std::unique_ptr<FunctionHeadNode> Parser::parseFunctionHead(Trn::TokenBuffer& decl)
{
    skipTrivia(decl);

    // Step 1: look ahead, consuming nothing, for the parameter list's '('.
    // The last '(' at depth 0 before the end of the head is it.
    const bool ownHead = isFunctionsOwnHead(decl.peek(1), decl.peek(2).kind());
    int parentheses = 0;
    int angles = 0;
    // The angles open before the outermost '(': its ')' brings them back,
    // whatever its '<' and '>' were ("E<(N > 1) && C, T>::type f()").
    int anglesOutsideParentheses = 0;
    // An attribute's brackets ("[[deprecated("why"), gnu::cold]]") hold
    // neither the parameter list nor the head's end.
    int brackets = 0;
    int open = 1;
    bool found = false;
    bool throwSeen = false;
    // Specifiers that trail the head ("noexcept", "GUARDED_BY(mu)") may
    // hold parentheses, which are no parameter list.
    bool trailingSeen = false;
    // The group open at depth 0 may be the parameter list; after it closes,
    // its qualifiers may follow.
    bool candidateGroup = false;
    bool afterParameters = false;
    Base::Position headEnd;
    // The kind, place and text of the last token looked at that is no
    // comment or preprocessor line.
    int previousKind = EndOfInput;
    Base::Position previousStart;
    Base::Position previousEnd;
    bool previousIsPrefixWord = false;
    for (int i = 1;; ++i)
    {
        const int kind = decl.peek(i).kind();
        if (isEndKind(kind))
        {
            if (found)
                break;
            addError(UnexpectedEof, previousKind == EndOfInput ? positionOf(decl.peek(i)) : previousStart);
            return nullptr;
        }
        if (isTriviaKind(kind))
            continue;
        if (afterParameters && parentheses == 0)
        {
            // After a macro's call alone ("EXTERN(void) jpeg_abort
            // JPP((j_common_ptr cinfo));") the parameters may follow in a
            // further call.
            const bool afterCallAlone = !ownHead && open == placeOfCode(decl, 2);
            const bool wrappedParametersFollow = afterCallAlone && endsReturnTypeBeforeWrappedParameters(decl, i);
            trailingSeen = trailingSeen
                || (!wrappedParametersFollow && startsTrailingSpecifier(decl, i, previousEnd, ownHead));
            afterParameters = isFunctionQualifier(kind);
        }
        // Looked at after the look-ahead above, which may have moved it.
        const Trn::Token& token = decl.peek(i);
        const bool afterOperator = previousKind == KwOperator;
        bool stop = false;
        switch (kind)
        {
        case Less:
            if (!afterOperator && !(angles > 0 && comparesAfter(previousKind)))
                ++angles;
            break;
        case Greater:
        case ShiftRight:
            if (!afterOperator && angles != 0)
                angles -= anglesClosedBy(kind, angles);
            break;
        case LParen:
            if (afterOperator)
            {
                // "operator()": the pair is part of the name. (The peek
                // may move the token looked at.)
                const Base::Position at = token.start();
                if (decl.peek(i + 1).kind() != RParen)
                {
                    addText("Expected ')'. As part of overloaded function call operator.", at);
                    return nullptr;
                }
                ++i;
                const Trn::Token& close = decl.peek(i);
                previousKind = close.kind();
                previousStart = close.start();
                previousEnd = close.end();
                previousIsPrefixWord = false;
                continue;
            }
            if (parentheses == 0)
                anglesOutsideParentheses = angles;
            if (parentheses == 0 && brackets == 0)
            {
                // The argument of "__declspec(...)" and the like is part of
                // the prefix.
                candidateGroup = !throwSeen && !trailingSeen && !previousIsPrefixWord;
                if (candidateGroup)
                {
                    open = i;
                    found = true;
                }
            }
            ++parentheses;
            break;
        case RParen:
            if (parentheses > 0 && --parentheses == 0)
            {
                // Among template arguments the group is no parameter list,
                // and no qualifier follows it.
                angles = anglesOutsideParentheses;
                afterParameters = candidateGroup && angles == 0;
            }
            break;
        case Colon:
        case LBrace:
            stop = parentheses == 0;
            break;
        case Semicolon:
            if (parentheses == 0)
            {
                headEnd = token.start();
                stop = true;
            }
            break;
        case LBracket:
            ++brackets;
            break;
        case RBracket:
            brackets = std::max(brackets - 1, 0);
            break;
        case Comma:
            if (parentheses == 0 && angles == 0 && brackets == 0 && !afterOperator)
            {
                headEnd = token.start();
                stop = true;
            }
            break;
        case KwThrow:
            throwSeen = true;
            break;
        default:
            break;
        }
        if (stop)
            break;
        previousKind = kind;
        previousStart = token.start();
        previousEnd = token.end();
        previousIsPrefixWord = kind == Identifier && declarationPrefixWords.count(token.text()) != 0;
    }

    // Step 2: the name, back from the token before the '('; an attribute
    // that trails it goes with it.
    const int last = placeOfCodeBefore(decl, open);
    const int nameLast = last == 0 ? 0 : placeBeforeAttribute(decl, last);
    if (nameLast == 0)
    {
        // Nothing before the '(': the diagnostic stands at the '('.
        addText("Expected function name. Got: ", decl.peek(open).start());
        return nullptr;
    }
    int first = nameLast;
    if (!findFunctionNameStart(decl, nameLast, first))
        return nullptr;
    const Trn::Token lastToken = decl.peek(last);
    auto id = std::make_unique<IdNode>(joinedTexts(decl, first, last), decl.peek(first).start(), lastToken.end());

    // Step 3: everything before the name is the return type.
    std::unique_ptr<FunctionReturnNode> returnType;
    int begin = 1;
    while (begin < first && isTriviaKind(decl.peek(begin).kind()))
        ++begin;
    if (begin < first)
        returnType = std::make_unique<FunctionReturnNode>(joinedTexts(decl, begin, first - 1),
                                                          decl.peek(begin).start(), decl.peek(first - 1).end());

    // Step 4: consume up to the '(' and read the rest in order.
    for (int i = 1; i < open; ++i)
        decl.get();
    std::unique_ptr<ParameterListNode> parameters;
    skipTrivia(decl);
    if (decl.peek(1).kind() == LParen)
        parameters = parseParameterList(decl, false, returnType == nullptr);
    std::unique_ptr<TextNode> qualifiers;
    skipTrivia(decl);
    if (isFunctionQualifier(decl.peek(1).kind()))
        qualifiers = parseCvQualifiers(decl);
    const Base::Position endBefore =
        qualifiers ? qualifiers->getEnd() : parameters ? parameters->getEnd() : Base::Position();
    bool failed = false;
    std::unique_ptr<ExprNode> exceptionSpec = parseTrailingSpecifiers(decl, endBefore, ownHead, failed);
    if (failed)
        return nullptr;
    std::unique_ptr<ExprNode> pureSpecifier;
    skipTrivia(decl);
    if (decl.peek(1).kind() == Assign)
        pureSpecifier = parsePureSpecifier(decl);

    auto head = owned(new FunctionHeadNode(returnType.release(), id.release(), parameters.release(),
                                           qualifiers.release(), exceptionSpec.release(), pureSpecifier.release()));
    if (headEnd != Base::Position())
        head->setEnd(headEnd);
    return head;
}

bool Parser::findFunctionNameStart(Trn::TokenBuffer& decl, int last, int& first)
{
    const Trn::Token lastToken = decl.peek(last);
    // Examines the tokens before the name's last one, nearest first, for
    // "operator"; stoppedAt is where the look stopped.
    int stoppedAt = 1;
    auto lookBackForOperator = [&]() {
        for (int p = last - 1; p >= 1; --p)
        {
            stoppedAt = p;
            const int kind = decl.peek(p).kind();
            if (kind == KwOperator)
                return true;
            if (isEndKind(kind))
                return false;
        }
        return false;
    };
    auto extended = [&](int position) {
        findQualifiedNameStart(decl, position);
        return position;
    };
    // A template-id: the name begins just before the '<' that the last
    // token closes.
    auto templateIdStart = [&]() {
        int level = anglesOpenedWalkingBack(lastToken.kind());
        for (int i = last - 1; i >= 2; --i)
        {
            const int kind = decl.peek(i).kind();
            if (kind == Less && --level == 0)
            {
                first = extended(i - 1);
                return true;
            }
            level += anglesOpenedWalkingBack(kind);
        }
        addText("Expected \"<\".", lastToken.start());
        return false;
    };
    auto expectedOperator = [&](int position) {
        addText("Expected \"operator\". Got: " + std::string(decl.peek(position).text()), lastToken.start());
        return false;
    };

    switch (nameRuleOf(lastToken.kind()))
    {
    case NameRule::Literal:
        first = last;
        return true;
    case NameRule::Plain:
        if (last < 2)
            first = last;
        else if (lookBackForOperator())
            first = stoppedAt > 1 ? extended(stoppedAt) : stoppedAt;
        else
            first = extended(last);
        return true;
    case NameRule::Subscript: {
        if (decl.peek(last - 1).kind() != LBracket || last - 1 < 3)
        {
            addText("Expected [.", lastToken.start());
            return false;
        }
        int p = last - 2;
        if (decl.peek(p).kind() == KwNew || decl.peek(p).kind() == KwDelete)
            --p;
        if (decl.peek(p).kind() != KwOperator || p < 2)
            return expectedOperator(p);
        first = extended(p);
        return true;
    }
    case NameRule::Call:
        if (namedInParentheses(decl, last, first) || namedByCall(decl, last, first))
            return true;
        if (decl.peek(last - 1).kind() != LParen || last - 1 < 3)
        {
            addText("Expected (.", lastToken.start());
            return false;
        }
        if (decl.peek(last - 2).kind() != KwOperator || last - 2 < 2)
            return expectedOperator(last - 2);
        first = extended(last - 2);
        return true;
    case NameRule::AngleClose:
        if (lookBackForOperator())
        {
            first = stoppedAt > 1 ? extended(stoppedAt) : stoppedAt;
            return true;
        }
        return templateIdStart();
    case NameRule::OperatorSymbol:
        // No "operator" before a '>>': it closes the arguments of a
        // template-id ("f<vector<int>>").
        if (!lookBackForOperator())
            return lastToken.kind() == ShiftRight ? templateIdStart() : expectedOperator(stoppedAt);
        first = stoppedAt > 1 ? extended(stoppedAt) : stoppedAt;
        // Without a return type only a conversion to a pointer or reference
        // type ends in an operator symbol: "operator char *".
        if (first == 1 && lastToken.kind() != Star && lastToken.kind() != Amp)
        {
            addText("Could not recognize overloaded operator.", lastToken.start());
            return false;
        }
        return true;
    case NameRule::None:
        break;
    }
    addText("Expected function name. Got: " + std::string(lastToken.text()), lastToken.start());
    return false;
}

std::unique_ptr<ExprNode> Parser::parseExceptionSpec(Trn::TokenBuffer& decl, bool& failed)
{
    const Trn::Token keyword = decl.get();
    skipTrivia(decl);
    const Trn::Token open = decl.get();
    if (open.kind() != LParen)
    {
        // The dispatcher lets no such head through; standing alone, the
        // keyword is the whole specification.
        decl.unget();
        return std::make_unique<ExprNode>(keyword.text(), keyword.start(), keyword.end());
    }
    std::string text(keyword.text());
    int depth = 1;
    for (;;)
    {
        const Trn::Token token = decl.get();
        if (isEndKind(token.kind()))
        {
            addEofAtLastToken(decl);
            failed = true;
            return nullptr;
        }
        text += ' ';
        text += token.text();
        if (token.kind() == LParen)
            ++depth;
        else if (token.kind() == RParen && --depth == 0)
            return std::make_unique<ExprNode>(text, keyword.start(), token.end());
    }
}

std::unique_ptr<ExprNode> Parser::parseTrailingSpecifiers(Trn::TokenBuffer& decl, const Base::Position& endBefore,
                                                          bool ownHead, bool& failed)
{
    std::unique_ptr<ExprNode> exceptionSpec;
    skipTrivia(decl);
    if (decl.peek(1).kind() == KwThrow)
    {
        exceptionSpec = parseExceptionSpec(decl, failed);
        if (failed)
            return nullptr;
    }
    std::vector<Trn::Token> specifiers;
    Base::Position end = exceptionSpec ? exceptionSpec->getEnd() : endBefore;
    while (startsTrailingSpecifier(decl, 1, end, ownHead))
    {
        if (!readTrailingSpecifier(decl, specifiers))
        {
            failed = true;
            return nullptr;
        }
        end = specifiers.back().end();
    }
    // The "try" of a function-try-block ends the head, after every other
    // specifier: the body and the handlers after it are its blocks.
    skipTrivia(decl);
    if (decl.peek(1).kind() == KwTry)
    {
        specifiers.push_back(decl.get());
        end = specifiers.back().end();
    }
    if (specifiers.empty())
        return exceptionSpec;
    std::string text = exceptionSpec ? exceptionSpec->getText() : std::string();
    appendWord(text, joinTokenTexts(specifiers));
    const Base::Position start = exceptionSpec ? exceptionSpec->getStart() : specifiers.front().start();
    return std::make_unique<ExprNode>(text, start, end);
}

bool Parser::readTrailingSpecifier(Trn::TokenBuffer& tokens, std::vector<Trn::Token>& list)
{
    skipTrivia(tokens);
    const Trn::Token first = tokens.get();
    list.push_back(first);
    const bool returnType = first.kind() == Arrow;
    // The parentheses of a word's argument; in a return type also its
    // template argument lists, whose '<' and '>' inside parentheses compare
    // ("decltype(a < b)").
    int parentheses = 0;
    int angles = 0;
    for (;;)
    {
        const Trn::Token ahead = peekPastTrivia(tokens);
        const int kind = ahead.kind();
        if (parentheses == 0 && angles == 0)
        {
            const bool goesOn = returnType ? !endsTrailingReturnType(ahead)
                                           : kind == LParen && list.back().start() == first.start();
            if (!goesOn)
                return true;
        }
        skipTrivia(tokens);
        const Trn::Token& token = tokens.get();
        if (isEndKind(kind))
        {
            addEofAtLastToken(tokens);
            return false;
        }
        list.push_back(token);
        const bool amongAngles = returnType && parentheses == 0;
        if (kind == LParen || kind == RParen)
            parentheses = std::max(parentheses + (kind == LParen ? 1 : -1), 0);
        else if (amongAngles && kind == Less)
            ++angles;
        else if (amongAngles)
            angles = std::max(angles - anglesClosedBy(kind, angles), 0);
    }
}

std::unique_ptr<ExprNode> Parser::parsePureSpecifier(Trn::TokenBuffer& decl)
{
    const Trn::Token assign = decl.get();
    skipTrivia(decl);
    const Trn::Token value = decl.get();
    const std::string text = "= " + std::string(value.text());
    if (isPureOrDefaultSpecifier(value))
        return std::make_unique<ExprNode>(text, assign.start(), value.end());
    addText("Expected '= 0' to indicate a pure virtual function. Got: " + text, assign.start());
    // Both go back: the next reads return the '=' and then the token after it.
    if (!isEndKind(value.kind()))
        decl.unget(value);
    decl.unget(assign);
    return nullptr;
}

std::unique_ptr<TextNode> Parser::parseCvQualifiers(Trn::TokenBuffer& tokens)
{
    skipTrivia(tokens);
    std::string text;
    Base::Position start;
    Base::Position end;
    for (;;)
    {
        const Trn::Token token = tokens.get();
        const int kind = token.kind();
        if (kind == Directive)
        {
            tokens.unget();
            parseDirective(tokens); // through it, so that an "#if 0" region goes whole
        }
        else if (isCommentKind(kind))
        {
            tokens.unget();
            skipComment(tokens);
        }
        else if (isFunctionQualifier(kind))
        {
            if (text.empty())
                start = token.start();
            else
                text += ' ';
            text += token.text();
            end = token.end();
        }
        else
        {
            tokens.unget();
            break;
        }
    }
    if (text.empty())
        return nullptr;
    return std::make_unique<TextNode>(text, start, end);
}

} // namespace Cpp
