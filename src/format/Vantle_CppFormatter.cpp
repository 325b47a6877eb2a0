#include "Vantle_CppFormatter.h"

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
#include "ProtectedRegions.h"
#include "ScopedIndentString.h"
#include "ScopedKeepBlanks.h"
#include "TextPredicates.h"
#include "Vantle_DataOffsetCalculator.h"
#include "Vantle_NameOffsetCalculator.h"
#include "Vantle_PropertySet.h"
#include "VantleConstants.h"
#include "WhiteSpaceEdits.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Vantle {

namespace {

// The white-space values, each read from the key of the same name.
struct WhiteSpaceKey
{
    const std::string& key;
    WhiteSpaceValue CppFormatter::*member;
};

struct BoolKey
{
    const std::string& key;
    bool CppFormatter::*member;
};

// The style of a formatter built without a scheme.
const Style& defaultStyle()
{
    static const Style style(PropertySet("FormatterProperties"));
    return style;
}

} // namespace

CppFormatter::CppFormatter(std::istream& in, std::ostream& out, const Style& style)
    : style_(style), input_(in, 0, 1, 1, 0), output_(out, "", false, 0, 1, 1, 0), exprFormatter_(style)
{
    readStyle();
}

CppFormatter::CppFormatter(std::istream& in, std::ostream& out) : CppFormatter(in, out, defaultStyle()) {}

CppFormatter::~CppFormatter() = default;

