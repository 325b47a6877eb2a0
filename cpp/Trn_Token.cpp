/*
 * Builds tokens and stores each one's text in one of three places: inline in the token, in a
 * shared Held block, or as a view into a SourceText. The value is tagged by valueType_, with
 * numbers in number_ and a separate String value in Held. The value accessors check the tag before
 * reading. ownText turns a view into stored text and keeps any String value.
 */
#include "Trn_Token.h"

#include "Trn_Exception.h"

#include <cstring>
#include <utility>

namespace Trn {

Token::Token(int kind, const Base::Position& start, const Base::Position& end, std::string text, char value)
    : kind_(kind), valueType_(Char), start_(start), end_(end), number_(value)
{
    keep(std::move(text), nullptr);
}

Token::Token(int kind, const Base::Position& start, const Base::Position& end, SourceText text, char value)
    : kind_(kind), valueType_(Char), start_(start), end_(end), number_(value)
{
    view(text);
}

Token::Token(int kind, const Base::Position& start, const Base::Position& end, std::string text, int value)
    : kind_(kind), valueType_(Int), start_(start), end_(end), number_(value)
{
    keep(std::move(text), nullptr);
}

Token::Token(int kind, const Base::Position& start, const Base::Position& end, std::string text, long value)
    : kind_(kind), valueType_(Long), start_(start), end_(end), number_(value)
{
    keep(std::move(text), nullptr);
}

Token::Token(int kind, const Base::Position& start, const Base::Position& end, std::string text,
             std::string value)
    : kind_(kind), valueType_(String), start_(start), end_(end)
{
    keep(std::move(text), &value);
}

// Only the value goes to Held; its text stays empty because the token's text is a view of the
// source.
Token::Token(int kind, const Base::Position& start, const Base::Position& end, SourceText text, std::string value)
    : kind_(kind), valueType_(String), start_(start), end_(end),
      held_(std::make_shared<const Held>(Held{std::string(), std::move(value)}))
{
    view(text);
}

// Built through the text-only constructor, so the text is stored once; stringValue reads it back
// through text() because valueIsText_ is set.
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
    std::swap(text_, other.text_);
    // inlineSize_ and viewsSource_ tell which member of the text_ union is live, so they must move
    // together with text_.
    std::swap(inlineSize_, other.inlineSize_);
    std::swap(viewsSource_, other.viewsSource_);
    held_.swap(other.held_);
    std::swap(valueType_, other.valueType_);
    std::swap(number_, other.number_);
    std::swap(valueIsText_, other.valueIsText_);
}

void Token::keep(std::string text, std::string* value)
{
    // The text fits inline when it is no longer than the union's char array. Where string_view is
    // 16 bytes, "count" (5) fits and a 20-character name goes to Held.
    const bool fits = text.size() <= sizeof text_.chars;
    if (fits)
    {
        std::memcpy(text_.chars, text.data(), text.size());
        inlineSize_ = static_cast<unsigned char>(text.size());
    }
    // A short text with no String value needs no allocation, so held_ stays null.
    if (fits && value == nullptr)
        return;
    auto held = std::make_shared<Held>();
    if (!fits)
        held->text = std::move(text);
    if (value != nullptr)
        held->value = std::move(*value);
    held_ = std::move(held);
    // The view is set only once held_ owns the string, so it points into the shared block that the
    // token's copies share.
    if (!fits)
        text_.view = held_->text;
}

void Token::ownText()
{
    // Tokens that hold their text already own it.
    if (!viewsSource_)
        return;
    viewsSource_ = false;
    const std::string_view text = text_.view;
    if (text.size() <= sizeof text_.chars)
    {
        std::memcpy(text_.chars, text.data(), text.size());
        // held_ is left as it is, so any String value in it survives.
        inlineSize_ = static_cast<unsigned char>(text.size());
        return;
    }
    auto held = std::make_shared<Held>();
    held->text.assign(text);
    // held_ is replaced below, so an existing String value is copied into the new block.
    if (held_)
        held->value = held_->value;
    held_ = std::move(held);
    text_.view = held_->text;
}

void Token::requireType(ValueType type) const
{
    if (valueType_ != type)
        throw InvalidValueType();
}

void Token::value(char& out) const
{
    requireType(Char);
    // number_ is a long, filled from a char at construction, so the cast gives that char back.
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
    out.assign(stringValue());
}

bool Token::operator==(const Token& other) const
{
    // Texts are compared by content, so an inline copy equals a view token with the same
    // characters.
    if (kind_ != other.kind_ || start_ != other.start_ || end_ != other.end_ || text() != other.text()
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
    // For None only the fields above are compared; number_ is not.
    default:
        return true;
    }
}

} // namespace Trn
