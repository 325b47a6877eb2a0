#include "CppFormatterHelpers.h"

#include "CharClass.h"
#include "Vantle_LexedLineStarts.h"
#include "Cpp_ClassBodyNode.h"
#include "Cpp_ClassDeclNode.h"
#include "Cpp_InteriorNode.h"
#include "Cpp_ParserHelpers.h"
#include "Cpp_TokenKind.h"
#include "EngineText.h"
#include "NodePredicates.h"
#include "StringTokenCursor.h"
#include "TextPredicates.h"
#include "WhiteSpaceEdits.h"
#include "WhiteSpaceValue.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <string_view>
#include <utility>

namespace {

bool isDeclaratorMark(char c)
{
    return c == '*' || c == '&' || Base::isWhiteSpaceChar(c);
}

// Every run of white space in parameter already is whiteSpace, so the one
// between its type and its name is too, if it has both: the spacing would
// give the text back unchanged, and the text need not be lexed. A word and
// the name after it always have white space between them; only a
// template's '>' may touch the name, a backslash may splice a line into a run,
// and a byte outside printable ASCII may lex otherwise than this scan sees.
bool spacedAsNameWants(const std::string& parameter, const std::string& whiteSpace)
{
    if (whiteSpace.empty())
        return false;
    std::string::size_type at = 0;
    while (at < parameter.size())
    {
        const unsigned char c = static_cast<unsigned char>(parameter[at]);
        if (Base::isWhiteSpaceChar(c))
        {
            std::string::size_type end = at + 1;
            while (end < parameter.size() && Base::isWhiteSpaceChar(static_cast<unsigned char>(parameter[end])))
                ++end;
            if (parameter.compare(at, end - at, whiteSpace) != 0)
                return false;
            at = end;
            continue;
        }
        if (c < 0x20 || c >= 0x7f || c == '>' || c == '\\')
            return false;
        ++at;
    }
    return true;
}

} // namespace

int lookupOffset(const std::map<const Cpp::SyntaxNode*, int>& offsets, const Cpp::SyntaxNode* node)
{
    const auto found = offsets.find(node);
    return found == offsets.end() ? 1 : found->second;
}

void splitParenthesized(std::string& text, std::string& head, std::string& tail)
{
    const std::string::size_type open = text.find('(');
    const std::string::size_type close = text.rfind(')');
    if (open == std::string::npos || close == std::string::npos)
        return;
    head.assign(text, 0, open + 1);
    tail.assign(text, close, std::string::npos);
    // Cut down in place: the inside is most of the text.
    if (close > open)
    {
        text.erase(close);
        text.erase(0, open + 1);
    }
    else
    {
        text.clear();
    }
}

void splitTrailingDeclaratorMarks(const std::string& text, std::string& head, std::string& tail)
{
    std::string::size_type start = text.size();
    while (start > 1 && isDeclaratorMark(text[start - 1]))
        --start;
    // The first character is never examined as part of the run, but a text
    // of marks only ("**") is all tail; a type of one letter stays the head.
    if (start == 1 && text.size() > 1 && isDeclaratorMark(text[0]))
        start = 0;
    head = text.substr(0, start);
    tail = text.substr(start);
}

void trimTrailingBlanks(std::string& text)
{
    const std::string::size_type end = text.find_last_not_of(" \t\v\f\r");
    text.erase(end == std::string::npos ? 0 : end + 1);
}

bool startsWithParen(const std::string& text)
{
    for (char c : text)
        if (!Base::isWhiteSpaceChar(c))
            return c == '(';
    return false;
}

bool classBodyEndsDecl(const Cpp::ClassDeclNode& declaration)
{
    const Cpp::ClassBodyNode* body = declaration.body();
    return body != nullptr && body->childCount() > 0 && hasBraces(*body) && declaration.getEnd() == body->getEnd();
}

void respaceBracketed(std::string& text, const WhiteSpaceValue& afterOpen, const WhiteSpaceValue& beforeClose)
{
    if (text.size() < 2)
        return;
    // Replaced as any white space next to a token: a "//" comment or a
    // preprocessor line inside keeps the line end it needs.
    std::string inside = text.substr(1, text.size() - 2);
    if (afterOpen.isSet())
        replaceLeadingWhiteSpace(inside, afterOpen.text());
    if (beforeClose.isSet())
        replaceTrailingWhiteSpace(inside, beforeClose.text());
    text.replace(1, text.size() - 2, inside);
}

