// Construction, the long-line test, the copy primitives, the root, the
// shared body and list visits and the leaves. The declaration visits are in
// Vantle_CppLineWrapperDeclarations.cpp, the scopes in
// Vantle_CppLineWrapperScopes.cpp, the statements, comments and directives
// in Vantle_CppLineWrapperStatements.cpp.

#include "Vantle_CppLineWrapper.h"

#include "CharClass.h"
#include "CppFormatterHelpers.h"
#include "Cpp_AccessSpecNode.h"
#include "Cpp_CaseNode.h"
#include "Cpp_ClassDeclNode.h"
#include "Cpp_ClassNameNode.h"
#include "Cpp_CommentNode.h"
#include "Cpp_DataDeclNode.h"
#include "Cpp_EnumHeadNode.h"
#include "Cpp_FunctionDeclNode.h"
#include "Cpp_FunctionPtrDeclNode.h"
#include "Cpp_IdNode.h"
#include "Cpp_InteriorNode.h"
#include "Cpp_KeywordNode.h"
#include "Cpp_NamespaceHeadNode.h"
#include "Cpp_ParameterNode.h"
#include "Cpp_RootNode.h"
#include "Cpp_TemplateNode.h"
#include "Cpp_TokenKind.h"
#include "Cpp_TypeNode.h"
#include "EngineText.h"
#include "MacroMapEntries.h"
#include "NodePredicates.h"
#include "Pellam_WhiteSpaceMode.h"
#include "Pellam_WriteText.h"
#include "ProtectedRegions.h"
#include "ScopedIndentString.h"
#include "ScopedKeepBlanks.h"
#include "ScopedSwap.h"
#include "ScopedTextLayout.h"
#include "StringEdits.h"
#include "TextPredicates.h"
#include "TextFileForm.h"
#include "Vantle_ExprTokenList.h"
#include "Vantle_ExprWrapText.h"
#include "Vantle_TokenizedText.h"
#include "VantleConstants.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string_view>
#include <vector>

