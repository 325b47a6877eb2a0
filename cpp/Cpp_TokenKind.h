#pragma once

namespace Cpp {

// The kinds of Trn::Token that Cpp::Lexer produces. The numbers are a
// contract: parser and passes test them by value and by range (all
// keywords, the keywords a KeywordNode accepts, the integral types, the two
// comment forms), so never renumber or reorder them.
enum TokenKind : int
{
    EndOfInput = -1, // also marks an empty token slot
    BadToken = 0,    // a broken character or string literal, an empty character literal
    Directive = 1,   // a whole preprocessor line, continuations included
    CharLiteral = 2,
    Number = 3,
    // 4 is never produced
    StringLiteral = 5,

    // Punctuators. There is no "::" (it lives inside identifiers) and no "...".
    Semicolon = 6,
    Colon = 7,
    Comma = 8,
    LParen = 9,
    RParen = 10,
    LBrace = 11,
    RBrace = 12,
    Assign = 13,
    Star = 14,
    Amp = 15,
    LBracket = 16,
    RBracket = 17,
    Slash = 18,
    Dot = 19,
    Plus = 20,
    Minus = 21,
    Not = 22,
    Tilde = 23,
    Arrow = 24,
    PlusPlus = 25,
    MinusMinus = 26,
    Percent = 27,
    ShiftLeft = 28,
    ShiftRight = 29,
    Less = 30,
    Greater = 31,
    LessEqual = 32, // "<=" or "<=>"
    GreaterEqual = 33,
    Equal = 34,
    NotEqual = 35,
    Caret = 36,
    Pipe = 37,
    StarAssign = 38,
    SlashAssign = 39,
    PercentAssign = 40,
    PlusAssign = 41,
    MinusAssign = 42,
    ShiftLeftAssign = 43,
    ShiftRightAssign = 44,
    AmpAssign = 45,
    CaretAssign = 46,
    PipeAssign = 47,
    AndAnd = 48,
    OrOr = 49,
    Question = 50,
    DotStar = 51,
    ArrowStar = 52,

    // Keywords, 53 to 116 (95 is never produced).
    KwClass = 53,
    KwStruct = 54,
    KwPublic = 55,
    KwPrivate = 56,
    KwProtected = 57,
    KwVirtual = 58,
    KwNamespace = 59,
    KwUsing = 60,
    KwConst = 61,
    KwMutable = 62,
    KwVolatile = 63,
    KwStatic = 64,
    KwInline = 65,
    KwExplicit = 66,
    KwSigned = 67,
    KwUnsigned = 68,
    KwAuto = 69,
    KwRegister = 70,
    KwFriend = 71,
    KwTypedef = 72,
    KwTypename = 73,
    KwEnum = 74,
    KwUnion = 75,
    KwStaticCast = 76,
    KwDynamicCast = 77,
    KwConstCast = 78,
    KwReinterpretCast = 79,
    KwTemplate = 80,
    KwOperator = 81,
    KwAsm = 82,
    KwNew = 83,
    KwDelete = 84,
    KwThrow = 85,
    KwSizeof = 86,
    KwTypeid = 87,
    KwThis = 88,
    KwExport = 89,
    KwExtern = 90,
    KwTrue = 91,
    KwFalse = 92,
    KwIf = 93,
    KwElse = 94,
    KwFor = 96,
    KwDo = 97,
    KwWhile = 98,
    KwTry = 99,
    KwCatch = 100,
    KwSwitch = 101,
    KwCase = 102,
    KwDefault = 103,
    KwContinue = 104,
    KwBreak = 105,
    KwGoto = 106,
    KwReturn = 107,
    KwChar = 108,
    KwWcharT = 109,
    KwBool = 110,
    KwShort = 111,
    KwInt = 112,
    KwLong = 113,
    KwFloat = 114,
    KwDouble = 115,
    KwVoid = 116,

    LineComment = 117,  // "//" through the newline that ends it
    BlockComment = 118, // "/*" through "*/"
    Identifier = 119    // possibly qualified ("A::B") and possibly starting with "~"
};

inline bool isKeywordKind(int kind)
{
    return kind >= KwClass && kind <= KwVoid;
}

inline bool isCommentKind(int kind)
{
    return kind == LineComment || kind == BlockComment;
}

// Comments and preprocessor lines sit between operands and operators
// without being either.
inline bool isCommentOrDirectiveKind(int kind)
{
    return isCommentKind(kind) || kind == Directive;
}

// "char" through "void", and "signed" and "unsigned", each of which names
// a type alone ("unsigned" is "unsigned int").
inline bool namesFundamentalType(int kind)
{
    return (kind >= KwChar && kind <= KwVoid) || kind == KwSigned || kind == KwUnsigned;
}

// A "*", "&" or "&&": a mark that makes a declarator a pointer or a
// reference.
inline bool isPointerOrReferenceMark(int kind)
{
    return kind == Star || kind == Amp || kind == AndAnd;
}

// A "." or "->": the operator that links a member, or the next call of a
// method chain, to what stands before it.
inline bool isLinkOperator(int kind)
{
    return kind == Dot || kind == Arrow;
}

// A token of this kind ends an operand, so that a "+", "-", "*", "&" or "~"
// after it is an infix operator.
inline bool endsOperand(int kind)
{
    switch (kind)
    {
    case Identifier:
    case BadToken:
    case CharLiteral:
    case Number:
    case StringLiteral:
    case RParen:
    case RBracket:
    case RBrace:
    case PlusPlus:
    case MinusMinus:
    case KwThis:
    case KwTrue:
    case KwFalse: return true;
    default: return false;
    }
}

// A line led by a token of this kind starts a statement or a member of
// its own: what stands before it does not go on into it (where a '(', an
// operator or a '.' would).
inline bool startsLineOfItsOwn(int kind)
{
    return kind == Identifier || kind == RBrace || isKeywordKind(kind);
}

// A token of this kind starts an operand by itself: a name or a literal
// other than a string, which may join the string or string macro before it.
inline bool startsOperandAlone(int kind)
{
    switch (kind)
    {
    case Identifier:
    case Number:
    case CharLiteral:
    case KwThis:
    case KwTrue:
    case KwFalse: return true;
    default: return false;
    }
}

// An operand ends in a token of this kind, and nothing that follows it can
// join it into one token's worth: a string literal may join the next
// string or string macro, and a bad token is no operand to tell by.
inline bool endsOperandBesideAnother(int kind)
{
    return endsOperand(kind) && kind != StringLiteral && kind != BadToken;
}

// Whether two operands written side by side across a line break, with no
// operator or comma between them, are two elements of a list: the first
// ends in a token of kind before, the second starts with one of kind, which
// a token of kind after follows. One of them is a macro's name that stands
// for elements with their commas ("CODEC_ARGS" for "codecs, methods,"),
// not a call of one. String literals are left out: a name between literals
// ("%" PRIu64 "\n") is more of one string. A name after ")" may be the
// operand of a cast.
inline bool juxtaposesListElements(int before, int kind, int after)
{
    if (!endsOperandBesideAnother(before) || !startsOperandAlone(kind))
        return false;
    return before == Identifier || (kind == Identifier && after != LParen && before != RParen);
}

} // namespace Cpp
