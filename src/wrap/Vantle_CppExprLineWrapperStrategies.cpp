// The wrap strategies of CppExprLineWrapper: the cascade, splitting at every
// wrap token, filling lines with list elements, and shift chains.
//
// Each strategy lexes its text once and cuts it into pieces by offsets
// (TextPieceReader), so that it stays linear in the length of the text
// however many wrap points it has.

#include "Vantle_CppExprLineWrapper.h"

#include "Cpp_TokenKind.h"
#include "EngineText.h"
#include "Vantle_ExprWrapKinds.h"
#include "Vantle_ExprWrapText.h"
#include "Vantle_LexedOnDemand.h"
#include "Vantle_TextPiece.h"
#include "Vantle_TextPieceReader.h"
#include "Vantle_TokenizedText.h"
#include "Vantle_WrapPointFinders.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace Vantle {

namespace {

// Whether a later line of the text starts in the column of its first
// top-level shift operator, the text's first line starting at firstColumn.
bool holdsLineUnderFirstShift(const TokenizedText& tokens, int firstColumn, int tabSize)
{
    FindFirstElem shifts(shiftKinds());
    const std::size_t first = shifts.findFrom(tokens, 0);
    if (first == TokenizedText::npos)
        return false;
    const int column = columnAfterLines(tokens.text().substr(0, tokens.begin(first)), firstColumn, tabSize);
    return holdsLaterLineStartingIn(tokens.text(), column, column + 1, tabSize);
}

} // namespace

std::string CppExprLineWrapper::wrapExpression(const std::string& text, const IndentSettings& settings)
{
    return wrapExpression(text, settings, std::string());
}

std::string CppExprLineWrapper::wrapExpression(const std::string& text, const IndentSettings& settings,
                                               const std::string& tail, CascadeSteps steps, bool bracketContents)
{
    // The tail must stay on the line where the text ends, so it is measured
    // with it.
    const auto fitsWithTail = [&](const std::string& wrapped) { return fits(wrapped + tail, settings); };
    if (fitsWithTail(text))
        return text;
    // Each strategy runs on what the ones before it left, until the text
    // fits. Most leave it as it was: it is lexed and measured again only
    // after one changed it.
    LexedOnDemand result(text);
    bool fitting = false;
    // Whether only the code is measured: see the commas below.
    bool codeOnly = false;
    const auto apply = [&](const auto& strategy) {
        if (fitting || !result.take(strategy()))
            return;
        fitting = codeOnly ? codeFits(result.text() + tail, settings) : fitsWithTail(result.text());
    };
    const auto split = [&](FirstWrapToken& finder, bool after) {
        apply([&] {
            return splitsAtWrapTokens() ? splitAtWrapToken(result.tokens(), settings, finder, after) : result.text();
        });
    };
    const bool afterOperators = exprWrapStyle() == 2;
    FindFirstElem commas(commaKinds(), bracketContents);
    split(commas, commaWrapStyle() == 2);
    if (steps == CascadeSteps::commas)
        return result.text();
    // The later steps break inside an element: only for its code, never
    // to bring a "//" comment after it within the margin.
    codeOnly = true;
    fitting = fitting || codeFits(result.text() + tail, settings);
    const std::string beforeShiftChain = result.text();
    apply([&] { return wrapsShiftChains() ? wrapShiftOperators(result.tokens(), settings, tail) : result.text(); });
    const std::string afterShiftChain = result.text();
    FindLogicalOperator logical;
    split(logical, afterOperators);
    if (steps == CascadeSteps::logical)
        return result.text();
    // Breaking before the binary operators breaks before every shift
    // operator that the chain's step broke before, and moves each piece
    // from where that step put it: a later line that the step left where
    // it stood, left of its piece, may then stand right of where the piece
    // landed and move along, while the next run, which finds the chain
    // joined again, leaves it. Broken from the text before the chain's
    // step, each piece is judged where the next run finds it. A line under
    // the chain's first operator (a comment line among the links) lines up
    // with the links, and goes where the chain's step puts them.
    const bool supersedesShiftChain =
        !fitting && result.text() == afterShiftChain && afterShiftChain != beforeShiftChain && shiftWrapStyle() == 1
        && !afterOperators
        && !holdsLineUnderFirstShift(TokenizedText(beforeShiftChain), sourceColumn(settings), settings.tabSize());
    if (supersedesShiftChain)
        result.take(beforeShiftChain);
    FindFirstBinaryOp binary;
    split(binary, afterOperators);
    if (supersedesShiftChain && result.text() == beforeShiftChain)
        result.take(afterShiftChain);
    return result.text();
}

