#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Pellam {

// Follows C++ text as it is written, one character at a time, and tells
// whether the white space that comes next lies inside a token, where it is
// part of the token's text, or between tokens, where it is layout that an
// output stream may convert.
//
// Inside a token are:
// - a quoted literal, from its quote to the same quote or to a line end
//   that no backslash continues (a quote after a backslash opens nothing);
// - a raw string literal (R"delim(...)delim", also with the prefixes u8R,
//   uR, UR and LR), from its quote to its closing delimiter, line ends and
//   all;
// - a "//" comment, to its line end;
// - a "/* */" comment, except the leading white space of its continuation
//   lines: that is layout, which the passes lay out anew when they move a
//   comment, and converting it never changes what the comment says;
// - a preprocessor line, from a "#" that is the first character other than
//   white space on its line (outside comments and literals) to a line end
//   that no backslash continues, its continuation lines whole. A comment on
//   the line ends it as the lexer does: a "//" comment at its line end, a
//   "/* */" comment that runs on over lines where it ends.
//
// A line that a line splice (a backslash as the last character other than
// white space of the line before, outside literals, block comments and
// preprocessor lines) carries on from the line before goes on with what
// that line holds: a token may go on in it, and a line comment does. So
// does a preprocessor line's next line after a splice that stands right
// after a character other than white space, which it joins to that line's
// first character.
//
// A stream that starts in the middle of a line counts that line as empty
// before its first character.
class TokenSpanTracker
{
public:
    // Takes the next character written.
    void follow(char c);
    // Takes the next count characters written.
    void follow(const char* text, std::size_t count);
    // Takes the characters at the start of text that change nothing but
    // what the last characters taken were, and returns how many it took: 0
    // when the first one must be taken alone (follow). None of them is a
    // line end or a TAB, nor a space when stopAtSpaces is set, so a writer
    // counts them one column each and writes them as they are.
    std::size_t followQuiet(const char* text, std::size_t count, bool stopAtSpaces);

    // The next character continues a quoted or raw string literal.
    bool insideLiteral() const { return context_ == Context::Literal || context_ == Context::RawLiteral; }
    // The next character goes on with the text before the last line end as
    // one line: inside a literal, or at the start of a line that a splice
    // carries on. An indent or a dropped blank there could change a token.
    bool continuesLine() const { return insideLiteral() || spliced_; }
    // White space written next is part of a token's text.
    bool insideToken() const;

private:
    // For each character, the contexts in which it may change more than what
    // the last characters taken were (a bit per context), and whether it is
    // white space other than a line end.
    enum : unsigned char
    {
        stopsCode = 1,         // "/" (a comment), the quotes (a literal), "#", a line end
        stopsLiteral = 2,      // a backslash, either quote, a line end
        stopsLineComment = 4,  // a line end
        stopsBlockComment = 8, // "*" (its end), a line end
        blankInLine = 16,
        // Not for the tracker, but for a writer that follows runs of
        // characters as it writes them and must stop where the width of a
        // character or its conversion depends on where it stands.
        tabStop = 32,
        spaceStop = 64,
        // Every character has it: a run that stops at it stops at once.
        anyChar = 128
    };
    static const std::array<unsigned char, 256> stopTable_;
    static unsigned char stopsAt(const char* at) { return stopTable_[static_cast<unsigned char>(*at)]; }
#if defined(__SSE2__)
    // The first character from at on that stops a quiet run in code (see
    // stopsCode and tabStop), or where fewer than sixteen are left.
    static const char* skipQuietCode(const char* at, const char* end);
#endif

    enum class Context
    {
        Code,
        Literal,
        RawLiteral,
        LineComment,
        BlockComment
    };

    // The stop bits of the characters that end a run which changes nothing
    // but the last characters taken, in the current state: anyChar when the
    // next character must be taken alone.
    unsigned char quietRunStops() const;
    void followCode(char c);
    void followLiteral(char c);
    // follow inside a raw string literal, all of it.
    void followRawLiteral(char c);
    void followBlockComment(char c);
    void endLine();
    // What taking c changes in every context: the line's text, the last
    // characters, the stops of the next quiet run.
    void tookChar(char c);
    // The characters taken last, before the one being taken, make the
    // prefix of a raw string literal.
    bool endsWithRawPrefix() const;
    void takeRecent(char c) { recent_ = (recent_ << 8) | static_cast<unsigned char>(c); }
    // A character of a raw string's prefix (u8R, uR, UR, LR, R).
    static bool isRawPrefixChar(char c) { return c == 'R' || c == 'u' || c == '8' || c == 'U' || c == 'L'; }
    // The same for the characters from from up to to, of which the last
    // four count: the longest prefix, "u8R", and the character before it.
    // Out of line, as followQuiet, inline for its many short runs, needs it
    // seldom.
    void takeRecent(const char* from, const char* to);

