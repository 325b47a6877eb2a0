#include "WhiteSpaceEdits.h"

#include "CharClass.h"
#include "Cpp_TokenKind.h"
#include "StringEdits.h"
#include "StringTokenCursor.h"
#include "TextPredicates.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace {

bool isLineTokenKind(int kind)
{
    return kind == Cpp::LineComment || kind == Cpp::Directive;
}

// A literal that its line end breaks runs to that line end like a line
// token: what is joined onto its line becomes part of it. The lexer hands it
// on as a bad token when nothing but white space follows it in the text.
bool endsItsLine(int kind)
{
    return isLineTokenKind(kind) || kind == Cpp::BadToken;
}

// The kinds and texts of the tokens of text, in order.
std::vector<std::pair<int, std::string>> tokensOf(const std::string& text)
{
    std::vector<std::pair<int, std::string>> tokens;
    StringTokenCursor cursor(text);
    do
    {
        cursor.advance();
        if (cursor.current().kind() != Cpp::EndOfInput)
            tokens.emplace_back(cursor.current().kind(), cursor.current().text());
    } while (cursor);
    return tokens;
}

// The index of the first character that is not white space (the size when
// there is none).
std::size_t leadingEnd(const std::string& text, std::size_t from = 0)
{
    while (from < text.size() && Base::isWhiteSpaceChar(text[from]))
        ++from;
    return from;
}

// The index just after the last character that is not white space (0 when
// there is none).
std::size_t trailingStart(const std::string& text)
{
    std::size_t end = text.size();
    while (end > 0 && Base::isWhiteSpaceChar(text[end - 1]))
        --end;
    return end;
}

void trimAllLeading(std::string& text)
{
    text.erase(0, leadingEnd(text));
}

void trimAllTrailing(std::string& text)
{
    text.erase(trailingStart(text));
}

// Removes the white space at the end of text that lies after its last line
// end, never the line end itself; nothing when text holds no line end.
void trimAfterLastLineEnd(std::string& text)
{
    const std::size_t lineEnd = text.rfind('\n');
    if (lineEnd == std::string::npos)
        return;
    text.erase(std::max(trailingStart(text), lineEnd + 1));
}

// text ends with a line token and ws holds a line break: ws replaces the
// white space after the token from its first line break on, the token's own
// line end standing for that line break. The white space inside the token,
// such as the blanks at the end of a comment, stays, and so do the blanks of
// ws before its line break go: on the token's line they would change it.
void replaceAfterLineToken(std::string& text, const std::string& ws)
{
    const std::size_t wsLineEnd = ws.find('\n');
    const std::size_t tokenLineEnd = text.find('\n', trailingStart(text));
    if (tokenLineEnd == std::string::npos)
    {
        // The token runs to the end of the text: it needs the line break.
        text += ws.substr(wsLineEnd);
        return;
    }
    text.erase(tokenLineEnd + 1);
    text += ws.substr(wsLineEnd + 1);
}

// The first token of text when it is a "//" comment or a preprocessor line;
// an end-of-input token otherwise. Only a text that may hold one is lexed.
Trn::Token leadingLineToken(const std::string& text)
{
    if (!mayHoldCommentOrDirective(text))
        return Trn::Token(Cpp::EndOfInput, Base::Position(), Base::Position());
    StringTokenCursor cursor(text);
    cursor.advance();
    return cursor.current();
}

// The index of the line end that closes the line token text starts with
// (npos when there is none): the first line end from the token's last
// character on, as a directive may go on over several lines. A line end
// before the token ends the line before it, not the token's.
std::size_t leadingLineTokenEnd(const std::string& text, std::string_view token)
{
    const std::size_t tokenStart = leadingEnd(text);
    if (token.empty() || text.compare(tokenStart, token.size(), token) != 0)
        return text.find('\n', tokenStart);
    return text.find('\n', tokenStart + token.size() - 1);
}

} // namespace

bool startsWithLineToken(const std::string& text)
{
    return isLineTokenKind(leadingLineToken(text).kind());
}

bool endsWithLineToken(const std::string& text)
{
    if (!mayHoldLineEndingToken(text))
        return false;
    // Only the last token's kind counts: no token is kept.
    int lastKind = Cpp::EndOfInput;
    lexWhole(
        text, [&lastKind](const Trn::Token& token) { lastKind = token.kind(); }, Cpp::Lexer::TokenTexts::Viewed);
    return endsItsLine(lastKind);
}

