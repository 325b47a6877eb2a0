// The white-space machinery of the formatter: the white space that one emit
// owes before a node that another emit writes, the walk over the children
// of a scope, and bodies between braces.

#include "Vantle_CppFormatter.h"

#include "CharClass.h"
#include "ConditionalBranchBodies.h"
#include "Cpp_ExprNode.h"
#include "Cpp_InteriorNode.h"
#include "Cpp_NodeKind.h"
#include "Cpp_ParserHelpers.h"
#include "Cpp_TemplateNode.h"
#include "CppFormatterHelpers.h"
#include "EngineText.h"
#include "IndentSettings.h"
#include "KeepBlanks.h"
#include "MacroMapEntries.h"
#include "NodePredicates.h"
#include "ScopedIndentString.h"
#include "ScopedKeepBlanks.h"
#include "ScopedSwap.h"
#include "StringEdits.h"
#include "TextPredicates.h"
#include "WhiteSpaceEdits.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace Vantle {

namespace {

// Whether child, an expression statement after a preprocessor line, goes on
// with the statement before the line, which that line left without its ';'
// and which ends in a code token of lastKind: after an operator each
// branch gives the operand ("b) +" / "#endif" / "c;"), after a complete
// operand the child starts with what only goes on with an expression ("x"
// / "#ifdef A" / "- 1;"). The parser may read an operand alone ("c;") as a
// declaration.
bool goesOnFrom(int lastKind, const Cpp::SyntaxNode& child)
{
    if (Cpp::awaitsOperand(lastKind))
        return isExprNode(&child) || isDataDeclNode(&child);
    return isExprNode(&child)
           && Cpp::continuesExpression(firstCodeKind(static_cast<const Cpp::ExprNode&>(child).getText()));
}

// Gives the formatter's neighbour members back their values when a nested
// sequence walk ends.
class SavedNeighbours
{
public:
    SavedNeighbours(const Cpp::SyntaxNode*& previous, const Cpp::SyntaxNode*& next, bool& previousTrails)
        : previous_(previous), next_(next), previousTrails_(previousTrails), savedPrevious_(previous),
          savedNext_(next), savedPreviousTrails_(previousTrails)
    {
    }
    ~SavedNeighbours()
    {
        previous_ = savedPrevious_;
        next_ = savedNext_;
        previousTrails_ = savedPreviousTrails_;
    }

    SavedNeighbours(const SavedNeighbours&) = delete;
    SavedNeighbours& operator=(const SavedNeighbours&) = delete;

private:
    const Cpp::SyntaxNode*& previous_;
    const Cpp::SyntaxNode*& next_;
    bool& previousTrails_;
    const Cpp::SyntaxNode* savedPrevious_;
    const Cpp::SyntaxNode* savedNext_;
    bool savedPreviousTrails_;
};

bool isTemplateNode(const Cpp::SyntaxNode* node)
{
    return node != nullptr && node->nodeKind() == Cpp::NodeKind::Template;
}

// Comments and preprocessor lines may stand between a template head and
// the declaration it introduces.
bool introducesNothing(const Cpp::SyntaxNode* node)
{
    return isTemplateNode(node) || isCommentNode(node) || isPreprocDirective(node);
}

// The "//" comment that trails the one-line statement or member at index
// on its line, or null.
const Cpp::SyntaxNode* trailingComment(const Cpp::InteriorNode& node, int index)
{
    const Cpp::SyntaxNode* code = node.child(index);
    const Cpp::SyntaxNode* comment = node.child(index + 1);
    if (!isStatementOrMember(code) || !isLineCommentNode(comment) || code->getStart().line() != code->getEnd().line()
        || comment->getStart().line() != code->getEnd().line())
        return nullptr;
    return comment;
}

// The trailing comment at index (see trailingComment) set apart from its
// code by white space, or null. One written right against its code was
// put after the code, not in a column: two such on neighbouring lines of
// one length meet in one column by chance, and aligned as a group they
// would draw a third one in on the next run.
const Cpp::SyntaxNode* setApartComment(const Cpp::InteriorNode& node, int index)
{
    const Cpp::SyntaxNode* comment = trailingComment(node, index);
    return comment != nullptr && comment->getStart().column() > node.child(index)->getEnd().column() + 1 ? comment
                                                                                                        : nullptr;
}

// The comments trailing the statements at index and other stand in one
// column on neighbouring lines: the author aligned them.
bool alignedWith(const Cpp::InteriorNode& node, int index, int other)
{
    const Cpp::SyntaxNode* comment = setApartComment(node, index);
    const Cpp::SyntaxNode* neighbour = other >= 0 && comment != nullptr ? setApartComment(node, other) : nullptr;
    return neighbour != nullptr && neighbour->getStart().column() == comment->getStart().column()
           && std::abs(neighbour->getStart().line() - comment->getStart().line()) == 1;
}

bool alignedWithNeighbour(const Cpp::InteriorNode& node, int index)
{
    return alignedWith(node, index, index - 2) || alignedWith(node, index, index + 2);
}

// The index of the last comment of the run of aligned trailing comments
// that starts with the statement at index.
int alignedGroupEnd(const Cpp::InteriorNode& node, int index)
{
    int last = index;
    while (alignedWith(node, last, last + 2))
        last += 2;
    return last + 1;
}

// "int x = 1; if (x)": the second statement shares the first one's line.
// So does a label after a statement ("break; case 2:", "} done:"): it heads
// what follows it. previousEnd is the last character of the previous one: a
// statement without its ';' or '}' is a macro that heads what follows, as in
// "STDMETHODIMP_(ULONG) AddRef()". The declarators after a class's or an
// enum's closing brace belong to it.
bool sharesLineWithPrevious(const Cpp::SyntaxNode* previous, char previousEnd, const Cpp::SyntaxNode* next)
{
    // The walk down to the last token comes last: it costs the most.
    if (!isStatementOrMember(previous) || !(isStatementOrMember(next) || isCaseOrStatementLabel(next))
        || (previousEnd != ';' && previousEnd != '}')
        || previous->getEnd().line() != next->getStart().line() || endsWithLineTokenNode(previous))
        return false;
    const Cpp::NodeKind kind = previous->nodeKind();
    return !(isDataDeclNode(next) && (kind == Cpp::NodeKind::ClassDecl || kind == Cpp::NodeKind::EnumDecl));
}

} // namespace

