// The entries of CppExprLineWrapper that the line wrapper calls (wrap,
// wrapList, wrapForClauses), the passes over bracket pairs that wrap uses,
// and the two layout steps that end it: stacked string literals and
// preprocessor lines on lines of their own.

#include "Vantle_CppExprLineWrapper.h"

#include "BracketPairIterator.h"
#include "Cpp_BracketTokens.h"
#include "Cpp_ParserHelpers.h"
#include "Cpp_TokenKind.h"
#include "EngineText.h"
#include "NestingLimit.h"
#include "ParenPairIterator.h"
#include "ScopedIndentString.h"
#include "ScopedKeepBlanks.h"
#include "ScopedSwap.h"
#include "StringEdits.h"
#include "TextPredicates.h"
#include "Vantle_ExprWrapKinds.h"
#include "Vantle_ExprWrapText.h"
#include "Vantle_LexedOnDemand.h"
#include "Vantle_TextPiece.h"
#include "Vantle_TextPieceReader.h"
#include "Vantle_TokenizedText.h"
#include "Vantle_WrapPointFinders.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <utility>
#include <vector>

namespace Vantle {

namespace {

int depthChange(int kind, int openKind, int closeKind)
{
    if (kind == closeKind)
        return -1;
    return kind == openKind ? 1 : 0;
}

// The deepest nesting of openKind / closeKind pairs in the text (its last
// token not looked at). A closer never takes the depth below 0. With
// skipBrackets, subscripts are passed over whole, as the parenthesis pairs
// that wrap visits pass over them. It is measured on tokens the caller
// holds, so that the wrapping steps that ask next share them rather than
// lex a long text once more for the measure.
int maxDepth(const TokenizedText& tokens, int openKind, int closeKind, bool skipBrackets)
{
    const std::size_t count = tokens.size();
    int depth = 0;
    int deepest = 0;
    for (std::size_t i = 0; i + 1 < count; ++i)
    {
        const int kind = tokens.kind(i);
        if (kind == openKind)
            deepest = std::max(deepest, ++depth);
        else if (kind == closeKind && depth > 0)
            --depth;
        else if (skipBrackets && kind == Cpp::LBracket)
        {
            // Up to the token before the "]" that closes this "[", or to
            // the one before the last token when none does.
            int brackets = 1 + depthChange(tokens.kind(i + 1), Cpp::LBracket, Cpp::RBracket);
            while (brackets > 0 && i + 2 < count)
                brackets += depthChange(tokens.kind(++i + 1), Cpp::LBracket, Cpp::RBracket);
            if (brackets > 0)
                ++i;
        }
    }
    return deepest;
}

// Without the opening character (or the digraph or trigraph that spells a
// brace) there is no pair: a search of the text is quicker than a pass over
// its tokens.
int maxParenDepth(const TokenizedText& tokens)
{
    return tokens.text().find('(') == std::string::npos ? 0 : maxDepth(tokens, Cpp::LParen, Cpp::RParen, true);
}

int maxBraceDepth(const TokenizedText& tokens)
{
    return mayHoldOpeningBrace(tokens.text()) ? maxDepth(tokens, Cpp::LBrace, Cpp::RBrace, false) : 0;
}

// The same for a text lexed only when it holds the opening character, for
// a step that may need no tokens at all.
int maxParenDepth(LexedOnDemand& text)
{
    return text.text().find('(') == std::string::npos ? 0 : maxParenDepth(text.tokens());
}

int maxBraceDepth(LexedOnDemand& text)
{
    return mayHoldOpeningBrace(text.text()) ? maxBraceDepth(text.tokens()) : 0;
}

// Writes a text into an output stream piece by piece, copying exactly what
// lies between the places where something else is written. It only moves
// forward: a copy up to a place it has passed copies nothing.
class ForwardCopier
{
public:
    ForwardCopier(const std::string& text, Pellam::OIndentStream& out) : text_(text), out_(out) {}

    std::size_t copied() const { return copied_; }
    void copyTo(std::size_t offset)
    {
        offset = std::min(offset, text_.size());
        if (offset > copied_)
            out_ << Verbatim(text_.substr(copied_, offset - copied_));
        skipTo(offset);
    }
    void skipTo(std::size_t offset) { copied_ = std::max(copied_, std::min(offset, text_.size())); }
    void copyRest() { copyTo(text_.size()); }

private:
    const std::string& text_;
    Pellam::OIndentStream& out_;
    std::size_t copied_ = 0;
};

// How many braces stand open before each of a text's offsets, asked in
// increasing order: one pass over the tokens for all of them.
class OpenBracesBefore
{
public:
    explicit OpenBracesBefore(const TokenizedText& tokens) : tokens_(tokens) {}

