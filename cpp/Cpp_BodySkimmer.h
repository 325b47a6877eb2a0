#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Cpp {

// Whether text (a comment) holds one of the markers anywhere: more than the
// pre-formatter's exact match, which is what a read-over that must never
// hide a marker wants.
bool holdsAnyMarker(std::string_view text, const std::vector<std::string>& markers);

// Finds the "}" that closes a braced body from its characters alone, for a
// parse that reads over the body without making its tokens. It knows only
// what hides a brace from the lexer (comments, string and character
// literals) and gives up wherever the tokens could tell more than the
// braces: a "#" (a preprocessor line), a literal broken by its line end, an
// empty character literal, a raw string, a line comment that ends in a
// backslash, a backslash elsewhere (a line splice), a digraph or trigraph
// that may be a brace or start a preprocessor line, a comment that holds
// one of the markers, a line at or past the limit, the end of the text, or
// a body longer than the character limit. The caller
// then reads the tokens as before, or, where they would stop too, parses
// the body.
//
// Lines and columns are counted as the lexer counts them: a line end is LF,
// CR LF or a lone CR, and a column counts characters.
class BodySkimmer
{
public:
    // What a look at a body found. Closed: the "}" is found, at its index
    // in the text, on line, whose start is at lineStart (npos when that is
    // the text's first line, which starts before the text). Refused: the
    // body holds what the tokens would stop at too (a "#", the limit line, a
    // marker). Unsure: the characters leave a doubt.
    struct Skim
    {
        enum Outcome
        {
            Closed,
            Refused,
            Unsure
        };
        Outcome outcome = Unsure;
        std::size_t at = 0;
        int line = 0;
        std::size_t lineStart = std::string_view::npos;
    };

    BodySkimmer(const std::vector<std::string>& markers, std::size_t maxChars);

    // text follows the body's "{" directly, and its first character stands
    // on line firstLine; no character of the body may stand on limit or a
    // later line.
    Skim findClose(std::string_view text, int firstLine, int limit) const;

private:
    const std::vector<std::string>& markers_;
    std::size_t maxChars_;
};

} // namespace Cpp
