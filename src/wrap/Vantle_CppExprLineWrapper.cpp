// Construction, the fit tests, continuation lines and the handling of
// comments and preprocessor lines inside pieces. The strategies are in
// Vantle_CppExprLineWrapperStrategies.cpp, the entries in
// Vantle_CppExprLineWrapperEntries.cpp.

#include "Vantle_CppExprLineWrapper.h"

#include "Cpp_TokenKind.h"
#include "EngineText.h"
#include "Pellam_ITextDocStream.h"
#include "Pellam_WhiteSpaceMode.h"
#include "ScopedIndentString.h"
#include "ScopedKeepBlanks.h"
#include "StringEdits.h"
#include "Vantle_ExprWrapText.h"
#include "Vantle_FirstWrapToken.h"
#include "Vantle_TextPiece.h"
#include "Vantle_TokenizedText.h"
#include "VantleConstants.h"

#include <algorithm>
#include <optional>

namespace Vantle {

CppExprLineWrapper::CppExprLineWrapper(const Style& style) : CppExprFormatterBase(style) {}

CppExprLineWrapper::CppExprLineWrapper(Style&& style) : CppExprFormatterBase(std::move(style)) {}

CppExprLineWrapper::~CppExprLineWrapper() = default;

bool CppExprLineWrapper::exceedsMargin(const std::string& text, const IndentSettings& settings) const
{
    return hasLongLine(text, settings.column(), settings.tabSize(), rightMargin());
}

bool CppExprLineWrapper::exceedsMarginIndented(const std::string& text, const IndentSettings& settings) const
{
    // A text that comes out of the stream as it stands is measured without
    // the copy.
    if (comesOutAsItStands(text, settings))
        return exceedsMargin(text, settings);
    const auto lease = outputs().take(settings);
    Pellam::OIndentStream& out = *lease;
    out << Verbatim(text);
    return exceedsMargin(out.str(), settings);
}

std::size_t CppExprLineWrapper::longLineCount(const std::string& text, const IndentSettings& settings) const
{
    return findLongLines(text, settings.column(), settings.tabSize(), rightMargin()).size();
}

std::size_t CppExprLineWrapper::heldLongLineCount(const std::string& laidOut, const std::string& text,
                                                  const std::string& tail, const IndentSettings& settings,
                                                  bool insideBracket) const
{
    const std::string held =
        withHeldLinesInPlace(laidOut, text, settings.column(), settings.column(), settings.tabSize(), insideBracket);
    return longLineCount(held + tail, settings);
}

std::string CppExprLineWrapper::lessLong(const std::string& broken, const std::string& first, const std::string& text,
                                         const std::string& tail, const IndentSettings& settings,
                                         bool insideBracket, bool brokenOnTie) const
{
    // Lines whose code passes the margin count first: a "//" comment past
    // it is no reason to keep code there, and a layout chosen for its
    // comments would shred code that another layout fits.
    const auto longLines = [&](const std::string& laidOut) {
        return std::make_pair(longLineCount(withoutLineComments(laidOut), settings), longLineCount(laidOut, settings));
    };
    const std::string held = withHeldLinesInPlace(broken, text, settings.column(), settings.column(), settings.tabSize(),
                                                  insideBracket);
    const auto heldLines = longLines(held + tail);
    const auto firstLines = longLines(first + tail);
    return heldLines < firstLines || (brokenOnTie && heldLines == firstLines) ? broken : first;
}

bool CppExprLineWrapper::fits(const TextPiece& piece, const IndentSettings& settings) const
{
    return fits(piece.str(), settings);
}

bool CppExprLineWrapper::codeFits(const std::string& text, const IndentSettings& settings) const
{
    return fits(withoutLineComments(text), settings);
}

namespace {

// The line starts with a "<<" or ">>" that is no compound assignment.
bool leadsWithShiftOperator(const std::string& line)
{
    const std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || (line.compare(at, 2, "<<") != 0 && line.compare(at, 2, ">>") != 0))
        return false;
    return line.size() == at + 2 || line[at + 2] != '=';
}

} // namespace

int CppExprLineWrapper::leadingOperatorColumn(const std::string& line, int column, int tabSize) const
{
    // The operator stands left of the column, so that its operand lines
    // up, but never left of the statement's own indentation. A shift
    // operator in the statement's own column would read as the start of a
    // statement (std::cout / << x): the chain's lines stand one wrap indent
    // in instead.
    const int before = columnBefore(line, column, tabSize);
    if (before > leftmostContinuation_)
        return before;
    if (leadsWithShiftOperator(line))
        return columnAfter(wrapIndent().text(), leftmostContinuation_, tabSize);
    return leftmostContinuation_;
}

