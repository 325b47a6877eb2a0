#pragma once

#include "Position.h"

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Trn {

// A token's text that lies in a text which outlives the token and every copy
// of it (the input of one parse): the token keeps a view of it instead of a
// copy.
struct SourceText
{
    std::string_view text;
};

// One lexical token: kind, start and end, source text and an optional typed
// value. A token copies, compares and swaps as a plain value. Its text is a
// copy of its own, or, when built from a SourceText, a view of the text it
// was cut from, which costs no allocation and no copy of characters. A token
// whose string value is its own text (a name) keeps the text once; any other
// string value (a string literal's, unescaped) is shared between the copies
// of its token, as no token changes it, so that the many tokens without one
// carry one pointer for it.
class Token
{
public:
    // Tags of the stored value. 2 is not used; only None, Char, Int, Long and
    // String can be constructed.
    enum ValueType
    {
        None = 0,
        Char = 1,
        Short = 3,
        UnsignedShort = 4,
        Int = 5,
        UnsignedInt = 6,
        Long = 7,
        UnsignedLong = 8,
        String = 9
    };

    Token(int kind, const Base::Position& start, const Base::Position& end) : kind_(kind), start_(start), end_(end) {}
    Token(int kind, const Base::Position& start, const Base::Position& end, std::string text)
        : kind_(kind), start_(start), end_(end)
    {
        keep(std::move(text), nullptr);
    }
    Token(int kind, const Base::Position& start, const Base::Position& end, SourceText text)
        : kind_(kind), start_(start), end_(end)
    {
        view(text);
    }
    Token(int kind, const Base::Position& start, const Base::Position& end, std::string text, char value);
    Token(int kind, const Base::Position& start, const Base::Position& end, SourceText text, char value);
    Token(int kind, const Base::Position& start, const Base::Position& end, std::string text, int value);
    Token(int kind, const Base::Position& start, const Base::Position& end, std::string text, long value);
    Token(int kind, const Base::Position& start, const Base::Position& end, std::string text,
          std::string value);
    Token(int kind, const Base::Position& start, const Base::Position& end, SourceText text, std::string value);
    // A token whose String value equals its text, stored once.
    static Token withTextValue(int kind, const Base::Position& start, const Base::Position& end, std::string text);
    static Token withTextValue(int kind, const Base::Position& start, const Base::Position& end, SourceText text)
    {
        Token token(kind, start, end, text);
        token.valueType_ = String;
        token.valueIsText_ = true;
        return token;
    }

    Token(const Token&) = default;
    Token(Token&&) noexcept = default;
    Token& operator=(const Token&) = default;
    Token& operator=(Token&&) noexcept = default;
    void swap(Token& other) noexcept;

    // Makes a token built from a SourceText hold a copy of its text, so
    // that it may outlive the text it was cut from. Other tokens already do.
    void ownText();
    // As ownText, for a caller that knows how many bytes from the start of
    // the viewed text may be read (at least its size): a short text is then
    // copied as one block of fixed size, without a call.
    void ownText(std::size_t readable)
    {
        const std::string_view text = text_.view;
        if (viewsSource_ && text.size() <= sizeof text_.chars && readable >= sizeof text_.chars)
        {
            std::memcpy(text_.chars, text.data(), sizeof text_.chars);
            inlineSize_ = static_cast<unsigned char>(text.size());
            viewsSource_ = false;
            return;
        }
        ownText();
    }
    // Puts the token at another place: the tokens of a piece of a text
    // counted from the piece's start, as lexing the piece alone counts them.
    void setPlace(const Base::Position& start, const Base::Position& end)
    {
        start_ = start;
        end_ = end;
    }

    int kind() const { return kind_; }
    Base::Position start() const { return start_; }
    Base::Position end() const { return end_; }
    // A view that lives as long as the token (or, for a SourceText token, as
    // the text it was cut from).
    std::string_view text() const
    {
        return inlineSize_ == NotInline ? text_.view : std::string_view(text_.chars, inlineSize_);
    }
    int valueType() const { return valueType_; }

    // Each stores the value when the token holds one of that type and throws
    // Trn::InvalidValueType otherwise.
    void value(char& out) const;
    void value(short& out) const;
    void value(unsigned short& out) const;
    void value(int& out) const;
    void value(unsigned int& out) const;
    void value(long& out) const;
    void value(unsigned long& out) const;
    void value(std::string& out) const;

    bool operator==(const Token& other) const;
    bool operator!=(const Token& other) const { return !(*this == other); }

private:
    // The strings a token holds on the heap, shared by its copies as no
    // token changes them: a text too long to be held inline, and a String
    // value other than the text (a string literal's, unescaped).
    struct Held
    {
        std::string text;
        std::string value;
    };

    // Holds text as a copy of the token's own (in the token when it is
    // short, else in held_) and, when given, value as the String value.
    void keep(std::string text, std::string* value);
    void view(SourceText text)
    {
        text_.view = text.text;
        viewsSource_ = true;
    }
    void requireType(ValueType type) const;
    std::string_view stringValue() const { return valueIsText_ ? text() : std::string_view(held_->value); }

    int kind_;
    unsigned char valueType_ = None;
    // Most texts are short or views, so that copying a token (the parser
    // copies many) is a copy of its bytes and one shared pointer: the text
    // is a view (of the source, or of held_'s text), or, with inlineSize_
    // set, up to sizeof(std::string_view) characters held in the token.
    static constexpr unsigned char NotInline = 0xFF;
    unsigned char inlineSize_ = NotInline;
    // The String value is the text.
    bool valueIsText_ = false;
    // The text is a view of a SourceText.
    bool viewsSource_ = false;
    Base::Position start_;
    Base::Position end_;
    union TextSlot
    {
        std::string_view view;
        char chars[sizeof(std::string_view)];
    };
    TextSlot text_{};
    long number_ = 0;
    // Null for the many tokens that need neither string.
    std::shared_ptr<const Held> held_;
};

// Whether token b starts right after token a ends, on its line, no blank
// between them (positions count characters, the end inclusive): a macro's
// name written against its call's '(', "STDMETHOD(Release)"; a cast's ')'
// against a '&'.
inline bool touches(const Token& a, const Token& b)
{
    return a.end().line() == b.start().line() && a.end().column() + 1 == b.start().column();
}

} // namespace Trn
