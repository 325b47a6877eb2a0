#include "Vantle_CppExprFormatterBase.h"

#include "CharClass.h"
#include "Cpp_BracketTokens.h"
#include "Cpp_TokenKind.h"
#include "EngineText.h"
#include "KeepBlanks.h"
#include "Pellam_WhiteSpaceMode.h"
#include "ScopedIndentString.h"
#include "ScopedKeepBlanks.h"
#include "StringEdits.h"
#include "StringTokenCursor.h"
#include "TextPredicates.h"
#include "TokenSeparation.h"
#include "VantleConstants.h"
#include "Vantle_TemplateArgumentLists.h"
#include "WhiteSpaceEdits.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantle {

namespace {

// text, which ends where a preprocessor line's line starts, without the
// blanks that end its last line: nothing trails the last token of a line,
// and the blanks would come out as they stand on every run. Blanks after a
// backslash make a line splice, and stay; so do those that end a "//"
// comment, which are the comment's own text.
std::string withoutBlanksEndingLastLine(std::string_view text)
{
    std::string trimmed(text);
    if (trimmed.empty() || trimmed.back() != '\n' || endsWithLineToken(trimmed))
        return trimmed;
    const std::size_t lineEnd = trimmed.size() - 1;
    std::size_t blanks = lineEnd;
    while (blanks > 0 && Base::isBlankInLine(trimmed[blanks - 1]))
        --blanks;
    if (blanks == 0 || trimmed[blanks - 1] != '\\')
        trimmed.erase(blanks, lineEnd - blanks);
    return trimmed;
}

// The first character of text other than white space starts a name or an
// operator: never a literal, a number or a character the lexer drops, which
// could put the first token's start elsewhere.
bool startsWithNameOrOperator(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\n\v\f\r");
    if (first == std::string::npos)
        return true;
    const unsigned char c = static_cast<unsigned char>(text[first]);
    return c == '_' || c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
        || std::string_view("(){}[];,<>=+-*&!~?:%^|").find(static_cast<char>(c)) != std::string_view::npos;
}

Trn::Token endToken()
{
    return Trn::Token(Cpp::EndOfInput, Base::Position(), Base::Position());
}

// Which "<" of a list's text open a template argument list, and how many
// lists each ">" or ">>" closes, as the expression line wrapper decides
// (TemplateArgumentLists): a separator after "a < b" stands at the list's
// own level, where "<" compares. A text without "<" or ">" is not lexed for
// it.
class AngleBrackets
{
public:
    explicit AngleBrackets(const std::string& text)
    {
        if (text.find_first_of("<>") == std::string::npos)
            return;
        std::vector<int> kinds;
        lexWhole(
            text, [&kinds](Trn::Token&& token) { kinds.push_back(TemplateArgumentLists::kindOf(token)); },
            Cpp::Lexer::TokenTexts::Viewed);
        const TemplateArgumentLists lists(kinds);
        opens_.assign(kinds.size(), false);
        closes_.assign(kinds.size(), 0);
        for (std::size_t i = 0; i < kinds.size(); ++i)
        {
            const int closer = lists.closerOf(i);
            if (closer >= 0)
            {
                opens_[i] = true;
                ++closes_[static_cast<std::size_t>(closer)];
            }
        }
    }

