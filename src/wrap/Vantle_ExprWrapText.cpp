#include "Vantle_ExprWrapText.h"

#include "CppFormatterHelpers.h"
#include "Cpp_BracketTokens.h"
#include "Cpp_TokenKind.h"
#include "EngineText.h"
#include "Pellam_WhiteSpaceMode.h"
#include "ScopedIndentString.h"
#include "ScopedKeepBlanks.h"
#include "StringEdits.h"
#include "Vantle_ExprWrapKinds.h"
#include "Vantle_TextPiece.h"
#include "Vantle_TokenizedText.h"
#include "Vantle_WrapPointFinders.h"
#include "WhiteSpaceEdits.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

namespace Vantle {

int indentWidth(const IndentSettings& settings)
{
    return columnAfter(settings.indent(), 0, settings.tabSize());
}

bool comesOutAsItStands(const std::string& text, const IndentSettings& settings)
{
    return settings.mode() == Pellam::keepWhiteSpace
           || (settings.mode() == Pellam::tabsToSpaces && text.find('\t') == std::string::npos);
}

int writeFirstChar(Pellam::OIndentStream& out, TextPiece& piece)
{
    const std::string& text = piece.text().text();
    std::size_t through = piece.begin();
    while (through < piece.end() && Base::isWhiteSpaceChar(static_cast<unsigned char>(text[through])))
        ++through;
    if (through < piece.end())
        ++through;
    std::string lead = text.substr(piece.begin(), through - piece.begin());
    piece.dropThrough(through);
    ScopedKeepBlanks keep(out, true);
    ScopedIndentString noIndent(out, "");
    return writeThroughFirstNonBlank(out, lead);
}

void writeVerbatim(Pellam::OIndentStream& out, const TextPiece& piece)
{
    out << Verbatim(piece.str());
}

int columnInText(const TextPiece& piece, int firstColumn, int tabSize)
{
    const std::string& text = piece.text().text();
    const std::size_t end = std::min(piece.end(), text.size());
    if (piece.empty() || std::find(text.begin() + piece.begin(), text.begin() + end, '\n') == text.begin() + end)
        return -1;
    const std::size_t lineStart = piece.text().lineStartOf(piece.begin());
    return columnAfter(text.substr(lineStart, piece.begin() - lineStart), lineStart == 0 ? firstColumn : 0, tabSize);
}

std::string movedWithPiece(const Pellam::OIndentStream& out, const std::string& text, int shift, int pieceColumn)
{
    return shift == 0 ? text
                      : moveLaterLines(text, shift, pieceColumn, columnAfter(out.indent(), 0, out.tabSize()),
                                       out.tabSize());
}

void writeMoved(Pellam::OIndentStream& out, const TextPiece& piece, int shift, int pieceColumn)
{
    out << Verbatim(movedWithPiece(out, piece.str(), shift, pieceColumn));
}

std::string withOpeningCommentMoved(std::string_view text, int columns, int tabSize)
{
    const std::size_t firstLineEnd = text.find('\n');
    if (columns == 0 || firstLineEnd == std::string_view::npos
        || text.substr(0, firstLineEnd).find("/*") == std::string_view::npos)
        return std::string(text);
    // A comment over the first line end closes at the first "*/" after it:
    // nothing further need be lexed.
    const std::size_t close = text.find("*/", firstLineEnd);
    if (close == std::string_view::npos)
        return std::string(text);
    const TokenizedText tokens(std::string(text.substr(0, close + 2)));
    std::size_t last = tokens.size();
    while (last > 0 && tokens.token(last - 1).start().line() > 1)
        --last;
    if (last == 0 || tokens.kind(last - 1) != Cpp::BlockComment || tokens.end(last - 1) <= firstLineEnd)
        return std::string(text);
    std::string result(text.substr(0, firstLineEnd + 1));
    const std::size_t commentEnd = tokens.end(last - 1);
    std::size_t line = firstLineEnd + 1;
    while (line < commentEnd)
    {
        const std::size_t content = std::min(text.find_first_not_of(" \t", line), text.size());
        const int width = columnAfter(std::string(text.substr(line, content - line)), 0, tabSize);
        if (content < text.size() && text[content] != '\n')
            result.append(static_cast<std::size_t>(std::max(width + columns, 0)), ' ');
        const std::size_t next = std::min(text.find('\n', content), text.size() - 1) + 1;
        result.append(text.substr(content, next - content));
        line = next;
    }
    result.append(text.substr(std::min(line, text.size())));
    return result;
}

std::string placedAt(const std::string& text, int startColumn, const std::string& indent, int tabSize)
{
    const std::size_t first = text.find_first_not_of(" \t\n\v\f\r");
    if (first == std::string::npos)
        return text;
    const std::size_t lineEnd = text.find_last_of("\r\n", first);
    if (lineEnd == std::string::npos && startColumn > 0)
        return text;
    const std::size_t lineStart = lineEnd == std::string::npos ? 0 : lineEnd + 1;
    const int columns =
        columnAfter(indent, 0, tabSize) - columnAfter(text.substr(lineStart, first - lineStart), 0, tabSize);
    return text.substr(0, lineStart) + indent + moveLaterLines(text.substr(first), columns, 0, -1, tabSize);
}

bool movesOpeningCommentLines(std::string_view text, int columns, int tabSize)
{
    return withOpeningCommentMoved(text, columns, tabSize) != text;
}

namespace {

bool joinLineBreaks(const std::string& text, std::string& joined, bool nestedOnly)
{
    const TokenizedText tokens(text);
    if (tokens.size() > 0 && holdsLineEnd(text, 0, tokens.begin(0)))
        return false;
    std::string result(text, 0, tokens.size() > 0 ? tokens.begin(0) : text.size());
    Base::BracketDepth depth;
    for (std::size_t i = 0; i < tokens.size(); ++i)
    {
        if (Cpp::isCommentOrDirectiveKind(tokens.kind(i)))
            return false;
        Cpp::followBracketToken(depth, tokens.kind(i));
        const bool last = i + 1 == tokens.size();
        const std::size_t gapEnd = last ? text.size() : tokens.begin(i + 1);
        // Only the gap is searched: a search to the end of the text would
        // make a long list on one line cost its length squared.
        const bool lineBreak = holdsLineEnd(text, tokens.end(i), gapEnd);
        if (lineBreak && ((nestedOnly && depth.atTopLevel()) || last))
            return false;
        result.append(text, tokens.begin(i), tokens.end(i) - tokens.begin(i));
        if (!lineBreak)
            result.append(text, tokens.end(i), gapEnd - tokens.end(i));
        else if (!joinsWithoutBlank(text[tokens.begin(i + 1)]))
            result += ' ';
    }
    joined = std::move(result);
    return true;
}

} // namespace

bool joinNestedLineBreaks(const std::string& text, std::string& joined)
{
    return joinLineBreaks(text, joined, true);
}

bool joinAllLineBreaks(const std::string& text, std::string& joined)
{
    return joinLineBreaks(text, joined, false);
}

std::string withAdjacentLiteralsApart(const std::string& text)
{
    if (text.find('"') == std::string::npos)
        return text;
    const TokenizedText tokens(text);
    std::string result;
    std::size_t copied = 0;
    for (std::size_t i = 1; i < tokens.size(); ++i)
    {
        if (tokens.kind(i) != Cpp::StringLiteral || tokens.kind(i - 1) != Cpp::StringLiteral
            || holdsLineEnd(text, tokens.end(i - 1), tokens.begin(i)))
            continue;
        const std::size_t lineStart = tokens.lineStartOf(tokens.begin(i));
        const std::size_t indentEnd = lineStart == 0 ? 0 : text.find_first_not_of(" \t", lineStart);
        result.append(text, copied, tokens.end(i - 1) - copied);
        result += '\n';
        result.append(text, lineStart, indentEnd - lineStart);
        copied = tokens.begin(i);
    }
    if (copied == 0)
        return text;
    result.append(text, copied, std::string::npos);
    return result;
}

std::string withOneBlankAfterCommas(const std::string& text)
{
    const TokenizedText tokens(text);
    std::string result;
    std::size_t copied = 0;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
    {
        const std::size_t gapEnd = tokens.begin(i + 1);
        if (tokens.kind(i) != Cpp::Comma || gapEnd - tokens.end(i) < 2 || holdsLineEnd(text, tokens.end(i), gapEnd))
            continue;
        result.append(text, copied, tokens.end(i) - copied);
        result += ' ';
        copied = gapEnd;
    }
    if (copied == 0)
        return text;
    result.append(text, copied, std::string::npos);
    return result;
}

namespace {

// Whether the element of a list that starts at token first and ends before
// offset end is a list in parentheses of its own that spans lines.
bool isParenthesisedOverLines(const TokenizedText& tokens, std::size_t first, std::size_t end)
{
    return first < tokens.size() && tokens.kind(first) == Cpp::LParen
           && holdsLineEnd(tokens.text(), tokens.begin(first), end);
}

// Whether an element of the list tokens, one in parentheses of its own,
// spans lines: a list without one is not worth reading back.
bool holdsParenthesisedElementOverLines(const TokenizedText& tokens)
{
    FindFirstElem commas(commaKinds());
    for (std::size_t first = tokens.firstTokenAt(0); first < tokens.size();)
    {
        const std::size_t comma = commas.findFrom(tokens, first);
        const std::size_t end = comma == TokenizedText::npos ? tokens.text().size() : tokens.end(comma);
        if (isParenthesisedOverLines(tokens, first, end))
            return true;
        if (comma == TokenizedText::npos)
            break;
        first = comma + 1;
    }
    return false;
}

} // namespace

std::string readBackOfParenthesisedParameters(const std::string& laidOut, const std::string& between,
                                              int firstColumn, int tabSize)
{
    const TokenizedText tokens(laidOut);
    if (!holdsParenthesisedElementOverLines(tokens))
        return std::string();
    std::string result;
    // The column where result ends, followed over each text appended:
    // measuring all of result after each parameter would cost a long list
    // its length squared.
    int resultColumn = firstColumn;
    const auto append = [&](const std::string& text) {
        result += text;
        resultColumn = columnAfterLines(text, resultColumn, tabSize);
    };
    FindFirstElem commas(commaKinds());
    std::size_t elementStart = 0;
    // How far the lines of the element being read move: as far as its
    // first token.
    int shift = 0;
    for (std::size_t comma = commas.findFrom(tokens, 0); comma != TokenizedText::npos;)
    {
        const std::size_t end = tokens.end(comma);
        const std::size_t next = comma + 1;
        comma = commas.findFrom(tokens, next);
        if (!holdsLineEnd(laidOut, end, tokens.begin(next)))
            continue;
        if (Cpp::isCommentOrDirectiveKind(tokens.kind(next)))
            return std::string();
        append(moveLaterLines(laidOut.substr(elementStart, end - elementStart), shift, 0, -1, tabSize));
        append(between);
        const std::size_t lineStart = tokens.lineStartOf(tokens.begin(next));
        shift = resultColumn - columnAfter(laidOut.substr(lineStart, tokens.begin(next) - lineStart), 0, tabSize);
        elementStart = tokens.begin(next);
    }
    if (elementStart == 0)
        return std::string();
    return result + moveLaterLines(laidOut.substr(elementStart), shift, 0, -1, tabSize);
}

bool holdsLaterLineStartingIn(const std::string& text, int first, int last, int tabSize)
{
    for (std::size_t lineEnd = text.find('\n'); lineEnd != std::string::npos; lineEnd = text.find('\n', lineEnd + 1))
    {
        const std::size_t lineStart = lineEnd + 1;
        const std::size_t content = text.find_first_not_of(" \t", lineStart);
        if (content == std::string::npos)
            return false;
        if (text[content] == '\n' || text[content] == '\r')
            continue;
        const int column = columnAfter(text.substr(lineStart, content - lineStart), 0, tabSize);
        if (column >= first && column < last)
            return true;
    }
    return false;
}

namespace {

bool opensBracket(int kind)
{
    return kind == Cpp::LParen || kind == Cpp::LBrace || kind == Cpp::LBracket;
}

bool closesBracket(int kind)
{
    return kind == Cpp::RParen || kind == Cpp::RBrace || kind == Cpp::RBracket;
}

// The index of the last token before index that is neither a comment nor a
// preprocessor line; npos when there is none.
std::size_t previousCode(const TokenizedText& tokens, std::size_t index)
{
    while (index > 0 && Cpp::isCommentOrDirectiveKind(tokens.kind(index - 1)))
        --index;
    return index > 0 ? index - 1 : TokenizedText::npos;
}

// Whether the token at index (not the first) starts a line. Asked from the
// start of the token before: a "//" comment's token takes in the line end
// after it.
bool startsLine(const TokenizedText& tokens, std::size_t index)
{
    return tokens.startsLineAfter(index, tokens.begin(index - 1));
}

// Whether the token at index starts a line the formatter keeps where it
// stands, against the statement, when it does not start an element: a
// comment, a link of a method chain, a line after a "//" comment that
// goes on with an operand (the comment notes the operand before it), or a
// name right after an operand (the later of two string macros written one
// under the other, 'T("a")' / 'T("b")'). Any other line it lays out anew
// from the tokens before it; one after a comma or an opening bracket starts
// an element, which it lines up with the others.
bool startsKeptLine(const TokenizedText& tokens, std::size_t index)
{
    const int kind = tokens.kind(index);
    if (Cpp::isCommentKind(kind) || Cpp::isLinkOperator(kind))
        return true;
    const std::size_t previous = previousCode(tokens, index);
    if (previous == TokenizedText::npos)
        return false;
    const int previousKind = tokens.kind(previous);
    if (tokens.kind(index - 1) == Cpp::LineComment)
        return previousKind != Cpp::Comma && !opensBracket(previousKind);
    return kind == Cpp::Identifier && Cpp::endsOperand(previousKind);
}

// Whether the token at index is a string literal that continues a run of
// adjacent literals (comments and preprocessor lines between them passed
// over): the formatter stacks it under the literal before it.
bool continuesLiteralRun(const TokenizedText& tokens, std::size_t index)
{
    const std::size_t previous = previousCode(tokens, index);
    return tokens.kind(index) == Cpp::StringLiteral && previous != TokenizedText::npos
           && tokens.kind(previous) == Cpp::StringLiteral;
}

// Whether the token at index goes on with a link of a method chain whose
// "." or "->" ends the line before ("a." / "b()"). At the statement's top
// level the formatter keeps such a line where it stands.
bool followsLinkOperator(const TokenizedText& tokens, std::size_t index)
{
    const std::size_t previous = previousCode(tokens, index);
    return previous != TokenizedText::npos && Cpp::isLinkOperator(tokens.kind(previous));
}

// The display columns of a text's tokens, taken one token after the other:
// each is measured from the token before on its line, so that a long line
// is walked once.
class TokenColumns
{
public:
    TokenColumns(const TokenizedText& tokens, int firstColumn, int tabSize)
        : tokens_(tokens), firstColumn_(firstColumn), tabSize_(tabSize)
    {
    }

