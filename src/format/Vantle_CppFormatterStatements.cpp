// Statements: free-standing blocks, control statements with their heads and
// bodies, case labels, keywords and statement labels.

#include "Vantle_CppFormatter.h"

#include "CharClass.h"
#include "Cpp_BlockNode.h"
#include "Cpp_CaseNode.h"
#include "Cpp_CtrlStmtNode.h"
#include "Cpp_CtrlSubStmtHeadNode.h"
#include "Cpp_CtrlSubStmtNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_KeywordNode.h"
#include "Cpp_LabelNode.h"
#include "Cpp_TokenKind.h"
#include "CppFormatterHelpers.h"
#include "EngineText.h"
#include "IndentSettings.h"
#include "NodePredicates.h"
#include "Pellam_OIndentStream.h"
#include "Pellam_WhiteSpaceMode.h"
#include "ScopedIndent.h"
#include "ScopedIndentString.h"
#include "ScopedKeepBlanks.h"
#include "TextPredicates.h"
#include "Verbatim.h"
#include "WhiteSpaceEdits.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Vantle {

namespace {

int keywordKind(const Cpp::CtrlSubStmtNode& node)
{
    const Cpp::CtrlSubStmtHeadNode* head = node.head();
    return head != nullptr && head->keyword() != nullptr ? head->keyword()->kind() : Cpp::EndOfInput;
}

// An else whose body is a lone if statement written without braces: the
// if is joined onto the else line. Not when a conditional opens between
// them: the preprocessor line must start a line of its own.
bool isElseIf(const Cpp::CtrlSubStmtNode& node)
{
    const Cpp::BlockNode* body = node.body();
    if (keywordKind(node) != Cpp::KwElse || body == nullptr || body->childCount() != 1
        || node.opensBranchesBeforeBody())
        return false;
    const auto* statement = dynamic_cast<const Cpp::CtrlStmtNode*>(body->child(0));
    if (statement == nullptr || statement->childCount() == 0)
        return false;
    const auto* first = dynamic_cast<const Cpp::CtrlSubStmtNode*>(statement->child(0));
    return first != nullptr && keywordKind(*first) == Cpp::KwIf && first->getStart() == body->getStart();
}

bool isCommentOrDirective(const Cpp::SyntaxNode* node)
{
    return isCommentNode(node) || isPreprocDirective(node);
}

bool isBlockNode(const Cpp::SyntaxNode* node)
{
    return dynamic_cast<const Cpp::BlockNode*>(node) != nullptr;
}

// The column of text's first character other than white space, its first
// line starting at startColumn; -1 when that character stands on a later
// line (or there is none).
int columnOnFirstLine(const std::string& text, int startColumn, int tabSize)
{
    const std::string::size_type first = firstNonWhiteSpace(text);
    if (first == std::string::npos || text.find('\n') < first)
        return -1;
    return columnAfter(text.substr(0, first), startColumn, tabSize);
}

// The display column at which text starts in the input once its leading
// white space was replaced, its first character other than white space
// keeping firstColumn (fallback when either is not known): the columns of
// its later lines (a block comment's) are measured against that character.
int startColumnKeeping(const std::string& text, int firstColumn, int fallback, int tabSize)
{
    const int leadWidth = columnOnFirstLine(text, 0, tabSize);
    return firstColumn >= 0 && leadWidth >= 0 ? firstColumn - leadWidth : fallback;
}

} // namespace

void CppFormatter::emit(Cpp::KeywordNode& node)
{
    copyThrough(node.getEnd());
}

void CppFormatter::emit(Cpp::LabelNode& node)
{
    copyThrough(node.getEnd());
    markLeadLine();
}

void CppFormatter::emit(Cpp::BlockNode& node)
{
    ScopedIndent column(indentColumns_, columnAfter(output_.indent(), 0, tabSize()));
    ScopedIndentString indentGuard(output_, indentString(output_, indentColumns_.top()));
    if (ws(OptionKey::GLOBAL_WS_BEFORE_OPEN_BRACE).isSet())
    {
        std::string whiteSpace = ws(OptionKey::GLOBAL_WS_BEFORE_OPEN_BRACE).text();
        const bool lineStart = output_.column() == 0;
        if (!whiteSpace.empty() && whiteSpace.front() == '\n' && lineStart)
            whiteSpace.erase(0, 1);
        std::string gap = readUpTo(node.getStart());
        // Blanks without a line break, written at a line start, would only
        // push the brace right of its indentation.
        if (lineStart && Base::isWhiteSpaceOnly(gap) && !containsNewline(whiteSpace))
            whiteSpace.clear();
        replaceTrailingWhiteSpace(gap, whiteSpace);
        writeKeepingBlanks(gap);
    }
    emitBracedBody(node, indentation(OptionKey::GLOBAL_INDENT_CONTENT), ws(OptionKey::GLOBAL_WS_AFTER_OPEN_BRACE),
                   ws(OptionKey::GLOBAL_WS_BEFORE_CLOSE_BRACE));
}

