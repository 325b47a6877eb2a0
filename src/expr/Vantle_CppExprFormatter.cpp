#include "Vantle_CppExprFormatter.h"

#include "CharClass.h"
#include "CppFormatterHelpers.h"
#include "Cpp_Lexer.h"
#include "Cpp_TokenKind.h"
#include "EngineText.h"
#include "NestingLimit.h"
#include "Pellam_WhiteSpaceMode.h"
#include "Pellam_WriteText.h"
#include "ScopedIndentString.h"
#include "ScopedKeepBlanks.h"
#include "ScopedSwap.h"
#include "StringEdits.h"
#include "TextPredicates.h"
#include "TokenSeparation.h"
#include "Vantle_DeclaredTypeNames.h"
#include "Vantle_ExprFormatWalk.h"
#include "Vantle_ExprTokenList.h"
#include "VantleConstants.h"
#include "WhiteSpaceEdits.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantle {

namespace {

bool isLiteral(int kind)
{
    return kind >= Cpp::CharLiteral && kind <= Cpp::StringLiteral;
}

bool mayBePrefixOperator(int kind)
{
    return kind == Cpp::Plus || kind == Cpp::Minus || kind == Cpp::Star || kind == Cpp::Amp || kind == Cpp::Tilde;
}

bool isTypeKeyword(int kind)
{
    return Cpp::namesFundamentalType(kind) || kind == Cpp::KwStruct || kind == Cpp::KwClass || kind == Cpp::KwUnion
           || kind == Cpp::KwEnum || kind == Cpp::KwTypename;
}

// Laid-out template arguments without the ">" put after them to close
// their last list, nor the blanks before it.
std::string withoutLastCloser(const std::string& arguments)
{
    const std::size_t closer = arguments.rfind('>');
    return arguments.substr(0, arguments.find_last_not_of(" \t", closer - 1) + 1);
}

bool isCvQualifier(int kind)
{
    return kind == Cpp::KwConst || kind == Cpp::KwVolatile;
}

// The last part of a name, which the lexer hands over as one token with
// its qualifiers: "Tally" of "Ledger::Tally".
std::string unqualified(const std::string& name)
{
    const std::size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

// The tokens strictly between the parentheses at open and close name a type,
// as in "(unsigned char)", "(Node*)", "(const Item&)" or "(Tally)": names,
// type keywords and template arguments, then only pointer and reference
// marks and qualifiers, and at least a type keyword, a mark or a first name
// that the file declares as a type (declared, when known) to tell it from a
// parenthesised expression such as "(n)" or "(a*b)".
bool holdsTypeName(const ExprTokenList& tokens, int open, int close, const DeclaredTypeNames* declared)
{
    bool typeEvidence = false;
    bool inMarks = false;
    bool nameSeen = false;
    for (int i = open + 1; i < close; ++i)
    {
        const int kind = tokens.at(i).kind();
        if (kind == Cpp::Star || kind == Cpp::Amp)
        {
            inMarks = true;
            typeEvidence = true;
        }
        else if (isTypeKeyword(kind) && !inMarks)
            typeEvidence = true;
        else if (kind == Cpp::Identifier && !inMarks && !nameSeen)
        {
            nameSeen = true;
            if (declared != nullptr && declared->contains(unqualified(std::string(tokens.at(i).text()))))
                typeEvidence = true;
        }
        else if (!isCvQualifier(kind)
                 && (inMarks || !(kind == Cpp::Identifier || kind == Cpp::Less || kind == Cpp::Greater
                                  || kind == Cpp::Comma)))
            return false;
    }
    return typeEvidence;
}

// The elements between the braces at open and close were written one a
// line: every comma between two of them, outside the brackets nested in
// them, ends its line (a "//" comment after it may stand on that line).
bool writtenInRows(const ExprTokenList& tokens, int open, int close)
{
    bool separated = false;
    for (int i = open + 1; i < close; ++i)
    {
        const int nestedCloser = tokens.closerOf(i);
        if (nestedCloser > i && nestedCloser < close)
        {
            i = nestedCloser;
            continue;
        }
        if (tokens.at(i).kind() != Cpp::Comma)
            continue;
        const int commaLine = tokens.at(i).end().line();
        int next = i + 1;
        while (Cpp::isCommentKind(tokens.at(next).kind()) && tokens.at(next).start().line() == commaLine)
            ++next;
        if (next == close)
            break; // a comma after the last element
        if (tokens.at(next).start().line() == commaLine)
            return false;
        separated = true;
    }
    return separated;
}

// A token that writes a line end to a stream: a literal ending in "\n",
// or endl.
bool endsAnOutputLine(const Trn::Token& token)
{
    const std::string_view text = token.text();
    const auto endsWith = [&text](std::string_view tail) {
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    };
    switch (token.kind())
    {
    case Cpp::StringLiteral: return endsWith("\\n\"");
    case Cpp::CharLiteral: return text == "'\\n'";
    case Cpp::Identifier: return text == "endl" || endsWith("::endl");
    default: return false;
    }
}

// Whether the operand after the token at index op is a run of string
// literals that the author stacked: its second literal, comments and
// preprocessor lines passed over, starts a later line than its first.
bool opensStackedLiteralRun(const ExprTokenList& tokens, int op)
{
    const int first = op + 1;
    if (first >= tokens.size() || tokens.at(first).kind() != Cpp::StringLiteral)
        return false;
    int next = first + 1;
    while (next < tokens.size() && Cpp::isCommentOrDirectiveKind(tokens.at(next).kind()))
        ++next;
    return next < tokens.size() && tokens.at(next).kind() == Cpp::StringLiteral
           && tokens.at(next).start().line() > tokens.at(first).end().line();
}

// A gap before a comment or a preprocessor line without the blanks that
// end its first line: "pos = " / "// why", "return " / "// why". Blanks
// after a backslash are part of its line splice.
std::string withoutBlanksEndingFirstLine(std::string gap)
{
    const std::size_t lineEnd = gap.find_first_of("\r\n");
    if (lineEnd == std::string::npos)
        return gap;
    std::size_t blanks = lineEnd;
    while (blanks > 0 && (gap[blanks - 1] == ' ' || gap[blanks - 1] == '\t'))
        --blanks;
    if (blanks == 0 || gap[blanks - 1] != '\\')
        gap.erase(blanks, lineEnd - blanks);
    return gap;
}

// A token after which nothing may follow on its line: a "//" comment, a
// preprocessor line, or a literal that its line end breaks.
bool endsItsLine(int kind)
{
    return kind == Cpp::LineComment || kind == Cpp::Directive || kind == Cpp::BadToken;
}

// The white space that a group's laid-out inside ends with goes; lastKind
// is the kind of its last token. The inside holds the tokens it was read
// with: the text need be lexed again only where that one runs to its line
// end.
void trimInsideEnd(std::string& inside, int lastKind)
{
    if (endsItsLine(lastKind))
        trimTrailingWhiteSpace(inside);
    else
        Base::trimRight(inside);
}

// "(LPBYTE)&value": a lone name in the parentheses at open and close, and
// a '&' or '*' after them written against both the ')' and a name, is a
// cast to a type declared elsewhere (a header's typedef). Written
// "(mask) & value" or "(n)*2", the name stays an operand.
bool writtenAsCast(const ExprTokenList& tokens, int open, int close)
{
    if (close != open + 2 || close + 2 >= tokens.size() || tokens.at(open + 1).kind() != Cpp::Identifier)
        return false;
    const Trn::Token& mark = tokens.at(close + 1);
    const Trn::Token& operand = tokens.at(close + 2);
    return (mark.kind() == Cpp::Amp || mark.kind() == Cpp::Star) && operand.kind() == Cpp::Identifier
           && Trn::touches(tokens.at(close), mark) && Trn::touches(mark, operand);
}

// After a cast, an operator that then stands before its operand.
bool mayFollowCast(int kind)
{
    return mayBePrefixOperator(kind) || kind == Cpp::Not;
}

// An operator that only ever stands before its operand, so that after any
// closing parenthesis it belongs to what follows: "(Mask)~0".
bool isPrefixOnly(int kind)
{
    return kind == Cpp::Tilde || kind == Cpp::Not;
}

// The symbol of an operator function's name after "operator": one an
// operator function may overload, other than the brackets of "operator()"
// and "operator[]" and the words "new" and "delete", which their own rules
// space as in any other place.
bool isOverloadableSymbol(int kind)
{
    switch (kind)
    {
    case Cpp::LBracket:
    case Cpp::RBracket:
    case Cpp::Dot:
    case Cpp::Question:
    case Cpp::DotStar: return false;
    default: return kind == Cpp::Comma || (kind >= Cpp::Assign && kind <= Cpp::ArrowStar);
    }
}

// The display width of white space written at column.
int widthAt(const std::string& ws, int column, int tabSize)
{
    return columnAfter(ws, column, tabSize) - column;
}

// What may follow a declarator's name in a declaration's text: "T&& t",
// "T&& t = f()", "T&& t, U u", "T&& t[2]". After a name an operand ends
// with, "a && b <= c", the "&&" is a logical and.
bool endsDeclarator(int kind)
{
    switch (kind)
    {
    case Cpp::EndOfInput:
    case Cpp::Comma:
    case Cpp::RParen:
    case Cpp::Assign:
    case Cpp::LBracket:
    case Cpp::LBrace:
    case Cpp::Semicolon:
    case Cpp::Colon: return true;
    default: return false;
    }
}

// Counts one more level for a scope and one less when it ends.
class NestingLevel
{
public:
    explicit NestingLevel(int& level) : level_(&level) { ++level; }
    ~NestingLevel() { --*level_; }

    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

private:
    int* level_;
};

// The classes of character the scan for copied tokens tells apart, looked up
// in one table: the scan runs over every text the formatter is given.
enum CopiedTokenChar : unsigned char
{
    OtherChar = 0,
    SeparatorChar = 1, // " ", ")" or ";"
    NameStartChar = 2, // a letter or "_"
    DigitChar = 4
};

struct CopiedTokenCharTable
{
    unsigned char classOf[256] = {};

    constexpr CopiedTokenCharTable()
    {
        classOf[static_cast<unsigned char>(' ')] = SeparatorChar;
        classOf[static_cast<unsigned char>(')')] = SeparatorChar;
        classOf[static_cast<unsigned char>(';')] = SeparatorChar;
        for (char c = 'a'; c <= 'z'; ++c)
            classOf[static_cast<unsigned char>(c)] = NameStartChar;
        for (char c = 'A'; c <= 'Z'; ++c)
            classOf[static_cast<unsigned char>(c)] = NameStartChar;
        classOf[static_cast<unsigned char>('_')] = NameStartChar;
        for (char c = '0'; c <= '9'; ++c)
            classOf[static_cast<unsigned char>(c)] = DigitChar;
    }
};

constexpr CopiedTokenCharTable copiedTokenChars;

unsigned char copiedTokenCharOf(char c)
{
    return copiedTokenChars.classOf[static_cast<unsigned char>(c)];
}

bool isCastKeyword(std::string_view word)
{
    return word == "static_cast" || word == "dynamic_cast" || word == "const_cast" || word == "reinterpret_cast";
}

// Many texts the formatter is given are names and keywords with blanks
// between them ("int", "unsigned char ", "class T"), a statement of a few
// of them ("return id;", "m_pDoc;", ");"), qualified names ("std::size_t "),
// a member ("event.kind", "sec->nkeys"), an increment (" ++i", "count++;"),
// a lone number, or nothing. Every token of such a text (names and keywords
// other than the casts, which have a rule of their own, runs of digits,
// ")", ";", "++", "--", and a "." or "->" between two names) is written by
// the default rule, which copies the input up to the next token unchanged:
// no rule spaces two such tokens, and none of them is a binary operator, an
// operator that may stand before its operand, a bracket that opens a group,
// a comment or a preprocessor line. The walk then writes the text through
// its output stream as it stands, so the text can go through such a stream
// whole, without the token list and the input stream.
bool holdsOnlyCopiedTokens(std::string_view text)
{
    const auto isWordChar = [](char c) { return (copiedTokenCharOf(c) & (NameStartChar | DigitChar)) != 0; };
    const auto isNameStart = [](char c) { return copiedTokenCharOf(c) == NameStartChar; };
    // One pass that gives up at the first character of any other kind, as
    // most texts hold one early.
    std::size_t at = 0;
    // A name or keyword without "::" (one token to the lexer) ends right
    // before at: a "." or "->" may join it to a name. After a number a "."
    // would be part of the number, and "e+" or "E-" in it its exponent.
    bool afterName = false;
    while (at < text.size())
    {
        const char c = text[at];
        const std::size_t start = at;
        switch (copiedTokenCharOf(c))
        {
        case SeparatorChar:
            afterName = false;
            ++at;
            continue;
        case NameStartChar:
        {
            while (at < text.size() && isWordChar(text[at]))
                ++at;
            // Every cast keyword ends in "_cast".
            const std::string_view word(text.data() + start, at - start);
            if (word.size() > 5 && word.compare(word.size() - 5, 5, "_cast") == 0 && isCastKeyword(word))
                return false;
            afterName = true;
            continue;
        }
        case DigitChar:
            afterName = false;
            while (at < text.size() && copiedTokenCharOf(text[at]) == DigitChar)
                ++at;
            if (at < text.size() && isWordChar(text[at]))
                return false;
            continue;
        default: break;
        }
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        const bool joinsNames = afterName && (c == '.' || (c == '-' && next == '>'));
        afterName = false;
        if (joinsNames)
        {
            at += c == '.' ? 1 : 2;
            if (at == text.size() || !isNameStart(text[at]))
                return false;
            continue;
        }
        if ((c == '+' || c == '-') && next == c)
        {
            at += 2;
            continue;
        }
        if (c == ':' && next == ':')
        {
            // Part of a qualified name, which the lexer makes one token of
            // with the name after it.
            at += 2;
            if (at == text.size() || !isNameStart(text[at]))
                return false;
            continue;
        }
        return false;
    }
    return true;
}

// An "=" and then, after blanks, a text that holds only copied tokens: "= 0;",
// "= false;", "= m_first;". The rules space the "=" like any binary
// operator, which never runs together with a copied token after it, and
// copy the rest. The offset of the rest; npos for any other text.
std::size_t copiedTokensAfterAssignment(const std::string& text)
{
    if (text.size() < 2 || text[0] != '=' || text[1] == '=')
        return std::string::npos;
    const std::size_t rest = text.find_first_not_of(' ', 1);
    if (rest == std::string::npos || !holdsOnlyCopiedTokens(std::string_view(text).substr(rest)))
        return std::string::npos;
    return rest;
}

// The blanks of text from at on.
std::size_t blanksFrom(std::string_view text, std::size_t at)
{
    std::size_t count = 0;
    while (at + count < text.size() && text[at + count] == ' ')
        ++count;
    return count;
}

// The end of the name that starts at at in text (its first character starts
// a name), its qualifiers included, with its kind (Identifier or a
// keyword's) into kind; npos where the lexer would not read it as one
// token: a "::" without a name right after it, or a last piece that it
// splits off ("A::operator").
std::size_t plainNameEnd(std::string_view text, std::size_t at, int& kind)
{
    const auto isWordChar = [](char c) { return (copiedTokenCharOf(c) & (NameStartChar | DigitChar)) != 0; };
    const auto wordEnd = [&text, &isWordChar](std::size_t from) {
        while (from < text.size() && isWordChar(text[from]))
            ++from;
        return from;
    };
    std::size_t end = wordEnd(at);
    std::size_t lastPiece = at;
    while (end + 1 < text.size() && text[end] == ':' && text[end + 1] == ':')
    {
        if (end + 2 == text.size() || copiedTokenCharOf(text[end + 2]) != NameStartChar)
            return std::string_view::npos;
        lastPiece = end + 2;
        end = wordEnd(lastPiece);
    }
    const std::string_view name = text.substr(at, end - at);
    if (lastPiece == at)
    {
        kind = Cpp::keywordKindOf(name);
        return end;
    }
    const std::string_view piece = text.substr(lastPiece, end - lastPiece);
    if (Cpp::isOperatorName(piece))
        return std::string_view::npos;
    kind = Cpp::Identifier;
    return end;
}

// A declaration type that the rules lay out with the pointer rule alone:
// names and keywords with blanks between them, a run of "*" and "&" marks
// after a name or a built-in type, and a name or nothing after the marks,
// with blanks only for white space, as in "const char *name",
// "std::ostream& out" or "T* ". Every other token is copied: the rules give
// none of these words one of their own (no cast keyword, no "(" or "<"
// after a name), and marks written together never merge into "&&".
struct PlainDeclarator
{
    // The text up to the marks: the words and the gap after them.
    std::string_view type;
    std::string_view gapBefore;
    std::string_view marks;
    // Up to the name; without a name, all the text after the marks.
    std::string_view gapAfter;
    // The name and the blanks after it; empty without a name.
    std::string_view name;
};

bool plainDeclaratorOf(std::string_view text, PlainDeclarator& declarator)
{
    const auto startsName = [&text](std::size_t at) {
        return at < text.size() && copiedTokenCharOf(text[at]) == NameStartChar;
    };
    std::size_t at = blanksFrom(text, 0);
    std::size_t typeEnd = 0;
    int lastKind = Cpp::EndOfInput;
    while (startsName(at))
    {
        int kind;
        const std::size_t end = plainNameEnd(text, at, kind);
        if (end == std::string_view::npos || (kind >= Cpp::KwStaticCast && kind <= Cpp::KwReinterpretCast))
            return false;
        lastKind = kind;
        typeEnd = end;
        at = end + blanksFrom(text, end);
    }
    if (lastKind != Cpp::Identifier && !Cpp::namesFundamentalType(lastKind))
        return false;
    const std::size_t marksStart = at;
    for (; at < text.size() && (text[at] == '*' || text[at] == '&'); ++at)
        if (text[at] == '&' && at > marksStart && text[at - 1] == '&')
            return false;
    if (at == marksStart)
        return false;
    const std::size_t marksEnd = at;
    at += blanksFrom(text, at);
    const std::size_t nameStart = at;
    if (at < text.size())
    {
        int kind;
        const std::size_t end = startsName(at) ? plainNameEnd(text, at, kind) : std::string_view::npos;
        if (end == std::string_view::npos || kind != Cpp::Identifier || end + blanksFrom(text, end) != text.size())
            return false;
    }
    declarator.type = text.substr(0, typeEnd);
    declarator.gapBefore = text.substr(typeEnd, marksStart - typeEnd);
    declarator.marks = text.substr(marksStart, marksEnd - marksStart);
    declarator.gapAfter = text.substr(marksEnd, nameStart - marksEnd);
    declarator.name = text.substr(nameStart);
    return true;
}

// Makes indent what the output stream writes for it at a line start: its
// blanks and TABs as they stand, or with the TABs made the spaces that reach
// the next tab stop where the stream converts them. False, indent as it
// was, for an indent that holds anything else.
bool becomesWrittenIndent(std::string& indent, int mode, int tabSize)
{
    bool holdsTab = false;
    for (const char c : indent)
    {
        if (c == '\t')
            holdsTab = true;
        else if (c != ' ')
            return false;
    }
    if (holdsTab && mode == Pellam::tabsToSpaces)
    {
        int width = 0;
        for (const char c : indent)
            width += c == '\t' ? tabSize - width % tabSize : 1;
        indent.assign(static_cast<std::size_t>(width), ' ');
    }
    return true;
}

bool holdsBlanksOnly(const std::string& text)
{
    return text.find_first_not_of(' ') == std::string::npos;
}

// A text that the formatter copies as it stands, as a whole, instead of
// laying it out: one whose groups nest deeper than the limit (generated or
// hostile text; each group is laid out from a copy of its inside, with a
// token list of its own, while the walks around it wait, so such a text
// would be held that many times at once), and one that holds a lambda's
// body, whose statements only the layout of statements could give.
bool isNeverLaidOut(const ExprTokenList& tokens)
{
    return tokens.nestsDeeperThan(maxLaidOutNesting) || tokens.holdsBodyInsideExpression();
}

} // namespace

CppExprFormatter::CppExprFormatter(const Style& style) : CppExprFormatterBase(style) {}

CppExprFormatter::CppExprFormatter(Style&& style) : CppExprFormatterBase(std::move(style)) {}

CppExprFormatter::~CppExprFormatter() = default;

std::string CppExprFormatter::format(const std::string& text, const IndentSettings& like, int textColumn)
{
    return format(text, like, textColumn, textColumn, Piece());
}

std::string CppExprFormatter::formatInsideGroups(const std::string& text, const IndentSettings& like, int openGroups,
                                                 int kindBefore)
{
    ScopedSwap scope(groupsOpenBefore_, openGroups);
    ScopedSwap kindScope(kindBeforeText_, kindBefore);
    return format(text, like);
}

std::string CppExprFormatter::format(const std::string& text, const IndentSettings& like, int textColumn,
                                     int headColumn, const Piece& piece)
{
    if (nesting_ >= maxLaidOutNesting)
        return text;
    // A text that closes parentheses opened before it is walked: the walk
    // spaces their ")", which the shortcuts copy.
    const int openGroups = nesting_ == 0 ? groupsOpenBefore_ : 0;
    if (openGroups == 0)
    {
        if (std::optional<std::string> laidOut = laidOutWithoutWalk(text, like))
            return *laidOut;
    }
    NestingLevel level(nesting_);
    // Only the text formatAsType is given starts with a type; the groups
    // inside it are texts of their own.
    bool declarationType = std::exchange(declarationText_, false);
    ScopedSwap walkScope(declarationWalk_, declarationType);
    ExprFormatWalk walk(text, like, textColumn, headColumn,
                        piece.tokens != nullptr
                            ? tokenLists_.take(*piece.tokens, piece.place, piece.first, piece.last, declarationWalk_)
                            : tokenLists_.take(text, declarationWalk_),
                        inputs(), outputs());
    // A text copied as it stands skips the walk to its end: the input goes
    // out as text no rule changed.
    if (nesting_ == 1 && isNeverLaidOut(walk.tokens()))
        walk.advanceToLast();
    else if (openGroups > 0)
        closeGroupsOpenedBefore(walk, openGroups);
    while (walk.hasNext())
    {
        walk.advance();
        dispatch(walk);
    }
    walk.copyRest();
    return walk.out().str();
}

std::optional<std::string> CppExprFormatter::laidOutWithoutWalk(const std::string& text, const IndentSettings& like)
{
    if (holdsOnlyCopiedTokens(text))
        return writtenAsItStands(text, like);
    if (const std::size_t rest = copiedTokensAfterAssignment(text); rest != std::string::npos)
    {
        // White space of blanks only after the "=" keeps the text one of
        // blanks and tokens, as writtenAsItStands needs; other white space
        // goes through the walk.
        const WhiteSpaceValue& opWs = ws(OptionKey::WS_BETWEEN_EXPR_OP_OPERANDS);
        if (!opWs)
            return writtenAsItStands(text, like);
        if (holdsBlanksOnly(opWs.text()))
            return writtenAsItStands("=" + opWs.text() + text.substr(rest), like);
    }
    if (std::string laidOut; typeContext_ && !inFunctionDeclarator_ && laidOutAsPlainDeclarator(text, laidOut))
        return writtenAsItStands(laidOut, like);
    return std::nullopt;
}

std::string CppExprFormatter::writtenAsItStands(const std::string& text, const IndentSettings& like)
{
    // The walk's output stream refuses an unknown mode even for an empty
    // text; so does this.
    const int mode = Pellam::checkedWhiteSpaceMode(like.mode());
    // Past the start of a line, or at one with no indent and blanks kept,
    // the stream neither indents a text nor drops its blanks; it holds no
    // TAB or line end, and its blanks stay blanks unless the stream turns
    // runs of spaces into TABs.
    const bool placedAsItIs = like.column() > 0 || (like.indent().empty() && like.keepLeadingBlanks());
    if (text.empty() || (placedAsItIs && (mode != Pellam::spacesToTabs || text.find(' ') == std::string::npos)))
        return text;
    // At a line start it drops the text's leading blanks, unless it keeps
    // them, and writes its indent before the first character left. An
    // indent of blanks and TABs comes out as it stands, or with its TABs
    // made spaces where the stream converts them.
    if (like.column() == 0 && mode != Pellam::spacesToTabs)
    {
        const std::size_t start = like.keepLeadingBlanks() ? 0 : text.find_first_not_of(' ');
        if (start == std::string::npos)
            return std::string();
        std::string laidOut = like.indent();
        if (becomesWrittenIndent(laidOut, mode, Pellam::checkedTabSize(like.tabSize())))
            return laidOut.append(text, start, std::string::npos);
    }
    const auto out = outputs().take(like);
    Pellam::writeText(*out, text);
    return out->str();
}

std::string CppExprFormatter::copiedAsItStands(const std::string& text, const IndentSettings& like)
{
    if (text.find_first_of("\n\t") == std::string::npos)
        return writtenAsItStands(text, like);
    // Through the stream, which indents the later lines (but those a
    // literal or a splice carries on).
    const auto out = outputs().take(like);
    Pellam::writeText(*out, text);
    return out->str();
}

std::string CppExprFormatter::formatAsType(const std::string& text, const IndentSettings& like,
                                           const WhiteSpaceValue& typeNameWs, int textColumn)
{
    return formatAsType(text, like, typeNameWs, textColumn, textColumn, Piece());
}

std::string CppExprFormatter::formatAsType(const std::string& text, const IndentSettings& like,
                                           const WhiteSpaceValue& typeNameWs, int textColumn, int headColumn,
                                           const Piece& piece)
{
    bool inType = true;
    ScopedSwap typeScope(typeContext_, inType);
    bool startsWithType = true;
    ScopedSwap declarationScope(declarationText_, startsWithType);
    // The caller's value outlives the call: pointed at, not copied.
    const WhiteSpaceValue* nameWs = &typeNameWs;
    ScopedSwap wsScope(typeContextWs_, nameWs);
    return format(text, like, textColumn, headColumn, piece);
}

std::string CppExprFormatter::readPiece(ExprFormatWalk& walk, int first, Piece& piece) const
{
    const int last = walk.index();
    Base::Position place;
    const bool placeKnown = walk.placeReadTo(place);
    std::string text = walk.readThrough(walk.current());
    Base::Position readTo;
    const bool readItself = walk.placeReadTo(readTo);
    // The piece holds the tokens from first through last only where it
    // starts after the token before them and not after the first of them.
    const auto firstCharOf = [](const Trn::Token& token) {
        return Base::Position(token.start().line(), token.start().column() - 1);
    };
    if (placeKnown && readItself && first <= last && !(firstCharOf(walk.tokens().at(first)) < place)
        && (first == 0 || !(place < walk.tokens().at(first - 1).end())))
    {
        piece.tokens = &walk.tokens();
        piece.place = place;
        piece.first = first;
        piece.last = last;
    }
    return text;
}

// Dispatch --------------------------------------------------------------------

void CppExprFormatter::dispatch(ExprFormatWalk& walk)
{
    if (isNameOverLines(walk.current()))
        writeNameOnOneLine(walk);
    const int next = walk.next().kind();
    switch (walk.current().kind())
    {
    case Cpp::EndOfInput: break;
    case Cpp::Directive: directiveRule(walk, walk.current()); break;
    case Cpp::LineComment:
    case Cpp::BlockComment: copyComment(walk, walk.current()); break;
    case Cpp::StringLiteral:
        if (continuesLiteralRun(walk))
            literalRunRule(walk);
        else
            defaultRule(walk);
        break;
    case Cpp::Semicolon:
    case Cpp::Colon:
    case Cpp::Question:
        if (isPointerOrReference(next))
            unaryRule(walk);
        else
            defaultRule(walk);
        break;
    case Cpp::Comma:
        // In a declaration type "a, *b" declares a pointer; elsewhere the
        // operator after a comma stands before its operand.
        if (isBinaryOperator(next) && !(typeContext_ && isPointerOrReference(next)))
            unaryRule(walk);
        else
            defaultRule(walk);
        break;
    case Cpp::LParen:
    {
        const int open = walk.index();
        if (bracketRule(walk, parenGroup()))
            afterParenthesisRule(walk, open);
        break;
    }
    case Cpp::Assign: braceInitializerRule(walk); break;
    // Reached only where they stand before their operand.
    case Cpp::Star:
    case Cpp::Amp:
    case Cpp::Plus:
    case Cpp::Minus:
    case Cpp::Not:
    case Cpp::Tilde: prefixOperatorRule(walk); break;
    case Cpp::KwNew:
    case Cpp::KwDelete: operatorKeywordRule(walk); break;
    case Cpp::LBracket: bracketRule(walk, subscriptGroup()); break;
    case Cpp::LBrace:
        // A braced list that moves takes its later lines along, as a call
        // does its arguments' lines: a line break that the line wrapper put
        // before the "{", or before what leads it on its line, taken out by
        // the next run, takes them back.
        if (inTable_)
            rowRule(walk);
        else if (writtenAsBlock(walk))
            blockListRule(walk);
        else if (carriesLaterLines(walk) && bracketMove(walk).columns != 0)
            bracketRule(walk, braceGroup());
        else
            defaultRule(walk);
        break;
    case Cpp::Less: angleRule(walk); break;
    case Cpp::KwStaticCast:
    case Cpp::KwDynamicCast:
    case Cpp::KwConstCast:
    case Cpp::KwReinterpretCast: castRule(walk); break;
    case Cpp::KwTemplate:
        if (next == Cpp::Less)
            templateHeadRule(walk);
        else
            defaultRule(walk);
        break;
    case Cpp::KwOperator:
        if (isOverloadableSymbol(next))
            operatorNameRule(walk);
        else
            defaultRule(walk);
        break;
    case Cpp::KwThrow:
    case Cpp::KwSizeof:
        if (next == Cpp::LParen)
            callRule(walk);
        else
            defaultRule(walk);
        break;
    case Cpp::Identifier:
        if (next == Cpp::LParen)
            callRule(walk);
        else if (next == Cpp::Less)
            angleRule(walk);
        else
            defaultRule(walk);
        break;
    default: defaultRule(walk); break;
    }
}

void CppExprFormatter::writeNameOnOneLine(ExprFormatWalk& walk)
{
    const Trn::Token& name = walk.current();
    walk.copyUpTo(name);
    walk.readThrough(name);
    walk.write(name.text());
}

bool CppExprFormatter::carriesLaterLines(const ExprFormatWalk& walk) const
{
    const int before = walk.lastCodeIndex(walk.index() - 1);
    // The first token of a group's inside; that of the whole text is no
    // argument.
    if (before < 0)
        return nesting_ > 1;
    const Trn::Token& token = walk.tokens().at(before);
    return token.kind() == Cpp::Comma || token.end().line() == walk.current().start().line();
}

void CppExprFormatter::plainCopy(ExprFormatWalk& walk)
{
    if (walk.hasNext())
        walk.copyUpTo(walk.next());
    else
        walk.copyThrough(walk.current());
}

void CppExprFormatter::passCommentsAndDirectives(ExprFormatWalk& walk)
{
    passCommentsAndDirectives(walk, BracketMove());
}

void CppExprFormatter::passCommentsAndDirectives(ExprFormatWalk& walk, const BracketMove& move)
{
    // The comments' columns in the text, counted before any of them is
    // copied: the walk may hand its reading to the stream on the way.
    const int first = walk.index() + 1;
    std::vector<const Trn::Token*> ahead;
    for (int index = first; Cpp::isCommentOrDirectiveKind(walk.tokens().at(index).kind()); ++index)
        ahead.push_back(&walk.tokens().at(index));
    const std::vector<int> readColumns = ahead.size() > 1 ? walk.displayColumnsAhead(ahead) : std::vector<int>();
    TrailingComment trailing;
    while (Cpp::isCommentOrDirectiveKind(walk.next().kind()))
    {
        const Trn::Token& token = walk.next();
        const std::size_t at = static_cast<std::size_t>(walk.index() + 1 - first);
        if (token.kind() == Cpp::Directive)
        {
            directiveRule(walk, token);
            trailing = TrailingComment();
        }
        else
        {
            const int readColumn = at < readColumns.size() ? readColumns[at] : -1;
            if (continuesTrailingComment(walk, token, trailing, readColumn))
            {
                placeUnderTrailingComment(walk, token, trailing);
            }
            else
            {
                const bool startsItsLine = startsLine(walk, token);
                copyMovingLines(walk, token, move);
                const bool trails = token.kind() == Cpp::LineComment && !startsItsLine;
                trailing = trails ? TrailingComment{readColumn, walk.out().column()} : TrailingComment();
                noteCommentLine(walk, startsItsLine);
            }
            copyComment(walk, token);
        }
        walk.advance();
    }
}

void CppExprFormatter::noteCommentLine(ExprFormatWalk& walk, bool startsItsLine)
{
    // The comment that starts a line gives the line its column; the comments
    // after it on that line ("/* c */ // why") stand on the same line.
    if (startsItsLine)
        walk.noteCommentLineColumn(walk.out().column());
    else if (walk.commentLineColumn() >= 0)
        walk.noteCommentLineColumn(walk.commentLineColumn());
}

bool CppExprFormatter::continuesTrailingComment(const ExprFormatWalk& walk, const Trn::Token& token,
                                                const TrailingComment& trailing, int readColumn)
{
    return trailing.read >= 0 && readColumn == trailing.read && token.kind() == Cpp::LineComment
           && startsLine(walk, token);
}

bool CppExprFormatter::startsLine(const ExprFormatWalk& walk, const Trn::Token& token)
{
    // A "//" comment's end counts the line end it holds.
    const Trn::Token& before = walk.current();
    return endsItsLine(before.kind()) || token.start().line() > before.end().line();
}

void CppExprFormatter::placeUnderTrailingComment(ExprFormatWalk& walk, const Trn::Token& token,
                                                 const TrailingComment& trailing)
{
    const std::string gap = walk.readUpTo(token);
    walk.write(std::string_view(gap).substr(0, gap.rfind('\n') + 1));
    walk.out() << Verbatim(std::string(trailing.written, ' '));
}

void CppExprFormatter::copyMovingLines(ExprFormatWalk& walk, const Trn::Token& token, const BracketMove& move)
{
    if (move.columns == 0)
    {
        copyGapEndingNoLineInBlanks(walk, token);
        return;
    }
    // After a "//" comment the read starts a line.
    const bool startsLine = endsItsLine(walk.current().kind());
    const std::string read = withoutBlanksEndingFirstLine(walk.readUpTo(token));
    if (!startsLine && read.find('\n') == std::string::npos)
    {
        walk.write(read);
        return;
    }
    // The line that the token starts moves as a line of the group's inside
    // does: stand-ins for the line end before the read and for the token
    // give moveLaterLines a later line that begins with a token.
    const std::string lead = startsLine ? "\n" : "";
    const std::string moved =
        moveLaterLines(lead + read + 'x', move.columns, move.headColumn, 0, walk.out().tabSize());
    walk.write(std::string_view(moved).substr(lead.size(), moved.size() - lead.size() - 1));
}

void CppExprFormatter::copyComment(ExprFormatWalk& walk, const Trn::Token& comment)
{
    // A block comment's continuation lines keep their place relative to its
    // first line wherever the expression puts it.
    if (comment.kind() == Cpp::BlockComment)
        copyText(comment.start(), comment.end(), walk.in(), walk.out());
    else
        walk.copyThrough(comment);
}

void CppExprFormatter::directiveRule(ExprFormatWalk& walk, const Trn::Token& directive)
{
    // The walk lags behind its tokens: the text before the directive goes
    // out at the place out gives it, not at the directive's.
    const std::string lineHead = copyUpToDirectiveLine(directive.start(), walk.in(), walk.out());
    if (alignPpdLeftMost())
    {
        ScopedIndentString indent(walk.out(), leftMargin() ? leftMargin().text() : walk.out().indent());
        ScopedKeepBlanks keep(walk.out(), false);
        walk.out() << lineHead;
        copyText(directive.start(), directive.end(), walk.in(), walk.out());
    }
    else if (alignPpdLeftMostPresent())
    {
        walk.out() << lineHead;
        copyText(directive.start(), directive.end(), walk.in(), walk.out());
    }
    else
    {
        walk.out() << Verbatim(lineHead);
        copyThroughVerbatim(walk.in(), walk.out(), directive.end());
    }
}

bool CppExprFormatter::continuesLiteralRun(const ExprFormatWalk& walk) const
{
    const ExprTokenList& tokens = walk.tokens();
    int index = walk.index() + 1;
    while (index < tokens.size() && Cpp::isCommentOrDirectiveKind(tokens.at(index).kind()))
        ++index;
    return index < tokens.size() && tokens.at(index).kind() == Cpp::StringLiteral;
}

void CppExprFormatter::literalRunRule(ExprFormatWalk& walk)
{
    // Literals that the author stacked on lines of their own line up under
    // the run's first literal, wherever the text around puts that one: kept
    // where they stood, they would trail behind it whenever it moves, and
    // move again on the next run.
    const int column = placeFirstLiteral(walk);
    const RunComments comments = runComments(walk, column);
    while (continuesLiteralRun(walk))
    {
        const Trn::Token& next = walk.next();
        if (next.kind() == Cpp::Directive)
        {
            directiveRule(walk, next);
        }
        else
        {
            literalRunGapRule(walk, column, comments.column);
            if (Cpp::isCommentKind(next.kind()))
                copyComment(walk, next);
        }
        walk.advance();
    }
    if (comments.endingCommentJoins)
        placeEndingComment(walk, comments.column);
    defaultRule(walk);
}

int CppExprFormatter::placeFirstLiteral(ExprFormatWalk& walk)
{
    const Trn::Token& literal = walk.current();
    walk.copyUpTo(literal);
    const std::string text = walk.readThrough(literal);
    if (text != literal.text())
    {
        // An earlier rule wrote the literal already: its column is unknown.
        walk.write(text);
        return -1;
    }
    walk.write(std::string_view(text).substr(0, 1));
    const int column = lastColumn(walk.out().column());
    walk.write(std::string_view(text).substr(1));
    return column;
}

namespace {

// The index of the "//" comment that ends the line of the run's last
// literal (at lastLiteral, on one line), right after it or after the comma
// that ends the run's element; -1 when none does.
int commentEndingRun(const ExprTokenList& tokens, int lastLiteral)
{
    const int line = tokens.at(lastLiteral).end().line();
    if (tokens.at(lastLiteral).start().line() != line)
        return -1;
    int index = lastLiteral + 1;
    if (index < tokens.size() && tokens.at(index).kind() == Cpp::Comma && tokens.at(index).start().line() == line)
        ++index;
    if (index < tokens.size() && tokens.at(index).kind() == Cpp::LineComment
        && tokens.at(index).start().line() == line)
        return index;
    return -1;
}

} // namespace

CppExprFormatter::RunComments CppExprFormatter::runComments(const ExprFormatWalk& walk, int column) const
{
    if (column < 0)
        return RunComments();
    // The run's first literal, then each "//" comment that trails one of
    // its literals, each literal but the first starting a line of its own;
    // anything else inside the run leaves the gaps as they are.
    const ExprTokenList& tokens = walk.tokens();
    std::vector<const Trn::Token*> asked{&walk.current()};
    std::size_t askedThroughLastLiteral = 1;
    int lastLiteral = walk.index();
    int widestCommented = 0;
    int widestThroughLastLiteral = 0;
    for (int i = walk.index() + 1; i < tokens.size(); ++i)
    {
        const Trn::Token& token = tokens.at(i);
        const Trn::Token& before = tokens.at(i - 1);
        if (token.kind() == Cpp::StringLiteral)
        {
            if (before.start().line() == token.start().line())
                return RunComments();
            askedThroughLastLiteral = asked.size();
            widestThroughLastLiteral = widestCommented;
            lastLiteral = i;
            continue;
        }
        if (token.kind() != Cpp::LineComment)
            break;
        if (before.kind() != Cpp::StringLiteral || before.start().line() != token.start().line()
            || before.end().line() != before.start().line())
            return RunComments();
        asked.push_back(&token);
        widestCommented = std::max(widestCommented, static_cast<int>(before.text().size()));
    }
    // The comment that ends the run's last line (after the comma there, if
    // any) is asked last: it joins the group only where it stood in the
    // group's column.
    asked.resize(askedThroughLastLiteral);
    const int ending = commentEndingRun(tokens, lastLiteral);
    if (ending >= 0)
        asked.push_back(&tokens.at(ending));
    if (askedThroughLastLiteral < 2)
        return RunComments();
    const std::vector<int> columns = walk.displayColumnsAhead(asked);
    if (columns.empty())
        return RunComments();
    const auto ownEnd = columns.begin() + static_cast<std::ptrdiff_t>(askedThroughLastLiteral);
    const bool endingJoins = ending >= 0 && columns.back() == columns[1];
    if (askedThroughLastLiteral + (endingJoins ? 1 : 0) < 3
        || std::adjacent_find(columns.begin() + 1, ownEnd, std::not_equal_to<int>()) != ownEnd)
        return RunComments();
    // The author aligned them: they stay one group, in the column that they
    // kept from the first literal, or one blank after the widest literal
    // when that lies further right. The next run, which finds the literals
    // stacked, puts them there again.
    // The last line's code ends in its literal, or in the comma after it.
    const int lastLineWidth = static_cast<int>(tokens.at(lastLiteral).text().size()) + ending - lastLiteral - 1;
    const int widest = endingJoins ? std::max(widestThroughLastLiteral, lastLineWidth) : widestThroughLastLiteral;
    return RunComments{std::max(column + columns[1] - columns.front(), column + widest + 1), endingJoins};
}

void CppExprFormatter::placeEndingComment(ExprFormatWalk& walk, int commentColumn)
{
    // The current token is the run's last literal; the comma after it, if
    // any, goes before the comment.
    if (walk.next().kind() == Cpp::Comma)
    {
        walk.copyUpTo(walk.next());
        walk.advance();
    }
    walk.copyThrough(walk.current());
    placeCommentInColumn(walk, commentColumn);
}

void CppExprFormatter::placeCommentInColumn(ExprFormatWalk& walk, int commentColumn)
{
    walk.replaceGap(walk.next(), std::string(std::max(commentColumn - walk.out().column(), 1), ' '));
}

void CppExprFormatter::literalRunGapRule(ExprFormatWalk& walk, int column, int commentColumn)
{
    const Trn::Token& current = walk.current();
    const Trn::Token& next = walk.next();
    walk.copyThrough(current);
    // A "//" comment or a preprocessor line holds its own line end: the
    // literal after it starts a line, and lines up under the first like any
    // other.
    if (current.end().line() == next.start().line() && !endsItsLine(current.kind()))
    {
        if (commentColumn >= 0 && next.kind() == Cpp::LineComment)
        {
            placeCommentInColumn(walk, commentColumn);
            return;
        }
        // The line wrapper wants literals of one line joined by one blank,
        // to break them anew where the line is too long. Literals that stood
        // on lines of their own stay there: joined, a usage text of many
        // literals would become one line far wider than any margin.
        if (style().flag(OptionKey::LINE_WRAP) && current.kind() == Cpp::StringLiteral
            && next.kind() == Cpp::StringLiteral)
            walk.replaceGap(next, " ");
        else
            walk.copyUpTo(next);
        return;
    }
    const std::string gap = walk.readUpTo(next);
    if (column < 0 || !Base::isWhiteSpaceOnly(gap))
    {
        walk.write(gap);
        return;
    }
    const std::size_t lineEnd = gap.rfind('\n');
    const std::size_t lineStart = lineEnd == std::string::npos ? 0 : lineEnd + 1;
    walk.write(std::string_view(gap).substr(0, lineStart));
    if (walk.out().column() == 0)
        walk.out() << Verbatim(indentString(walk.out(), column));
    else
        walk.write(std::string_view(gap).substr(lineStart));
}

// Operators -------------------------------------------------------------------

void CppExprFormatter::beforeOperatorRule(ExprFormatWalk& walk, const Trn::Token& left, const Trn::Token& op)
{
    // After a preprocessor line the operator keeps the place its line gives
    // it ("n = x" / "#ifdef A" / "- 1;"), as any operand there does.
    if (isBinaryOperator(op.kind()) && ws(OptionKey::WS_BETWEEN_EXPR_OP_OPERANDS) && left.kind() != Cpp::Directive)
    {
        walk.copyThrough(left);
        const bool shift = op.kind() == Cpp::ShiftLeft;
        // "out << a << \"\\n\"\n    << b": the author's line break after
        // a line end stays, the next line under the chain's first "<<". A
        // run of literals stacked over lines starts such a line too: after
        // the operands before it, the run would stand far right, its later
        // literals out of sight under its first.
        const bool startsChainLine =
            (endsAnOutputLine(left) && op.start().line() > left.end().line())
            || (&op == &walk.next() && opensStackedLiteralRun(walk.tokens(), walk.index() + 1));
        if (shift && walk.firstShiftColumn() >= 0 && startsChainLine)
        {
            walk.readUpTo(op);
            walk.out() << "\n";
            walk.out() << Verbatim(std::string(walk.firstShiftColumn(), ' '));
            return;
        }
        if (left.kind() == Cpp::LineComment && nesting_ == 1)
            startLineAfterComment(walk, op);
        else
            walk.replaceGap(op, separatingWhiteSpace(left, ws(OptionKey::WS_BETWEEN_EXPR_OP_OPERANDS).text(), op));
        if (shift)
            walk.noteShiftColumn(walk.out().column());
    }
    else
    {
        walk.copyUpTo(op);
    }
}

bool CppExprFormatter::trailsCode(const ExprFormatWalk& walk)
{
    const int code = walk.lastCodeIndex(walk.index() - 1);
    return code >= 0 && walk.tokens().at(code).end().line() == walk.tokens().at(code + 1).start().line();
}

void CppExprFormatter::startLineAfterComment(ExprFormatWalk& walk, const Trn::Token& token) const
{
    const std::string gap = walk.readUpTo(token);
    walk.write(std::string_view(gap).substr(0, gap.rfind('\n') + 1));
    Pellam::OIndentStream& out = walk.out();
    const int indent = columnAfter(out.indent(), 0, out.tabSize());
    const int continuation = columnAfter(indentation(OptionKey::WRAP_INDENT).text(), indent, out.tabSize());
    // A link of a stream chain may stand as far in as the chain's first "<<".
    const int farthest =
        token.kind() == Cpp::ShiftLeft ? std::max(continuation, walk.firstShiftColumn()) : continuation;
    const int column =
        trailsCode(walk) ? continuation : std::min(farthest, std::max(walk.commentLineColumn(), indent));
    out << Verbatim(indentString(out, column));
}

std::string CppExprFormatter::spacingBeforeOperator(const Trn::Token& left, const Trn::Token& op) const
{
    // "p /*c*/ = 0": after a comment the operator is spaced as after an
    // operand; at the start of the text the caller spaced it already.
    const bool afterComment = left.kind() == Cpp::BlockComment;
    return separatingWhiteSpace(left, afterComment ? ws(OptionKey::WS_BETWEEN_EXPR_OP_OPERANDS).text() : "", op);
}

void CppExprFormatter::afterOperatorRule(ExprFormatWalk& walk, const Trn::Token& op, const Trn::Token& right)
{
    if (!isBinaryOperator(op.kind()) || !ws(OptionKey::WS_BETWEEN_EXPR_OP_OPERANDS))
    {
        walk.copyUpTo(right);
        return;
    }
    // The operator without the white space around it: the rule spaces both
    // of its sides. White space before it is still unwritten where it starts
    // the text, or after a block comment the walk copied on its own; its line
    // breaks stay, since what the caller wrote before the text may be a "//"
    // comment or a directive that must end its line.
    std::string code = walk.readThrough(op);
    // Mostly the walk stands at the operator and nothing leads.
    std::size_t leadSize = 0;
    while (leadSize < code.size() && Base::isWhiteSpaceChar(static_cast<unsigned char>(code[leadSize])))
        ++leadSize;
    if (leadSize > 0)
    {
        const std::string_view lead(code.data(), leadSize);
        const std::size_t lastLineEnd = lead.rfind('\n');
        if (lastLineEnd != std::string_view::npos)
            walk.write(lead.substr(0, lastLineEnd + 1));
        else
            walk.write(spacingBeforeOperator(walk.tokenBefore(walk.index()), op));
        code.erase(0, leadSize);
    }
    walk.write(code);
    if (right.kind() == Cpp::EndOfInput)
        walk.write(ws(OptionKey::WS_BETWEEN_EXPR_OP_OPERANDS).text());
    else if (Cpp::isCommentOrDirectiveKind(right.kind()))
        copyGapEndingNoLineInBlanks(walk, right); // the comment keeps its own gap, so a second run adds nothing
    else if (right.kind() == Cpp::RParen)
        // The ")" closes a group opened before the text, in which the
        // operator stands alone and names itself: "(<)" in a parameter that
        // starts after its "(". The gap stays the author's, as after the
        // last token of any such group.
        walk.copyUpTo(right);
    else
        walk.replaceGap(right, separatingWhiteSpace(op, ws(OptionKey::WS_BETWEEN_EXPR_OP_OPERANDS).text(), right));
}

void CppExprFormatter::copyGapEndingNoLineInBlanks(ExprFormatWalk& walk, const Trn::Token& token)
{
    walk.write(withoutBlanksEndingFirstLine(walk.readUpTo(token)));
}

void CppExprFormatter::unaryRule(ExprFormatWalk& walk)
{
    // In a table the author's padding before a cell stays whatever the
    // cell starts with: "{  1, -2 }" keeps its columns as "{  1,  2 }" does.
    // A line break the author put after a separator or a comment stays, as
    // before any other operand: "a," / "*b" keeps "*b" on its own line.
    if (inTable_ || keepsLineBreakBefore(walk.current(), walk.next()))
        walk.copyUpTo(walk.next());
    else
        beforeOperatorRule(walk, walk.current(), walk.next());
    walk.advance();
    prefixOperatorRule(walk);
}

bool CppExprFormatter::keepsLineBreakBefore(const Trn::Token& left, const Trn::Token& op)
{
    // A line comment or a preprocessor line ends its line whatever its end
    // position says ("p =" / "#ifdef A" / "&a;").
    if (endsItsLine(left.kind()))
        return true;
    return (left.kind() == Cpp::Comma || left.kind() == Cpp::BlockComment) && op.start().line() > left.end().line();
}

void CppExprFormatter::prefixOperatorRule(ExprFormatWalk& walk)
{
    // Where the scheme spaces operators, one that stands before its operand
    // is joined to it: "*p", "-1", "++*p". A "+", "-", "*", "&" or "~" that
    // starts the text may go on with an expression that a preprocessor line
    // cut short ("+ 2;" after "x = 1" and "#if A"): its gap stays as written.
    const bool mayBeInfix =
        mayBePrefixOperator(walk.current().kind()) && walk.lastCodeIndex(walk.index() - 1) < 0;
    if (joinsLookAhead(walk) && !mayBeInfix)
        walk.replaceWhiteSpaceBeforeNext("");
    else
        plainCopy(walk);
}

void CppExprFormatter::operatorKeywordRule(ExprFormatWalk& walk)
{
    if (joinsLookAhead(walk) && walk.next().start().line() > walk.current().end().line())
        walk.replaceWhiteSpaceBeforeNext(" ");
    else
        defaultRule(walk);
}

bool CppExprFormatter::joinsLookAhead(const ExprFormatWalk& walk) const
{
    // Where the scheme spaces operators it joins a line break the author
    // put after one, as it joins "a +" / "b"; that after an operator that
    // stands before its operand goes too, and so does that between a
    // template's name and its argument list. Kept, the break would leave
    // the operand a line that the line wrapper neither lays out nor moves,
    // and that the text around it drags along from run to run. A comment
    // or a preprocessor line that starts a line after the operator keeps it.
    if (!ws(OptionKey::WS_BETWEEN_EXPR_OP_OPERANDS) || !walk.hasNext())
        return false;
    const Trn::Token& next = walk.next();
    return next.start().line() == walk.current().end().line() || !Cpp::isCommentOrDirectiveKind(next.kind());
}

bool CppExprFormatter::nextIsLoneFinalSemicolon(const ExprFormatWalk& walk) const
{
    return walk.index() + 2 == walk.tokens().size() && nesting_ == 1 && walk.next().kind() == Cpp::Semicolon
           && startsLine(walk, walk.next());
}

void CppExprFormatter::placeLoneFinalSemicolon(ExprFormatWalk& walk) const
{
    walk.copyThrough(walk.current());
    const std::string gap = walk.readUpTo(walk.next());
    if (!Base::isWhiteSpaceOnly(gap))
    {
        walk.write(gap);
        return;
    }
    walk.write(std::string_view(gap).substr(0, gap.rfind('\n') + 1));
    // Where the stream drops the blanks of later lines, the caller has
    // placed them: at its indent. Where it keeps them, the text's lines
    // keep their place against the statement, which starts at the indent.
    Pellam::OIndentStream& out = walk.out();
    const int indent = columnAfter(out.indent(), 0, out.tabSize());
    const int column = out.keepLeadingBlanks()
                           ? columnAfter(indentation(OptionKey::WRAP_INDENT).text(), indent, out.tabSize())
                           : indent;
    out << Verbatim(indentString(out, column));
}

bool CppExprFormatter::nextIsDeclaratorMark(const ExprFormatWalk& walk) const
{
    const int next = walk.next().kind();
    if (next == Cpp::AndAnd)
        return marksRvalueReference(walk.tokens(), walk.index() + 1);
    return typeContext_ && isPointerOrReference(next);
}

bool CppExprFormatter::marksRvalueReference(const ExprTokenList& tokens, int index) const
{
    const int after = tokens.at(index + 1).kind();
    // No logical and is an assignment's left-hand side: "T&& r = f()" is
    // a declaration wherever it stands.
    if (after == Cpp::Identifier && tokens.at(index + 2).kind() == Cpp::Assign)
        return true;
    if (!typeContext_ || tokens.inInitializer(index))
        return false;
    switch (after)
    {
    case Cpp::EndOfInput:
    case Cpp::Comma:
    case Cpp::RParen:
    case Cpp::Greater:
    case Cpp::ShiftRight:
    case Cpp::Dot: return true; // "T&&>", "Args&&... args"
    case Cpp::LParen: return opensFunctionDeclarator(tokens, index + 1); // "T&& (&f)()"
    case Cpp::Identifier:
        return declarationWalk_ && !inTemplateArguments_ && endsDeclarator(tokens.at(index + 2).kind());
    default: return false;
    }
}

bool CppExprFormatter::closesMacroCallBeforeName(const ExprFormatWalk& walk) const
{
    // Only in the text of a declaration: in the groups inside it, "(REAL(2)
    // * x)", the mark is an operator.
    const int afterMark = walk.tokens().at(walk.index() + 2).kind();
    const bool declaratorFollows = afterMark == Cpp::EndOfInput
                                   || (afterMark == Cpp::Identifier
                                       && endsDeclarator(walk.tokens().at(walk.index() + 3).kind()));
    if (!declarationWalk_ || !declaratorFollows)
        return false;
    // The "(" that the current ")" closes. The groups a walk passes over
    // do not overlap (those inside them have walks of their own), so the
    // ways back add up to no more than the text.
    int depth = 0;
    for (int i = walk.index(); i >= 0; --i)
    {
        const int kind = walk.tokens().at(i).kind();
        depth += kind == Cpp::RParen ? 1 : kind == Cpp::LParen ? -1 : 0;
        if (depth == 0)
            return walk.tokens().at(walk.lastCodeIndex(i - 1)).kind() == Cpp::Identifier;
    }
    return false;
}

bool CppExprFormatter::nextIsPrefixOperator(const ExprFormatWalk& walk) const
{
    const int next = walk.next().kind();
    if (!mayBePrefixOperator(next) || (typeContext_ && isPointerOrReference(next)))
        return false;
    const int last = walk.lastCodeIndex(walk.index());
    return !Cpp::endsOperand(walk.tokens().at(last).kind()) || isPrefixIncrement(walk, last);
}

bool CppExprFormatter::isPrefixIncrement(const ExprFormatWalk& walk, int index) const
{
    // "++*p" increments what p points at; after an operand, "n++ * 2", the
    // increment is a postfix one.
    const int kind = walk.tokens().at(index).kind();
    return (kind == Cpp::PlusPlus || kind == Cpp::MinusMinus)
           && !Cpp::endsOperand(walk.tokens().at(walk.lastCodeIndex(index - 1)).kind());
}

void CppExprFormatter::defaultRule(ExprFormatWalk& walk)
{
    passCommentsAndDirectives(walk);
    const Trn::Token& current = walk.current();
    const Trn::Token& next = walk.next();
    const int kind = current.kind();
    if (nextIsDeclaratorMark(walk))
    {
        // "Entry const* e": a qualifier on the right ends the type as a
        // name does, and so does the call of a macro that gives the type,
        // "STREAM(o)& s".
        if (isBuiltinType(kind) || isBinaryOperator(kind) || kind == Cpp::Identifier || isCvQualifier(kind)
            || kind == Cpp::Comma || kind == Cpp::Semicolon || kind == Cpp::Greater || kind == Cpp::KwAuto
            || (kind == Cpp::RParen && closesMacroCallBeforeName(walk)))
        {
            // A class's scope or a calling convention that leads a
            // function's declarator, "(Foo::*pm)", "(__stdcall *cb)", is no
            // type the marks bind to: the declarator stays as written, as
            // it does in a declaration of its own.
            if (inFunctionDeclarator_ && walk.lastCodeIndex(walk.index() - 1) < 0)
            {
                plainCopy(walk);
                return;
            }
            // Outside a declaration type ("T&& r = f()") the name is spaced
            // as after the type of any data.
            const WhiteSpaceValue* nameWs =
                typeContext_ ? typeContextWs_ : &ws(OptionKey::WS_AFTER_DD_TYPE_ID);
            ScopedSwap wsScope(typeContextWs_, nameWs);
            pointerRule(walk);
            return;
        }
        if (kind == Cpp::LParen)
        {
            plainCopy(walk);
            return;
        }
    }
    if (kind == Cpp::KwThrow || kind == Cpp::KwReturn)
    {
        plainCopy(walk);
        return;
    }
    // "C::*member" declares a pointer to a member: the '*' is no operator
    // between "C::" and the name.
    if (kind == Cpp::Identifier && next.kind() == Cpp::Star && current.text().size() > 2
        && current.text().substr(current.text().size() - 2) == "::")
    {
        walk.copyThrough(current);
        walk.replaceWhiteSpaceBeforeNext("");
        walk.advance();
        prefixOperatorRule(walk);
        return;
    }
    // A "<" that opens a template argument list (after a macro call that
    // names a template, "NS(vector)<K>") is no operator, nor is a ">" or
    // ">>" that closes one.
    const bool nextIsOperator = isBinaryOperator(next.kind())
                                && !(next.kind() == Cpp::Less && walk.tokens().templateCloserOf(walk.index() + 1) >= 0);
    const bool isOperator =
        isBinaryOperator(kind) && kind != Cpp::Greater && !walk.tokens().closesTemplateList(walk.index());
    if (!nextIsOperator && !isOperator)
    {
        if (nextIsLoneFinalSemicolon(walk))
            placeLoneFinalSemicolon(walk);
        else if (walk.hasNext())
            walk.copyUpTo(next);
        else
            walk.copyRest();
        return;
    }
    if (nextIsOperator && nextIsPrefixOperator(walk))
    {
        if (isPrefixIncrement(walk, walk.index()))
            prefixOperatorRule(walk);
        else
            unaryRule(walk);
        return;
    }
    if (nextIsOperator)
    {
        beforeOperatorRule(walk, current, next);
        walk.advance();
        // "t = { }" after a name is a brace initializer as much as "= { }"
        // at the start of the text.
        if (walk.current().kind() == Cpp::Assign && walk.next().kind() == Cpp::LBrace)
        {
            braceInitializerRule(walk);
            return;
        }
    }
    if (walk.hasNext())
        afterOperatorRule(walk, walk.current(), walk.next());
    else
        walk.copyRest();
}

// Bracketed groups ------------------------------------------------------------

CppExprFormatter::Group CppExprFormatter::parenGroup() const
{
    return {Cpp::LParen,
            Cpp::RParen,
            ws(OptionKey::WS_AFTER_EXPR_OPEN_PAREN),
            ws(OptionKey::WS_BEFORE_EXPR_CLOSE_PAREN),
            ws(OptionKey::WS_BEFORE_FN_CALL_COMMA),
            ws(OptionKey::WS_BETWEEN_FN_CALL_ARGS)};
}

CppExprFormatter::Group CppExprFormatter::subscriptGroup() const
{
    return {Cpp::LBracket, Cpp::RBracket, ws(OptionKey::WS_AFTER_LBRACKET), ws(OptionKey::WS_BEFORE_RBRACKET),
            EMPTY_WS, EMPTY_WS};
}

CppExprFormatter::Group CppExprFormatter::castGroup() const
{
    return {Cpp::Less,
            Cpp::Greater,
            ws(OptionKey::WS_AFTER_TP_OPEN_BRACKET),
            ws(OptionKey::WS_BEFORE_TP_CLOSE_BRACKET),
            ws(OptionKey::WS_BEFORE_FN_CALL_COMMA),
            ws(OptionKey::WS_BETWEEN_FN_CALL_ARGS)};
}

CppExprFormatter::Group CppExprFormatter::templateHeadGroup() const
{
    return {Cpp::Less,
            Cpp::Greater,
            ws(OptionKey::WS_AFTER_TP_OPEN_BRACKET),
            ws(OptionKey::WS_BEFORE_TP_CLOSE_BRACKET),
            ws(OptionKey::WS_BEFORE_TP_COMMA),
            style().betweenTemplateParameters()};
}

CppExprFormatter::Group CppExprFormatter::braceGroup() const
{
    // The elements of a braced list keep the author's spacing: the cells of
    // a table's row line up with the cells of the rows around them.
    return {Cpp::LBrace, Cpp::RBrace, EMPTY_WS, EMPTY_WS, EMPTY_WS, EMPTY_WS};
}

CppExprFormatter::BracketMove CppExprFormatter::bracketMove(ExprFormatWalk& walk)
{
    const Trn::Token& bracket = walk.current();
    Base::Position readTo;
    if (!walk.placeReadTo(readTo) || readTo != Base::Position(bracket.start().line(), bracket.start().column() - 1))
        return BracketMove();
    const int headColumn = walk.lineHeadColumn();
    Pellam::OIndentStream& out = walk.out();
    // Where the stream drops leading blanks, it places every later line.
    if (headColumn < 0 || !out.keepLeadingBlanks())
        return BracketMove();
    return BracketMove{out.column() - columnAfter(out.indent(), 0, out.tabSize()) - walk.displayColumn(), headColumn,
                       bracket.start().line()};
}

int CppExprFormatter::movedColumn(int column, const BracketMove& move)
{
    // As moveLaterLines moves a line that starts there.
    return column < move.headColumn || column <= 0 ? column : std::max(column + move.columns, 0);
}

std::string CppExprFormatter::formatGroupInside(ExprFormatWalk& walk, const Group& group, int first,
                                                const BracketMove& move)
{
    // The current token is the last one inside the group. Parentheses whose
    // inside ends in "*" or "&" hold a type, as in the cast "(char*)p" or
    // "sizeof(Doc*)": no expression ends so. Its marks are placed by the
    // anchor keys like those of any type, and no name follows them.
    const int lastKind = walk.lastCodeToken().kind();
    const bool holdsPointerType =
        group.openKind == Cpp::LParen && (isPointerOrReference(lastKind) || lastKind == Cpp::AndAnd);
    const IndentSettings like = walk.like();
    int textColumn = walk.displayColumn();
    int headColumn = walk.lineHeadColumn();
    Piece piece;
    std::string text = readPiece(walk, first, piece);
    if (move.columns != 0 && text.find('\n') != std::string::npos)
    {
        // The inside's later lines keep their place against the bracket.
        // Where the line wrapper moved the bracket, it moved them with it:
        // taking out a line break that it put before the bracket takes them
        // back. A line left of the bracket's line lines up with something
        // before that line, which the wrapper left where it was.
        text = moveLaterLines(text, move.columns, move.headColumn, 0, like.tabSize());
        // The text no longer stands where the walk's tokens place it.
        piece = Piece();
    }
    if (move.columns != 0)
    {
        // Its first line stands in the columns of the moved lines: on the
        // bracket's line, moved with the bracket; on a later one, moved as
        // that line was.
        const bool onBracketLine = walk.tokens().at(first).start().line() == move.line;
        textColumn = onBracketLine ? textColumn + move.columns : movedColumn(textColumn, move);
        headColumn = onBracketLine ? move.headColumn + move.columns : movedColumn(headColumn, move);
    }
    bool declarator = typeContext_ && opensFunctionDeclarator(walk.tokens(), first - 1);
    ScopedSwap declaratorScope(inFunctionDeclarator_, declarator);
    std::string inside = holdsPointerType ? formatAsType(text, like, EMPTY_WS, textColumn, headColumn, piece)
                                          : format(text, like, textColumn, headColumn, piece);
    // Only a group opened before the text has its inside start the text.
    const int kindBefore = first == 0 ? kindBeforeText_ : Cpp::EndOfInput;
    // The arguments of a call; not a type's parameters, where a type's
    // name and the declared name stand side by side.
    const bool arguments = group.openKind == Cpp::LParen && !holdsPointerType && !typeContext_;
    if (group.listBefore || group.listBetween)
        inside = formatAlignedList(inside, Cpp::Comma, group.listBefore, group.listBetween, like, kindBefore,
                                   arguments);
    return inside;
}

bool CppExprFormatter::nextLeadsFirstValue(const ExprFormatWalk& walk, int closer)
{
    const int comment = walk.index() + 1;
    const int value = comment + 1;
    const ExprTokenList& tokens = walk.tokens();
    if (value >= tokens.size() || value == closer || tokens.at(comment).kind() != Cpp::BlockComment)
        return false;
    const Trn::Token& valueToken = tokens.at(value);
    return tokens.at(comment).start().line() > walk.current().end().line()
           && !Cpp::isCommentOrDirectiveKind(valueToken.kind()) && valueToken.kind() != Cpp::EndOfInput
           && valueToken.start().line() == tokens.at(comment).end().line();
}

bool CppExprFormatter::bracketRule(ExprFormatWalk& walk, const Group& group)
{
    const int openIndex = walk.index();
    const int closer = walk.tokens().closerOf(openIndex);
    const BracketMove move = bracketMove(walk);
    if (!group.afterOpen && !group.beforeClose)
    {
        if (!walk.hasNext())
            return false;
        copyMovingLines(walk, walk.next(), move);
        // An unclosed group: the walk goes on over the rest as over any text.
        if (closer < 0)
            return false;
        walk.advanceUntilNextIs(closer);
        const std::string inside = formatGroupInside(walk, group, openIndex + 1, move);
        walk.out() << Verbatim(inside);
        walk.copyUpTo(walk.next());
        return true;
    }

    // A block comment on a line after the bracket that leads the first value
    // on its line ("(" / "/* why */ x") joins the bracket, as the value does
    // without it: a line break that the line wrapper put there is read again
    // as the author's, and would take the value off the bracket's line.
    if (group.afterOpen && nextLeadsFirstValue(walk, closer))
        walk.replaceWhiteSpaceBeforeNext(group.afterOpen.text());
    passCommentsAndDirectives(walk, move);
    if (closer >= 0 && closer == walk.index() + 1)
    {
        // An empty group: "( )" becomes "()".
        std::string open = walk.readThrough(walk.current());
        walk.write(Base::trimRight(open));
        std::string gap = walk.readUpTo(walk.next());
        walk.write(Base::trimLeft(gap));
        walk.write(separatingWhiteSpace(walk.current(), "", walk.next()));
        return true;
    }
    if (!walk.hasNext())
    {
        // The opening bracket ends the text.
        if (group.afterOpen && walk.index() == openIndex)
        {
            std::string open = walk.readThrough(walk.current());
            std::string rest = walk.rest();
            walk.out() << Base::trimRight(open) << group.afterOpen.text() << Base::trimLeft(rest);
        }
        return false;
    }
    // After a comment that follows the bracket ("(/* why */ x") the gap is
    // the author's: the value belongs right after the bracket.
    if (group.afterOpen && walk.index() == openIndex)
        walk.replaceWhiteSpaceBeforeNext(group.afterOpen.text());
    else
        copyMovingLines(walk, walk.next(), move);
    if (closer < 0)
    {
        // An unclosed group. In parentheses or brackets (a call that a
        // preprocessor line cuts short) the walk goes on over the rest as
        // over any text; in angle brackets the rest is a type, which that
        // walk would lay out as an expression: it is copied as it stands.
        if (group.openKind == Cpp::Less)
        {
            walk.copyRest();
            walk.advanceToLast();
        }
        return false;
    }
    const int first = walk.index() + 1;
    walk.advanceUntilNextIs(closer);
    closeGroup(walk, group, first, move);
    return true;
}

void CppExprFormatter::closeGroup(ExprFormatWalk& walk, const Group& group, int first, const BracketMove& move)
{
    std::string inside = formatGroupInside(walk, group, first, move);
    if (group.beforeClose)
        trimInsideEnd(inside, walk.current().kind());
    walk.out() << Verbatim(inside);
    std::string gap = walk.readUpTo(walk.next());
    if (group.beforeClose)
    {
        walk.write(Base::trimLeft(gap));
        walk.write(separatingWhiteSpace(walk.current(), group.beforeClose.text(), walk.next()));
    }
    else
    {
        walk.write(gap);
    }
}

void CppExprFormatter::closeGroupsOpenedBefore(ExprFormatWalk& walk, int openGroups)
{
    // A text that goes on after a preprocessor line cut a call short
    // ("c, d);" after "f(a, b" and "#endif") closes parentheses that it
    // does not open. What stands before each such ")" is the rest of its
    // group's inside, and is laid out as one, as it would be with the "("
    // in the same text; the walk goes on from the last of them.
    const std::vector<int>& closers = walk.tokens().parenthesesOpenedBefore();
    const int closed = std::min(openGroups, static_cast<int>(closers.size()));
    const Group group = parenGroup();
    for (int i = 0; i < closed; ++i)
    {
        if (i > 0)
            passOpenedBeforeCloser(walk);
        const int first = walk.index() + 1;
        if (closers[i] > first)
        {
            walk.advanceUntilNextIs(closers[i]);
            closeGroup(walk, group, first, BracketMove());
        }
    }
    // A text that a preprocessor line cuts short again ends inside a group
    // still: its rest is more of that group's inside.
    if (openGroups == closed)
        return;
    if (closed > 0)
        passOpenedBeforeCloser(walk);
    const int first = walk.index() + 1;
    if (first >= walk.tokens().size())
        return;
    walk.advanceToLast();
    std::string inside = formatGroupInside(walk, group, first, BracketMove());
    // The list spacing may end it with blanks after a last ",": what follows
    // the text starts a line.
    trimInsideEnd(inside, walk.current().kind());
    walk.out() << Verbatim(inside);
}

void CppExprFormatter::passOpenedBeforeCloser(ExprFormatWalk& walk)
{
    walk.advance();
    walk.copyThrough(walk.current());
}

void CppExprFormatter::afterParenthesisRule(ExprFormatWalk& walk, int open)
{
    // After the parentheses of a cast, "(char*)*p", "(long)-1", a prefix
    // operator stays joined to its operand; after "(n)" it is an infix one.
    const bool typeCast = holdsTypeName(walk.tokens(), open, walk.index() + 1, declaredTypes_)
                          || writtenAsCast(walk.tokens(), open, walk.index() + 1);
    // Right after ")" or "]" the parentheses are a call's arguments
    // ("STDMETHOD(Release)(THIS) PURE;", "table[i](x)"), never a cast.
    const int before = walk.lastCodeIndex(open - 1);
    const bool callArguments = before >= 0
        && (walk.tokens().at(before).kind() == Cpp::RParen || walk.tokens().at(before).kind() == Cpp::RBracket);
    walk.advance();
    if (!walk.hasNext())
        return;
    const Trn::Token& next = walk.next();
    const bool castOperand = isLiteral(next.kind()) || next.kind() == Cpp::LParen || next.kind() == Cpp::Identifier;
    const bool prefixOperand = (typeCast && mayFollowCast(next.kind())) || isPrefixOnly(next.kind());
    if (callArguments || (!castOperand && !prefixOperand))
    {
        dispatch(walk);
        return;
    }
    // A cast binds to its operand: no blank between them, as in
    // "(int)n", whatever spacing the operators around them get. The
    // placement arguments of "new (where) T" are no cast; a type that
    // "new" takes in parentheses, "new (T)(size)", is followed by its
    // initializer as a called name is by its arguments.
    const bool placement = walk.tokens().at(open - 1).kind() == Cpp::KwNew && !typeCast;
    if (ws(OptionKey::WS_BETWEEN_EXPR_OP_OPERANDS))
        walk.replaceWhiteSpaceBeforeNext(placement ? ws(OptionKey::WS_BETWEEN_EXPR_OP_OPERANDS).text() : "");
    else if (prefixOperand)
        walk.copyUpTo(next);
    if (castOperand)
        dispatch(walk);
    else
        plainCopy(walk);
}

void CppExprFormatter::callRule(ExprFormatWalk& walk)
{
    const Trn::Token& name = walk.current();
    const Trn::Token& paren = walk.next();
    if (ws(OptionKey::WS_AFTER_FN_CALL_NAME))
    {
        walk.copyThrough(name);
        walk.replaceGap(paren, separatingWhiteSpace(name, ws(OptionKey::WS_AFTER_FN_CALL_NAME).text(), paren));
    }
    else
    {
        walk.copyUpTo(paren);
    }
    walk.advance();
    if (walk.hasNext())
        bracketRule(walk, parenGroup());
}

void CppExprFormatter::operatorNameRule(ExprFormatWalk& walk)
{
    // "operator<<" among a macro's arguments or after "&Shape::" names a
    // function, as it does in a declaration: the symbol joins the keyword
    // and stands between no operands, and a call's parentheses may follow
    // the name.
    walk.replaceWhiteSpaceBeforeNext("");
    walk.advance();
    if (!walk.hasNext())
        walk.copyRest();
    else if (walk.next().kind() == Cpp::LParen)
        callRule(walk);
    else
        walk.copyUpTo(walk.next());
}

void CppExprFormatter::castRule(ExprFormatWalk& walk)
{
    passCommentsAndDirectives(walk);
    walk.advance();
    if (!walk.hasNext() || walk.current().kind() != Cpp::Less)
        return;
    const int closer = walk.tokens().templateCloserOf(walk.index());
    bool closed;
    if (closer >= 0 && walk.tokens().at(closer).kind() == Cpp::ShiftRight)
    {
        // "static_cast<A<B>>": the type ends with the list it closes, and
        // is laid out as a template's arguments are.
        angleRule(walk);
        closed = true;
    }
    else
    {
        // The type argument is laid out as a declaration type without a
        // name after it.
        bool inType = true;
        ScopedSwap typeScope(typeContext_, inType);
        const WhiteSpaceValue* noName = &EMPTY_WS;
        ScopedSwap wsScope(typeContextWs_, noName);
        closed = bracketRule(walk, castGroup());
    }
    if (!closed || !ws(OptionKey::WS_BETWEEN_EXPR_OP_OPERANDS))
        return;
    walk.advance();
    if (walk.next().kind() != Cpp::LParen)
        return;
    // "static_cast<int>(n)" reads as one call, like "(int)n".
    walk.replaceWhiteSpaceBeforeNext("");
    dispatch(walk);
}

// The head of a template template parameter, "template <class> class
// Policy", is spaced as the head of the declaration around it, and the
// parameter goes on after it on the same line.
void CppExprFormatter::templateHeadRule(ExprFormatWalk& walk)
{
    if (ws(OptionKey::WS_BEFORE_TP_OPEN_BRACKET))
        walk.replaceWhiteSpaceBeforeNext(ws(OptionKey::WS_BEFORE_TP_OPEN_BRACKET).text());
    walk.advance();
    if (!bracketRule(walk, templateHeadGroup()) || !walk.hasNext())
        return;
    walk.advance();
    if (walk.hasNext())
        walk.replaceWhiteSpaceBeforeNext(" ");
}

void CppExprFormatter::angleRule(ExprFormatWalk& walk)
{
    if (walk.current().kind() == Cpp::Less && !walk.hasNext())
    {
        walk.copyThrough(walk.current());
        return;
    }
    const Trn::Token& name = walk.current().kind() == Cpp::Identifier ? walk.current() : walk.tokens().end();
    const int openIndex = name.kind() == Cpp::Identifier ? walk.index() + 1 : walk.index();
    const int closer = walk.tokens().templateCloserOf(openIndex);
    if (name.kind() == Cpp::Identifier)
    {
        // "Surface" / "<Bilinear>(a, b)" reads as one name.
        if (closer >= 0 && walk.next().start().line() > name.end().line() && joinsLookAhead(walk))
            walk.replaceWhiteSpaceBeforeNext("");
        walk.advance();
    }
    const Trn::Token& open = walk.current();
    const Trn::Token& firstInside = walk.next();
    if (closer < 0)
    {
        // No ">" closes it: "<" compares. The walk goes on after it.
        if (name.kind() != Cpp::EndOfInput)
            beforeOperatorRule(walk, name, open);
        if (firstInside.kind() != Cpp::EndOfInput)
            afterOperatorRule(walk, open, firstInside);
        return;
    }
    walk.advanceUntilNextIs(closer);
    const Trn::Token& close = walk.next();
    // "A<B<C>>": the ">>" closes this list and the last one inside it. The
    // arguments are laid out with a ">" of their own closing that one, which
    // is taken off again: the ">>" stays one token. After a comment the
    // ">" would be commented out or moved: the list stays as it stands.
    const bool closesTwo = close.kind() == Cpp::ShiftRight;
    if (closesTwo && Cpp::isCommentOrDirectiveKind(walk.current().kind()))
    {
        walk.copyThrough(close);
        return;
    }
    if (closer == openIndex + 1)
    {
        // An empty list: "f< >" becomes "f<>".
        std::string read = walk.readThrough(open);
        walk.out() << Base::trimRight(read);
        std::string gap = walk.readUpTo(close);
        walk.out() << Base::trimLeft(gap) << separatingWhiteSpace(open, "", close);
        walk.copyThrough(close);
        return;
    }
    walk.copyThrough(open);
    int textColumn = walk.displayColumn();
    Piece piece;
    std::string arguments = readPiece(walk, openIndex + 1, piece);
    if (closesTwo)
    {
        // Apart from the last token: "-" and ">" would read as "->".
        arguments += " >";
        piece = Piece();
    }
    if (ws(OptionKey::WS_AFTER_TP_OPEN_BRACKET))
    {
        // The white space before the arguments goes first: they are laid
        // out where they will stand, so that the later lines of a block
        // comment among them keep their place against its first line.
        const std::size_t lead = std::min(arguments.find_first_not_of(" \t\n\v\f\r"), arguments.size());
        if (lead > 0)
        {
            textColumn = columnAfterLines(arguments.substr(0, lead), textColumn, walk.out().tabSize());
            arguments.erase(0, lead);
            // The text no longer starts where the walk's tokens place it.
            piece = Piece();
        }
        walk.out() << separatingWhiteSpace(open, ws(OptionKey::WS_AFTER_TP_OPEN_BRACKET).text(), firstInside);
    }
    const IndentSettings like = walk.like();
    // A template argument is a type or a constant: a name after "&&" in it
    // is an operand, "A && B", never a declarator's.
    bool inArguments = true;
    ScopedSwap argumentScope(inTemplateArguments_, inArguments);
    if (ws(OptionKey::WS_BETWEEN_TP_PARAMS))
    {
        // The list is spaced in the arguments as laid out at like, whose
        // continuation lines hold their indentation already: where the
        // stream keeps leading blanks, a second indent would move them on
        // every run.
        const IndentSettings laidOut(like.keepLeadingBlanks() ? std::string() : like.indent(), like.keepLeadingBlanks(),
                                     like.mode(), like.tabSize(), like.line(), like.column());
        arguments = formatList(formatAsType(arguments, like, EMPTY_WS, textColumn, textColumn, piece), Cpp::Comma,
                               ws(OptionKey::WS_BEFORE_TP_COMMA), ws(OptionKey::WS_BETWEEN_TP_PARAMS), laidOut);
    }
    else
        arguments = format(arguments, like, textColumn, textColumn, piece);
    if (closesTwo)
        arguments = withoutLastCloser(arguments);
    walk.out() << Verbatim(arguments);
    if (ws(OptionKey::WS_BEFORE_TP_CLOSE_BRACKET))
    {
        // "A<B<C> >" never becomes "A<B<C>>": two ">" are kept apart.
        walk.replaceGap(close,
                        separatingWhiteSpace(walk.current(), ws(OptionKey::WS_BEFORE_TP_CLOSE_BRACKET).text(), close));
    }
    walk.copyThrough(close);
}

void CppExprFormatter::braceInitializerRule(ExprFormatWalk& walk)
{
    passCommentsAndDirectives(walk);
    if (walk.next().kind() != Cpp::LBrace)
    {
        defaultRule(walk);
        return;
    }
    const Trn::Token& brace = walk.next();
    const int braceIndex = walk.index() + 1;
    const int closer = walk.tokens().closerOf(braceIndex);
    // Where the scheme lays out the elements, rows the author wrote one a
    // line stay rows.
    const bool table = ws(OptionKey::WS_BETWEEN_DD_ELEMENTS) && closer > braceIndex + 1
                       && writtenInRows(walk.tokens(), braceIndex, closer);
    // After a "//" comment or a directive before the brace its line end
    // stays; so does the author's line break before a table's brace.
    const bool braceOnLaterLine = brace.start().line() > walk.current().end().line();
    if (ws(OptionKey::WS_BEFORE_DD_OPEN_BRACE) && !(table && braceOnLaterLine))
        walk.replaceWhiteSpaceBeforeNext(ws(OptionKey::WS_BEFORE_DD_OPEN_BRACE).text());
    else if (braceOnLaterLine)
    {
        // Nothing trails the line before the brace.
        walk.copyThrough(walk.current());
        std::string gap = walk.readUpTo(brace);
        walk.write(Base::isWhiteSpaceOnly(gap) ? Base::withoutBlanksBeforeLineEnds(gap) : gap);
    }
    walk.copyThrough(brace);
    walk.advance();
    // An unclosed brace: the walk goes on over the rest as over any text.
    if (closer < 0)
        return;
    if (table)
    {
        tableRule(walk, closer);
        return;
    }
    const Trn::Token& firstElement = walk.next();
    walk.advanceUntilNextIs(closer);
    const Trn::Token& close = walk.next();
    if (closer == braceIndex + 1)
    {
        // Empty braces: "= { }" becomes "= {}".
        std::string gap = walk.readUpTo(close);
        walk.out() << Base::trimLeft(gap);
        walk.copyThrough(close);
        return;
    }
    int textColumn = walk.displayColumn();
    std::string elements = walk.readThrough(walk.current());
    // A "//" comment on a line of its own after the brace heads the
    // elements: beside the brace it would read as a note on the declaration.
    const bool commentLineFirst =
        firstElement.kind() == Cpp::LineComment && firstElement.start().line() > brace.end().line();
    if (commentLineFirst)
        elements = withoutBlanksEndingFirstLine(std::move(elements));
    if (ws(OptionKey::WS_AFTER_DD_OPEN_BRACE) && !commentLineFirst)
    {
        const std::string lead = elements.substr(0, elements.find_first_not_of(" \t\n\v\f\r"));
        textColumn = columnAfterLines(lead, textColumn, walk.out().tabSize());
        Base::trimLeft(elements);
        walk.out() << separatingWhiteSpace(brace, ws(OptionKey::WS_AFTER_DD_OPEN_BRACE).text(), firstElement);
    }
    {
        Pellam::OIndentStream& out = walk.out();
        ScopedIndentString indent(out, out.indent() + style().indentation(OptionKey::INDENT_DD_CONTENT).text());
        ScopedKeepBlanks keep(out, style().indentation(OptionKey::INDENT_DD_CONTENT) ? false : out.keepLeadingBlanks());
        const IndentSettings like = walk.like();
        elements = format(elements, like, textColumn);
        if (ws(OptionKey::WS_BEFORE_DD_COMMA) || ws(OptionKey::WS_BETWEEN_DD_ELEMENTS))
            elements = formatList(elements, Cpp::Comma, ws(OptionKey::WS_BEFORE_DD_COMMA),
                                  ws(OptionKey::WS_BETWEEN_DD_ELEMENTS), like);
        // A comma after the last element ("{ 1, 2, }") is followed by the
        // closing brace's white space, not by the list's as well.
        if (ws(OptionKey::WS_BEFORE_DD_CLOSE_BRACE))
            elements.erase(elements.find_last_not_of(" \t") + 1);
        walk.out() << Verbatim(elements);
    }
    if (ws(OptionKey::WS_BEFORE_DD_CLOSE_BRACE))
        walk.replaceGap(close,
                        separatingWhiteSpace(walk.current(), ws(OptionKey::WS_BEFORE_DD_CLOSE_BRACE).text(), close));
    walk.copyThrough(close);
}

void CppExprFormatter::tableRule(ExprFormatWalk& walk, int closer)
{
    const Trn::Token& first = walk.next();
    // A comment on the brace's line stays there.
    const bool commentOnBraceLine =
        Cpp::isCommentKind(first.kind()) && first.start().line() == walk.current().end().line();
    walk.advanceUntilNextIs(closer);
    const Trn::Token& close = walk.next();
    // The rows' first character keeps its input column as the text column:
    // a block comment's later lines are measured against it.
    int textColumn = walk.displayColumn();
    std::string rows = walk.readThrough(walk.current());
    textColumn = columnAfterLines(rows.substr(0, rows.find_first_not_of(" \t\n\v\f\r")), textColumn,
                                  walk.out().tabSize());
    Base::trimLeft(rows);
    {
        ScopedIndentString indent(walk.out(), walk.out().indent() + indentation(OptionKey::INDENT_DD_CONTENT).text());
        ScopedKeepBlanks keep(walk.out(), false);
        walk.out() << (commentOnBraceLine ? std::string(" ") : "\n" + walk.out().indent());
        const IndentSettings like = walk.like();
        bool inTable = true;
        ScopedSwap tableScope(inTable_, inTable);
        // The list first: it indents every line it copies, where the walk
        // puts the later lines of a row under the row's first element.
        rows = formatList(rows, Cpp::Comma, ws(OptionKey::WS_BEFORE_DD_COMMA), NEWLINE_WS, like, textColumn);
        rows = format(rows, like, like.column());
        walk.out() << Verbatim(replaceTrailingWhiteSpace(rows, "\n"));
    }
    // The closing brace stands under the declaration.
    walk.readUpTo(close);
    walk.copyThrough(close);
}

bool CppExprFormatter::writtenAsBlock(const ExprFormatWalk& walk) const
{
    const int open = walk.index();
    const int closer = walk.tokens().closerOf(open);
    // Only a braced temporary ("T{"): a list that starts a line of an
    // outer list or call keeps its place in that one.
    const int before = walk.lastCodeIndex(open - 1);
    if (closer <= open + 1 || before < 0 || !indentation(OptionKey::INDENT_DD_CONTENT))
        return false;
    const int kindBefore = walk.tokens().at(before).kind();
    if (kindBefore != Cpp::Identifier && kindBefore != Cpp::Greater)
        return false;
    const Trn::Token& brace = walk.current();
    const Trn::Token& first = walk.next();
    const Trn::Token& last = walk.tokens().at(closer - 1);
    return !Cpp::isCommentOrDirectiveKind(first.kind()) && first.start().line() > brace.end().line()
           && walk.tokens().at(closer).start().line() > last.end().line() && !endsItsLine(last.kind());
}

void CppExprFormatter::blockListRule(ExprFormatWalk& walk)
{
    // A list whose "{" ends its line and whose "}" starts one reads as a
    // block: its rows go one indent in from the line that holds the "{",
    // wherever the text before puts that line, and the "}" goes back to
    // it. Kept where they stood, they would stand under nothing once the
    // line before moves.
    const int closer = walk.tokens().closerOf(walk.index());
    walk.copyThrough(walk.current());
    walk.advanceUntilNextIs(closer);
    const Trn::Token& close = walk.next();
    int textColumn = walk.displayColumn();
    std::string rows = walk.readThrough(walk.current());
    textColumn = columnAfterLines(rows.substr(0, rows.find_first_not_of(" \t\n\v\f\r")), textColumn,
                                  walk.out().tabSize());
    Base::trimLeft(rows);
    Pellam::OIndentStream& out = walk.out();
    {
        ScopedIndentString indent(out, out.indent() + indentation(OptionKey::INDENT_DD_CONTENT).text());
        ScopedKeepBlanks keep(out, false);
        out << "\n" + out.indent();
        rows = format(rows, walk.like(), textColumn);
        out << Verbatim(replaceTrailingWhiteSpace(rows, "\n"));
    }
    walk.readUpTo(close);
    walk.copyThrough(close);
}

void CppExprFormatter::rowRule(ExprFormatWalk& walk)
{
    const int open = walk.index();
    const int closer = walk.tokens().closerOf(open);
    const Trn::Token& first = walk.next();
    // A row whose first element follows its "{" on the line goes on under
    // that element: under the "{" a later line of the row would read as a
    // row of its own. A row that starts on the line after its "{", or after
    // a "//" comment there, goes on at the table's indent as it starts.
    if (closer <= open + 1 || first.start().line() > walk.current().end().line()
        || first.kind() == Cpp::LineComment)
    {
        defaultRule(walk);
        return;
    }
    walk.copyUpTo(first);
    walk.advanceUntilNextIs(closer);
    {
        Pellam::OIndentStream& out = walk.out();
        ScopedIndentString indent(out, indentString(out, out.column()));
        const std::string inside = formatGroupInside(walk, braceGroup(), open + 1, BracketMove());
        walk.out() << Verbatim(inside);
    }
    walk.copyUpTo(walk.next());
}

void CppExprFormatter::pointerRule(ExprFormatWalk& walk)
{
    const Trn::Token& type = walk.current();
    const Trn::Token& firstMark = walk.next();
    const bool asterisk = firstMark.kind() == Cpp::Star;
    const int anchor = style().number(asterisk ? OptionKey::ASTERISK_ANCHOR : OptionKey::AMPERSAND_ANCHOR);
    const WhiteSpaceValue& anchorWs =
        ws(asterisk ? OptionKey::WS_BETWEEN_ASTERISK_ANCHOR : OptionKey::WS_BETWEEN_AMPERSAND_ANCHOR);

    const std::string typeText = walk.readThrough(type);
    const std::string gapBefore = walk.readUpTo(firstMark);
    std::string marks = walk.readThrough(firstMark);
    // The run of marks ("**", "*&"); bound to the type or the name, it is
    // written without white space inside, but "& &" never becomes "&&".
    walk.advance();
    while (isPointerOrReference(walk.next().kind()) || walk.next().kind() == Cpp::AndAnd)
    {
        const Trn::Token& mark = walk.next();
        std::string piece = walk.readThrough(mark);
        if (anchor != -1)
            piece = separatingWhiteSpace(walk.current(), "", mark) + Base::trimLeft(piece);
        marks += piece;
        walk.advance();
    }
    const Trn::Token& lastMark = walk.current();
    const Trn::Token& name = walk.next();
    const std::string gapAfter = walk.hasNext() ? walk.readUpTo(name) : walk.rest();

    // An unnamed declarator bound to its type, "(const void*, const void*)":
    // the ',' or ')' follows the marks directly.
    const bool unnamedBound = anchor == 0 && (name.kind() == Cpp::Comma || name.kind() == Cpp::RParen)
                              && !containsNewline(gapBefore) && !containsNewline(gapAfter);
    // Not a declarator before a name ("int*)", "char**,"), or characters
    // that are no token between the marks and the words: as it stands. A
    // qualifier after the marks ("char* const p") is spaced as the name.
    const bool named = name.kind() == Cpp::Identifier || isCvQualifier(name.kind())
                       || opensFunctionDeclarator(walk.tokens(), walk.index() + 1);
    if (anchor == -1 || (walk.hasNext() && !named && !unnamedBound)
        || !Base::isWhiteSpaceOnly(gapBefore) || !Base::isWhiteSpaceOnly(gapAfter))
    {
        walk.write(typeText);
        walk.write(gapBefore);
        walk.write(marks);
        walk.write(gapAfter);
        return;
    }
    if (unnamedBound)
    {
        walk.write(typeText);
        walk.write(separatingWhiteSpace(type, anchorWs ? anchorWs.text() : std::string(), firstMark));
        walk.write(marks);
        return;
    }
    // The two gaps by width, the narrower first; on a tie the one after the
    // marks counts as the narrower.
    const Pellam::OIndentStream& out = walk.out();
    const int column = out.column();
    const bool beforeIsNarrower = widthAt(gapBefore, column, out.tabSize()) < widthAt(gapAfter, column, out.tabSize());
    const std::string& narrower = beforeIsNarrower ? gapBefore : gapAfter;
    const std::string& wider = beforeIsNarrower ? gapAfter : gapBefore;
    std::string first;
    std::string second;
    spaceMarks(anchor, anchorWs, narrower, wider, first, second);
    walk.write(typeText);
    walk.write(separatingWhiteSpace(type, first, firstMark));
    walk.write(marks);
    walk.write(separatingWhiteSpace(lastMark, second, name));
}

bool CppExprFormatter::opensFunctionDeclarator(const ExprTokenList& tokens, int index)
{
    if (tokens.at(index).kind() != Cpp::LParen)
        return false;
    int mark = index + 1;
    if (tokens.at(mark).kind() == Cpp::Identifier)
        ++mark;
    if (!Cpp::isPointerOrReferenceMark(tokens.at(mark).kind()))
        return false;
    const int closer = tokens.closerOf(index);
    return closer > 0 && tokens.at(closer + 1).kind() == Cpp::LParen;
}

void CppExprFormatter::spaceMarks(int anchor, const WhiteSpaceValue& anchorWs, std::string_view narrower,
                                  std::string_view wider, std::string& before, std::string& after) const
{
    // "int* p"; or "int *p", unless the name goes on the next line: the
    // marks then stay with the type.
    std::string inner = anchorWs ? anchorWs.text() : std::string(narrower);
    std::string outer = anchorWs ? typeContextWs_->text() : std::string(wider);
    const bool marksWithType = anchor == 0 || containsNewline(typeContextWs_->text());
    before = std::move(marksWithType ? inner : outer);
    after = std::move(marksWithType ? outer : inner);
}

bool CppExprFormatter::laidOutAsPlainDeclarator(const std::string& text, std::string& laidOut) const
{
    PlainDeclarator declarator;
    if (!plainDeclaratorOf(text, declarator))
        return false;
    // As pointerRule lays it out.
    const bool asterisk = declarator.marks.front() == '*';
    const int anchor = style().number(asterisk ? OptionKey::ASTERISK_ANCHOR : OptionKey::AMPERSAND_ANCHOR);
    if (anchor == -1)
    {
        laidOut = text;
        return true;
    }
    // Gaps of blanks are as wide as they are long wherever they stand.
    const bool beforeIsNarrower = declarator.gapBefore.size() < declarator.gapAfter.size();
    std::string before;
    std::string after;
    spaceMarks(anchor, ws(asterisk ? OptionKey::WS_BETWEEN_ASTERISK_ANCHOR : OptionKey::WS_BETWEEN_AMPERSAND_ANCHOR),
               beforeIsNarrower ? declarator.gapBefore : declarator.gapAfter,
               beforeIsNarrower ? declarator.gapAfter : declarator.gapBefore, before, after);
    // Other white space would go through the stream with a layout of its
    // own. A mark never runs together with a name or a word before it, so
    // no blank need keep them apart.
    if (!holdsBlanksOnly(before) || !holdsBlanksOnly(after))
        return false;
    laidOut.reserve(text.size() + before.size() + after.size());
    laidOut.append(declarator.type).append(before).append(declarator.marks).append(after).append(declarator.name);
    return true;
}

// Initializer alignment -------------------------------------------------------

std::string CppExprFormatter::alignAssignments(const std::string& text, const IndentSettings& like) const
{
    const ExprTokenList tokens(text);
    // The length of each line (lines from 1) without its line end, which is
    // LF, CR LF or CR as the lexer reads them.
    std::vector<int> lineLength(2, 0);
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        if (text[i] == '\n' || text[i] == '\r')
            lineLength.push_back(0);
        else
            ++lineLength.back();
    }
    auto endColumnOnLine = [&lineLength](const Trn::Token& token, int line) {
        if (token.end().line() == line)
            return token.end().column();
        return line < static_cast<int>(lineLength.size()) ? lineLength[line] : 0;
    };