    // Counts the token at index of the text when it is an angle bracket of
    // a template argument list, or a bracket of another pair, and returns
    // true; false for any other token.
    bool follow(Base::BracketDepth& depth, std::size_t index, int kind) const
    {
        if (Cpp::followBracketToken(depth, kind))
            return true;
        if (kind != Cpp::Less && kind != Cpp::Greater && kind != Cpp::ShiftRight)
            return false;
        if (index < opens_.size() && opens_[index])
            depth.open(Base::BracketDepth::angle);
        for (int n = index < closes_.size() ? closes_[index] : 0; n > 0; --n)
            depth.close(Base::BracketDepth::angle);
        return true;
    }

private:
    std::vector<bool> opens_;
    std::vector<int> closes_;
};

bool holdsNewline(const WhiteSpaceValue& value)
{
    return value.isSet() && containsNewline(value.text());
}

// What stands on the next element's line before it: what follows the last
// line break of the separator's text, or, when that text holds none, the part
// of before after its line break (beforeTail) and the separator's text.
std::string lineHeadBefore(const std::string& beforeTail, const std::string& separatorText)
{
    const std::size_t lineBreak = separatorText.rfind('\n');
    return lineBreak == std::string::npos ? beforeTail + separatorText : separatorText.substr(lineBreak + 1);
}

std::string readUpTo(Pellam::ITextDocStream& in, const Trn::Token& token)
{
    std::string text;
    in >> ReadUpTo(token.start()) >> text;
    return text;
}

// The white space that one side of a separator takes: set and on one line,
// or unset (the input's stays).
bool isOneLineOrUnset(const WhiteSpaceValue& value)
{
    return !value.isSet() || !containsNewline(value.text());
}

// The characters after which a list may not come back as it stands: white
// space other than a blank, or the start of a comment or a preprocessor
// line (also as "%:" or "??="). A table, as the test runs for every
// character of every list.
struct ListShortcutEnds
{
    bool ends[256] = {};

    constexpr ListShortcutEnds()
    {
        for (const char c : {'\t', '\n', '\v', '\f', '\r', '#', '/', '%', '?'})
            ends[static_cast<unsigned char>(c)] = true;
    }
};

constexpr ListShortcutEnds listShortcutEnds;

bool endsListShortcut(char c)
{
    return listShortcutEnds.ends[static_cast<unsigned char>(c)];
}

// The blanks of text that end just before at.
std::size_t blanksBefore(const std::string& text, std::size_t at)
{
    std::size_t count = 0;
    while (count < at && text[at - count - 1] == ' ')
        ++count;
    return count;
}

// The blanks of text that start at at.
std::size_t blanksFrom(const std::string& text, std::size_t at)
{
    std::size_t count = 0;
    while (at + count < text.size() && text[at + count] == ' ')
        ++count;
    return count;
}

// A comma list that both list formatters give back as it stands, found
// without a walk: the text stands on one line past the start of a line
// (where the stream neither indents it nor drops its blanks), holds no TAB
// or other white space but blanks (which stay blanks unless the stream
// turns runs of spaces into TABs), no comment or preprocessor line, and
// every comma in it, a separator or not, already has on each side exactly
// the white space that the list gives a separator there. Only blanks come
// next to a comma (no token joins one), so that white space is the set
// text itself.
bool commaListComesOutAsItStands(const std::string& text, int separatorKind, const WhiteSpaceValue& before,
                                 const WhiteSpaceValue& after, const IndentSettings& like)
{
    // The full walk's output stream refuses an unknown mode; so does this.
    const int mode = Pellam::checkedWhiteSpaceMode(like.mode());
    if (separatorKind != Cpp::Comma || like.column() <= 0 || !isOneLineOrUnset(before) || !isOneLineOrUnset(after)
        || std::any_of(text.begin(), text.end(), endsListShortcut)
        || (mode == Pellam::spacesToTabs && text.find(' ') != std::string::npos))
        return false;
    for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', comma + 1))
    {
        const std::size_t ahead = blanksBefore(text, comma);
        if (before && text.compare(comma - ahead, ahead, before.text()) != 0)
            return false;
        const std::size_t behind = blanksFrom(text, comma + 1);
        if (after && text.compare(comma + 1, behind, after.text()) != 0)
            return false;
    }
    return true;
}

// The output column where literal, the last token of the element text just
// written to out, starts; -1 when that is not plain to see (the literal or
// what follows it holds a TAB or a line break).
int columnOfLastLiteral(const std::string& written, const Trn::Token& literal, const Pellam::OIndentStream& out)
{
    const std::string_view text = literal.text();
    const std::size_t lastCode = written.find_last_not_of(' ');
    if (text.find_first_of("\t\n\r") != std::string_view::npos || lastCode == std::string::npos
        || lastCode + 1 < text.size() || written.compare(lastCode + 1 - text.size(), text.size(), text) != 0)
        return -1;
    const int column = out.column() - static_cast<int>(written.size() - 1 - lastCode) - static_cast<int>(text.size());
    return column >= 0 ? column : -1;
}

// Whether a "//" comment broke an aligned list's element over lines: one
// after the element's code, not one that leads it.
struct ElementLines
{
    bool holdsCode = false;
    bool brokenByComment = false;