int CppExprLineWrapper::writeContinuation(Pellam::OIndentStream& out, const std::string& text, IndentStack& stack,
                                          bool startAtColumn, int textColumn) const
{
    const std::size_t lineEnd = text.find('\n');
    const std::string firstLine = text.substr(0, lineEnd);
    int base = stack.size() > 0 ? stack.top() : columnAfter(out.indent(), 0, out.tabSize());
    std::string indent;
    switch (wrapStyle())
    {
    case 1:
        if (!startAtColumn)
            base = leadingOperatorColumn(firstLine, base, out.tabSize());
        indent = indentString(out, base);
        break;
    case 2: indent = indentString(out, base) + (noWrapIndent_ ? std::string() : wrapIndent().text()); break;
    default: break;
    }
    // A wrapped condition's lines stand deeper than the body below it; a
    // continuation line without any indentation (wrap style 0) is left so.
    if (wrapStyle() != 0 && inForce_.body >= 0 && columnAfter(indent, 0, out.tabSize()) <= inForce_.body)
        indent = indentString(out, inForce_.deeper);
    // The text's later lines that line up with something on its own lines
    // move with its first line, which lands at the indent and, but in wrap
    // style 2, its own leading blanks.
    const int lead = wrapStyle() == 2 ? 0 : columnAfter(firstLine.substr(0, firstLine.find_first_not_of(" \t")), 0,
                                                       out.tabSize());
    const int landing = columnAfter(indent, 0, out.tabSize()) + lead;
    const int shift = textColumn < 0 ? 0 : landing - textColumn;
    const std::string moved = movedWithPiece(out, withLinesOfElementPlaced(out, text, startAtColumn, textColumn),
                                             shift, textColumn);
    const std::size_t movedLineEnd = moved.find('\n');
    const std::string rest = movedLineEnd == std::string::npos ? std::string() : moved.substr(movedLineEnd);
    {
        ScopedKeepBlanks keep(out, wrapStyle() == 1);
        ScopedIndentString indentGuard(out, indent);
        if (wrapStyle() == 1 || wrapStyle() == 2)
            out << firstLine;
        else
            out << Verbatim(firstLine);
    }
    out << Verbatim(rest);
    return shift;
}

std::string CppExprLineWrapper::withLinesOfElementPlaced(const Pellam::OIndentStream& out, const std::string& text,
                                                         bool startsElement, int textColumn) const
{
    // The formatter keeps no line of a condition where it stands: it places
    // each later line of an element that starts a line of its own under the
    // element's first character. Left where it stood (against the statement)
    // when the element moves to a line of its own, such a line would move
    // on the next run. The clauses of a for head keep their lines.
    if (!startsElement || textColumn < 0 || condition_.body < 0 || condition_.forClauses)
        return text;
    return withLaterLinesUnder(text, textColumn, out.tabSize());
}

std::string CppExprLineWrapper::textBeforeWrapToken(const std::string& text, FirstWrapToken& finder) const
{
    const Trn::Token found = finder.find(text);
    if (found.kind() == Cpp::EndOfInput)
        return text;
    return text.substr(0, TokenizedText(text).offsetOfStart(found.start()));
}

std::string CppExprLineWrapper::textThroughWrapToken(const std::string& text, FirstWrapToken& finder) const
{
    const Trn::Token found = finder.find(text);
    if (found.kind() == Cpp::EndOfInput)
        return text;
    return text.substr(0, TokenizedText(text).offsetOfEnd(found.end()));
}

void CppExprLineWrapper::writeLeadingCommentOrDirective(Pellam::OIndentStream& out, TextPiece& piece,
                                                        int firstColumn, bool firstPiece)
{
    if (piece.tokenCount() < 2)
        return;
    const TokenizedText& text = piece.text();
    const std::size_t first = piece.firstToken();
    switch (text.kind(first))
    {
    case Cpp::Directive:
        piece.dropThrough(writeDirective(out, text, first, piece.begin()));
        break;
    case Cpp::LineComment:
        // The comment brings its own line end.
        out << Verbatim(TextPiece(text, piece.begin(), text.end(first)).str());
        piece.dropThrough(text.end(first));
        break;
    case Cpp::BlockComment:
        // A comment before code on its line belongs with that code, and
        // goes where it goes: a name for the argument after it. The first
        // piece's code, not its comment, gives the column that the others
        // line up with, as the expression formatter lines them up.
        if (!firstPiece && !holdsLineEnd(text.text(), text.end(first), text.begin(first + 1)))
            break;
        {
            // One that starts a later line stands where that line has it, as
            // the code after it does (see writeFirstChar): written after the
            // indent string, it would move further right on every run.
            std::optional<ScopedKeepBlanks> keep;
            std::optional<ScopedIndentString> noIndent;
            if (holdsLineEnd(text.text(), piece.begin(), text.begin(first)))
            {
                keep.emplace(out, true);
                noIndent.emplace(out, std::string());
            }
            copyTextThrough(out, text, piece.begin(), first, firstColumn);
        }
        piece.dropThrough(text.end(first));
        break;
    default:
        break;
    }
}