    // The column of the token at index, the next one after the last asked
    // (the first: 0).
    int next(std::size_t index)
    {
        const std::string& text = tokens_.text();
        const std::size_t lineStart = tokens_.lineStartOf(tokens_.begin(index));
        const bool newLine = index == 0 || lineStart != tokens_.lineStartOf(tokens_.begin(index - 1));
        const std::size_t from = newLine ? lineStart : tokens_.begin(index - 1);
        column_ = columnAfter(text.substr(from, tokens_.begin(index) - from),
                              newLine ? (lineStart == 0 ? firstColumn_ : 0) : column_, tabSize_);
        if (newLine)
            lineHead_ = column_;
        return column_;
    }
    // The column of the first token on the line of the last token asked.
    int lineHead() const { return lineHead_; }

private:
    const TokenizedText& tokens_;
    const int firstColumn_;
    const int tabSize_;
    int column_ = 0;
    int lineHead_ = 0;
};

// The rest of the line from offset at, its line end left out.
std::string_view restOfLine(const std::string& text, std::size_t at)
{
    return std::string_view(text).substr(at, std::min(text.find('\n', at), text.size()) - at);
}

} // namespace

std::string withHeldLinesInPlace(const std::string& laidOut, const std::string& text, int firstColumn,
                                 int laidOutColumn, int tabSize, bool insideBracket)
{
    const TokenizedText before(text);
    const TokenizedText after(laidOut);
    if (before.size() != after.size() || before.size() == 0)
        return laidOut;
    struct OpenBracket
    {
        bool braced;
        // The next token that is no comment starts an element.
        bool elementNext;
        // The text columns of its elements' first tokens so far.
        std::set<int> elementColumns;
        // Where the next run's formatter carries the lines inside: the
        // bracket's move from laidOut back to text, and the column of the
        // first token of its line in laidOut, left of which a line stays.
        int carriedBy;
        int carriedFrom;
    };
    std::vector<OpenBracket> open;
    if (insideBracket)
        open.push_back({false, true, {}, 0, 0});
    // A line that starts an element of its bracket goes where the formatter
    // puts the elements, and so does one that lines up with an element on
    // an earlier line (the later literal of a run under its first); a line
    // of a braced list keeps its place against the "{". Nor is a line held
    // that the bracket's move would carry from where text has it: the next
    // run, joining the break that moved the bracket, moves it along with it,
    // as far as laidOut moved the bracket; where laidOut put it, that move
    // brings it back.
    const auto held = [&](std::size_t index, int column) {
        if (open.empty() || open.back().braced || open.back().elementNext || !startsKeptLine(before, index)
            || !startsLine(after, index))
            return false;
        const OpenBracket& bracket = open.back();
        if (bracket.carriedBy != 0 && column >= bracket.carriedFrom)
            return false;
        return bracket.elementColumns.count(column) == 0
               && restOfLine(laidOut, after.begin(index)) == restOfLine(text, before.begin(index));
    };
    std::string result;
    std::size_t copied = 0;
    TokenColumns textColumns(before, firstColumn, tabSize);
    TokenColumns laidOutColumns(after, laidOutColumn, tabSize);
    for (std::size_t i = 0; i < after.size(); ++i)
    {
        const int kind = after.kind(i);
        if (closesBracket(kind) && !open.empty())
            open.pop_back();
        const int column = textColumns.next(i);
        const int laidOutAt = laidOutColumns.next(i);
        // Asked before the token's own column is taken in: a line is held
        // against the elements of the lines before it.
        if (i > 0 && startsLine(before, i) && held(i, column))
        {
            result.append(laidOut, copied, after.lineStartOf(after.begin(i)) - copied);
            const std::size_t lineStart = before.lineStartOf(before.begin(i));
            result.append(text, lineStart, before.begin(i) - lineStart);
            copied = after.begin(i);
        }
        if (!open.empty() && !Cpp::isCommentOrDirectiveKind(kind))
        {
            if (open.back().elementNext)
                open.back().elementColumns.insert(column);
            open.back().elementNext = kind == Cpp::Comma;
        }
        if (opensBracket(kind))
            open.push_back({kind == Cpp::LBrace, true, {}, column - laidOutAt, laidOutColumns.lineHead()});
    }
    if (copied == 0)
        return laidOut;
    result.append(laidOut, copied, std::string::npos);
    return result;
}

namespace {

// The display column of the token at index, which starts a line.
int lineColumn(const TokenizedText& tokens, std::size_t index, int tabSize)
{
    const std::size_t lineStart = tokens.lineStartOf(tokens.begin(index));
    return columnAfter(tokens.text().substr(lineStart, tokens.begin(index) - lineStart), 0, tabSize);
}

// The white space between the token at index (not the first) and the one
// before it; when the token starts a line, without that line's indentation.
std::string_view gapBefore(const TokenizedText& tokens, std::size_t index)
{
    const std::size_t from = tokens.end(index - 1);
    const std::size_t to = startsLine(tokens, index) ? tokens.lineStartOf(tokens.begin(index)) : tokens.begin(index);
    return std::string_view(tokens.text()).substr(from, to - from);
}

std::string_view tokenText(const TokenizedText& tokens, std::size_t index)
{
    return std::string_view(tokens.text()).substr(tokens.begin(index), tokens.end(index) - tokens.begin(index));
}

} // namespace

std::string readBackWithMovedLines(const std::string& laidOut, const std::string& text, int tabSize)
{
    const TokenizedText before(text);
    const TokenizedText after(laidOut);
    if (before.size() != after.size())
        return std::string();
    std::size_t valueStart = TokenizedText::npos;
    // Whether the line walked, and the line of the last literal seen, stay
    // where laidOut put them on the next run.
    bool lineStays = false;
    bool literalStays = false;
    int braces = 0;
    Base::BracketDepth depth;
    std::string result;
    std::size_t copied = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
    {
        if (tokenText(before, i) != tokenText(after, i))
            return std::string();
        const bool textLine = i > 0 && startsLine(before, i);
        if (i > 0 && startsLine(after, i) && !textLine)
        {
            // After a comma the formatter moves the lines under the element
            // back with it.
            const int opening = before.kind(i - 1);
            if (valueStart != TokenizedText::npos || (opening != Cpp::Assign && opening != Cpp::LParen))
                return std::string();
            valueStart = i;
            lineStays = false;
        }
        else if (i > 0 && gapBefore(before, i) != gapBefore(after, i))
            return std::string();
        else if (textLine)
        {
            const int from = lineColumn(before, i, tabSize);
            const int to = lineColumn(after, i, tabSize);
            const bool moved = to < from;
            // A literal goes where the one before it in its run goes; a
            // moved line of any other kind must be one the formatter keeps
            // where it stands, outside a braced list and not after a
            // preprocessor line, which place it themselves.
            if (to > from || (moved && (valueStart == TokenizedText::npos || braces > 0))
                || (moved && Cpp::Directive == before.kind(i - 1)))
                return std::string();
            if (continuesLiteralRun(before, i))
            {
                if (literalStays && !moved)
                    return std::string();
                lineStays = literalStays;
            }
            else if (moved && !startsKeptLine(before, i) && !(depth.atTopLevel() && followsLinkOperator(before, i)))
                return std::string();
            else
                lineStays = moved;
            if (lineStays)
            {
                const std::size_t lineStart = before.lineStartOf(before.begin(i));
                result.append(text, copied, lineStart - copied);
                result.append(laidOut, after.lineStartOf(after.begin(i)),
                              after.begin(i) - after.lineStartOf(after.begin(i)));
                copied = before.begin(i);
            }
        }
        const int kind = before.kind(i);
        if (kind == Cpp::StringLiteral)
            literalStays = lineStays;
        braces += kind == Cpp::LBrace ? 1 : kind == Cpp::RBrace && braces > 0 ? -1 : 0;
        Cpp::followBracketToken(depth, kind);
    }
    if (copied == 0)
        return std::string();
    result.append(text, copied, std::string::npos);
    return result;
}

std::string withLaterLinesUnder(const std::string& text, int column, int tabSize)
{
    if (text.find('\n') == std::string::npos)
        return text;
    const TokenizedText tokens(text);
    std::string result;
    std::size_t copied = 0;
    for (std::size_t i = 1; i < tokens.size(); ++i)
    {
        // A preprocessor line keeps its own place, and a block comment over
        // lines would leave its later lines behind.
        const int kind = tokens.kind(i);
        if (!startsLine(tokens, i) || kind == Cpp::Directive
            || (kind == Cpp::BlockComment && holdsLineEnd(text, tokens.begin(i), tokens.end(i))))
            continue;
        if (lineColumn(tokens, i, tabSize) >= column)
            continue;
        const std::size_t lineStart = tokens.lineStartOf(tokens.begin(i));
        result.append(text, copied, lineStart - copied);
        result.append(static_cast<std::size_t>(column), ' ');
        copied = tokens.begin(i);
    }
    if (copied == 0)
        return text;
    result.append(text, copied, std::string::npos);
    return result;
}

std::size_t trailingCommentsStart(const std::string& line)
{
    // Most lines hold no comment at all: nothing to lex.
    if (line.find("*/") == std::string::npos)
        return line.size();
    const TokenizedText tokens(line);
    std::size_t first = tokens.size();
    while (first > 0 && tokens.kind(first - 1) == Cpp::BlockComment)
        --first;
    return first == 0 || first == tokens.size() ? line.size() : tokens.end(first - 1);
}

std::string withoutLineComments(const std::string& text)
{
    if (text.find("//") == std::string::npos)
        return text;
    const TokenizedText tokens(text);
    std::string code;
    std::size_t copied = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i)
    {
        if (tokens.kind(i) != Cpp::LineComment)
            continue;
        std::size_t codeEnd = tokens.begin(i);
        while (codeEnd > copied && (text[codeEnd - 1] == ' ' || text[codeEnd - 1] == '\t'))
            --codeEnd;
        code.append(text, copied, codeEnd - copied);
        copied = startOfLineEnd(text, tokens.begin(i), tokens.end(i));
    }
    code.append(text, copied, std::string::npos);
    return code;
}

