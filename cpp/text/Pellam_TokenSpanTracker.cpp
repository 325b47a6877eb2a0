#include "Pellam_TokenSpanTracker.h"

#include "CharClass.h"

namespace Pellam {

const std::array<unsigned char, 256> TokenSpanTracker::stopTable_ = [] {
    std::array<unsigned char, 256> stops{};
    for (unsigned char& stop : stops)
        stop = anyChar;
    stops[static_cast<unsigned char>('\n')] |= stopsCode | stopsLiteral | stopsLineComment | stopsBlockComment;
    stops[static_cast<unsigned char>('/')] |= stopsCode;
    stops[static_cast<unsigned char>('#')] |= stopsCode;
    stops[static_cast<unsigned char>('"')] |= stopsCode | stopsLiteral;
    stops[static_cast<unsigned char>('\'')] |= stopsCode | stopsLiteral;
    stops[static_cast<unsigned char>('\\')] |= stopsLiteral;
    stops[static_cast<unsigned char>('*')] |= stopsBlockComment;
    for (const char blank : {' ', '\t', '\v', '\f', '\r'})
        stops[static_cast<unsigned char>(blank)] |= blankInLine;
    stops[static_cast<unsigned char>('\t')] |= tabStop;
    stops[static_cast<unsigned char>(' ')] |= spaceStop;
    return stops;
}();

inline unsigned char TokenSpanTracker::quietRunStops() const
{
    // Right after a "/" in code, a "*" in a block comment or a backslash in
    // a literal, the next character decides something whatever it is.
    switch (context_)
    {
    case Context::Code: return slashInCode_ ? anyChar : stopsCode | tabStop;
    case Context::Literal: return escaped_ ? anyChar : stopsLiteral | tabStop;
    // Raw strings are rare: each of their characters is taken alone.
    case Context::RawLiteral: return anyChar;
    case Context::LineComment: return stopsLineComment | tabStop;
    case Context::BlockComment: return starInComment_ ? anyChar : stopsBlockComment | tabStop;
    }
    return anyChar;
}

inline bool TokenSpanTracker::endsWithRawPrefix() const
{
    // The character n places back, 1 the last.
    const auto back = [this](int n) { return static_cast<char>((recent_ >> (8 * (n - 1))) & 0xFF); };
    const auto isName = [](char c) { return Base::isNameChar(static_cast<unsigned char>(c)); };
    if (back(1) != 'R')
        return false;
    if (!isName(back(2)))
        return true;
    const char encoding = back(2);
    if ((encoding == 'u' || encoding == 'U' || encoding == 'L') && !isName(back(3)))
        return true;
    return encoding == '8' && back(3) == 'u' && !isName(back(4));
}

inline void TokenSpanTracker::followCode(char c)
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
        if (c == '"' && endsWithRawPrefix())
        {
            context_ = Context::RawLiteral;
            rawDelimiterSize_ = 0;
            rawOpened_ = false;
            rawMatched_ = 0;
            return;
        }
        context_ = Context::Literal;
        quote_ = c;
        escaped_ = false;
    }
    else if (c == '#' && !lineHasText_)
    {
        inDirective_ = true;
    }
}

inline void TokenSpanTracker::followLiteral(char c)
{
    if (escaped_)
        escaped_ = false;
    else if (c == '\\')
        escaped_ = true;
    // A backslash with blanks after it carries the literal over its line
    // end as one right before it does.
    else if (c == quote_ || (c == '\n' && lastNonBlank_ != '\\'))
        context_ = Context::Code;
}

void TokenSpanTracker::followRawLiteral(char c)
{
    if (!rawOpened_)
    {
        // The delimiter up to its "("; a quote that opens none (too long a
        // delimiter, a character no delimiter holds) opens a plain string,
        // as the lexer reads it.
        if (c == '(')
        {
            rawOpened_ = true;
        }
        else if (rawDelimiterSize_ < longestRawDelimiter && c > ' ' && c < 0x7F && c != ')' && c != '\\')
        {
            rawDelimiter_[rawDelimiterSize_++] = c;
        }
        else
        {
            context_ = Context::Literal;
            quote_ = '"';
            escaped_ = false;
            followLiteral(c);
        }
    }
    // No ")" stands in the delimiter, so after a mismatch a ")" starts a
    // new match and any other character none.
    else if (rawMatched_ == rawDelimiterSize_ + 1 && c == '"')
    {
        context_ = Context::Code;
    }
    else if (rawMatched_ > 0 && rawMatched_ <= rawDelimiterSize_ && c == rawDelimiter_[rawMatched_ - 1])
    {
        ++rawMatched_;
    }
    else
    {
        rawMatched_ = c == ')' ? 1 : 0;
    }
    tookChar(c);
}

void TokenSpanTracker::takeRecent(const char* from, const char* to)
{
    for (from = to - from > 4 ? to - 4 : from; from != to; ++from)
        takeRecent(*from);
}

inline void TokenSpanTracker::followBlockComment(char c)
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

inline void TokenSpanTracker::endLine()
{
    // A backslash as the line's last character other than white space
    // continues a preprocessor line, and carries code or a line comment on.
    const bool splice = lastNonBlank_ == '\\';
    if (inDirective_ && !splice)
        inDirective_ = false;
    // A preprocessor line's next line is laid out anew, unless the splice
    // joins the character before it to that line's first ("#define F\" /
    // " (x)" defines no function-like macro, "#define F\" / "(x)" does).
    spliced_ = splice
        && (inDirective_ ? !blankBeforeLastNonBlank_
                         : context_ == Context::Code || context_ == Context::LineComment);
    lineHasText_ = false;
    lastNonBlank_ = '\0';
}

void TokenSpanTracker::follow(char c)
{
    // Raw strings are rare: out of line, they leave follow small.
    if (context_ == Context::RawLiteral)
    {
        followRawLiteral(c);
        return;
    }
    switch (context_)
    {
    case Context::Code: followCode(c); break;
    case Context::Literal: followLiteral(c); break;
    case Context::LineComment:
        if (c == '\n' && lastNonBlank_ != '\\')
            context_ = Context::Code;
        break;
    case Context::BlockComment: followBlockComment(c); break;
    case Context::RawLiteral: break;
    }
    tookChar(c);
}

inline void TokenSpanTracker::tookChar(char c)
{
    if (c == '\n')
    {
        endLine();
    }
    else if (!Base::isBlankInLine(c))
    {
        lineHasText_ = true;
        blankBeforeLastNonBlank_ = Base::isBlankInLine(previous_);
        lastNonBlank_ = c;
    }
    previous_ = c;
    takeRecent(c);
    runStops_ = quietRunStops();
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

bool TokenSpanTracker::insideToken() const
{
    if (inDirective_)
        return true;
    switch (context_)
    {
    case Context::Literal:
    case Context::RawLiteral:
    case Context::LineComment: return true;
    // Before its first character other than white space, a continuation
    // line of the comment is still in its indentation.
    case Context::BlockComment: return lineHasText_;
    default: return false;
    }
}

} // namespace Pellam
