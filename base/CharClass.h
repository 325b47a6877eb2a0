#pragma once

#include <string>
#include <string_view>

// The character classes the whole program shares. They take the byte as
// unsigned char and never consult the locale: bytes from 128 to 255 are
// ordinary characters, whatever encoding the text is in.
//
// Two kinds of white space, because the passes need both: white space at
// large, which a line end is part of, and the blanks within one line, which
// leave a line end standing. Each caller names the one it means.

namespace Base {

// Blank, TAB, line feed, vertical tab, form feed and carriage return.
inline bool isWhiteSpaceChar(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// White space other than the line feed. A carriage return counts as a blank:
// the engine works on text whose lines end in a line feed, where a lone CR
// is only a character that shows nothing.
inline bool isBlankInLine(unsigned char c)
{
    return c != '\n' && isWhiteSpaceChar(c);
}

// A character of a name as the formatter's own scans see one: a letter, a
// digit, "_", "$" (GNU) or any byte from 128 up, as the lexer takes them.
inline bool isNameChar(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$'
        || c >= 0x80;
}

// The text holds nothing but white space (or nothing).
inline bool isWhiteSpaceOnly(std::string_view text)
{
    for (char c : text)
        if (!isWhiteSpaceChar(static_cast<unsigned char>(c)))
            return false;
    return true;
}

} // namespace Base