bool breaksBeforeTrailingComment(const WhiteSpaceValue& afterOpenBrace, const Cpp::InteriorNode& body)
{
    return afterOpenBrace.isSet() && containsNewline(afterOpenBrace.text()) && trailsOpeningBrace(body);
}

namespace {

// The block comments from at fill text to its end, blanks between and after
// them aside.
bool commentsFillRest(const std::string& text, std::string::size_type at)
{
    while (at < text.size())
    {
        if (text.compare(at, 2, "/*") != 0)
            return text.find_first_not_of(' ', at) == std::string::npos;
        const std::string::size_type end = text.find("*/", at + 2);
        if (end == std::string::npos)
            return false;
        at = text.find_first_not_of(' ', end + 2);
    }
    return true;
}

} // namespace

int leadingCommentWidth(const std::string& text)
{
    const std::string::size_type lineBreak = text.rfind('\n');
    const std::string::size_type lineStart = lineBreak == std::string::npos ? 0 : lineBreak + 1;
    for (std::string::size_type at = text.find("/*", lineStart); at != std::string::npos; at = text.find("/*", at + 2))
    {
        if (commentsFillRest(text, at))
            return text.find('\t', at) == std::string::npos ? static_cast<int>(text.size() - at) : 0;
    }
    return 0;
}

std::vector<bool> commentsBeforeCaseLabels(const Cpp::InteriorNode& scope)
{
    const int count = scope.childCount();
    std::vector<bool> comments(count, false);
    // Walked backwards, whether a case label comes next is at hand.
    bool labelNext = false;
    for (int i = count - 1; i >= 0; --i)
    {
        const Cpp::SyntaxNode* child = scope.child(i);
        if (isCommentNode(child))
        {
            const Cpp::SyntaxNode* before = i > 0 ? scope.child(i - 1) : nullptr;
            comments[i] = labelNext
                          && (before == nullptr || before->getEnd().line() < child->getStart().line()
                              || endsWithLineTokenNode(before));
        }
        else if (!isPreprocDirective(child))
        {
            labelNext = isCaseNode(child);
        }
    }
    return comments;
}

bool startsWithDirective(const Cpp::SyntaxNode* node)
{
    if (isPreprocDirective(node))
        return true;
    if (!isInteriorNode(node))
        return false;
    const auto* interior = static_cast<const Cpp::InteriorNode*>(node);
    if (interior->childCount() == 0 || hasBraces(*interior))
        return false;
    return startsWithDirective(interior->child(0));
}

int lastCodeKind(const std::string& text)
{
    int last = Cpp::EndOfInput;
    StringTokenCursor cursor(text);
    do
    {
        cursor.advance();
        const int kind = cursor.current().kind();
        if (kind != Cpp::EndOfInput && !Cpp::isCommentKind(kind) && kind != Cpp::Directive)
            last = kind;
    } while (cursor);
    return last;
}

int firstCodeKind(const std::string& text)
{
    StringTokenCursor cursor(text);
    do
    {
        cursor.advance();
        const int kind = cursor.current().kind();
        if (!Cpp::isCommentOrDirectiveKind(kind))
            return kind;
    } while (cursor);
    return Cpp::EndOfInput;
}

std::vector<int> openArgumentColumns(const std::string& text, int startColumn, int tabSize, int brokenColumn)
{
    std::vector<std::string::size_type> lineStarts{0};
    for (std::string::size_type i = 0; i < text.size(); ++i)
        if (text[i] == '\n')
            lineStarts.push_back(i + 1);
    // The display column at which the character that ends at position
    // stands.
    const auto columnOf = [&](const Base::Position& position) {
        const int line = position.line();
        if (line < 1 || line > static_cast<int>(lineStarts.size()) || position.column() < 1)
            return 0;
        const std::string::size_type start = lineStarts[line - 1];
        const std::string head = text.substr(start, static_cast<std::string::size_type>(position.column() - 1));
        return columnAfter(head, line == 1 ? startColumn : 0, tabSize);
    };

    // Each open '(' with the token after it (the end token when none).
    std::vector<std::pair<Trn::Token, Trn::Token>> open;
    // The first literal of the stacked run the text ends in so far (one that
    // starts its line), whether the code token taken last belongs to such a
    // run, and the line the token before ends on.
    Base::Position runStart;
    bool endsInLiteral = false;
    int previousEndLine = 0;
    StringTokenCursor cursor(text);
    do
    {
        cursor.advance();
        const Trn::Token& token = cursor.current();
        const bool literal = token.kind() == Cpp::StringLiteral;
        if (literal && !endsInLiteral && token.start().line() > previousEndLine)
            runStart = token.start();
        if (!Cpp::isCommentKind(token.kind()) && token.kind() != Cpp::EndOfInput)
            endsInLiteral = literal && (endsInLiteral || token.start().line() > previousEndLine);
        previousEndLine = token.end().line();
        if (token.kind() == Cpp::LParen)
            open.emplace_back(token, cursor.next());
        else if (token.kind() == Cpp::RParen && !open.empty())
            open.pop_back();
    } while (cursor);

    std::vector<int> columns;
    for (const auto& [paren, after] : open)
    {
        const bool argumentFollows = after.kind() != Cpp::EndOfInput && !Cpp::isCommentKind(after.kind())
                                     && after.kind() != Cpp::Directive && after.start().line() == paren.start().line();
        columns.push_back(argumentFollows ? columnOf(after.start()) : brokenColumn);
    }
    if (endsInLiteral && !columns.empty())
        columns.back() = columnOf(runStart);
    return columns;
}