bool CppFormatter::commentsLabel(const Cpp::SyntaxNode& label, const Cpp::SyntaxNode* next)
{
    return isCommentNode(next) && next->getStart().line() == label.getEnd().line();
}

std::string CppFormatter::lineSafe(const std::string& whiteSpace, const Cpp::SyntaxNode* next)
{
    return startsWithDirective(next) && !containsNewline(whiteSpace) ? std::string("\n") : whiteSpace;
}

std::string CppFormatter::closingWhiteSpace(std::string text, const std::string& whiteSpace,
                                            const Cpp::SyntaxNode* last)
{
    // A last child that ends with a "//" comment or a preprocessor line,
    // such as a control statement with a comment after its last statement,
    // has already ended its line.
    if (Base::isWhiteSpaceOnly(text) && endsWithLineTokenNode(last))
        return std::string();
    return replaceTrailingWhiteSpace(text, whiteSpace);
}

void CppFormatter::writeBeforeClosingBrace(std::string text, const WhiteSpaceValue& indent, bool keepBlanks)
{
    // Text that belongs to no node, such as a namespace alias outside a
    // namespace (the parser keeps none), stands among the members: its lines
    // take the body's indentation. The white space after it leads to the brace.
    const std::string::size_type contentEnd = text.find_last_not_of(" \t\n\v\f\r");
    if (contentEnd != std::string::npos)
    {
        ScopedKeepBlanks keep(output_, indent.isSet() ? false : output_.keepLeadingBlanks());
        ScopedIndentString indentGuard(output_, bodyIndent(indent));
        output_ << text.substr(0, contentEnd + 1);
        text.erase(0, contentEnd + 1);
    }
    if (keepBlanks)
        writeKeepingBlanks(text);
    else
        output_ << text;
}

void CppFormatter::flushPendingWhiteSpace(const Cpp::SyntaxNode& node)
{
    if (pendingWhiteSpace_.empty())
        return;
    const std::string whiteSpace = pendingWhiteSpace_.top();
    pendingWhiteSpace_.pop();
    const char before = lastInputChar_;
    const int gapColumn = input_.displayColumn();
    std::string gap = readUpTo(node.getStart());
    replaceTrailingWhiteSpace(trimBlanksEndingFirstLine(gap), whiteSpace);
    if (holdsOtherBranch(gap))
    {
        writeOtherBranches(gap);
    }
    else if (hasTextAfterLineBreak(gap))
    {
        // Comment lines between a head and what it heads start at the
        // head's column: kept with their own blanks after the indent, they
        // would move right on every run.
        ScopedKeepBlanks keep(output_, false);
        exprFormatter_.writeGap(gap, gapColumn, output_);
    }
    else
    {
        writeKeepingBlanks(keptApart(gap, before));
    }
}

