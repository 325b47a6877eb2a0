#pragma once

#include "Cpp_TokenKind.h"
#include "Position.h"
#include "Trn_Lexer.h"
#include "Trn_Token.h"

#include <istream>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace Cpp {

// Turns C++ source text into tokens (kinds in Cpp_TokenKind.h), one per call
// of nextToken. It is no preprocessor and reports no errors: a preprocessor
// line is one token, a comment is one token, white space separates tokens
// and is dropped. Token texts keep their delimiters (comment markers, quotes,
// the "#" of a directive).
//
// The lexer reads its whole input as one text, its line ends made LF (CR LF
// and a lone CR each become one LF), and walks it by pointer. A token starts
// at the position just after its first character and ends at the position
// just after its last one (a token that ends with a newline ends at (next
// line, 0)); columns count characters, a TAB as one.
//
// What never becomes a token, with the positions of every later token still
// exact so that passes which copy text by position keep it:
// - "$", "@", a backquote, a lone backslash and control characters;
// - a number directly followed by a name character ("123abc" gives only
//   "abc");
// - a string literal broken by its line end, unless only such dropped
//   characters and white space follow it up to the end of the input: then it
//   comes once as a BadToken just before the end.
// Bytes above 0x7F are name characters: they join identifiers (UTF-8 names
// stay whole) and a name may start with one.
//
// Qualified names: "A::B::c" is one identifier, also with white space after
// a "::". A name whose last piece is new, delete or operator is split: the
// identifier before the last "::" and a keyword token "::new", "::delete" or
// "::operator" (kinds KwNew, KwDelete, KwOperator). When nothing stands
// before that "::" ("::new", "::operator", the "::operator" of
// "A :: operator="), only the keyword token comes: no identifier token ever
// has an empty text.
//
// End of input: the first end token stands where the last token ended ((1,0)
// when there was none), and every later call returns that same token.
class Lexer : public Trn::Lexer
{
public:
    // Read the rest of source at once; later reads of it find its end.
    explicit Lexer(std::istream& source);
    explicit Lexer(std::streambuf* source);
    // Lexes text where it stands: the caller keeps it alive and unchanged
    // while the lexer is used. Only a text holding a CR is copied, to make
    // its line ends LF.
    explicit Lexer(std::string_view text);
    // A temporary text would be gone before the first token is read.
    explicit Lexer(std::string&& text) = delete;
    ~Lexer() override;

    Trn::Token nextToken() override;

    // "line:\t<line>\tcol:\t<column>\tlastlinecol:\t0\n" for the next
    // character to be read. For debugging; nothing depends on it.
    void print(std::ostream& out) override;

private:
    // The keyword kind of text, or Identifier when it is no keyword.
    static int keywordKind(std::string_view text);

    // Character primitives over the input. getChar fails at the end of the
    // input; from then on ungetChar does nothing, so the end is never taken
    // back. peekChar never ends the input. ungetChar steps back over one
    // character read, never more.
    bool getChar(char& c)
    {
        if (next_ == end_)
        {
            atEnd_ = true;
            return false;
        }
        c = takePeeked();
        return true;
    }
    int peekChar() const
    {
        return next_ == end_ ? std::char_traits<char>::eof() : static_cast<unsigned char>(*next_);
    }
    // Consumes the character that peekChar has just shown to be there.
    char takePeeked()
    {
        const char c = *next_++;
        if (c == '\n')
        {
            previousLineStart_ = lineStart_;
            lineStart_ = next_;
            ++line_;
        }
        return c;
    }
    void ungetChar()
    {
        if (atEnd_)
            return;
        if (*--next_ == '\n')
        {
            lineStart_ = previousLineStart_;
            --line_;
        }
    }
    bool atEof() const { return atEnd_; }
    // The position of the next character to be read.
    Base::Position position() const { return Base::Position(line_, static_cast<int>(next_ - lineStart_)); }

    // Makes text the input, copying it only when its line ends need to be
    // made LF.
    void setInput(std::string_view text);

    // The token that starts with c, which has been read; an empty slot
    // (kind EndOfInput) when the characters read make no token.
    Trn::Token scanToken(char c);
    // One scanner per kind of token, called by scanToken with the first
    // character of its token already read. Each returns the token it made
    // in the caller's place, or an empty slot.
    Trn::Token scanComment();
    Trn::Token scanIdentifier(char first);
    Trn::Token scanNumber(char first);
    Trn::Token scanOperator(char first);
    Trn::Token scanString();
    Trn::Token scanCharLiteral();
    Trn::Token scanDirective();

    // Reads the rest of a comment whose opening "//" or "/*" has been read.
    void readLineCommentRest();
    void readBlockCommentRest();
    // Makes first the whole scratch text.
    void startText(char first);
    // Reads every following character that is one of chars.
    void skipRunOf(const char* chars);
    // The input from from up to the next character to be read: the text of
    // a token that stands in the input as it is.
    std::string textSince(const char* from) const;

    static Trn::Token emptySlot() { return Trn::Token(EndOfInput, Base::Position(), Base::Position()); }

    // The input when the lexer had to copy it (a stream's text, a text with
    // CRs); empty when it reads the caller's text in place.
    std::string owned_;
    // The input, read from next_ up to end_. A lexer is made for every short
    // text the passes re-read, so reading costs a pointer step a character.
    const char* next_ = nullptr;
    const char* end_ = nullptr;
    // The line of next_, where that line starts, and where the line before
    // it started (for putting back a line end).
    int line_ = 1;
    const char* lineStart_ = nullptr;
    const char* previousLineStart_ = nullptr;
    Trn::Token pushedBack_;  // a token scanned ahead; kind EndOfInput when none
    bool atEnd_ = false;     // a read has met the end of the input
    // A string literal broken by its line end, waiting to surface if nothing
    // but dropped characters follows it.
    std::optional<Trn::Token> brokenString_;
    // The end-of-input token, once it has been made.
    std::optional<Trn::Token> endToken_;
    std::string text_; // scratch text of the token being scanned, reused
};

} // namespace Cpp