namespace Vantle {

namespace {

// The offsets at which the "//" comments of text start. A text without a
// "//" holds none and is not lexed.
std::vector<std::size_t> lineCommentStarts(std::string_view text)
{
    std::vector<std::size_t> starts;
    if (text.find("//") == std::string_view::npos)
        return starts;
    const TokenizedText tokens{std::string(text)};
    for (std::size_t i = 0; i < tokens.size(); ++i)
    {
        if (tokens.kind(i) == Cpp::LineComment)
            starts.push_back(tokens.begin(i));
    }
    return starts;
}

// The offset just past the line splice (a backslash, blanks, a line end)
// at offset at of source; at when none stands there.
std::size_t pastSplice(const std::string& source, std::size_t at)
{
    if (at >= source.size() || source[at] != '\\')
        return at;
    std::size_t next = at + 1;
    while (next < source.size() && Base::isBlankInLine(static_cast<unsigned char>(source[next])))
        ++next;
    return next < source.size() && source[next] == '\n' ? next + 1 : at;
}

// Where the token that starts at p of source ends (the place of its last
// character). Only a brace token is asked for, at most three characters
// long ("??<"): those are lexed, with the line splices that may stand
// between them, not the rest of the line, which may be long.
Base::Position lastCharOfTokenAt(const std::string& source, const LineStarts& lineStarts, const Base::Position& p)
{
    const std::size_t from = std::min(source.size(), lineStarts[p.line() - 1] + std::max(p.column() - 1, 0));
    std::size_t end = from;
    for (int characters = 0; characters < 3 && end < source.size(); ++characters)
    {
        for (std::size_t next = pastSplice(source, end); next != end; next = pastSplice(source, end))
            end = next;
        end = std::min(end + 1, source.size());
    }
    const TokenizedText tokens(source.substr(from, end - from));
    if (tokens.size() == 0)
        return p;
    const Base::Position last = tokens.token(0).end();
    return last.line() == 1 ? Base::Position(p.line(), p.column() + last.column() - 1)
                            : Base::Position(p.line() + last.line() - 1, last.column());
}

// A protected region's node: a comment node with its region flag set.
bool isRegion(const Cpp::SyntaxNode* node)
{
    return isCommentNode(node) && static_cast<const Cpp::CommentNode*>(node)->isRegion();
}

// Whether the text holds a "//" comment, which ends its line where the
// author put it.
bool holdsLineComment(const std::string& text)
{
    if (text.find("//") == std::string::npos)
        return false;
    const TokenizedText tokens(text);
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (tokens.kind(i) == Cpp::LineComment)
            return true;
    return false;
}

// The rest of a line up to the "//" comment that ends it, the blanks
// before the comment dropped. A comment that alone carries its line past
// the margin is no reason to break the code before it: broken for the
// comment, the code would break anew on every run.
std::string_view withoutEndingLineComment(std::string_view rest)
{
    if (rest.find("//") == std::string_view::npos)
        return rest;
    const TokenizedText tokens{std::string(rest)};
    if (tokens.size() == 0 || tokens.kind(tokens.size() - 1) != Cpp::LineComment)
        return rest;
    std::size_t end = tokens.begin(tokens.size() - 1);
    while (end > 0 && (rest[end - 1] == ' ' || rest[end - 1] == '\t'))
        --end;
    return rest.substr(0, end);
}

// The width that block comments before a construct on its line take
// ("/* static */ int count()"), counted from the line's first character, or
// 0 where anything else stands before the construct.
int leadingCommentsWidth(const std::string& linePrefix, int tabSize)
{
    // Mostly only blanks stand there: nothing to lex.
    if (linePrefix.find("/*") == std::string::npos)
        return 0;
    const TokenizedText tokens(linePrefix);
    if (tokens.size() == 0)
        return 0;
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (tokens.kind(i) != Cpp::BlockComment)
            return 0;
    const std::string blanks = linePrefix.substr(0, tokens.begin(0));
    return columnAfter(linePrefix, 0, tabSize) - columnAfter(blanks, 0, tabSize);
}

// A node whose visit takes the column a template head left for it.
bool takesTemplateColumn(const Cpp::SyntaxNode* node)
{
    if (node == nullptr)
        return false;
    switch (node->nodeKind())
    {
    case Cpp::NodeKind::ClassDecl:
    case Cpp::NodeKind::FunctionDecl:
    case Cpp::NodeKind::CtorDecl:
    case Cpp::NodeKind::DataDecl:
    case Cpp::NodeKind::FunctionPtrDecl: return true;
    default: return false;
    }
}

// A node that may stand between a template head and its declaration.
bool standsBetweenTemplateAndDeclaration(const Cpp::SyntaxNode* node)
{
    return isCommentNode(node) || isPreprocDirective(node)
        || (node != nullptr && node->nodeKind() == Cpp::NodeKind::Template);
}

// The numbers (from 1) of the lines of text (whose lines start at starts)
// that end beyond column margin, as findLongLines finds them. The line
// starts give each line's length: a line without a TAB takes one column a
// byte, and only one with a TAB is measured character by character.
std::set<int> linesWiderThanMargin(const std::string& text, const LineStarts& starts, int tabSize, int margin)
{
    std::set<int> lines;
    const std::size_t widest = static_cast<std::size_t>(margin);
    std::size_t nextTab = text.find('\t');
    starts.forEachLine(text.size(), [&](std::size_t line, std::size_t begin, std::size_t end) {
        bool wide = end - begin > widest;
        if (nextTab < end)
        {
            if (!wide)
                wide = columnAfter(text.substr(begin, end - begin), 0, tabSize) > margin;
            nextTab = text.find('\t', end);
        }
        if (wide)
            lines.insert(lines.end(), static_cast<int>(line + 1));
    });
    return lines;
}

} // namespace

CppLineWrapper::CppLineWrapper(const Style& style, std::string text, std::ostream& out)
    : CppLineWrapper(HeldStyle(style), std::move(text), out)
{
}

CppLineWrapper::CppLineWrapper(Style&& style, std::string text, std::ostream& out)
    : CppLineWrapper(HeldStyle(std::move(style)), std::move(text), out)
{
}

CppLineWrapper::CppLineWrapper(HeldStyle style, std::string text, std::ostream& out)
    : style_(std::move(style)),
      lineEndsChanged_(text.find('\r') != std::string::npos),
      source_(Pellam::withLfLineEnds(std::move(text))),
      lineStarts_(source_),
      input_(Pellam::ITextDocStream::InPlace(), source_, Pellam::keepWhiteSpace, 1, 1, 0),
      output_(out, "", false, Pellam::keepWhiteSpace, 1, 1, 0),
      exprFormatter_(*style_),
      exprLineWrapper_(*style_)
{
    input_.setTabSize(tabSize());
    output_.setTabSize(tabSize());
    output_.setMode(style_->number(OptionKey::CONVERT_WS));
    if (style_->flag(OptionKey::LINE_WRAP) && rightMargin() > 0)
        longLines_ = linesWiderThanMargin(source_, lineStarts_, tabSize(), rightMargin());
    longLineList_.assign(longLines_.begin(), longLines_.end());
}

CppLineWrapper::~CppLineWrapper() = default;

bool CppLineWrapper::holdsLineBreak(const WhiteSpaceValue& value)
{
    return value.isSet() && containsNewline(value.text());
}

bool CppLineWrapper::holdsRegion(const Cpp::InteriorNode& list)
{
    for (const Cpp::SyntaxNode* child : list)
        if (isRegion(child))
            return true;
    return false;
}

bool CppLineWrapper::isOnLongLine(const Cpp::SyntaxNode& node) const
{
    const int first = node.getStart().line();
    const int last = node.getEnd().line();
    if (first <= 0 || last <= 0 || first > last)
        return false;
    const auto found = std::lower_bound(longLineList_.begin(), longLineList_.end(), first);
    // What the formatter copied as it stands stays so.
    return found != longLineList_.end() && *found <= last && !(root_ != nullptr && isCopiedAsItStands(node, *root_));
}

bool CppLineWrapper::isExpressionOnLongLine(const Cpp::SyntaxNode& node) const
{
    if (!isOnLongLine(node))
        return false;
    const Base::Position start = node.getStart();
    const Base::Position end = node.getEnd();
    const std::size_t from = std::min(source_.size(), lineStarts_[start.line() - 1] + std::max(start.column() - 1, 0));
    const std::size_t to = std::min(source_.size(), lineStarts_[end.line() - 1] + std::max(end.column(), 0));
    const std::string text = source_.substr(from, to > from ? to - from : 0);
    return !mayHoldOpeningBrace(text) || !ExprTokenList(text).holdsBodyInsideExpression();
}

// Copying and reading the input ------------------------------------------------

void CppLineWrapper::writeSource(std::string_view text, int movedBy)
{
    ScopedTextLayout asItStands(output_, Pellam::TextLayout::asItStands);
    if (movedBy == 0)
        Pellam::writeText(output_, text);
    else
        Pellam::writeText(output_, withOpeningCommentMoved(text, movedBy, tabSize()));
}

int CppLineWrapper::sourceMovedBy()
{
    return output_.column() - input_.displayColumn();
}

void CppLineWrapper::copySourceThrough(const Base::Position& p)
{
    const int movedBy = sourceMovedBy();
    std::string buffer;
    writeSource(viewThrough(input_, p, buffer), movedBy);
}

void CppLineWrapper::copySourceThroughTokenAt(const Base::Position& p)
{
    copySourceThrough(lastCharOfTokenAt(source_, lineStarts_, p));
}

void CppLineWrapper::copySourceUpTo(const Base::Position& p)
{
    const int movedBy = sourceMovedBy();
    std::string buffer;
    writeSource(viewUpTo(input_, p, buffer), movedBy);
}

void CppLineWrapper::copyPlainlyThrough(const Base::Position& p)
{
    copyThrough(input_, output_, p);
}

void CppLineWrapper::copyPlainlyUpTo(const Base::Position& p)
{
    copyUpTo(input_, output_, p);
}

std::string CppLineWrapper::readThrough(const Base::Position& p)
{
    std::string text;
    input_ >> ReadThrough(p) >> text;
    return text;
}

std::string CppLineWrapper::readUpTo(const Base::Position& p)
{
    std::string text;
    input_ >> ReadUpTo(p) >> text;
    return text;
}

void CppLineWrapper::writeLaidOut(const std::string& text)
{
    output_ << Verbatim(text);
}

bool CppLineWrapper::writeUnlessLonger(const std::string& original, const std::string& rewritten,
                                       const std::string& followedBy)
{
    if (longLinesMadeBy(rewritten, followedBy, Measured::codeOnly) > longLinesBeforeRewrite(original, followedBy))
    {
        writeSource(original);
        return false;
    }
    writeLaidOut(rewritten);
    return true;
}

int CppLineWrapper::longLinesBeforeRewrite(const std::string& original, const std::string& followedBy) const
{
    return longLinesMadeBy(withAdjacentLiteralsApart(original), followedBy, Measured::codeOnly);
}

std::string CppLineWrapper::writeRewrapped(const std::string& text, const Layout& layOut, int reach,
                                           const std::string& followedBy)
{
    // A construct among thousands on one line is laid out where it stands
    // only when the stand-in layout shows that the result can be used.
    const int column = output_.column();
    if (const int shift = standInShift(text, column, reach))
    {
        if (longLinesMadeBy(layOut(shift), followedBy, column - shift, Measured::codeOnly)
            > longLinesBeforeRewrite(text, followedBy))
        {
            writeSource(text);
            return text;
        }
    }
    std::string laidOut = layOut(0);
    return writeUnlessLonger(text, laidOut, followedBy) ? laidOut : text;
}

IndentSettings CppLineWrapper::shiftedLeft(const IndentSettings& settings, int shift)
{
    return IndentSettings(settings.indent(), settings.keepLeadingBlanks(), settings.mode(), settings.tabSize(),
                          settings.line(), settings.column() - shift);
}

int CppLineWrapper::standInShift(const std::string& text, int column, int reach) const
{
    if (std::any_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }))
        return 0;
    // A continuation line starts at most the width of the text before it
    // left of the column it lines up with, and a nested layout repeats that
    // from its own lines: eight widths leave room for every such step.
    const int tab = tabSize();
    const long long width = static_cast<long long>(text.size()) * tab;
    const long long lowest = static_cast<long long>(rightMargin()) + 1 + reach + 8 * width + tab;
    if (column <= lowest)
        return 0;
    return static_cast<int>((column - lowest) / tab * tab);
}