    int at(std::size_t offset)
    {
        for (; next_ < tokens_.size() && tokens_.begin(next_) < offset; ++next_)
            open_ += depthChange(tokens_.kind(next_), Cpp::LBrace, Cpp::RBrace);
        return open_;
    }

private:
    const TokenizedText& tokens_;
    std::size_t next_ = 0;
    int open_ = 0;
};

// Where the "//" comment that text starts with (after blanks) ends, its
// line end left out; 0 when text starts with anything else or holds
// nothing after the comment.
std::size_t endOfLeadingLineComment(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos || text.compare(first, 2, "//") != 0)
        return 0;
    const TokenizedText tokens(text);
    if (tokens.size() < 2 || tokens.kind(0) != Cpp::LineComment)
        return 0;
    return startOfLineEnd(text, tokens.begin(0), tokens.end(0));
}

// Where the preprocessor lines that text starts with (after white space)
// end, the line end of the last left out; 0 when text starts with anything
// else or holds nothing after them.
std::size_t endOfLeadingDirectives(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\n\v\f\r");
    if (first == std::string::npos || text[first] != '#')
        return 0;
    const TokenizedText tokens(text);
    std::size_t code = 0;
    while (code < tokens.size() && tokens.kind(code) == Cpp::Directive)
        ++code;
    if (code == 0 || code == tokens.size())
        return 0;
    return startOfLineEnd(text, tokens.begin(code - 1), tokens.end(code - 1));
}

// The leading white space of the line out is writing; the settings' indent
// string while it writes the line it started on. It is asked once per call
// of a long line: the output is looked at, not copied.
std::string lineIndentOf(Pellam::OIndentStream& out, const IndentSettings& settings)
{
    const std::string_view written = out.view();
    const std::size_t lineStart = written.rfind('\n');
    if (lineStart == std::string_view::npos)
        return settings.indent();
    const std::size_t codeStart = std::min(written.find_first_not_of(" \t", lineStart + 1), written.size());
    return std::string(written.substr(lineStart + 1, codeStart - lineStart - 1));
}

// A call followed by "." or "->": a later call of a method chain, where
// the chain breaks before the "." or "->" rather than inside its calls. Not
// so a link (name is the called name's index) that the chain's breaks put on
// a line of its own, with the next link on the line after: nothing is left
// to break in the chain, and arguments too long for the link's line may go
// to a line of their own, as those of the chain's last link do.
bool continuesChain(const TokenizedText& tokens, std::size_t name, const Trn::Token& close)
{
    const auto isLinkAt = [&](std::size_t index) { return Cpp::isLinkOperator(tokens.kind(index)); };
    // Asked of the token before it, not of the line's text: a chain of
    // thousands of links on one line costs no more than its length.
    const auto startsLine = [&](std::size_t index) {
        return index > 0 && tokens.token(index - 1).end().line() < tokens.token(index).start().line();
    };
    const std::size_t next = tokens.firstTokenAt(tokens.offsetOfEnd(close.end()));
    if (next >= tokens.size() || !isLinkAt(next))
        return false;
    const bool linkOnItsOwnLine =
        name > 0 && name < tokens.size() && isLinkAt(name - 1) && startsLine(name - 1) && startsLine(next);
    return !linkOnItsOwnLine;
}

// The brackets that a walk over a line counts as open.
enum class CountedBrackets
{
    braces,               // "{"
    parenthesesAndSquare, // "(" and "["
    all
};

// 1 for an opening bracket that counted names, -1 for a closing one, 0 for
// any other token.
int bracketStep(int kind, CountedBrackets counted)
{
    const bool braces = counted != CountedBrackets::parenthesesAndSquare;
    const bool others = counted != CountedBrackets::braces;
    if ((braces && kind == Cpp::LBrace) || (others && (kind == Cpp::LParen || kind == Cpp::LBracket)))
        return 1;
    if ((braces && kind == Cpp::RBrace) || (others && (kind == Cpp::RParen || kind == Cpp::RBracket)))
        return -1;
    return 0;
}

// Whether a later line of text starts at column with the "." or "->" of a
// chain's link.
bool holdsLinkLineAt(const std::string& text, int column, int tabSize)
{
    for (std::size_t lineEnd = text.find('\n'); lineEnd != std::string::npos; lineEnd = text.find('\n', lineEnd + 1))
    {
        const std::size_t content = text.find_first_not_of(" \t", lineEnd + 1);
        if (content == std::string::npos)
            return false;
        const bool link = text.compare(content, 2, "->") == 0
                          || (text[content] == '.' && content + 1 < text.size()
                              && std::isdigit(static_cast<unsigned char>(text[content + 1])) == 0);
        if (link && columnAfter(text.substr(lineEnd + 1, content - lineEnd - 1), 0, tabSize) == column)
            return true;
    }
    return false;
}

// Whether text's first line holds a comma inside a bracket it opens: a
// call there that can break between its arguments.
bool firstLineBreaksInsideBracket(const std::string& text)
{
    const TokenizedText tokens(text);
    int open = 0;
    for (std::size_t i = 0; i < tokens.size() && !tokens.startsLineAfter(i, 0); ++i)
    {
        const int kind = tokens.kind(i);
        if (kind == Cpp::Comma && open > 0)
            return true;
        open = std::max(0, open + bracketStep(kind, CountedBrackets::all));
    }
    return false;
}

// The first comma at or after token index from, and before end, that
// stands outside every bracket and template argument list opened from
// there on; end when there is none.
std::size_t topLevelCommaFrom(const TokenizedText& tokens, std::size_t from, std::size_t end)
{
    Base::BracketDepth depth;
    for (std::size_t i = from; i < end; ++i)
    {
        const int kind = tokens.kind(i);
        if (kind == Cpp::Comma && depth.atTopLevel())
            return i;
        // The commas of a template argument list ("static_cast<std::pair<
        // int, int> >(p)") separate no declarators.
        if (tokens.opensTemplateList(i))
            depth.open(Base::BracketDepth::angle);
        for (int closed = tokens.templateListsClosedBy(i); closed > 0; --closed)
            depth.close(Base::BracketDepth::angle);
        Cpp::followBracketToken(depth, kind);
    }
    return end;
}

// The index of the ")" that closes the "(" at index open; tokens.size()
// when none does.
std::size_t closerOfParenthesis(const TokenizedText& tokens, std::size_t open)
{
    int depth = 0;
    for (std::size_t i = open; i < tokens.size(); ++i)
    {
        depth += tokens.kind(i) == Cpp::LParen ? 1 : tokens.kind(i) == Cpp::RParen ? -1 : 0;
        if (depth == 0)
            return i;
    }
    return tokens.size();
}

// The first and the last semicolon outside every bracket, by token index
// (npos when there is none): in a for head, the ones that end its first
// clause and start its last.
struct OuterSemicolons
{
    std::size_t first = TokenizedText::npos;
    std::size_t last = TokenizedText::npos;
};

OuterSemicolons outerSemicolons(const TokenizedText& tokens)
{
    OuterSemicolons found;
    Base::BracketDepth depth;
    for (std::size_t i = 0; i < tokens.size(); ++i)
    {
        const int kind = tokens.kind(i);
        if (kind == Cpp::Semicolon && depth.atTopLevel())
        {
            if (found.first == TokenizedText::npos)
                found.first = i;
            found.last = i;
        }
        Cpp::followBracketToken(depth, kind);
    }
    return found;
}

// The index of the "<" of the outermost list of types that the ">" or ">>"
// at index close ends ("<const T*>", "<A, B<C> >"); npos when what it ends
// holds more than types. The walk back passes over what a type holds only,
// so it stays as short as the list.
std::size_t typeListOpenerOf(const TokenizedText& tokens, std::size_t close)
{
    int depth = 0;
    for (std::size_t i = close + 1; i-- > 0;)
    {
        const int kind = tokens.kind(i);
        if (kind == Cpp::Less)
        {
            if (--depth == 0)
                return i;
            if (depth < 0)
                return TokenizedText::npos;
        }
        else if (kind == Cpp::Greater || kind == Cpp::ShiftRight)
            depth += kind == Cpp::Greater ? 1 : 2;
        else if (!(kind == Cpp::Identifier || Cpp::isKeywordKind(kind) || kind == Cpp::Star || kind == Cpp::Amp
                   || kind == Cpp::Number || Cpp::isCommentKind(kind) || (kind == Cpp::Comma && depth > 0)))
            return TokenizedText::npos;
    }
    return TokenizedText::npos;
}

// The index of the cast keyword whose type the ">" or ">>" at index close
// ends ("static_cast<const T*>"); npos when it ends no cast's type.
std::size_t castKeywordOf(const TokenizedText& tokens, std::size_t close)
{
    const std::size_t opener = typeListOpenerOf(tokens, close);
    return opener != TokenizedText::npos && opener > 0 && isCastKeyword(tokens.kind(opener - 1))
               ? opener - 1
               : TokenizedText::npos;
}

// The index of the template's name whose argument list of types the ">" or
// ">>" at index close ends ("new Table<Key, Row>"); npos when it ends none.
// A "(" after it opens the arguments of a call, as after any called name.
std::size_t templateNameOf(const TokenizedText& tokens, std::size_t close)
{
    const std::size_t opener = typeListOpenerOf(tokens, close);
    return opener != TokenizedText::npos && opener > 0 && tokens.opensTemplateList(opener)
                   && tokens.kind(opener - 1) == Cpp::Identifier
               ? opener - 1
               : TokenizedText::npos;
}

// Whether the text is one parenthesised group, a ";" after it aside: a
// constructor-style initializer.
bool enclosedInParentheses(const TokenizedText& tokens)
{
    std::size_t last = tokens.size();
    while (last > 0 && (tokens.kind(last - 1) == Cpp::EndOfInput || tokens.kind(last - 1) == Cpp::Semicolon))
        --last;
    if (last < 2 || tokens.kind(0) != Cpp::LParen || tokens.kind(last - 1) != Cpp::RParen)
        return false;
    int depth = 0;
    for (std::size_t i = 0; i + 1 < last; ++i)
    {
        if (tokens.kind(i) == Cpp::LParen)
            ++depth;
        else if (tokens.kind(i) == Cpp::RParen && --depth == 0)
            return false;
    }
    return true;
}

// Whether a "{" on the text's first line is still open at that line's end:
// a braced list goes on over the later lines.
bool leavesBraceOpenOnFirstLine(const std::string& text)
{
    const TokenizedText tokens(text);
    int open = 0;
    for (std::size_t i = 0; i < tokens.size() && tokens.token(i).start().line() == tokens.token(0).start().line(); ++i)
        open = std::max(0, open + bracketStep(tokens.kind(i), CountedBrackets::braces));
    return open > 0;
}

// Whether text goes on over lines that all start inside a "(" or "[" that
// its first line leaves open: a call's later lines, which the next run
// carries along with that bracket. A line that starts after the bracket has
// closed (the next link of a chain, ".arg(b)" after "QString(a" / "b)")
// stays where it stands on that run.
bool laterLinesStandInFirstLineBracket(const std::string& text)
{
    const TokenizedText tokens(text);
    int open = 0;
    bool laterLine = false;
    for (std::size_t i = 0; i < tokens.size(); ++i)
    {
        // Asked from the token before's start: a "//" comment's token takes
        // in the line end after it.
        if (i > 0 && tokens.startsLineAfter(i, tokens.begin(i - 1)))
        {
            if (open == 0)
                return false;
            laterLine = true;
        }
        open = std::max(0, open + bracketStep(tokens.kind(i), CountedBrackets::parenthesesAndSquare));
    }
    return laterLine;
}

// Whether text holds count characters c or more: the search stops at the
// count-th.
bool holdsAtLeast(const std::string& text, char c, int count)
{
    std::size_t from = 0;
    for (int found = 0; found < count; ++found)
    {
        const std::size_t at = text.find(c, from);
        if (at == std::string::npos)
            return false;
        from = at + 1;
    }
    return true;
}

// Whether the token at index is one of the operators the cascade breaks
// at: "&&", "||", or a binary operator as FindFirstBinaryOp tells one ("+"
// and "-" only after an operand, comments passed over).
bool isBrokenOperator(const TokenizedText& tokens, std::size_t index)
{
    const int kind = tokens.kind(index);
    return logicalKinds().count(kind) != 0
           || FindFirstBinaryOp::isBinary(kind, previousSignificantKind(tokens, index));
}

// Whether a line that the token at index starts was broken before or after
// such an operator.
bool bordersBrokenOperator(const TokenizedText& tokens, std::size_t index)
{
    return isBrokenOperator(tokens, index) || (index > 0 && isBrokenOperator(tokens, index - 1));
}

// The number of lines of text: its line ends plus one.
std::size_t lineCount(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

// How a token changes the depth of template angle brackets inside them: a
// "<" opens one, a ">" closes one, a ">>" two.
int angleStep(int kind)
{
    switch (kind)
    {
    case Cpp::Less: return 1;
    case Cpp::Greater: return -1;
    case Cpp::ShiftRight: return -2;
    default: return 0;
    }
}

// The first template argument list outside parentheses: the index of its
// "<" and the offset of the ">" that closes it; when there is none, when it
// is not closed, or when lists nest deeper than the wrapper lays out, the
// arguments of a macro's call that gives a scope (scopingCallArguments), or
// npos. A list closed by a ">>" ends at the second ">" of it: its arguments
// then end with the first, which closes the last of them, so that they
// read as a text of their own and the ">>" is never split, nothing being
// put between the arguments and what follows them.
struct TemplateList
{
    std::size_t open = TokenizedText::npos;
    std::size_t closeAt = TokenizedText::npos;
};

// The arguments of the macro's call whose "(" is at index open when the
// call gives the scope of a name after it ("IMPL(T, U)::type"), as a
// template argument list of the type they stand in; npos otherwise.
TemplateList scopingCallArguments(const TokenizedText& tokens, std::size_t open)
{
    if (open == 0 || tokens.kind(open - 1) != Cpp::Identifier)
        return TemplateList();
    const std::size_t close = closerOfParenthesis(tokens, open);
    if (close + 1 >= tokens.size() || !Cpp::continuesQualifiedName(tokens.token(close + 1)))
        return TemplateList();
    return TemplateList{open, tokens.end(close) - 1};
}

TemplateList firstTemplateList(const TokenizedText& tokens)
{
    TemplateList found;
    // A type without a list breaks among the arguments of the macro's call
    // that gives its scope instead.
    TemplateList scopingCall;
    int parentheses = 0;
    int depth = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i)
    {
        const int kind = tokens.kind(i);
        if (kind == Cpp::LParen && parentheses == 0 && depth == 0 && scopingCall.open == TokenizedText::npos)
            scopingCall = scopingCallArguments(tokens, i);
        if (kind == Cpp::LParen)
            ++parentheses;
        else if (kind == Cpp::RParen)
            --parentheses;
        else if (parentheses != 0)
            continue;
        else if (tokens.opensTemplateList(i))
        {
            if (depth == 0)
                found.open = i;
            if (++depth > maxLaidOutNesting)
                break;
        }
        else if (depth > 0 && (kind == Cpp::Greater || kind == Cpp::ShiftRight))
        {
            depth += angleStep(kind);
            if (depth == 0)
            {
                found.closeAt = tokens.end(i) - 1;
                return found;
            }
            // A ">>" whose first half closes the list: the second compares.
            if (depth < 0)
                break;
        }
    }
    return scopingCall;
}

} // namespace

