#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace Ui
{

// Item texts compared as the native list controls compare them: letter
// case aside, byte by byte.
inline bool sameLetterIgnoringCase(char a, char b)
{
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

inline bool equalIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), sameLetterIgnoringCase);
}

// The order of a sorted list.
inline bool lessIgnoringCase(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace Ui