    void follow(int kind)
    {
        if (kind == Cpp::LineComment)
            brokenByComment = brokenByComment || holdsCode;
        else if (!Cpp::isCommentOrDirectiveKind(kind))
            holdsCode = true;
    }
};

// A list walk over text: the tokens one by one, each taken once, the last one
// included, with the bracket depth and the token taken before.
class ListWalk
{
public:
    // kindBefore: the kind of the code token that stands before the text,
    // EndOfInput for none.
    ListWalk(const std::string& text, int kindBefore)
        : cursor_(text), angles_(text), beforePreviousKind_(kindBefore), previous_(endToken()), current_(endToken())
    {
    }

    // Takes the next token; false when none is left. Bracket tokens only
    // change the depth and are skipped.
    bool nextSeparatorCandidate()
    {
        while (cursor_)
        {
            if (!Cpp::isCommentOrDirectiveKind(previous_.kind()) && previous_.kind() != Cpp::EndOfInput)
                beforePreviousKind_ = previous_.kind();
            previous_ = std::move(current_);
            cursor_.advance();
            current_ = cursor_.current();
            if (current_.kind() == Cpp::EndOfInput)
                return false;
            if (!angles_.follow(depth_, index_++, current_.kind()))
                return true;
        }
        return false;
    }

    bool isSeparator(int separatorKind) const { return current_.kind() == separatorKind && depth_.atTopLevel(); }
    // The token taken starts a line after an operand that ends the line
    // before, both outside all brackets and nothing between them: a macro's
    // name makes them two elements (Cpp::juxtaposesListElements).
    bool startsJuxtaposedElement() const
    {
        return depth_.atTopLevel() && previous_.end().line() < current_.start().line()
               && Cpp::juxtaposesListElements(previous_.kind(), current_.kind(), next().kind());
    }

    const Trn::Token& current() const { return current_; }
    const Trn::Token& previous() const { return previous_; }
    const Trn::Token& next() const { return cursor_.next(); }
    // The token after the one taken is the last on its line: only blanks
    // follow it before a line end or the text's end.
    bool nextEndsItsLine() const
    {
        const std::string_view rest = cursor_.textFrom(next().end());
        const std::size_t code = rest.find_first_not_of(" \t\v\f");
        return code == std::string_view::npos || rest[code] == '\n' || rest[code] == '\r';
    }
    // The token taken before is the last of two or more adjacent string
    // literals (comments and preprocessor lines between them aside, the
    // code before the text counted): literals the line wrapper stacks, each
    // on a line of its own.
    bool previousEndsLiteralRun() const
    {
        return previous_.kind() == Cpp::StringLiteral && beforePreviousKind_ == Cpp::StringLiteral;
    }

private:
    StringTokenCursor cursor_;
    const AngleBrackets angles_;
    // The index of the next token the cursor takes.
    std::size_t index_ = 0;
    Base::BracketDepth depth_;
    // The kind of the last token before previous_ that is neither a comment
    // nor a preprocessor line.
    int beforePreviousKind_;
    Trn::Token previous_;
    Trn::Token current_;
};

} // namespace

CppExprFormatterBase::CppExprFormatterBase(const Style& style) : style_(style) {}

CppExprFormatterBase::CppExprFormatterBase(Style&& style) : style_(std::move(style)) {}

CppExprFormatterBase::~CppExprFormatterBase() = default;

bool CppExprFormatterBase::isPointerOrReference(int kind) const
{
    return kind == Cpp::Star || kind == Cpp::Amp;
}

bool CppExprFormatterBase::isBuiltinType(int kind) const
{
    return Cpp::namesFundamentalType(kind);
}

bool CppExprFormatterBase::isAssignmentOrEnd(int kind) const
{
    return kind == Cpp::EndOfInput || kind == Cpp::Assign || (kind >= Cpp::StarAssign && kind <= Cpp::PipeAssign);
}

