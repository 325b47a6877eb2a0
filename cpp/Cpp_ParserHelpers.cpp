#include "Cpp_ParserHelpers.h"

#include "Trn_TokenBuffer.h"

namespace Cpp {

std::string removeWhiteSpace(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (char c : text)
    {
        switch (c)
        {
        case ' ':
        case '\t':
        case '\n':
        case '\v':
        case '\f':
        case '\r':
            break;
        default:
            result += c;
        }
    }
    return result;
}

std::string trimWhiteSpace(const std::string& text)
{
    const char* const whiteSpace = " \t\n\v\f\r";
    const std::string::size_type first = text.find_first_not_of(whiteSpace);
    if (first == std::string::npos)
        return std::string();
    const std::string::size_type last = text.find_last_not_of(whiteSpace);
    return text.substr(first, last - first + 1);
}

namespace {

bool isWhiteSpaceChar(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// What removeWhiteSpace(text) starting with prefix would say, without
// building the text: a directive may run over many lines.
bool startsWithOnceBlanksRemoved(std::string_view text, std::string_view prefix)
{
    std::size_t matched = 0;
    for (const char c : text)
    {
        if (matched == prefix.size())
            break;
        if (isWhiteSpaceChar(c))
            continue;
        if (c != prefix[matched])
            return false;
        ++matched;
    }
    return matched == prefix.size();
}

// Upper case, digits and '_' (a macro's name), or a word that starts with
// "__" (a compiler's attribute).
bool looksLikeAnnotationMacro(std::string_view word)
{
    if (word.compare(0, 2, "__") == 0)
        return true;
    bool letter = false;
    for (const char c : word)
    {
        if (c >= 'A' && c <= 'Z')
            letter = true;
        else if (c != '_' && (c < '0' || c > '9'))
            return false;
    }
    return letter;
}

// A constructor's first initializer at look-ahead place n, after the ':':
// a name and its '(', '{' or template arguments; not the width of a
// bit-field ("flags : 4;", "flags : WIDTH;").
bool startsMemberInitializer(Trn::TokenBuffer& tokens, int n)
{
    n = placeOfCode(tokens, n);
    if (tokens.peek(n).kind() != Identifier)
        return false;
    const int next = tokens.peek(placeOfCode(tokens, n + 1)).kind();
    return next == LParen || next == LBrace || next == Less;
}

// What ends the specifiers after a function's parameters, at look-ahead
// place n: its body, ';', a function-try-block, a constructor's initializers
// (not the width of a bit-field whose type a macro call gives: "FIELD(x)
// flags : 4;") or "= 0" ("= default", "= delete"; not the initializer of a
// variable of such a type: "TYPEOF(x) copy = x;").
bool endsSpecifiersOfHead(Trn::TokenBuffer& tokens, int n)
{
    switch (tokens.peek(n).kind())
    {
    case LBrace:
    case Semicolon:
    case KwTry:
        return true;
    case Colon:
        return startsMemberInitializer(tokens, n + 1);
    case Assign:
        return isPureOrDefaultSpecifier(tokens.peek(placeOfCode(tokens, n + 1)));
    default:
        return false;
    }
}

// A word that trails a function's head after its parameters, and names
// nothing else there.
bool isHeadSpecifierWord(std::string_view word)
{
    return word == "noexcept" || word == "override" || word == "final";
}

// A specifier whatever follows it: "->" of a return type, "noexcept",
// "override", "final", or an annotation macro's name on the line of what
// it follows.
bool trailsHeadByItself(const Trn::Token& token, const Base::Position& endBefore)
{
    if (token.kind() == Arrow)
        return true;
    if (token.kind() != Identifier)
        return false;
    return isHeadSpecifierWord(token.text())
        || (token.start().line() == endBefore.line() && looksLikeAnnotationMacro(token.text()));
}

// An identifier that is neither qualified nor a destructor's name: what a
// macro's name may be.
bool isPlainWord(const Trn::Token& token)
{
    return token.kind() == Identifier && token.text().find(':') == std::string_view::npos && token.text()[0] != '~';
}

// Real heads put one or two such words in a row ("wxNOEXCEPT wxOVERRIDE");
// the bound keeps the look-ahead for each word short on any input.
constexpr int longestRunOfNamelikeSpecifiers = 8;

// "static", "const" and the other words that may stand before a
// declaration's type.
bool isDeclarationSpecifier(int kind)
{
    return kind == KwStatic || isDeclModifierKeyword(kind);
}

// From look-ahead place n: pointer and reference marks, with "const" or
// "volatile" among them, then a name and what ends a declarator ("&surf =
// ...", "*const p;", "*items[4]", "&r(x)"). After the type such a run is a
// declarator; an operand after it would make no expression.
bool markedDeclaratorFollows(Trn::TokenBuffer& tokens, int n)
{
    int place = placeOfCode(tokens, n);
    if (!isPointerOrReferenceMark(tokens.peek(place).kind()))
        return false;
    while (isPointerOrReferenceMark(tokens.peek(place).kind()) || tokens.peek(place).kind() == KwConst
           || tokens.peek(place).kind() == KwVolatile)
        place = placeOfCode(tokens, place + 1);
    if (tokens.peek(place).kind() != Identifier)
        return false;
    switch (tokens.peek(placeOfCode(tokens, place + 1)).kind())
    {
    case Assign:
    case Semicolon:
    case Comma:
    case LBracket:
    case LParen:
    case LBrace:
        return true;
    default:
        return false;
    }
}

// Whether a declaration's specifiers and type, on the line of the token
// before look-ahead place n, start there. A macro's call before them
// ("ALIGN(16) const bignum25519 ecd = {...};") is a prefix of the
// declaration, like __declspec(...); one that ends its line stands alone,
// and the declaration on the next line is one of its own.
bool typeFollows(Trn::TokenBuffer& tokens, int n)
{
    const int type = placeOfCode(tokens, n);
    return tokens.peek(type).start().line() == tokens.peek(n - 1).end().line() && startsSpecifiedType(tokens, type);
}

} // namespace

bool startsSpecifiedType(Trn::TokenBuffer& tokens, int n)
{
    int type = n;
    while (isDeclarationSpecifier(tokens.peek(type).kind()))
        type = placeOfCode(tokens, type + 1);
    const int kind = tokens.peek(type).kind();
    if (isTypeKeyword(kind))
        return true;
    const int next = tokens.peek(placeOfCode(tokens, type + 1)).kind();
    return kind == Identifier && (next == Identifier || next == Star || next == Amp);
}

int placeOfCode(Trn::TokenBuffer& tokens, int n)
{
    while (isTriviaKind(tokens.peek(n).kind()))
        ++n;
    return n;
}

bool startsAccessLabel(Trn::TokenBuffer& tokens, int at)
{
    const int label = placeOfCode(tokens, at);
    return isAccessKeyword(tokens.peek(label).kind()) && tokens.peek(placeOfCode(tokens, label + 1)).kind() == Colon;
}

bool startsNamedLabel(Trn::TokenBuffer& tokens, int at)
{
    return tokens.peek(at).kind() == Identifier && tokens.peek(placeOfCode(tokens, at + 1)).kind() == Colon;
}

bool opensClassBodyByMacro(Trn::TokenBuffer& tokens, int from, const std::vector<Trn::Token>& opener)
{
    constexpr int longestBody = 1 << 16;
    int depth = 0;
    int lastLine = opener.back().end().line();
    const int first = placeOfCode(tokens, from);
    for (int ahead = first; ahead < longestBody; ahead = placeOfCode(tokens, ahead + 1))
    {
        const Trn::Token& token = tokens.peek(ahead);
        const int kind = token.kind();
        if (isEndKind(kind))
            return false;
        if (depth == 0 && startsAccessLabel(tokens, ahead))
            return true;
        // A "};" right after the opener closes the scope around it (a
        // namespace ended so): a class's closes members.
        if (kind == RBrace && depth == 0)
            return ahead != first && tokens.peek(placeOfCode(tokens, ahead + 1)).kind() == Semicolon;
        if (token.start().line() > lastLine && token.start().column() <= opener.front().start().column()
            && !startsNamedLabel(tokens, ahead))
            return false;
        lastLine = token.end().line();
        depth += kind == LBrace ? 1 : kind == RBrace ? -1 : 0;
    }
    return false;
}

int placePastNameLine(Trn::TokenBuffer& tokens, int n)
{
    const Trn::Token name = tokens.peek(n);
    if (!isPlainWord(name))
        return 0;
    const int line = name.start().line();
    int next = n + 1;
    while (isCommentKind(tokens.peek(next).kind()) && tokens.peek(next).start().line() == line)
        ++next;
    const Trn::Token& after = tokens.peek(next);
    return after.kind() == EndOfInput || after.kind() == RBrace || after.start().line() > line ? next : 0;
}

bool opensDisabledRegion(std::string_view directive)
{
    // Objective-C ("@class NSArray;") is no C++: its branch is read as no
    // compiler of C++ reads it.
    return startsWithOnceBlanksRemoved(directive, "#if0") || startsWithOnceBlanksRemoved(directive, "#ifdef__OBJC__")
        || startsWithOnceBlanksRemoved(directive, "#ifdefined(__OBJC__)");
}

bool opensConditional(std::string_view directive)
{
    return startsWithOnceBlanksRemoved(directive, "#if");
}

bool closesConditional(std::string_view directive)
{
    return startsWithOnceBlanksRemoved(directive, "#endif");
}

bool startsOtherBranch(std::string_view directive)
{
    return startsWithOnceBlanksRemoved(directive, "#el");
}

bool awaitsOperand(int kind)
{
    switch (kind)
    {
    case Assign:
    case KwReturn:
    case Plus:
    case Minus:
    case Star:
    case Amp:
        return true;
    default:
        return isBinaryOnlyOperator(kind) || (kind >= StarAssign && kind <= PipeAssign);
    }
}

bool continuesExpression(int kind)
{
    switch (kind)
    {
    case Plus:
    case Minus:
    case Star:
    case Amp:
    case CharLiteral:
    case Number:
    case StringLiteral:
    case KwTrue:
    case KwFalse:
    case RParen:
    case RBracket:
    case Dot:
    case Arrow:
    case DotStar:
    case ArrowStar:
    case Less:
    case Greater:
        return true;
    default:
        return isBinaryOnlyOperator(kind);
    }
}

bool isBinaryOnlyOperator(int kind)
{
    switch (kind)
    {
    case Slash:
    case Percent:
    case ShiftLeft:
    case ShiftRight:
    case LessEqual:
    case GreaterEqual:
    case Equal:
    case NotEqual:
    case Caret:
    case Pipe:
    case AndAnd:
    case OrOr:
    case Question:
        return true;
    default:
        return false;
    }
}

bool isCallAlone(const std::vector<Trn::Token>& list)
{
    if (list.size() < 3 || list[0].kind() != Identifier || list[1].kind() != LParen)
        return false;
    int depth = 0;
    for (std::size_t i = 1; i < list.size(); ++i)
    {
        depth += list[i].kind() == LParen ? 1 : list[i].kind() == RParen ? -1 : 0;
        if (depth == 0)
            return i + 1 == list.size();
    }
    return false;
}

void appendWord(std::string& text, std::string_view word)
{
    if (!text.empty())
        text += ' ';
    text += word;
}

int placeAfterParentheses(Trn::TokenBuffer& tokens, int n, int open)
{
    for (int depth = open;; ++n)
    {
        const int kind = tokens.peek(n).kind();
        if (isEndKind(kind))
            return 0;
        if (kind == LParen)
            ++depth;
        else if (kind == RParen && --depth == 0)
            return n + 1;
    }
}

int placeAfterCallEndingItsLine(Trn::TokenBuffer& tokens, int n, int open)
{
    const int after = placeAfterParentheses(tokens, n, open);
    if (after == 0)
        return 0;
    const int lastLine = tokens.peek(after - 1).end().line();
    return tokens.peek(placeOfCode(tokens, after)).start().line() > lastLine ? after : 0;
}

bool endsReturnTypeBeforeWrappedParameters(Trn::TokenBuffer& tokens, int n)
{
    n = placeOfCode(tokens, n);
    if (!isPlainWord(tokens.peek(n)) || looksLikeAnnotationMacro(tokens.peek(n).text()))
        return false;
    const int macro = placeOfCode(tokens, n + 1);
    if (!isPlainWord(tokens.peek(macro)))
        return false;
    const int open = placeOfCode(tokens, macro + 1);
    if (tokens.peek(open).kind() != LParen)
        return false;
    const int after = placeAfterParentheses(tokens, open);
    return after > 0 && endsSpecifiersOfHead(tokens, placeOfCode(tokens, after));
}

bool startsTrailingSpecifier(Trn::TokenBuffer& tokens, int n, const Base::Position& endBefore, bool ownHead)
{
    // A word spelt like any name ("wxOVERRIDE") trails the head only when
    // the head's end or a further specifier follows it; before a '(' it
    // names the function after a macro call. Such words stand on the line
    // of what they follow, unless the body follows them: a word on a line
    // of its own before '{' or a function-try-block's "try" has nothing
    // else to be. Nor has one after a function's own head ("virtual void
    // OnPaint()" / "wxOVERRIDE;", "~Panel()" / "NOTHROW;"): only a macro's
    // call can stand without its ';' before a line of its own.
    Base::Position wordBefore = endBefore;
    bool eachOnLineBefore = true;
    for (int words = 0;; ++words)
    {
        n = placeOfCode(tokens, n);
        if (words > 0 && endsSpecifiersOfHead(tokens, n))
            return eachOnLineBefore || ownHead || tokens.peek(n).kind() == LBrace || tokens.peek(n).kind() == KwTry;
        // A copy: looking further ahead may move the buffer's tokens.
        const Trn::Token token = tokens.peek(n);
        if (trailsHeadByItself(token, wordBefore))
            return eachOnLineBefore;
        if (words == longestRunOfNamelikeSpecifiers || !isPlainWord(token))
            return false;
        // A macro's call alone on its line before the head's end ("bool
        // ready() const" / "GUARDED_BY(mu)" / "{" or ";") after a function's
        // own head: no macro call that lacks its ';' can stand there.
        const int open = placeOfCode(tokens, n + 1);
        if (ownHead && token.start().line() != wordBefore.line() && tokens.peek(open).kind() == LParen)
        {
            const int after = placeAfterParentheses(tokens, open);
            return after > 0 && endsSpecifiersOfHead(tokens, placeOfCode(tokens, after));
        }
        eachOnLineBefore = eachOnLineBefore && token.start().line() == wordBefore.line();
        wordBefore = token.end();
        ++n;
    }
}

bool namesConstructorOrDestructor(std::string_view name)
{
    if (!name.empty() && name[0] == '~')
        return true;
    const std::size_t lastSeparator = name.rfind("::");
    if (lastSeparator == std::string_view::npos)
        return false;
    const std::string_view last = name.substr(lastSeparator + 2);
    if (!last.empty() && last[0] == '~')
        return true;
    const std::size_t previousSeparator =
        lastSeparator == 0 ? std::string_view::npos : name.rfind("::", lastSeparator - 1);
    const std::size_t previousStart = previousSeparator == std::string_view::npos ? 0 : previousSeparator + 2;
    return name.substr(previousStart, lastSeparator - previousStart) == last;
}

std::string constructorNameOf(std::string_view classHeadName)
{
    // Back over a template argument list at the end, then the last word.
    std::size_t end = classHeadName.size();
    for (int depth = 0; end > 0; --end)
    {
        const char c = classHeadName[end - 1];
        if (c == '>')
            ++depth;
        else if (c == '<')
            --depth;
        else if (depth == 0 && c != ' ')
            break;
    }
    std::size_t start = end;
    while (start > 0 && classHeadName[start - 1] != ' ' && classHeadName[start - 1] != ':')
        --start;
    return std::string(classHeadName.substr(start, end - start));
}

bool endsTrailingReturnType(const Trn::Token& token)
{
    switch (token.kind())
    {
    case LBrace:
    case Semicolon:
    case Colon:
    case Assign:
    case Comma:
    case RParen:
        return true;
    default:
        return isEndKind(token.kind()) || isAccessKeyword(token.kind())
            || (token.kind() == Identifier && (token.text() == "override" || token.text() == "final"));
    }
}

bool isPureOrDefaultSpecifier(const Trn::Token& token)
{
    return (token.kind() == Number && token.text() == "0") || token.kind() == KwDefault || token.kind() == KwDelete;
}

bool wrapsInitializedName(Trn::TokenBuffer& tokens)
{
    const int name = placeOfCode(tokens, 1);
    const int close = placeOfCode(tokens, name + 1);
    const int assign = placeOfCode(tokens, close + 1);
    return tokens.peek(name).kind() == Identifier && tokens.peek(close).kind() == RParen
           && tokens.peek(assign).kind() == Assign
           && !isPureOrDefaultSpecifier(tokens.peek(placeOfCode(tokens, assign + 1)));
}

bool callGivesDeclaredType(const std::vector<Trn::Token>& head, std::size_t name, Trn::TokenBuffer& tokens)
{
    if (name >= head.size() || head[name].kind() != Identifier)
        return false;
    for (std::size_t i = 0; i < name; ++i)
        if (!isDeclarationSpecifier(head[i].kind()))
            return false;
    const int after = placeAfterParentheses(tokens, 1, 1);
    if (after == 0)
        return false;
    // "~Widget() noexcept override {": a specifier after the parentheses
    // names no type; the call is the function's own head.
    const int declared = placeOfCode(tokens, after);
    if (isHeadSpecifierWord(tokens.peek(declared).text()))
        return false;
    if (typeFollows(tokens, after))
        return true;
    // "const Handle(Surface) &surf = ...": after a specifier the call can
    // only be the type, and the marks and the name its declarator. With no
    // specifier before it, "Handle(x) & y;" stays the expression it reads as.
    if (name > 0 && markedDeclaratorFollows(tokens, after))
        return true;
    const int next = placeOfCode(tokens, declared + 1);
    if (tokens.peek(declared).kind() != Identifier)
        return false;
    // "Window() THROW_SPEC;", "Window() NOTHROW = default;": a constructor's
    // head that a macro trails.
    const int kind = tokens.peek(next).kind();
    return kind == LBracket
           || (kind == Assign && !isPureOrDefaultSpecifier(tokens.peek(placeOfCode(tokens, next + 1))));
}

bool opensArrayDeclarator(Trn::TokenBuffer& tokens)
{
    const int mark = placeOfCode(tokens, 1);
    if (tokens.peek(mark).kind() != Star && tokens.peek(mark).kind() != Amp)
        return false;
    const int after = placeAfterParentheses(tokens, mark, 1);
    return after != 0 && tokens.peek(placeOfCode(tokens, after)).kind() == LBracket;
}

bool opensFunctionDeclarator(Trn::TokenBuffer& tokens)
{
    int mark = placeOfCode(tokens, 1);
    if (tokens.peek(mark).kind() == Identifier)
        mark = placeOfCode(tokens, mark + 1);
    if (!isPointerOrReferenceMark(tokens.peek(mark).kind()))
        return false;
    const int after = placeAfterParentheses(tokens, mark, 1);
    return after != 0 && tokens.peek(placeOfCode(tokens, after)).kind() == LParen;
}

bool callQualifiesName(Trn::TokenBuffer& tokens)
{
    const int after = placeAfterParentheses(tokens, 1, 1);
    return after != 0 && continuesQualifiedName(tokens.peek(placeOfCode(tokens, after)));
}

bool callBelongsToDeclarator(const std::vector<Trn::Token>& head, std::size_t name, Trn::TokenBuffer& tokens)
{
    const bool attributeArgument = name >= 1 && name < head.size()
                                   && (head[name].text() == "__attribute__" || head[name].text() == "__declspec");
    return attributeArgument || wrapsInitializedName(tokens) || opensArrayDeclarator(tokens)
        || callQualifiesName(tokens) || callGivesDeclaredType(head, name, tokens);
}

bool ExpressionBraceStart::opensHere() const
{
    // A lambda's body, or a braced argument: "f({1, 2})", "g(a, {})".
    if (lambdaOpen_ || previousKind_ == LParen || previousKind_ == Comma)
        return true;
    if (!valueExpected_)
        return false;
    switch (previousKind_)
    {
    case Assign:
    case KwReturn:
    case KwThrow:
    case Question:
    case Colon:
    case Identifier:
    case Greater:
        return true;
    default:
        // "int{n}", "unsigned{n}": a braced temporary of a built-in type.
        return (previousKind_ >= StarAssign && previousKind_ <= PipeAssign) || namesArithmeticType(previousKind_);
    }
}

bool closesAsBracedList(Trn::TokenBuffer& tokens)
{
    for (int depth = 1, n = 1;; ++n)
    {
        const int kind = tokens.peek(n).kind();
        if (isEndKind(kind) || (kind == Semicolon && depth == 1))
            return false;
        if (kind == LBrace)
            ++depth;
        else if (kind == RBrace && --depth == 0)
            return true;
    }
}

void ExpressionBraceStart::take(int kind)
{
    if (kind == LBracket)
        // "[[" opens an attribute; a "[" after an operand a subscript.
        lambdaOpen_ = previousKind_ != LBracket && !endsOperand(previousKind_);
    else if (kind == LBrace)
        lambdaOpen_ = false;
    if (kind == Assign || kind == KwReturn || kind == KwThrow || (kind >= StarAssign && kind <= PipeAssign))
        valueExpected_ = true;
    previousKind_ = kind;
}

bool isQualifiedNamePiece(const Trn::Token& token)
{
    const int kind = token.kind();
    if (kind != Identifier && kind != KwOperator && kind != KwNew && kind != KwDelete)
        return false;
    const std::string_view text = token.text();
    if (text.size() <= 2)
        return false;
    return text.compare(0, 2, "::") == 0 || text.compare(text.size() - 2, 2, "::") == 0;
}

bool continuesQualifiedName(const Trn::Token& token)
{
    return isQualifiedNamePiece(token) && token.text().compare(0, 2, "::") == 0;
}

int anglesClosedBy(int kind, int openAngles)
{
    if (kind == Greater)
        return 1;
    return kind == ShiftRight && openAngles >= 2 ? 2 : 0;
}

bool comparesAfter(int kindBefore)
{
    return kindBefore == RParen || kindBefore == Number;
}

int anglesOpenedWalkingBack(int kind)
{
    return kind == Greater ? 1 : kind == ShiftRight ? 2 : 0;
}

bool isIntegralTypeKeyword(int kind)
{
    return kind >= KwChar && kind <= KwLong;
}

bool isDeclModifierKeyword(int kind)
{
    switch (kind)
    {
    case KwConst:
    case KwMutable:
    case KwVolatile:
    case KwSigned:
    case KwUnsigned:
    case KwRegister:
    case KwExtern:
        return true;
    default:
        return false;
    }
}

int accessOfKeyword(int kind)
{
    switch (kind)
    {
    case KwPublic:
        return 1;
    case KwProtected:
        return 2;
    case KwPrivate:
        return 3;
    default:
        return 0;
    }
}

void findQualifiedNameStart(Trn::TokenBuffer& tokens, int& n)
{
    if (!isQualifiedNamePiece(tokens.peek(n)))
        return;
    // Walking backwards, a '>' opens a template argument list, a '>>' two,
    // and a '<' closes one.
    int depth = 0;
    while (n >= 2)
    {
        --n;
        const Trn::Token token = tokens.peek(n);
        const int kind = token.kind();
        if (isEndKind(kind))
        {
            ++n;
            return;
        }
        if (kind == Less)
        {
            if (depth > 0 && n > 1 && comparesAfter(tokens.peek(n - 1).kind()))
                continue;
            if (--depth < 0)
            {
                // A '<' that opens before the name ("a < ::b"): not part of it.
                ++n;
                return;
            }
        }
        else if (const int opened = anglesOpenedWalkingBack(kind))
            depth += opened;
        else if (kind == Identifier && depth == 0)
        {
            if (!isQualifiedNamePiece(token))
                return;
        }
        else if (depth == 0)
        {
            ++n;
            return;
        }
    }
}

std::string joinTokenTexts(const std::vector<Trn::Token>& tokens)
{
    return joinTokenTexts(tokens.data(), tokens.data() + tokens.size());
}

std::string joinTokenTexts(const Trn::Token* first, const Trn::Token* last)
{
    std::string text;
    for (; first != last; ++first)
    {
        if (isTriviaKind(first->kind()))
            continue;
        if (!text.empty())
            text += ' ';
        text += first->text();
    }
    return text;
}

} // namespace Cpp
