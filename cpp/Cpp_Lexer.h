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
#include <vector>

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
// exact, and what is refused (see refusals) because the passes, which write
// tokens, would lose it or move it into another token:
// - "$", "@", a backquote, a lone backslash and control characters;
// - a string literal broken by its line end, unless only such dropped
//   characters and white space follow it up to the end of the input: then it
//   comes once as a BadToken just before the end.
// A character literal broken by its line end, or an empty one, is a
// BadToken, and refused too.
// Bytes above 0x7F are name characters: they join identifiers (UTF-8 names
// stay whole) and a name may start with one.
//
// What the compiler reads before it makes tokens, the lexer reads as it
// does, with the token's text as written:
// - a raw string literal (R"delim(...)delim", with the prefixes u8R, uR, UR
//   and LR) is one StringLiteral from its prefix to its closing delimiter,
//   whatever it holds; its value is the text between the parentheses;
// - a number is one Number as far as the compiler's preprocessing number
//   goes: digits, letters, "_", dots, a sign after "e", "E", "p" or "P", a
//   "'" before a digit or letter ("0x1p-3", "1'000", and "123abc" or
//   "0xE+1", which the compiler then rejects);
// - a line splice (a backslash, optional blanks, a line end) inside a name,
//   a number or an operator joins its two sides into one token whose text
//   holds the splice (such a name is never a keyword); a line comment that
//   ends in a splice goes on over the next line;
// - the digraphs "<%", "%>", "<:" and ":>" are braces and brackets (LBrace,
//   RBrace, LBracket, RBracket) with their own texts, and "%:" starts a
//   preprocessor line as "#" does; "<::" not followed by ":" or ">" is "<"
//   and a name starting "::", as since C++11;
// - the trigraphs "??=" (a preprocessor line), "??(", "??)", "??<", "??>",
//   "??'", "??!" and "??-" are the punctuators they stand for, with their own
//   texts, and "??!" goes on to "||" and "|=", "??'" to "^=".
// The places of the line splices are kept (lineSplices), and so is text the
// lexer cannot read into tokens that keep it (refusals).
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
// The kind the lexer gives a name of one piece (no "::" in it): its
// keyword's kind, or Identifier.
int keywordKindOf(std::string_view name);

// The last pieces of a qualified name that split it ("A::operator").
inline bool isOperatorName(std::string_view piece)
{
    return piece == "new" || piece == "delete" || piece == "operator";
}

// The names that make a quote right after them open a raw string literal.
inline bool isRawStringPrefix(std::string_view name)
{
    return name == "R" || name == "u8R" || name == "uR" || name == "UR" || name == "LR";
}

class Lexer : public Trn::Lexer
{
public:
    // Read the rest of source at once; later reads of it find its end.
    explicit Lexer(std::istream& source);
    explicit Lexer(std::streambuf* source);
    // How the tokens of a lexer that reads its caller's text hold their
    // texts: each a copy of its own, or a view of the caller's text.
    enum class TokenTexts
    {
        Copied,
        Viewed
    };

    // Lexes text where it stands: the caller keeps it alive and unchanged
    // while the lexer is used. Only a text holding a CR is copied, to make
    // its line ends LF. With Viewed, a token's text is a view of text (see
    // Trn::SourceText), so text must also outlive every token and every copy
    // of one; a token whose text does not stand in text as it is (a name
    // with blanks after a "::") and every token of a copied text keep copies.
    explicit Lexer(std::string_view text, TokenTexts texts = TokenTexts::Copied);
    // A temporary text would be gone before the first token is read.
    explicit Lexer(std::string&& text) = delete;
    ~Lexer() override;

    Trn::Token nextToken() override;

    // Where the last token nextToken returned, other than an end token,
    // starts; (0,0) before the first.
    Base::Position lastTokenStart() const { return lastTokenStart_; }

    // "line:\t<line>\tcol:\t<column>\tlastlinecol:\t0\n" for the next
    // character to be read. For debugging; nothing depends on it.
    void print(std::ostream& out) override;