std::string CppExprFormatterBase::formatList(const std::string& text, int separatorKind, const WhiteSpaceValue& before,
                                             const WhiteSpaceValue& after, const IndentSettings& like) const
{
    return formatList(text, separatorKind, before, after, like, like.column());
}

std::string CppExprFormatterBase::formatList(const std::string& text, int separatorKind, const WhiteSpaceValue& before,
                                             const WhiteSpaceValue& after, const IndentSettings& like,
                                             int textColumn) const
{
    if (textColumn == like.column() && commaListComesOutAsItStands(text, separatorKind, before, after, like))
        return text;
    const bool afterHasNewline = holdsNewline(after);
    const auto inLease = inputs().take(text, 0, like.tabSize(), 1, 0);
    Pellam::ITextDocStream& in = *inLease;
    in.setDisplayColumn(textColumn);
    const auto outLease = outputs().take(like);
    Pellam::OIndentStream& out = *outLease;
    ListWalk walk(text, Cpp::EndOfInput);
    while (walk.nextSeparatorCandidate())
    {
        const Trn::Token& separator = walk.current();
        if (!walk.isSeparator(separatorKind))
        {
            copyToken(separator, in, out);
            continue;
        }
        if (before)
        {
            const Base::Position gapStart = inputPosition(in);
            std::string gap = readUpTo(in, separator);
            if (endsWithWhiteSpaceAfter(gap, gapStart, walk.previous().end()))
            {
                out << trimTrailingWhiteSpace(gap);
                out << KeepBlanks(separatingWhiteSpace(walk.previous(), before.text(), separator));
            }
            else
            {
                out << gap;
            }
        }
        copyThrough(in, out, separator.end());
        if (!after)
            continue;
        const Trn::Token& next = walk.next();
        // A comment keeps its place; a "//" comment brings its own line
        // end. But a block comment before code on its line, in a list that
        // after keeps on one line, leads the next element and is spaced as
        // that element is: kept on a line of its own, it would stand at the
        // indent of like, left of the elements.
        const bool leadsElementOnLine =
            next.kind() == Cpp::BlockComment && !afterHasNewline && !walk.nextEndsItsLine();
        if (Cpp::isCommentKind(next.kind()) && !leadsElementOnLine)
        {
            copyUpTo(in, out, next.start());
            copyToken(next, in, out);
            continue;
        }
        switch (next.kind())
        {
        case Cpp::Directive:
        {
            std::string gap = readUpTo(in, next);
            out << Base::trimRight(gap);
            out << KeepBlanks(afterHasNewline ? after.text() : std::string("\n"));
            copyToken(next, in, out);
            break;
        }
        case Cpp::EndOfInput:
        {
            std::string rest = remainingText(in);
            out << Base::trimRight(rest);
            out << KeepBlanks(after.text());
            break;
        }
        default:
        {
            const std::string gap = readUpTo(in, next);
            if (Base::isWhiteSpaceOnly(gap))
                out << KeepBlanks(separatingWhiteSpace(separator, after.text(), next));
            else
                out << gap;
            copyToken(next, in, out);
            break;
        }
        }
    }
    copyRest(in, out);
    return out.str();
}

std::string CppExprFormatterBase::formatAlignedList(const std::string& text, int separatorKind,
                                                    const WhiteSpaceValue& before, const WhiteSpaceValue& after,
                                                    const IndentSettings& like) const
{
    return formatAlignedList(text, separatorKind, before, after, like, Cpp::EndOfInput, false);
}

// Where the layout of an aligned list stands. The text was laid out where
// out starts.
struct CppExprFormatterBase::AlignedListLayout
{
    // A stretch of the text read, and the column in the text it started at.
    struct Read
    {
        Base::Position start;
        std::string text;
        int column;
    };

    Pellam::ITextDocStream& in;
    Pellam::OIndentStream& out;
    // The column in the text as given, where in stands.
    int textColumn;
    // The output column of the first element, which all the others start
    // in; a list that starts with its separator keeps the column of the
    // indent.
    int alignColumn;
    // Where the element being written stands.
    ElementShift element;
    bool first = true;