// What follows the contents of a bracket pair on the line where they end,
// from the closing bracket at offset closeAt on: the contents must fit
// together with it. Before the cascade has run, only the closers and
// semicolons directly after the bracket are sure to stay there; after it,
// the whole rest of the line does. A tail is never taken longer than the
// margin plus one character: that much can never fit, whatever stands
// before it, so each pair costs no more than the margin however long its
// line is. A line that runs to the end of the text goes on with what
// follows the text (textTail_).
std::string CppExprLineWrapper::pairTail(const TokenizedText& tokens, std::size_t closeAt, PairTail tail) const
{
    const std::string& text = tokens.text();
    const std::size_t most = static_cast<std::size_t>(rightMargin()) + 1;
    const std::size_t limit = std::min(text.size(), closeAt + most);
    std::size_t end = closeAt;
    while (end < limit && text[end] != '\n' && text[end] != '\r')
        ++end;
    if (tail == PairTail::closers)
    {
        std::size_t last = tokens.firstTokenAt(closeAt);
        if (last >= tokens.size())
            return std::string();
        while (last + 1 < tokens.size() && tokens.end(last + 1) <= end)
        {
            const int kind = tokens.kind(last + 1);
            if (kind != Cpp::RParen && kind != Cpp::RBracket && kind != Cpp::RBrace && kind != Cpp::Semicolon)
                break;
            ++last;
        }
        end = std::min(end, tokens.end(last));
    }
    // A "//" comment after the pair trails the code before it: the
    // contents are not broken to bring it within the margin.
    const bool reachesTail = end == text.size() && end - closeAt < most;
    return withoutLineComments(reachesTail ? text.substr(closeAt) + textTail_.substr(0, most - (end - closeAt))
                                           : text.substr(closeAt, end - closeAt));
}

std::string CppExprLineWrapper::wrapContents(const TokenizedText& tokens, std::size_t inside, std::size_t closeAt,
                                             const IndentSettings& at, PairTail tail)
{
    const std::string contents = tokens.text().substr(inside, closeAt - inside);
    // Contents that start beyond the margin cannot be made to fit there;
    // laying them out from that column would only push each continuation
    // line further right. The cascade and the deeper levels deal with the
    // line they are on.
    if (at.column() > rightMargin())
        return contents;
    return wrapExpression(contents, at, pairTail(tokens, closeAt, tail), CascadeSteps::all, true);
}

std::string CppExprLineWrapper::argumentIndent(const Pellam::OIndentStream& out, int column) const
{
    return column > rightMargin() ? out.indent() : indentString(out, column);
}

namespace {

// Where the text's first line that holds more than white space starts; 0
// when that is its first line.
std::size_t startOfFirstFilledLine(const std::string& text)
{
    const std::size_t filled = std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size());
    const std::size_t lineEnd = text.find_last_of("\r\n", filled);
    return lineEnd == std::string::npos ? 0 : lineEnd + 1;
}

// Where the white space before a ";" that ends the text on a line of its
// own starts; npos when the text ends otherwise.
std::size_t startOfLoneSemicolonLine(const std::string& text)
{
    const std::size_t semicolon = text.find_last_not_of(" \t\n\v\f\r");
    if (semicolon == std::string::npos || text[semicolon] != ';')
        return std::string::npos;
    const TokenizedText tokens(text);
    const std::size_t last = tokens.size() - 1;
    if (tokens.size() < 2 || tokens.kind(last) != Cpp::Semicolon || !tokens.startsLineAfter(last, 0))
        return std::string::npos;
    return text.find_last_not_of(" \t\n\v\f\r", semicolon - 1) + 1;
}

} // namespace

std::string CppExprLineWrapper::wrap(const std::string& text, const IndentSettings& settings, bool noWrapIndent,
                                     const std::string& tail)
{
    // A text handed over with the line end before it (a statement with the
    // white space that leads it) is laid out from the start of its own
    // line. The line where it starts is up to what stands before the text,
    // which no layout of it can shorten: measured from there, a line that
    // already ends past the margin would make every layout seem too long.
    if (const std::size_t ownLine = startOfFirstFilledLine(text))
    {
        const std::string before = text.substr(0, ownLine);
        const int lineEnds = static_cast<int>(std::count(before.begin(), before.end(), '\n'));
        const IndentSettings atLineStart(settings.indent(), settings.keepLeadingBlanks(), settings.mode(),
                                         settings.tabSize(), settings.line() + lineEnds, 0);
        return before + wrap(text.substr(ownLine), atLineStart, noWrapIndent, tail);
    }
    // A ";" on a line of its own stands where the formatter put it, one wrap
    // indent in from the statement, wherever the lines before it go: moved
    // along with them, it would stand under a link of a chain the layout
    // broke. The tail follows it.
    if (const std::size_t loneSemicolon = startOfLoneSemicolonLine(text); loneSemicolon != std::string::npos)
        return wrap(text.substr(0, loneSemicolon), settings, noWrapIndent) + text.substr(loneSemicolon);
    const std::string withRunLines = lineWrap() ? breakBeforeLiteralRunOperands(text, settings) : text;
    return withKeptBreaksOnly(withRunLines, settings, tail, [&](const std::string& laidIn) {
        return wrapAnew(laidIn, settings, noWrapIndent, tail);
    });
}

std::string CppExprLineWrapper::wrapAnew(const std::string& text, const IndentSettings& settings, bool noWrapIndent,
                                         const std::string& tail)
{
    bool wanted = noWrapIndent;
    ScopedSwap scope(noWrapIndent_, wanted);
    // Restored on leaving: a wrap inside this one sets its own.
    struct Restored
    {
        int& value;
        const int saved;
        ~Restored() { value = saved; }
    } restored{leftmostContinuation_, leftmostContinuation_};
    const std::size_t firstChar = std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size());
    leftmostContinuation_ = std::min(indentWidth(settings), columnAfterLines(text.substr(0, firstChar),
                                                                             settings.column(), settings.tabSize()));
    if (!lineWrap())
        return placeDirectives(text, settings);
    if (fits(text + tail, settings))
        return layOut(text, settings);
    // Pairs nested deeper than the limit come only from generated or hostile
    // text, which the expression formatter has left as it stands; each level
    // wrapped would be a pass over the whole text, and a text laid out at
    // some levels only would look like neither. It stays as it is.
    const TokenizedText tokens(text);
    if (std::max(maxParenDepth(tokens), maxBraceDepth(tokens)) > maxLaidOutNesting)
        return placeDirectives(text, settings);

    // A leading "return" (the first one, wherever it stands) and a
    // left-hand side stay on the first line; the rest is wrapped from the
    // column after them.
    std::size_t kept = 0;
    std::size_t scanFrom = 0;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
    {
        if (tokens.kind(i) == Cpp::KwReturn)
        {
            kept = tokens.end(i);
            scanFrom = i + 1;
            break;
        }
    }
    bool keptAssignment = false;
    std::size_t afterAssignment = tokens.size();
    Base::BracketDepth depth;
    // The template argument lists of a declared type ("std::map<K, V>::
    // iterator it = ...", as a for statement's first clause has it) hold
    // no operator: their "<" and ">" do not end the left-hand side.
    int angles = 0;
    for (std::size_t i = scanFrom; i + 1 < tokens.size(); ++i)
    {
        const int kind = tokens.kind(i);
        if (angles > 0 || (kind == Cpp::Less && i > 0 && tokens.kind(i - 1) == Cpp::Identifier
                           && tokens.opensTemplateList(i)))
        {
            angles = std::max(0, angles + angleStep(kind));
            continue;
        }
        // An operator before any assignment shows that the text does not
        // start with a left-hand side.
        if (binaryStopKinds().count(kind) != 0 || logicalKinds().count(kind) != 0 || shiftKinds().count(kind) != 0)
            break;
        if (depth.atTopLevel() && assignmentKinds().count(kind) != 0)
        {
            kept = tokens.end(i);
            keptAssignment = kind == Cpp::Assign;
            afterAssignment = i + 1;
            break;
        }
        Cpp::followBracketToken(depth, kind);
    }
    const std::string prefix = text.substr(0, kept);
    const auto lease = outputs().take(settings);
    Pellam::OIndentStream& out = *lease;
    out << Verbatim(prefix);
    const auto inPlace = [&] { return prefix + wrapAfterPrefixes(text.substr(kept), IndentSettings(out), tail); };
    if (kept == 0 && indentsContinuationLines() && enclosedInParentheses(tokens))
    {
        // A constructor-style initializer that does not fit breaks after
        // its "(".
        const std::string first = inPlace();
        if (fits(first + tail, settings))
            return first;
        const std::size_t inside = tokens.end(0);
        const std::string broken = onContinuationLine(text.substr(0, inside), text.substr(inside), settings,
                                                      settings.indent(),
                                                      [&](const std::string& rest, const IndentSettings& at) {
                                                          return wrapAfterPrefixes(rest, at, tail);
                                                      });
        return lessLong(broken, first, text, tail, settings, false);
    }
    if (keptAssignment && condition_.body >= 0)
    {
        const std::size_t comma = topLevelCommaFrom(tokens, afterAssignment, tokens.size());
        if (comma < tokens.size())
            return wrapCommaPartsInCondition(tokens, comma, settings, tail);
    }
    if (!keptAssignment || !indentsContinuationLines())
        return inPlace();
    const auto onLineOfItsOwn = [&] {
        return onContinuationLine(prefix, text.substr(kept), settings, settings.indent(),
                                  [&](const std::string& rest, const IndentSettings& at) {
                                      return wrapAfterPrefixes(rest, at, tail);
                                  });
    };
    // A value led by a block comment that the text starts on a later line
    // (as this wrapper leaves one after a break there) is on the
    // continuation line that a break after the "=" gives it: laid out in
    // place, it would lose that line's indentation, and the next run would
    // find it moved.
    if (startsWithBlockCommentOnLaterLine(tokens, kept, afterAssignment))
        return onLineOfItsOwn();
    // After an "=", arguments stay in the "(" of their call as long as
    // they fit there: on the first line, else with the right-hand side on a
    // continuation line of its own. Only when neither fits do they leave
    // the "(". A layout whose code fits keeps the value after its "=": a
    // "//" comment past the margin is no reason to move that code.
    {
        bool underOpenParenthesis = true;
        ScopedSwap argumentsStay(argumentsUnderOpenParenthesis_, underOpenParenthesis);
        const std::string first = inPlace();
        if (fits(first + tail, settings))
            return first;
        if (!codeFits(first + tail, settings))
        {
            // More declarators after the first initialiser ("a = 0, b = 1"):
            // the first stays after its "=" and the others go on
            // continuation lines. A break after the "=" would leave a first
            // line that is no longer too long, which the formatter joins
            // again on its next run.
            const std::size_t comma = topLevelCommaFrom(tokens, afterAssignment, tokens.size());
            if (comma < tokens.size())
            {
                const std::size_t cut = tokens.end(comma);
                const std::string declarators =
                    onContinuationLine(text.substr(0, cut), text.substr(cut), settings, settings.indent(),
                                       [&](const std::string& rest, const IndentSettings& at) {
                                           return wrapAfterPrefixes(rest, at, tail);
                                       });
                if (heldLongLineCount(declarators, text, tail, settings, false) == 0)
                    return declarators;
            }
            const std::string broken = onLineOfItsOwn();
            if (heldLongLineCount(broken, text, tail, settings, false) == 0)
                return broken;
        }
    }
    const std::string first = inPlace();
    if (codeFits(first + tail, settings))
        return first;
    return lessLong(onLineOfItsOwn(), first, text, tail, settings, false);
}

