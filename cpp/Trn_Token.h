#pragma once

#include "Position.h"

#include <memory>
#include <string>
#include <utility>

namespace Trn {

// One lexical token: kind, start and end, source text and an optional typed
// value. A token copies, compares and swaps as a plain value. A token whose
// string value is its own text (a name) keeps the text once; any other string
// value (a string literal's, unescaped) is shared between the copies of its
// token, as no token changes it, so that the many tokens without one carry
// one pointer for it.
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
        : kind_(kind), start_(start), end_(end), text_(std::move(text))
    {
    }
    Token(int kind, const Base::Position& start, const Base::Position& end, std::string text, char value);
    Token(int kind, const Base::Position& start, const Base::Position& end, std::string text, int value);
    Token(int kind, const Base::Position& start, const Base::Position& end, std::string text, long value);
    Token(int kind, const Base::Position& start, const Base::Position& end, std::string text,
          std::string value);
    // A token whose String value equals its text, stored once.
    static Token withTextValue(int kind, const Base::Position& start, const Base::Position& end, std::string text);

    Token(const Token&) = default;
    Token(Token&&) noexcept = default;
    Token& operator=(const Token&) = default;
    Token& operator=(Token&&) noexcept = default;
    void swap(Token& other) noexcept;

    int kind() const { return kind_; }
    Base::Position start() const { return start_; }
    Base::Position end() const { return end_; }
    const std::string& text() const { return text_; }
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
    void requireType(ValueType type) const;
    const std::string& stringValue() const { return valueIsText_ ? text_ : *string_; }

    int kind_;
    int valueType_ = None;
    Base::Position start_;
    Base::Position end_;
    std::string text_;
    long number_ = 0;
    // The String value unless it is text_; null for every other token.
    std::shared_ptr<const std::string> string_;
    // The String value is text_.
    bool valueIsText_ = false;
};

} // namespace Trn