void CppFormatter::readStyle()
{
    static const WhiteSpaceKey whiteSpaceKeys[] = {
        {GLOBAL_WS_BEFORE_OPEN_BRACE, &CppFormatter::globalWsBeforeOpenBrace_},
        {GLOBAL_WS_AFTER_OPEN_BRACE, &CppFormatter::globalWsAfterOpenBrace_},
        {GLOBAL_INDENT_CONTENT, &CppFormatter::globalIndentContent_},
        {GLOBAL_WS_BEFORE_CLOSE_BRACE, &CppFormatter::globalWsBeforeCloseBrace_},
        {WS_BEFORE_NS_OPEN_BRACE, &CppFormatter::wsBeforeNsOpenBrace_},
        {WS_AFTER_NS_OPEN_BRACE, &CppFormatter::wsAfterNsOpenBrace_},
        {INDENT_NS_CONTENT, &CppFormatter::indentNsContent_},
        {WS_BEFORE_NS_CLOSE_BRACE, &CppFormatter::wsBeforeNsCloseBrace_},
        {WS_AFTER_CLASS_NAME, &CppFormatter::wsAfterClassName_},
        {WS_BEFORE_CLASS_OPEN_BRACE, &CppFormatter::wsBeforeClassOpenBrace_},
        {WS_AFTER_CLASS_OPEN_BRACE, &CppFormatter::wsAfterClassOpenBrace_},
        {INDENT_CLASS_CONTENT, &CppFormatter::indentClassContent_},
        {WS_BEFORE_CLASS_CLOSE_BRACE, &CppFormatter::wsBeforeClassCloseBrace_},
        {WS_BEFORE_BASE_CLAUSES, &CppFormatter::wsBeforeBaseClauses_},
        {WS_BEFORE_BASE_CLAUSES_COMMA, &CppFormatter::wsBeforeBaseClausesComma_},
        {WS_BETWEEN_BASE_CLAUSES, &CppFormatter::wsBetweenBaseClauses_},
        {WS_BEFORE_ACCESS_SPECS, &CppFormatter::wsBeforeAccessSpecs_},
        {INDENT_ACCESS_SPEC_LABEL, &CppFormatter::indentAccessSpecLabel_},
        {WS_AFTER_PARAM_TYPE_ID, &CppFormatter::wsAfterParamTypeId_},
        {WS_AFTER_DD_TYPE_ID, &CppFormatter::wsAfterDdTypeId_},
        {INDENT_DD_CONTENT, &CppFormatter::indentDdContent_},
        {WS_AFTER_FN_DEFN_RETURN_TYPE, &CppFormatter::wsAfterFnDefnReturnType_},
        {WS_AFTER_FN_DECL_RETURN_TYPE, &CppFormatter::wsAfterFnDeclReturnType_},
        {WS_BEFORE_CLASS_INIT_LIST, &CppFormatter::wsBeforeClassInitList_},
        {WS_BEFORE_CLASS_INITS, &CppFormatter::wsBeforeClassInits_},
        {WS_BEFORE_CLASS_INITS_COMMA, &CppFormatter::wsBeforeClassInitsComma_},
        {WS_BETWEEN_CLASS_INITS, &CppFormatter::wsBetweenClassInits_},
        {WS_AFTER_CLASS_INIT_LIST, &CppFormatter::wsAfterClassInitList_},
        {WS_AFTER_FN_NAME, &CppFormatter::wsAfterFnName_},
        {WS_BEFORE_FN_OPEN_BRACE, &CppFormatter::wsBeforeFnOpenBrace_},
        {WS_AFTER_FN_OPEN_BRACE, &CppFormatter::wsAfterFnOpenBrace_},
        {INDENT_FN_CONTENT, &CppFormatter::indentFnContent_},
        {WS_BEFORE_FN_CLOSE_BRACE, &CppFormatter::wsBeforeFnCloseBrace_},
        {WS_AFTER_FN_OPEN_PAREN, &CppFormatter::wsAfterFnOpenParen_},
        {WS_BEFORE_FN_COMMA, &CppFormatter::wsBeforeFnComma_},
        {WS_BETWEEN_FN_PARAMS, &CppFormatter::wsBetweenFnParams_},
        {WS_BEFORE_FN_CLOSE_PAREN, &CppFormatter::wsBeforeFnCloseParen_},
        {WS_AFTER_DD_NAME, &CppFormatter::wsAfterDdName_},
        {WS_AFTER_DD_RBRACKET, &CppFormatter::wsAfterDdRbracket_},
        {WS_BETWEEN_EXPR_OP_OPERANDS, &CppFormatter::wsBetweenExprOpOperands_},
        {WS_AFTER_FN_CALL_NAME, &CppFormatter::wsAfterFnCallName_},
        {WS_BEFORE_TP_OPEN_BRACKET, &CppFormatter::wsBeforeTpOpenBracket_},
        {WS_AFTER_TP_OPEN_BRACKET, &CppFormatter::wsAfterTpOpenBracket_},
        {WS_BEFORE_TP_COMMA, &CppFormatter::wsBeforeTpComma_},
        {WS_BEFORE_TP_CLOSE_BRACKET, &CppFormatter::wsBeforeTpCloseBracket_},
        {WS_AFTER_TP_CLOSE_BRACKET, &CppFormatter::wsAfterTpCloseBracket_},
        {WS_BEFORE_CS_OPEN_BRACE, &CppFormatter::wsBeforeCsOpenBrace_},
        {WS_AFTER_CS_KEY, &CppFormatter::wsAfterCsKey_},
        {WS_AFTER_CS_OPEN_BRACE, &CppFormatter::wsAfterCsOpenBrace_},
        {WS_BETWEEN_CS, &CppFormatter::wsBetweenCs_},
        {WS_BEFORE_CS_CLOSE_BRACE, &CppFormatter::wsBeforeCsCloseBrace_},
        {INDENT_CS_CONTENT, &CppFormatter::indentCsContent_},
        {WS_BETWEEN_CS_FOR_CLAUSES, &CppFormatter::wsBetweenCsForClauses_},
        {WS_AFTER_CS_OPEN_PAREN, &CppFormatter::wsAfterCsOpenParen_},
        {WS_BEFORE_CS_CLOSE_PAREN, &CppFormatter::wsBeforeCsCloseParen_},
        {INDENT_CS_CASE_CONTENT, &CppFormatter::indentCsCaseContent_},
        {INDENT_CS_CASE_LABELS, &CppFormatter::indentCsCaseLabels_},
        {WS_AFTER_CS_CASE_LABELS, &CppFormatter::wsAfterCsCaseLabels_},
        {WS_BEFORE_ENUM_OPEN_BRACE, &CppFormatter::wsBeforeEnumOpenBrace_},
        {WS_AFTER_ENUM_OPEN_BRACE, &CppFormatter::wsAfterEnumOpenBrace_},
        {WS_BEFORE_ENUM_CLOSE_BRACE, &CppFormatter::wsBeforeEnumCloseBrace_},
        {WS_BEFORE_ENUM_COMMA, &CppFormatter::wsBeforeEnumComma_},
        {WS_BETWEEN_ENUM_ELEMENTS, &CppFormatter::wsBetweenEnumElements_},
        {INDENT_ENUM_CONTENT, &CppFormatter::indentEnumContent_},
    };
    static const BoolKey boolKeys[] = {
        {ALIGN_BASE_CLAUSES_LEFT, &CppFormatter::alignBaseClausesLeft_},
        {DATA_DO_NOT_FORMAT, &CppFormatter::dataDoNotFormat_},
        {FN_DO_NOT_FORMAT, &CppFormatter::fnDoNotFormat_},
        {ALIGN_FN_CALL_ARGS_LEFT, &CppFormatter::alignFnCallArgsLeft_},
        {ALIGN_CS_FOR_CLAUSES_LEFT, &CppFormatter::alignCsForClausesLeft_},
        {ALIGN_DD_NAMES_LEFT, &CppFormatter::alignDdNamesLeft_},
        {ALIGN_DD_INITIALIZERS, &CppFormatter::alignDdInitializers_},
        {ALIGN_FN_DECL_NAMES_LEFT, &CppFormatter::alignFnDeclNamesLeft_},
        {ALIGN_ENUM_INITIALIZERS, &CppFormatter::alignEnumInitializers_},
        {ALIGN_CLASS_MEMBER_NAMES_LEFT, &CppFormatter::alignClassMemberNamesLeft_},
        {HANGING_ASTERISK, &CppFormatter::hangingAsterisk_},
        {HANGING_AMPERSAND, &CppFormatter::hangingAmpersand_},
    };

    tabSize_ = style_.number(TAB_SIZE);
    for (const WhiteSpaceKey& entry : whiteSpaceKeys)
        this->*entry.member = style_.whiteSpace(entry.key);
    wsBetweenTpParams_ = style_.betweenTemplateParameters();
    for (const BoolKey& entry : boolKeys)
        this->*entry.member = style_.flag(entry.key);
    asteriskAnchor_ = style_.number(ASTERISK_ANCHOR);
    ampersandAnchor_ = style_.number(AMPERSAND_ANCHOR);
    leftMargin_ = style_.whiteSpace(LEFT_MARGIN);
    convertWs_ = style_.number(CONVERT_WS);

    input_.setTabSize(tabSize_);
    output_.setTabSize(tabSize_);
    output_.setMode(convertWs_);
}