std::string CppExprLineWrapper::onContinuationLine(const std::string& head, const std::string& rest,
                                                   const IndentSettings& settings, const std::string& lineIndent,
                                                   const RestLayout& layOutRest, const RestLayout& layOutJoined)
{
    // A "//" comment that the rest starts with trails the head's line and
    // stays there: the rest goes on after it. So do preprocessor lines,
    // which the scheme has placed already: the code after them starts the
    // continuation line, wherever it stood.
    const std::size_t commentEnd = std::max(endOfLeadingLineComment(rest), endOfLeadingDirectives(rest));
    const std::string before = head + rest.substr(0, commentEnd);
    const std::string restText = rest.substr(commentEnd);
    std::string after = restText;
    Base::trimLeft(after);
    const std::string indent = lineIndent + wrapIndent().text();
    // A block comment that the rest's first line opens keeps its later
    // lines in place against its first one.
    const std::string beforeRest = before + restText.substr(0, restText.size() - after.size());
    const int restColumn = columnAfterLines(beforeRest, settings.column(), settings.tabSize());
    const int landingColumn = columnAfter(indent, 0, settings.tabSize());
    const int shift = landingColumn - restColumn;
    // A later line of a braced list that the rest's move to the left leaves
    // in place but at or right of the landing column is one that the next
    // run moves along with the rest's brackets, as it takes the break out
    // again: the rest is laid out from one line instead, as that run would
    // lay it out. Where the list's code does not fit even so (its "{" lands
    // past the margin), the rows would stand on one line far past it, where
    // they stood on lines of their own: the rest is not moved then, and
    // comes back after the head as it stands, for the caller to weigh
    // against its other layouts.
    std::string joined;
    if (shift < 0 && holdsLaterLineStartingIn(after, landingColumn, restColumn, settings.tabSize())
        && leavesBraceOpenOnFirstLine(after) && joinAllLineBreaks(after, joined))
    {
        bool joinedFits = false;
        std::string landed = landOnContinuationLine(before, joined, settings, indent, restColumn, beforeRest,
                                                    layOutJoined ? layOutJoined : layOutRest, &joinedFits);
        return joinedFits ? landed : head + rest;
    }
    return landOnContinuationLine(before, after, settings, indent, restColumn, beforeRest, layOutRest, nullptr);
}

std::string CppExprLineWrapper::landOnContinuationLine(std::string before, std::string after,
                                                       const IndentSettings& settings, const std::string& indent,
                                                       int restColumn, const std::string& beforeRest,
                                                       const RestLayout& layOutRest, bool* codeFitsThere)
{
    const int shift = columnAfter(indent, 0, settings.tabSize()) - restColumn;
    const bool opensCommentOverLines = movesOpeningCommentLines(after, shift, settings.tabSize());
    const auto lease = outputs().take(settings);
    Pellam::OIndentStream& out = *lease;
    out << Verbatim(Base::trimRight(before) + "\n" + indent);
    ScopedIndentString deeper(out, indent);
    // A rest that goes on as it stands takes along its later lines that line
    // up with something on its own lines, as any piece the wrapper moves
    // does: the next run, which joins it to the line before, takes them back.
    // They go as far as the rest goes, not only as far as the indentation
    // of the line it left.
    const std::string linesMoved = movedWithPiece(out, after, shift, restColumn);
    const IndentSettings landing(out);
    // The rest's later lines are measured from where the rest stood: in the
    // columns of those lines, from where the rest stood before an earlier
    // move that took the head along. A rest that opens a block comment over
    // lines is laid out with its later lines moved already, the comment's
    // and those of the elements under it alike: an element line measured
    // where it stood would seem as much too long or too short as the move.
    // So is a rest whose later lines all stand inside a parenthesis or
    // square bracket of its first line, which the move takes along: the
    // next run, joining the break, carries them back with that bracket;
    // laid out where they stood, a line that the layout keeps (a comment
    // line) would come back that much further along. (A braced list's
    // lines the formatter places itself.)
    const bool laidOutMoved =
        opensCommentOverLines || (linesMoved != after && laterLinesStandInFirstLineBracket(after));
    const int restSource = columnAfterLines(beforeRest, sourceColumn(settings), settings.tabSize());
    MovedFirstLine moved{landing.line(), landing.column(), laidOutMoved ? landing.column() : restSource};
    if (laidOutMoved)
        after = linesMoved;
    ScopedSwap measuredFrom(movedFirstLine_, moved);
    const std::string laidOut = layOutRest(after, landing);
    if (codeFitsThere)
        *codeFitsThere = codeFits(laidOut, landing);
    out << Verbatim(laidOut == after ? linesMoved : laidOut);
    return out.str();
}

std::string CppExprLineWrapper::wrapAfterPrefixes(const std::string& text, const IndentSettings& settings,
                                                  const std::string& tail)
{
    std::string followedBy = tail;
    ScopedSwap<std::string> textTail(textTail_, followedBy);
    // A condition is broken at its "&&" and "||" and inside its brackets
    // before any other operator: "a < b" stays whole while that is enough.
    if (condition_.body >= 0)
    {
        std::string logicalFirst = wrapLevels(text, settings, tail, CascadeSteps::logical);
        if (fits(logicalFirst + tail, settings))
            return logicalFirst;
    }
    return wrapLevels(text, settings, tail, CascadeSteps::all);
}

std::string CppExprLineWrapper::wrapLevels(const std::string& text, const IndentSettings& settings,
                                           const std::string& tail, CascadeSteps steps)
{
    // With the literals stacked anew under their first, as the next run
    // reads them (those joined on one line too, which the layout stacks
    // whatever else happens): measured, and wrapped on when it does not
    // fit.
    std::string result = alignStringLiterals(breakAfterLiteralRuns(text, settings), settings);
    if (result != text && fits(result + tail, settings))
        return placeDirectives(result, settings);
    // The text's own commas and operators break before anything inside its
    // brackets: once a line is broken before its operators, a term that
    // fits on its line stays whole. Only a text that the cascade leaves as
    // it stands has the arguments of its outermost calls wrapped first,
    // from the column of the called name, the contents measured with what
    // closes them.
    std::string broken;
    {
        ConditionColumns columns = condition_;
        ScopedSwap inForce(inForce_, columns);
        broken = wrapExpression(result, settings, tail, steps);
    }
    if (broken == result && result.find('(') != std::string::npos)
        broken = wrapParenthesisPairs(TokenizedText(result), settings, 1, true, PairTail::closers);
    return layOut(withLastOperandAfterCall(result, wrapInsideBrackets(broken, settings, tail), settings, tail),
                  settings);
}

std::string CppExprLineWrapper::withLastOperandAfterCall(const std::string& text, const std::string& laidOut,
                                                         const IndentSettings& settings, const std::string& tail)
{
    const std::size_t lastLine = laidOut.rfind('\n');
    if (lastLine == std::string::npos)
        return laidOut;
    const TokenizedText after(laidOut);
    const std::size_t first = after.firstTokenAt(lastLine);
    if (first == 0 || first >= after.size() || after.kind(first - 1) != Cpp::RParen)
        return laidOut;
    const int kind = after.kind(first);
    if (binaryStopKinds().count(kind) == 0 && logicalKinds().count(kind) == 0 && shiftKinds().count(kind) == 0)
        return laidOut;
    // Only a call that the line of the text's first token opens and that
    // ends on a later line: the whole operand before the operator. After a
    // group's ")" or a call that starts a later line (an operand of an
    // operator broken before it), the operator would seem to bind the last
    // operand alone.
    int depth = 0;
    std::size_t open = first - 1;
    for (;; --open)
    {
        depth += after.kind(open) == Cpp::RParen ? 1 : after.kind(open) == Cpp::LParen ? -1 : 0;
        if (depth == 0 || open == 0)
            break;
    }
    const int firstLine = after.token(0).start().line();
    if (depth != 0 || open == 0 || after.kind(open - 1) != Cpp::Identifier
        || after.token(open).start().line() != firstLine || after.token(first - 1).start().line() == firstLine)
        return laidOut;
    const TokenizedText before(text);
    if (before.size() != after.size())
        return laidOut;
    std::string gap = text.substr(before.end(first - 1), before.begin(first) - before.end(first - 1));
    if (gap.find('\n') != std::string::npos)
        gap = " ";
    const std::string joined = laidOut.substr(0, after.end(first - 1)) + gap + laidOut.substr(after.begin(first));
    return fits(joined + tail, settings) ? joined : laidOut;
}