int CppLineWrapper::longLinesMadeBy(const std::string& text, const std::string& followedBy, Measured measured) const
{
    return longLinesMadeBy(text, followedBy, output_.column(), measured);
}

int CppLineWrapper::longLinesMadeBy(const std::string& text, const std::string& followedBy, int column,
                                    Measured measured) const
{
    return measureLongLines(text, followedBy, column, measured).count;
}

CppLineWrapper::LongLines CppLineWrapper::measureLongLines(const std::string& text, const std::string& followedBy,
                                                           int column, Measured measured) const
{
    const long long margin = rightMargin();
    const int tab = tabSize();
    long long at = column;
    LongLines found;
    // The rest of the line is a "//" comment's, and not measured.
    bool inLineComment = false;
    const auto endLine = [&] {
        if (at > margin)
            ++found.count;
        found.reach = std::max(found.reach, at);
        inLineComment = false;
    };
    // Line by line: a run without a TAB takes a column a character, and
    // only a run with one is counted character by character. Measuring
    // code only, a run ends with the code before a "//" comment.
    const auto add = [&](std::string_view piece) {
        const std::vector<std::size_t> comments =
            measured == Measured::codeOnly ? lineCommentStarts(piece) : std::vector<std::size_t>();
        auto nextComment = comments.begin();
        for (std::size_t from = 0; from < piece.size();)
        {
            const std::size_t lineEnd = std::min(piece.find('\n', from), piece.size());
            std::size_t runEnd = inLineComment ? from : lineEnd;
            while (nextComment != comments.end() && *nextComment < from)
                ++nextComment;
            if (nextComment != comments.end() && *nextComment < runEnd)
            {
                runEnd = *nextComment;
                while (runEnd > from && (piece[runEnd - 1] == ' ' || piece[runEnd - 1] == '\t'))
                    --runEnd;
                inLineComment = true;
            }
            const std::string_view run = piece.substr(from, runEnd - from);
            if (run.find('\t') == std::string_view::npos)
                at += static_cast<long long>(run.size());
            else
                for (const char c : run)
                    at += charWidth(c, static_cast<int>(std::min<long long>(at, INT_MAX)), tab);
            if (lineEnd == piece.size())
                return;
            endLine();
            at = 0;
            from = lineEnd + 1;
        }
    };
    add(text);
    add(followedBy);
    add(lineRestAt(inputPosition(input_)));
    endLine();
    return found;
}