void startLine(Pellam::OIndentStream& out)
{
    if (out.column() != 0)
        out << '\n';
}

bool isBlank(const std::string& text, std::size_t begin, std::size_t end)
{
    for (std::size_t i = begin; i < end && i < text.size(); ++i)
    {
        if (!Base::isWhiteSpaceChar(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

bool holdsLineEnd(const std::string& text, std::size_t begin, std::size_t end)
{
    const auto first = text.begin() + static_cast<std::ptrdiff_t>(std::min(begin, text.size()));
    const auto last = text.begin() + static_cast<std::ptrdiff_t>(std::min(end, text.size()));
    return std::any_of(first, last, [](char c) { return c == '\n' || c == '\r'; });
}

bool startsWithBlockCommentOnLaterLine(const TokenizedText& tokens, std::size_t from, std::size_t first)
{
    return first < tokens.size() && tokens.kind(first) == Cpp::BlockComment
        && holdsLineEnd(tokens.text(), from, tokens.begin(first));
}

std::size_t startOfLineEnd(const std::string& text, std::size_t begin, std::size_t end)
{
    if (end <= begin || end > text.size())
        return end;
    if (text[end - 1] == '\n')
        return end - 1 > begin && text[end - 2] == '\r' ? end - 2 : end - 1;
    return text[end - 1] == '\r' ? end - 1 : end;
}

} // namespace Vantle