std::string CppExprLineWrapper::wrapBraceLevels(const std::string& text, const IndentSettings& settings,
                                                const std::string& tail)
{
    std::string followedBy = tail;
    ScopedSwap<std::string> textTail(textTail_, followedBy);
    LexedOnDemand result(text);
    const auto fitting = [&] { return fits(result.text() + tail, settings); };
    if (fitting())
        return result.text();
    const int levels = std::min(maxBraceDepth(result), maxLaidOutNesting);
    for (int level = 1; level <= levels && !fitting(); ++level)
        result.take(wrapBracePairs(result.tokens(), settings, level));
    return result.text();
}

std::string CppExprLineWrapper::wrapInsideBrackets(const std::string& text, const IndentSettings& settings,
                                                   const std::string& tail)
{
    // Most passes over the deeper levels change nothing: the text is lexed
    // again only after one changed it.
    LexedOnDemand result(wrapBraceLevels(text, settings, tail));
    const auto fitting = [&] { return fits(result.text() + tail, settings); };
    // A method chain breaks before the "." or "->" of a later call before
    // any of its calls breaks inside its parentheses. A link of the broken
    // chain may still be too long on its own line; its pairs are wrapped
    // from there, as they would be when the chain came already broken.
    if (!fitting() && indentsContinuationLines())
        result.take(breakMethodChain(result.tokens(), settings, tail));
    // A group breaks at its own commas and operators before the calls in
    // it break inside.
    if (!fitting())
    {
        const int levels = std::min(maxParenDepth(result), maxLaidOutNesting);
        for (int level = 1; level <= levels && !fitting(); ++level)
            result.take(wrapParenthesisPairs(result.tokens(), settings, level, false, PairTail::restOfLine));
    }
    return result.text();
}

std::string CppExprLineWrapper::breakMethodChain(const TokenizedText& tokens, const IndentSettings& settings,
                                                 const std::string& tail)
{
    const std::string& text = tokens.text();
    // Only a chain on one line (the white space before it aside).
    const std::size_t start = text.find_first_not_of(" \t\n");
    if (start == std::string::npos || text.find('\n', start) != std::string::npos)
        return text;
    // The "." or "->" of each later call of a top-level chain: one that
    // follows a call's ")" and leads to the next call.
    std::vector<std::size_t> cuts;
    Base::BracketDepth depth;
    for (std::size_t i = 0; i < tokens.size(); ++i)
    {
        const int kind = tokens.kind(i);
        if (Cpp::followBracketToken(depth, kind))
            continue;
        if (depth.atTopLevel() && Cpp::isLinkOperator(kind) && i > 0
            && tokens.kind(i - 1) == Cpp::RParen && i + 2 < tokens.size() && tokens.kind(i + 1) == Cpp::Identifier
            && tokens.kind(i + 2) == Cpp::LParen)
            cuts.push_back(tokens.begin(i));
    }
    if (cuts.empty())
        return text;
    cuts.push_back(text.size());
    // Each link goes on the line as long as it fits there, else it starts a
    // continuation line (chainLinkIndent).
    const auto lease = outputs().take(settings);
    Pellam::OIndentStream& out = *lease;
    const std::string indent = chainLinkIndent(out);
    out << Verbatim(text.substr(0, cuts.front()));
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k)
    {
        std::string link = text.substr(cuts[k], cuts[k + 1] - cuts[k]);
        if (k + 2 == cuts.size())
            link += tail;
        const int column = IndentSettings(out).column();
        if (columnAfter(link, column, settings.tabSize()) > rightMargin())
            out << Verbatim("\n" + indent);
        out << Verbatim(text.substr(cuts[k], cuts[k + 1] - cuts[k]));
    }
    return out.str();
}

std::string CppExprLineWrapper::chainLinkIndent(const Pellam::OIndentStream& out) const
{
    if (condition_.body < 0)
        return out.indent() + wrapIndent().text();
    return indentString(out, condition_.start > condition_.body ? condition_.start : condition_.deeper);
}

std::string CppExprLineWrapper::withKeptBreaksOnly(const std::string& text, const IndentSettings& settings,
                                                   const std::string& tail,
                                                   const std::function<std::string(const std::string&)>& layOut)
{
    std::string laidIn = text;
    for (;;)
    {
        std::string laidOut = layOut(laidIn);
        std::string kept = keptBreaks(laidIn, laidOut, settings);
        if (kept.empty())
            kept = readBackWithMovedLines(laidOut, laidIn, settings.tabSize());
        if (kept.empty())
            return laidOut;
        if (fits(kept + tail, settings))
            return kept;
        laidIn = std::move(kept);
    }
}

std::string CppExprLineWrapper::wrapCommaPartsInCondition(const TokenizedText& tokens, std::size_t comma,
                                                          const IndentSettings& settings, const std::string& tail)
{
    const std::string& text = tokens.text();
    const auto lease = outputs().take(settings);
    Pellam::OIndentStream& out = *lease;
    const std::string indent = indentString(out, condition_.start);
    std::size_t begin = 0;
    for (bool first = true;; first = false)
    {
        // Each part is laid out without its comma, which follows it as
        // the tail does the last part.
        const bool last = comma >= tokens.size();
        const std::string after = last ? tail : std::string(",");
        std::string part = text.substr(begin, last ? std::string::npos : tokens.begin(comma) - begin);
        std::string gap = first ? std::string() : part.substr(0, part.find_first_not_of(" \t\n\v\f\r"));
        if (gap.find('\n') != std::string::npos)
            gap = " ";
        Base::trimLeft(part);
        out << Verbatim(first || fits(gap + part + after, IndentSettings(out)) ? gap : "\n" + indent);
        const IndentSettings here(out);
        out << Verbatim(fits(part + after, here) ? part : wrapAnew(part, here, false, after));
        if (last)
            return out.str();
        out << Verbatim(after);
        begin = tokens.end(comma);
        comma = topLevelCommaFrom(tokens, comma + 1, tokens.size());
    }
}

std::string CppExprLineWrapper::keptBreaks(const std::string& text, const std::string& laidOut,
                                           const IndentSettings& settings)
{
    // Most layouts make no such break: a search for a line that begins
    // with a "." or a "-" (of "->"), or in a condition ends with a comma (in
    // a for head with a ";"), or for a "{" settles it without lexing.
    const bool inCondition = condition_.body >= 0;
    const bool forClauses = condition_.forClauses;
    bool candidate = mayHoldOpeningBrace(laidOut);
    for (std::size_t lineEnd = laidOut.find('\n'); lineEnd != std::string::npos && !candidate;
         lineEnd = laidOut.find('\n', lineEnd + 1))
    {
        const std::size_t first = laidOut.find_first_not_of(" \t", lineEnd + 1);
        const std::size_t last = lineEnd == 0 ? std::string::npos : laidOut.find_last_not_of(" \t", lineEnd - 1);
        const char lastChar = last == std::string::npos ? '\0' : laidOut[last];
        candidate = (first != std::string::npos && (laidOut[first] == '.' || laidOut[first] == '-'))
                    || (inCondition && lastChar == ',') || (forClauses && lastChar == ';');
    }
    if (!candidate)
        return std::string();
    const TokenizedText before(text);
    const TokenizedText after(laidOut);
    if (before.size() != after.size())
        return std::string();
    const OuterSemicolons clauseEnds = forClauses ? outerSemicolons(after) : OuterSemicolons();
    const auto lease = outputs().take(settings);
    Pellam::OIndentStream& out = *lease;
    const std::string indent = chainLinkIndent(out);
    const auto laidOutColumn = [&](std::size_t i) {
        const std::size_t lineStart = after.lineStartOf(after.begin(i));
        return columnAfter(laidOut.substr(lineStart, after.begin(i) - lineStart),
                           lineStart == 0 ? settings.column() : 0, settings.tabSize());
    };
    // The brackets open before the token looked at; of a "{", where it
    // stands in laidOut and in the text broken so far.
    struct OpenBracket
    {
        int kind;
        int laidOutColumn;
        int keptColumn;
    };
    std::vector<OpenBracket> open;
    std::size_t copied = 0;
    bool broken = false;
    Base::BracketDepth depth;
    for (std::size_t i = 0; i < after.size(); ++i)
    {
        const int kind = after.kind(i);
        const bool newLine = i > 0 && after.startsLineAfter(i, 0) && !before.startsLineAfter(i, 0);
        const bool link = Cpp::isLinkOperator(kind);
        const int previous = i > 0 ? after.kind(i - 1) : Cpp::EndOfInput;
        const bool afterComma = inCondition && previous == Cpp::Comma && depth.atTopLevel();
        const bool afterInnerSemicolon = forClauses && previous == Cpp::Semicolon && depth.atTopLevel()
                                         && i - 1 != clauseEnds.first && i - 1 != clauseEnds.last;
        // A line inside a braced list: the formatter keeps it, in a
        // condition at the condition's later lines' column, elsewhere in
        // its place against the "{". Not a line broken at an operator: the
        // formatter spaces operators anew there too, and joins it.
        const bool inBraces = !open.empty() && open.back().kind == Cpp::LBrace && !bordersBrokenOperator(after, i);
        Cpp::followBracketToken(depth, kind);
        if (newLine && (link || afterComma || afterInnerSemicolon || inBraces))
        {
            // The gap before the token is white space: the token starts the
            // line.
            const std::string lineIndent =
                inBraces && !inCondition
                    ? indentString(out, open.back().keptColumn + laidOutColumn(i) - open.back().laidOutColumn)
                    : indent;
            out << Verbatim(text.substr(copied, before.end(i - 1) - copied) + "\n" + lineIndent);
            copied = before.begin(i);
            broken = true;
        }
        if (kind == Cpp::LBrace)
        {
            out << Verbatim(text.substr(copied, before.begin(i) - copied));
            copied = before.begin(i);
            open.push_back({kind, laidOutColumn(i), out.column()});
        }
        else if (kind == Cpp::LParen || kind == Cpp::LBracket)
            open.push_back({kind, 0, 0});
        else if ((kind == Cpp::RBrace || kind == Cpp::RParen || kind == Cpp::RBracket) && !open.empty())
            open.pop_back();
    }
    if (!broken)
        return std::string();
    out << Verbatim(text.substr(copied));
    return out.str();
}