    // Measure: on each line, the end of the token before its first
    // assignment (or of its last token). A line's tokens are those that
    // start on it; the first of them is never its assignment.
    std::vector<bool> aligned(tokens.size(), false);
    bool anyAssignment = false;
    int target = 0;
    for (int first = 0; first < tokens.size();)
    {
        const int line = tokens.at(first).start().line();
        int last = first;
        while (last + 1 < tokens.size() && tokens.at(last + 1).start().line() == line)
            ++last;
        int before = first;
        while (before < last && !isAssignmentOrEnd(tokens.at(before + 1).kind()))
            ++before;
        if (before < last)
        {
            aligned[before + 1] = true;
            anyAssignment = true;
        }
        target = std::max(target, endColumnOnLine(tokens.at(before), line));
        first = last + 1;
    }
    if (!anyAssignment)
        return text;
    target = roundUp(target + 2, like.tabSize());

    // Write: every line indented by like, each aligned assignment padded to
    // the target column.
    Pellam::ITextDocStream in(text, 0, like.tabSize(), 1, 0);
    Pellam::OIndentStream out(like);
    const int indentWidth = columnAfter(out.indent(), 0, out.tabSize());
    for (int i = 0; i < tokens.size(); ++i)
    {
        const Trn::Token& token = tokens.at(i);
        if (token.kind() == Cpp::Directive)
        {
            copyDirective(token.start(), token.end(), in, out);
        }
        else if (token.kind() == Cpp::BlockComment)
        {
            copyText(token.start(), token.end(), in, out);
        }
        else if (aligned[i])
        {
            std::string gap;
            in >> ReadUpTo(token.start()) >> gap;
            out << Base::trimRight(gap);
            int padding = paddingToOffset(target, out.column(), indentWidth, out.tabSize());
            // "a %" and "=" must not become "%=".
            if (padding == 0 && tokensWouldMerge(tokens.at(i - 1), token))
                padding = 1;
            out << Padding(padding);
            copyThrough(in, out, token.end());
        }
        else
        {
            copyThrough(in, out, token.end());
        }
    }
    const std::string rest = remainingText(in);
    out << Verbatim(rest);
    return out.str();
}

} // namespace Vantle
