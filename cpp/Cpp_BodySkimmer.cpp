#include "Cpp_BodySkimmer.h"

#include <algorithm>

namespace Cpp {

BodySkimmer::BodySkimmer(const std::vector<std::string>& markers, std::size_t maxChars)
    : markers_(markers), maxChars_(maxChars)
{
}

bool holdsAnyMarker(std::string_view text, const std::vector<std::string>& markers)
{
    return std::any_of(markers.begin(), markers.end(),
                       [text](const std::string& marker) { return text.find(marker) != text.npos; });
}

namespace {

// The characters the scan acts on (1); every other one (0) is stepped over.
// Bytes rather than flags, so that four lookups join with one '|'.
struct StopTable
{
    unsigned char stops[256] = {};

    constexpr StopTable()
    {
        for (char c : {'{', '}', '#', '\n', '\r', '/', '"', '\'', '\\', '%', '?'})
            stops[static_cast<unsigned char>(c)] = 1;
    }
};

constexpr StopTable stopTable;

unsigned char stopsAt(char c)
{
    return stopTable.stops[static_cast<unsigned char>(c)];
}

// The first index from i on, below size, of a character the scan acts on;
// size when there is none. Most of a body is such characters: four are
// looked at per step.
std::size_t nextStop(std::string_view text, std::size_t i, std::size_t size)
{
    while (i + 4 <= size && (stopsAt(text[i]) | stopsAt(text[i + 1]) | stopsAt(text[i + 2]) | stopsAt(text[i + 3])) == 0)
        i += 4;
    while (i < size && stopsAt(text[i]) == 0)
        ++i;
    return i;
}

} // namespace

BodySkimmer::Skim BodySkimmer::findClose(std::string_view text, int firstLine, int limit) const
{
    const std::size_t size = std::min(text.size(), maxChars_);
    int line = firstLine;
    std::size_t lineStart = std::string_view::npos;
    int depth = 1;
    const Skim refused{Skim::Refused};
    const Skim unsure{Skim::Unsure};
    // Counts the line end that starts at i (a CR of a CR LF counts with its
    // LF); false when the new line lies at or past the limit.
    const auto newLine = [&](std::size_t& i) {
        if (text[i] == '\r' && i + 1 < size && text[i + 1] == '\n')
            ++i;
        lineStart = i + 1;
        return ++line < limit;
    };
    const auto isLineEnd = [&](std::size_t i) { return text[i] == '\n' || text[i] == '\r'; };
    for (std::size_t i = 0; (i = nextStop(text, i, size)) < size; ++i)
    {
        const char c = text[i];
        switch (c)
        {
        case '{':
            ++depth;
            break;
        case '}':
            if (--depth == 0)
                return Skim{Skim::Closed, i, line, lineStart};
            break;
        case '#':
            return refused;
        case '\\':
            return unsure; // maybe a line splice
        case '%':
        case '?':
        {
            // A brace or a preprocessor line spelled as a digraph or
            // trigraph ("<%", "%>", "%:", "??<", "??>", "??="): left to the
            // tokens.
            const char next = i + 1 < size ? text[i + 1] : '\0';
            const bool digraph = c == '%' && ((i > 0 && text[i - 1] == '<') || next == '>' || next == ':');
            if (digraph || (c == '?' && next == '?'))
                return unsure;
            break;
        }
        case '\n':
        case '\r':
            if (!newLine(i))
                return refused;
            break;
        case '/':
        {
            if (i + 1 >= size || (text[i + 1] != '/' && text[i + 1] != '*'))
                break;
            const std::size_t from = i;
            if (text[i + 1] == '/')
            {
                // The comment ends at its line end, which a backslash before
                // it would make a question.
                i += 2;
                while (i < size && !isLineEnd(i))
                    ++i;
                if (i >= size || text[i - 1] == '\\')
                    return unsure;
                if (holdsAnyMarker(text.substr(from, i - from), markers_) || !newLine(i))
                    return refused;
                break;
            }
            const std::size_t close = text.find("*/", i + 2);
            if (close == text.npos || close + 2 > size)
                return unsure;
            if (holdsAnyMarker(text.substr(from, close + 2 - from), markers_))
                return refused;
            for (i += 2; i < close; ++i)
            {
                if (isLineEnd(i) && !newLine(i))
                    return refused;
            }
            i = close + 1;
            break;
        }
        case '"':
        case '\'':
        {
            // A literal ends at its unescaped quote; one that meets a line
            // end first is broken (or carried on by a backslash): left to
            // the tokens, as is a raw string, whose prefix is a name.
            if (c == '"' && i > 0 && (text[i - 1] == 'R' || text[i - 1] == '8'))
                return unsure;
            const std::size_t from = i;
            for (++i; i < size && text[i] != c; ++i)
            {
                if (isLineEnd(i))
                    return unsure;
                if (text[i] == '\\' && ++i < size && isLineEnd(i))
                    return unsure;
            }
            if (i >= size || (c == '\'' && i == from + 1))
                return unsure;
            break;
        }
        default:
            break;
        }
    }
    return unsure;
}

} // namespace Cpp