ParenBalance parenBalance(const std::string& text)
{
    ParenBalance balance;
    StringTokenCursor cursor(text);
    do
    {
        cursor.advance();
        const int kind = cursor.current().kind();
        if (kind == Cpp::LParen)
            ++balance.leftOpen;
        else if (kind == Cpp::RParen && balance.leftOpen > 0)
            --balance.leftOpen;
        else if (kind == Cpp::RParen)
            ++balance.closedBefore;
    } while (cursor);
    return balance;
}

namespace {

// The character that makes up a token of kind on its own, for the kinds
// that tokensAtDepthZero is asked about; '\0' for others.
char punctuatorCharacter(int kind)
{
    switch (kind)
    {
    case Cpp::Comma: return ',';
    case Cpp::Semicolon: return ';';
    case Cpp::Assign: return '=';
    case Cpp::Colon: return ':';
    default: return '\0';
    }
}

// What a character is to a walk over the characters in place of the lexer.
enum DepthCharacter : unsigned char
{
    OtherCharacter,
    OpeningCharacter,
    ClosingCharacter,
    SemicolonCharacter,
    CommaCharacter,
    EqualsCharacter,
    ColonCharacter,
    // Begins a token holding other characters than its own kind tells (a
    // literal, a comment, a preprocessor line), splices lines, spells a
    // brace or a preprocessor line as a digraph or trigraph, or makes the
    // lexer read a copy with other line ends.
    LexedCharacter
};

struct DepthCharacterTable
{
    DepthCharacter of[256] = {};