void CppFormatter::emit(Cpp::RootNode& node)
{
    if (alignClassMemberNamesLeft_ || alignFnDeclNamesLeft_ || alignDdNamesLeft_)
    {
        NameOffsetCalculator calculator(style_);
        node.accept(calculator);
        functionNameOffsets_ = calculator.functionNameOffsets();
        dataNameOffsets_ = calculator.dataNameOffsets();
    }
    if (alignDdInitializers_)
    {
        DataOffsetCalculator calculator(style_);
        node.accept(calculator);
        dataInitializerOffsets_ = calculator.offsets();
    }

    // Without a left margin, top-level lines keep their own leading blanks.
    ScopedKeepBlanks keep(output_, !leftMargin_.isSet());
    emitSequence(node, leftMargin_);
    // Every read so far stopped at a position of the tree; a failed input
    // here means the text ended before the tree did.
    inputComplete_ = !input_.fail();
    output_ << remainingText(input_);
    output_.flush();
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
    emitComment(node, input_, output_);
}

void CppFormatter::emit(Cpp::PreprocDirectiveNode& node)
{
    emitDirective(node, input_, output_);
}

void CppFormatter::emitExpression(Cpp::ExprNode& node, Pellam::ITextDocStream& in, Pellam::OIndentStream& out)
{
    const int inputBefore = in.displayColumn();
    std::string text;
    in >> ReadThrough(node.getEnd()) >> text;
    noteRead(text);
    std::string formatted;
    int column = out.column();
    const std::string::size_type first = text.find_first_not_of(" \t\n\v\f\r");
    const int inputColumn = columnOfFirstChar(text, inputBefore, tabSize_);
    if (inputColumn >= 0 && text.find('\n', first) != std::string::npos)
    {
        // The line breaks kept inside the expression (in an argument list,
        // a bracket, after a comment) keep their columns relative to its
        // first character: its later lines move with the statement, and
        // stay in place when it is formatted again.
        out << text.substr(0, first);
        column = out.column();
        const int startColumn = column > 0 ? column : columnAfter(out.indent(), 0, out.tabSize());
        ScopedKeepBlanks keep(out, true);
        ScopedIndentString indent(out, indentString(out, startColumn));
        formatted = exprFormatter_.format(shiftLaterLinesLeft(text.substr(first), inputColumn, tabSize_),
                                          IndentSettings(out));
    }
    else
    {
        formatted = exprFormatter_.format(text, IndentSettings(out));
    }
    out << Verbatim(formatted);
    // The parser ends a statement before a preprocessor line, also inside a
    // call's parentheses; the rest of the call then follows the line.
    if (isPreprocDirective(nextChild_))
        openArgumentColumns_ = openArgumentColumns(formatted, column, tabSize_);
    else
        openArgumentColumns_.clear();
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
    exprFormatter_.copyDirective(node.getStart(), node.getEnd(), in, out);
}

