#pragma once

#include <string>

namespace Base {

// Control characters, quotes and backslashes to backslash escapes, in place:
// tab, line feed, vertical tab and carriage return become \t \n \v \r; a
// double quote, an apostrophe and a backslash get a backslash in front.
void escape(std::string& text);

// The reverse of escape, in place. A backslash before any other character is
// dropped and the character kept; a backslash at the very end is dropped.
void unescape(std::string& text);

// printf into a string. The result comes back whole, whatever its length;
// "" when formatting produces nothing or fails.
std::string formatString(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

} // namespace Base
