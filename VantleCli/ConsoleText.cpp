/*
 * Copies the text byte by byte; a carriage return before a line feed is dropped, and any other
 * becomes a line feed, so "a\r\nb\rc" becomes "a\nb\nc".
 */
#include "ConsoleText.h"

std::string consoleText(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (std::string::size_type i = 0; i < text.size(); ++i)
    {
        if (text[i] != '\r')
            result += text[i];
        else if (i + 1 >= text.size() || text[i + 1] != '\n')
            result += '\n';
    }
    return result;
}
