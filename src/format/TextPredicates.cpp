/*
 * Answers questions about source text by pairing cheap character scans with token tests. Each
 * token test runs its mayHold filter first and lexes only when the filter passes. It lexes through
 * anyToken, whose do-while loop on a StringTokenCursor tests the last token too. The splice
 * helpers share spliceAtEnd, which finds a backslash followed only by in-line blanks before a
 * final line feed.
 */
#include "TextPredicates.h"

#include "CharClass.h"
#include "Cpp_ParserHelpers.h"
#include "Cpp_TokenKind.h"
#include "StringTokenCursor.h"

#include <algorithm>
#include <cctype>

namespace {

// Whether a token of the text satisfies test; every token is examined, the
// last one included.
template <class Test> bool anyToken(const std::string& text, Test test)
{
    // For an empty text the first advance makes current() the end-of-input token, which test sees
    // once before the loop stops.
    StringTokenCursor cursor(text);
    do
    {
        cursor.advance();
        if (test(cursor.current()))
            return true;
    } while (cursor);
    return false;
}

bool endsWithChar(const std::string& text, char declarator)
{
    // The loop stops at i == 1, so text[0] is never read. For "a *" it meets '*' at index 2 and
    // returns true.
    for (std::size_t i = text.size(); i > 1; --i)
    {
        const unsigned char c = static_cast<unsigned char>(text[i - 1]);
        if (!std::isspace(c))
            return c == static_cast<unsigned char>(declarator);
    }
    return false;
}

} // namespace

// These two look at every character of texts that mostly hold none of the
// few they look for: a plain comparison per character costs less there than
// find_first_of, which searches its set for each one.
bool mayHoldCommentOrDirective(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return c == '/' || c == '#' || c == '%' || c == '?'; });
}

bool mayHoldLineEndingToken(const std::string& text)
{
    // The set of mayHoldCommentOrDirective, plus the quotes that start character and string
    // literals.
    return std::any_of(text.begin(), text.end(), [](char c) {
        return c == '/' || c == '#' || c == '%' || c == '?' || c == '"' || c == '\'';
    });
}

bool mayHoldDirective(std::string_view text)
{
    // The second '?' is escaped so the literal is not itself read as a trigraph by a compiler that
    // translates them.
    return text.find('#') != std::string_view::npos || text.find("%:") != std::string_view::npos
           || text.find("?\?=") != std::string_view::npos;
}

bool mayHoldOpeningBrace(std::string_view text)
{
    return text.find('{') != std::string_view::npos || text.find("<%") != std::string_view::npos
           || text.find("?\?<") != std::string_view::npos;
}

bool containsNewline(const std::string& text)
{
    return text.find('\n') != std::string::npos;
}

std::size_t spliceAtEnd(std::string_view text)
{
    if (text.empty() || text.back() != '\n')
        return std::string_view::npos;
    std::size_t at = text.size() - 1;
    while (at > 0 && Base::isBlankInLine(static_cast<unsigned char>(text[at - 1])))
        --at;
    return at > 0 && text[at - 1] == '\\' ? at - 1 : std::string_view::npos;
}

bool isSpliceLine(std::string_view text)
{
    // Without a line feed, find gives npos, and npos + 1 wraps to 0. The line is then empty and
    // the result false.
    const std::string_view line = text.substr(0, text.find('\n') + 1);
    const std::size_t backslash = spliceAtEnd(line);
    return backslash != std::string_view::npos && Base::isWhiteSpaceOnly(line.substr(0, backslash));
}

bool endsWithJoiningSplice(std::string_view text)
{
    const std::size_t backslash = spliceAtEnd(text);
    // The check backslash > 0 guards the read before it: a splice at index 0 has no character to
    // join.
    return backslash != std::string_view::npos && backslash > 0
           && !Base::isWhiteSpaceChar(static_cast<unsigned char>(text[backslash - 1]));
}

bool containsLineComment(const std::string& text)
{
    // The filter skips lexing for every text without '/', '#', '%' or '?'.
    return mayHoldCommentOrDirective(text)
           && anyToken(text, [](const Trn::Token& token) { return token.kind() == Cpp::LineComment; });
}

bool holdsOtherBranch(const std::string& text)
{
    // Cpp::startsOtherBranch judges the directive from its whole token text.
    return mayHoldDirective(text) && anyToken(text, [](const Trn::Token& token) {
               return token.kind() == Cpp::Directive && Cpp::startsOtherBranch(token.text());
           });
}

bool hasTextAfterLineBreak(const std::string& text)
{
    const std::string::size_type lineBreak = text.find('\n');
    // Only what stands from the first line break on is examined; a text without any line break
    // gives false.
    return lineBreak != std::string::npos && !Base::isWhiteSpaceOnly(std::string_view(text).substr(lineBreak));
}

bool containsCommentOrDirective(const std::string& text)
{
    return mayHoldCommentOrDirective(text)
           && anyToken(text, [](const Trn::Token& token) { return Cpp::isCommentOrDirectiveKind(token.kind()); });
}

bool endsWithAsterisk(const std::string& text)
{
    return endsWithChar(text, '*');
}

bool endsWithAmpersand(const std::string& text)
{
    return endsWithChar(text, '&');
}

bool startsWithDeclaratorMark(const std::string& text)
{
    // Only the first character is tested, so leading white space gives false.
    return !text.empty() && (text.front() == '*' || text.front() == '&');
}
