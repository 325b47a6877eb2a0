// The line wrapper's visits of the scopes that hold declarations:
// namespaces, classes with their heads, base clauses and bodies,
// enumerations and linkage blocks. A scope on a long line fixes its base
// column and lets its body write the members under its content
// indentation; the members rewrite what lies on long lines. A base-clause
// list and an enumerator list are rewrapped here.

#include "Vantle_CppLineWrapper.h"

#include "Cpp_BaseClauseListNode.h"
#include "Cpp_BaseClauseNode.h"
#include "Cpp_ClassBodyNode.h"
#include "Cpp_ClassDeclNode.h"
#include "Cpp_ClassHeadNode.h"
#include "Cpp_ClassNameNode.h"
#include "Cpp_EnumBodyNode.h"
#include "Cpp_EnumDeclNode.h"
#include "Cpp_EnumHeadNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_LinkageBlockBodyNode.h"
#include "Cpp_LinkageBlockNode.h"
#include "Cpp_NamespaceBodyNode.h"
#include "Cpp_NamespaceDeclNode.h"
#include "Cpp_NamespaceHeadNode.h"
#include "Cpp_TokenKind.h"
#include "CppFormatterHelpers.h"
#include "EngineText.h"
#include "KeepBlanks.h"
#include "NodePredicates.h"
#include "ScopedIndent.h"
#include "ScopedIndentString.h"
#include "ScopedKeepBlanks.h"
#include "StringEdits.h"
#include "WhiteSpaceEdits.h"