void CppFormatter::emit(Cpp::CtrlStmtNode& node)
{
    const int count = node.childCount();
    if (count == 0)
        return;

    int column = indentColumns_.top();
    if (handlersColumn_ >= 0 && isHandlerChain(&node))
    {
        // The handlers of a function-try-block go on after its body as a
        // try statement's parts do after the try block.
        column = handlersColumn_;
        handlersColumn_ = -1;
        flushPendingWhiteSpace(node);
    }
    else if (elseIfPending_)
    {
        // The if of an else if: joined onto the else line, laid out at the
        // column of the statement that holds the else.
        std::string gap = readUpTo(node.getStart());
        trimWhiteSpace(gap);
        output_ << gap << ' ';
    }
    else
    {
        copyThrough(node.getStart());
        column = startColumn(lastColumn(output_.column()));
    }
    ScopedIndent statementColumn(indentColumns_, column);

    const bool joined = ws(OptionKey::WS_BETWEEN_CS).isSet() && count > 1;
    std::string between = ws(OptionKey::WS_BETWEEN_CS).text();
    const auto* first = dynamic_cast<const Cpp::CtrlSubStmtNode*>(node.child(0));
    // After a body without braces the next part always starts a new line.
    if (joined && first != nullptr && !bodyHasBraces(*first))
        between = "\n";

    for (int i = 0; i < count; ++i)
    {
        Cpp::SyntaxNode* child = node.child(i);
        if (joined && i > 0 && !isCommentOrDirective(child) && !isCommentOrDirective(node.child(i - 1)))
        {
            const char before = lastInputChar_;
            std::string gap = readUpTo(child->getStart());
            replaceTrailingWhiteSpace(gap, between);
            writeKeepingBlanks(keptApart(gap, before));
        }
        child->accept(*this);
    }
}

void CppFormatter::emit(Cpp::CtrlSubStmtNode& node)
{
    const bool elseIf = isElseIf(node);
    const bool isSwitch = keywordKind(node) == Cpp::KwSwitch;
    if (elseIfPending_)
        elseIfPending_ = false;
    else if (elseIf)
        elseIfPending_ = true;

    Cpp::CtrlSubStmtHeadNode* head = node.head();
    if (head != nullptr)
        head->accept(*this);
    Cpp::BlockNode* body = node.body();
    if (body == nullptr)
        return;

    if (head != nullptr && !elseIfPending_)
        push(bodyHasBraces(node) ? ws(OptionKey::WS_BEFORE_CS_OPEN_BRACE) : ws(OptionKey::WS_AFTER_CS_OPEN_BRACE));

    // The lone if of an else if takes no indentation of its own; nor does
    // a statement of a later branch that the tree hangs under a head.
    if (elseIfPending_ || (node.bodyInLaterBranch() && !bodyHasBraces(node)))
    {
        const WhiteSpaceValue noIndent(!output_.indent().empty() || !output_.keepLeadingBlanks(), "");
        emitBracedBody(*body, noIndent, ws(OptionKey::WS_AFTER_CS_OPEN_BRACE), ws(OptionKey::WS_BEFORE_CS_CLOSE_BRACE));
    }
    else
    {
        emitBracedBody(*body, indentation(isSwitch ? OptionKey::INDENT_CS_CASE_CONTENT : OptionKey::INDENT_CS_CONTENT),
                       ws(OptionKey::WS_AFTER_CS_OPEN_BRACE),
                       ws(OptionKey::WS_BEFORE_CS_CLOSE_BRACE));
    }
}