    // Reads up to token, or what is left at the end of the text.
    Read readUpTo(const Trn::Token& token)
    {
        const Base::Position start = inputPosition(in);
        Read read{start, token.kind() == Cpp::EndOfInput ? remainingText(in) : Vantle::readUpTo(in, token), textColumn};
        textColumn = columnAfterLines(read.text, textColumn, out.tabSize());
        return read;
    }
    // The next element starts at the output column landing.
    void startElementAt(int landing) { element = ElementShift{true, landing - textColumn, landing}; }
};

std::string CppExprFormatterBase::formatAlignedList(const std::string& text, int separatorKind,
                                                    const WhiteSpaceValue& before, const WhiteSpaceValue& after,
                                                    const IndentSettings& like, int kindBefore,
                                                    bool juxtaposedElements) const
{
    if (commaListComesOutAsItStands(text, separatorKind, before, after, like))
        return text;
    const bool beforeHasNewline = holdsNewline(before);
    const bool afterHasNewline = holdsNewline(after);
    const auto inLease = inputs().take(text, 0, like.tabSize(), 1, 0);
    Pellam::ITextDocStream& in = *inLease;
    in.setDisplayColumn(like.column());
    const auto outLease = outputs().take(like);
    Pellam::OIndentStream& out = *outLease;
    AlignedListLayout list{in, out, like.column(), columnAfter(out.indent(), 0, out.tabSize()), ElementShift()};
    // What the separator's line holds of before ahead of the separator: the
    // part after its last line break.
    const std::string beforeTail = beforeHasNewline ? before.text().substr(before.text().rfind('\n') + 1) : "";
    ListWalk walk(text, kindBefore);
    // A "//" comment after the code of the element that the walk is in
    // broke that element over lines.
    ElementLines elementLines;
    while (walk.nextSeparatorCandidate())
    {
        if (!walk.isSeparator(separatorKind))
        {
            if (juxtaposedElements && walk.startsJuxtaposedElement())
            {
                elementLines = ElementLines();
                startElementOnItsLine(walk.current(), list);
            }
            elementLines.follow(walk.current().kind());
            continue;
        }
        const bool brokenByComment = std::exchange(elementLines, ElementLines()).brokenByComment;
        const Trn::Token& separator = walk.current();
        // The element before the separator, and the white space after it.
        AlignedListLayout::Read gap = list.readUpTo(separator);
        const bool beforeReplaces = before && endsWithWhiteSpaceAfter(gap.text, gap.start, walk.previous().end());
        if (beforeReplaces)
            trimTrailingWhiteSpace(gap.text);
        writeElementRest(gap.text, gap.column, list);
        const int literalColumn =
            walk.previousEndsLiteralRun() ? columnOfLastLiteral(gap.text, walk.previous(), out) : -1;

        const Trn::Token& next = walk.next();
        AlignedListLayout::Read afterSeparator = list.readUpTo(next);
        std::string& separatorText = afterSeparator.text;
        const bool afterReplaces = next.kind() == Cpp::Directive
                                   || endsWithWhiteSpaceAfter(separatorText, afterSeparator.start, separator.end());
        // Stacked literals end their element: the author's line break after
        // them stays, so that the next element does not trail the last
        // literal.
        const bool endsStackedLiterals = literalColumn >= 0 && containsNewline(separatorText)
                                         && next.kind() != Cpp::LineComment && next.kind() != Cpp::EndOfInput;
        // After an element that a "//" comment broke over lines, the next
        // one keeps the line the author gave it: joined to the element's
        // last line, it would read as more of that element.
        const bool keepsOwnLine = brokenByComment && containsNewline(separatorText)
                                  && next.kind() != Cpp::EndOfInput && !Cpp::isCommentOrDirectiveKind(next.kind());
        // A separator right after a directive or a "//" comment (a list
        // written separator first) starts its own line and cannot move above
        // them; a line break after it would leave it alone on that line, so
        // the next element joins it.
        const bool leadsAfterLineToken =
            walk.previous().kind() == Cpp::Directive || walk.previous().kind() == Cpp::LineComment;
        // A comment that ends its line keeps its place, a "//" comment or a
        // block comment alone: on the separator's line it trails the element
        // before it (moved down, it would seem to describe the one after it),
        // on a line of its own it stays there. One before code on its line
        // goes with that code, as an element's leading comment.
        const bool endsItsLine =
            next.kind() == Cpp::LineComment || (next.kind() == Cpp::BlockComment && walk.nextEndsItsLine());
        if (after && !endsItsLine && afterReplaces)
        {
            Base::trimRight(separatorText);
            if (next.kind() == Cpp::Directive)
                separatorText += afterHasNewline ? after.text() : "\n";
            else if (leadsAfterLineToken && afterHasNewline)
                separatorText += " ";
            else if ((endsStackedLiterals || keepsOwnLine) && !afterHasNewline)
                separatorText += "\n";
            else
                separatorText += separatingWhiteSpace(separator, after.text(), next);
        }
        // A comment that starts a line after the separator stands under the
        // first element, as the element after it does; the blanks before it
        // were laid out for the column it stood in.
        const bool commentStartsLine = Cpp::isCommentKind(next.kind()) && containsNewline(separatorText);
        if (commentStartsLine)
            separatorText.erase(separatorText.find_last_not_of(" \t") + 1);
        const std::string beforeText =
            beforeReplaces ? separatingWhiteSpace(walk.previous(), before.text(), separator) : "";
        // A line break before or after the separator starts a line at the
        // column that puts the next element under the first one.
        const bool breaks = beforeHasNewline || (afterHasNewline && !leadsAfterLineToken) || endsStackedLiterals
                            || keepsOwnLine || commentStartsLine;
        // After stacked literals the next element stands under them.
        const int column = columnBefore(lineHeadBefore(beforeTail, separatorText),
                                        endsStackedLiterals ? literalColumn : list.alignColumn, out.tabSize());
        // A separator that starts the line after a directive or a "//"
        // comment stands in the first element's column, as the author of
        // such a list puts it, never at the indent of the statement around
        // the list.
        const int lineColumn = breaks ? column : list.alignColumn;
        ScopedIndentString indent(out, breaks || leadsAfterLineToken ? indentString(out, lineColumn) : out.indent());
        ScopedKeepBlanks keep(out, breaks || out.keepLeadingBlanks());
        out << beforeText << separatorText;
        // The next element starts with this token, unless a comment that
        // ends its line or a directive comes first: on a later line, it then
        // starts under the first element, also in a list that the scheme
        // keeps on one line.
        list.element = ElementShift{false, 0, list.alignColumn};
        if (!endsItsLine && next.kind() != Cpp::Directive && next.kind() != Cpp::EndOfInput)
            list.startElementAt(out.column() > 0 ? out.column() : columnAfter(out.indent(), 0, out.tabSize()));
        copyListToken(next, list);
    }
    writePiece(remainingText(in), list.textColumn, &list.element, out);
    return out.str();
}

