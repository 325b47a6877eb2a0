// The line wrapper's visits of what stands inside bodies: block statements,
// control statements with their conditions and for heads, expression
// statements, comments and preprocessor directives.

#include "Vantle_CppLineWrapper.h"

#include "CppFormatterHelpers.h"
#include "Cpp_BlockNode.h"
#include "Cpp_CommentNode.h"
#include "Cpp_CtrlStmtNode.h"
#include "Cpp_CtrlSubStmtHeadNode.h"
#include "Cpp_CtrlSubStmtNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_KeywordNode.h"
#include "Cpp_ParserHelpers.h"
#include "Cpp_PreprocDirectiveNode.h"
#include "Cpp_TokenKind.h"
#include "EngineText.h"
#include "KeepBlanks.h"
#include "ScopedIndent.h"
#include "ScopedIndentString.h"
#include "ScopedKeepBlanks.h"
#include "Vantle_ExprWrapText.h"
#include "WhiteSpaceEdits.h"

#include <algorithm>

namespace Vantle {

namespace {

int keywordKind(const Cpp::CtrlSubStmtNode& part)
{
    const Cpp::CtrlSubStmtHeadNode* head = part.head();
    if (head == nullptr || head->keyword() == nullptr)
        return Cpp::EndOfInput;
    return head->keyword()->kind();
}

// An "else" whose body is nothing but an "if" statement: the "else if" of
// a chain.
bool isElseIf(const Cpp::CtrlSubStmtNode& part)
{
    const Cpp::BlockNode* body = part.body();
    if (keywordKind(part) != Cpp::KwElse || body == nullptr || body->childCount() != 1)
        return false;
    const auto* statement = dynamic_cast<const Cpp::CtrlStmtNode*>(body->child(0));
    if (statement == nullptr || statement->childCount() == 0)
        return false;
    const auto* first = dynamic_cast<const Cpp::CtrlSubStmtNode*>(statement->child(0));
    return first != nullptr && first->getStart() == body->getStart() && keywordKind(*first) == Cpp::KwIf;
}

} // namespace

// Block statements --------------------------------------------------------------

void CppLineWrapper::emit(Cpp::BlockNode& node)
{
    if (!isOnLongLine(node))
    {
        copySourceThrough(node.getEnd());
        return;
    }
    // The block's statements are indented from the current indentation.
    ScopedIndent scope(indentStack_, columnAfter(output_.indent(), 0, tabSize()));
    emitBody(node, indentation(OptionKey::GLOBAL_INDENT_CONTENT));
}

// Control statements ----------------------------------------------------------

void CppLineWrapper::emit(Cpp::CtrlStmtNode& node)
{
    // The inner "if" of an "else if" continues the outer statement: it keeps
    // the outer base column.
    const bool continuesChain = elseIfChain_;
    if (!isOnLongLine(node) || node.childCount() == 0)
    {
        elseIfChain_ = false;
        copySourceThrough(node.getEnd());
        return;
    }
    int base = indentStack_.top();
    if (continuesChain)
        copySourceUpTo(node.getStart());
    else
        base = copyThroughStartOf(node);
    ScopedIndent scope(indentStack_, base);
    for (Cpp::SyntaxNode* child : node)
        child->accept(*this);
}

void CppLineWrapper::emit(Cpp::CtrlSubStmtNode& node)
{
    // The first part of the inner "if" of an "else if" ends the chain's
    // special case, whether it is rewritten or not.
    const bool chainWasOpen = elseIfChain_;
    elseIfChain_ = false;
    if (!isOnLongLine(node))
    {
        copySourceThrough(node.getEnd());
        return;
    }
    const bool elseIf = !chainWasOpen && isElseIf(node);
    if (Cpp::CtrlSubStmtHeadNode* head = node.head())
        head->accept(*this);
    Cpp::BlockNode* body = node.body();
    if (body == nullptr)
        return;
    if (elseIf)
    {
        // The inner statement stands on the "else" line and is measured
        // from the outer statement's column.
        elseIfChain_ = true;
        emitBody(*body, WhiteSpaceValue(!output_.indent().empty() || !output_.keepLeadingBlanks(), ""));
        elseIfChain_ = false;
    }
    else
        emitBody(*body, indentation(keywordKind(node) == Cpp::KwSwitch ? OptionKey::INDENT_CS_CASE_CONTENT
                                                                       : OptionKey::INDENT_CS_CONTENT));
}

void CppLineWrapper::emit(Cpp::CtrlSubStmtHeadNode& node)
{
    if (!isExpressionOnLongLine(node))
    {
        copySourceThrough(node.getEnd());
        return;
    }
    int kind = Cpp::EndOfInput;
    if (Cpp::KeywordNode* keyword = node.keyword())
    {
        kind = keyword->kind();
        keyword->accept(*this);
    }
    if (const Cpp::ExprNode* condition = node.expr())
        wrapCondition(*condition, kind);
    copySourceThrough(node.getEnd());
}

void CppLineWrapper::wrapCondition(const Cpp::ExprNode& condition, int keywordKind)
{
    ScopedIndentString noIndent(output_, "");
    ScopedKeepBlanks keep(output_, true);
    if (ws(OptionKey::WS_AFTER_CS_KEY).isSet())
    {
        std::string afterKeyword = readUpTo(condition.getStart());
        output_ << KeepBlanks(replaceSurroundingWhiteSpace(afterKeyword, "", ws(OptionKey::WS_AFTER_CS_KEY).text()));
    }
    copyPlainlyUpTo(condition.getStart());
    std::string inner = readThrough(condition.getEnd());
    std::string opening;
    std::string closing;
    splitParenthesized(inner, opening, closing);
    output_ << opening;
    const int innerColumn = output_.column();
    // Continuation lines stand deeper than the body below the head, at a
    // second indentation level at least, so that the condition's end and
    // the body's first statement are told apart; those of their own (after
    // an "=", a call's arguments) are indented from the body's column.
    const int indentWidth = columnAfter(indentation(OptionKey::INDENT_CS_CONTENT).text(), 0, tabSize());
    const int bodyColumn = indentStack_.top() + indentWidth;
    const int deeperColumn = bodyColumn + std::max(indentWidth, 1);
    // What stays on the condition's last line: the closing parenthesis and
    // the rest of the head's line (an opening brace, say).
    const std::string tail = closing + restOfInputLine();

    if (keywordKind == Cpp::KwFor)
    {
        std::string clauses = inner;
        if (ws(OptionKey::WS_AFTER_CS_OPEN_PAREN).isSet())
            replaceLeadingWhiteSpace(clauses, ws(OptionKey::WS_AFTER_CS_OPEN_PAREN).text());
        {
            ScopedIndentString indent(output_, indentString(output_, bodyColumn));
            clauses = exprLineWrapper_.wrapForClauses(clauses, snapshot(), bodyColumn, deeperColumn, tail);
        }
        if (ws(OptionKey::WS_BEFORE_CS_CLOSE_PAREN).isSet())
            replaceTrailingWhiteSpace(clauses, ws(OptionKey::WS_BEFORE_CS_CLOSE_PAREN).text());
        writeUnlessLonger(inner, clauses, closing);
        // A closing parenthesis that starts a line stands under the opening
        // one.
        ScopedIndentString underOpening(output_, indentString(output_, innerColumn - 1));
        output_ << closing;
        return;
    }
    ScopedKeepBlanks dropBlanks(output_, false);
    const auto layOut = [&](int shift) {
        ScopedIndentString indent(output_, indentString(output_, std::max(bodyColumn - shift, 0)));
        return exprLineWrapper_.wrapCondition(inner, shiftedLeft(snapshot(), shift), bodyColumn - shift,
                                              std::max(deeperColumn - shift, 0), tail);
    };
    writeRewrapped(inner, layOut, 0, closing);
    ScopedIndentString indent(output_, indentString(output_, indentStack_.top()));
    output_ << closing;
}

// Expressions -----------------------------------------------------------------

void CppLineWrapper::emit(Cpp::ExprNode& node)
{
    emitExpression(node);
}

void CppLineWrapper::emitExpression(Cpp::ExprNode& node)
{
    if (!openCalls_.read.empty())
    {
        emitRestOfOpenCall(node);
        return;
    }
    // An expression on short lines is formatted already, and laid out
    // again it could lose the indentation the formatter gave it (that of a
    // case label's statements, for one): it stays as it stands.
    if (!isExpressionOnLongLine(node))
    {
        copySourceThrough(node.getEnd());
        return;
    }
    // The text starts where the input stands: the white space before the
    // expression goes with it.
    const int readColumn = input_.displayColumn();
    const int writeColumn = output_.column();
    const std::string text = readThrough(node.getEnd());
    noteOpenCalls(text, readColumn, rewrapStatement(text), writeColumn);
}

std::string CppLineWrapper::rewrapStatement(const std::string& text)
{
    const int column = columnAfter(output_.indent(), 0, tabSize());
    const auto layOut = [&](int shift) {
        const IndentSettings start = shiftedLeft(snapshot(), shift);
        return withRowsAsTable(exprLineWrapper_.wrap(text, start, false), column - shift, start);
    };
    return writeRewrapped(text, layOut);
}

void CppLineWrapper::noteOpenCalls(const std::string& text, int readColumn, const std::string& written,
                                   int writeColumn)
{
    if (written == text)
        return;
    // Arguments that start no line of their own after their "(" go on one
    // wrap indent in, where the formatter puts them.
    const int ownLineColumn = columnAfter(output_.indent() + indentation(OptionKey::WRAP_INDENT).text(), 0, tabSize());
    OpenCallColumns calls{openArgumentColumns(text, readColumn, tabSize(), ownLineColumn),
                          openArgumentColumns(written, writeColumn, tabSize(), ownLineColumn)};
    if (calls.read != calls.written)
        openCalls_ = std::move(calls);
}

void CppLineWrapper::emitRestOfOpenCall(Cpp::ExprNode& node)
{
    const bool onLongLine = isExpressionOnLongLine(node);
    const int movedBy = sourceMovedBy();
    std::string text = readThrough(node.getEnd());
    const bool moved = openCalls_.moved();
    if (moved)
        text = placedAt(text, output_.column(), indentString(output_, openCalls_.written.back()), tabSize());
    if (onLongLine)
        rewrapStatement(text);
    else if (moved)
        writeLaidOut(text);
    else
        writeSource(text, movedBy);
    const ParenBalance balance = parenBalance(text);
    const std::size_t open = openCalls_.read.size();
    const std::size_t left = open - std::min<std::size_t>(static_cast<std::size_t>(balance.closedBefore), open);
    if (left == 0 || text.empty() || text.back() == ';')
    {
        openCalls_ = OpenCallColumns();
        return;
    }
    for (std::vector<int>* columns : {&openCalls_.read, &openCalls_.written})
    {
        columns->resize(left);
        columns->insert(columns->end(), static_cast<std::size_t>(balance.leftOpen), columns->back());
    }
}

bool CppLineWrapper::placeBranchesOfOpenCall(const Cpp::PreprocDirectiveNode& node)
{
    if (!openCalls_.moved() || !node.text().empty())
        return false;
    const Base::Position start = node.getStart();
    const std::size_t from = std::min(source_.size(), lineStarts_[start.line() - 1] + std::max(start.column() - 1, 0));
    if (!Cpp::startsOtherBranch(std::string_view(source_).substr(from)))
        return false;
    writeLaidOut(placeBranchLines(readThrough(node.getEnd()), openCalls_.written.back(), tabSize()));
    return true;
}

// Comments and directives -----------------------------------------------------

void CppLineWrapper::emit(Cpp::CommentNode& node)
{
    emitComment(node);
}

void CppLineWrapper::emitComment(Cpp::CommentNode& node)
{
    if (node.isRegion())
        copyRegion(node);
    else if (node.isLineComment())
        copyPlainlyThrough(node.getEnd());
    else
        shiftMultiLine(node);
}

void CppLineWrapper::emit(Cpp::PreprocDirectiveNode& node)
{
    emitDirective(node);
}

void CppLineWrapper::emitDirective(Cpp::PreprocDirectiveNode& node)
{
    if (placeBranchesOfOpenCall(node))
        return;
    if (style_->flag(OptionKey::ALIGN_PPD_LEFT_MOST))
    {
        const WhiteSpaceValue& leftMargin = indentation(OptionKey::LEFT_MARGIN);
        ScopedIndentString indent(output_, leftMargin.isSet() ? leftMargin.text() : output_.indent());
        shiftMultiLine(node);
    }
    else if (style_->holdsFlag(OptionKey::ALIGN_PPD_LEFT_MOST))
        shiftMultiLine(node);
    else
        copySourceThrough(node.getEnd());
}

void CppLineWrapper::shiftMultiLine(const Cpp::SyntaxNode& node)
{
    exprLineWrapper_.copyText(node.getStart(), node.getEnd(), input_, output_);
}

} // namespace Vantle