std::string CppExprLineWrapper::breakAfterLiteralRuns(const std::string& text, const IndentSettings& settings)
{
    // Two literals need four '"': a text with fewer holds no run, and need
    // not be lexed.
    if (std::count(text.begin(), text.end(), '"') < 4)
        return text;
    const TokenizedText tokens(text);
    const auto lease = outputs().take(settings);
    Pellam::OIndentStream& out = *lease;
    std::size_t copied = 0;
    // The first literal of the run that the token looked at belongs to.
    std::size_t runStart = TokenizedText::npos;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
    {
        const int kind = tokens.kind(i);
        if (kind == Cpp::StringLiteral)
        {
            if (runStart == TokenizedText::npos)
                runStart = i;
            continue;
        }
        if (Cpp::isCommentKind(kind) && runStart != TokenizedText::npos)
            continue; // comments between the literals of a run
        const std::size_t first = runStart;
        runStart = TokenizedText::npos;
        const std::size_t next = i + 1;
        if (kind != Cpp::Comma || first == TokenizedText::npos || first + 1 == i
            || tokens.kind(i - 1) != Cpp::StringLiteral || tokens.kind(next) == Cpp::LineComment)
            continue;
        // The next element stands under the literals, which stand under the
        // run's first one: also when the line break is there already and
        // the literals have moved.
        out << Verbatim(text.substr(copied, tokens.begin(first) + 1 - copied));
        const int column = lastColumn(out.column());
        out << Verbatim(text.substr(tokens.begin(first) + 1, tokens.end(i) - tokens.begin(first) - 1) + "\n"
                        + indentString(out, column));
        copied = tokens.begin(next);
    }
    if (copied == 0)
        return text;
    out << Verbatim(text.substr(copied));
    return out.str();
}

std::string CppExprLineWrapper::splitAtWrapToken(const std::string& text, const IndentSettings& settings,
                                                 FirstWrapToken& finder, bool after)
{
    if (!splitsAtWrapTokens())
        return text;
    return splitAtWrapToken(TokenizedText(text), settings, finder, after);
}

std::string CppExprLineWrapper::splitAtWrapToken(const TokenizedText& text, const IndentSettings& settings,
                                                 FirstWrapToken& finder, bool after)
{
    return breakAtWrapTokens(text, settings, finder, WrapTokenPolicy{after, false}, std::string());
}

