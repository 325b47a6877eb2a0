#include "VantleUI_WhiteSpaceText.h"

namespace VantleUI
{

namespace
{

// The letter of the escape of c, or 0 when c is shown as it is.
char escapeLetter(char c)
{
    switch (c)
    {
    case '\t':
        return 't';
    case '\n':
        return 'n';
    case '\r':
        return 'r';
    case ' ':
        return 's';
    case '"':
        return '"';
    default:
        return 0;
    }
}

// The character an escape letter stands for, or 0 for no escape.
char escapedCharacter(char letter)
{
    switch (letter)
    {
    case 't':
        return '\t';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 's':
        return ' ';
    case '"':
        return '"';
    default:
        return 0;
    }
}

} // namespace

void escapeWhiteSpace(std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text)
    {
        const char letter = escapeLetter(c);
        if (letter != 0)
        {
            escaped += '\\';
            escaped += letter;
        }
        else
            escaped += c;
    }
    text.swap(escaped);
}

void unescapeWhiteSpace(std::string& text)
{
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '\\')
        {
            plain += text[i];
            continue;
        }
        // A backslash before no escape letter is dropped; the character
        // after it is read again on its own (it may start an escape).
        if (i + 1 < text.size() && escapedCharacter(text[i + 1]) != 0)
        {
            plain += escapedCharacter(text[i + 1]);
            ++i;
        }
    }
    text.swap(plain);
}

} // namespace VantleUI
