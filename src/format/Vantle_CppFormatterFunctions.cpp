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
#include "CharClass.h"
#include "CppFormatterHelpers.h"
#include "EngineText.h"
#include "IndentSettings.h"
#include "NodePredicates.h"
#include "OperatorNames.h"
#include "ScopedIndent.h"
#include "ScopedIndentString.h"
#include "TextPredicates.h"
#include "WhiteSpaceEdits.h"

namespace Vantle {

namespace {

// The laid-out text after a parameter list whose qualifiers hold a
// ref-qualifier, the text's first '&' or "&&": it stands as a reference
// mark does in a type, bound to the "const" or "volatile" before it and
// apart from what follows ("get() const& noexcept", "take() &&",
// "reset() &;"), not as an operator between two operands.
void bindRefQualifier(std::string& text)
{
    const std::size_t mark = text.find('&');
    if (mark == std::string::npos)
        return;
    const std::size_t end = text.compare(mark, 2, "&&") == 0 ? mark + 2 : mark + 1;
    std::size_t next = end;
    while (next < text.size() && Base::isBlankInLine(static_cast<unsigned char>(text[next])))
        ++next;
    if (next < text.size() && (text[next] == ';' || text[next] == ','))
        text.erase(end, next - end);
    else if (next == end && next < text.size())
        text.insert(end, 1, ' ');
    std::size_t start = mark;
    while (start > 0 && Base::isBlankInLine(static_cast<unsigned char>(text[start - 1])))
        --start;
    if (start > 0 && Base::isNameChar(static_cast<unsigned char>(text[start - 1])))
        text.erase(start, mark - start);
    else if (start == mark && (mark == 0 || text[mark - 1] != '\n'))
        text.insert(mark, 1, ' ');
}

} // namespace

void CppFormatter::emitFunctionHead(Cpp::FunctionDeclNode& declaration, int& column)
{
    flushPendingWhiteSpace(declaration);
    column = indentColumns_.top();
    const bool templateColumn = takeTemplateColumn(column);
    // What stands before the head on its line (a comment: "/* static */
    // int count()") starts the declaration: the body is placed by the
    // line's start, not by the type after the comment.
    const int lineStartColumn = !templateColumn && output_.column() > 0 ? startColumn(indentWidth()) : -1;
    Cpp::FunctionHeadNode* head = declaration.head();
    if (head == nullptr)
        return;

    const bool hasBody = declaration.body() != nullptr;
    const bool namesAligned = style_.flag(OptionKey::ALIGN_FN_DECL_NAMES_LEFT)
        || (style_.flag(OptionKey::ALIGN_CLASS_MEMBER_NAMES_LEFT) && inClassBody_);
    if (const Cpp::IdNode* id = head->id())
    {
        const Cpp::FunctionReturnNode* returnType = head->returnType();
        if (returnType != nullptr)
            copyUpTo(returnType->getStart());
        const int textColumn = input_.displayColumn();
        std::string text = readUpTo(id->getStart());
        // Name lines before the type ("BOOL " / "WINAPI") keep their lines,
        // not the author's blanks at their ends.
        trimBlanksEndingLines(text);

        // A return type ending in '*' or '&' is laid out as a type, so
        // that its anchor places the mark.
        const bool anchored = returnType != nullptr && (endsWithAsterisk(text) || endsWithAmpersand(text));
        const bool laidOut = anchored && !style_.flag(OptionKey::FN_DO_NOT_FORMAT);
        if (laidOut)
        {
            const WhiteSpaceValue& typeWhiteSpace =
                hasBody ? ws(OptionKey::WS_AFTER_FN_DEFN_RETURN_TYPE)
                    : (namesAligned ? EMPTY_WS : ws(OptionKey::WS_AFTER_FN_DECL_RETURN_TYPE));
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
                column = writeHeadText(text, textColumn, writeFirstChar, laidOut, column);
            }
            else
            {
                output_ << text;
            }
            writeNameColumn(functionNameOffsets_, declaration, tail, hangs);
        }
        else if (!hasBody)
        {
            if (returnType != nullptr && !anchored && ws(OptionKey::WS_AFTER_FN_DECL_RETURN_TYPE).isSet())
                replaceTrailingWhiteSpace(text, ws(OptionKey::WS_AFTER_FN_DECL_RETURN_TYPE).text());
            if (returnType != nullptr)
                column = writeHeadText(text, textColumn, writeFirstChar && !anchored, laidOut, column);
            else
                output_ << text;
        }
        else
        {
            // A '*' or '&' that its anchor binds to the name ends the laid-out
            // text, which already holds the type-to-name white space before
            // it: the key's white space would come between mark and name.
            if (returnType != nullptr && ws(OptionKey::WS_AFTER_FN_DEFN_RETURN_TYPE).isSet()
                && !(laidOut && marksBindToName(text)))
                replaceTrailingWhiteSpace(text, ws(OptionKey::WS_AFTER_FN_DEFN_RETURN_TYPE).text());
            if (returnType != nullptr)
                column = writeHeadText(text, textColumn, writeFirstChar, laidOut, column);
            else
                output_ << text;
        }

        std::string name = withOperatorSymbolJoined(readThrough(id->getEnd()));
        const int nameColumn = writeThroughFirstNonBlank(output_, name);
        if (returnType == nullptr && !templateColumn)
            column = startColumn(nameColumn);
        if (lineStartColumn >= 0)
            column = lineStartColumn;
        output_ << name;
    }