namespace {

// The piece starts with a block comment alone on its line.
bool leadsWithBlockCommentLine(const TextPiece& piece)
{
    if (piece.tokenCount() < 2 || piece.firstKind() != Cpp::BlockComment)
        return false;
    const TokenizedText& text = piece.text();
    const std::size_t comment = piece.firstToken();
    return holdsLineEnd(text.text(), piece.begin(), text.begin(comment))
           && holdsLineEnd(text.text(), text.end(comment), text.begin(comment + 1));
}

// The piece's last token starts a later line of the piece, only blanks
// before it there.
bool endsInTokenStartingLine(const TextPiece& piece)
{
    if (piece.tokenCount() < 2)
        return false;
    return piece.text().startsLineAfter(piece.firstToken() + piece.tokenCount() - 1, piece.begin());
}

// Whether the piece is followed by a block comment on its last line that
// ends that line: a note on the piece's element, which goes with it.
bool trailedByBlockComment(const TextPiece& piece)
{
    const TokenizedText& text = piece.text();
    const std::size_t comment = piece.firstToken() + piece.tokenCount();
    if (comment >= text.size() || text.kind(comment) != Cpp::BlockComment
        || holdsLineEnd(text.text(), piece.end(), text.begin(comment)))
        return false;
    return comment + 1 == text.size() || holdsLineEnd(text.text(), text.end(comment), text.begin(comment + 1));
}

// What a filled line must hold of the piece for it to stay there: all of
// it, followed by tail when it is the last, but for a "//" comment that
// ends it on the line of its code. Such a comment trails its row past the
// margin if it must, as a comment after an earlier row of a table does;
// counting it would break the last row before its last element, or put the
// comment alone on a line where the next run moves it. Empty for such a
// comment alone, which stays on the line whatever its column.
std::string measuredOnLine(const TextPiece& piece, const std::string& tail)
{
    const TokenizedText& text = piece.text();
    const std::size_t count = piece.tokenCount();
    if (count == 0)
        return piece.str() + tail;
    const std::size_t last = piece.firstToken() + count - 1;
    const std::size_t codeEnd = count > 1 ? text.end(last - 1) : piece.begin();
    if (text.kind(last) != Cpp::LineComment || holdsLineEnd(text.text(), codeEnd, text.begin(last)))
        return piece.str() + tail;
    return text.text().substr(piece.begin(), codeEnd - piece.begin());
}

// Whether the piece's first token starts a line of the piece, only blanks
// before it there.
bool startsOwnLine(const TextPiece& piece)
{
    return piece.tokenCount() > 0 && piece.text().startsLineAfter(piece.firstToken(), piece.begin());
}

// The end of the piece's code before a preprocessor line inside it (the
// piece's last token excepted), when that code is all on the piece's first
// line: offset 0 otherwise, and when a comment comes first.
std::size_t codeBeforeInnerDirective(const TextPiece& piece)
{
    const TokenizedText& text = piece.text();
    const std::size_t first = piece.firstToken();
    const std::size_t end = first + piece.tokenCount();
    for (std::size_t i = first; i + 1 < end; ++i)
    {
        if (!Cpp::isCommentOrDirectiveKind(text.kind(i)))
            continue;
        const std::size_t lineStart = text.lineStartOf(text.begin(i));
        if (text.kind(i) != Cpp::Directive || i == first || holdsLineEnd(text.text(), piece.begin(), lineStart - 1))
            return 0;
        return text.end(i - 1);
    }
    return 0;
}

// Whether the piece holds a "{".
bool holdsBrace(const TextPiece& piece)
{
    const std::size_t first = piece.firstToken();
    for (std::size_t i = first; i < first + piece.tokenCount(); ++i)
        if (piece.text().kind(i) == Cpp::LBrace)
            return true;
    return false;
}

// Whether a line of the piece after its first starts with a chain's link
// ("." or "->"): the formatter keeps such a line against the text before
// it, which a moved first piece would leave.
bool holdsLinkLine(const TextPiece& piece)
{
    const std::size_t first = piece.firstToken();
    for (std::size_t i = first + 1; i < first + piece.tokenCount(); ++i)
    {
        const int kind = piece.text().kind(i);
        if (Cpp::isLinkOperator(kind) && piece.text().startsLineAfter(i, piece.begin()))
            return true;
    }
    return false;
}

// How far a piece that stood at column pieceColumn of its text (-1: a piece
// on one line) moves when it is written after trail where out stands.
int shiftOnLine(const Pellam::OIndentStream& out, const std::string& trail, int pieceColumn)
{
    return pieceColumn < 0 ? 0 : columnAfterLines(trail, out.column(), out.tabSize()) - pieceColumn;
}

} // namespace

void CppExprLineWrapper::writeFirstPiece(Pellam::OIndentStream& out, TextPiece& first, IndentStack& stack,
                                         int firstColumn) const
{
    // A text that landed on a continuation line still has its later lines
    // where they stood: those of the first piece go with it, as those of
    // every later piece go with theirs, but for the lines that the
    // formatter holds where they stand (a chain's link), which the next
    // run finds there, and the lines of a braced list, which it places
    // itself. A piece with a link's line keeps all its lines: moved
    // without it, the text before the link would part from it.
    const int column =
        holdsBrace(first) || holdsLinkLine(first) ? -1 : columnInText(first, firstColumn, out.tabSize());
    const int shift = shiftOnLine(out, std::string(), column);
    if (wrapStyle() == 1 && first.tokenCount() > 0)
        stack.push(writeFirstChar(out, first));
    const std::string piece = first.str();
    const std::string moved = movedWithPiece(out, piece, shift, column);
    out << Verbatim(moved == piece
                        ? piece
                        : withHeldLinesInPlace(moved, piece, out.column() - shift, out.column(), out.tabSize(), false));
}

