#pragma once

#include "Cpp_TokenKind.h"
#include "Pellam_ITextDocBuf.h"
#include "Position.h"
#include "Trn_Lexer.h"
#include "Trn_Token.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace Cpp {

// Turns C++ source text into tokens (kinds in Cpp_TokenKind.h), one per call
// of nextToken. It is no preprocessor and reports no errors: a preprocessor
// line is one token, a comment is one token, white space separates tokens
// and is dropped. Token texts keep their delimiters (comment markers, quotes,
// the "#" of a directive).
//
// Positions come from the input stream: a token starts at the position just
// after its first character and ends at the position just after its last one
// (a token that ends with a newline ends at (next line, 0)).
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
    explicit Lexer(std::istream& source);
    // Reads source directly (not owned); for lexers over short texts, which
    // need no stream object of their own.
    explicit Lexer(std::streambuf* source);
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
    // back. peekChar never ends the input.
    bool getChar(char& c);
    int peekChar();
    // Consumes the character that peekChar has just shown to be there.
    char takePeeked();
    void ungetChar();
    bool atEof() const { return atEnd_; }
    Base::Position position() const;

    // One scanner per kind of token. Each is called with the first
    // character of its token already read, writes out and returns true, or
    // returns false when the characters it read make no token.
    bool scanComment(Trn::Token& out);
    bool scanIdentifier(char first, Trn::Token& out);
    bool scanNumber(char first, Trn::Token& out);
    bool scanOperator(char first, Trn::Token& out);
    bool scanLiteral(char quote, Trn::Token& out);
    bool scanString(Trn::Token& out);
    bool scanCharLiteral(Trn::Token& out);
    bool scanDirective(Trn::Token& out);

    // Reads the rest of a comment whose opening "//" or "/*" has been read,
    // appending it to text.
    void readLineCommentRest(std::string& text);
    void readBlockCommentRest(std::string& text);
    // Makes first the whole scratch text.
    void startText(char first);
    // Appends every following character that is one of chars.
    void appendRunOf(const char* chars, std::string& text);

    static Trn::Token emptySlot();

    // The line-end normalising, position-keeping buffer over the source,
    // read directly (no stream object, no sentry per character): a lexer is
    // made for every short text the passes re-read, so it stays light.
    Pellam::ITextDocBuf input_;
    std::streambuf* source_; // &input_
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
