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
#include "TextPredicates.h"
#include "WhiteSpaceEdits.h"

#include <memory>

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
        alignColumn = (output_.column() > 0 ? output_.column() : indentWidth()) - leadWidth;
        alignContinuationLines();
    }
    else if (indent.isSet())
    {
        keep = std::make_unique<ScopedKeepBlanks>(output_, false);
        indentGuard = std::make_unique<ScopedIndentString>(output_, indent.text());
    }
    else
    {
        // Where the first element's first character will stand: a line
        // start takes the indent string first.
        alignColumn = (output_.column() > 0 ? output_.column() : indentWidth()) - leadWidth;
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

void CppFormatter::emitParameterList(const Cpp::ParameterListNode& list, const WhiteSpaceValue& afterOpen,
                                     const WhiteSpaceValue& beforeComma, const WhiteSpaceValue& between,
                                     const WhiteSpaceValue& beforeClose)
{
    copyThrough(list.getStart());
    const bool hasParameters = list.childCount() > 0;
    int leadWidth = 0;
    if (hasParameters)
    {
        const int movedBy = output_.column() - input_.displayColumn();
        std::string text = readUpTo(list.child(0)->getStart());
        leadWidth = leadingCommentWidth(text);
        // The scheme's white space goes right after the '(': a comment
        // before the first parameter keeps its blanks.
        if (afterOpen.isSet() && leadWidth > 0)
            writeKeepingBlanks(replaceLeadingWhiteSpace(text, afterOpen.text()));
        else if (afterOpen.isSet())
        {
            // A line the text starts after the '(' (the '(' of a parameter
            // list in parentheses, "OF(" / "(int a, int b)") moves with the
            // line of the '(': its blanks hold its column, and counted from
            // the indentation they would push it right on every run.
            ScopedIndentString fromLineStart(output_, "");
            writeKeepingBlanks(moveLaterLines(replaceTrailingWhiteSpace(text, afterOpen.text()), movedBy, 0, 0,
                                              tabSize()));
        }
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

void CppFormatter::emit(Cpp::ParameterNode& node)
{
    std::string text = formatReadThroughAsType(node.getEnd(), ws(OptionKey::WS_AFTER_PARAM_TYPE_ID));
    // The type layout places the value after declarator marks only; it
    // stands between a plain type and the name as well.
    if (ws(OptionKey::WS_AFTER_PARAM_TYPE_ID).isSet())
        text = withSpacedParameterName(text, ws(OptionKey::WS_AFTER_PARAM_TYPE_ID).text());
    trimAfterUnnamedDeclarator(text);
    // Laid out where it goes: the columns of its later lines stand.
    writeVerbatim(text);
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
        text = readUpTo(list.child(0)->getStart());
        leadWidth = leadingCommentWidth(text);
        if (ws(OptionKey::WS_AFTER_TP_OPEN_BRACKET).isSet())
        {
            std::string whiteSpace = ws(OptionKey::WS_AFTER_TP_OPEN_BRACKET).text();
            // Two '<' never touch.
            const std::string first = parameterText(list.child(0));
            if (whiteSpace.empty() && !first.empty() && first.front() == '<')
                whiteSpace = " ";
            writeKeepingBlanks(replaceTrailingWhiteSpace(text, whiteSpace));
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
        if (ws(OptionKey::WS_BEFORE_TP_CLOSE_BRACKET).isSet())
        {
            std::string whiteSpace = ws(OptionKey::WS_BEFORE_TP_CLOSE_BRACKET).text();
            // Two '>' never become one '>>' token.
            const std::string last = parameterText(list.child(count - 1));
            if (whiteSpace.empty() && !last.empty() && last.back() == '>')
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
