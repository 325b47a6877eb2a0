#include "Pellam_TokenSpanTracker.h"

#include "CharClass.h"

namespace Pellam {

namespace {

// For each character, the contexts in which it may change more than what
// the last characters taken were (a bit per context), and whether it is white
// space other than a line end.
enum : unsigned char
{
    stopsCode = 1,         // "/" (a comment), the quotes (a literal), "#", a line end
    stopsLiteral = 2,      // a backslash, either quote, a line end
    stopsLineComment = 4,  // a line end
    stopsBlockComment = 8, // "*" (its end), a line end
    blankInLine = 16,
    // Not for the tracker, but for a writer that follows runs of characters
    // as it writes them and must stop where the width of a character or its
    // conversion depends on where it stands.
    tabStop = 32,
    spaceStop = 64
};

struct StopTable
{
    unsigned char stops[256] = {};

    constexpr StopTable()
    {
        stops[static_cast<unsigned char>('\n')] = stopsCode | stopsLiteral | stopsLineComment | stopsBlockComment;
        stops[static_cast<unsigned char>('/')] = stopsCode;
        stops[static_cast<unsigned char>('#')] = stopsCode;
        stops[static_cast<unsigned char>('"')] = stopsCode | stopsLiteral;
        stops[static_cast<unsigned char>('\'')] = stopsCode | stopsLiteral;
        stops[static_cast<unsigned char>('\\')] = stopsLiteral;
        stops[static_cast<unsigned char>('*')] = stopsBlockComment;
        for (const char blank : {' ', '\t', '\v', '\f', '\r'})
            stops[static_cast<unsigned char>(blank)] = blankInLine;
        stops[static_cast<unsigned char>('\t')] |= tabStop;
        stops[static_cast<unsigned char>(' ')] |= spaceStop;
    }
};

constexpr StopTable stopTable;

} // namespace

void TokenSpanTracker::follow(char c)
{
    switch (context_)
    {
    case Context::Code: followCode(c); break;
    case Context::Literal: followLiteral(c); break;
    case Context::LineComment:
        if (c == '\n')
            context_ = Context::Code;
        break;
    case Context::BlockComment: followBlockComment(c); break;
    }
    if (c == '\n')
    {
        endLine();
    }
    else if (!Base::isBlankInLine(c))
    {
        lineHasText_ = true;
        lastNonBlank_ = c;
    }
    previous_ = c;
}

inline unsigned char TokenSpanTracker::quietRunStops() const
{
    // Right after a "/" in code, a "*" in a block comment or a backslash in
    // a literal, the next character decides something whatever it is.
    switch (context_)
    {
    case Context::Code: return slashInCode_ ? 0 : stopsCode;
    case Context::Literal: return escaped_ ? 0 : stopsLiteral;
    case Context::LineComment: return stopsLineComment;
    case Context::BlockComment: return starInComment_ ? 0 : stopsBlockComment;
    }
    return 0;
}

void TokenSpanTracker::follow(const char* text, std::size_t count)
{
    const char* at = text;
    const char* const end = text + count;
    while (at < end)
    {
        at += followQuiet(at, static_cast<std::size_t>(end - at), false);
        if (at < end)
            follow(*at++);
    }
}

std::size_t TokenSpanTracker::followQuiet(const char* text, std::size_t count, bool stopAtSpaces)
{
    const unsigned char contextStops = quietRunStops();
    if (contextStops == 0 || count == 0)
        return 0;
    // Every context stops at a line end.
    const unsigned char stops = contextStops | tabStop | (stopAtSpaces ? spaceStop : 0);
    const char* const end = text + count;
    const char* runEnd = text;
    // Four at a time while none of them stops: most characters written are
    // ordinary ones, and one test for four halves the work per character.
    const auto stopsAt = [](const char* at) { return stopTable.stops[static_cast<unsigned char>(*at)]; };
    while (end - runEnd >= 4 && ((stopsAt(runEnd) | stopsAt(runEnd + 1) | stopsAt(runEnd + 2) | stopsAt(runEnd + 3)) & stops) == 0)
        runEnd += 4;
    while (runEnd < end && (stopsAt(runEnd) & stops) == 0)
        ++runEnd;
    if (runEnd == text)
        return 0;
    // A run of characters that can change nothing in the context they
    // stand in changes only what the last characters taken were.
    previous_ = runEnd[-1];
    const char* last = runEnd;
    while (last > text && (stopsAt(last - 1) & blankInLine) != 0)
        --last;
    if (last > text)
    {
        lineHasText_ = true;
        lastNonBlank_ = last[-1];
    }
    return static_cast<std::size_t>(runEnd - text);
}

bool TokenSpanTracker::insideToken() const
{
    if (inDirective_)
        return true;
    switch (context_)
    {
    case Context::Literal:
    case Context::LineComment: return true;
    // Before its first character other than white space, a continuation
    // line of the comment is still in its indentation.
    case Context::BlockComment: return lineHasText_;
    default: return false;
    }
}

void TokenSpanTracker::followCode(char c)
{
    if (slashInCode_ && (c == '/' || c == '*'))
    {
        slashInCode_ = false;
        if (c == '/')
        {
            // The lexer ends a preprocessor line before a "//" comment.
            context_ = Context::LineComment;
            inDirective_ = false;
        }
        else
        {
            context_ = Context::BlockComment;
            starInComment_ = false;
            commentSpansLines_ = false;
        }
        return;
    }
    slashInCode_ = c == '/';
    if ((c == '"' || c == '\'') && previous_ != '\\')
    {
        context_ = Context::Literal;
        quote_ = c;
        escaped_ = false;
    }
    else if (c == '#' && !lineHasText_)
    {
        inDirective_ = true;
    }
}

void TokenSpanTracker::followLiteral(char c)
{
    if (escaped_)
        escaped_ = false;
    else if (c == '\\')
        escaped_ = true;
    else if (c == quote_ || c == '\n')
        context_ = Context::Code;
}

void TokenSpanTracker::followBlockComment(char c)
{
    if (c == '\n')
    {
        // A comment that runs on over lines is no part of the preprocessor
        // line it starts on: that line ended before it.
        commentSpansLines_ = true;
        inDirective_ = false;
    }
    if (starInComment_ && c == '/')
    {
        context_ = Context::Code;
        starInComment_ = false;
        return;
    }
    starInComment_ = c == '*';
}

void TokenSpanTracker::endLine()
{
    // A backslash as the line's last character other than white space
    // continues a preprocessor line.
    if (inDirective_ && lastNonBlank_ != '\\')
        inDirective_ = false;
    lineHasText_ = false;
    lastNonBlank_ = '\0';
}

} // namespace Pellam