void CppExprFormatterBase::startElementOnItsLine(const Trn::Token& token, AlignedListLayout& list) const
{
    AlignedListLayout::Read gap = list.readUpTo(token);
    trimTrailingWhiteSpace(gap.text);
    writeElementRest(gap.text, gap.column, list);
    ScopedIndentString indent(list.out, indentString(list.out, list.alignColumn));
    ScopedKeepBlanks keep(list.out, true);
    list.out << "\n";
    list.startElementAt(list.alignColumn);
    copyListToken(token, list);
}

void CppExprFormatterBase::writeElementRest(const std::string& rest, int restColumn, AlignedListLayout& list) const
{
    const int elementColumn = writePiece(rest, restColumn, &list.element, list.out);
    if (std::exchange(list.first, false) && elementColumn >= 0)
        list.alignColumn = elementColumn;
}

void CppExprFormatterBase::copyListToken(const Trn::Token& token, AlignedListLayout& list) const
{
    copyToken(token, list.in, list.out);
    list.textColumn = columnAfterLines(std::string(token.text()), list.textColumn, list.out.tabSize());
}

void CppExprFormatterBase::copyText(const Base::Position& start, const Base::Position& end, Pellam::ITextDocStream& in,
                                    Pellam::OIndentStream& out) const
{
    if (end.line() <= start.line())
    {
        copyThrough(in, out, end);
        return;
    }
    copyThrough(in, out, start);
    // Both columns as the text shows them, TABs counted to the next tab
    // stop: where the first character stood in the input and where it
    // stands now.
    const int inputColumn = lastColumn(in.displayColumn());
    const int base = lastColumn(out.column());
    std::string text;
    in >> ReadThrough(Base::Position(start.line() + 1, 0)) >> text;
    if (in.fail())
        return;
    out << text;
    for (int line = start.line() + 1; line <= end.line() && in.good(); ++line)
    {
        // A line splice at the end of the line before joins its last
        // character to this line's first: white space added or taken
        // away there would split or join a token.
        const bool joined = endsWithJoiningSplice(text);
        in >> ReadThrough(line < end.line() ? Base::Position(line + 1, 0) : end) >> text;
        if (in.fail())
            break;
        std::size_t blanks = 0;
        int width = 0;
        for (; blanks < text.size() && Base::isBlankInLine(text[blanks]); ++blanks)
            width += charWidth(text[blanks], width, in.tabSize());
        ScopedKeepBlanks keep(out, true);
        // A line that a literal or a splice carries on (the output stream
        // writes no indent there), and one joined to the line before, go
        // on as written.
        if (out.continuesLine() || (joined && blanks == 0))
        {
            ScopedIndentString noIndent(out, "");
            out << text;
            continue;
        }
        // The line keeps the columns by which it stood right of the first
        // character; one that stood left of it starts in its column, but
        // never without the white space that keeps it apart from the line
        // before. The line end stays, so an empty line of the text is kept.
        const int column = std::max(base + std::max(width - inputColumn, 0), joined ? 1 : 0);
        ScopedIndentString indent(out, indentString(out, column));
        out << text.substr(blanks);
    }
}

