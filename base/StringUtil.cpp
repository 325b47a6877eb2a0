/*
 * Converts strings between raw text and backslash escapes, and formats printf arguments into a
 * std::string. Each edit builds a new string and swaps it in, so the input is read whole before it
 * changes.
 */
#include "StringUtil.h"

#include <cstdarg>
#include <cstdio>

namespace Base {

void escape(std::string& text)
{
    std::string result;
    result.reserve(text.size() + text.size() / 8);
    for (char c : text)
    {
        switch (c)
        {
        case '\t': result += "\\t"; break;
        case '\n': result += "\\n"; break;
        case '\v': result += "\\v"; break;
        case '\r': result += "\\r"; break;
        case '"':
        case '\'':
        case '\\':
            result += '\\';
            result += c;
            break;
        // Other control characters, such as form feed, pass through unescaped.
        default: result += c; break;
        }
    }
    text.swap(result);
}

void unescape(std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (std::string::size_type i = 0; i < text.size(); ++i)
    {
        char c = text[i];
        if (c != '\\')
        {
            result += c;
            continue;
        }
        if (++i == text.size())
            break;
        switch (text[i])
        {
        case 'n': result += '\n'; break;
        case 'r': result += '\r'; break;
        case 't': result += '\t'; break;
        case 'v': result += '\v'; break;
        default: result += text[i]; break;
        }
    }
    text.swap(result);
}

std::string formatString(const char* format, ...)
{
    if (!format)
        return std::string();
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    // A null buffer with size 0 only measures. The copy is needed because a va_list cannot be read
    // twice.
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string result;
    if (length > 0)
    {
        // One more byte holds the terminating null that vsnprintf writes, and it is cut off
        // afterwards: "%d-%s" with 42 and "ab" measures 5, fills 6 and returns "42-ab".
        result.resize(static_cast<std::string::size_type>(length) + 1);
        if (std::vsnprintf(&result[0], result.size(), format, args) == length)
            result.resize(static_cast<std::string::size_type>(length));
        else
            result.clear();
    }
    va_end(args);
    return result;
}

} // namespace Base