void CppExprLineWrapper::writeLeadingLines(Pellam::OIndentStream& out, TextPiece& piece)
{
    while (piece.tokenCount() >= 2
           && (piece.firstKind() == Cpp::LineComment || piece.firstKind() == Cpp::Directive))
        writeLeadingCommentOrDirective(out, piece, IndentSettings(out).column(), true);
}

bool CppExprLineWrapper::writeInnerCommentsAndDirectives(Pellam::OIndentStream& out, TextPiece& piece,
                                                         std::string& trail)
{
    const TokenizedText& text = piece.text();
    const std::size_t end = piece.firstToken() + piece.tokenCount();
    // The directive written last, unless a comment line came after it.
    std::size_t lastDirective = TokenizedText::npos;
    // The piece's last token is left to the piece.
    for (std::size_t i = piece.firstToken(); i + 1 < end; ++i)
    {
        if (text.kind(i) != Cpp::LineComment && text.kind(i) != Cpp::Directive)
            continue;
        out << Verbatim(trail);
        trail.clear();
        lastDirective = text.kind(i) == Cpp::Directive ? i : TokenizedText::npos;
        if (text.kind(i) == Cpp::LineComment)
        {
            // Everything through the comment but its line end, which then
            // begins what is left of the piece.
            const std::size_t lineEnd = startOfLineEnd(text.text(), text.begin(i), text.end(i));
            out << Verbatim(TextPiece(text, piece.begin(), lineEnd).str());
            piece.dropThrough(lineEnd);
        }
        else if (text.kind(i) == Cpp::Directive)
        {
            piece.dropThrough(writeDirective(out, text, i, piece.begin()));
        }
    }
    return lastDirective != TokenizedText::npos && piece.tokenCount() == 1
           && text.lineStartOf(text.begin(piece.firstToken())) <= text.begin(lastDirective);
}

std::size_t CppExprLineWrapper::writeDirective(Pellam::OIndentStream& out, const TokenizedText& text,
                                               std::size_t index, std::size_t from)
{
    const std::string& source = text.text();
    // The directive is copied with the blanks before it on its own line, so
    // that a line that only moves keeps its indentation; blanks on a line
    // that holds something before the directive are dropped.
    std::size_t lineStart = std::max(from, text.lineStartOf(text.begin(index)));
    if (!isBlank(source, lineStart, text.begin(index)))
        lineStart = text.begin(index);
    // What stands before it loses its trailing white space, but never any
    // of a token's own.
    TextPiece before(text, from, lineStart);
    before.splitTrailingBlanks();
    writeVerbatim(out, before);
    if (out.column() != 0)
        out << '\n';
    const Trn::Token& directive = text.token(index);
    const Base::Position at = text.positionAt(lineStart);
    Pellam::ITextDocStream in(source.substr(lineStart, text.end(index) - lineStart), Pellam::keepWhiteSpace,
                              out.tabSize(), at.line(), at.column());
    copyDirective(directive.start(), directive.end(), in, out);
    return text.end(index);
}

void CppExprLineWrapper::copyTextThrough(Pellam::OIndentStream& out, const TokenizedText& text, std::size_t from,
                                         std::size_t index, int firstColumn)
{
    const Trn::Token& token = text.token(index);
    // The stream starts with the line that holds from, so that it knows the
    // column at which the text shows the token; what lies before from on
    // that line is passed over.
    const std::size_t end = text.end(index);
    const std::size_t lineStart = std::min(text.lineStartOf(from), std::min(from, end));
    const Base::Position at = text.positionAt(lineStart);
    Pellam::ITextDocStream in(text.text().substr(lineStart, end - lineStart), Pellam::keepWhiteSpace, out.tabSize(),
                              at.line(), at.column());
    if (lineStart == 0)
        in.setDisplayColumn(firstColumn);
    in.ignore(static_cast<std::streamsize>(std::min(from, end) - lineStart));
    copyText(token.start(), token.end(), in, out);
}

} // namespace Vantle
