#include "Trn_Token.h"

#include "Trn_Exception.h"

#include <utility>

namespace Trn {

Token::Token(int kind, const Base::Position& start, const Base::Position& end, std::string text, char value)
    : kind_(kind), valueType_(Char), start_(start), end_(end), text_(std::move(text)), number_(value)
{
}

Token::Token(int kind, const Base::Position& start, const Base::Position& end, std::string text, int value)
    : kind_(kind), valueType_(Int), start_(start), end_(end), text_(std::move(text)), number_(value)
{
}

Token::Token(int kind, const Base::Position& start, const Base::Position& end, std::string text, long value)
    : kind_(kind), valueType_(Long), start_(start), end_(end), text_(std::move(text)), number_(value)
{
}

Token::Token(int kind, const Base::Position& start, const Base::Position& end, std::string text,
             std::string value)
    : kind_(kind), valueType_(String), start_(start), end_(end), text_(std::move(text)),
      string_(std::make_shared<const std::string>(std::move(value)))
{
}

Token Token::withTextValue(int kind, const Base::Position& start, const Base::Position& end, std::string text)
{
    Token token(kind, start, end, std::move(text));
    token.valueType_ = String;
    token.valueIsText_ = true;
    return token;
}

void Token::swap(Token& other) noexcept
{
    std::swap(kind_, other.kind_);
    std::swap(start_, other.start_);
    std::swap(end_, other.end_);
    text_.swap(other.text_);
    std::swap(valueType_, other.valueType_);
    std::swap(number_, other.number_);
    string_.swap(other.string_);
    std::swap(valueIsText_, other.valueIsText_);
}

void Token::requireType(ValueType type) const
{
    if (valueType_ != type)
        throw InvalidValueType();
}

void Token::value(char& out) const
{
    requireType(Char);
    out = static_cast<char>(number_);
}

void Token::value(short& out) const
{
    requireType(Short);
    out = static_cast<short>(number_);
}

void Token::value(unsigned short& out) const
{
    requireType(UnsignedShort);
    out = static_cast<unsigned short>(number_);
}

void Token::value(int& out) const
{
    requireType(Int);
    out = static_cast<int>(number_);
}

void Token::value(unsigned int& out) const
{
    requireType(UnsignedInt);
    out = static_cast<unsigned int>(number_);
}

void Token::value(long& out) const
{
    requireType(Long);
    out = number_;
}

void Token::value(unsigned long& out) const
{
    requireType(UnsignedLong);
    out = static_cast<unsigned long>(number_);
}

void Token::value(std::string& out) const
{
    requireType(String);
    out = stringValue();
}

bool Token::operator==(const Token& other) const
{
    if (kind_ != other.kind_ || start_ != other.start_ || end_ != other.end_ || text_ != other.text_
        || valueType_ != other.valueType_)
        return false;
    switch (valueType_)
    {
    case Char:
    case Int:
    case Long:
        return number_ == other.number_;
    case String:
        return stringValue() == other.stringValue();
    default:
        return true;
    }
}

} // namespace Trn
