#pragma once

#include <string>
#include <vector>

// The lines of a formatted text that are wider than a right margin, each
// with the reason it may stay so. A line that no layout could make fit is
// one whose width comes from a comment or a preprocessor line (an "#if 0"
// region, which the reader keeps whole, counts as one), one whose
// indentation and longest token (with a "(", "," or ";" glued to it, which
// can never go to another line) already pass the margin, or one of a
// protected region, which comes out byte for byte. Any other long line could
// have been broken.
//
//     for (const LongLine& line : longLines(output, 80, 4))
//         if (line.why == LongLine::Breakable) ...

struct LongLine
{
    enum Why
    {
        CommentOrDirective, // a comment or preprocessor line makes it long, or
                            // it lies in an "#if 0" region
        UnbreakableToken,   // indentation plus one token pass the margin
        Breakable,          // it could have been broken
        Protected           // it lies in a protected region
    };

    int number;       // 1-based
    std::string text; // without its line end
    Why why;
};

// The lines of text wider than margin (display columns, TABs to the next
// multiple of tabSize), in order.
std::vector<LongLine> longLines(const std::string& text, int margin, int tabSize);

const char* whyName(LongLine::Why why);