namespace Vantle {

// Namespaces, enumerations and linkage blocks ---------------------------------

void CppLineWrapper::emitScope(Cpp::SyntaxNode& node, Cpp::SyntaxNode* head, Cpp::SyntaxNode* body)
{
    if (!isOnLongLine(node))
    {
        copySourceThrough(node.getEnd());
        return;
    }
    int base = indentStack_.top();
    if (head != nullptr)
    {
        base = copyThroughStartOf(*head);
        head->accept(*this);
    }
    if (body != nullptr)
    {
        ScopedIndent scope(indentStack_, base);
        body->accept(*this);
    }
}

void CppLineWrapper::emit(Cpp::NamespaceDeclNode& node)
{
    emitScope(node, node.head(), node.body());
}

void CppLineWrapper::emit(Cpp::EnumDeclNode& node)
{
    emitScope(node, node.head(), node.body());
}

void CppLineWrapper::emit(Cpp::LinkageBlockNode& node)
{
    emitScope(node, node.expr(), node.body());
}

void CppLineWrapper::emit(Cpp::NamespaceBodyNode& node)
{
    if (isOnLongLine(node))
        emitBody(node, indentation(OptionKey::INDENT_NS_CONTENT));
    else
        copySourceThrough(node.getEnd());
}

void CppLineWrapper::emit(Cpp::LinkageBlockBodyNode& node)
{
    if (isOnLongLine(node))
        emitBody(node, indentation(OptionKey::GLOBAL_INDENT_CONTENT));
    else
        copySourceThrough(node.getEnd());
}

// Classes ---------------------------------------------------------------------

void CppLineWrapper::emit(Cpp::ClassDeclNode& node)
{
    int base = indentStack_.top();
    const bool fromTemplate = takeTemplateColumn();
    if (!isOnLongLine(node))
    {
        copySourceThrough(node.getEnd());
        return;
    }
    if (Cpp::ClassHeadNode* head = node.head())
    {
        if (!fromTemplate)
            base = copyThroughStartOf(*head);
        head->accept(*this);
    }
    if (Cpp::ClassBodyNode* body = node.body())
    {
        ScopedIndent scope(indentStack_, base);
        body->accept(*this);
    }
}

void CppLineWrapper::emit(Cpp::ClassHeadNode& node)
{
    if (!isOnLongLine(node))
    {
        copySourceThrough(node.getEnd());
        return;
    }
    if (Cpp::ClassNameNode* name = node.name())
        name->accept(*this);
    if (Cpp::BaseClauseListNode* bases = node.baseClauses())
        bases->accept(*this);
}

void CppLineWrapper::emit(Cpp::BaseClauseListNode& node)
{
    if (!isOnLongLine(node))
    {
        copySourceThrough(node.getEnd());
        return;
    }
    // While the head is written the top of the indent stack is still the
    // enclosing scope's base column: continuation lines start from there.
    std::string colon = readUpTo(node.getStart());
    if (firstBaseClauseFits(node, colon))
        writeSource(colon);
    else
    {
        // The ":" starts a continuation line of its own, one WRAP_INDENT
        // deeper than the head, where the first base clause has room.
        output_ << Verbatim("\n" + output_.indent() + exprLineWrapper_.wrapIndent().text() + Base::trimLeft(colon));
    }
    const WhiteSpaceValue& between =
        style_->flag(OptionKey::ALIGN_BASE_CLAUSES_LEFT) ? NEWLINE_WS : ws(OptionKey::WS_BETWEEN_BASE_CLAUSES);
    wrapCommaList(node, ws(OptionKey::WS_BEFORE_BASE_CLAUSES_COMMA), between, CommaList::baseClauses);
}

bool CppLineWrapper::firstBaseClauseFits(const Cpp::BaseClauseListNode& list, const std::string& colon) const
{
    // Only a plain ":" between blanks moves; so it never does without a
    // WRAP_INDENT to set it apart from the head.
    std::string mark = colon;
    if (exprLineWrapper_.wrapIndent().text().empty() || Base::trimLeft(Base::trimRight(mark)) != ":")
        return true;
    const Cpp::SyntaxNode* first = list.child(0);
    if (first->getStart().line() != first->getEnd().line())
        return true;
    // The clause's width, with the "," after it when more follow, or what
    // follows the list on its line (an attached "{") when none does.
    const int width = first->getEnd().column() - first->getStart().column() + 1;
    const std::string after = list.childCount() > 1 ? std::string(",") : restOfLineFrom(first->getEnd());
    return columnAfter(after, columnAfter(colon, output_.column(), tabSize()) + width, tabSize()) <= rightMargin();
}

void CppLineWrapper::emit(Cpp::BaseClauseNode& node)
{
    copyPlainlyThrough(node.getEnd());
}

void CppLineWrapper::emit(Cpp::ClassBodyNode& node)
{
    if (isOnLongLine(node))
        emitBody(node, indentation(OptionKey::INDENT_CLASS_CONTENT));
    else
        copySourceThrough(node.getEnd());
}

// Enumerations ----------------------------------------------------------------

void CppLineWrapper::emit(Cpp::EnumBodyNode& node)
{
    if (node.childCount() == 0 || !isOnLongLine(node) || holdsRegion(node))
    {
        copySourceThrough(node.getEnd());
        return;
    }
    if (holdsLineBreak(ws(OptionKey::WS_BEFORE_ENUM_COMMA)) || holdsLineBreak(ws(OptionKey::WS_BETWEEN_ENUM_ELEMENTS)))
    {
        // The scheme puts each enumerator on a line of its own, which the
        // wrapper keeps.
        copySourceThroughTokenAt(node.getStart());
        emitElementsOnTheirLines(node);
        copySourceThrough(node.getEnd());
        return;
    }
    if (style_->number(OptionKey::WRAP_STYLE) == 0)
    {
        copySourceThrough(node.getEnd());
        return;
    }
    copySourceThroughTokenAt(node.getStart());
    const int base = indentStack_.top();
    const Cpp::SyntaxNode* first = node.child(0);
    const Cpp::SyntaxNode* last = node.child(node.childCount() - 1);

    // The enumerators are laid out apart and written as they come back,
    // past the output's indenting layer: when they start a line, their
    // indentation is written here.
    const std::string contentIndent = indentString(output_, base) + indentation(OptionKey::INDENT_ENUM_CONTENT).text();
    std::string afterBrace = readUpTo(first->getStart());
    if (ws(OptionKey::WS_AFTER_ENUM_OPEN_BRACE).isSet() && !isPreprocDirective(first)
        && !breaksBeforeTrailingComment(ws(OptionKey::WS_AFTER_ENUM_OPEN_BRACE), node))
    {
        output_ << KeepBlanks(replaceLeadingWhiteSpace(afterBrace, ws(OptionKey::WS_AFTER_ENUM_OPEN_BRACE).text()));
        if (output_.column() == 0)
            writeLaidOut(contentIndent);
    }
    else
        writeSource(afterBrace);

    // The enumerators are laid out on a stream of their own that continues
    // where the output stands.
    Pellam::OIndentStream side(snapshot());
    const std::string elements = readThrough(last->getEnd());
    {
        ScopedKeepBlanks keep(side, false);
        ScopedIndentString indent(side, contentIndent);
        const IndentSettings settings(side);
        std::string aligned = elements;
        if (ws(OptionKey::WS_BEFORE_ENUM_COMMA).isSet() || ws(OptionKey::WS_BETWEEN_ENUM_ELEMENTS).isSet())
            aligned = exprFormatter_.formatAlignedList(elements, Cpp::Comma, ws(OptionKey::WS_BEFORE_ENUM_COMMA),
                                                       ws(OptionKey::WS_BETWEEN_ENUM_ELEMENTS), settings);
        side << Verbatim(exprLineWrapper_.wrapList(aligned, settings,
                                                   indentation(OptionKey::INDENT_ENUM_CONTENT).isSet()));
    }

    std::string beforeBrace = readUpTo(node.getEnd());
    const bool dropBeforeBrace =
        ws(OptionKey::WS_BEFORE_ENUM_CLOSE_BRACE).isSet() && (isLineCommentNode(last) || isPreprocDirective(last));
    if (dropBeforeBrace)
        beforeBrace.clear();
    else if (ws(OptionKey::WS_BEFORE_ENUM_CLOSE_BRACE).isSet())
        replaceTrailingWhiteSpace(beforeBrace, ws(OptionKey::WS_BEFORE_ENUM_CLOSE_BRACE).text());
    writeUnlessLonger(elements, side.str(), beforeBrace);
    if (ws(OptionKey::WS_BEFORE_ENUM_CLOSE_BRACE).isSet())
        output_ << KeepBlanks(beforeBrace);
    else
        output_ << beforeBrace;
    copyPlainlyThrough(node.getEnd());
}

} // namespace Vantle