std::string CppExprLineWrapper::breakAtWrapTokens(const TokenizedText& text, const IndentSettings& settings,
                                                  FirstWrapToken& finder, WrapTokenPolicy policy,
                                                  const std::string& tail)
{
    // A text without a wrap token is one piece, and goes out as it stands,
    // but for a comment or preprocessor line that leads a text split after
    // the wrap tokens (see writeLeadingCommentOrDirective).
    if (comesOutAsItStands(text.text(), settings) && finder.findFrom(text, 0) == TokenizedText::npos
        && (policy.fill || !policy.breakAfter || text.size() < 2 || !Cpp::isCommentOrDirectiveKind(text.kind(0))))
        return text.text();
    const auto lease = outputs().take(settings);
    Pellam::OIndentStream& out = *lease;
    IndentStack stack;
    stack.push(indentWidth(settings));
    TextPieceReader reader(text);
    // The blanks held back after the last piece written, until it is known
    // whether a line break follows (none before a line break). Breaking
    // after the wrap tokens holds none back.
    std::string trail;
    // Splitting after the wrap tokens takes its first piece in the loop, so
    // that a piece that stays on the line does not count as the first.
    bool firstWritten = false;
    // Filling lines split after the wrap tokens, a block comment that ends
    // the line after one stays with the element before it, on its line
    // (past the margin if it must be): the line then ends after it.
    const auto throughWrapToken = [&] {
        TextPiece piece = reader.through(finder);
        if (policy.fill && trailedByBlockComment(piece))
            piece.append(reader.throughNextToken());
        return piece;
    };
    if (!policy.breakAfter || policy.fill)
    {
        TextPiece first = policy.breakAfter ? throughWrapToken() : reader.before(finder);
        writeLeadingLines(out, first);
        if (!policy.breakAfter)
            trail = first.splitTrailingBlanks();
        writeFirstPiece(out, first, stack, sourceColumn(settings));
        firstWritten = true;
    }
    const auto nextPiece = [&] {
        if (policy.breakAfter)
            return throughWrapToken();
        // The wrap token the reader stands at, and its operand up to the
        // next wrap token. Taking the token as it stands, rather than
        // searching for it again, keeps each cut where the search put it.
        TextPiece piece = reader.throughNextToken();
        piece.append(reader.before(finder));
        return piece;
    };
    // The last piece written ends in a wrap token alone at the start of its
    // line, as a separator after a preprocessor line stands: the next piece
    // stays beside it rather than leave the token alone on its line.
    bool afterLoneWrapToken = false;
    const auto staysOnLine = [&](const TextPiece& piece) {
        const std::string measured = measuredOnLine(piece, reader.atEnd() ? tail : std::string());
        return measured.empty() || fits(trail + measured, IndentSettings(out));
    };
    while (!reader.atEnd())
    {
        const bool joinsLoneWrapToken = afterLoneWrapToken;
        TextPiece piece = nextPiece();
        // The piece's lines after a preprocessor line, moved with it.
        std::optional<TokenizedText> movedLines;
        // Found before a comment or directive inside the piece is cut off:
        // what follows such a line goes on with the piece.
        const bool onOwnLine = startsOwnLine(piece);
        afterLoneWrapToken = policy.breakAfter && endsInTokenStartingLine(piece);
        if (policy.fill)
        {
            if (firstWritten && !onOwnLine)
                startContinuationBeforeDirective(out, piece, movedLines, trail, stack, sourceColumn(settings),
                                                 policy.breakAfter);
            if (writeInnerCommentsAndDirectives(out, piece, trail))
            {
                // A comment after a preprocessor line keeps its place on
                // that line, which no join or line break may move.
                if (!policy.breakAfter)
                    trail = piece.splitTrailingBlanks();
                writeVerbatim(out, piece);
                continue;
            }
        }
        else if (policy.breakAfter)
        {
            if (firstWritten && leadsWithBlockCommentLine(piece))
            {
                // A block comment alone on its line among the elements
                // stands where the element after it goes, as the expression
                // formatter puts it under the first element.
                TextPiece comment(text, piece.begin(), text.end(piece.firstToken()));
                piece.dropThrough(comment.end());
                comment.trimLeft();
                startLine(out);
                writeContinuation(out, comment.str(), stack, true,
                                  columnInText(comment, sourceColumn(settings), settings.tabSize()));
            }
            writeLeadingCommentOrDirective(out, piece, settings.column(), !firstWritten);
            if (piece.tokenCount() >= 2 && finder.isWrapKind(piece.firstKind()))
            {
                // A piece that begins with an operator that is no wrap
                // point here stays on the line, so that no line begins
                // with it.
                writeVerbatim(out, piece);
                continue;
            }
        }
        if (!firstWritten)
        {
            writeFirstPiece(out, piece, stack, sourceColumn(settings));
            firstWritten = true;
            continue;
        }
        // The last piece shares its line with the tail. A piece that the
        // text starts on a line of its own (after a comment that ends the
        // line before, or led by one: the expression formatter keeps such
        // a line) keeps that line, but lands where the continuation lines
        // do, not in the column the list had where the text came from.
        if (policy.fill && !onOwnLine && staysOnLine(piece))
        {
            out << Verbatim(trail);
            if (!policy.breakAfter)
                trail = piece.splitTrailingBlanks();
            writeVerbatim(out, piece);
            continue;
        }
        // What is left after a "//" comment written above starts on the
        // comment's next line, never beside the lone token.
        if (joinsLoneWrapToken && !startsOwnLine(piece))
        {
            piece.trimLeft();
            out << ' ';
            writeVerbatim(out, piece);
            continue;
        }
        piece.trimLeft();
        startLine(out);
        // A piece that no wrap token leads (an element after the operand
        // before it) starts in the column of the others.
        if (policy.breakAfter || finder.cutsBefore(text, piece.firstToken()))
        {
            writeContinuation(out, piece.str(), stack, true,
                              columnInText(piece, sourceColumn(settings), settings.tabSize()));
            continue;
        }
        trail = piece.splitTrailingBlanks();
        const int column = columnInText(piece, sourceColumn(settings), settings.tabSize());
        const int shift = writeContinuation(out, piece.head().str(), stack, false, column);
        writeMoved(out, piece.tail(), shift, column);
    }
    out << Verbatim(trail);
    return out.str();
}