std::string CppLineWrapper::restOfInputLine() const
{
    return restOfLineFrom(inputPosition(input_));
}

std::string CppLineWrapper::restOfLineFrom(const Base::Position& at) const
{
    return std::string(lineRestAt(at));
}

std::string_view CppLineWrapper::lineRestAt(const Base::Position& at) const
{
    if (at.line() < 1 || at.line() > static_cast<int>(lineStarts_.size()) || at.column() < 0)
        return std::string_view();
    const std::size_t from = std::min(source_.size(), lineStarts_[at.line() - 1] + at.column());
    std::size_t limit = std::min(source_.size(), from + static_cast<std::size_t>(rightMargin()) + 1);
    if (lineCut_.line() == at.line() && lineCut_.column() >= at.column())
        limit = std::min(limit, lineStarts_[at.line() - 1] + lineCut_.column());
    std::size_t end = from;
    while (end < limit && source_[end] != '\n')
        ++end;
    return withoutEndingLineComment(std::string_view(source_).substr(from, end - from));
}

int CppLineWrapper::copyThroughStartOf(const Cpp::SyntaxNode& node)
{
    copySourceThrough(node.getStart());
    const Base::Position start = node.getStart();
    const std::size_t lineStart = std::min(source_.size(), lineStarts_[start.line() - 1]);
    const std::size_t length = static_cast<std::size_t>(std::max(start.column() - 1, 0));
    const std::string linePrefix = source_.substr(lineStart, length);
    // A comment before the construct does not move what the construct's
    // column places (its body, its continuation lines): the line's start does.
    return lastColumn(output_.column()) - leadingCommentsWidth(linePrefix, tabSize());
}

