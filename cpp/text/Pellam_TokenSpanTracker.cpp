#include "Pellam_TokenSpanTracker.h"

#include "CharClass.h"

namespace Pellam {

namespace {

// The characters that can change what the code after them is: "/" (a
// comment), the quotes (a literal), "#" (a preprocessor line), a line end.
bool opensOrEndsSomething(char c)
{
    return c == '/' || c == '"' || c == '\'' || c == '#' || c == '\n';
}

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

void TokenSpanTracker::follow(const char* text, std::size_t count)
{
    std::size_t i = 0;
    while (i < count)
    {
        std::size_t end = i;
        if (context_ == Context::Code && !slashInCode_)
            while (end < count && !opensOrEndsSomething(text[end]))
                ++end;
        if (end == i)
        {
            follow(text[i++]);
            continue;
        }
        // In code, after anything but a "/", a run of characters that open
        // no comment, literal or preprocessor line and end no line changes
        // only what the last characters taken were.
        previous_ = text[end - 1];
        for (std::size_t last = end; last > i; --last)
            if (!Base::isBlankInLine(text[last - 1]))
            {
                lineHasText_ = true;
                lastNonBlank_ = text[last - 1];
                break;
            }
        i = end;
    }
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