std::string CppExprLineWrapper::wrapParenthesisPairs(const TokenizedText& tokens, const IndentSettings& settings,
                                                     int level, bool callsOnly, PairTail tail)
{
    const std::string& text = tokens.text();
    const auto lease = outputs().take(settings);
    Pellam::OIndentStream& out = *lease;
    ForwardCopier copier(text, out);
    OpenBracesBefore openBraces(tokens);
    for (ParenPairIterator pair(tokens, level); ++pair;)
    {
        const Trn::Token close = pair.close();
        if (close.kind() == Cpp::EndOfInput)
            break; // an unclosed group is left as it stands
        const std::size_t inside = tokens.offsetOfEnd(pair.open().end());
        const std::size_t closeAt = tokens.offsetOfStart(close.start());
        if (inside < copier.copied() || closeAt < inside)
            continue;
        const Trn::Token name = pair.before();
        std::size_t nameAt = tokens.offsetOfStart(name.start());
        bool call = pair.isCall();
        if (!call && (name.kind() == Cpp::Greater || name.kind() == Cpp::ShiftRight))
        {
            // A template's name with its arguments is called as any name.
            // Once the operators around it are broken, a new-style cast is
            // laid out as a call of its keyword and type too: its operand
            // never leaves its "(", and breaks inside.
            const std::size_t closer = tokens.firstTokenAt(nameAt);
            std::size_t callee = templateNameOf(tokens, closer);
            if (callee == TokenizedText::npos && !callsOnly)
                callee = castKeywordOf(tokens, closer);
            call = callee != TokenizedText::npos;
            if (call)
                nameAt = tokens.begin(callee);
        }
        // Calls inside a braced list are its elements, not outermost
        // calls: the list breaks between them before any breaks inside.
        if (callsOnly && openBraces.at(nameAt) > 0)
            call = false;
        if (call && nameAt >= copier.copied())
        {
            // Continuation lines of the arguments are measured from the
            // column of the called name.
            copier.copyTo(nameAt);
            TextPiece namePiece(tokens, nameAt, tokens.offsetOfEnd(name.end()));
            const int column = writeFirstChar(out, namePiece);
            writeVerbatim(out, namePiece);
            copier.skipTo(namePiece.end());
            copier.copyTo(inside);
            ScopedIndentString atName(out, argumentIndent(out, column));
            const IndentSettings atOpen(out);
            std::string arguments = wrapContents(tokens, inside, closeAt, atOpen, tail);
            const std::string after = pairTail(tokens, closeAt, tail);
            // Arguments that do not fit under a deep "(" start a line of
            // their own, one continuation indent deeper than the line of
            // the call.
            // Arguments led by a block comment that the text starts on a
            // later line (as this wrapper leaves one that followed the "(")
            // are on a line of their own already: they stand where such a
            // line starts, not where the moves of the text before them have
            // left them, which the next run, reading them back, would move
            // again.
            // So are arguments after a preprocessor line that follows the
            // "(", even where arguments stay under their "(": they start
            // the continuation line after it.
            const std::size_t firstInside = tokens.firstTokenAt(inside);
            const bool afterDirective = firstInside < tokens.size() && tokens.kind(firstInside) == Cpp::Directive
                                        && tokens.begin(firstInside) < closeAt;
            const bool onLaterLine = afterDirective || startsWithBlockCommentOnLaterLine(tokens, inside, firstInside);
            if ((afterDirective || !argumentsUnderOpenParenthesis_) && indentsContinuationLines()
                && !isBlank(text, inside, closeAt)
                && (onLaterLine || !fits(arguments + after, atOpen))
                && !continuesChain(tokens, tokens.firstTokenAt(nameAt), close))
            {
                const auto layOutArguments = [&](const std::string& contents, const IndentSettings& at) {
                    return wrapExpression(contents, at, after, CascadeSteps::all, true);
                };
                // Arguments that the move joins from their lines have their
                // braced list broken at once, as the later passes over the
                // braces break it: measured on one line, the list would seem
                // shorter than where the arguments stay, and a second run,
                // which finds it broken, would choose otherwise.
                const std::string lineIndent = lineIndentOf(out, settings);
                const std::string contents = text.substr(inside, closeAt - inside);
                const std::string onNextLine = onContinuationLine(
                    std::string(), contents, atOpen, lineIndent, layOutArguments,
                    [&](const std::string& rest, const IndentSettings& at) {
                        return wrapBraceLevels(layOutArguments(rest, at), at, after);
                    });
                // Links of a chain after the arguments' call that stand where
                // the move lands are where such a move left them on the run
                // before, whose break after the "(" the formatter took out.
                // When the call on the first line can break between its
                // arguments, on a later level, the move leaving as long
                // lines as the arguments in place is made again; a call that
                // cannot stays, the links under it.
                const int landingColumn = columnAfter(lineIndent + wrapIndent().text(), 0, settings.tabSize());
                const bool movedBefore = holdsLinkLineAt(contents, landingColumn, settings.tabSize())
                                         && firstLineBreaksInsideBracket(contents);
                arguments = onLaterLine ? onNextLine
                                        : lessLong(onNextLine, arguments, contents, after, atOpen, true, movedBefore);
            }
            out << Verbatim(arguments);
            copier.skipTo(closeAt);
        }
        else if (!callsOnly)
        {
            copier.copyTo(inside);
            out << Verbatim(wrapContents(tokens, inside, closeAt, IndentSettings(out), tail));
            copier.skipTo(closeAt);
        }
        copier.copyTo(tokens.offsetOfEnd(close.end()));
    }
    copier.copyRest();
    return out.str();
}

std::string CppExprLineWrapper::wrapBracePairs(const TokenizedText& tokens, const IndentSettings& settings, int level)
{
    return layOutBracePairs(tokens, settings, level,
                            [&](Pellam::OIndentStream& out, std::size_t inside, std::size_t closeAt) {
                                return wrapContents(tokens, inside, closeAt, IndentSettings(out), PairTail::restOfLine);
                            });
}

std::string CppExprLineWrapper::layOutBracePairs(const TokenizedText& tokens, const IndentSettings& settings,
                                                 int level, const BraceContentsLayout& layOutContents)
{
    const std::string& text = tokens.text();
    const auto lease = outputs().take(settings);
    Pellam::OIndentStream& out = *lease;
    ForwardCopier copier(text, out);
    for (BracketPairIterator pair(tokens, Cpp::LBrace, Cpp::RBrace, level); ++pair;)
    {
        const Trn::Token close = pair.close();
        if (close.kind() == Cpp::EndOfInput)
            break;
        const std::size_t inside = tokens.offsetOfEnd(pair.open().end());
        const std::size_t closeAt = tokens.offsetOfStart(close.start());
        if (inside < copier.copied() || closeAt < inside)
            continue;
        copier.copyTo(inside);
        out << Verbatim(layOutContents(out, inside, closeAt));
        copier.skipTo(closeAt);
        copier.copyTo(tokens.offsetOfEnd(close.end()));
    }
    copier.copyRest();
    return out.str();
}

std::string CppExprLineWrapper::rowTail(const TokenizedText& tokens, std::size_t closeAt) const
{
    const std::string line = pairTail(tokens, closeAt, PairTail::restOfLine);
    const TokenizedText tail(line);
    for (std::size_t i = 0; i < tail.size(); ++i)
    {
        if (Cpp::isCommentKind(tail.kind(i)))
        {
            std::string code = line.substr(0, tail.begin(i));
            return Base::trimRight(code);
        }
    }
    return line;
}

std::string CppExprLineWrapper::wrapRows(const std::string& text, const IndentSettings& settings)
{
    if (!lineWrap())
        return text;
    const TokenizedText tokens(text);
    return layOutBracePairs(tokens, settings, 2,
                            [&](Pellam::OIndentStream& out, std::size_t inside, std::size_t closeAt) {
                                const std::string contents = text.substr(inside, closeAt - inside);
                                const std::size_t first = std::min(contents.find_first_not_of(" \t"), contents.size());
                                const int column = columnAfter(contents.substr(0, first), out.column(), out.tabSize());
                                // The later lines of a row stand under its first
                                // element, where the formatter puts them.
                                ScopedIndentString indent(out, argumentIndent(out, column));
                                return filledRow(contents, IndentSettings(out), rowTail(tokens, closeAt));
                            });
}

std::string CppExprLineWrapper::filledRow(const std::string& contents, const IndentSettings& at,
                                          const std::string& tail)
{
    if (fits(contents + tail, at))
        return contents;
    // A row over lines with a line past the margin is filled anew, as it
    // would be on one line.
    std::string row = contents;
    if (contents.find('\n') != std::string::npos && !joinAllLineBreaks(contents, row))
        return contents;
    const std::string filled = fillBraceList(row, at, tail);
    // Only a fill that brings every line within the margin is taken: the
    // next run finds such a row fitting and keeps it, where one with a line
    // still too long would be filled again from other breaks.
    return fits(filled + tail, at) ? filled : contents;
}

std::string CppExprLineWrapper::wrapList(const std::string& text, const IndentSettings& settings, bool noWrapIndent,
                                         const std::string& tail)
{
    bool wanted = noWrapIndent;
    ScopedSwap scope(noWrapIndent_, wanted);
    if (!lineWrap())
        return text;
    switch (listWrapStrategy())
    {
    case 1: return layOut(fitElements(text, settings, tail), settings);
    case 2:
        if (!fits(text + tail, settings))
            return wrap(text, settings, noWrapIndent, tail);
        return layOut(text, settings);
    default: return layOut(text, settings);
    }
}

std::string CppExprLineWrapper::wrapBraceElements(const std::string& text, const IndentSettings& settings,
                                                  bool noWrapIndent, int lineColumn)
{
    ScopedSwap atLineColumn(braceListLineColumn_, lineColumn);
    // The runs are stacked before the elements are laid out: the next run
    // reads them so, their lines kept, and lays out the same text again.
    return wrapList(alignStringLiterals(text, settings), settings, noWrapIndent);
}