    ScopedIndent headColumn(indentColumns_, column);
    if (const Cpp::ParameterListNode* parameters = head->parameters())
    {
        const int textColumn = input_.displayColumn();
        std::string text = readUpTo(parameters->getStart());
        // A comment or preprocessor line between the name and the list
        // ("void f" / "#ifdef A" / "(int);") keeps its line; a preprocessor
        // line is placed as every one is.
        if (ws(OptionKey::WS_AFTER_FN_NAME).isSet() && !containsCommentOrDirective(text))
        {
            trimWhiteSpace(text);
            writeKeepingBlanks(ws(OptionKey::WS_AFTER_FN_NAME).text());
        }
        exprFormatter_.writeGap(text, textColumn, output_);
        emitParameterList(*parameters, ws(OptionKey::WS_AFTER_FN_OPEN_PAREN), ws(OptionKey::WS_BEFORE_FN_COMMA),
                          ws(OptionKey::WS_BETWEEN_FN_PARAMS),
                          ws(OptionKey::WS_BEFORE_FN_CLOSE_PAREN));
    }
    // The closing parenthesis and what follows it in the head: qualifiers,
    // exception specification, trailing specifiers, pure specifier. A
    // trailing return type ("-> Node*") is a type: its '*' or '&' is no
    // operator; nor is a ref-qualifier (see bindRefQualifier).
    const Cpp::TextNode* qualifiers = head->qualifiers();
    const bool refQualified = qualifiers != nullptr && qualifiers->text().find('&') != std::string::npos;
    const int restColumn = input_.displayColumn();
    const std::string rest = readThrough(head->getEnd());
    // A specifier the author put on a line of its own ("void f() const" /
    // "noexcept") continues the head: one continuation indent in from the
    // head's column, not where a statement would stand.
    const WhiteSpaceValue& wrapIndent = indentation(OptionKey::WRAP_INDENT);
    ScopedIndentString continuation(output_, containsNewline(rest) && wrapIndent.isSet()
                                                 ? indentString(output_, column) + wrapIndent.text()
                                                 : output_.indent());
    std::string laidOut = rest.find("->") == std::string::npos ? format(rest, restColumn)
                                                               : formatAsType(rest, EMPTY_WS, restColumn);
    if (refQualified && !containsCommentOrDirective(rest))
        bindRefQualifier(laidOut);
    writeVerbatim(laidOut);
}

// Writes the head text before a function's name, which began at display
// column textColumn in the input, and returns the declaration's column:
// that of the text's first character when writeFirstChar holds, else
// column unchanged. A block comment over lines in text as the author wrote
// it keeps its later lines against its first, as one between a variable's
// type and name does: dropping their blanks would leave them where a
// second run, finding the text laid out otherwise, moves them.
int CppFormatter::writeHeadText(std::string& text, int textColumn, bool writeFirstChar, bool laidOut, int column)
{
    int restColumn = textColumn;
    if (writeFirstChar && !text.empty())
    {
        // The first character other than white space is one column wide.
        restColumn = columnOfFirstChar(text, textColumn, tabSize()) + 1;
        column = writeStartOf(text, laidOut);
    }
    if (laidOut)
        output_ << text;
    else
        exprFormatter_.writeGap(text, restColumn, output_);
    return column;
}

