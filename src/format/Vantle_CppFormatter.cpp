#include "Vantle_CppFormatter.h"

#include "CharClass.h"
#include "Cpp_ParserHelpers.h"
#include "Cpp_CommentNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_PreprocDirectiveNode.h"
#include "Cpp_RootNode.h"
#include "CppFormatterHelpers.h"
#include "EngineText.h"
#include "IndentSettings.h"
#include "KeepBlanks.h"
#include "NodePredicates.h"
#include "Pellam_WhiteSpaceMode.h"
#include "Pellam_WriteText.h"
#include "ProtectedRegions.h"
#include "ScopedIndentString.h"
#include "ScopedKeepBlanks.h"
#include "ScopedLinesFromColumn.h"
#include "TextPredicates.h"
#include "Vantle_DataOffsetCalculator.h"
#include "Vantle_NameOffsetCalculator.h"
#include "Vantle_PropertySet.h"
#include "VantleConstants.h"
#include "WhiteSpaceEdits.h"

#include <algorithm>
#include <utility>
#include <string>

namespace Vantle {

namespace {

// The style of a formatter built without a scheme.
const Style& defaultStyle()
{
    static const Style style(PropertySet("FormatterProperties"));
    return style;
}

} // namespace

CppFormatter::CppFormatter(std::istream& in, std::ostream& out, const Style& style)
    : style_(style), input_(in, 0, 1, 1, 0), outputHold_(out.rdbuf()), heldOutput_(&outputHold_),
      output_(heldOutput_, "", false, 0, 1, 1, 0), exprFormatter_(style)
{
    // Both streams count columns, and the output converts white space, as
    // the scheme says.
    input_.setTabSize(tabSize());
    output_.setTabSize(tabSize());
    output_.setMode(style_.number(OptionKey::CONVERT_WS));
}

CppFormatter::CppFormatter(std::istream& in, std::ostream& out) : CppFormatter(in, out, defaultStyle()) {}

CppFormatter::~CppFormatter() = default;

void CppFormatter::emit(Cpp::RootNode& node)
{
    root_ = &node;
    node.accept(declaredTypes_);
    exprFormatter_.setDeclaredTypes(&declaredTypes_);
    if (style_.flag(OptionKey::ALIGN_CLASS_MEMBER_NAMES_LEFT) || style_.flag(OptionKey::ALIGN_FN_DECL_NAMES_LEFT)
        || style_.flag(OptionKey::ALIGN_DD_NAMES_LEFT))
    {
        NameOffsetCalculator calculator(style_);
        node.accept(calculator);
        functionNameOffsets_ = calculator.functionNameOffsets();
        dataNameOffsets_ = calculator.dataNameOffsets();
    }
    if (style_.flag(OptionKey::ALIGN_DD_INITIALIZERS))
    {
        DataOffsetCalculator calculator(style_);
        node.accept(calculator);
        dataInitializerOffsets_ = calculator.offsets();
    }

    // Without a left margin, top-level lines keep their own leading blanks.
    ScopedKeepBlanks keep(output_, !indentation(OptionKey::LEFT_MARGIN).isSet());
    emitSequence(node, indentation(OptionKey::LEFT_MARGIN));
    // Every read so far stopped at a position of the tree; a failed input
    // here means the text ended before the tree did.
    inputComplete_ = !input_.fail();
    output_ << remainingText(input_);
    output_.flush();
    outputHold_.pubsync();
}

void CppFormatter::emit(Cpp::SyntaxNode&)
{
}

void CppFormatter::emit(Cpp::ExprNode& node)
{
    emitExpression(node, input_, output_);
}

void CppFormatter::emit(Cpp::CommentNode& node)
{
    const int lineBefore = output_.line();
    const bool lineStarted = output_.column() == 0;
    emitComment(node, input_, output_);
    if (!node.isLineComment() && !node.isRegion() && (lineStarted || output_.line() != lineBefore))
        markLeadLine();
}

void CppFormatter::emit(Cpp::PreprocDirectiveNode& node)
{
    emitDirective(node, input_, output_);
}

void CppFormatter::emitExpression(Cpp::ExprNode& node, Pellam::ITextDocStream& in, Pellam::OIndentStream& out)
{
    int column = 0;
    std::string formatted = layOutStatementText(node, in, out, false, column);
    // "g() ;": the ';' that ends a statement follows it without a blank; an
    // empty statement's lone ';' keeps its place.
    if (firstNonWhiteSpace(formatted) + 1 < formatted.size())
        trimBlanksBeforeFinalSemicolon(formatted);
    out << Verbatim(formatted);
    // The parser ends a statement before a preprocessor line, also inside a
    // call's parentheses; the rest of the call then follows the line.
    if (isPreprocDirective(nextChild_))
    {
        kindGoingOn_ = lastCodeKind(formatted);
        openArgumentColumns_ = columnsGoingOn(formatted, column, kindGoingOn_);
    }
    else
    {
        openArgumentColumns_.clear();
    }
}

std::vector<int> CppFormatter::columnsGoingOn(const std::string& formatted, int column, int lastKind) const
{
    std::vector<int> columns = openArgumentColumns(formatted, column, tabSize(), wrapIndentColumn());
    // "path =" / "#ifdef WIN" / "a;": the operand that each branch gives
    // goes on one wrap indent in, as a broken statement's next line does;
    // at the statement's own indent it would read as a statement of its own.
    if (columns.empty() && Cpp::awaitsOperand(lastKind))
        columns.push_back(wrapIndentColumn());
    return columns;
}

std::string CppFormatter::layOutStatementText(const Cpp::SyntaxNode& node, Pellam::ITextDocStream& in,
                                              Pellam::OIndentStream& out, bool asItStands, int& column)
{
    const int inputBefore = in.displayColumn();
    std::string buffer;
    std::string text(viewThrough(in, node.getEnd(), buffer));
    noteRead(text);
    column = out.column();
    const std::string::size_type first = firstNonWhiteSpace(text);
    // Most statements stand on one line: their column is never needed.
    const bool overLines = text.find('\n', first) != std::string::npos;
    const int inputColumn = overLines ? columnOfFirstChar(text, inputBefore, tabSize()) : -1;
    const auto layOut = [this, asItStands](const std::string& laid, const IndentSettings& like) {
        return asItStands ? exprFormatter_.copiedAsItStands(laid, like)
                          : exprFormatter_.formatInsideGroups(laid, like, openGroupsBefore_, kindBefore_);
    };
    if (inputColumn < 0)
        return layOut(text, IndentSettings(out));
    // The line breaks kept inside the statement (in an argument list, a
    // bracket, after a comment) keep their columns relative to its first
    // character: its later lines move with the statement, and stay in
    // place when it is formatted again.
    out << text.substr(0, first);
    column = out.column();
    const int startColumn = column > 0 ? column : columnAfter(out.indent(), 0, out.tabSize());
    ScopedLinesFromColumn lines(out, startColumn);
    const DirectiveLines directiveLines = asItStands ? DirectiveLines::Move : DirectiveLines::Stay;
    return layOut(shiftLaterLinesLeft(text.substr(first), inputColumn, tabSize(), directiveLines), IndentSettings(out));
}

void CppFormatter::emitAsItStands(const Cpp::SyntaxNode& node)
{
    // A template head before it waits for its white space.
    flushPendingWhiteSpace(node);
    int column = 0;
    output_ << Verbatim(layOutStatementText(node, input_, output_, true, column));
}

void CppFormatter::emitComment(Cpp::CommentNode& node, Pellam::ITextDocStream& in, Pellam::OIndentStream& out)
{
    // A comment ends with a line end or with "*/".
    noteCopiedThrough();
    if (node.isLineComment())
    {
        ::copyThrough(in, out, node.getEnd());
    }
    else if (node.isRegion())
    {
        // A protected region comes out exactly as it went in; its lines are
        // not re-based as those of a block comment are.
        copyProtectedRegion(in, out, node);
    }
    else
    {
        exprFormatter_.copyText(node.getStart(), node.getEnd(), in, out);
    }
}

void CppFormatter::emitDirective(Cpp::PreprocDirectiveNode& node, Pellam::ITextDocStream& in,
                                 Pellam::OIndentStream& out)
{
    noteCopiedThrough();
    const int valueColumn = std::exchange(branchValueColumn_, -1);
    // The later branches of a conditional, read as one line, have no text
    // of their own, as an "#if 0" region has.
    if (valueColumn < 0 || !node.text().empty())
    {
        exprFormatter_.copyDirective(node.getStart(), node.getEnd(), in, out);
        return;
    }
    const int line = in.line();
    const int column = in.column();
    const int displayColumn = in.displayColumn();
    std::string buffer;
    const std::string text(viewThrough(in, node.getEnd(), buffer));
    const std::string::size_type first = firstNonWhiteSpace(text);
    if (first != std::string::npos && Cpp::startsOtherBranch(std::string_view(text).substr(first)))
    {
        // "x =" / "#ifdef W" / "a;" / "#else" / "b;": each branch's rest of
        // the statement stands where the first branch's does.
        ScopedKeepBlanks keep(out, true);
        const int indentColumn = columnAfter(out.indent(), 0, tabSize());
        exprFormatter_.writeGapKeepingBlanks(placeBranchLines(text, valueColumn - indentColumn, tabSize()), out);
        return;
    }
    Pellam::ITextDocStream read(text, 0, tabSize(), line, column);
    read.setDisplayColumn(displayColumn);
    exprFormatter_.copyDirective(node.getStart(), node.getEnd(), read, out);
}

void CppFormatter::noteRead(std::string_view text)
{
    if (text.empty())
        return;
    if (readCapture_ != nullptr)
        readCapture_->append(text);
    lastInputChar_ = text.back();
}

void CppFormatter::noteCopiedThrough()
{
    lastInputChar_ = '\n';
}

// Read as ReadUpTo and ReadThrough read, through the views of the copy
// helpers: what the input holds read in already is copied once, into the
// string returned, not appended run by run.
std::string CppFormatter::readUpTo(const Base::Position& position)
{
    std::string buffer;
    const std::string_view text = viewUpTo(input_, position, buffer);
    noteRead(text);
    return std::string(text);
}

std::string CppFormatter::readThrough(const Base::Position& position)
{
    std::string buffer;
    const std::string_view text = viewThrough(input_, position, buffer);
    noteRead(text);
    return std::string(text);
}

// As the engine's copy helpers: what was read is written only when the
// input held it all.
void CppFormatter::copyUpTo(const Base::Position& position)
{
    std::string buffer;
    const std::string_view text = viewUpTo(input_, position, buffer);
    noteRead(text);
    if (!input_.fail())
        Pellam::writeText(output_, text);
}

void CppFormatter::copyThrough(const Base::Position& position)
{
    std::string buffer;
    const std::string_view text = viewThrough(input_, position, buffer);
    noteRead(text);
    if (!input_.fail())
        Pellam::writeText(output_, text);
}

void CppFormatter::writeKeepingBlanks(const std::string& text)
{
    exprFormatter_.writeGapKeepingBlanks(text, output_);
}

void CppFormatter::writeVerbatim(const std::string& text)
{
    output_ << Verbatim(text);
}

std::string CppFormatter::keptApart(const std::string& text, char before)
{
    const auto isWordChar = [](int c) {
        return c != std::char_traits<char>::eof() && Base::isNameChar(static_cast<unsigned char>(c));
    };
    if (text.empty() && isWordChar(static_cast<unsigned char>(before)) && isWordChar(input_.rdbuf()->sgetc()))
        return " ";
    return text;
}

std::string CppFormatter::format(const std::string& text, int textColumn)
{
    return exprFormatter_.format(text, IndentSettings(output_), textColumn);
}

std::string CppFormatter::formatAsType(const std::string& text, const WhiteSpaceValue& typeWhiteSpace, int textColumn)
{
    return exprFormatter_.formatAsType(text, IndentSettings(output_), typeWhiteSpace, textColumn);
}

std::string CppFormatter::formatReadUpToAsType(const Base::Position& position, const WhiteSpaceValue& typeWhiteSpace)
{
    const int textColumn = input_.displayColumn();
    return formatAsType(readUpTo(position), typeWhiteSpace, textColumn);
}

void CppFormatter::push(const WhiteSpaceValue& whiteSpace)
{
    if (whiteSpace.isSet())
        pendingWhiteSpace_.push(whiteSpace.text());
}

std::string CppFormatter::bodyIndent(const WhiteSpaceValue& indent)
{
    return indent.isSet() ? indentString(output_, indentColumns_.top()) + indent.text() : output_.indent();
}

bool CppFormatter::takeTemplateColumn(int& column)
{
    if (!templateIndentPushed_)
        return false;
    templateIndentPushed_ = false;
    column = indentColumns_.top();
    indentColumns_.pop();
    return true;
}

void CppFormatter::writePadding(int columns)
{
    ScopedKeepBlanks keep(output_, true);
    output_ << Padding(std::max(columns, 0));
}

void CppFormatter::writeNameColumn(const OffsetMap& offsets, const Cpp::SyntaxNode& node, const std::string& tail,
                                   bool hangs)
{
    const int padding =
        paddingToOffset(lookupOffset(offsets, &node), output_.column(), indentWidth(), output_.tabSize());
    // Past the aligned column at a tab stop the arithmetic gives no
    // padding at all.
    writePadding(hangs ? padding - 1 : std::max(padding, tail.empty() ? 1 : 0));
    output_ << tail;
}

int CppFormatter::indentWidth()
{
    return columnAfter(output_.indent(), 0, tabSize());
}

void CppFormatter::markLeadLine()
{
    leadLine_ = output_.line();
    leadLineColumn_ = indentWidth();
}

int CppFormatter::startColumn(int column)
{
    if (output_.line() != leadLine_)
        return column;
    leadLine_ = 0;
    return leadLineColumn_;
}

int CppFormatter::writeStartOf(std::string& text, bool laidOut)
{
    if (!laidOut)
        return startColumn(writeThroughFirstNonBlank(output_, text));
    ScopedKeepBlanks keep(output_, true);
    ScopedIndentString noIndent(output_, "");
    return startColumn(writeThroughFirstNonBlank(output_, text));
}

bool CppFormatter::marksBindToName(const std::string& text) const
{
    return (endsWithAsterisk(text) && style_.number(OptionKey::ASTERISK_ANCHOR) == 1)
        || (endsWithAmpersand(text) && style_.number(OptionKey::AMPERSAND_ANCHOR) == 1);
}

bool CppFormatter::splitAnchoredMarks(std::string& text, std::string& tail) const
{
    tail.clear();
    const bool asterisk = endsWithAsterisk(text) && style_.number(OptionKey::ASTERISK_ANCHOR) == 1;
    const bool ampersand = endsWithAmpersand(text) && style_.number(OptionKey::AMPERSAND_ANCHOR) == 1;
    if (!asterisk && !ampersand)
        return false;
    std::string head;
    splitTrailingDeclaratorMarks(text, head, tail);
    text = head;
    trimLeadingWhiteSpace(tail);
    return (asterisk && style_.flag(OptionKey::HANGING_ASTERISK))
        || (ampersand && style_.flag(OptionKey::HANGING_AMPERSAND));
}

} // namespace Vantle