void CppFormatter::writeOtherBranches(const std::string& gap)
{
    // The later branches of a conditional that give a head again ("class
    // A : public B" / "#else" / "class A : public C" / "#endif"): the
    // parser read the first branch only, and the others stand as written,
    // so that they stay in place when formatted again.
    ScopedIndentString noIndent(output_, "");
    ScopedKeepBlanks keep(output_, true);
    output_ << gap;
}

void CppFormatter::emitMember(Cpp::SyntaxNode& child)
{
    if (root_ != nullptr && isCopiedAsItStands(child, *root_))
        emitAsItStands(child);
    else
        child.accept(*this);
}

void CppFormatter::emitSequence(const Cpp::InteriorNode& node, const WhiteSpaceValue& indent)
{
    ScopedKeepBlanks keep(output_, indent.isSet() ? false : output_.keepLeadingBlanks());
    ScopedIndentString indentGuard(output_, bodyIndent(indent));
    // A body without braces ends where its statement does: a preprocessor
    // line after it may cut its last statement short ("if (a)" / "path ="
    // / "#ifdef WIN").
    const Cpp::SyntaxNode* const directiveAfter =
        !hasBraces(node) && isPreprocDirective(nextChild_) ? nextChild_ : nullptr;
    SavedNeighbours neighbours(previousChild_, nextChild_, previousChildTrails_);
    const bool templatePendingBefore = templateIndentPushed_;

    // A statement that a preprocessor line cuts short inside a call's
    // parentheses goes on after the line: the statements the parser made of
    // the rest of the call stand under the first argument of the innermost
    // call still open, through the one that ends with the ';'. These are
    // the argument columns of the open calls, outermost first.
    std::vector<int> continuationColumns;
    // The kind of the last code token of the text they go on from.
    int kindGoingOn = Cpp::EndOfInput;
    // An expression statement before the preprocessor lines was left
    // without its ';' and outside all calls.
    bool statementOpen = false;
    // The input line of the last case label.
    int caseLabelLine = -1;
    // The index of the comment that ends the open group of aligned trailing
    // comments; -1 while none is open or its end is not reached yet.
    int groupEnd = -1;
    ConditionalBranchBodies branchBodies;
    const MacroMapEntries mapEntries(node);
    const int count = node.childCount();
    const std::vector<bool> labelComments = commentsBeforeCaseLabels(node);
    for (int i = 0; i < count; ++i)
    {
        Cpp::SyntaxNode* child = node.child(i);
        const Cpp::SyntaxNode* next = node.child(i + 1);
        if (continuationColumns.empty() && statementOpen && goesOnFrom(kindGoingOn, *child))
            continuationColumns.push_back(wrapIndentColumn());
        const bool continues = !continuationColumns.empty() && (isExprNode(child) || isDataDeclNode(child));
        if (!continues && !isPreprocDirective(child) && !isCommentNode(child))
        {
            continuationColumns.clear();
            branchValueColumn_ = -1;
            statementOpen = false;
        }
        if (continues)
            branchValueColumn_ = continuationColumns.back();
        std::unique_ptr<ScopedKeepBlanks> continuationKeep;
        std::unique_ptr<ScopedIndentString> continuationIndent;
        std::string* const outerCapture = readCapture_;
        std::string continuationText;
        if (continues)
        {
            continuationKeep = std::make_unique<ScopedKeepBlanks>(output_, false);
            continuationIndent =
                std::make_unique<ScopedIndentString>(output_, indentString(output_, continuationColumns.back()));
            readCapture_ = &continuationText;
        }
        openArgumentColumns_.clear();
        openGroupsBefore_ = continues ? static_cast<int>(continuationColumns.size()) : 0;
        kindBefore_ = continues ? kindGoingOn : Cpp::EndOfInput;
        previousChild_ = i > 0 ? node.child(i - 1) : nullptr;
        nextChild_ = next != nullptr ? next : directiveAfter;
        // A child that ends with a line token ends its line itself (its end
        // may count as the start of the next line): nothing trails it.
        previousChildTrails_ = i > 1 && isCommentNode(previousChild_)
                               && node.child(i - 2)->getEnd().line() == previousChild_->getStart().line()
                               && !endsWithLineTokenNode(node.child(i - 2));

        // A body in a later branch of a conditional that opened between a
        // control head and its body stands where that body does.
        std::unique_ptr<ScopedIndentString> branchIndent;
        if (branchBodies.isBranchBody(child) && indentation(OptionKey::INDENT_CS_CONTENT).isSet())
            branchIndent = std::make_unique<ScopedIndentString>(
                output_, output_.indent() + indentation(OptionKey::INDENT_CS_CONTENT).text());
        // A macro map's entries stand one block level inside its pair of
        // calls; a preprocessor line among them is placed as any is.
        std::unique_ptr<ScopedIndentString> entryIndent;
        if (indent.isSet() && mapEntries.isEntry(i) && !isPreprocDirective(child)
            && indentation(OptionKey::GLOBAL_INDENT_CONTENT).isSet())
            entryIndent = std::make_unique<ScopedIndentString>(
                output_, output_.indent() + indentation(OptionKey::GLOBAL_INDENT_CONTENT).text());

        // The flag holds exactly while the child that follows a class
        // declaration ending with its body is emitted, and only when that
        // child is a data declaration (the declarators after the brace).
        if (afterClassBodyDecl_ && isDataDeclNode(child))
        {
            emitMember(*child);
            afterClassBodyDecl_ = false;
        }
        else if (labelComments[i])
        {
            afterClassBodyDecl_ = false;
            atCaseLabelColumn([&] { emitMember(*child); });
        }
        else
        {
            afterClassBodyDecl_ = false;
            emitMember(*child);
        }
        // The last comment of an aligned group is written: the group's
        // column is known.
        if (i == groupEnd)
            releaseCommentGroup();
        entryIndent.reset();
        branchIndent.reset();
        continuationIndent.reset();
        continuationKeep.reset();
        readCapture_ = outerCapture;
        openGroupsBefore_ = 0;
        kindBefore_ = Cpp::EndOfInput;
        if (continues)
        {
            kindGoingOn = lastCodeKind(continuationText);
            statementOpen = lastInputChar_ != ';';
            // The calls the piece closes end; one it opens goes on in the
            // column of the call around it.
            const ParenBalance balance = parenBalance(continuationText);
            const std::size_t closed = std::min<std::size_t>(balance.closedBefore, continuationColumns.size());
            continuationColumns.resize(continuationColumns.size() - closed);
            if (lastInputChar_ == ';' || continuationColumns.empty())
                continuationColumns.clear();
            else
                continuationColumns.insert(continuationColumns.end(), balance.leftOpen, continuationColumns.back());
        }
        else if (isExprNode(child) || child->nodeKind() == Cpp::NodeKind::CtrlStmt)
        {
            // A control statement's body is one too ("if (a)" / "path =").
            continuationColumns = openArgumentColumns_;
            kindGoingOn = kindGoingOn_;
            statementOpen = isExprNode(child) && isPreprocDirective(next) && lastInputChar_ != ';';
        }

        // A template head's column belongs to the one declaration it
        // introduces, whatever its kind; it never reaches a later one.
        if (!introducesNothing(child))
        {
            int column = 0;
            takeTemplateColumn(column);
        }

        if (isCaseNode(child))
            caseLabelLine = child->getEnd().line();
        if (isCaseNode(child) && ws(OptionKey::WS_AFTER_CS_CASE_LABELS).isSet() && next != nullptr
            && !commentsLabel(*child, next))
        {
            // The label's emit wrote the configured white space; the white
            // space the input holds after the label goes.
            std::string gap = readUpTo(next->getStart());
            trimLeadingWhiteSpace(gap);
            output_ << gap;
        }
        else if (indent.isSet() && next != nullptr && continuationColumns.empty() && pendingWhiteSpace_.empty()
                 && !afterClassBodyDecl_)
        {
            // The scope's lines are laid out anew (its indentation is set).
            // Statements that a scheme joins to their case label stay with
            // it on the label's line.
            const WhiteSpaceValue& afterLabel = ws(OptionKey::WS_AFTER_CS_CASE_LABELS);
            const bool besideCaseLabel = next->getStart().line() == caseLabelLine && !isCaseOrStatementLabel(next)
                                         && !(afterLabel.isSet() && containsNewline(afterLabel.text()));
            const Cpp::SyntaxNode* before = i > 0 ? node.child(i - 1) : nullptr;
            const auto startsLine = [&] {
                return before == nullptr || before->getEnd().line() < child->getStart().line()
                       || endsWithLineTokenNode(before);
            };
            // Only a "//" comment next can trail the child: most children
            // are asked no more.
            if (isLineCommentNode(next) && startsLine() && alignedWithNeighbour(node, i))
            {
                // A group runs along the comments aligned line after line;
                // a walk inside one of its statements starts none.
                const std::string gap = readUpTo(next->getStart());
                const bool joinsGroup = i < groupEnd;
                if (Base::isWhiteSpaceOnly(gap) && !containsNewline(gap) && (joinsGroup || commentGroup_.empty()))
                {
                    if (!joinsGroup)
                        groupEnd = alignedGroupEnd(node, i);
                    writeAlignedCommentGap(*child, *next);
                }
                else
                {
                    output_ << gap;
                }
            }
            else if (!besideCaseLabel && sharesLineWithPrevious(child, lastInputChar_, next))
            {
                // One statement a line: the next one starts its own, at the
                // scope's indentation.
                std::string gap = readUpTo(next->getStart());
                output_ << replaceTrailingWhiteSpace(gap, "\n");
            }
            else if (!isPreprocDirective(next) && next->nodeKind() != Cpp::NodeKind::AccessSpec
                     && next->getStart().line() > child->getEnd().line() && !endsWithLineTokenNode(child))
            {
                // Nothing trails the last token of a line.
                output_ << Base::withoutBlanksBeforeLineEnds(readUpTo(next->getStart()));
            }
        }
    }

    // A template head that ends the walk introduces nothing.
    if (templateIndentPushed_ && !templatePendingBefore)
    {
        int column = 0;
        takeTemplateColumn(column);
    }
}