void CppLineWrapper::copyRegion(const Cpp::SyntaxNode& region)
{
    copySourceUpTo(region.getStart());
    ScopedIndentString noIndent(output_, "");
    ScopedKeepBlanks keep(output_, true);
    copyProtectedRegion(input_, output_, region);
}

// The root and the shared visits ------------------------------------------------

void CppLineWrapper::emit(Cpp::RootNode& node)
{
    root_ = &node;
    if (style_->flag(OptionKey::LINE_WRAP) && isOnLongLine(node))
    {
        ScopedKeepBlanks keep(output_, !indentation(OptionKey::LEFT_MARGIN).isSet());
        emitChildren(node, indentation(OptionKey::LEFT_MARGIN));
    }
    const int movedBy = sourceMovedBy();
    writeSource(remainingText(input_), movedBy);
    output_.flush();
}

void CppLineWrapper::emitChildren(Cpp::InteriorNode& node, const WhiteSpaceValue& indentation)
{
    const bool keep = indentation.isSet() ? false : output_.keepLeadingBlanks();
    const std::string indent =
        indentation.isSet() ? indentString(output_, indentStack_.top()) + indentation.text() : output_.indent();
    ScopedKeepBlanks keepScope(output_, keep);
    ScopedIndentString indentScope(output_, indent);
    const int count = node.childCount();
    // Comments before a switch's case labels and a macro map's entries
    // stand where the formatter put them.
    const std::vector<bool> labelComments =
        indentation.isSet() ? commentsBeforeCaseLabels(node) : std::vector<bool>(count, false);
    const MacroMapEntries mapEntries(node);
    const WhiteSpaceValue& entryIndent = this->indentation(OptionKey::GLOBAL_INDENT_CONTENT);
    // Whether the child leaves the line of the one before it: found for
    // each pair once, when the first of the two is laid out.
    bool leavesLine = false;
    // A statement cut short in an enclosing body goes on there, not here.
    OpenCallColumns noOpenCalls;
    ScopedSwap openCallsScope(openCalls_, noOpenCalls);
    for (int i = 0; i < count; ++i)
    {
        Cpp::SyntaxNode* child = node.child(i);
        std::optional<ScopedIndentString> childIndent;
        if (labelComments[i])
            childIndent.emplace(output_, indentString(output_, indentStack_.top())
                                             + this->indentation(OptionKey::INDENT_CS_CASE_LABELS).text());
        else if (indentation.isSet() && mapEntries.isEntry(i) && !isPreprocDirective(child) && entryIndent.isSet())
            childIndent.emplace(output_, indent + entryIndent.text());
        // A template head's column serves only the declaration right after
        // it; anything else that follows the head ends its use.
        if (templateColumnPending_ && !standsBetweenTemplateAndDeclaration(child) && !takesTemplateColumn(child))
            takeTemplateColumn();
        if (leavesLine)
            startOwnLine(*child);
        // What the next statement takes off this one's line is not there
        // when this one is laid out.
        Base::Position cut = lineCut_;
        leavesLine = i + 1 < count && leavesLongLineOf(child, node.child(i + 1));
        if (leavesLine)
            cut = child->getEnd();
        ScopedSwap cutScope(lineCut_, cut);
        // The rest of a call cut short goes on through comments and
        // preprocessor lines, in statements of its own.
        if (!isExprNode(child) && !isPreprocDirective(child) && !isCommentNode(child))
            openCalls_ = OpenCallColumns();
        const bool goesOn = !openCalls_.read.empty();
        child->accept(*this);
        // Only a preprocessor line cuts a statement short.
        if (isExprNode(child) && !goesOn && (i + 1 == count || !isPreprocDirective(node.child(i + 1))))
            openCalls_ = OpenCallColumns();
    }
    takeTemplateColumn();
}