    constexpr DepthCharacterTable()
    {
        for (const char c : {'(', '[', '{'})
            of[static_cast<unsigned char>(c)] = OpeningCharacter;
        for (const char c : {')', ']', '}'})
            of[static_cast<unsigned char>(c)] = ClosingCharacter;
        of[static_cast<unsigned char>(';')] = SemicolonCharacter;
        of[static_cast<unsigned char>(',')] = CommaCharacter;
        of[static_cast<unsigned char>('=')] = EqualsCharacter;
        of[static_cast<unsigned char>(':')] = ColonCharacter;
        // "%" and "?" may spell a brace or a preprocessor line ("<%", "%:",
        // "??<", "??=").
        for (const char c : {'"', '\'', '/', '#', '\\', '\r', '%', '?'})
            of[static_cast<unsigned char>(c)] = LexedCharacter;
    }
};

constexpr DepthCharacterTable depthCharacters;

DepthCharacter depthCharacterOf(char c)
{
    return depthCharacters.of[static_cast<unsigned char>(c)];
}

// The token that a '=' or ':' belongs to, as the characters next to it
// tell: a token of its own, a two-character token ("==", "::") it begins,
// or one the lexer must find (after an operator character a '=' may end
// "<=" or ">>=", or stand alone after "&&"; a third ':' in a row, after
// "::", may be either).
enum class EqualsOrColon
{
    alone,
    pairedWithNext,
    unknown
};

EqualsOrColon equalsOrColonAt(const std::string& text, std::string::size_type at)
{
    const char c = text[at];
    const char before = at > 0 ? text[at - 1] : ' ';
    const bool mayEndOperator = c == '=' ? std::string_view("=!%*/^&|+-<>").find(before) != std::string_view::npos
                                         : before == ':';
    if (mayEndOperator)
        return EqualsOrColon::unknown;
    return at + 1 < text.size() && text[at + 1] == c ? EqualsOrColon::pairedWithNext : EqualsOrColon::alone;
}

// The kinds a walk over the characters can find.
struct CharacterKinds
{
    bool semicolon = false;
    bool comma = false;
    bool assign = false;
    bool colon = false;
};

// Hands found the offset of each token of a wanted kind outside every pair
// of brackets, until found returns false; false when it meets a
// LexedCharacter, a ':' of a digraph, or a '=' or ':' whose token equalsOrColonAt cannot tell
// while such tokens are wanted.
template <class Found>
bool walkCharacters(const std::string& text, const CharacterKinds& wanted, Found& found)
{
    int depth = 0;
    for (std::string::size_type at = 0; at < text.size(); ++at)
    {
        bool wantedHere = false;
        switch (depthCharacterOf(text[at]))
        {
        case OpeningCharacter:
            ++depth;
            continue;
        case ClosingCharacter:
            --depth;
            continue;
        case SemicolonCharacter:
            wantedHere = wanted.semicolon;
            break;
        case CommaCharacter:
            wantedHere = wanted.comma;
            break;
        case EqualsCharacter:
        case ColonCharacter:
        {
            // "<:" and ":>" are brackets.
            if (text[at] == ':' && ((at > 0 && text[at - 1] == '<') || (at + 1 < text.size() && text[at + 1] == '>')))
                return false;
            if (!(text[at] == '=' ? wanted.assign : wanted.colon))
                continue;
            const EqualsOrColon token = equalsOrColonAt(text, at);
            if (token == EqualsOrColon::unknown)
                return false;
            wantedHere = token == EqualsOrColon::alone;
            // The second character of "==" or "::" is no token of its own.
            at += token == EqualsOrColon::pairedWithNext ? 1 : 0;
            break;
        }
        case LexedCharacter:
            return false;
        default:
            continue;
        }
        if (wantedHere && depth == 0 && !found(at))
            return true;
    }
    return true;
}

// The walk of walkAtDepthZero without template angle brackets, for kinds
// among ';', ',', '=' and ':', over a text where walkCharacters can tell
// every token asked about: there every such token and every bracket is
// the character it stands for, so a pass over the characters finds what
// the lexer would. False, having called found for nothing, when the kinds
// or the text need the lexer.
template <class Found>
bool walkedByCharacters(const std::string& text, std::initializer_list<int> kinds, Found& found)
{
    CharacterKinds wanted;
    for (const int kind : kinds)
    {
        switch (kind)
        {
        case Cpp::Semicolon: wanted.semicolon = true; break;
        case Cpp::Comma: wanted.comma = true; break;
        case Cpp::Assign: wanted.assign = true; break;
        case Cpp::Colon: wanted.colon = true; break;
        default: return false;
        }
    }
    // A first pass that finds nothing makes sure the second need not stop.
    const auto findNothing = [](std::string::size_type) { return true; };
    if (!walkCharacters(text, wanted, findNothing))
        return false;
    walkCharacters(text, wanted, found);
    return true;
}

} // namespace

namespace {

// Hands found the offset of each token of text whose kind is one of kinds
// outside every pair of brackets (and of template angle brackets when
// anglesNest), in order, until found returns false. Lexes only as far as
// found asks, over text where it stands.
template <class Found>
void walkAtDepthZero(const std::string& text, std::initializer_list<int> kinds, bool anglesNest, Found found)
{
    // Without one of their characters the text holds no such token, and
    // the lexer need not be asked.
    bool mayHold = false;
    for (const int kind : kinds)
    {
        const char character = punctuatorCharacter(kind);
        mayHold = mayHold || character == '\0' || text.find(character) != std::string::npos;
    }
    if (!mayHold)
        return;
    if (!anglesNest && walkedByCharacters(text, kinds, found))
        return;
    // Token positions are lines and columns; the offsets of the line starts
    // turn them back into offsets of the text. The first line starts at 0,
    // and most texts have no other: nothing to allocate for them.
    std::vector<std::string::size_type> laterLineStarts;
    for (std::string::size_type i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1))
        laterLineStarts.push_back(i + 1);
    const auto lineStart = [&laterLineStarts](int line) {
        return line == 1 ? 0 : laterLineStarts[static_cast<std::size_t>(line) - 2];
    };