std::string& replaceLeadingWhiteSpace(std::string& text, const std::string& ws)
{
    const Trn::Token first = leadingLineToken(text);
    if (!isLineTokenKind(first.kind()))
    {
        trimAllLeading(text);
        text.insert(0, ws);
        return text;
    }
    const std::size_t lineEnd = leadingLineTokenEnd(text, first.text());
    if (lineEnd == std::string::npos)
        return text;
    const std::size_t restStart = lineEnd + 1;
    text.replace(restStart, leadingEnd(text, restStart) - restStart, ws);
    return text;
}

std::string& replaceTrailingWhiteSpace(std::string& text, const std::string& ws)
{
    if (!endsWithLineToken(text))
    {
        trimAllTrailing(text);
        text += ws;
    }
    else if (containsNewline(ws))
    {
        replaceAfterLineToken(text, ws);
    }
    else
    {
        trimAfterLastLineEnd(text);
    }
    return text;
}

std::string& replaceSurroundingWhiteSpace(std::string& text, const std::string& before, const std::string& after)
{
    const bool endsWithLine = endsWithLineToken(text);
    replaceLeadingWhiteSpace(text, before);
    if (!endsWithLine)
    {
        trimAllTrailing(text);
        text += after;
    }
    else if (containsNewline(after))
    {
        replaceAfterLineToken(text, after);
    }
    else
    {
        trimAfterLastLineEnd(text);
        text += after;
    }
    return text;
}

std::string& trimLeadingWhiteSpace(std::string& text)
{
    const Trn::Token first = leadingLineToken(text);
    if (!isLineTokenKind(first.kind()))
    {
        trimAllLeading(text);
        return text;
    }
    const std::size_t lineEnd = leadingLineTokenEnd(text, first.text());
    if (lineEnd != std::string::npos)
        text.erase(lineEnd + 1, leadingEnd(text, lineEnd + 1) - (lineEnd + 1));
    return text;
}

std::string& trimTrailingWhiteSpace(std::string& text)
{
    if (endsWithLineToken(text))
        trimAfterLastLineEnd(text);
    else
        trimAllTrailing(text);
    return text;
}

std::string& trimWhiteSpace(std::string& text)
{
    if (startsWithLineToken(text) || endsWithLineToken(text))
        return text;
    trimAllTrailing(text);
    trimAllLeading(text);
    return text;
}

void replaceCharUnlessLineToken(std::string& text, char from, char to)
{
    if (containsCommentOrDirective(text))
        return;
    std::string replaced = text;
    std::replace(replaced.begin(), replaced.end(), from, to);
    // A literal that a line end breaks would take in the joined line.
    if (tokensOf(replaced) == tokensOf(text))
        text = replaced;
}

void joinLinesUnlessLineToken(std::string& text)
{
    if (containsCommentOrDirective(text))
        return;
    std::string joined;
    joined.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size())
    {
        const std::size_t end = leadingEnd(text, i);
        if (end == i)
        {
            joined += text[i++];
            continue;
        }
        const bool breaksLine = std::find(text.begin() + i, text.begin() + end, '\n') != text.begin() + end;
        if (!breaksLine)
            joined.append(text, i, end - i);
        else if (end == text.size() || !joinsWithoutBlank(text[end]))
            joined += ' ';
        i = end;
    }
    // A literal that a line end breaks would take in the joined line.
    if (tokensOf(joined) == tokensOf(text))
        text = joined;
}

bool joinsWithoutBlank(char next)
{
    return next == ',' || next == ';' || next == ')' || next == ']';
}

std::string& trimBlanksEndingFirstLine(std::string& text)
{
    const std::size_t end = text.find_first_not_of(" \t");
    if (end != std::string::npos && end > 0 && (text[end] == '\n' || text[end] == '\r'))
        text.erase(0, end);
    return text;
}

std::string& trimBlanksEndingLines(std::string& text)
{
    if (text.find_first_of("#\\") == std::string::npos)
        text = Base::withoutBlanksBeforeLineEnds(std::move(text));
    return text;
}

std::string& trimBlanksBeforeFinalSemicolon(std::string& text)
{
    if (text.empty() || text.back() != ';')
        return text;
    const std::size_t semicolon = text.size() - 1;
    std::size_t blanks = semicolon;
    while (blanks > 0 && (text[blanks - 1] == ' ' || text[blanks - 1] == '\t'))
        --blanks;
    // On a line of its own the blanks are the ';''s indentation.
    if (blanks == 0 || (text[blanks - 1] != '\n' && text[blanks - 1] != '\r'))
        text.erase(blanks, semicolon - blanks);
    return text;
}