void CppExprLineWrapper::startContinuationBeforeDirective(Pellam::OIndentStream& out, TextPiece& piece,
                                                          std::optional<TokenizedText>& movedLines,
                                                          std::string& trail, IndentStack& stack,
                                                          int firstColumn, bool startAtColumn) const
{
    const std::size_t codeEnd = codeBeforeInnerDirective(piece);
    if (codeEnd == 0 || fits(trail + TextPiece(piece.text(), piece.begin(), codeEnd).str(), IndentSettings(out)))
        return;
    piece.trimLeft();
    const int column = columnInText(piece, firstColumn, out.tabSize());
    trail.clear();
    startLine(out);
    const int shift =
        writeContinuation(out, TextPiece(piece.text(), piece.begin(), codeEnd).str(), stack, startAtColumn, column);
    movedLines.emplace(movedWithPiece(out, TextPiece(piece.text(), codeEnd, piece.end()).str(), shift, column));
    piece = TextPiece(*movedLines, 0, movedLines->text().size());
}

std::string CppExprLineWrapper::fitElements(const std::string& text, const IndentSettings& settings,
                                            const std::string& tail)
{
    if (fits(text + tail, settings))
        return text;
    FindFirstElem commas(commaKinds());
    return fillLines(text, settings, commas, tail);
}

std::string CppExprLineWrapper::fillLines(const std::string& text, const IndentSettings& settings,
                                          FirstWrapToken& finder, const std::string& tail)
{
    if (!lineWrap() || rightMargin() < 1)
        return text;
    const TokenizedText tokens(text);
    switch (commaWrapStyle())
    {
    case 2: return breakAtWrapTokens(tokens, settings, finder, WrapTokenPolicy{true, true}, tail);
    case 1: return breakAtWrapTokens(tokens, settings, finder, WrapTokenPolicy{false, true}, tail);
    default: return text;
    }
}

