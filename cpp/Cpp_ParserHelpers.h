#pragma once

#include "Cpp_TokenKind.h"
#include "Trn_Token.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Trn {
class TokenBuffer;
}

namespace Cpp {

// Small questions and text helpers shared by the parser's routines.

// Takes a node just made with new into a unique_ptr. A node built from
// children held in unique_ptrs is made as owned(new Node(child.release(),
// ...)): a new-expression allocates before it evaluates its arguments, so no
// child is lost when the allocation fails, which make_unique with released
// arguments would not ensure.
template <class T> std::unique_ptr<T> owned(T* node)
{
    return std::unique_ptr<T>(node);
}

// The text without any white-space character (space, TAB, LF, VT, FF, CR).
std::string removeWhiteSpace(const std::string& text);

// The text without the white space at its start and end.
std::string trimWhiteSpace(const std::string& text);

// Preprocessor lines are compared with their white space removed, so that
// "# if 0" and "#if 00" open a disabled region as "#if 0" does.
// "#if 0" and the like: the code through the matching "#endif" is disabled;
// so is an Objective-C branch ("#ifdef __OBJC__").
bool opensDisabledRegion(std::string_view directive);
// "#if", "#ifdef", "#ifndef" and the like open a conditional; "#endif"
// closes one.
bool opensConditional(std::string_view directive);
bool closesConditional(std::string_view directive);
// "#else" and "#elif" start another branch of a conditional; one ends a
// disabled region, whose other branches are live code.
bool startsOtherBranch(std::string_view directive);

// What leaves the operand after it to come ("x =", "a *", "return"): "="
// or a compound assignment, a binary operator (not '<' and '>', which
// close a template's parameters as well), "return". A statement that a
// preprocessor line cuts short after it goes on in each branch of the
// conditional.
bool awaitsOperand(int kind);
// What goes on with an expression begun before it and left without its
// ';': a literal (each branch giving "const char* sep =" its own value), a
// closing bracket, an operator that stands only between two operands, or
// one that stands there as well as before its operand ("int n = x" /
// "#ifdef A" / "- 1;"), which a statement so begun takes as the former.
bool continuesExpression(int kind);
// An operator that stands only between two operands, never before one
// ('<' and '>' left out: they bracket template arguments as well).
bool isBinaryOnlyOperator(int kind);

// Room for the tokens of a usual declaration or statement head, reserved at
// once so that a token list does not grow token by token through its first
// sizes.
constexpr std::size_t usualHeadTokens = 16;

// Appends word to text with one blank between them; no blank at the start.
void appendWord(std::string& text, std::string_view word);

// Whether the name, its template arguments left out, names a constructor
// or a destructor ("Basket::Basket", "Basket::~Basket", "~Basket"): such a
// head has no return type.
bool namesConstructorOrDestructor(std::string_view name);

// The name a class's constructors have, from the text of its head's name
// ("class DLLEXPORT Basket", "struct Holder < T , P >", "class shop::Basket"):
// its last word, without qualifiers and template arguments.
std::string constructorNameOf(std::string_view classHeadName);

// True for a piece of a qualified name that the lexer joined or split: an
// identifier, "operator", "new" or "delete" token whose text is longer than
// two characters and begins or ends with "::".
bool isQualifiedNamePiece(const Trn::Token& token);

// A piece of a qualified name that starts with "::" and so goes on with what
// stands before it: template arguments ("Holder<T> ::count") or a macro's
// call that gives a scope ("NS(util) ::Array").
bool continuesQualifiedName(const Trn::Token& token);

// How many open template argument lists the token closes: one for a '>';
// the innermost two for a '>>' when two are open ("vector<vector<int>>"),
// none otherwise, where it shifts ("N >> 1").
int anglesClosedBy(int kind, int openAngles);

// Whether a '<' after a token of this kind compares instead of opening a
// template argument list: no template's name ends in a ')' or is a number,
// "enable_if<sizeof(T) < sizeof(int), bool>".
bool comparesAfter(int kindBefore);

// Walking back through a type or a declared name, where a '>>' can only
// close lists, how many template argument lists the token opens: one for a
// '>', two for a '>>'.
int anglesOpenedWalkingBack(int kind);

// char, wchar_t, bool, short, int, long (not float, double, void).
bool isIntegralTypeKeyword(int kind);

// What the width of a bit-field may start with: a number, a name (a
// constant's, or a macro's that a call follows, "WIDTH_OF(Bits)"), a '('
// or "sizeof". The width is a constant expression.
inline bool startsBitFieldWidth(int kind)
{
    return kind == Number || kind == Identifier || kind == LParen || kind == KwSizeof;
}

// const, mutable, volatile, signed, unsigned, register, extern.
bool isDeclModifierKeyword(int kind);

// n is a look-ahead index (for peek) of a qualified-name piece. Moves n back
// to the first token of a qualified name that template arguments have split
// into several tokens ("Outer < int > ::Inner" ends on "Outer"). A '<' that
// is not closed on the way back ends the name after it.
void findQualifiedNameStart(Trn::TokenBuffer& tokens, int& n);

// The texts of the tokens in order, one blank between two, leaving out
// comments and preprocessor lines.
std::string joinTokenTexts(const std::vector<Trn::Token>& tokens);
// The same for the tokens from first up to last.
std::string joinTokenTexts(const Trn::Token* first, const Trn::Token* last);

// Which "{" at the top level of an expression statement belongs to the
// expression instead of opening a block after it: the body of a lambda
// ("less = [](int a, int b) { return a < b; };") and a braced initializer
// where a value stands ("return {a, b};", "x = Point{1, 2};", "f({1, 2})"). A "{" after a
// macro call ("FOR_EACH(item, list) {") still opens a block. Fed the
// statement's tokens in order, those inside the expression's braces left
// out.
class ExpressionBraceStart
{
public:
    ExpressionBraceStart() = default;
    // Inside a parenthesised condition a value stands from the start, so
    // that a "{" after a name opens a braced temporary ("if (a == T{b, c})",
    // "for (auto x : {1, 2})").
    explicit ExpressionBraceStart(bool valueExpected) : valueExpected_(valueExpected) {}