    int depth = 0;
    int angles = 0;
    Cpp::Lexer lexer{std::string_view(text), Cpp::Lexer::TokenTexts::Viewed};
    for (Trn::Token token = lexer.nextToken(); token.kind() != Cpp::EndOfInput; token = lexer.nextToken())
    {
        if (std::find(kinds.begin(), kinds.end(), token.kind()) != kinds.end())
        {
            const int line = token.start().line();
            if (depth == 0 && angles == 0 && line >= 1 && line <= static_cast<int>(laterLineStarts.size()) + 1
                && token.start().column() >= 1 && !found(lineStart(line) + token.start().column() - 1))
                return;
            continue;
        }
        switch (token.kind())
        {
        case Cpp::LParen:
        case Cpp::LBracket:
        case Cpp::LBrace:
            ++depth;
            break;
        case Cpp::RParen:
        case Cpp::RBracket:
        case Cpp::RBrace:
            --depth;
            break;
        case Cpp::Less:
            angles += anglesNest && depth == 0 ? 1 : 0;
            break;
        case Cpp::Greater:
            angles = depth == 0 ? std::max(angles - 1, 0) : angles;
            break;
        case Cpp::ShiftRight:
            angles = depth == 0 ? std::max(angles - 2, 0) : angles;
            break;
        default:
            break;
        }
    }
}

} // namespace

std::vector<std::string::size_type> tokensAtDepthZero(const std::string& text, int kind, bool anglesNest)
{
    std::vector<std::string::size_type> found;
    walkAtDepthZero(text, {kind}, anglesNest, [&found](std::string::size_type offset) {
        found.push_back(offset);
        return true;
    });
    return found;
}

std::string::size_type bracketToken(const std::string& text, char bracket, bool last)
{
    const std::string::size_type character = last ? text.rfind(bracket) : text.find(bracket);
    // Without a comment, literal or preprocessor line every bracket
    // character is a bracket token.
    if (character == std::string::npos || !mayHoldLineEndingToken(text))
        return character;
    const std::string_view written(&bracket, 1);
    const int kind = bracket == '[' ? Cpp::LBracket : Cpp::RBracket;
    const Vantle::LexedLineStarts lines(text);
    std::string::size_type found = std::string::npos;
    Cpp::Lexer lexer{std::string_view(text), Cpp::Lexer::TokenTexts::Viewed};
    for (Trn::Token token = lexer.nextToken(); token.kind() != Cpp::EndOfInput; token = lexer.nextToken())
    {
        if (token.kind() != kind || token.text() != written)
            continue;
        found = lines.offsetOfEnd(token.end()) - 1;
        if (!last)
            break;
    }
    return found;
}

std::string::size_type firstTokenAtDepthZero(const std::string& text, std::initializer_list<int> kinds)
{
    std::string::size_type first = std::string::npos;
    walkAtDepthZero(text, kinds, false, [&first](std::string::size_type offset) {
        first = offset;
        return false;
    });
    return first;
}

namespace {

bool isTypeWord(int kind)
{
    return kind == Cpp::Identifier || Cpp::isTypeKeyword(kind) || kind == Cpp::KwSigned || kind == Cpp::KwUnsigned;
}

// The kinds of the tokens of a qualified name (see Cpp::Lexer).
bool isNameKind(int kind)
{
    return kind == Cpp::Identifier || kind == Cpp::KwNew || kind == Cpp::KwDelete || kind == Cpp::KwOperator;
}

} // namespace

bool declaresWithInitializer(const std::string& condition)
{
    const std::string::size_type assign = firstTokenAtDepthZero(condition, {Cpp::Assign});
    if (assign == std::string::npos)
        return false;
    std::vector<int> kinds;
    lexWhole(condition.substr(0, assign), [&kinds](Trn::Token&& token) {
        if (!Cpp::isCommentOrDirectiveKind(token.kind()))
            kinds.push_back(token.kind());
    });
    if (kinds.size() < 2 || kinds.back() != Cpp::Identifier || !isTypeWord(kinds.front()))
        return false;
    const int beforeName = kinds[kinds.size() - 2];
    return isTypeWord(beforeName) || beforeName == Cpp::Star || beforeName == Cpp::Amp || beforeName == Cpp::Greater;
}

std::string::size_type firstNonWhiteSpace(const std::string& text, std::string::size_type from)
{
    for (std::string::size_type i = from; i < text.size(); ++i)
        if (!Base::isWhiteSpaceChar(static_cast<unsigned char>(text[i])))
            return i;
    return std::string::npos;
}