void CppFormatter::noteRead(const std::string& text)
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

std::string CppFormatter::readUpTo(const Position& position)
{
    std::string text;
    input_ >> ReadUpTo(position) >> text;
    noteRead(text);
    return text;
}

std::string CppFormatter::readThrough(const Position& position)
{
    std::string text;
    input_ >> ReadThrough(position) >> text;
    noteRead(text);
    return text;
}

// As the engine's copy helpers: what was read is written only when the
// input held it all.
void CppFormatter::copyUpTo(const Position& position)
{
    const std::string text = readUpTo(position);
    if (!input_.fail())
        output_ << text;
}

void CppFormatter::copyThrough(const Position& position)
{
    const std::string text = readThrough(position);
    if (!input_.fail())
        output_ << text;
}

void CppFormatter::writeKeepingBlanks(const std::string& text)
{
    output_ << KeepBlanks(text);
}

void CppFormatter::writeVerbatim(const std::string& text)
{
    output_ << Verbatim(text);
}

std::string CppFormatter::keptApart(const std::string& text, char before)
{
    const auto isWordChar = [](int c) {
        return c != std::char_traits<char>::eof()
               && (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) > 0x7F);
    };
    if (text.empty() && isWordChar(static_cast<unsigned char>(before)) && isWordChar(input_.rdbuf()->sgetc()))
        return " ";
    return text;
}

std::string CppFormatter::format(const std::string& text, int textColumn)
{
    return exprFormatter_.format(text, IndentSettings(output_), textColumn);
}

std::string CppFormatter::formatAsType(const std::string& text, const WhiteSpaceValue& typeWhiteSpace)
{
    return exprFormatter_.formatAsType(text, IndentSettings(output_), typeWhiteSpace);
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
    return columnAfter(output_.indent(), 0, tabSize_);
}

void CppFormatter::markLabelLine()
{
    labelLine_ = output_.line();
    labelLineColumn_ = indentWidth();
}

int CppFormatter::startColumn(int column)
{
    if (output_.line() != labelLine_)
        return column;
    labelLine_ = 0;
    return labelLineColumn_;
}

bool CppFormatter::marksBindToName(const std::string& text) const
{
    return (endsWithAsterisk(text) && asteriskAnchor_ == 1) || (endsWithAmpersand(text) && ampersandAnchor_ == 1);
}

bool CppFormatter::splitAnchoredMarks(std::string& text, std::string& tail) const
{
    tail.clear();
    const bool asterisk = endsWithAsterisk(text) && asteriskAnchor_ == 1;
    const bool ampersand = endsWithAmpersand(text) && ampersandAnchor_ == 1;
    if (!asterisk && !ampersand)
        return false;
    std::string head;
    splitTrailingDeclaratorMarks(text, head, tail);
    text = head;
    trimLeadingWhiteSpace(tail);
    return (asterisk && hangingAsterisk_) || (ampersand && hangingAmpersand_);
}

} // namespace Vantle