void CppFormatter::emit(Cpp::FunctionDeclNode& node)
{
    int column = 0;
    emitFunctionHead(node, column);
    ScopedIndent declarationColumn(indentColumns_, column);
    if (Cpp::BlockNode* body = node.body())
    {
        const bool tryBlock = opensFunctionTryBlock(&node);
        push(ws(tryBlock ? OptionKey::WS_BEFORE_CS_OPEN_BRACE : OptionKey::WS_BEFORE_FN_OPEN_BRACE));
        emitFunctionBody(*body, tryBlock, column);
    }
}

void CppFormatter::emitFunctionBody(Cpp::BlockNode& body, bool tryBlock, int column)
{
    if (!tryBlock)
    {
        emitBracedBody(body, indentation(OptionKey::INDENT_FN_CONTENT), ws(OptionKey::WS_AFTER_FN_OPEN_BRACE),
                       ws(OptionKey::WS_BEFORE_FN_CLOSE_BRACE));
        return;
    }
    // A function-try-block: the body and the handlers after it are laid out
    // as the blocks of a try statement that stands at the head's column.
    emitBracedBody(body, indentation(OptionKey::INDENT_CS_CONTENT), ws(OptionKey::WS_AFTER_CS_OPEN_BRACE),
                   ws(OptionKey::WS_BEFORE_CS_CLOSE_BRACE));
    // Handlers copied as they stand (a line splice in a handler's head)
    // take no white space or column from here.
    if (isHandlerChain(nextChild_) && !(root_ != nullptr && isCopiedAsItStands(*nextChild_, *root_)))
    {
        push(ws(OptionKey::WS_BETWEEN_CS));
        handlersColumn_ = column;
    }
}

void CppFormatter::emit(Cpp::CtorDeclNode& node)
{
    int column = 0;
    emitFunctionHead(node, column);
    ScopedIndent declarationColumn(indentColumns_, column);
    Cpp::InitializerListNode* initializers = node.initializers();
    Cpp::BlockNode* body = node.body();
    const bool tryBlock = opensFunctionTryBlock(&node);
    if (initializers != nullptr && ws(OptionKey::WS_BEFORE_CLASS_INIT_LIST).isSet())
        push(ws(OptionKey::WS_BEFORE_CLASS_INIT_LIST));
    else if (initializers != nullptr || body != nullptr)
        push(ws(tryBlock ? OptionKey::WS_BEFORE_CS_OPEN_BRACE : OptionKey::WS_BEFORE_FN_OPEN_BRACE));

    if (initializers != nullptr)
    {
        initializers->accept(*this);
        if (body != nullptr)
            push(ws(OptionKey::WS_AFTER_CLASS_INIT_LIST));
    }
    if (body != nullptr)
        emitFunctionBody(*body, tryBlock, column);
}

void CppFormatter::emit(Cpp::InitializerListNode& node)
{
    const int count = node.childCount();
    const int textColumn = input_.displayColumn();
    std::string text = count > 0 ? readUpTo(node.child(0)->getStart()) : std::string();
    WhiteSpaceValue before = EMPTY_WS;
    if ((ws(OptionKey::WS_BEFORE_FN_OPEN_BRACE).isSet() || ws(OptionKey::WS_BEFORE_CLASS_INIT_LIST).isSet())
        && !pendingWhiteSpace_.empty())
    {
        before = WhiteSpaceValue(true, pendingWhiteSpace_.top());
        pendingWhiteSpace_.pop();
    }
    writeListColon(text, textColumn, before, ws(OptionKey::WS_BEFORE_CLASS_INITS));
    emitList(node, ws(OptionKey::WS_BEFORE_CLASS_INITS_COMMA), ws(OptionKey::WS_BETWEEN_CLASS_INITS), EMPTY_WS,
             leadingCommentWidth(text));
}

void CppFormatter::emit(Cpp::InitializerNode& node)
{
    // Laid out where it goes: a preprocessor line inside its parentheses
    // keeps its place, and the arguments after one stand where the layout
    // put them.
    writeKeepingLaterLines(node.getEnd(), [this](const std::string& text, int textColumn, const IndentSettings& at) {
        return exprFormatter_.formatAsType(text, at, EMPTY_WS, textColumn);
    });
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