int columnOfFirstChar(const std::string& text, int startColumn, int tabSize)
{
    const std::string::size_type first = firstNonWhiteSpace(text);
    if (first == std::string::npos)
        return -1;
    const std::string::size_type lineEnd = text.rfind('\n', first);
    if (lineEnd != std::string::npos)
        return columnAfter(text.substr(lineEnd + 1, first - lineEnd - 1), 0, tabSize);
    return startColumn < 0 ? -1 : columnAfter(text.substr(0, first), startColumn, tabSize);
}

std::string shiftLaterLinesLeft(const std::string& text, int columns, int tabSize, DirectiveLines directiveLines)
{
    return columns <= 0 ? text : moveLaterLines(text, -columns, 0, 0, tabSize, directiveLines);
}

std::vector<bool> blockCommentLaterLines(const std::string& text)
{
    std::vector<bool> later(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1, false);
    lexWhole(
        text,
        [&later](const Trn::Token& token) {
        if (token.kind() != Cpp::BlockComment)
            return;
        const int lastLine = std::min(token.end().line(), static_cast<int>(later.size()));
        for (int line = token.start().line() + 1; line <= lastLine; ++line)
            later[static_cast<std::size_t>(line - 1)] = true;
        },
        Cpp::Lexer::TokenTexts::Viewed);
    return later;
}

std::string moveLaterLines(const std::string& text, int columns, int anchor, int leftmost, int tabSize,
                           DirectiveLines directiveLines)
{
    // Only the lines after the first move.
    if (columns == 0 || text.find('\n') == std::string::npos)
        return text;
    // The lines (from 1) that begin with a token of their own, and those
    // that go on with a block comment or a qualified name (the lexer takes
    // the white space after a "::" into the name), whose indentation is
    // layout too.
    std::vector<bool> shifted(1, false);
    std::vector<std::string::size_type> lineStarts(1, 0);
    for (std::string::size_type i = 0; i < text.size(); ++i)
        if (text[i] == '\n')
        {
            shifted.push_back(false);
            lineStarts.push_back(i + 1);
        }
    shifted.push_back(false);
    // For the later lines of a block comment, the line that opens it (0 for
    // every other line): the comment's lines move together, as its opening
    // line does, so that its text keeps its shape; and a backslash at the
    // end of the line before one is comment text, which carries nothing on.
    std::vector<int> commentOpening(shifted.size(), 0);
    // The later lines of a preprocessor line that move with the text.
    std::vector<bool> inDirective(shifted.size(), false);
    int previousEndLine = 0;
    lexWhole(
        text,
        [&](const Trn::Token& token) {
        const int line = token.start().line();
        // A line between tokens that holds a line splice alone moves as a
        // token's line does: left where it stood, it would trail the text
        // around it by the text's move on every run.
        for (int between = std::max(previousEndLine + 1, 2); between < line; ++between)
            if (isSpliceLine(std::string_view(text).substr(lineStarts[static_cast<std::size_t>(between - 1)])))
                shifted[between] = true;
        if (line > previousEndLine && line >= 2 && line < static_cast<int>(shifted.size()))
            shifted[line] = true;
        const int lastLine = std::min(token.end().line(), static_cast<int>(shifted.size()) - 1);
        const bool comment = token.kind() == Cpp::BlockComment;
        const bool directive = token.kind() == Cpp::Directive && directiveLines == DirectiveLines::Move;
        // A preprocessor line takes in its line end, as a // comment does.
        const int throughLine = directive && token.end().column() == 0 ? lastLine - 1 : lastLine;
        if (comment || directive || isNameKind(token.kind()))
            for (int inside = line + 1; inside <= throughLine; ++inside)
            {
                shifted[inside] = true;
                commentOpening[inside] = comment ? line : 0;
                inDirective[inside] = directive;
            }
        // A token that takes in its line end (a // comment) ends on the
        // line before the one its end position names.
        previousEndLine = token.end().column() == 0 ? token.end().line() - 1 : token.end().line();
        },
        Cpp::Lexer::TokenTexts::Viewed);

    std::string result;
    result.reserve(text.size());
    int line = 1;
    std::string::size_type i = 0;
    // Whether each line moved; the first moves with the text.
    std::vector<bool> moved(shifted.size(), false);
    moved[1] = true;
    // A line that a splice carries on from the line before stays as it is:
    // its white space may keep two tokens apart, or its lack join them.
    bool spliced = false;
    while (i < text.size())
    {
        const std::string::size_type lineEnd = text.find('\n', i);
        const std::string::size_type next = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
        const bool carriedOn = std::exchange(spliced, spliceAtEnd(std::string_view(text).substr(i, next - i))
                                                          != std::string_view::npos)
                               && commentOpening[line] == 0 && !inDirective[line];
        if (shifted[line] && !carriedOn)
        {
            const std::string::size_type content = text.find_first_not_of(" \t", i);
            const std::string::size_type leadEnd = std::min(content, next);
            const int width = columnAfter(text.substr(i, leadEnd - i), 0, tabSize);
            const int opening = commentOpening[line];
            const bool moves = opening > 0 ? moved[static_cast<std::size_t>(opening)]
                                           : width >= anchor && width > leftmost;
            if (!moves)
            {
                result.append(text, i, next - i);
            }
            else
            {
                moved[static_cast<std::size_t>(line)] = true;
                // A preprocessor line's later line that white space starts
                // keeps a blank: it may keep the tokens of the splice apart.
                // A comment's line left of the least column is not pulled
                // right by a move to the left.
                const int least = inDirective[line] && width > 0 ? std::max(leftmost, 1) : std::max(leftmost, 0);
                const int floor = opening > 0 ? std::min(least, width) : least;
                const long long column = static_cast<long long>(width) + columns;
                result.append(static_cast<std::string::size_type>(std::clamp<long long>(column, floor, INT_MAX)), ' ');
                result.append(text, leadEnd, next - leadEnd);
            }
        }
        else
        {
            result.append(text, i, next - i);
        }
        i = next;
        ++line;
    }
    return result;
}