void CppFormatter::emit(Cpp::CtrlSubStmtHeadNode& node)
{
    if (node.keyword() != nullptr)
        node.keyword()->accept(*this);
    ScopedIndent column(indentColumns_, indentColumns_.top());
    const Cpp::ExprNode* expr = node.expr();
    if (expr == nullptr)
        return;

    ScopedIndentString noIndent(output_, "");
    ScopedKeepBlanks keep(output_, true);
    if (ws(OptionKey::WS_AFTER_CS_KEY).isSet())
    {
        std::string gap = readUpTo(expr->getStart());
        replaceSurroundingWhiteSpace(gap, "", ws(OptionKey::WS_AFTER_CS_KEY).text());
        writeKeepingBlanks(gap);
    }
    copyUpTo(expr->getStart());

    const int openColumn = input_.displayColumn();
    std::string text = readThrough(expr->getEnd());
    std::string open;
    std::string close;
    splitParenthesized(text, open, close);
    output_ << open;
    const int afterOpen = output_.column();
    const int insideColumn = columnAfter(open, openColumn, tabSize());

    const int kind = node.keyword() != nullptr ? node.keyword()->kind() : Cpp::EndOfInput;
    if (kind == Cpp::KwFor)
        emitForClauses(text, afterOpen, insideColumn);
    else if (kind == Cpp::KwCatch)
        emitParenthesized(text, insideColumn, [this](const std::string& inside, int textColumn) {
            std::string caught = formatAsType(inside, ws(OptionKey::WS_AFTER_PARAM_TYPE_ID), textColumn);
            trimAfterUnnamedDeclarator(caught);
            return caught;
        });
    else
        emitParenthesized(text, insideColumn, [this](const std::string& inside, int textColumn) {
            // A declaration in a condition is laid out as every other:
            // "while (Node* next = advance())".
            if (declaresWithInitializer(inside))
                return deeperThanBody(layOutForHead(inside, IndentSettings(output_), textColumn));
            return deeperThanBody(format(inside, textColumn));
        });

    // A closing parenthesis put on a line of its own stands under the
    // opening one; one that goes on the current line needs no indent.
    if (output_.column() > 0 && !containsNewline(close))
    {
        output_ << close;
        return;
    }
    ScopedIndentString closeIndent(output_, indentString(output_, afterOpen - 1));
    output_ << close;
}

std::string CppFormatter::deeperThanBody(const std::string& condition)
{
    // Lines the author broke (around a preprocessor line, say) that would
    // stand no deeper than the body's first statement move right together.
    const int indentWidth = columnAfter(indentation(OptionKey::INDENT_CS_CONTENT).text(), 0, tabSize());
    const int lacked = depthLackedUnderCondition(condition, indentColumns_.top(), indentWidth, tabSize());
    return moveLaterLines(condition, lacked, 0, 0, tabSize());
}

// The text between the parentheses of a head, laid out with the
// parenthesis white space (continuation lines then line up after the
// opening parenthesis) and then by layOut, as it stands at the output.
void CppFormatter::emitParenthesized(std::string& text, int textColumn,
                                     const std::function<std::string(const std::string&, int)>& layOut)
{
    // The text's first character keeps its input column when its leading
    // white space is replaced: the columns of its later lines (a block
    // comment's) are measured against it.
    const int firstColumn = columnOnFirstLine(text, textColumn, tabSize());
    const int afterOpen = output_.column();
    const bool spaced = ws(OptionKey::WS_AFTER_CS_OPEN_PAREN).isSet()
        || ws(OptionKey::WS_BEFORE_CS_CLOSE_PAREN).isSet();
    ScopedKeepBlanks keep(output_, spaced ? false : output_.keepLeadingBlanks());
    ScopedIndentString indentGuard(output_, spaced ? indentString(output_, afterOpen) : output_.indent());
    if (ws(OptionKey::WS_AFTER_CS_OPEN_PAREN).isSet() && ws(OptionKey::WS_BEFORE_CS_CLOSE_PAREN).isSet())
        replaceSurroundingWhiteSpace(text, ws(OptionKey::WS_AFTER_CS_OPEN_PAREN).text(),
                                     ws(OptionKey::WS_BEFORE_CS_CLOSE_PAREN).text());
    else if (ws(OptionKey::WS_AFTER_CS_OPEN_PAREN).isSet())
        replaceLeadingWhiteSpace(text, ws(OptionKey::WS_AFTER_CS_OPEN_PAREN).text());
    else if (ws(OptionKey::WS_BEFORE_CS_CLOSE_PAREN).isSet())
        replaceTrailingWhiteSpace(text, ws(OptionKey::WS_BEFORE_CS_CLOSE_PAREN).text());
    writeVerbatim(layOut(text, startColumnKeeping(text, firstColumn, textColumn, tabSize())));
}