    // The places of the line splices read so far that stand outside
    // comments, literals and preprocessor lines, in the order of the text:
    // each the position of its backslash, as a token of that one character
    // would start. The passes copy what holds one as it stands.
    const std::vector<Base::Position>& lineSplices() const { return splices_; }

    // The places of the braces read so far that are spelled as digraphs or
    // trigraphs ("<%", "%>", "??<", "??>"), in the order of the text: an
    // opening brace's start and a closing one's end, where the body they
    // enclose starts and ends. The passes, which write a brace as one
    // character, copy what holds one as it stands.
    const std::vector<Base::Position>& spelledBraces() const { return spelledBraces_; }

    // Text read so far that the lexer cannot turn into tokens that come out
    // as they went in: a raw string literal without a valid delimiter (at
    // most 16 characters, none of them a blank, a parenthesis or a
    // backslash) or without its closing delimiter (id UnreadableRawString);
    // a "??/" trigraph outside comments and raw strings, or at the end of a
    // line comment, where it would be an escape or a splice, and a "??'" in
    // a character literal, where it would be its quote (UnreadableTrigraph);
    // a character that starts no token (UnreadableCharacter); a character
    // or string literal broken by its line end, or an empty character
    // literal (UnreadableLiteral); a "." or "->" with a "*" after it apart
    // from it, where the member's name belongs (StarAfterMemberAccess).
    // Each with the parse error id it makes and where the text starts. Such
    // text is lexed on by the other rules: a raw string's prefix as a name,
    // a trigraph as the characters it is written with ("??/" in code is
    // dropped). After a raw string without its end, later ones are not
    // looked for.
    struct Refusal
    {
        Base::Position position;
        int id;
    };
    const std::vector<Refusal>& refusals() const { return refusals_; }

    // For a parse that reads over text without its tokens (see
    // BodySkimmer): the input from at on, a place the lexer has read past;
    // and moving the read place on to to, a place in that text on line
    // line, which starts at lineStart. Tokens scanned ahead are forgotten.
    std::string_view textFrom(const Base::Position& at) const;
    void resumeAt(const char* to, int line, const char* lineStart);

private:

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

    // A token is about to be made where the last character read stands:
    // it is the last token started, and a broken string literal before it
    // will not surface.
    void startToken()
    {
        brokenString_.reset();
        lastTokenStart_ = position();
    }
    // One scanner per kind of token, called by nextToken with the first
    // character of its token already read. Each returns the token it made in
    // the caller's place; only scanString may return an empty slot, when
    // the characters read make no token.
    Trn::Token scanComment();
    Trn::Token scanIdentifier(char first);
    Trn::Token scanNumber();
    Trn::Token scanOperator(char first);
    // A "?" or a trigraph whose first "?" has been read.
    Trn::Token scanQuestion();
    // The raw string literal whose prefix starts at from and whose opening
    // quote is the next character; an empty slot, with the literal
    // refused and nothing read, when it has no valid delimiter or no end
    // (or a raw string before it had none).
    Trn::Token scanRawString(const char* from);
    Trn::Token scanString();
    // The string literal from from (its opening quote) up to the next
    // character to be read, its value the text from after that quote up to
    // valueEnd, unescaped if asked.
    Trn::Token makeString(const Base::Position& start, const char* from, const char* valueEnd, bool unescape) const;
    Trn::Token scanCharLiteral();
    Trn::Token scanDirective();