    // A "{" read next opens braces of the expression.
    bool opensHere() const;
    // The "{" read next opens the body of a lambda, which holds statements.
    bool opensLambdaBody() const { return lambdaOpen_; }
    void take(int kind);

private:
    int previousKind_ = EndOfInput;
    // A lambda introducer "[...]" waits for its body.
    bool lambdaOpen_ = false;
    // After an assignment or a leading "return" or "throw".
    bool valueExpected_ = false;
};

// The braces that open just before look-ahead place 1 close before the
// input ends and hold no statement of their own (no ';' directly inside):
// a braced list, not a block that a missing ')' left inside a condition
// ("if (a { b; }").
bool closesAsBracedList(Trn::TokenBuffer& tokens);

// After a macro's call that starts a head ("EXTERN(void)", "GLOBAL(int)"),
// the word at look-ahead place n and a further word's call that ends the
// head ("jpeg_abort JPP((j_common_ptr cinfo));") are the end of the return
// type and a macro that wraps the parameter list, on whichever lines they
// stand: the word trails no head. libjpeg's headers declare every
// prototype this way, and a reading that hung on the line break before the
// call would change once the formatter joined the lines. A word that looks
// like an annotation macro ("NOEXCEPT GUARDED_BY(mu)") is a specifier still.
bool endsReturnTypeBeforeWrappedParameters(Trn::TokenBuffer& tokens, int n);

// After a function's parameter list, its qualifiers or a specifier before
// it (which ends at endBefore), the first token at or after look-ahead
// place n that is no comment or preprocessor line starts a further
// specifier that trails the head: a trailing return type ("-> int"), one of
// the later standard's words "noexcept", "override" and "final", or an
// annotation macro on the same line: by its spelling ("GUARDED_BY(mu)",
// "__attribute__((pure))": upper case, or a word that starts with "__"), or
// a word of any case that the head's end or a further specifier follows
// ("wxOVERRIDE {", "wxOVERRIDE;", "wxOVERRIDE = 0", "wxNOEXCEPT : m(0)",
// "wxNOEXCEPT wxOVERRIDE"). Such specifiers stay in the head, on its line.
// A word of mixed case before a '(' ("STDMETHODIMP_(ULONG) AddRef()")
// names the function after a macro instead. After a function's own head,
// which no macro's call can be (ownHead: a type before its name, or a
// constructor's or destructor's name), words on lines of their own are
// specifiers whatever ends the head ("wxOVERRIDE;"), and so is a macro's
// call on a line of its own before the head's end ("GUARDED_BY(mu)" / "{").
bool startsTrailingSpecifier(Trn::TokenBuffer& tokens, int n, const Base::Position& endBefore,
                             bool ownHead = false);

// The first place at or after look-ahead place n that holds no comment or
// preprocessor line.
int placeOfCode(Trn::TokenBuffer& tokens, int n);

// An access label ("public:") starts at the first code at or after
// look-ahead place at.
bool startsAccessLabel(Trn::TokenBuffer& tokens, int at);

// Whether look-ahead place at holds a name and a ':' after it: a label a
// macro gives ("signals:", "Q_SLOTS:"), which a class body writes where it
// writes "public:".
bool startsNamedLabel(Trn::TokenBuffer& tokens, int at);

// Outside a class body, the members that follow a macro's call or name on
// a line of its own (the opener, read up to look-ahead place from) through
// an access label, or through a "};" that no '{' of the text opens after
// at least one member, are a class's: the macro gives the class's head and
// its '{'.
// "DECLARE_MASTER(Head)" / "public:" / ... / "};"; "Z7_CLASS_IMP_COM_1("
// / "CCoder" / ", ICompressFilter" / ")" / "  UInt32 _state;" / "};";
// "Z7_CLASS_IMP_CHandler_IInArchive_0" / "  CFilesDatabase db;" / "};".
// The members stand right of the opener: a line that starts at its
// column or left of it, other than such a label, a label a macro gives or
// "};", belongs to the scope around, and the opener was a macro of its
// own. A body too long to
// be a class's ends the search too, so that the look-ahead stays short.
bool opensClassBodyByMacro(Trn::TokenBuffer& tokens, int from, const std::vector<Trn::Token>& opener);

// The place after the name line whose name stands at place n, past the
// comments behind the name; 0 when the token there is not a plain name
// (neither qualified nor a destructor's) alone on its line. A '}' after it
// ends its line as well: "namespace sigc { SIGC_FUNCTORS_HAVE_RESULT_TYPE }".
int placePastNameLine(Trn::TokenBuffer& tokens, int n);

// Whether a declaration's specifiers and type start at look-ahead place n:
// after any words such as "static" or "const", a type keyword, or a name
// and then the declared name or a pointer's or reference's mark ("const
// bignum25519 ecd", "static int table", "Table* table").
bool startsSpecifiedType(Trn::TokenBuffer& tokens, int n);

// The look-ahead place after the ')' that closes the '(' at place n, or 0
// when the input ends before it. With open given, that many '(' were read
// already and place n is inside them: the place after the ')' that closes
// the outermost.
int placeAfterParentheses(Trn::TokenBuffer& tokens, int n, int open = 0);

// The same place when the code after that ')' starts a later line: the
// call ends its line. 0 otherwise.
int placeAfterCallEndingItsLine(Trn::TokenBuffer& tokens, int n, int open = 0);

// What ends a trailing return type: the end of the head (a body, ';', an
// initializer list, '=', ',', an access label) or a specifier after it
// ("override", "final").
bool endsTrailingReturnType(const Trn::Token& token);

// After the '=' of a function head: "0", "default" or "delete".
bool isPureOrDefaultSpecifier(const Trn::Token& token);

// Called just after a '(' that follows a name: a lone name, the ')' and an
// initializer that no function head can have ("= 0" and "= default" aside)
// come next. The parentheses are then a macro's call that wraps a
// variable's name, "const Vec4 ALIGNED16(zero) = {...};", and hold neither
// parameters nor a constructor's arguments.
bool wrapsInitializedName(Trn::TokenBuffer& tokens);

// Called just after the '(' that follows head[name], a name that only
// words such as "static" or "const" stand before: a name comes after the
// ')', and then an array's bound or an initializer; or, when such a word
// stands before the call, pointer or reference marks and a name ("const
// Handle(Surface) &surf = ...;"). The call then stands where the
// declaration's type stands and gives it, "static ALIGNED16(const int)
// mask[] = {...};", and its parentheses hold no parameters.
bool callGivesDeclaredType(const std::vector<Trn::Token>& head, std::size_t name, Trn::TokenBuffer& tokens);

// Called just after a '(': a '*' or '&' comes next, and an array's bound
// after the ')'. The parentheses hold the declarator of a pointer or a
// reference to an array, "const char* (*names)[2]", "int (&cells)[4]",
// "int (*grids[2])[4]", and no function's parameters.
bool opensArrayDeclarator(Trn::TokenBuffer& tokens);

// Called just after a '(': a '*', '&' or '&&' comes next, after a class's
// scope or a calling convention maybe, and a '(' after the ')'. The
// parentheses hold the declarator of a pointer or a reference to a
// function or a member function, "char* (*name)(int)", "int& (&r)(int)",
// "int* (Foo::*pm)(int)", and no constructor's arguments.
bool opensFunctionDeclarator(Trn::TokenBuffer& tokens);

// The tokens are a macro's call alone: "DEPRECATED(Widget)".
bool isCallAlone(const std::vector<Trn::Token>& list);

// Called just after a '(': a piece of a qualified name comes directly after
// the ')'. No value can be qualified, so the parentheses are a macro's call
// that gives the scope of a name, "const NS(util)::Array<int>& values", and
// hold neither parameters nor a constructor's arguments.
bool callQualifiesName(Trn::TokenBuffer& tokens);

// Called just after the '(' that follows head[name]: the parentheses are
// a part of a variable's type or declarator, not a function's parameters
// nor a constructor's arguments. So they are in the four shapes above, and
// after "__attribute__" or "__declspec" that is not the head's first word,
// behind the declared name ("const std::string channel
// __attribute__((init_priority(101))) = "";", GNU) or before it ("float
// __declspec(align(16)) data[4] = {...};").
bool callBelongsToDeclarator(const std::vector<Trn::Token>& head, std::size_t name, Trn::TokenBuffer& tokens);

// "auto [key, value] = entry;", "const auto& [x, y] = point;": a
// declaration that binds names the grammar does not know. kindAt(n) gives
// the kind of the declaration's token n (from 0), asked in order until the
// answer is known.
template <class KindAt> bool startsStructuredBinding(KindAt kindAt)
{
    bool sawAuto = false;
    for (int n = 0;; ++n)
    {
        switch (kindAt(n))
        {
        case KwAuto:
            sawAuto = true;
            break;
        case KwConst:
        case KwVolatile:
        case KwStatic:
        case Amp:
        case AndAnd:
            break;
        case LBracket:
            return sawAuto;
        default:
            return false;
        }
    }
}

// Whether the '(' open, after the token before it, opens a macro's call: a
// word written against it ("STDMETHOD(Release)"). With a blank between, a
// name in parentheses follows a type ("int (max)(int a, int b)").
inline bool opensMacroCall(const Trn::Token& before, const Trn::Token& open)
{
    return before.kind() == Identifier && Trn::touches(before, open);
}

// Whether a and b are the same token of the source (kind and place): a loop
// compares the token at its read position before and after a round to tell
// whether the round consumed anything.
inline bool isSameToken(const Trn::Token& a, const Trn::Token& b)
{
    return a.kind() == b.kind() && a.start() == b.start() && a.end() == b.end();
}

// Token classes the parser tests again and again.

// A comment or a preprocessor line.
inline bool isTriviaKind(int kind)
{
    return kind == Directive || isCommentKind(kind);
}

// The end of the input or of a token list; a bad token is treated alike.
inline bool isEndKind(int kind)
{
    return kind == EndOfInput || kind == BadToken;
}

// if, else, for, do, while, try, catch, switch.
inline bool isControlKeyword(int kind)
{
    switch (kind)
    {
    case KwIf:
    case KwElse:
    case KwFor:
    case KwDo:
    case KwWhile:
    case KwTry:
    case KwCatch:
    case KwSwitch:
        return true;
    default:
        return false;
    }
}

// throw, continue, break, goto, return: the statements led by a jump.
inline bool isJumpStatementKeyword(int kind)
{
    return kind == KwThrow || kind == KwContinue || kind == KwBreak || kind == KwGoto
        || kind == KwReturn;
}

// What a declarator after a class or enumeration body starts with: its
// name, a pointer or reference mark ("} *p;", "} &r = x;", "} **pp;") or a
// qualifier of the marks after it ("} const *p;").
inline bool startsDeclarator(int kind)
{
    return kind == Identifier || kind == Star || kind == Amp || kind == KwConst || kind == KwVolatile;
}

// What qualifies a member function after its parameter list: "const",
// "volatile", and the ref-qualifiers '&' and '&&' after them ("value()
// const&", "release() &&").
inline bool isFunctionQualifier(int kind)
{
    return kind == KwConst || kind == KwVolatile || kind == Amp || kind == AndAnd;
}

// public, protected, private.
inline bool isAccessKeyword(int kind)
{
    return kind == KwPublic || kind == KwProtected || kind == KwPrivate;
}

// The access number of a class body's labels and base clauses: 1 public,
// 2 protected, 3 private; 0 for any other kind.
int accessOfKeyword(int kind);

// The keywords that name an arithmetic type, alone or with others
// ("unsigned long"): every type keyword but void.
inline bool namesArithmeticType(int kind)
{
    return namesFundamentalType(kind) && kind != KwVoid;
}

// const, volatile, auto, register, signed, unsigned and the type keywords
// char to void: the words that start a data declaration in a block.
inline bool isTypeKeyword(int kind)
{
    return kind == KwConst || kind == KwVolatile || kind == KwAuto || kind == KwRegister || namesFundamentalType(kind);
}

} // namespace Cpp