void CppFormatter::writeAlignedCommentGap(const Cpp::SyntaxNode& child, const Cpp::SyntaxNode& next)
{
    // Comments aligned in a column stay in one. Each wants its column
    // relative to its line's start, which moves with the line's new
    // indentation; where a line's code grows past it, the whole group moves
    // to one blank after the longest line. The lines wait until the last one
    // is written.
    if (commentGroup_.empty())
        outputHold_.hold();
    output_.flush();
    const int relative = next.getStart().column() - child.getStart().column();
    const int lineStart = columnAfter(output_.indent(), 0, output_.tabSize());
    commentGroup_.add(outputHold_.heldSize(), IndentSettings(output_), lineStart + relative);
}

void CppFormatter::releaseCommentGroup()
{
    if (commentGroup_.empty())
        return;
    output_.flush();
    outputHold_.release(commentGroup_.paddings());
    commentGroup_.clear();
}

void CppFormatter::emitBracedBody(const Cpp::InteriorNode& body, const WhiteSpaceValue& indent,
                                  const WhiteSpaceValue& afterOpenBrace, const WhiteSpaceValue& beforeCloseBrace)
{
    const bool braced = hasBraces(body);
    const int count = body.childCount();

    if (count == 0 && body.getStart() == Base::Position())
    {
        // A head that no statement follows ("if (a)" before the "}", a
        // comment or a preprocessor line between them): there is nothing to
        // place, and what comes next keeps the line break before it. The
        // white space pushed for the body, written as well, would add a
        // line on every run.
        if (!pendingWhiteSpace_.empty())
            pendingWhiteSpace_.pop();
        return;
    }

    if (!pendingWhiteSpace_.empty())
    {
        // Without braces the pending white space stands before the body's
        // first statement, which may be a preprocessor line.
        const std::string whiteSpace = braced ? pendingWhiteSpace_.top() : lineSafe(pendingWhiteSpace_.top(), &body);
        pendingWhiteSpace_.pop();
        const char before = lastInputChar_;
        const int gapColumn = input_.displayColumn();
        std::string gap = readUpTo(body.getStart());
        trimBlanksEndingFirstLine(gap);
        if (holdsOtherBranch(gap))
            writeOtherBranches(replaceTrailingWhiteSpace(gap, whiteSpace));
        else if (containsLineComment(gap) || hasTextAfterLineBreak(gap))
        {
            // The lines after the comment, or after the first line of a
            // comment or attribute that runs over lines, are indented like
            // the body; comments on lines of their own before a brace stand
            // at the head's column, as the brace on its own line does. Kept
            // with their own blanks after the indent, they would move right
            // on every run. A preprocessor line among them is placed as
            // every preprocessor line is.
            const bool linesOfTheirOwn = braced && indent.isSet() && (gap[0] == '\n' || gap[0] == '\r');
            ScopedKeepBlanks keep(output_, !indent.isSet());
            ScopedIndentString indentGuard(output_, linesOfTheirOwn ? indentString(output_, indentColumns_.top())
                                                                    : bodyIndent(indent));
            replaceTrailingWhiteSpace(gap, whiteSpace);
            exprFormatter_.writeGap(gap, gapColumn, output_);
        }
        else
        {
            replaceTrailingWhiteSpace(gap, whiteSpace);
            writeKeepingBlanks(keptApart(gap, before));
        }
    }

    if (count == 0 && body.getStart() != body.getEnd())
    {
        emitEmptyBody(body, indent, afterOpenBrace, beforeCloseBrace);
        return;
    }

    if (braced)
    {
        copyThrough(body.getStart());
        std::string text = readUpTo(body.child(0)->getStart());
        if (afterOpenBrace.isSet() && !breaksBeforeTrailingComment(afterOpenBrace, body))
            replaceLeadingWhiteSpace(text, lineSafe(afterOpenBrace.text(), body.child(0)));
        ScopedKeepBlanks keep(output_, indent.isSet() ? false : output_.keepLeadingBlanks());
        ScopedIndentString indentGuard(output_, bodyIndent(indent));
        output_ << text;
    }

    if (count == 0)
    {
        ScopedKeepBlanks keep(output_, !indent.isSet());
        ScopedIndentString indentGuard(output_, bodyIndent(indent));
        copyThrough(body.getEnd());
        return;
    }

    {
        const Cpp::SyntaxNode* braceComment =
            braced && breaksBeforeTrailingComment(afterOpenBrace, body) ? body.child(0) : nullptr;
        ScopedSwap<const Cpp::SyntaxNode*> braceCommentScope(braceComment_, braceComment);
        emitSequence(body, indent);
    }

    const std::string text = readUpTo(body.getEnd());
    if (hasClosingBrace(body) && beforeCloseBrace.isSet())
        writeBeforeClosingBrace(closingWhiteSpace(text, beforeCloseBrace.text(), body.child(count - 1)), indent, true);
    else
        writeBeforeClosingBrace(text, indent, false);
    copyThrough(body.getEnd());
}