    Context context_ = Context::Code;
    bool inDirective_ = false;
    char quote_ = '\0';
    bool escaped_ = false;      // in a literal: the last character was an escaping backslash
    char previous_ = '\0';      // the last character taken, '\0' at the start
    bool slashInCode_ = false;  // the last character was a "/" outside comments and literals
    bool starInComment_ = false; // the last character was a "*" inside a block comment
    bool lineHasText_ = false;  // the current line holds a character other than white space
    char lastNonBlank_ = '\0';  // the last such character on the current line
    bool blankBeforeLastNonBlank_ = false; // a blank stands right before it
    bool commentSpansLines_ = false; // the block comment has passed a line end
    bool spliced_ = false;      // a splice carries the current line on from the one before
    // The last characters taken, the last in the lowest byte, as far as a
    // quote may look back at them: enough to tell a raw string's prefix,
    // and what stands before it. Elsewhere only the last character is kept
    // for certain, which is then no character of a prefix.
    std::uint64_t recent_ = 0;
    // In a raw string literal: its delimiter (while it is read, up to its
    // "("), how many of its characters are known, whether the "(" is read,
    // and how much of ")delimiter" the characters taken last match.
    static constexpr int longestRawDelimiter = 16;
    char rawDelimiter_[longestRawDelimiter] = {};
    int rawDelimiterSize_ = 0;
    bool rawOpened_ = false;
    int rawMatched_ = 0;
    // quietRunStops() as of the last character taken alone: quiet runs
    // change nothing it depends on, and a run starts with one look.
    unsigned char runStops_ = stopsCode | tabStop;
};

#if defined(__SSE2__)
inline const char* TokenSpanTracker::skipQuietCode(const char* at, const char* end)
{
    // Sixteen at a time: a block of code with none of the six characters
    // that stop a run there is skipped with one test. They are the
    // characters stopTable_ marks stopsCode or tabStop: a stop added there
    // must be added here (OTextDocBuf's whole-piece test puts each of them
    // at every place of a block).
    const __m128i lineEnd = _mm_set1_epi8('\n');
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i slash = _mm_set1_epi8('/');
    const __m128i hash = _mm_set1_epi8('#');
    const __m128i doubleQuote = _mm_set1_epi8('"');
    const __m128i singleQuote = _mm_set1_epi8('\'');
    while (end - at >= 16)
    {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i hits = _mm_or_si128(
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, lineEnd), _mm_cmpeq_epi8(block, tab)),
                         _mm_or_si128(_mm_cmpeq_epi8(block, slash), _mm_cmpeq_epi8(block, hash))),
            _mm_or_si128(_mm_cmpeq_epi8(block, doubleQuote), _mm_cmpeq_epi8(block, singleQuote)));
        const int found = _mm_movemask_epi8(hits);
        if (found != 0)
            return at + __builtin_ctz(static_cast<unsigned>(found));
        at += 16;
    }
    return at;
}
#endif

// Here rather than in the source so that the writers, which call it for
// every piece they are given (most of them a few characters), have it inline.
inline std::size_t TokenSpanTracker::followQuiet(const char* text, std::size_t count, bool stopAtSpaces)
{
    const unsigned char stops = runStops_ | (stopAtSpaces ? spaceStop : 0);
    const char* const end = text + count;
    const char* runEnd = text;
#if defined(__SSE2__)
    if (stops == (stopsCode | tabStop))
        runEnd = skipQuietCode(runEnd, end);
#endif
    // Four at a time while none of them stops: most characters written are
    // ordinary ones, and one test for four halves the work per character.
    while (end - runEnd >= 4 && ((stopsAt(runEnd) | stopsAt(runEnd + 1) | stopsAt(runEnd + 2) | stopsAt(runEnd + 3)) & stops) == 0)
        runEnd += 4;
    while (runEnd < end && (stopsAt(runEnd) & stops) == 0)
        ++runEnd;
    if (runEnd == text)
        return 0;
    // A run of characters that can change nothing in the context they
    // stand in changes only what the last characters taken were.
    const char beforeRun = previous_;
    previous_ = runEnd[-1];
    // Only a quote looks back at the last characters, for a raw string's
    // prefix: they are kept where a quote follows the run, or where the
    // piece ends in a character of a prefix; at the end of another piece,
    // its last character alone.
    if (runEnd != end ? *runEnd == '"' : isRawPrefixChar(runEnd[-1]))
        takeRecent(text, runEnd);
    else if (runEnd == end)
        takeRecent(runEnd[-1]);
    const char* last = runEnd;
    while ((stopsAt(last - 1) & blankInLine) != 0)
        if (--last == text)
            return static_cast<std::size_t>(runEnd - text);
    lineHasText_ = true;
    blankBeforeLastNonBlank_ = (stopsAt(last - 1 > text ? last - 2 : &beforeRun) & blankInLine) != 0;
    lastNonBlank_ = last[-1];
    return static_cast<std::size_t>(runEnd - text);
}

} // namespace Pellam
