#pragma once

#include <string>

// Letter case of ASCII only: names on disk and in project files are bytes in
// any encoding, and only A to Z have a second case that Windows ignored.
inline char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string asciiLower(const std::string& text)
{
    std::string lower(text);
    for (char& c : lower)
        c = asciiLower(c);
    return lower;
}

// True when the text ends in the suffix, letter case aside; the suffix is
// given in lower case.
inline bool endsWithIgnoringCase(const std::string& text, const std::string& lowerSuffix)
{
    if (text.size() < lowerSuffix.size())
        return false;
    return asciiLower(text.substr(text.size() - lowerSuffix.size())) == lowerSuffix;
}