std::string CppExprFormatterBase::copyUpToDirectiveLine(const Base::Position& start, Pellam::ITextDocStream& in,
                                                        Pellam::OIndentStream& out) const
{
    std::string ahead;
    in >> ReadUpTo(start) >> ahead;
    if (in.fail())
        return std::string();
    std::size_t lineHead = ahead.size();
    while (lineHead > 0 && Base::isBlankInLine(ahead[lineHead - 1]))
        --lineHead;
    out << withoutBlanksEndingLastLine(std::string_view(ahead).substr(0, lineHead));
    return ahead.substr(lineHead);
}

void CppExprFormatterBase::copyDirective(const Base::Position& start, const Base::Position& end, Pellam::ITextDocStream& in,
                                         Pellam::OIndentStream& out) const
{
    const std::string lineHead = copyUpToDirectiveLine(start, in, out);
    if (alignPpdLeftMost())
    {
        // The line's own blanks go: it starts at the margin.
        ScopedIndentString indent(out, leftMargin() ? leftMargin().text() : out.indent());
        ScopedKeepBlanks keep(out, false);
        out << lineHead;
        copyText(start, end, in, out);
    }
    else if (alignPpdLeftMostPresent())
    {
        out << lineHead;
        copyText(start, end, in, out);
    }
    else
    {
        ScopedIndentString indent(out, "");
        ScopedKeepBlanks keep(out, true);
        out << lineHead;
        copyThrough(in, out, end);
    }
}

void CppExprFormatterBase::writeGapKeepingBlanks(const std::string& text, Pellam::OIndentStream& out) const
{
    ScopedKeepBlanks keep(out, true);
    // The kept blanks already hold a block comment's later lines in place.
    if (text.find('#') == std::string::npos)
        out << text;
    else
        writeGapPlacing(text, 0, false, out);
}

void CppExprFormatterBase::writeGap(const std::string& text, int textColumn, Pellam::OIndentStream& out) const
{
    // Without a '#' or a "/*" the gap holds no line to place: most gaps are
    // white space alone.
    if (text.find('#') == std::string::npos && text.find("/*") == std::string::npos)
        out << text;
    else
        writeGapPlacing(text, textColumn, true, out);
}