std::string CppFormatter::layOutForHead(const std::string& text, const IndentSettings& like, int textColumn)
{
    const std::string::size_type clauseEnd = std::min(firstTokenAtDepthZero(text, {Cpp::Semicolon}), text.size());
    const std::string::size_type nameEnd
        = std::min(firstTokenAtDepthZero(text.substr(0, clauseEnd), {Cpp::Assign, Cpp::Colon}), clauseEnd);

    std::string declaration = exprFormatter_.formatAsType(text.substr(0, nameEnd), like,
                                                          ws(OptionKey::WS_AFTER_DD_TYPE_ID), textColumn);
    const int restColumn = columnAfterLines(text.substr(0, nameEnd), textColumn, tabSize());
    // The '=' or ':' after the name is spaced as an operator.
    if (nameEnd < clauseEnd && ws(OptionKey::WS_BETWEEN_EXPR_OP_OPERANDS).isSet() && !Base::isWhiteSpaceOnly(declaration))
        replaceTrailingWhiteSpace(declaration, ws(OptionKey::WS_BETWEEN_EXPR_OP_OPERANDS).text());
    // Laid out piece by piece where the text will stand, so that each piece
    // knows its column. A stream written verbatim neither indents nor drops
    // blanks: a piece on one line in which the mode converts nothing comes
    // out as it is, ending where columnAfter says, with no stream to count it.
    const auto comesOutAsItIs = [&like](const std::string& piece) {
        return piece.find('\n') == std::string::npos && piece.find('\r') == std::string::npos
               && (like.mode() == Pellam::keepWhiteSpace
                   || (like.mode() == Pellam::tabsToSpaces && piece.find('\t') == std::string::npos));
    };
    if (like.line() >= 1 && like.column() >= 0 && comesOutAsItIs(declaration))
    {
        const IndentSettings afterDeclaration(like.indent(), like.keepLeadingBlanks(), like.mode(), like.tabSize(),
                                              like.line(), columnAfter(declaration, like.column(), like.tabSize()));
        const std::string rest = exprFormatter_.format(text.substr(nameEnd), afterDeclaration, restColumn);
        if (comesOutAsItIs(rest))
            return declaration + rest;
        const auto pieces = scratchStreams_.take(like);
        *pieces << Verbatim(declaration) << Verbatim(rest);
        return pieces->str();
    }
    const auto pieces = scratchStreams_.take(like);
    *pieces << Verbatim(declaration);
    *pieces << Verbatim(exprFormatter_.format(text.substr(nameEnd), IndentSettings(*pieces), restColumn));
    return pieces->str();
}

void CppFormatter::emitForClauses(std::string& text, int afterOpen, int textColumn)
{
    const IndentSettings fromLineStart("", true, output_.mode(), tabSize(), 1, 0);
    std::string clauses = layOutForHead(text, fromLineStart, textColumn);
    // The clauses are split at the semicolons of the head itself, never at
    // one inside a nested pair of brackets.
    const std::vector<std::string::size_type> semicolons = tokensAtDepthZero(clauses, Cpp::Semicolon);
    const bool clausesSpaced = style_.flag(OptionKey::ALIGN_CS_FOR_CLAUSES_LEFT)
        || ws(OptionKey::WS_BETWEEN_CS_FOR_CLAUSES).isSet();
    if (!clausesSpaced || semicolons.size() < 2)
    {
        emitParenthesized(clauses, 0, [this](const std::string& inside, int insideColumn) {
            return layOutForHead(inside, IndentSettings(output_), insideColumn);
        });
        return;
    }

    const std::string::size_type first = semicolons.front();
    const std::string::size_type last = semicolons.back();
    const std::string between = style_.flag(OptionKey::ALIGN_CS_FOR_CLAUSES_LEFT) ? std::string("\n")
        : ws(OptionKey::WS_BETWEEN_CS_FOR_CLAUSES).text();
    const std::string afterOpenText = ws(OptionKey::WS_AFTER_CS_OPEN_PAREN).isSet()
        ? ws(OptionKey::WS_AFTER_CS_OPEN_PAREN).text() : std::string();
    const std::string beforeCloseText = ws(OptionKey::WS_BEFORE_CS_CLOSE_PAREN).isSet()
        ? ws(OptionKey::WS_BEFORE_CS_CLOSE_PAREN).text() : std::string();

    std::string clause1 = clauses.substr(0, first + 1);
    const int clause1First = columnOnFirstLine(clause1, 0, tabSize());
    replaceSurroundingWhiteSpace(clause1, afterOpenText, "");
    // The continuation lines of every clause stand at one column, with
    // their own leading blanks dropped: under the first clause's first
    // character when the clauses are aligned, else right after the '('.
    int continuationColumn = afterOpen;
    if (style_.flag(OptionKey::ALIGN_CS_FOR_CLAUSES_LEFT))
    {
        const std::string leading = clause1.substr(0, firstNonWhiteSpace(clause1));
        if (!containsNewline(leading))
            continuationColumn = columnAfter(leading, output_.column(), tabSize());
    }
    ScopedIndentString continuationIndent(output_, indentString(output_, continuationColumn));
    ScopedKeepBlanks dropBlanks(output_, false);

    writeVerbatim(
        layOutForHead(clause1, IndentSettings(output_), startColumnKeeping(clause1, clause1First, 0, tabSize())));
    // A later clause starts where the white space put before it ends, its
    // block comments' later lines moving with it from where the clause
    // stood at textColumn.
    const auto writeClause = [&](std::string clause, int clauseColumn, const std::string& before,
                                 const std::string& after) {
        const int from = columnOfFirstChar(clause, clauseColumn, tabSize());
        replaceSurroundingWhiteSpace(clause, before, after);
        const std::string::size_type firstChar = firstNonWhiteSpace(clause);
        const std::string lead = clause.substr(0, firstChar);
        const int to = containsNewline(lead) ? continuationColumn : columnAfter(lead, output_.column(), tabSize());
        const bool moves = from >= 0 && firstChar != std::string::npos;
        writeKeepingDirectiveLines(moves ? moveLaterLines(clause, to - from, 0, 0, tabSize()) : clause);
    };
    std::string clause2 = clauses.substr(first + 1, last - first);
    // An empty condition takes no white space before its ';': "for (;;)".
    const bool emptyCondition = Base::isWhiteSpaceOnly(clause2.substr(0, clause2.size() - 1));
    writeClause(clause2, columnAfterLines(clauses.substr(0, first + 1), 0, tabSize()),
                emptyCondition ? std::string() : between, "");
    const int thirdColumn = columnAfterLines(clauses.substr(0, last + 1), 0, tabSize());
    writeClause(format(clauses.substr(last + 1), thirdColumn), output_.column(), between, beforeCloseText);
}

