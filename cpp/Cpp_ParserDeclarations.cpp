// The declaration dispatcher: reads a declaration's head into a token list,
// decides its kind and hands a buffer over the list to the routine of that
// kind.

#include "Cpp_Parser.h"

#include "Cpp_ClassBodyNode.h"
#include "Cpp_ClassDeclNode.h"
#include "Cpp_ClassHeadNode.h"
#include "Cpp_ClassNameNode.h"
#include "Cpp_CommentNode.h"
#include "Cpp_DataDeclNode.h"
#include "Cpp_EnumDeclNode.h"
#include "Cpp_FunctionDeclNode.h"
#include "Cpp_FunctionPtrDeclNode.h"
#include "Cpp_ParseErrorId.h"
#include "Cpp_ParserHelpers.h"
#include "Cpp_PreprocDirectiveNode.h"
#include "Trn_TokenBuffer.h"

#include <iterator>
#include <memory>
#include <new>
#include <utility>

namespace Cpp {

namespace {

// After a function's parameter list, what makes the head go on:
// constructor initializers, a second parameter list (a function pointer),
// qualifiers, an exception specification and the "try" of a
// function-try-block.
bool continuesFunctionHead(int kind)
{
    return kind == Colon || kind == LParen || isFunctionQualifier(kind) || kind == KwThrow || kind == KwTry;
}

// What may end a function head: the end, ';', a body, a further declarator,
// an access label, and "= 0".
bool endsFunctionHead(int kind)
{
    return isEndKind(kind) || kind == Semicolon || kind == LBrace || kind == Comma || kind == Assign
        || isAccessKeyword(kind);
}

// After comments or preprocessor lines, the tokens that still end the head
// they follow; an access label is not one of them: the lines before it
// belong to the label.
bool endsHeadAfterTrivia(int kind)
{
    return endsFunctionHead(kind) && !isAccessKeyword(kind);
}

// "class DEPRECATED("why") Matrix", "struct __attribute__((packed)) S",
// "class alignas(8) T": a macro's call right after the class key stands
// before the class's name, as "__declspec(dllexport)" does. The name
// follows its ')'; in "struct S (*f)(int)" a declarator follows instead.
// The call's word was read last; previousKind is the kind before it.
bool callBeforeClassName(Trn::TokenBuffer& tokens, int previousKind)
{
    if (previousKind != KwClass && previousKind != KwStruct && previousKind != KwUnion)
        return false;
    const int open = placeOfCode(tokens, 1);
    if (tokens.peek(open).kind() != LParen)
        return false;
    const int after = placeAfterParentheses(tokens, open);
    return after > 0 && tokens.peek(placeOfCode(tokens, after)).kind() == Identifier;
}

// The identifier just read is a macro that the class key is given to, the
// class name after it: "ATTRIBUTE_ALIGNED16(class) Vector3" (the macro
// wraps the key in an alignment or export attribute).
bool callOnClassKey(Trn::TokenBuffer& tokens)
{
    const int open = placeOfCode(tokens, 1);
    if (tokens.peek(open).kind() != LParen)
        return false;
    const int key = placeOfCode(tokens, open + 1);
    const int keyKind = tokens.peek(key).kind();
    if (keyKind != KwClass && keyKind != KwStruct && keyKind != KwUnion)
        return false;
    const int close = placeOfCode(tokens, key + 1);
    return tokens.peek(close).kind() == RParen && tokens.peek(placeOfCode(tokens, close + 1)).kind() == Identifier;
}

// The identifier just read starts the head and is a macro whose call gives
// the class key and name, its base clauses after it: "Z7_class_final(
// CInFileStreamVol) : public IInStream" (7-Zip), "DECLARE_INTERFACE(IFoo)
// : public IUnknown". Only a base clause starts with an access keyword or
// "virtual" after a ':'; constructor initializers never do.
bool callGivesClassKeyAndName(Trn::TokenBuffer& tokens, const std::vector<Trn::Token>& list)
{
    if (list.size() != 1)
        return false;
    const int open = placeOfCode(tokens, 1);
    if (tokens.peek(open).kind() != LParen)
        return false;
    const int after = placeAfterParentheses(tokens, open);
    if (after == 0)
        return false;
    const int colon = placeOfCode(tokens, after);
    if (tokens.peek(colon).kind() != Colon)
        return false;
    const int base = tokens.peek(placeOfCode(tokens, colon + 1)).kind();
    return isAccessKeyword(base) || base == KwVirtual;
}

// The list ends with a call of a name, "virtual STDMETHOD(Release)": a
// group in parentheses right after an identifier. A group after a keyword
// or a '(' declares a pointer ("int (X::*p)", "void (__stdcall *p)").
bool endsWithNamedCall(const std::vector<Trn::Token>& list)
{
    if (list.empty() || list.back().kind() != RParen)
        return false;
    int depth = 0;
    for (std::size_t i = list.size(); i-- > 0;)
    {
        depth += list[i].kind() == RParen ? 1 : list[i].kind() == LParen ? -1 : 0;
        if (depth == 0)
            return i > 0 && list[i - 1].kind() == Identifier;
    }
    return false;
}

// A call with no return type ("NAMESPACE_BEGIN(Crypto)", "DECLARE_X(A)")
// is a macro's, not a member function's head: no constructor is const. So
// a "const" or "volatile" on a later line than its ')' starts the next
// declaration ("const word32 MASK = 0xff;") instead of qualifying the call.
bool startsNextDeclaration(Trn::TokenBuffer& tokens, const std::vector<Trn::Token>& head)
{
    if (!isCallAlone(head))
        return false;
    const Trn::Token next = tokens.peek(placeOfCode(tokens, 1));
    return (next.kind() == KwConst || next.kind() == KwVolatile) && next.start().line() > head.back().end().line();
}

// The '(' next in the stream opens a parameter list that a definition's
// constructor initializers or body follow, an exception specification
// between them.
bool opensDefinitionParameters(Trn::TokenBuffer& tokens)
{
    int after = placeAfterParentheses(tokens, 1);
    if (after > 0 && tokens.peek(placeOfCode(tokens, after)).kind() == KwThrow)
    {
        const int open = placeOfCode(tokens, placeOfCode(tokens, after) + 1);
        after = tokens.peek(open).kind() == LParen ? placeAfterParentheses(tokens, open) : 0;
    }
    const int kind = after > 0 ? tokens.peek(placeOfCode(tokens, after)).kind() : EndOfInput;
    return kind == Colon || kind == LBrace || kind == KwTry;
}

// What a parameter list may start with: its ')' when it is empty, a name,
// an ellipsis, or a keyword of a type or of its qualifiers. A literal or an operator
// starts the arguments of an initializer instead, "int (count)(0)".
bool mayStartParameters(int kind)
{
    switch (kind)
    {
    case RParen:
    case Identifier:
    case Dot: // "(...)": the lexer gives each '.' of an ellipsis alone
    case KwStruct:
    case KwClass:
    case KwEnum:
    case KwUnion:
    case KwTypename:
        return true;
    default:
        return isTypeKeyword(kind) || isDeclModifierKeyword(kind);
    }
}

// The '(' at look-ahead place open opens a parameter list.
bool opensParameterList(Trn::TokenBuffer& tokens, int open)
{
    return tokens.peek(open).kind() == LParen && mayStartParameters(tokens.peek(placeOfCode(tokens, open + 1)).kind());
}

// "int (max)(int a, int b)", "static T (min)()": the head read so far ends
// with a name in parentheses after a type, which keeps a function-like
// macro of that name from expanding; the function's parameter list may
// come next. A word written right against the '(' calls a macro instead,
// "virtual STDMETHOD(Release)(void)".
bool endsWithParenthesisedName(const std::vector<Trn::Token>& list)
{
    const std::size_t size = list.size();
    if (size < 4 || list[size - 1].kind() != RParen || list[size - 2].kind() != Identifier
        || list[size - 3].kind() != LParen)
        return false;
    const Trn::Token& before = list[size - 4];
    return !opensMacroCall(before, list[size - 3]);
}

// "BZ_PROMOTE(T1, T2) (min)(const T1& a, const T2& b)": after a macro's
// call that gives the return type, a name in parentheses comes next, the
// function's parameter list after it.
bool parenthesisedNameComesNext(Trn::TokenBuffer& tokens)
{
    const int open = placeOfCode(tokens, 1);
    const int name = placeOfCode(tokens, open + 1);
    const int close = placeOfCode(tokens, name + 1);
    return tokens.peek(open).kind() == LParen && tokens.peek(name).kind() == Identifier
        && tokens.peek(close).kind() == RParen && opensParameterList(tokens, placeOfCode(tokens, close + 1));
}

// A name in parentheses in the head read so far or next in the stream
// (see above) names a function, unless the head declares a type: after
// "typedef" the parentheses are a function type's declarator, "typedef
// void (Handler)(int)".
bool namesFunctionInParentheses(Trn::TokenBuffer& tokens, const std::vector<Trn::Token>& list)
{
    return list.front().kind() != KwTypedef
        && ((endsWithParenthesisedName(list) && opensParameterList(tokens, placeOfCode(tokens, 1)))
            || parenthesisedNameComesNext(tokens));
}

// The mark of a pointer or reference type.
bool isTypeMark(int kind)
{
    return kind == Star || kind == Amp || kind == AndAnd;
}

// The first place of code past the type marks that come next: a macro's
// call that gives a return type may end in them, "BOOST_STREAM(ostream)&
// operator<<(".
int placePastTypeMarks(Trn::TokenBuffer& tokens)
{
    int n = placeOfCode(tokens, 1);
    while (isTypeMark(tokens.peek(n).kind()))
        n = placeOfCode(tokens, n + 1);
    return n;
}

// The word after "operator" names the type of a conversion, not an
// operator symbol (nor "new" or "delete"): "operator bool", "operator const
// char*", "operator Handle".
bool namesConversion(int kind)
{
    return kind == Identifier || (isKeywordKind(kind) && kind != KwNew && kind != KwDelete);
}

// The most tokens an operator's name holds after "operator" and its "()":
// "operator const unsigned long int*&".
constexpr int longestOperatorName = 8;

// From the "operator" at look-ahead place keyword: the place of the '(' of
// the operator's parameter list, or 0 when none follows the name.
int placeOfOperatorParameters(Trn::TokenBuffer& tokens, int keyword)
{
    int n = placeOfCode(tokens, keyword + 1);
    if (tokens.peek(n).kind() == LParen)
    {
        // "operator()": the pair is the name.
        n = placeOfCode(tokens, n + 1);
        if (tokens.peek(n).kind() != RParen)
            return 0;
        n = placeOfCode(tokens, n + 1);
    }
    for (int read = 0; read <= longestOperatorName; ++read)
    {
        const int kind = tokens.peek(n).kind();
        if (kind == LParen)
            return n;
        if (isEndKind(kind) || kind == Semicolon || kind == LBrace || kind == RBrace)
            return 0;
        n = placeOfCode(tokens, n + 1);
    }
    return 0;
}

// Called just after the '(' of a head that is a name and the '(' alone: the
// parentheses are the last of their line and what follows them on the next
// line cannot go on with a declarator. A pointer's name in them, "(*p)", is
// then a macro's argument ("DEFINE_MUTEX(*SHARED_LOCK)" / "char path[4];")
// and no declarator of a pointer, which "T (*p)(int);" and "T (*p);" have.
bool standsAsCallOnItsLine(Trn::TokenBuffer& tokens, const std::vector<Trn::Token>& head)
{
    if (head.size() != 2 || head[0].kind() != Identifier)
        return false;
    const int after = placeAfterCallEndingItsLine(tokens, 1, 1);
    if (after == 0)
        return false;
    const int kind = tokens.peek(placeOfCode(tokens, after)).kind();
    return kind != LParen && kind != Semicolon && kind != LBracket && kind != Assign && kind != Comma;
}

// Called just after the ')' of a head in a class body: a ':' and a width
// that the ';' ends, with no '{' before it, make a bit-field whose name a
// macro's call gives ("unsigned FIELD(flag) : 1;"). A constructor's
// initializers after its ':' lead to the body's '{'.
bool bitFieldWidthFollows(Trn::TokenBuffer& tokens)
{
    int n = placeOfCode(tokens, 1);
    if (tokens.peek(n).kind() != Colon || !startsBitFieldWidth(tokens.peek(placeOfCode(tokens, n + 1)).kind()))
        return false;
    for (++n;; ++n)
    {
        const int kind = tokens.peek(n).kind();
        if (kind == Semicolon)
            return true;
        if (kind == LBrace || isEndKind(kind))
            return false;
    }
}

} // namespace

struct Parser::DeclarationScan
{
    enum Kind
    {
        Data,
        Function,
        ClassDefinition,
        EnumDefinition
    };

