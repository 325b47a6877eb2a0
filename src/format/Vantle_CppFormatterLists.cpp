// Comma-separated lists (base clauses, template and function parameters,
// member initializers), parameter lists and template heads.

#include "Vantle_CppFormatter.h"

#include "Cpp_InteriorNode.h"
#include "Cpp_KeywordNode.h"
#include "Cpp_ParameterListNode.h"
#include "Cpp_ParameterNode.h"
#include "Cpp_TemplateNode.h"
#include "Cpp_TokenKind.h"
#include "CppFormatterHelpers.h"
#include "EngineText.h"
#include "IndentSettings.h"
#include "NodePredicates.h"
#include "ScopedIndentString.h"
#include "ScopedKeepBlanks.h"
#include "ScopedLinesFromColumn.h"
#include "TextPredicates.h"
#include "WhiteSpaceEdits.h"

#include <memory>
#include <optional>

namespace Vantle {

namespace {

bool holdsNewline(const WhiteSpaceValue& value)
{
    return value.isSet() && containsNewline(value.text());
}

// The text of a parameter node, or "" for any other node.
std::string parameterText(const Cpp::SyntaxNode* node)
{
    const auto* parameter = dynamic_cast<const Cpp::ParameterNode*>(node);
    return parameter != nullptr ? parameter->text() : std::string();
}

} // namespace

void CppFormatter::emitList(const Cpp::InteriorNode& list, const WhiteSpaceValue& beforeComma,
                            const WhiteSpaceValue& between, const WhiteSpaceValue& indent, int leadWidth)
{
    const int count = list.childCount();
    if (count == 0)
        return;
    const bool breakBefore = holdsNewline(beforeComma);
    const bool breakAfter = holdsNewline(between);

    std::unique_ptr<ScopedKeepBlanks> keep;
    std::unique_ptr<ScopedIndentString> indentGuard;
    // Continuation lines start under the first element.
    int alignColumn = 0;
    const auto alignContinuationLines = [&] {
        keep = std::make_unique<ScopedKeepBlanks>(output_, false);
        indentGuard = std::make_unique<ScopedIndentString>(output_, indentString(output_, alignColumn));
    };
    if (breakBefore || breakAfter)
    {
        // Up to the first element, not into it: the element is laid out
        // from its whole text, and one cut after its first character could
        // read as other tokens (a string literal as names).
        copyUpTo(list.child(0)->getStart());
        alignColumn = firstElementColumn(leadWidth);
        alignContinuationLines();
    }
    else if (indent.isSet())
    {
        keep = std::make_unique<ScopedKeepBlanks>(output_, false);
        indentGuard = std::make_unique<ScopedIndentString>(output_, indent.text());
    }
    else
    {
        alignColumn = firstElementColumn(leadWidth);
        // At a line start the first element stands in that column too.
        if (output_.column() == 0)
            alignContinuationLines();
    }
    // A list kept on one line by its white-space values still breaks after
    // a // comment or around a directive between two elements; the element
    // after the break stands under the first one.
    const bool alignsBrokenLines = !keep && (beforeComma.isSet() || between.isSet());

    for (int i = 0; i < count; ++i)
    {
        Cpp::SyntaxNode* child = list.child(i);
        // An element over lines ("T* p" / "// why" / "= 0") puts its later
        // lines under the first element too, whether or not a line break
        // came before it: otherwise they would move once the list is joined.
        if (alignsBrokenLines && !keep && spansLines(*child))
            alignContinuationLines();
        child->accept(*this);
        const Cpp::SyntaxNode* next = list.child(i + 1);
        if (next == nullptr)
            break;
        std::string separator = readUpTo(next->getStart());
        const WhiteSpaceValue* after = &between;
        if (breakAfter)
        {
            // A comment ends its own line: no further line break after it.
            if (containsLineComment(separator))
                trimTrailingWhiteSpace(separator);
            if (isLineCommentNode(next) || isLineCommentNode(child) || isPreprocDirective(child))
                after = &EMPTY_WS;
        }
        else if (isPreprocDirective(next))
        {
            // A directive must start a line.
            after = &NEWLINE_WS;
        }
        if (alignsBrokenLines && !keep && (containsNewline(separator) || isPreprocDirective(next)))
            alignContinuationLines();
        writeVerbatim(exprFormatter_.formatAlignedList(separator, Cpp::Comma, beforeComma, *after,
                                                       IndentSettings(output_)));
    }
}

int CppFormatter::firstElementColumn(int leadWidth)
{
    if (output_.column() > 0)
        return output_.column() - leadWidth;
    // A "//" comment or a directive before the first element leaves the
    // output at a line start: the elements continue the line before them,
    // as when the list breaks after its opening bracket.
    return wrapIndentColumn();
}

int CppFormatter::wrapIndentColumn() const
{
    return columnAfter(output_.indent() + indentation(OptionKey::WRAP_INDENT).text(), 0, tabSize());
}

void CppFormatter::emitParameterList(const Cpp::ParameterListNode& list, const WhiteSpaceValue& afterOpen,
                                     const WhiteSpaceValue& beforeComma, const WhiteSpaceValue& between,
                                     const WhiteSpaceValue& beforeClose)
{
    copyThrough(list.getStart());
    const bool hasParameters = list.childCount() > 0;
    int leadWidth = 0;
    if (hasParameters)
    {
        const int textColumn = input_.displayColumn();
        std::string text = readUpTo(list.child(0)->getStart());
        leadWidth = leadingCommentWidth(text);
        if (afterOpen.isSet())
            writeBeforeFirstElement(text, textColumn, afterOpen.text());
        else
            output_ << text;
    }

    emitList(list, beforeComma, between, EMPTY_WS, leadWidth);

    if (hasParameters)
    {
        std::string text = formatReadUpToAsType(list.getEnd(), ws(OptionKey::WS_AFTER_PARAM_TYPE_ID));
        if (beforeClose.isSet())
            replaceTrailingWhiteSpace(text, beforeClose.text());
        writeVerbatim(text);
        // The read stopped right before the closing parenthesis.
        return;
    }

    // Everything between the parentheses of an empty list; blanks there go
    // as soon as either parenthesis value is set.
    std::string rest = readUpTo(list.getEnd());
    if (afterOpen.isSet() || beforeClose.isSet())
        writeKeepingBlanks(replaceLeadingWhiteSpace(rest, ""));
    else
        output_ << rest;
}

void CppFormatter::writeBeforeFirstElement(std::string text, int textColumn, const std::string& whiteSpace)
{
    static const char* const whiteSpaceChars = " \t\n\v\f\r";
    const std::size_t commentStart = text.find_first_not_of(whiteSpaceChars);
    if (commentStart == std::string::npos || text.compare(commentStart, 2, "/*") != 0)
    {
        // Block comments on the line the element starts keep the blanks
        // after them.
        if (leadingCommentWidth(text) > 0)
        {
            writeKeepingBlanks(replaceLeadingWhiteSpace(text, whiteSpace));
            return;
        }
        // A line the text starts after the '(' (the '(' of a parameter list
        // in parentheses, "OF(" / "(int a, int b)") moves with the line of
        // the '(': its blanks hold its column, and counted from the
        // indentation they would push it right on every run.
        const int movedBy = output_.column() - textColumn;
        ScopedIndentString fromLineStart(output_, "");
        writeKeepingBlanks(
            moveLaterLines(replaceTrailingWhiteSpace(text, whiteSpace), movedBy, 0, 0, tabSize()));
        return;
    }
    // The comments are placed from the column they started at in the
    // input, so that the later lines of one over lines keep their place
    // against its first line wherever that first line lands.
    const int commentColumn = columnAfterLines(text.substr(0, commentStart), textColumn, tabSize());
    std::string comments = text.substr(commentStart);
    const std::size_t lastChar = comments.find_last_not_of(whiteSpaceChars);
    if (endsWithLineToken(comments))
        replaceTrailingWhiteSpace(comments, whiteSpace);
    else if (comments.compare(lastChar - 1, 2, "*/") == 0 && containsNewline(comments.substr(lastChar + 1)))
        // The element joins the line of the block comment before it, kept
        // apart from it.
        replaceTrailingWhiteSpace(comments, " ");
    writeKeepingBlanks(whiteSpace);
    exprFormatter_.writeGap(comments, commentColumn, output_);
}

void CppFormatter::writeKeepingLaterLines(const Base::Position& end, const TextLayout& layOut)
{
    const int inputColumn = input_.displayColumn();
    const std::string raw = readThrough(end);
    if (!containsNewline(raw))
    {
        writeVerbatim(layOut(raw, inputColumn, IndentSettings(output_)));
        return;
    }
    // Over lines (a default argument or a braced initializer that line
    // wrapping broke inside, "typeid(T)" / ".name()"), the text's later
    // lines keep their place against its first line, so that they move with
    // it, wherever the list puts it, and stay put when formatted again.
    const std::string shifted = shiftLaterLinesLeft(raw, inputColumn, tabSize());
    if (std::optional<std::string> oneLine = laidOutOnOneLineFarRight(shifted, layOut))
    {
        writeVerbatim(*oneLine);
        return;
    }
    // At a line's start the text goes where the indentation puts it. Laid
    // out where it goes: the columns of its later lines stand.
    ScopedLinesFromColumn lines(output_, output_.column() > 0 ? output_.column() : indentWidth());
    writeVerbatim(layOut(shifted, 0, IndentSettings(output_)));
}

std::optional<std::string> CppFormatter::laidOutOnOneLineFarRight(const std::string& text, const TextLayout& layOut)
{
    // Far right on a line (a long list the formatter writes on one line and
    // the wrapper breaks), the indent that holds the later lines is as wide
    // as the line, and every snapshot the layout takes copies it: each
    // element over lines would cost the length of the line. A text that
    // comes out on one line has no later line to indent, and comes out the
    // same at any column as far into its tab stop past the indent; two such
    // columns a tab apart, near the indent, stand in for the far one, and
    // agree where its place plays no part.
    constexpr int farColumns = 1024;
    const int column = output_.column();
    const int tab = output_.tabSize();
    const int indent = columnAfter(output_.indent(), 0, tab);
    if (column - indent < farColumns)
        return std::nullopt;
    const int near = indent + tab + (column - indent) % tab;
    std::string laidOut = layOut(text, 0, ScopedLinesFromColumn::snapshotAt(output_, near));
    if (containsNewline(laidOut) || layOut(text, 0, ScopedLinesFromColumn::snapshotAt(output_, near + tab)) != laidOut)
        return std::nullopt;
    return laidOut;
}

void CppFormatter::emit(Cpp::ParameterNode& node)
{
    writeKeepingLaterLines(node.getEnd(), [this](const std::string& raw, int textColumn, const IndentSettings& at) {
        std::string text = exprFormatter_.formatAsType(raw, at, ws(OptionKey::WS_AFTER_PARAM_TYPE_ID), textColumn);
        // The type layout places the value after declarator marks only; it
        // stands between a plain type and the name as well.
        if (ws(OptionKey::WS_AFTER_PARAM_TYPE_ID).isSet())
            text = withSpacedParameterName(text, ws(OptionKey::WS_AFTER_PARAM_TYPE_ID).text());
        trimAfterUnnamedDeclarator(text);
        return text;
    });
}

void CppFormatter::emit(Cpp::ParameterListNode&)
{
}

void CppFormatter::emit(Cpp::TemplateNode& node)
{
    flushPendingWhiteSpace(node);
    copyThrough(node.getStart());
    // The declaration after the head takes the column of the keyword; a
    // second head before that declaration keeps the first one's column.
    if (!templateIndentPushed_)
    {
        indentColumns_.push(startColumn(lastColumn(output_.column())));
        templateIndentPushed_ = true;
    }
    if (const Cpp::ParameterListNode* parameters = node.parameters())
        emitTemplateParameters(*parameters);
    copyThrough(node.getEnd());
    push(ws(OptionKey::WS_AFTER_TP_CLOSE_BRACKET));
}

void CppFormatter::emitTemplateParameters(const Cpp::ParameterListNode& list)
{
    std::string text = readUpTo(list.getStart());
    if (ws(OptionKey::WS_BEFORE_TP_OPEN_BRACKET).isSet())
        writeKeepingBlanks(replaceTrailingWhiteSpace(text, ws(OptionKey::WS_BEFORE_TP_OPEN_BRACKET).text()));
    else
        output_ << text;
    copyThrough(list.getStart());

    const int count = list.childCount();
    int leadWidth = 0;
    if (count > 0)
    {
        const int textColumn = input_.displayColumn();
        text = readUpTo(list.child(0)->getStart());
        leadWidth = leadingCommentWidth(text);
        if (ws(OptionKey::WS_AFTER_TP_OPEN_BRACKET).isSet())
        {
            std::string whiteSpace = ws(OptionKey::WS_AFTER_TP_OPEN_BRACKET).text();
            // Two '<' never touch.
            const std::string first = parameterText(list.child(0));
            if (whiteSpace.empty() && !first.empty() && first.front() == '<')
                whiteSpace = " ";
            writeBeforeFirstElement(text, textColumn, whiteSpace);
        }
        else
        {
            output_ << text;
        }
    }

    emitList(list, ws(OptionKey::WS_BEFORE_TP_COMMA), style_.betweenTemplateParameters(), EMPTY_WS, leadWidth);

    if (count > 0)
    {
        text = formatReadUpToAsType(list.getEnd(), ws(OptionKey::WS_AFTER_PARAM_TYPE_ID));
        const std::string last = parameterText(list.child(count - 1));
        const bool endsInAngle = !last.empty() && last.back() == '>';
        // Nothing between a last '>' and the closing one: both are one '>>'
        // token ("class T = vector<int>>"), which no blank splits.
        if (ws(OptionKey::WS_BEFORE_TP_CLOSE_BRACKET).isSet() && !(endsInAngle && text.empty()))
        {
            std::string whiteSpace = ws(OptionKey::WS_BEFORE_TP_CLOSE_BRACKET).text();
            // Two '>' never become one '>>' token.
            if (whiteSpace.empty() && endsInAngle)
                whiteSpace = " ";
            replaceTrailingWhiteSpace(text, whiteSpace);
        }
        writeVerbatim(text);
    }

    text = readUpTo(list.getEnd());
    if (ws(OptionKey::WS_AFTER_TP_OPEN_BRACKET).isSet() || ws(OptionKey::WS_BEFORE_TP_CLOSE_BRACKET).isSet())
        writeKeepingBlanks(replaceTrailingWhiteSpace(text, ""));
    else
        output_ << text;
}

} // namespace Vantle