void CppFormatter::writeKeepingDirectiveLines(const std::string& text)
{
    // The layout placed each preprocessor line where the scheme wants it,
    // and a block comment's later lines where its first line is; the
    // continuation indentation is for the code lines alone. A first line
    // is never one of them.
    if (!containsNewline(text))
    {
        output_ << text;
        return;
    }
    const std::vector<bool> commentLines = blockCommentLaterLines(text);
    std::size_t lineIndex = 0;
    bool continuedDirective = false;
    std::string::size_type lineStart = 0;
    while (lineStart < text.size())
    {
        const std::string::size_type newline = text.find('\n', lineStart);
        const std::string::size_type next = newline == std::string::npos ? text.size() : newline + 1;
        const std::string line = text.substr(lineStart, next - lineStart);
        const std::string::size_type first = line.find_first_not_of(" \t");
        const bool commentLine = commentLines[lineIndex++];
        const bool directive = !commentLine
            && (continuedDirective || (lineStart > 0 && first != std::string::npos && line[first] == '#'));
        if (commentLine || directive)
            writeVerbatim(line);
        else
            output_ << line;
        if (directive)
        {
            const std::string::size_type last = line.find_last_not_of(" \t\r\n");
            continuedDirective = last != std::string::npos && line[last] == '\\';
        }
        lineStart = next;
    }
}

void CppFormatter::atCaseLabelColumn(const std::function<void()>& write)
{
    // A label stands at the switch's column plus its indent. Without an
    // indent of its own, a label whose line keeps its input blanks is
    // indented by those blanks alone.
    const WhiteSpaceValue& labelIndent = indentation(OptionKey::INDENT_CS_CASE_LABELS);
    const bool indented = labelIndent.isSet() || !output_.keepLeadingBlanks();
    ScopedKeepBlanks keep(output_, labelIndent.isSet() ? false : output_.keepLeadingBlanks());
    ScopedIndentString indentGuard(output_, indented ? indentString(output_, indentColumns_.top()) + labelIndent.text()
                                                     : output_.indent());
    write();
}

void CppFormatter::emit(Cpp::CaseNode& node)
{
    // A block comment over lines in the label keeps its later lines against
    // its first, which moves with the label.
    atCaseLabelColumn([&] { emitAsItStands(node); });
    markLeadLine();
    // A block after the label places its brace by its own value; a
    // comment on the label's line stays there.
    const bool blockPlacesBrace = ws(OptionKey::GLOBAL_WS_BEFORE_OPEN_BRACE).isSet() && isBlockNode(nextChild_);
    if (ws(OptionKey::WS_AFTER_CS_CASE_LABELS).isSet() && !blockPlacesBrace && !commentsLabel(node, nextChild_))
        writeKeepingBlanks(lineSafe(ws(OptionKey::WS_AFTER_CS_CASE_LABELS).text(), nextChild_));
}

} // namespace Vantle