    // The head's tokens in the order read, without the comments and
    // preprocessor lines in front of the parameter list.
    std::vector<Trn::Token> list;
    // The kinds of the token read last (or looked at after a '=') and of
    // the one before it: the token itself is the list's last.
    int currentKind = EndOfInput;
    int previousKind = EndOfInput;
    Kind kind = Data;
    // Turns a data declaration into a function-pointer declaration.
    bool functionPointer = false;
    bool enumSeen = false;
    // "class", "struct" or "union".
    bool classKeySeen = false;
    bool operatorSeen = false;
    bool colonSeen = false;
    // In a class body a ':' after a member's name starts a bit-field's
    // width, a constant expression: "unsigned mode : WIDTH_OF(Mode);" has
    // no parameter list.
    bool bitFieldsAllowed = false;
    bool widthSeen = false;
    // The first '(' after "operator" names "operator()".
    bool operatorParenSeen = false;
    int angles = 0;
    // The '(' stepped over and not yet closed: among template arguments,
    // or that of "operator()".
    int parentheses = 0;
    // The angles open before the outermost of those '(': its ')' brings
    // them back, whatever its '<' were ("E<(I < S<T>::value)>::type").
    int anglesOutsideParentheses = 0;
    // A function head ended by ',': "int f(), g();".
    bool commaEnded = false;
};

std::unique_ptr<DeclNode> Parser::parseDeclaration(Trn::TokenBuffer& tokens, bool& endsWithBrace, bool inClassBody)
{
    DeclarationScan scan;
    const SpareListLoan loan(*this, scan.list);
    // Room for a usual head at once, so that the list does not grow token
    // by token through its first sizes.
    scan.list.reserve(usualHeadTokens);
    scan.bitFieldsAllowed = inClassBody;
    if (!scanDeclarationHead(tokens, scan))
        return nullptr;
    if (scan.kind == DeclarationScan::Function)
    {
        if (!readParenthesisedPart(tokens, scan))
            return nullptr;
        if (!inClassBody && isCallAlone(scan.list) && opensClassBodyByMacro(tokens, 1, scan.list))
        {
            endsWithBrace = true;
            return parseClassOpenedByCall(tokens, scan.list);
        }
        if (inClassBody && !isCallAlone(scan.list) && bitFieldWidthFollows(tokens))
            scan.kind = DeclarationScan::Data;
        else if (!readAfterParameters(tokens, scan))
            return nullptr;
    }

    switch (scan.kind)
    {
    case DeclarationScan::Function: {
        readFunctionHeadEnd(tokens, scan);
        Trn::TokenBuffer decl(std::move(scan.list));
        std::unique_ptr<FunctionDeclNode> node = parseFunctionDecl(decl, tokens);
        scan.list = decl.takeTokens();
        if (scan.commaEnded)
        {
            tokens.get(); // the ','; the next call starts at the next declarator
            furtherDeclaratorStart_ = tokens.peek(placeOfCode(tokens, 1)).start();
        }
        return node;
    }
    case DeclarationScan::ClassDefinition:
    case DeclarationScan::EnumDefinition: {
        // The whole definition through its closing brace, comments and
        // preprocessor lines of the body included. Inside class bodies nested
        // too deep it is read over instead of being copied once more.
        if (classNesting_ >= MaxClassNesting)
        {
            ClassBodyNode skipped;
            skipDeepBody(tokens, scan.list.back(), skipped);
            return nullptr;
        }
        // The definition is collected in a list that has room from an
        // earlier one.
        std::vector<Trn::Token> definition = takeSpareList();
        definition.insert(definition.end(), std::make_move_iterator(scan.list.begin()),
                          std::make_move_iterator(scan.list.end()));
        // A body to be kept empty is read over: its braces alone make an
        // empty body with the whole one's start and end.
        Trn::Token close = definition.back();
        if (readsOverBody(tokens, definition.back(), close))
            definition.push_back(close);
        else if (!readDefinitionBody(tokens, definition))
            return nullptr;
        // The buffer takes the list over: a nested definition collects its
        // tokens again, so no copy of them stays behind while the body is
        // parsed.
        Trn::TokenBuffer decl(std::move(definition));
        endsWithBrace = true;
        std::unique_ptr<DeclNode> node;
        if (scan.kind == DeclarationScan::ClassDefinition)
            node = parseClassDecl(decl);
        else
            node = parseEnumDecl(decl);
        keepSpareList(decl.takeTokens());
        return node;
    }
    case DeclarationScan::Data:
        break;
    }

    if (scan.functionPointer)
    {
        // The rest through the terminator, which stays in the list and in
        // the stream.
        for (;;)
        {
            skipTrivia(tokens);
            const Trn::Token& token = tokens.get();
            scan.list.push_back(token);
            if (isEndKind(token.kind()) || token.kind() == Semicolon || isAccessKeyword(token.kind()))
            {
                tokens.unget();
                break;
            }
        }
        Trn::TokenBuffer decl(std::move(scan.list));
        std::unique_ptr<DeclNode> node = parseFunctionPtrDecl(decl);
        scan.list = decl.takeTokens();
        return node;
    }

    collectStatementHead(tokens, scan.list);
    Trn::TokenBuffer decl(std::move(scan.list));
    std::unique_ptr<DeclNode> node = parseDataDecl(decl, tokens, inClassBody);
    scan.list = decl.takeTokens();
    return node;
}

std::unique_ptr<DeclNode> Parser::parseClassOpenedByCall(Trn::TokenBuffer& tokens, const std::vector<Trn::Token>& call)
{
    // The call and the members through the '}' that closes the class, which
    // no '{' of the text opens: the call's expansion does.
    std::vector<Trn::Token> definition = takeSpareList();
    definition.insert(definition.end(), call.begin(), call.end());
    if (!readDefinitionBody(tokens, definition))
    {
        keepSpareList(std::move(definition));
        return nullptr;
    }
    Trn::TokenBuffer decl(std::move(definition));
    for (std::size_t i = 0; i < call.size(); ++i)
        decl.get();
    auto name = std::make_unique<ClassNameNode>(0, joinTokenTexts(call), call.front().start(), call.back().end());
    auto head = owned(new ClassHeadNode(name.release(), nullptr));
    const Trn::Token first = decl.peek(1);
    std::unique_ptr<ClassBodyNode> body = parseClassMembers(decl, first);
    keepSpareList(decl.takeTokens());
    return owned(new ClassDeclNode(head.release(), body.release()));
}

std::unique_ptr<DeclNode> Parser::parseClassOpenedByName(Trn::TokenBuffer& tokens)
{
    std::unique_ptr<DeclNode> node = parseClassOpenedByCall(tokens, {tokens.get()});
    if (node && peekPastTrivia(tokens).kind() == Semicolon)
        node->setEnd(skipStatement(tokens));
    return node;
}

bool Parser::readDefinitionBody(Trn::TokenBuffer& tokens, std::vector<Trn::Token>& definition)
{
    for (int depth = 1;;)
    {
        const Trn::Token& token = tokens.get();
        if (isEndKind(token.kind()))
        {
            addEofAtLastToken(tokens);
            return false;
        }
        definition.push_back(token);
        if (token.kind() == LBrace)
            ++depth;
        else if (token.kind() == RBrace && --depth == 0)
            return true;
    }
}

std::vector<Trn::Token> Parser::takeSpareList()
{
    if (spareLists_.empty())
        return {};
    std::vector<Trn::Token> list = std::move(spareLists_.back());
    spareLists_.pop_back();
    return list;
}

void Parser::keepSpareList(std::vector<Trn::Token> list)
{
    list.clear();
    spareLists_.push_back(std::move(list));
}

Parser::SpareListLoan::~SpareListLoan()
{
    try
    {
        parser_.keepSpareList(std::move(list_));
    }
    catch (const std::bad_alloc&)
    {
        // Without room to keep it, the list is freed instead.
    }
}

bool Parser::scanDeclarationHead(Trn::TokenBuffer& tokens, DeclarationScan& scan)
{
    for (;;)
    {
        skipTriviaTakingFirstBranch(tokens);
        scan.previousKind = scan.currentKind;
        scan.list.push_back(tokens.get());
        const int kind = scan.list.back().kind();
        scan.currentKind = kind;
        const bool afterOperator = scan.previousKind == KwOperator;

        if (isEndKind(kind))
        {
            addEofAtLastToken(tokens);
            return false;
        }
        switch (kind)
        {
        case Semicolon:
            tokens.unget();
            scan.list.pop_back();
            scan.kind = DeclarationScan::Data;
            return true;
        case KwPublic:
        case KwProtected:
        case KwPrivate:
            // Before any ':' an access keyword ends the declaration (a member
            // without its ';'); after one it belongs to a base-clause list,
            // and the ':' started no width.
            if (!scan.colonSeen)
            {
                tokens.unget();
                scan.list.pop_back();
                scan.kind = DeclarationScan::Data;
                return true;
            }
            scan.widthSeen = false;
            break;
        case Colon:
            scan.colonSeen = true;
            scan.widthSeen = scan.widthSeen
                             || (scan.bitFieldsAllowed && !scan.classKeySeen && !scan.enumSeen && scan.angles == 0
                                 && scan.parentheses == 0);
            break;
        case KwEnum:
            scan.enumSeen = true;
            break;
        case KwClass:
        case KwStruct:
        case KwUnion:
            scan.classKeySeen = true;
            break;
        case KwOperator:
            scan.operatorSeen = true;
            break;
        case Less:
            if (!afterOperator && !(scan.angles > 0 && comparesAfter(scan.previousKind)))
                ++scan.angles;
            break;
        case Greater:
        case ShiftRight:
            if (!afterOperator && scan.angles > 0)
                scan.angles -= anglesClosedBy(kind, scan.angles);
            break;
        case LBrace:
            if (scan.widthSeen
                || (!scan.classKeySeen && !scan.enumSeen && !scan.colonSeen
                    && scan.list.size() > (startsFurtherDeclarator(scan.list.front()) ? 1 : 2)
                    && (scan.previousKind == Identifier || scan.previousKind == RBracket)))
            {
                // "int count{0};": a braced initializer follows the name,
                // which follows a type (not a base clause) or a ',' that
                // ended the declaration before; or a bit-field's width, "int
                // flags : 4 {0};".
                tokens.unget();
                scan.list.pop_back();
                scan.kind = DeclarationScan::Data;
                return true;
            }
            scan.kind = scan.enumSeen ? DeclarationScan::EnumDefinition : DeclarationScan::ClassDefinition;
            return true;
        case Assign: {
            if (scan.parentheses != 0)
                break; // inside a macro's call: "TYPEOF(a = b) c = d;"
            const Trn::Token assign = scan.list.back();
            skipTrivia(tokens);
            scan.currentKind = tokens.peek(1).kind();
            if (scan.operatorSeen && scan.currentKind == LParen)
            {
                scan.kind = DeclarationScan::Function; // operator= (
                break;
            }
            // An initializer follows: the '=' goes back in front of it.
            tokens.unget(assign);
            scan.list.pop_back();
            scan.kind = DeclarationScan::Data;
            return true;
        }
        case LBracket: {
            // An array type among template arguments, "F<T[N]>", or an
            // element inside a macro's call, "TYPEOF(x[0]) y = x[0];".
            if (scan.angles != 0 || scan.parentheses != 0)
                break;
            const Trn::Token bracket = scan.list.back();
            skipTrivia(tokens);
            scan.currentKind = tokens.peek(1).kind();
            if (scan.currentKind == LBracket)
            {
                // "[[nodiscard]]": an attribute belongs to the head.
                if (!readThroughCloser(tokens, scan.list, LBracket, RBracket, 1))
                    return false;
                scan.currentKind = RBracket;
                break;
            }
            if (scan.currentKind == RBracket && tokens.peek(2).kind() == LParen)
            {
                // "operator[] (", "new[] (" and the like.
                scan.list.push_back(tokens.get());
                scan.list.push_back(tokens.get());
                scan.kind = DeclarationScan::Function;
                return true;
            }
            tokens.unget(bracket);
            scan.list.pop_back();
            scan.kind = DeclarationScan::Data;
            return true;
        }
        case LParen:
            if (scan.parentheses == 0)
                scan.anglesOutsideParentheses = scan.angles;
            if (scan.angles != 0 || scan.parentheses != 0 || scan.widthSeen)
            {
                // Inside template arguments, inside a macro's call that
                // wraps the name or gives the type, or in a bit-field's
                // width.
                ++scan.parentheses;
                break;
            }
            if (scan.classKeySeen && scan.colonSeen)
            {
                // A macro's call that gives a base class, "class optional :
                // public BASE_TYPE(T) {": a class's head has no parameters.
                ++scan.parentheses;
                break;
            }
            if (scan.operatorSeen && afterOperator && !scan.operatorParenSeen)
            {
                scan.operatorParenSeen = true; // the name "operator()"
                ++scan.parentheses;
                break;
            }
            if (callBelongsToDeclarator(scan.list, scan.list.size() - 2, tokens))
            {
                // A macro's call around the declared name or giving its
                // type: the declaration is one of data.
                ++scan.parentheses;
                break;
            }
            scan.kind = DeclarationScan::Function;
            if (!scan.operatorSeen && scan.previousKind == Star)
            {
                // "T * ( name ) ...": a pointer to function, unless the
                // parenthesis holds a further '*' or a type followed by one.
                const int next = tokens.peek(1).kind();
                if (next != Star && !(next == Identifier && tokens.peek(2).kind() == Star))
                    scan.functionPointer = true;
            }
            return true;
        case RParen:
            // A ')' that closes no '(' ends no head ("vo ue);"): read as
            // one, its statement's text is laid out as code around it and
            // comes out in a shape that reads otherwise the next time.
            if (scan.parentheses == 0)
                return false;
            if (--scan.parentheses == 0)
                scan.angles = scan.anglesOutsideParentheses;
            break;
        case Identifier: {
            // __declspec(...) and the like: the argument is part of the
            // prefix, not a parameter list. Without its '(' the word is an
            // ordinary token.
            const bool classKeyCall = callOnClassKey(tokens) || callGivesClassKeyAndName(tokens, scan.list);
            scan.classKeySeen = scan.classKeySeen || classKeyCall;
            if (classKeyCall
                || (declarationPrefixWords.count(scan.list.back().text())
                        ? peekPastTrivia(tokens).kind() == LParen
                        : callBeforeClassName(tokens, scan.previousKind)))
            {
                if (!readThroughCloser(tokens, scan.list, LParen, RParen, 0))
                    return false;
            }
            break;
        }
        default:
            break;
        }
    }
}

bool Parser::readThroughCloser(Trn::TokenBuffer& tokens, std::vector<Trn::Token>& list, int open, int close,
                               int depth)
{
    for (;;)
    {
        skipTrivia(tokens);
        const Trn::Token& token = tokens.get();
        list.push_back(token);
        if (isEndKind(token.kind()))
        {
            addEofAtLastToken(tokens);
            return false;
        }
        if (token.kind() == open)
            ++depth;
        else if (token.kind() == close && --depth == 0)
            return true;
    }
}

bool Parser::readParenthesisedPart(Trn::TokenBuffer& tokens, DeclarationScan& scan)
{
    skipTrivia(tokens);
    if (scan.functionPointer || (tokens.peek(1).kind() == Star && !standsAsCallOnItsLine(tokens, scan.list)))
    {
        scan.kind = DeclarationScan::Data; // "( * name )"
        scan.functionPointer = true;
    }
    return readThroughCloser(tokens, scan.list, LParen, RParen, 1);
}

bool Parser::readAfterParameters(Trn::TokenBuffer& tokens, DeclarationScan& scan)
{
    const std::size_t callEnd = scan.list.size();
    for (;;)
    {
        // Comments and preprocessor lines are stepped over only when the head
        // goes on after them; otherwise they stay for the caller, which keeps
        // them in the tree (the ClassWizard markers after a macro call such
        // as BEGIN_MESSAGE_MAP(...) at the top level).
        // A function's own head (not a macro's call) may be followed by a
        // macro's call on a line of its own before the body.
        const bool ownHead = scan.list.size() > 1 && isFunctionsOwnHead(scan.list[0], scan.list[1].kind());
        const bool wrappedParametersFollow =
            !ownHead && isCallAlone(scan.list) && endsReturnTypeBeforeWrappedParameters(tokens, 1);
        if (!wrappedParametersFollow && startsTrailingSpecifier(tokens, 1, scan.list.back().end(), ownHead))
        {
            if (!readTrailingSpecifier(tokens, scan.list))
                return false;
            continue;
        }
        if (namesFunctionAfterPrefix(tokens, scan))
        {
            readTypeMarks(tokens, scan.list);
            if (!readTrailingSpecifier(tokens, scan.list))
                return false;
            continue;
        }
        if (namesOperatorAfterPrefix(tokens, scan))
        {
            if (!readOperatorAfterPrefix(tokens, scan))
                return false;
            continue;
        }
        if (!continuesFunctionHead(peekPastTrivia(tokens).kind()) || startsNextDeclaration(tokens, scan.list))
            return true;
        skipTrivia(tokens);
        const Trn::Token token = tokens.get();
        switch (token.kind())
        {
        case Colon:
            // Constructor initializers, up to the body's '{'. A '{' after a
            // member's or a base's name opens its braced initializer; one
            // inside an initializer's parentheses, a lambda's body
            // ("base([&] { ... })").
            scan.list.push_back(token);
            for (int braces = 0, parentheses = 0;;)
            {
                skipTriviaTakingFirstBranch(tokens);
                const Trn::Token& next = tokens.get();
                if (isEndKind(next.kind()))
                {
                    addEofAtLastToken(tokens);
                    return false;
                }
                const int before = scan.list.back().kind();
                if (next.kind() == LBrace && braces == 0 && parentheses == 0 && before != Identifier
                    && before != Greater)
                {
                    tokens.unget();
                    return true;
                }
                braces += next.kind() == LBrace ? 1 : next.kind() == RBrace && braces > 0 ? -1 : 0;
                parentheses += next.kind() == LParen ? 1 : next.kind() == RParen && parentheses > 0 ? -1 : 0;
                scan.list.push_back(next);
            }
        case LParen:
            tokens.unget();
            if ((endsWithNamedCall(scan.list) && scan.list.size() == callEnd
                 && opensDefinitionParameters(tokens))
                || namesFunctionInParentheses(tokens, scan.list))
            {
                // "DEPRECATED(Widget)() : ready(false) { }", "virtual
                // STDMETHOD(Release)(void) { ... }", "int BLAS_FUNC(axpy)(...)
                // { ... }": the macro's call names the function; the
                // parameter list follows it, as it follows a name in
                // parentheses.
                scan.list.push_back(tokens.get());
                if (!readParenthesisedPart(tokens, scan))
                    return false;
                break;
            }
            // A second parameter list: "(X::*p)(int)", "(__stdcall *p)(int)".
            scan.kind = DeclarationScan::Data;
            scan.functionPointer = true;
            return true;
        case KwConst:
        case KwVolatile:
        case Amp:
        case AndAnd:
        case KwTry:
            scan.list.push_back(token);
            break;
        case KwThrow: {
            scan.list.push_back(token);
            skipTrivia(tokens);
            const Trn::Token open = tokens.get();
            if (open.kind() != LParen)
            {
                addText("Expected '(' as part of exception specification clause 'throw()'. Got: " + std::string(open.text()),
                        positionOf(open));
                return false;
            }
            scan.list.push_back(open);
            int depth = 1;
            while (depth > 0)
            {
                const Trn::Token& inner = tokens.get();
                if (isEndKind(inner.kind()))
                {
                    addEofAtLastToken(tokens);
                    return false;
                }
                scan.list.push_back(inner);
                if (inner.kind() == LParen)
                    ++depth;
                else if (inner.kind() == RParen)
                    --depth;
            }
            break;
        }
        default:
            tokens.unget();
            return true;
        }
    }
}

bool Parser::namesFunctionAfterPrefix(Trn::TokenBuffer& tokens, const DeclarationScan& scan)
{
    const Trn::Token& last = scan.list.back();
    if (last.kind() != RParen)
        return false;
    const Base::Position prefixEnd = last.end();
    const int name = placePastTypeMarks(tokens);
    if (tokens.peek(name).kind() != Identifier || tokens.peek(name).start().line() != prefixEnd.line())
        return false;
    // After a ref-qualifier a word with its argument trails the head:
    // "get() & noexcept(false)".
    if (name != placeOfCode(tokens, 1) && startsTrailingSpecifier(tokens, name, prefixEnd))
        return false;
    return tokens.peek(placeOfCode(tokens, name + 1)).kind() == LParen;
}

bool Parser::namesOperatorAfterPrefix(Trn::TokenBuffer& tokens, const DeclarationScan& scan)
{
    const Trn::Token& last = scan.list.back();
    const int keyword = placePastTypeMarks(tokens);
    if (last.kind() != RParen || tokens.peek(keyword).kind() != KwOperator)
        return false;
    // A conversion has no return type: on a line of its own it follows a
    // call that stands alone ("DECLARE_NO_COPY(Handle)" / "operator bool()").
    const bool lineOfItsOwn = tokens.peek(keyword).start().line() != last.end().line();
    if (lineOfItsOwn && (!isCallAlone(scan.list) || namesConversion(tokens.peek(placeOfCode(tokens, keyword + 1)).kind())))
        return false;
    return placeOfOperatorParameters(tokens, keyword) != 0;
}

bool Parser::readOperatorAfterPrefix(Trn::TokenBuffer& tokens, DeclarationScan& scan)
{
    auto readCode = [&]() {
        skipTrivia(tokens);
        scan.list.push_back(tokens.get());
        return scan.list.back().kind();
    };
    readTypeMarks(tokens, scan.list);
    readCode(); // "operator"
    if (peekPastTrivia(tokens).kind() == LParen)
    {
        readCode(); // the pair of "operator()"
        readCode();
    }
    // The rest of the name, which namesOperatorAfterPrefix found short and
    // followed by the parameter list (an "#if 0" region among its tokens may
    // hide that '(' from the reads).
    for (int kind = readCode(); kind != LParen; kind = readCode())
    {
        if (isEndKind(kind))
        {
            addEofAtLastToken(tokens);
            return false;
        }
    }
    return readThroughCloser(tokens, scan.list, LParen, RParen, 1);
}

void Parser::readTypeMarks(Trn::TokenBuffer& tokens, std::vector<Trn::Token>& list)
{
    while (isTypeMark(peekPastTrivia(tokens).kind()))
    {
        skipTrivia(tokens);
        list.push_back(tokens.get());
    }
}

void Parser::readFunctionHeadEnd(Trn::TokenBuffer& tokens, DeclarationScan& scan)
{
    Trn::Token previous(EndOfInput, Base::Position(), Base::Position());
    for (;;)
    {
        const Trn::Token token = tokens.get();
        scan.list.push_back(token);
        const int kind = token.kind();
        if (isEndKind(kind) || kind == Semicolon || kind == LBrace || isAccessKeyword(kind))
        {
            // The terminator is the list's last token and the stream's next.
            tokens.unget();
            return;
        }
        if (kind == Comma)
        {
            if (previous.kind() != KwOperator)
            {
                tokens.unget();
                scan.commaEnded = true;
                return;
            }
        }
        else if (isTriviaKind(kind) && !endsHeadAfterTrivia(peekPastTrivia(tokens).kind()))
        {
            // The head ends at a token that cannot end it (a macro call
            // without ';' before the next declaration), or at an access
            // label, which a macro call without ';' before it ends as well:
            // the comments and preprocessor lines in front of that token
            // stay for the caller, as the label's own.
            scan.list.pop_back();
            tokens.unget();
            addError(ExpectedSemicolonOrBrace, peekPastTrivia(tokens).start());
            return;
        }
        else if (kind == Directive)
        {
            // An "#if 0" region is consumed whole; its opening line alone
            // would open a region in the list that never closes, so it
            // leaves the list.
            tokens.unget();
            const std::unique_ptr<PreprocDirectiveNode> line = parseDirective(tokens);
            if (!line || line->text().empty())
                scan.list.pop_back();
        }
        else if (isCommentKind(kind))
        {
            tokens.unget();
            skipComment(tokens);
        }
        else if (kind == Assign)
        {
            if (!isPureOrDefaultSpecifier(tokens.peek(1)))
            {
                // Left in the list: the head reports the bad pure specifier.
                tokens.unget();
                addError(ExpectedSemicolonOrBrace, token.start());
                return;
            }
            scan.list.push_back(tokens.get()); // "= 0", "= default", "= delete"
        }
        else
        {
            // Typically a macro call without ';' followed by the next
            // declaration: the function ends before this token.
            scan.list.pop_back();
            tokens.unget();
            addError(ExpectedSemicolonOrBrace, token.start());
            return;
        }
        previous = token;
    }
}

} // namespace Cpp