bool CppLineWrapper::isClassBodyBeforeDeclarators(const Cpp::SyntaxNode* node)
{
    // The declarators after a class body belong to its declaration: apart
    // from the brace, they would read as a statement of their own.
    const auto* declaration = dynamic_cast<const Cpp::ClassDeclNode*>(node);
    return declaration != nullptr && classBodyEndsDecl(*declaration);
}

bool CppLineWrapper::leavesLongLineOf(const Cpp::SyntaxNode* previous, const Cpp::SyntaxNode* node) const
{
    if (!isStatementOrMember(previous) || !isStatementOrMember(node) || isClassBodyBeforeDeclarators(previous))
        return false;
    // The positions first: most statements start a line of their own, and
    // are passed without the walk down previous that the last test takes.
    const Base::Position end = previous->getEnd();
    const Base::Position start = node->getStart();
    if (end.line() != start.line()
        || !std::binary_search(longLineList_.begin(), longLineList_.end(), start.line()) || end.line() < 1
        || end.line() > static_cast<int>(lineStarts_.size()) || end.column() < 1 || start.column() <= end.column()
        || endsWithLineTokenNode(previous))
        return false;
    // A statement without its ";" or "}" is a macro that heads what follows
    // it: the two stay together. Only blanks may stand between them.
    const std::size_t last = lineStarts_[end.line() - 1] + end.column() - 1;
    const std::size_t next = lineStarts_[start.line() - 1] + start.column() - 1;
    if (next > source_.size() || (source_[last] != ';' && source_[last] != '}'))
        return false;
    return source_.find_first_not_of(" \t", last + 1) == next;
}

void CppLineWrapper::startOwnLine(const Cpp::SyntaxNode& node)
{
    // Only the blanks before the node give way to the line break: what
    // the statement before it left uncopied (the ";" after a class body
    // laid out on a long line) stays on its line.
    std::string before = readUpTo(node.getStart());
    writeLaidOut(Base::trimRight(before) + "\n" + output_.indent());
}

void CppLineWrapper::emitBody(Cpp::InteriorNode& body, const WhiteSpaceValue& indentation)
{
    if (body.childCount() > 0)
    {
        if (hasBraces(body))
            copySourceThroughTokenAt(body.getStart());
        emitChildren(body, indentation);
    }
    copySourceThrough(body.getEnd());
}