std::string CppExprLineWrapper::wrapCondition(const std::string& text, const IndentSettings& settings,
                                              int bodyColumn, int deeperColumn, const std::string& tail)
{
    ConditionColumns columns{bodyColumn, deeperColumn, settings.column()};
    ScopedSwap asked(condition_, columns);
    return wrap(text, settings, false, tail);
}

std::string CppExprLineWrapper::wrapTemplateArguments(const std::string& text, const IndentSettings& settings,
                                                      const std::string& tail)
{
    if (!splitsAtWrapTokens() || fits(text + tail, settings))
        return text;
    const TokenizedText tokens(text);
    const TemplateList list = firstTemplateList(tokens);
    if (list.open == TokenizedText::npos)
        return text;
    const std::size_t inside = tokens.end(list.open);
    const std::size_t closeAt = list.closeAt;
    const std::string head = text.substr(0, inside);
    const std::string arguments = text.substr(inside, closeAt - inside);
    const std::string after = text.substr(closeAt);
    const auto lease = outputs().take(settings);
    Pellam::OIndentStream& out = *lease;
    out << Verbatim(head);
    const IndentSettings atFirst(out);
    const std::string split = splitTemplateArguments(arguments, atFirst, after + tail);
    const std::string underFirst = head + split + after;
    // Lined up under the first argument, an argument may fit only with its
    // own list broken ("is_trivially_copyable<" over "T>::value>").
    FindFirstElem commas(commaKinds());
    const bool innerListsBroken =
        lineCount(split) > lineCount(splitAtWrapToken(arguments, atFirst, commas, commaWrapStyle() != 1));
    const bool underFirstFits = fits(underFirst + tail, settings);
    if ((underFirstFits && !innerListsBroken) || !indentsContinuationLines())
        return underFirst;
    const std::string broken =
        onContinuationLine(head, arguments, settings, settings.indent(),
                           [&](const std::string& rest, const IndentSettings& at) {
                               return splitTemplateArguments(rest, at, after + tail);
                           })
        + after;
    // Starting the arguments after the "<" is taken when that fits in no
    // more lines than breaking inside them.
    if (underFirstFits)
        return fits(broken + tail, settings) && lineCount(broken) <= lineCount(underFirst) ? broken : underFirst;
    return longLineCount(broken + tail, settings) < longLineCount(underFirst + tail, settings) ? broken : underFirst;
}

std::string CppExprLineWrapper::splitTemplateArguments(const std::string& arguments, const IndentSettings& settings,
                                                       const std::string& tail)
{
    if (fits(arguments + tail, settings))
        return arguments;
    FindFirstElem commas(commaKinds());
    const std::string split = splitAtWrapToken(arguments, settings, commas, commaWrapStyle() != 1);
    // Each line now holds one argument; one that is still too long breaks
    // inside its own list, from where it stands.
    return wrapLongLines(split, settings, tail,
                         [&](const std::string& argument, const IndentSettings& at, const std::string& after) {
                             return wrapTemplateArguments(argument, at, after);
                         });
}

std::string CppExprLineWrapper::wrapParameter(const std::string& text, const IndentSettings& settings,
                                              const std::string& tail)
{
    if (!lineWrap() || fits(text + tail, settings))
        return text;
    std::string followedBy = tail;
    ScopedSwap<std::string> textTail(textTail_, followedBy);
    // A declarator holds no operator: its "&&" marks a reference
    // ("Wrapper<T>&& source"), which a break would cut from its type. Only
    // a default value is broken at its own "&&" and "||".
    FindFirstElem defaultValue(std::set<int>{Cpp::Assign});
    const bool holdsDefaultValue = defaultValue.findFrom(TokenizedText(text), 0) != TokenizedText::npos;
    return wrapLevels(text, settings, tail, holdsDefaultValue ? CascadeSteps::logical : CascadeSteps::commas);
}

bool CppExprLineWrapper::breaksCallBeforeLoneArgument(const std::string& laidOut) const
{
    if (laidOut.find('\n') == std::string::npos)
        return false;
    const TokenizedText tokens(laidOut);
    for (std::size_t open = 1; open + 1 < tokens.size(); ++open)
    {
        const std::size_t first = open + 1;
        if (tokens.kind(open) != Cpp::LParen || tokens.kind(open - 1) != Cpp::Identifier
            || tokens.token(first).start().line() == tokens.token(open).end().line())
            continue;
        const std::size_t close = closerOfParenthesis(tokens, open);
        if (close < tokens.size() && topLevelCommaFrom(tokens, first, close) == close)
            return true;
    }
    return false;
}

std::string CppExprLineWrapper::wrapLongLines(const std::string& laidOut, const IndentSettings& settings,
                                              const std::string& tail, const LineLayout& layOutLine)
{
    const auto lease = outputs().take(settings);
    Pellam::OIndentStream& out = *lease;
    const TokenizedText tokens(laidOut);
    for (std::size_t from = 0;;)
    {
        const std::size_t lineEnd = laidOut.find('\n', from);
        const bool last = lineEnd == std::string::npos;
        const std::string line = laidOut.substr(from, (last ? laidOut.size() : lineEnd) - from);
        const std::size_t code = from == 0 ? 0 : std::min(line.find_first_not_of(" \t"), line.size());
        out << Verbatim(line.substr(0, code));
        const std::string elementTail = last ? tail : std::string();
        // Block comments that end the line stay at its end and are not
        // measured: the code before them is laid out as if they were not
        // there, and a line that is long for them alone stays as it is.
        const std::size_t note = elementTail.empty() ? code + trailingCommentsStart(line.substr(code)) : line.size();
        const std::string element = line.substr(code, note - code);
        // A line broken inside continues from the element's column, not
        // from the list's.
        ScopedIndentString atElement(out, indentString(out, out.column()));
        const IndentSettings here(out);
        // A line that starts inside a block comment is no code to lay out:
        // lexed alone, the comment's words would be broken as code.
        const bool inComment = tokens.spansOffset(from);
        out << Verbatim(inComment || fits(element + elementTail, here) ? element
                                                                       : layOutLine(element, here, elementTail));
        out << Verbatim(line.substr(note));
        if (last)
            return out.str();
        out << Verbatim(std::string("\n"));
        from = lineEnd + 1;
    }
}

std::string CppExprLineWrapper::wrapBaseClause(const std::string& text, const IndentSettings& settings,
                                               const std::string& tail)
{
    const std::string inArguments = wrapTemplateArguments(text, settings, tail);
    if (fits(inArguments + tail, settings) || !indentsContinuationLines())
        return inArguments;
    // The name after the access and "virtual" keywords starts a
    // continuation line of its own.
    const TokenizedText tokens(text);
    std::size_t keywords = 0;
    while (keywords + 1 < tokens.size()
           && (tokens.kind(keywords) == Cpp::KwPublic || tokens.kind(keywords) == Cpp::KwProtected
               || tokens.kind(keywords) == Cpp::KwPrivate || tokens.kind(keywords) == Cpp::KwVirtual))
        ++keywords;
    if (keywords == 0 || tokens.kind(keywords) == Cpp::EndOfInput)
        return inArguments;
    const std::size_t cut = tokens.end(keywords - 1);
    const std::string onNameLine =
        onContinuationLine(text.substr(0, cut), text.substr(cut), settings, settings.indent(),
                           [&](const std::string& name, const IndentSettings& at) {
                               return wrapTemplateArguments(name, at, tail);
                           });
    return longLineCount(onNameLine + tail, settings) < longLineCount(inArguments + tail, settings) ? onNameLine
                                                                                                    : inArguments;
}

std::string CppExprLineWrapper::wrapForClauses(const std::string& text, const IndentSettings& settings,
                                               int bodyColumn, int deeperColumn, const std::string& tail)
{
    ConditionColumns columns{bodyColumn, deeperColumn, settings.column(), true};
    ScopedSwap asked(condition_, columns);
    return withKeptBreaksOnly(text, settings, tail,
                              [&](const std::string& laidIn) { return splitClauses(laidIn, settings, tail); });
}

std::string CppExprLineWrapper::splitClauses(const std::string& text, const IndentSettings& settings,
                                             const std::string& tail)
{
    const int bodyColumn = condition_.body;
    const int deeperColumn = condition_.deeper;
    FindFirstElem semicolons(semicolonKinds());
    const std::string split = splitAtWrapToken(text, settings, semicolons, true);
    if (fits(split + tail, settings))
        return split;
    // A clause that is still too long is wrapped from where it starts, its
    // own continuation lines one WRAP_INDENT deeper than the clause. Each
    // clause is measured from its own line: the line before it may be too
    // long already.
    const TokenizedText tokens(split);
    const auto lease = outputs().take(settings);
    Pellam::OIndentStream& out = *lease;
    TextPieceReader reader(tokens);
    while (!reader.atEnd())
    {
        const bool last = reader.findWrapToken(semicolons) == TokenizedText::npos;
        TextPiece clause = last ? reader.rest() : reader.through(semicolons);
        const std::string after = last ? tail : std::string();
        std::string rest = clause.str();
        const std::size_t start = rest.find_first_not_of(" \t\r\n");
        out << Verbatim(rest.substr(0, start));
        rest.erase(0, start);
        const IndentSettings here(out);
        if (fits(rest + after, here))
        {
            out << Verbatim(rest);
            continue;
        }
        ScopedIndentString atClause(out, indentString(out, here.column()));
        out << Verbatim(wrapCondition(rest, IndentSettings(out), bodyColumn, deeperColumn, after));
    }
    return out.str();
}