namespace {

// Each preprocessor line of text, as its first line (from 1), with the first
// line after it that a token starts (0 when none does before the next
// preprocessor line or the end).
std::vector<std::pair<int, int>> linesAfterDirectives(const std::string& text)
{
    std::vector<std::pair<int, int>> directives;
    int previousEndLine = 0;
    lexWhole(
        text,
        [&](const Trn::Token& token) {
        const int line = token.start().line();
        if (token.kind() == Cpp::Directive)
            directives.emplace_back(line, 0);
        else if (line > previousEndLine && !directives.empty() && directives.back().second == 0)
            directives.back().second = line;
        // A preprocessor line or a "//" comment takes in its line end.
        previousEndLine = token.end().column() == 0 ? token.end().line() - 1 : token.end().line();
        },
        Cpp::Lexer::TokenTexts::Viewed);
    return directives;
}

// Where each line of text starts.
std::vector<std::string::size_type> lineStartsOf(const std::string& text)
{
    std::vector<std::string::size_type> starts{0};
    for (std::string::size_type i = 0; i < text.size(); ++i)
        if (text[i] == '\n')
            starts.push_back(i + 1);
    return starts;
}

// The display width of the white space that starts the line at lineStart.
int indentAt(const std::string& text, std::string::size_type lineStart, int tabSize)
{
    const std::string::size_type content = std::min(text.find_first_not_of(" \t", lineStart), text.size());
    return columnAfter(text.substr(lineStart, content - lineStart), 0, tabSize);
}

} // namespace

int indentAfterLastDirective(const std::string& text, int tabSize)
{
    // Most texts hold no preprocessor line.
    if (text.find('#') == std::string::npos && !mayHoldDirective(text))
        return -1;
    const std::vector<std::pair<int, int>> directives = linesAfterDirectives(text);
    if (directives.empty() || directives.back().second == 0)
        return -1;
    return indentAt(text, lineStartsOf(text)[static_cast<std::size_t>(directives.back().second - 1)], tabSize);
}

std::string placeBranchLines(const std::string& text, int column, int tabSize)
{
    const std::vector<std::pair<int, int>> branches = linesAfterDirectives(text);
    const std::vector<std::string::size_type> lineStarts = lineStartsOf(text);
    const auto startOf = [&](int line) { return lineStarts[static_cast<std::size_t>(line - 1)]; };
    std::string placed = branches.empty() ? text : text.substr(0, startOf(branches.front().first));
    for (std::size_t i = 0; i < branches.size(); ++i)
    {
        const auto [directiveLine, firstLine] = branches[i];
        const std::string::size_type start = startOf(directiveLine);
        const std::string::size_type end = i + 1 < branches.size() ? startOf(branches[i + 1].first) : text.size();
        const int columns = firstLine > 0 ? column - indentAt(text, startOf(firstLine), tabSize) : 0;
        // The preprocessor line leads its branch: only the lines after it
        // move.
        placed += moveLaterLines(text.substr(start, end - start), columns, 0, -1, tabSize);
    }
    return placed;
}