void CppLineWrapper::wrapCommaList(Cpp::InteriorNode& list, const WhiteSpaceValue& beforeComma,
                                   const WhiteSpaceValue& betweenElements, CommaList kind)
{
    if (list.childCount() == 0)
        return;
    const Cpp::SyntaxNode& last = *list.child(list.childCount() - 1);
    const bool onLongLine = isOnLongLine(list);
    if ((!onLongLine && !spansLines(list)) || holdsRegion(list))
    {
        copySourceThrough(last.getEnd());
        return;
    }
    // The scheme puts each element on a line of its own, which the wrapper
    // keeps; an element still too long there is broken inside.
    if (holdsLineBreak(beforeComma) || holdsLineBreak(betweenElements))
    {
        emitElementsOnTheirLines(list);
        return;
    }
    // Everything from where the input stands through the last element:
    // separators, white space and comments included.
    const int movedBy = sourceMovedBy();
    std::string original;
    for (const Cpp::SyntaxNode* child : list)
        original += readThrough(child->getEnd());
    const std::string tail = restOfInputLine();
    // The line breaks inside an element's brackets ("(long," / "const T&)",
    // made by an earlier wrap) are taken back before the list is weighed:
    // laid out from its joined text, the list comes out as on the run that
    // broke it, rather than kept because each broken line fits.
    std::string joined;
    const bool rejoined = joinNestedLineBreaks(original, joined) && joined != original;
    if (!onLongLine && !(rejoined && longLinesMadeBy(joined, tail) > 0))
    {
        writeSource(original, movedBy);
        return;
    }
    if (rejoined)
        original = joined;
    // Elements with "//" comments beside them stand one a line as the
    // formatter laid them out; broken or filled anew around the comments,
    // they would move again on every run.
    if (holdsLineComment(original))
    {
        writeSource(original);
        return;
    }

    const int base = indentStack_.top();
    const auto layOut = [&](int shift) {
        ScopedIndentString indent(output_, indentString(output_, base - shift));
        const IndentSettings settings = shiftedLeft(snapshot(), shift);
        std::string text = original;
        // Without white space of the scheme's own the separators are made
        // even first, so that a break after a comma leaves no blank before
        // it.
        if (!beforeComma.isSet() && !betweenElements.isSet())
        {
            const bool breakAfterCommas = style_->number(OptionKey::COMMA_WRAP_STYLE) == 2;
            text = exprFormatter_.formatList(original, Cpp::Comma, breakAfterCommas ? NO_SPACE_WS : SPACE_WS,
                                             SPACE_WS, settings);
        }
        // Elements still too long on their lines are broken inside: a
        // parameter in its parentheses, a base clause in its template
        // argument lists or after its access keyword.
        const auto layOutElements = [&](const std::string& elements, const IndentSettings& at) {
            const std::string laidOut = exprLineWrapper_.wrapList(elements, at, false, tail);
            if (kind == CommaList::elements)
                return laidOut;
            return exprLineWrapper_.wrapLongLines(
                laidOut, at, tail, [&](const std::string& element, const IndentSettings& here, const std::string& after) {
                    return kind == CommaList::baseClauses ? exprLineWrapper_.wrapBaseClause(element, here, after)
                                                          : exprLineWrapper_.wrapParameter(element, here, after);
                });
        };
        const std::string underOpen = layOutElements(text, settings);
        const LongLines longUnderOpen = measureLongLines(underOpen, std::string(), settings.column());
        const bool loneArgumentCut =
            kind == CommaList::parameters && exprLineWrapper_.breaksCallBeforeLoneArgument(underOpen);
        if (kind != CommaList::parameters || (longUnderOpen.count == 0 && !loneArgumentCut)
            || exprLineWrapper_.wrapIndent().text().empty())
            return underOpen;
        // Elements that do not fit after the "(" start a continuation line
        // of their own, one WRAP_INDENT deeper than the base column, when
        // that leaves fewer lines too long, or as many that end further
        // left: a lone parameter too long for either place still moves
        // as far left as it can.
        const std::string deeperIndent =
            indentString(output_, base - shift) + exprLineWrapper_.wrapIndent().text();
        Pellam::OIndentStream nextLine(settings);
        nextLine << Verbatim("\n" + deeperIndent);
        ScopedIndentString deeper(nextLine, deeperIndent);
        // The elements' later lines that line up with their first one (an
        // element over lines, led by a "(" of its own) move with it.
        std::string elements = text;
        Base::trimLeft(elements);
        const int firstColumn =
            columnAfterLines(text.substr(0, text.size() - elements.size()), settings.column(), tabSize());
        const std::string moved = movedWithPiece(nextLine, elements, nextLine.column() - firstColumn, firstColumn);
        nextLine << Verbatim(layOutElements(moved, IndentSettings(nextLine)));
        const LongLines longOnNextLine = measureLongLines(nextLine.str(), std::string(), settings.column());
        // A call cut before its only argument ("WXUNUSED(" over "event)")
        // gives way to a list that starts on a line of its own without
        // such a cut, and no more lines too long.
        const bool nextLineKeepsCalls = loneArgumentCut && longOnNextLine.count <= longUnderOpen.count
                                        && !exprLineWrapper_.breaksCallBeforeLoneArgument(nextLine.str());
        const bool nextLineShorter = longUnderOpen.count > 0 && longOnNextLine.isShorterThan(longUnderOpen);
        return nextLineShorter || nextLineKeepsCalls ? nextLine.str() : underOpen;
    };
    // A layout that breaks inside a parameter in parentheses of its own
    // comes back with only those breaks: when that fits, no line is long
    // on the next run, which keeps it. So it is the layout.
    const std::string between = betweenElements.isSet() ? betweenElements.text() : std::string(" ");
    const auto keptOnNextRun = [&](int shift) {
        const std::string laidOut = layOut(shift);
        if (kind != CommaList::parameters)
            return laidOut;
        const int column = output_.column() - shift;
        const std::string readBack = readBackOfParenthesisedParameters(laidOut, between, column, tabSize());
        const bool fits = !readBack.empty() && longLinesMadeBy(readBack, tail, column, Measured::codeOnly) == 0;
        return fits ? readBack : laidOut;
    };
    writeRewrapped(original, keptOnNextRun, std::max(output_.column() - base, 0));
}