std::string CppExprLineWrapper::fillBraceList(const std::string& text, const IndentSettings& settings,
                                              const std::string& tail)
{
    // The text's tokens stay held while the list is joined and laid out:
    // each step lexes the same text, or the joined one, which is most often
    // the same again.
    const TokenizedText tokens(text);
    std::string joined;
    if (maxBraceDepth(tokens) > maxLaidOutNesting || !joinNestedLineBreaks(text, joined))
        return text;
    const TokenizedText laidOut(withOneBlankAfterCommas(joined));
    const auto lease = outputs().take(settings);
    Pellam::OIndentStream& out = *lease;
    fillBraceElements(out, laidOut, 0, laidOut.text().size(), tail);
    return out.str();
}

void CppExprLineWrapper::fillBraceElements(Pellam::OIndentStream& out, const TokenizedText& tokens,
                                           std::size_t begin, std::size_t end, const std::string& tail)
{
    const std::string& text = tokens.text();
    // The elements end after the list's top-level commas.
    std::vector<std::size_t> cuts{begin};
    Base::BracketDepth depth;
    for (std::size_t i = tokens.firstTokenAt(begin); i < tokens.size() && tokens.begin(i) < end; ++i)
    {
        const int kind = tokens.kind(i);
        if (!Cpp::followBracketToken(depth, kind) && kind == Cpp::Comma && depth.atTopLevel())
            cuts.push_back(tokens.end(i));
    }
    cuts.push_back(end);
    const auto startLineAtIndent = [&out] { out << Verbatim("\n" + out.indent()); };
    // The current line holds nothing but its indent.
    bool lineOfItsOwn = false;
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k)
    {
        // The first element stays on the line of its "{", where the
        // formatter puts it.
        const bool mayBreakBefore = k > 0 && !lineOfItsOwn;
        const std::size_t from = cuts[k];
        const std::size_t to = cuts[k + 1];
        const std::string after = k + 2 == cuts.size() ? tail : std::string();
        const std::string element = text.substr(from, to - from);
        std::string trimmed = element;
        Base::trimLeft(trimmed);
        if (trimmed.empty())
        {
            out << Verbatim(element); // the blanks after a trailing comma
            continue;
        }
        const std::string& here = lineOfItsOwn ? trimmed : element;
        if (fits(here + after, IndentSettings(out)))
        {
            out << Verbatim(here);
            lineOfItsOwn = false;
            continue;
        }
        if (mayBreakBefore && fitsOnLineOfItsOwn(out, trimmed + after))
        {
            startLineAtIndent();
            out << Verbatim(trimmed);
            continue;
        }
        // An element that holds a brace list is broken inside its braces.
        std::size_t open = TokenizedText::npos;
        std::size_t close = TokenizedText::npos;
        Base::BracketDepth inElement;
        for (std::size_t j = tokens.firstTokenAt(from); j < tokens.size() && tokens.begin(j) < to; ++j)
        {
            const int kind = tokens.kind(j);
            if (kind == Cpp::LBrace && open == TokenizedText::npos && inElement.atTopLevel())
                open = j;
            Cpp::followBracketToken(inElement, kind);
            if (kind == Cpp::RBrace && open != TokenizedText::npos && inElement.atTopLevel())
            {
                close = j;
                break;
            }
        }
        if (close == TokenizedText::npos)
        {
            if (mayBreakBefore)
                startLineAtIndent();
            out << Verbatim(mayBreakBefore || lineOfItsOwn ? trimmed : element);
            lineOfItsOwn = false;
            continue;
        }
        // Its continuation lines stand at the same content indent: the
        // formatter indents every line of an initializer by one level.
        std::string head = text.substr(from, tokens.end(open) - from);
        if (lineOfItsOwn || (mayBreakBefore && !fits(head, IndentSettings(out))))
        {
            Base::trimLeft(head);
            if (!lineOfItsOwn)
                startLineAtIndent();
        }
        out << Verbatim(head);
        const std::string closing = text.substr(tokens.begin(close), to - tokens.begin(close));
        fillBraceElements(out, tokens, tokens.end(open), tokens.begin(close), closing + after);
        out << Verbatim(closing);
        lineOfItsOwn = false;
    }
}

bool CppExprLineWrapper::fitsOnLineOfItsOwn(const Pellam::OIndentStream& out, const std::string& text) const
{
    const IndentSettings here(out);
    const IndentSettings lineStart(here.indent(), here.keepLeadingBlanks(), here.mode(), here.tabSize(),
                                   here.line() + 1, 0);
    return fits(here.indent() + text, lineStart);
}

std::string CppExprLineWrapper::layOut(const std::string& text, const IndentSettings& settings)
{
    return placeDirectives(alignStringLiterals(text, settings), settings);
}

namespace {

// Whether the operand after the token at index op is a run of adjacent
// string literals, comments and preprocessor lines between them passed
// over.
bool opensLiteralRun(const TokenizedText& tokens, std::size_t op)
{
    const std::size_t first = op + 1;
    if (first >= tokens.size() || tokens.kind(first) != Cpp::StringLiteral)
        return false;
    std::size_t next = first + 1;
    while (next < tokens.size() && Cpp::isCommentOrDirectiveKind(tokens.kind(next)))
        ++next;
    return next < tokens.size() && tokens.kind(next) == Cpp::StringLiteral;
}

} // namespace

std::string CppExprLineWrapper::breakBeforeLiteralRunOperands(const std::string& text,
                                                              const IndentSettings& settings) const
{
    if (!holdsAtLeast(text, '"', 4) || text.find("<<") == std::string::npos)
        return text;
    const TokenizedText tokens(text);
    const auto lease = outputs().take(settings);
    Pellam::OIndentStream& out = *lease;
    ForwardCopier copier(text, out);
    // The column of the text's first "<<", where the expression formatter
    // puts the lines of its chain.
    int chainColumn = -1;
    bool broken = false;
    for (std::size_t i = 0; i < tokens.size(); ++i)
    {
        if (tokens.kind(i) != Cpp::ShiftLeft)
            continue;
        if (chainColumn < 0)
        {
            copier.copyTo(tokens.begin(i));
            chainColumn = IndentSettings(out).column();
            continue;
        }
        if (!opensLiteralRun(tokens, i) || tokens.startsLineAfter(i, 0))
            continue;
        copier.copyTo(tokens.end(i - 1));
        out << Verbatim("\n" + indentString(out, chainColumn));
        copier.skipTo(tokens.begin(i));
        broken = true;
    }
    if (!broken)
        return text;
    copier.copyRest();
    return alignStringLiterals(out.str(), settings);
}

std::string CppExprLineWrapper::alignStringLiterals(const std::string& text, const IndentSettings& settings) const
{
    // Every string literal is delimited by two '"': with fewer than two
    // literals' worth there is no run to stack, and the text need not be
    // lexed.
    if (!holdsAtLeast(text, '"', 4))
        return text;
    const TokenizedText tokens(text);
    // The literal that follows the one at index i in its run, comments
    // between them passed over (a usage text comments its lines), and
    // preprocessor lines too (a filter text picks its lines by them): the
    // expression formatter stacks such a run as one, and a part after a
    // directive left where it stood would move on the next run;
    // tokens.size() when the run ends at i.
    const auto nextInRun = [&tokens](std::size_t i) {
        if (tokens.kind(i) != Cpp::StringLiteral)
            return tokens.size();
        std::size_t next = i + 1;
        while (next < tokens.size() && Cpp::isCommentOrDirectiveKind(tokens.kind(next)))
            ++next;
        return next < tokens.size() && tokens.kind(next) == Cpp::StringLiteral ? next : tokens.size();
    };
    const auto lease = outputs().take(settings);
    Pellam::OIndentStream& out = *lease;
    ForwardCopier copier(text, out);
    bool stacked = false;
    // The last token is never looked at; it may still be stacked as the
    // literal after the one before it.
    for (std::size_t i = 0; i + 1 < tokens.size();)
    {
        if (nextInRun(i) == tokens.size())
        {
            ++i;
            continue;
        }
        // A run of adjacent literals: each after the first starts a line of
        // its own, in the column of the run's own first literal; in a brace
        // list, where the run follows other elements on its line (or the
        // "{"), in the column of the list's later lines, where the formatter
        // puts them.
        copier.copyTo(tokens.begin(i));
        TextPiece first(tokens, tokens.begin(i), tokens.end(i));
        const int firstColumn = writeFirstChar(out, first);
        const bool afterElements = braceListLineColumn_ >= 0 && !tokens.startsLineAfter(i, 0);
        const int column = afterElements ? braceListLineColumn_ : firstColumn;
        writeVerbatim(out, first);
        copier.skipTo(tokens.end(i));
        stacked = true;
        for (std::size_t next = nextInRun(i); next != tokens.size(); next = nextInRun(i))
        {
            // The comments after a literal stay on its line, as they stand;
            // a "//" comment's or a directive's line end is the one that
            // starts the next line.
            if (next > i + 1)
                copier.copyTo(startOfLineEnd(text, tokens.begin(next - 1), tokens.end(next - 1)));
            // The line end and the literal's first character go through the
            // stream, which puts the indent in front; the rest of a literal
            // continued over lines stays exactly as it is.
            TextPiece literal(tokens, tokens.begin(next), tokens.end(next));
            {
                ScopedKeepBlanks keep(out, true);
                ScopedIndentString atFirst(out, indentString(out, column));
                out << '\n' << text[literal.begin()];
            }
            literal.dropThrough(literal.begin() + 1);
            writeVerbatim(out, literal);
            copier.skipTo(tokens.end(next));
            i = next;
        }
        ++i;
    }
    if (!stacked)
        return text;
    copier.copyRest();
    return out.str();
}

std::string CppExprLineWrapper::placeDirectives(const std::string& text, const IndentSettings& settings)
{
    if (!mayHoldDirective(text))
        return text;
    const TokenizedText tokens(text);
    const auto lease = outputs().take(settings);
    Pellam::OIndentStream& out = *lease;
    ForwardCopier copier(text, out);
    bool placed = false;
    // A preprocessor line that is the text's last token is left alone.
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
    {
        if (tokens.kind(i) != Cpp::Directive)
            continue;
        copier.skipTo(writeDirective(out, tokens, i, copier.copied()));
        placed = true;
    }
    if (!placed)
        return text;
    copier.copyRest();
    return out.str();
}

} // namespace Vantle
