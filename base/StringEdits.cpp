/*
 * Edits strings in place and returns the same string, so calls can be chained. replaceAll and
 * withoutBlanksBeforeLineEnds each build their result in a single pass; the latter compacts the
 * text over itself while tracking whether it stands in a comment.
 */
#include "StringEdits.h"

namespace Base {

std::string& trim(std::string& s)
{
    return trimLeft(trimRight(s));
}

std::string& trimLeft(std::string& s)
{
    std::string::size_type first = 0;
    while (first < s.size() && isWhiteSpaceChar(static_cast<unsigned char>(s[first])))
        ++first;
    s.erase(0, first);
    return s;
}

std::string& trimRight(std::string& s)
{
    std::string::size_type end = s.size();
    while (end > 0 && isWhiteSpaceChar(static_cast<unsigned char>(s[end - 1])))
        --end;
    s.erase(end);
    return s;
}

std::string& stripLeading(std::string& s, const std::string& set)
{
    const std::string::size_type first = s.find_first_not_of(set);
    // npos means every character belongs to set, so all of s goes; an empty s is left as it is.
    s.erase(0, first == std::string::npos ? s.size() : first);
    return s;
}

std::string& toLower(std::string& s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string& replaceChar(std::string& s, char from, char to)
{
    for (char& c : s)
        if (c == from)
            c = to;
    return s;
}

std::string& replaceAll(std::string& s, const std::string& from, const std::string& to)
{
    if (from.empty())
        return s;
    // Build the result in one pass so that many replacements stay linear.
    std::string result;
    result.reserve(s.size());
    std::string::size_type start = 0;
    std::string::size_type found;
    while ((found = s.find(from, start)) != std::string::npos)
    {
        // The search runs on s, never on result: s "aXbX" with from "X" and to "XX" gives "aXXbXX"
        // and does not keep growing.
        result.append(s, start, found - start);
        result += to;
        start = found + from.size();
    }
    result.append(s, start, std::string::npos);
    s.swap(result);
    return s;
}

std::string& replaceAll(std::string& s, const char* from, const char* to)
{
    // A null pointer counts as "": a null from changes nothing, and a null to deletes each from.
    return replaceAll(s, std::string(from ? from : ""), std::string(to ? to : ""));
}

std::string withoutBlanksBeforeLineEnds(std::string text)
{
    // Compacted in place: kept characters move left over dropped blanks.
    std::string::size_type kept = 0;
    bool inBlockComment = false;
    bool inLineComment = false;
    for (std::string::size_type at = 0; at < text.size(); ++at)
    {
        const char c = text[at];
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        if (c == '\n' && !inBlockComment)
        {
            if (!inLineComment)
                while (kept > 0 && isBlankInLine(static_cast<unsigned char>(text[kept - 1])))
                    --kept;
            inLineComment = false;
        }
        else if (inBlockComment ? c == '*' && next == '/' : !inLineComment && c == '/' && (next == '*' || next == '/'))
        {
            // A comment's mark goes whole: the "*" of "/*/" ends nothing.
            inLineComment = !inBlockComment && next == '/';
            inBlockComment = !inBlockComment && next == '*';
            text[kept++] = c;
            ++at;
        }
        text[kept++] = text[at];
    }
    text.resize(kept);
    return text;
}

} // namespace Base