void CppLineWrapper::emitElementsOnTheirLines(Cpp::InteriorNode& list)
{
    const int count = list.childCount();
    for (int i = 0; i < count; ++i)
    {
        const Cpp::SyntaxNode& element = *list.child(i);
        // Elements that share a line, or a comment beside one, are not as
        // the scheme lays them out: they stay as they stand.
        const bool afterOthers = i == 0 || list.child(i - 1)->getEnd().line() < element.getStart().line();
        const bool beforeOthers = i + 1 == count || list.child(i + 1)->getStart().line() > element.getEnd().line();
        const bool aloneOnItsLines = afterOthers && beforeOthers;
        if (aloneOnItsLines && !isCommentNode(&element) && !isPreprocDirective(&element)
            && isExpressionOnLongLine(element))
            wrapElementOnItsLine(element);
        else
            copySourceThrough(element.getEnd());
    }
}

void CppLineWrapper::wrapElementOnItsLine(const Cpp::SyntaxNode& element)
{
    // A member initializer is a call of the member's name, an enumerator an
    // assignment: each breaks as any expression does. Its continuation
    // lines are indented from where it starts, deeper than the elements
    // below it.
    copySourceUpTo(element.getStart());
    ScopedIndentString atElement(output_, indentString(output_, output_.column()));
    const std::string text = readThrough(element.getEnd());
    const std::string tail = restOfInputLine();
    writeUnlessLonger(text, exprLineWrapper_.wrap(text, snapshot(), false, tail), tail);
}

bool CppLineWrapper::takeTemplateColumn()
{
    if (!templateColumnPending_)
        return false;
    templateColumnPending_ = false;
    indentStack_.pop();
    return true;
}

// Leaves --------------------------------------------------------------------

void CppLineWrapper::emit(Cpp::EnumHeadNode& node)
{
    copySourceThrough(node.getEnd());
}

void CppLineWrapper::emit(Cpp::CaseNode& node)
{
    copySourceThrough(node.getEnd());
}

void CppLineWrapper::emit(Cpp::KeywordNode& node)
{
    copySourceThrough(node.getEnd());
}

void CppLineWrapper::emit(Cpp::TypeNode& node)
{
    copySourceThrough(node.getEnd());
}

void CppLineWrapper::emit(Cpp::ParameterNode& node)
{
    copySourceThrough(node.getEnd());
}

void CppLineWrapper::emit(Cpp::IdNode& node)
{
    copySourceThrough(node.getEnd());
}

void CppLineWrapper::emit(Cpp::NamespaceHeadNode& node)
{
    copySourceThrough(node.getEnd());
}

void CppLineWrapper::emit(Cpp::AccessSpecNode& node)
{
    copySourceThrough(node.getEnd());
}

void CppLineWrapper::emit(Cpp::ClassNameNode& node)
{
    copySourceThrough(node.getEnd());
}

} // namespace Vantle
