// Namespaces and classes: heads, braces, base clauses and access labels.

#include "Vantle_CppFormatter.h"

#include "CharClass.h"
#include "Cpp_AccessSpecNode.h"
#include "Cpp_BaseClauseListNode.h"
#include "Cpp_BaseClauseNode.h"
#include "Cpp_ClassBodyNode.h"
#include "Cpp_ClassDeclNode.h"
#include "Cpp_ClassHeadNode.h"
#include "Cpp_ClassNameNode.h"
#include "Cpp_NamespaceBodyNode.h"
#include "Cpp_NamespaceDeclNode.h"
#include "Cpp_NamespaceHeadNode.h"
#include "Cpp_TokenKind.h"
#include "CppFormatterHelpers.h"
#include "EngineText.h"
#include "IndentSettings.h"
#include "NodePredicates.h"
#include "ScopedIndent.h"
#include "ScopedIndentString.h"
#include "ScopedKeepBlanks.h"
#include "ScopedSwap.h"
#include "TextPredicates.h"
#include "WhiteSpaceEdits.h"

#include <algorithm>
#include <memory>

namespace Vantle {

void CppFormatter::emit(Cpp::NamespaceDeclNode& node)
{
    flushPendingWhiteSpace(node);
    Cpp::NamespaceHeadNode* head = node.head();
    Cpp::NamespaceBodyNode* body = node.body();
    if (head == nullptr)
    {
        if (body != nullptr)
            body->accept(*this);
        return;
    }
    copyThrough(head->getStart());
    ScopedIndent column(indentColumns_, startColumn(lastColumn(output_.column())));
    head->accept(*this);
    if (body != nullptr)
    {
        push(ws(OptionKey::WS_BEFORE_NS_OPEN_BRACE));
        body->accept(*this);
    }
}

void CppFormatter::emit(Cpp::NamespaceHeadNode& node)
{
    copyThrough(node.getEnd());
}

namespace {

// A namespace often spans a whole file; the author's one empty line after
// its opening brace or before its closing one sets it off and stays.
WhiteSpaceValue withAuthorsEmptyLine(const WhiteSpaceValue& value, bool emptyLineWritten, bool atEnd)
{
    if (!emptyLineWritten || !value.isSet() || !containsNewline(value.text()))
        return value;
    return WhiteSpaceValue(true, atEnd ? "\n" + value.text() : value.text() + "\n");
}

} // namespace

void CppFormatter::emit(Cpp::NamespaceBodyNode& node)
{
    const int count = node.childCount();
    const bool braced = hasBraces(node) && count > 0;
    const Cpp::SyntaxNode* last = braced ? node.child(count - 1) : nullptr;
    const bool emptyLineAfterOpen = braced && node.child(0)->getStart().line() - node.getStart().line() >= 2;
    const bool emptyLineBeforeClose =
        braced && !endsWithLineTokenNode(last) && node.getEnd().line() - last->getEnd().line() >= 2;
    emitBracedBody(node, indentation(OptionKey::INDENT_NS_CONTENT),
                   withAuthorsEmptyLine(ws(OptionKey::WS_AFTER_NS_OPEN_BRACE), emptyLineAfterOpen, false),
                   withAuthorsEmptyLine(ws(OptionKey::WS_BEFORE_NS_CLOSE_BRACE), emptyLineBeforeClose, true));
}

void CppFormatter::emit(Cpp::ClassDeclNode& node)
{
    flushPendingWhiteSpace(node);
    int column = indentColumns_.top();
    int inputColumn = -1;
    const bool templateColumn = takeTemplateColumn(column);
    Cpp::ClassHeadNode* head = node.head();
    Cpp::ClassBodyNode* body = node.body();
    if (head != nullptr)
    {
        if (!templateColumn)
        {
            copyThrough(head->getStart());
            column = startColumn(lastColumn(output_.column()));
            inputColumn = lastColumn(input_.displayColumn());
        }
        head->accept(*this);
        // A body that a macro's call opens, "DECLARE_MASTER(Head)" /
        // "public:", has no brace to place: its first member keeps its
        // line.
        if (body != nullptr && hasBraces(*body))
            push(ws(OptionKey::WS_BEFORE_CLASS_OPEN_BRACE));
    }
    ScopedIndent declarationColumn(indentColumns_, column);
    if (body != nullptr)
    {
        body->accept(*this);
        afterClassBodyDecl_ = classBodyEndsDecl(node);
        classDeclColumn_ = column;
        classDeclInputColumn_ = inputColumn;
    }
}

void CppFormatter::writeListColon(const std::string& text, int textColumn, const WhiteSpaceValue& before,
                                  const WhiteSpaceValue& afterColon)
{
    // The list's own ':', not one in a comment or a preprocessor line
    // around it ("A() : // init: all").
    const std::string::size_type colon = firstTokenAtDepthZero(text, {Cpp::Colon});
    const std::string::size_type lineEnd =
        colon == std::string::npos || colon == 0 ? std::string::npos : text.find_last_not_of(" \t\v\f\r", colon - 1);
    if (lineEnd == std::string::npos || !endsWithLineToken(text.substr(0, lineEnd + 1)))
    {
        writeColonAndAfter(exprFormatter_.formatList(text, Cpp::Colon, before, afterColon, IndentSettings(output_)),
                           afterColon);
        return;
    }
    // A preprocessor line or a "//" comment before the ':' ("#ifdef
    // USE_MDI" / ": wxMDIParentFrame(...)") has ended the line: the ':'
    // starts the next one, a continuation of the head, indented as the
    // scheme indents a list on a line of its own, or else by the wrap
    // indent.
    std::string gap = text.substr(0, lineEnd + 1);
    exprFormatter_.writeGap(trimBlanksEndingFirstLine(gap), textColumn, output_);
    const std::string::size_type lineBreak = before.isSet() ? before.text().rfind('\n') : std::string::npos;
    {
        ScopedKeepBlanks keep(output_, true);
        output_ << (lineBreak != std::string::npos ? before.text().substr(lineBreak + 1)
                                                   : indentation(OptionKey::WRAP_INDENT).text());
    }
    writeColonAndAfter(exprFormatter_.formatList(text.substr(colon), Cpp::Colon, EMPTY_WS, afterColon,
                                                 IndentSettings(output_)),
                       afterColon);
}

void CppFormatter::writeColonAndAfter(const std::string& laidOut, const WhiteSpaceValue& afterColon)
{
    const std::string::size_type colon = firstTokenAtDepthZero(laidOut, {Cpp::Colon});
    if (colon == std::string::npos)
    {
        writeVerbatim(laidOut);
        return;
    }
    writeVerbatim(laidOut.substr(0, colon));
    const int colonColumn = output_.column();
    writeVerbatim(laidOut.substr(colon));
    // A comment or a preprocessor line after the ':' has ended the line:
    // the first element stands where it would behind the ':', as the later
    // ones line up.
    if (output_.column() == 0 && !(afterColon.isSet() && containsNewline(afterColon.text())))
    {
        const int afterWidth = afterColon.isSet() ? static_cast<int>(afterColon.text().size()) : 0;
        ScopedKeepBlanks keep(output_, true);
        output_ << indentString(output_, colonColumn + 1 + afterWidth);
    }
}

std::string CppFormatter::layOutMarksAfterBody(const std::string& text)
{
    // Laid out behind a stand-in word for the body, which is then taken off
    // again: the marks take the scheme's anchor, as in "S* p" or "S *p".
    const std::string typeWord = "T";
    std::string laidOut = formatAsType(typeWord + text, ws(OptionKey::WS_AFTER_DD_TYPE_ID));
    return laidOut.compare(0, typeWord.size(), typeWord) == 0 ? laidOut.substr(typeWord.size()) : text;
}

void CppFormatter::emit(Cpp::ClassHeadNode& node)
{
    if (node.name() != nullptr)
        node.name()->accept(*this);
    if (Cpp::BaseClauseListNode* baseClauses = node.baseClauses())
    {
        push(ws(OptionKey::WS_AFTER_CLASS_NAME));
        baseClauses->accept(*this);
    }
}

void CppFormatter::emit(Cpp::ClassNameNode& node)
{
    copyThrough(node.getEnd());
}

void CppFormatter::emit(Cpp::ClassBodyNode& node)
{
    flushPendingWhiteSpace(node);
    bool inBody = true;
    ScopedSwap classBody(inClassBody_, inBody);
    emitBracedBody(node, indentation(OptionKey::INDENT_CLASS_CONTENT), ws(OptionKey::WS_AFTER_CLASS_OPEN_BRACE),
                   ws(OptionKey::WS_BEFORE_CLASS_CLOSE_BRACE));
}

void CppFormatter::emit(Cpp::BaseClauseListNode& node)
{
    // The ':' and the white space around it; the class head's pending
    // white space goes before the ':'.
    const int textColumn = input_.displayColumn();
    std::string text = node.childCount() > 0 ? readUpTo(node.child(0)->getStart()) : std::string();
    WhiteSpaceValue before = EMPTY_WS;
    if (!pendingWhiteSpace_.empty())
    {
        before = WhiteSpaceValue(true, pendingWhiteSpace_.top());
        pendingWhiteSpace_.pop();
    }
    writeListColon(text, textColumn, before, ws(OptionKey::WS_BEFORE_BASE_CLAUSES));
    const WhiteSpaceValue& between =
        style_.flag(OptionKey::ALIGN_BASE_CLAUSES_LEFT) ? NEWLINE_WS : ws(OptionKey::WS_BETWEEN_BASE_CLAUSES);
    emitList(node, ws(OptionKey::WS_BEFORE_BASE_CLAUSES_COMMA), between, EMPTY_WS, leadingCommentWidth(text));
}

void CppFormatter::emit(Cpp::BaseClauseNode& node)
{
    // A clause stands on one line, as a wrapped one came from it: the
    // wrapper breaks one that is too long anew on every run. The white
    // space before it is the list's.
    std::string text = readThrough(node.getEnd());
    const std::string::size_type first = std::min(firstNonWhiteSpace(text), text.size());
    std::string clause = text.substr(first);
    joinLinesUnlessLineToken(clause);
    output_ << formatAsType(text.substr(0, first) + clause, ws(OptionKey::WS_AFTER_PARAM_TYPE_ID));
}

void CppFormatter::emit(Cpp::AccessSpecNode& node)
{
    const char before = lastInputChar_;
    std::string text = readUpTo(node.getStart());
    // The configured white space takes the place of the white space before
    // the label only: a ';' or a comment there stays. A label that opens
    // the body, after the brace or a comment beside it, keeps the white
    // space after the brace.
    if (ws(OptionKey::WS_BEFORE_ACCESS_SPECS).isSet() && previousChild_ != nullptr && previousChild_ != braceComment_)
    {
        std::string whiteSpace = ws(OptionKey::WS_BEFORE_ACCESS_SPECS).text();
        // A comment or directive already ended the line. One on a line of
        // its own belongs with the label: no empty line comes between them.
        // One behind a member ends that member's line, whose line end then
        // stands for the first line break of the value, so that the label
        // gets the same empty lines as after any other member.
        const bool lineEnded = endsWithLineToken(text) || (Base::isWhiteSpaceOnly(text) && endsWithLineTokenNode(previousChild_));
        // A block comment that starts a line belongs with the label too:
        // one line break puts the label on the next line.
        const bool commentAlone = !lineEnded && isCommentNode(previousChild_) && !previousChildTrails_
                                  && Base::isWhiteSpaceOnly(text);
        const std::string::size_type firstLineBreak = whiteSpace.find('\n');
        if (lineEnded && previousChildTrails_ && firstLineBreak != std::string::npos)
        {
            whiteSpace.erase(firstLineBreak, 1);
        }
        else if (lineEnded)
        {
            eraseAll(whiteSpace, '\n');
        }
        else if (commentAlone && firstLineBreak != std::string::npos)
        {
            eraseAll(whiteSpace, '\n');
            whiteSpace.insert(firstLineBreak, 1, '\n');
        }
        writeKeepingBlanks(keptApart(replaceTrailingWhiteSpace(text, whiteSpace), before));
    }
    else
    {
        output_ << text;
    }

    const std::string label = readThrough(node.getEnd());
    {
        const std::string labelIndentText = indentation(OptionKey::INDENT_ACCESS_SPEC_LABEL).text();
        ScopedIndentString labelIndent(output_, indentString(output_, indentColumns_.top()) + labelIndentText);
        output_ << label;
    }
    markLeadLine();
}

} // namespace Vantle