void CppFormatter::emitEmptyBody(const Cpp::InteriorNode& body, const WhiteSpaceValue& indent,
                                 const WhiteSpaceValue& afterOpenBrace, const WhiteSpaceValue& beforeCloseBrace)
{
    copyThrough(body.getStart());
    std::string text = readUpTo(body.getEnd());
    if (!Base::isWhiteSpaceOnly(text))
    {
        // Braces around text that belongs to no node: laid out as a body.
        if (afterOpenBrace.isSet())
            replaceLeadingWhiteSpace(text, afterOpenBrace.text());
        if (beforeCloseBrace.isSet())
            replaceTrailingWhiteSpace(text, beforeCloseBrace.text());
        writeBeforeClosingBrace(text, indent, beforeCloseBrace.isSet());
        copyThrough(body.getEnd());
        return;
    }
    const auto writeInside = [&] {
        ScopedKeepBlanks keep(output_, indent.isSet() ? false : output_.keepLeadingBlanks());
        ScopedIndentString indentGuard(output_, bodyIndent(indent));
        output_ << text;
    };

    if (afterOpenBrace.isSet() && beforeCloseBrace.isSet() && containsNewline(afterOpenBrace.text())
        && containsNewline(beforeCloseBrace.text()))
    {
        // One line break between the braces, not two.
        writeKeepingBlanks(afterOpenBrace.text());
        trimLeadingWhiteSpace(text);
        trimTrailingWhiteSpace(text);
        writeInside();
        std::string beforeClose = beforeCloseBrace.text();
        eraseAll(beforeClose, '\n');
        writeKeepingBlanks(beforeClose);
    }
    else
    {
        if (afterOpenBrace.isSet())
        {
            writeKeepingBlanks(afterOpenBrace.text());
            trimLeadingWhiteSpace(text);
        }
        if (beforeCloseBrace.isSet())
            trimTrailingWhiteSpace(text);
        writeInside();
        if (beforeCloseBrace.isSet())
            writeKeepingBlanks(beforeCloseBrace.text());
    }
    copyThrough(body.getEnd());
}

} // namespace Vantle