int leastLaterLineIndent(const std::string& text, int tabSize)
{
    int least = -1;
    std::string::size_type lineStart = text.find('\n');
    while (lineStart != std::string::npos)
    {
        ++lineStart;
        const std::string::size_type content = text.find_first_not_of(" \t", lineStart);
        const std::string::size_type lineEnd = text.find('\n', lineStart);
        if (content != std::string::npos && content != lineEnd && text[content] != '#')
        {
            const int width = columnAfter(text.substr(lineStart, content - lineStart), 0, tabSize);
            least = least < 0 ? width : std::min(least, width);
        }
        lineStart = lineEnd;
    }
    return least;
}

int depthLackedUnderCondition(const std::string& condition, int statementColumn, int indentWidth, int tabSize)
{
    const int least = leastLaterLineIndent(condition, tabSize);
    const int bodyColumn = statementColumn + indentWidth;
    if (indentWidth <= 0 || least < 0 || least > bodyColumn)
        return 0;
    return bodyColumn + indentWidth - least;
}

void trimAfterUnnamedDeclarator(std::string& type)
{
    if (endsWithAsterisk(type) || endsWithAmpersand(type))
        trimTrailingWhiteSpace(type);
}

std::string withSpacedParameterName(const std::string& parameter, const std::string& whiteSpace)
{
    if (spacedAsNameWants(parameter, whiteSpace))
        return parameter;
    // The lines' start offsets turn token positions into offsets.
    const Vantle::LexedLineStarts lineStarts(parameter);

    // The name is the last unqualified name outside brackets before a
    // default argument or an array's bounds; the type ends with the token
    // before it.
    bool named = false;
    int typeEnd = Cpp::EndOfInput;
    Base::Position typeEndPosition;
    Base::Position nameStart;
    int previousKind = Cpp::EndOfInput;
    Base::Position previousEnd;
    int depth = 0;
    Cpp::Lexer lexer{std::string_view(parameter), Cpp::Lexer::TokenTexts::Viewed};
    for (Trn::Token token = lexer.nextToken(); token.kind() != Cpp::EndOfInput; token = lexer.nextToken())
    {
        const int kind = token.kind();
        if (depth == 0 && (kind == Cpp::Assign || kind == Cpp::LBracket))
            break;
        if (kind == Cpp::LParen || kind == Cpp::LBracket || kind == Cpp::LBrace)
        {
            ++depth;
        }
        else if ((kind == Cpp::RParen || kind == Cpp::RBracket || kind == Cpp::RBrace) && depth > 0)
        {
            --depth;
        }
        else if (depth == 0 && kind == Cpp::Identifier)
        {
            // A qualified name is a type's, never the parameter's own: the
            // lexer makes "::type" of "A<T>::type" a name of its own.
            named = token.text().find("::") == std::string_view::npos;
            typeEnd = previousKind;
            typeEndPosition = previousEnd;
            nameStart = token.start();
        }
        previousKind = kind;
        previousEnd = token.end();
    }
    // A name that is the first token has no type before it.
    if (!named || typeEnd == Cpp::EndOfInput)
        return parameter;
    if (typeEnd != Cpp::Identifier && !Cpp::isKeywordKind(typeEnd) && typeEnd != Cpp::Greater && typeEnd != Cpp::ShiftRight)
        return parameter;
    const std::size_t startEnd = lineStarts.offsetOfEnd(nameStart);
    const std::size_t nameBegin = startEnd == 0 ? 0 : startEnd - 1;
    // Between two tokens stands white space only: comments are tokens.
    std::string spaced = parameter.substr(0, lineStarts.offsetOfEnd(typeEndPosition));
    // A type's last word written right before the name would make one name
    // of the two: an empty value keeps one blank there.
    const bool wordBeforeName = typeEnd == Cpp::Identifier || Cpp::isKeywordKind(typeEnd);
    spaced += whiteSpace.empty() && wordBeforeName ? std::string(" ") : whiteSpace;
    spaced.append(parameter, nameBegin, std::string::npos);
    return spaced;
}
