#pragma once

#include <cstddef>

namespace Pellam {

// Follows C++ text as it is written, one character at a time, and tells
// whether the white space that comes next lies inside a token, where it is
// part of the token's text, or between tokens, where it is layout that an
// output stream may convert.
//
// Inside a token are:
// - a quoted literal, from its quote to the same quote or to a line end
//   that no backslash continues (a quote after a backslash opens nothing);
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

    // The next character continues a quoted literal.
    bool insideLiteral() const { return context_ == Context::Literal; }
    // White space written next is part of a token's text.
    bool insideToken() const;

private:
    enum class Context
    {
        Code,
        Literal,
        LineComment,
        BlockComment
    };

    // The stop bits (see the source) of the characters that end a run which
    // changes nothing but the last characters taken, in the current state;
    // 0 when the next character must be taken alone.
    unsigned char quietRunStops() const;
    void followCode(char c);
    void followLiteral(char c);
    void followBlockComment(char c);
    void endLine();

    Context context_ = Context::Code;
    bool inDirective_ = false;
    char quote_ = '\0';
    bool escaped_ = false;      // in a literal: the last character was an escaping backslash
    char previous_ = '\0';      // the last character taken, '\0' at the start
    bool slashInCode_ = false;  // the last character was a "/" outside comments and literals
    bool starInComment_ = false; // the last character was a "*" inside a block comment
    bool lineHasText_ = false;  // the current line holds a character other than white space
    char lastNonBlank_ = '\0';  // the last such character on the current line
    bool commentSpansLines_ = false; // the block comment has passed a line end
};

} // namespace Pellam