std::string CppExprLineWrapper::writeOnLineOrContinuation(Pellam::OIndentStream& out, TextPiece& piece,
                                                          const std::string& trail, IndentStack& stack,
                                                          int firstColumn, bool holdTrail,
                                                          const std::string& tail) const
{
    // Literals stacked under the piece's first go where it goes: measured
    // where they stood, a piece that has moved would seem too long, or fit
    // where the next run finds it too long.
    // Blanks held back are written only before what follows on the line:
    // the piece fits without them.
    const int column = columnInText(piece, firstColumn, out.tabSize());
    const int shift = shiftOnLine(out, trail, column);
    std::string held = holdTrail ? piece.splitTrailingBlanks() : std::string();
    if (fits(trail + movedWithPiece(out, piece.str(), shift, column) + tail, IndentSettings(out)))
    {
        out << Verbatim(trail);
        writeMoved(out, piece, shift, column);
        return held;
    }
    piece.trimLeft();
    startLine(out);
    writeContinuation(out, piece.str(), stack, true, columnInText(piece, firstColumn, out.tabSize()));
    return held;
}

std::string CppExprLineWrapper::wrapShiftOperators(const std::string& text, const IndentSettings& settings,
                                                   const std::string& tail)
{
    if (!wrapsShiftChains())
        return text;
    return wrapShiftOperators(TokenizedText(text), settings, tail);
}

std::string CppExprLineWrapper::wrapShiftOperators(const TokenizedText& tokens, const IndentSettings& settings,
                                                   const std::string& tail)
{
    if (!wrapsShiftChains())
        return tokens.text();
    FindFirstElem shifts(shiftKinds());
    // A text without a shift chain goes out as it stands.
    if (comesOutAsItStands(tokens.text(), settings) && shifts.findFrom(tokens, 0) == TokenizedText::npos)
        return tokens.text();
    const auto lease = outputs().take(settings);
    Pellam::OIndentStream& out = *lease;
    IndentStack stack;
    stack.push(indentWidth(settings));
    TextPieceReader reader(tokens);
    TextPiece head = reader.before(shifts);
    if (head.tokenCount() > 0)
        stack.push(writeFirstChar(out, head));
    writeVerbatim(out, head);
    if (reader.atEnd())
        return out.str(); // no shift chain
    TextPiece op = reader.throughNextToken();
    TextPiece operand = reader.before(shifts);
    // The chain's last line ends where the text does: what follows the
    // text stays on it (a call's ")" and ";"), and is measured with it.
    const auto tailAfter = [&tail](const TextPieceReader& rest) { return rest.atEnd() ? tail : std::string(); };

    if (shiftWrapStyle() == 1)
    {
        // Break before the operators: the first operator and its operand
        // stay on the first line.
        std::string trail = operand.splitTrailingBlanks();
        if (wrapStyle() == 1)
            stack.push(writeFirstChar(out, op));
        writeVerbatim(out, op);
        writeVerbatim(out, operand);
        while (!reader.atEnd())
        {
            TextPiece segment = reader.throughNextToken();
            segment.append(reader.before(shifts));
            writeInnerCommentsAndDirectives(out, segment, trail);
            trail = writeOnLineOrContinuation(out, segment, trail, stack, sourceColumn(settings), true,
                                              tailAfter(reader));
        }
        out << Verbatim(trail);
        return out.str();
    }

    // Break after the operators: each line ends with one, so the first
    // operand goes with the operator after it.
    const std::string opTrail = op.splitTrailingBlanks();
    if (wrapStyle() == 1)
        stack.push(writeFirstChar(out, op));
    writeVerbatim(out, op);
    TextPiece operandThrough = reader.through(shifts);
    operand.append(operandThrough);
    writeOnLineOrContinuation(out, operand, opTrail, stack, sourceColumn(settings), false, tailAfter(reader));
    std::string noTrail;
    while (!reader.atEnd())
    {
        TextPiece segment = reader.through(shifts);
        writeInnerCommentsAndDirectives(out, segment, noTrail);
        writeOnLineOrContinuation(out, segment, noTrail, stack, sourceColumn(settings), false, tailAfter(reader));
    }
    return out.str();
}

} // namespace Vantle