    // Takes the next character into the token when it is wanted, also when
    // line splices stand before it (they are read and kept) and, for "|",
    // when it is written as the trigraph "??!". Inline for the common case,
    // the character itself, as it runs for nearly every operator.
    bool takeChar(char wanted)
    {
        if (next_ == end_)
            return false;
        if (*next_ == wanted)
        {
            ++next_;
            return true;
        }
        return (*next_ == '\\' || (wanted == '|' && *next_ == '?')) && takeSplicedOrTrigraph(wanted);
    }
    // takeChar where splices or a trigraph may stand first.
    bool takeSplicedOrTrigraph(char wanted);
    // Reads the rest of a name that goes on after line splices; false, with
    // nothing read, when no splice with a name character after it follows.
    bool readNameOverSplices();
    // The first place from at on that no line splice starts at.
    const char* pastSplices(const char* at) const;
    // Reads the line splices from the next character up to at, keeping
    // their places.
    void readSplicesUpTo(const char* at);
    // The trigraph "??x" starts at at.
    bool trigraphAt(const char* at, char x) const
    {
        return end_ - at >= 3 && at[0] == '?' && at[1] == '?' && at[2] == x;
    }
    // Keeps a refusal at at, once per place.
    void refuse(const Base::Position& at, int id);
    // Refuses the "." or "->" just read, which starts at at, when a "*"
    // follows it after white space.
    void refuseStarAfterMemberAccess(const Base::Position& at);
    // The position of the character at at, on the current line, as a token
    // of that one character would start.
    Base::Position positionOf(const char* at) const
    {
        return Base::Position(line_, static_cast<int>(at - lineStart_) + 1);
    }

    // Reads the rest of a comment whose opening "//" or "/*" has been read.
    void readLineCommentRest();
    void readBlockCommentRest();
    // Reads everything up to to (the end of a run found by searching the
    // input), keeping the line count; reaching the end of the input ends it.
    void readThrough(const char* to);
    // Makes first the whole scratch text.
    void startText(char first);
    // The input from from up to the next character to be read: the text of
    // a token that stands in the input as it is.
    std::string_view textSince(const char* from) const
    {
        return std::string_view(from, static_cast<std::size_t>(next_ - from));
    }

    // A token with text, which stands in the input as it is, and an optional
    // value; its text a view of the input or a copy, as the lexer was asked.
    template <class... Value>
    Trn::Token make(int kind, const Base::Position& start, const Base::Position& end, std::string_view text,
                    Value&&... value) const
    {
        Trn::Token token(kind, start, end, Trn::SourceText{text}, std::forward<Value>(value)...);
        if (!viewTexts_)
            token.ownText(readableFrom(text));
        return token;
    }
    // As make, for a text put together while scanning (dropped blanks, a
    // closing quote added) that may stand in the input from at on: a view
    // only where it does.
    template <class... Value>
    Trn::Token makeBuilt(int kind, const Base::Position& start, const Base::Position& end, const char* at,
                         std::string_view text, Value&&... value) const
    {
        if (standsAt(at, text))
            return make(kind, start, end, std::string_view(at, text.size()), std::forward<Value>(value)...);
        return Trn::Token(kind, start, end, std::string(text), std::forward<Value>(value)...);
    }
    bool standsAt(const char* at, std::string_view text) const
    {
        return static_cast<std::size_t>(end_ - at) >= text.size() && std::string_view(at, text.size()) == text;
    }
    // A name token: an identifier's String value is its text.
    Trn::Token makeName(const Base::Position& start, const Base::Position& end, std::string_view text) const
    {
        Trn::Token token = Trn::Token::withTextValue(Identifier, start, end, Trn::SourceText{text});
        if (!viewTexts_)
            token.ownText(readableFrom(text));
        return token;
    }

    // How many bytes of the input may be read from the start of text, which
    // stands in it.
    std::size_t readableFrom(std::string_view text) const { return static_cast<std::size_t>(end_ - text.data()); }

    static Trn::Token emptySlot() { return Trn::Token(EndOfInput, Base::Position(), Base::Position()); }

    // The input when the lexer had to copy it (a stream's text, a text with
    // CRs); empty when it reads the caller's text in place.
    std::string owned_;
    // Token texts are views of the input (which is the caller's text).
    bool viewTexts_ = false;
    // The input, read from next_ up to end_. A lexer is made for every short
    // text the passes re-read, so reading costs a pointer step a character.
    const char* next_ = nullptr;
    const char* end_ = nullptr;
    const char* begin_ = nullptr; // where the input starts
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
    Base::Position lastTokenStart_;
    std::vector<Base::Position> splices_;
    std::vector<Base::Position> spelledBraces_;
    std::vector<Refusal> refusals_;
    bool rawStringUnclosed_ = false; // a raw string's closing delimiter was not found
};

} // namespace Cpp