void CppExprFormatterBase::writeGapPlacing(const std::string& text, int textColumn, bool blockComments,
                                           Pellam::OIndentStream& out) const
{
    Pellam::ITextDocStream in(text, 0, out.tabSize(), 1, 0);
    in.setDisplayColumn(textColumn);
    StringTokenCursor cursor(text);
    do
    {
        cursor.advance();
        const Trn::Token& token = cursor.current();
        if (token.kind() == Cpp::Directive || (blockComments && token.kind() == Cpp::BlockComment))
            copyToken(token, in, out);
    } while (cursor);
    out << remainingText(in);
}

void CppExprFormatterBase::copyToken(const Trn::Token& token, Pellam::ITextDocStream& in,
                                     Pellam::OIndentStream& out) const
{
    switch (token.kind())
    {
    case Cpp::EndOfInput: break;
    case Cpp::Directive: copyDirective(token.start(), token.end(), in, out); break;
    case Cpp::BlockComment: copyText(token.start(), token.end(), in, out); break;
    default: copyThrough(in, out, token.end()); break;
    }
}

void CppExprFormatterBase::copyRest(Pellam::ITextDocStream& in, Pellam::OIndentStream& out) const
{
    writePiece(remainingText(in), 0, nullptr, out);
}

int CppExprFormatterBase::writePiece(const std::string& text, int textColumn, ElementShift* element,
                                     Pellam::OIndentStream& out) const
{
    ListElementWriter writer(out, textColumn, element);
    // Without a '#' (or its digraph or trigraph) the text holds no
    // preprocessor line, and without a CR the input stream would hand it on
    // unchanged: it is written whole. With no '/' either it holds no
    // comment, so where it starts with a name or an operator its first
    // character other than white space starts its code.
    if (text.find_first_of("#\r/") == std::string::npos && !mayHoldDirective(text) && startsWithNameOrOperator(text))
    {
        writer.write(text);
        return writer.firstColumn();
    }
    Pellam::ITextDocStream in(text, 0, out.tabSize(), 1, 0);
    in.setDisplayColumn(textColumn);
    StringTokenCursor cursor(text);
    int codeColumn = -1;
    // The column of the comment that leads the code on its line, or -1.
    int leadColumn = -1;
    // The last token was a preprocessor line that a "//" comment goes on:
    // the comment, which a line splice may carry over to the next line,
    // belongs to that line and leads no element.
    bool onDirectiveLine = false;
    do
    {
        cursor.advance();
        const Trn::Token& token = cursor.current();
        const bool trailsDirective = std::exchange(onDirectiveLine, false);
        if (token.kind() == Cpp::Directive)
        {
            writer.write(readUpTo(in, token));
            copyDirective(token.start(), token.end(), in, out);
            writer.passDirective(std::string(token.text()));
            leadColumn = -1;
            onDirectiveLine = !token.text().empty() && token.text().back() != '\n';
        }
        else if (codeColumn >= 0 && token.kind() == Cpp::LineComment)
        {
            std::string throughComment;
            in >> ReadThrough(token.end()) >> throughComment;
            writer.writeThroughLineComment(throughComment);
        }
        else if (token.kind() == Cpp::LineComment && !trailsDirective)
        {
            // A "//" comment before the element's code: the column it went to
            // (under the comment that trails the element before, which it
            // continues) says nothing of where the code goes, which starts
            // its line under the first element.
            std::string throughComment;
            in >> ReadThrough(token.end()) >> throughComment;
            writer.writeLeadingLineComment(throughComment);
        }
        else if (codeColumn < 0 && token.kind() != Cpp::EndOfInput)
        {
            // The column of an element is that of its code's line: a comment
            // on a line before it, such as one after an opening brace, does
            // not count; one that leads the code on its line ("/* why */ e1")
            // does, so that the elements after it line up with the comment.
            std::string head;
            in >> ReadThrough(token.start()) >> head;
            writer.write(head);
            if (containsNewline(head))
                leadColumn = -1;
            const int column = lastColumn(out.column());
            if (!Cpp::isCommentKind(token.kind()))
                codeColumn = leadColumn >= 0 ? leadColumn : column;
            else if (leadColumn < 0)
                leadColumn = column;
        }
    } while (cursor);
    writer.write(remainingText(in));
    return codeColumn;
}

} // namespace Vantle
