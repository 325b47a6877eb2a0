// Enumerations, linkage blocks, function-pointer declarations, asm
// statements and plain text.

#include "Vantle_CppFormatter.h"

#include "Cpp_AsmNode.h"
#include "Cpp_BlockNode.h"
#include "Cpp_EnumBodyNode.h"
#include "Cpp_EnumDeclNode.h"
#include "Cpp_EnumHeadNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_FunctionPtrDeclNode.h"
#include "Cpp_IdNode.h"
#include "Cpp_LinkageBlockBodyNode.h"
#include "Cpp_LinkageBlockNode.h"
#include "Cpp_ParameterListNode.h"
#include "Cpp_TextNode.h"
#include "Cpp_TokenKind.h"
#include "Cpp_TypeNode.h"
#include "CppFormatterHelpers.h"
#include "EngineText.h"
#include "IndentSettings.h"
#include "NodePredicates.h"
#include "ScopedIndent.h"
#include "ScopedIndentString.h"
#include "ScopedKeepBlanks.h"
#include "ScopedLinesFromColumn.h"
#include "TextPredicates.h"
#include "WhiteSpaceEdits.h"

namespace Vantle {

void CppFormatter::emit(Cpp::EnumHeadNode& node)
{
    copyThrough(node.getEnd());
}

void CppFormatter::emit(Cpp::TextNode& node)
{
    copyThrough(node.getEnd());
}

void CppFormatter::emit(Cpp::EnumDeclNode& node)
{
    flushPendingWhiteSpace(node);
    int column = indentColumns_.top();
    Cpp::EnumHeadNode* head = node.head();
    Cpp::EnumBodyNode* body = node.body();
    if (head != nullptr)
    {
        copyThrough(head->getStart());
        column = startColumn(lastColumn(output_.column()));
        head->accept(*this);
        if (body != nullptr)
            push(ws(OptionKey::WS_BEFORE_ENUM_OPEN_BRACE));
    }
    ScopedIndent declarationColumn(indentColumns_, column);
    if (body != nullptr)
        body->accept(*this);
}

void CppFormatter::emit(Cpp::EnumBodyNode& node)
{
    flushPendingWhiteSpace(node);
    if (node.childCount() == 0)
    {
        // Empty braces follow the rules of every empty body.
        emitBracedBody(node, indentation(OptionKey::INDENT_ENUM_CONTENT), ws(OptionKey::WS_AFTER_ENUM_OPEN_BRACE),
                       ws(OptionKey::WS_BEFORE_ENUM_CLOSE_BRACE));
        return;
    }
    copyThrough(node.getStart());
    emitEnumerators(node);
}

void CppFormatter::emitEnumerators(Cpp::EnumBodyNode& body)
{
    const int count = body.childCount();
    const Cpp::SyntaxNode* first = body.child(0);
    const Cpp::SyntaxNode* last = body.child(count - 1);
    const bool commaBreaks = ws(OptionKey::WS_BEFORE_ENUM_COMMA).isSet()
        && containsNewline(ws(OptionKey::WS_BEFORE_ENUM_COMMA).text());
    const bool elementBreaks = ws(OptionKey::WS_BETWEEN_ENUM_ELEMENTS).isSet()
        && containsNewline(ws(OptionKey::WS_BETWEEN_ENUM_ELEMENTS).text());

    std::string gap = readUpTo(first->getStart());
    const WhiteSpaceValue& afterBrace = ws(OptionKey::WS_AFTER_ENUM_OPEN_BRACE);
    if (afterBrace.isSet() && !isPreprocDirective(first) && !breaksBeforeTrailingComment(afterBrace, body))
        writeKeepingBlanks(replaceLeadingWhiteSpace(gap, afterBrace.text()));
    else
        output_ << gap;

    // The enumerators, with the commas, comments and directives between
    // them, are laid out apart and then written as they come out.
    Pellam::OIndentStream list{IndentSettings(output_)};
    const std::string contentIndent =
        indentString(list, indentColumns_.top()) + indentation(OptionKey::INDENT_ENUM_CONTENT).text();
    // The input column of the first enumerator, or of the comment before
    // it, against which a block comment's later lines are measured.
    const int textColumn = input_.displayColumn();
    const std::string text = readThrough(last->getEnd());
    {
        ScopedKeepBlanks keep(list, false);
        ScopedIndentString indentGuard(list, contentIndent);
        if (ws(OptionKey::WS_BEFORE_ENUM_COMMA).isSet() || ws(OptionKey::WS_BETWEEN_ENUM_ELEMENTS).isSet())
        {
            const IndentSettings settings(list);
            const std::string formatted = exprFormatter_.format(text, settings, textColumn);
            list << Verbatim(exprFormatter_.formatAlignedList(formatted, Cpp::Comma,
                                                              ws(OptionKey::WS_BEFORE_ENUM_COMMA),
                                                              ws(OptionKey::WS_BETWEEN_ENUM_ELEMENTS), settings));
        }
        else
        {
            // The enumerators keep the line breaks and indentation of the
            // input; only the first, when it starts a line, takes the
            // content indentation.
            std::string rest = text;
            if (list.column() == 0)
                writeThroughFirstNonBlank(list, rest);
            list << Verbatim(rest);
        }
        list.flush();
    }

    {
        ScopedKeepBlanks keep(output_, false);
        ScopedIndentString indentGuard(output_, contentIndent);
        if (style_.flag(OptionKey::ALIGN_ENUM_INITIALIZERS) && count > 1
            && enumeratorsOnePerLine(body, commaBreaks, elementBreaks))
            writeVerbatim(exprFormatter_.alignAssignments(list.str(), IndentSettings(output_)));
        else
            writeVerbatim(list.str());
    }

    gap = readUpTo(body.getEnd());
    if (ws(OptionKey::WS_BEFORE_ENUM_CLOSE_BRACE).isSet())
        writeKeepingBlanks(closingWhiteSpace(gap, ws(OptionKey::WS_BEFORE_ENUM_CLOSE_BRACE).text(), last));
    else
        output_ << gap;
    copyThrough(body.getEnd());
}

bool CppFormatter::enumeratorsOnePerLine(const Cpp::EnumBodyNode& body, bool commaBreaks, bool elementBreaks) const
{
    if (commaBreaks || elementBreaks)
        return true;
    for (int i = 1; i < body.childCount(); ++i)
        if (body.child(i)->getStart().line() <= body.child(i - 1)->getStart().line())
            return false;
    return true;
}

void CppFormatter::emit(Cpp::LinkageBlockNode& node)
{
    int column = indentColumns_.top();
    Cpp::LinkageBlockBodyNode* body = node.body();
    if (Cpp::ExprNode* expr = node.expr())
    {
        copyThrough(expr->getStart());
        column = startColumn(lastColumn(output_.column()));
        expr->accept(*this);
        // The one-declaration form has no brace to place white space before.
        if (body != nullptr && hasBraces(*body))
            push(ws(OptionKey::GLOBAL_WS_BEFORE_OPEN_BRACE));
    }
    ScopedIndent blockColumn(indentColumns_, column);
    if (body != nullptr)
        body->accept(*this);
}

void CppFormatter::emit(Cpp::LinkageBlockBodyNode& node)
{
    flushPendingWhiteSpace(node);
    emitBracedBody(node, indentation(OptionKey::GLOBAL_INDENT_CONTENT), ws(OptionKey::GLOBAL_WS_AFTER_OPEN_BRACE),
                   ws(OptionKey::GLOBAL_WS_BEFORE_CLOSE_BRACE));
}

void CppFormatter::emit(Cpp::FunctionPtrDeclNode& node)
{
    int column = indentColumns_.top();
    takeTemplateColumn(column);
    const Cpp::TypeNode* type = node.type();
    if (const Cpp::IdNode* id = node.id())
    {
        if (type != nullptr)
            copyUpTo(type->getStart());
        const int inputColumn = input_.displayColumn();
        std::string typeText = readUpTo(id->getStart());
        // The declarator "(*f)" stands where a data declaration's name
        // does: a '*' or '&' that the anchors bind to the type is followed
        // by the same white space as there ("char* (*f)", never "char*(*f)").
        if (type != nullptr)
            typeText = formatAsType(typeText, ws(OptionKey::WS_AFTER_DD_TYPE_ID));
        std::string idText = readThrough(id->getEnd());
        respaceBracketed(idText, ws(OptionKey::WS_AFTER_FN_OPEN_PAREN), ws(OptionKey::WS_BEFORE_FN_CLOSE_PAREN));
        if (type != nullptr && !typeText.empty())
        {
            column = startColumn(writeThroughFirstNonBlank(output_, typeText));
            output_ << typeText;
        }
        else
        {
            output_ << typeText;
            column = startColumn(writeThroughFirstNonBlank(output_, idText));
        }
        if (node.parameters() == nullptr && type != nullptr && containsNewline(idText))
        {
            // Without a parameter list the parentheses hold the arguments
            // of a constructor-style initializer; their later lines keep
            // their columns relative to the declaration, so that they move
            // with it and stay in place when formatted again.
            ScopedLinesFromColumn lines(output_, column);
            output_ << shiftLaterLinesLeft(idText, inputColumn, tabSize());
        }
        else
            output_ << idText;
    }

    ScopedIndent declarationColumn(indentColumns_, column);
    if (const Cpp::ParameterListNode* parameters = node.parameters())
    {
        copyUpTo(parameters->getStart());
        emitParameterList(*parameters, ws(OptionKey::WS_AFTER_FN_OPEN_PAREN), ws(OptionKey::WS_BEFORE_FN_COMMA),
                          ws(OptionKey::WS_BETWEEN_FN_PARAMS),
                          ws(OptionKey::WS_BEFORE_FN_CLOSE_PAREN));
    }
    copyThrough(node.getEnd());
}

void CppFormatter::emit(Cpp::AsmNode& node)
{
    Cpp::TextNode* text = node.text();
    Cpp::BlockNode* body = node.body();
    if (node.form() != 2)
    {
        // The one-line forms are copied as they stand; the later lines of one
        // that parentheses carry over lines keep their place against its
        // first.
        emitAsItStands(node);
        return;
    }
    int column = indentColumns_.top();
    if (text != nullptr)
    {
        copyThrough(text->getStart());
        column = startColumn(lastColumn(output_.column()));
        text->accept(*this);
    }
    ScopedIndent asmColumn(indentColumns_, column);
    if (body != nullptr)
        body->accept(*this);
}

} // namespace Vantle
