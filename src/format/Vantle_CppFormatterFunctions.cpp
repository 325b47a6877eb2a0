// Function and constructor declarations and definitions: the head with its
// return type, aligned name and parameters, the member-initializer list and
// the body.

#include "Vantle_CppFormatter.h"

#include "Cpp_BlockNode.h"
#include "Cpp_CtorDeclNode.h"
#include "Cpp_FunctionDeclNode.h"
#include "Cpp_FunctionHeadNode.h"
#include "Cpp_FunctionReturnNode.h"
#include "Cpp_IdNode.h"
#include "Cpp_InitializerListNode.h"
#include "Cpp_InitializerNode.h"
#include "Cpp_ParameterListNode.h"
#include "Cpp_TokenKind.h"
#include "CppFormatterHelpers.h"
#include "EngineText.h"
#include "IndentSettings.h"
#include "NodePredicates.h"
#include "ScopedIndent.h"
#include "ScopedIndentString.h"
#include "ScopedKeepBlanks.h"
#include "TextPredicates.h"
#include "WhiteSpaceEdits.h"

namespace Vantle {

void CppFormatter::emitFunctionHead(Cpp::FunctionDeclNode& declaration, int& column)
{
    flushPendingWhiteSpace(declaration);
    column = indentColumns_.top();
    const bool templateColumn = takeTemplateColumn(column);
    Cpp::FunctionHeadNode* head = declaration.head();
    if (head == nullptr)
        return;

    const bool hasBody = declaration.body() != nullptr;
    const bool namesAligned = alignFnDeclNamesLeft_ || (alignClassMemberNamesLeft_ && inClassBody_);
    if (const Cpp::IdNode* id = head->id())
    {
        const Cpp::FunctionReturnNode* returnType = head->returnType();
        if (returnType != nullptr)
            copyUpTo(returnType->getStart());
        std::string text = readUpTo(id->getStart());

        // A return type ending in '*' or '&' is laid out as a type, so
        // that its anchor places the mark.
        const bool anchored = returnType != nullptr && (endsWithAsterisk(text) || endsWithAmpersand(text));
        const bool laidOut = anchored && !fnDoNotFormat_;
        if (laidOut)
        {
            const WhiteSpaceValue& typeWhiteSpace =
                hasBody ? wsAfterFnDefnReturnType_ : (namesAligned ? EMPTY_WS : wsAfterFnDeclReturnType_);
            text = formatAsType(text, typeWhiteSpace);
        }
        // Without a template column the head text's first character gives
        // the declaration's column.
        const bool writeFirstChar = !templateColumn;

        // A macro statement has no name column: it stays where it stands.
        if (!hasBody && namesAligned && !isMacroStatement(&declaration) && !containsCommentOrDirective(text))
        {
            std::string tail;
            bool hangs = false;
            if (returnType != nullptr)
            {
                trimTrailingWhiteSpace(text);
                joinLinesUnlessLineToken(text);
                hangs = splitAnchoredMarks(text, tail);
                column = writeHeadText(text, writeFirstChar, laidOut, column);
            }
            else
            {
                output_ << text;
            }
            writeNameColumn(functionNameOffsets_, declaration, tail, hangs);
        }
        else if (!hasBody)
        {
            if (returnType != nullptr && !anchored && wsAfterFnDeclReturnType_.isSet())
                replaceTrailingWhiteSpace(text, wsAfterFnDeclReturnType_.text());
            if (returnType != nullptr)
                column = writeHeadText(text, writeFirstChar && !anchored, laidOut, column);
            else
                output_ << text;
        }
        else
        {
            // A '*' or '&' that its anchor binds to the name ends the laid-out
            // text, which already holds the type-to-name white space before
            // it: the key's white space would come between mark and name.
            if (returnType != nullptr && wsAfterFnDefnReturnType_.isSet() && !(laidOut && marksBindToName(text)))
                replaceTrailingWhiteSpace(text, wsAfterFnDefnReturnType_.text());
            if (returnType != nullptr)
                column = writeHeadText(text, writeFirstChar, laidOut, column);
            else
                output_ << text;
        }

        copyThrough(id->getStart());
        if (returnType == nullptr && !templateColumn)
            column = startColumn(lastColumn(output_.column()));
        copyThrough(id->getEnd());
    }

    ScopedIndent headColumn(indentColumns_, column);
    if (const Cpp::ParameterListNode* parameters = head->parameters())
    {
        std::string text = readUpTo(parameters->getStart());
        if (wsAfterFnName_.isSet())
        {
            trimWhiteSpace(text);
            writeKeepingBlanks(wsAfterFnName_.text());
        }
        output_ << text;
        emitParameterList(*parameters, wsAfterFnOpenParen_, wsBeforeFnComma_, wsBetweenFnParams_,
                          wsBeforeFnCloseParen_);
    }
    // The closing parenthesis and what follows it in the head: qualifiers,
    // exception specification, pure specifier.
    writeVerbatim(format(readThrough(head->getEnd())));
}

// Writes the head text before a function's name and returns the
// declaration's column: that of the text's first character when
// writeFirstChar holds, else column unchanged. A text laid out by the
// expression formatter already stands at the output position, so its first
// character goes out without indentation added or blanks dropped.
int CppFormatter::writeHeadText(std::string& text, bool writeFirstChar, bool laidOut, int column)
{
    if (writeFirstChar && !text.empty())
    {
        if (laidOut)
        {
            ScopedKeepBlanks keep(output_, true);
            ScopedIndentString noIndent(output_, "");
            column = startColumn(writeThroughFirstNonBlank(output_, text));
        }
        else
        {
            column = startColumn(writeThroughFirstNonBlank(output_, text));
        }
    }
    output_ << text;
    return column;
}

void CppFormatter::emit(Cpp::FunctionDeclNode& node)
{
    int column = 0;
    emitFunctionHead(node, column);
    ScopedIndent declarationColumn(indentColumns_, column);
    if (Cpp::BlockNode* body = node.body())
    {
        push(wsBeforeFnOpenBrace_);
        emitBracedBody(*body, indentFnContent_, wsAfterFnOpenBrace_, wsBeforeFnCloseBrace_);
    }
}

void CppFormatter::emit(Cpp::CtorDeclNode& node)
{
    int column = 0;
    emitFunctionHead(node, column);
    ScopedIndent declarationColumn(indentColumns_, column);
    Cpp::InitializerListNode* initializers = node.initializers();
    Cpp::BlockNode* body = node.body();
    if (initializers != nullptr && wsBeforeClassInitList_.isSet())
        push(wsBeforeClassInitList_);
    else if (initializers != nullptr || body != nullptr)
        push(wsBeforeFnOpenBrace_);

    if (initializers != nullptr)
    {
        initializers->accept(*this);
        if (body != nullptr)
            push(wsAfterClassInitList_);
    }
    if (body != nullptr)
        emitBracedBody(*body, indentFnContent_, wsAfterFnOpenBrace_, wsBeforeFnCloseBrace_);
}

void CppFormatter::emit(Cpp::InitializerListNode& node)
{
    const int count = node.childCount();
    std::string text = count > 0 ? readUpTo(node.child(0)->getStart()) : std::string();
    WhiteSpaceValue before = EMPTY_WS;
    if ((wsBeforeFnOpenBrace_.isSet() || wsBeforeClassInitList_.isSet()) && !pendingWhiteSpace_.empty())
    {
        before = WhiteSpaceValue(true, pendingWhiteSpace_.top());
        pendingWhiteSpace_.pop();
    }
    writeVerbatim(exprFormatter_.formatList(text, Cpp::Colon, before, wsBeforeClassInits_, IndentSettings(output_)));
    emitList(node, wsBeforeClassInitsComma_, wsBetweenClassInits_, EMPTY_WS);
}

void CppFormatter::emit(Cpp::InitializerNode& node)
{
    output_ << formatAsType(readThrough(node.getEnd()), EMPTY_WS);
}

void CppFormatter::emit(Cpp::IdNode& node)
{
    copyThrough(node.getEnd());
}

void CppFormatter::emit(Cpp::FunctionHeadNode&)
{
}

void CppFormatter::emit(Cpp::FunctionReturnNode&)
{
}

} // namespace Vantle
