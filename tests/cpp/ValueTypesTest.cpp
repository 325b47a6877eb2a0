/*
 * Checks the small value types the lexer works with: Position order and equality, Token equality,
 * copying, swapping and text storage, typed value access, Diagnostic equality and the fixed
 * messages of the exception classes. Each test builds its values directly and compares them
 * through operators or accessors, so no test shares state or depends on another.
 */
#include "Cpp_Exceptions.h"
#include "Diagnostic.h"
#include "Position.h"
#include "Trn_Exception.h"
#include "Trn_Token.h"

#include <gtest/gtest.h>

#include <memory>

TEST(Position, OrderAndEquality)
{
    EXPECT_EQ(Base::Position(), Base::Position(0, 0));
    EXPECT_TRUE(Base::Position(3, 1) < Base::Position(3, 2));
    // Order goes by line first and column second: (2,9) comes before (3,0) although its column is
    // larger.
    EXPECT_TRUE(Base::Position(2, 9) < Base::Position(3, 0));
    EXPECT_FALSE(Base::Position(3, 2) < Base::Position(3, 2));
    EXPECT_NE(Base::Position(1, 2), Base::Position(2, 1));
}

TEST(Token, EqualityComparesTheTypedValue)
{
    const Base::Position s(1, 1), e(1, 3);
    EXPECT_NE(Trn::Token(2, s, e, "'a'", 'a'), Trn::Token(2, s, e, "'a'", 'b'));
    EXPECT_NE(Trn::Token(119, s, e, "x", std::string("x")), Trn::Token(119, s, e, "x", std::string("y")));
    // Equal numbers still differ here, because the type tag of the value (int against long) is
    // part of equality.
    EXPECT_NE(Trn::Token(3, s, e, "1", 1), Trn::Token(3, s, e, "1", 1L)); // different tags
    EXPECT_EQ(Trn::Token(6, s, e, ";"), Trn::Token(6, s, e, ";"));
    // The end position is part of equality too; only it differs here.
    EXPECT_NE(Trn::Token(6, s, e, ";"), Trn::Token(6, s, Base::Position(1, 4), ";"));
}

TEST(Token, StringValueIsOwnedByEachCopy)
{
    auto original = std::make_unique<Trn::Token>(119, Base::Position(1, 1), Base::Position(1, 3), "abc", std::string("abc"));
    Trn::Token copy(*original);
    Trn::Token assigned(-1, Base::Position(), Base::Position());
    assigned = *original;
    // The source token is destroyed before either value is read, so the copy and the assigned
    // token must each hold their own string.
    original.reset();
    std::string value;
    copy.value(value);
    EXPECT_EQ(value, "abc");
    assigned.value(value);
    EXPECT_EQ(value, "abc");

    Trn::Token& self = assigned;
    // Self-assignment through a reference must leave the text intact.
    assigned = self;
    EXPECT_EQ(assigned.text(), "abc");
}

// A token made with its text as value answers exactly as one given the same
// string twice, also after a swap and when compared with either form.
TEST(Token, TextValueActsAsAStringValue)
{
    const Base::Position s(1, 1), e(1, 3);
    Trn::Token named = Trn::Token::withTextValue(119, s, e, "abc");
    const Trn::Token given(119, s, e, "abc", std::string("abc"));
    EXPECT_EQ(named.valueType(), Trn::Token::String);
    EXPECT_EQ(named, given);
    EXPECT_NE(named, Trn::Token(119, s, e, "abc", std::string("abd")));
    // A token without any value differs from one with a string value, even with the same kind,
    // positions and text.
    EXPECT_NE(named, Trn::Token(119, s, e, "abc"));

    Trn::Token other(119, s, e, "xy", std::string("z"));
    // After the swap, the token made from another token's text must still equal the explicitly
    // given form.
    named.swap(other);
    std::string value;
    named.value(value);
    EXPECT_EQ(value, "z");
    other.value(value);
    EXPECT_EQ(value, "abc");
    EXPECT_EQ(other, given);
}

// Short and long texts, owned or viewed, compare, copy and move alike; a
// token made from a temporary text keeps its own copy.
TEST(Token, TextsHeldInTheTokenOnTheHeapOrAsViews)
{
    const Base::Position s(1, 1), e(1, 3);
    // The lengths 0, 1, 16, 17 and 100 are chosen so that both short and long texts are covered in
    // each storage form.
    for (const std::string& text : {std::string(), std::string("x"), std::string("sixteen_chars_ab"),
                                   std::string("seventeen_chars_a"), std::string(100, 'y')})
    {
        SCOPED_TRACE(text);
        auto source = std::make_unique<std::string>(text);
        Trn::Token viewed(119, s, e, Trn::SourceText{*source});
        const Trn::Token owned(119, s, e, std::string(text));
        EXPECT_EQ(viewed, owned);
        // Called before the viewed string is destroyed on the next line; from then on the token
        // must not depend on that string.
        viewed.ownText();
        source.reset();
        Trn::Token copy(viewed);
        const Trn::Token moved(std::move(copy));
        EXPECT_EQ(moved.text(), text);
        EXPECT_EQ(moved, owned);
    }
}

TEST(Token, ValueOfTheWrongTypeThrows)
{
    const Trn::Token plain(6, Base::Position(1, 1), Base::Position(1, 1), ";");
    char c;
    int i;
    long l;
    unsigned long ul;
    std::string s;
    // A token made without a value rejects every value() overload.
    EXPECT_THROW(plain.value(c), Trn::InvalidValueType);
    EXPECT_THROW(plain.value(i), Trn::InvalidValueType);
    EXPECT_THROW(plain.value(l), Trn::InvalidValueType);
    EXPECT_THROW(plain.value(ul), Trn::InvalidValueType);
    EXPECT_THROW(plain.value(s), Trn::InvalidValueType);
    // Catching through the base class checks that the message is reachable from Trn::Exception.
    try
    {
        plain.value(i);
    }
    catch (const Trn::Exception& e)
    {
        EXPECT_EQ(e.message(), "Invalid value() function called for Token object.");
    }

    const Trn::Token number(3, Base::Position(1, 1), Base::Position(1, 2), "42", 42L);
    number.value(l);
    EXPECT_EQ(l, 42L);
    // A long value is not handed out as an int: the requested type must match the stored tag
    // exactly.
    EXPECT_THROW(number.value(i), Trn::InvalidValueType);
}

TEST(Diagnostic, EqualityCoversEveryField)
{
    const Base::Diagnostic a(3, Base::Position(2, 4), 1, "text");
    EXPECT_EQ(a, Base::Diagnostic(3, Base::Position(2, 4), 1, "text"));
    EXPECT_NE(a, Base::Diagnostic(3, Base::Position(2, 4), 2, "text"));
    EXPECT_NE(a, Base::Diagnostic(2, Base::Position(2, 4), 1, "text"));
    EXPECT_NE(a, Base::Diagnostic(3, Base::Position(2, 5), 1, "text"));
    EXPECT_NE(a, Base::Diagnostic(3, Base::Position(2, 4), 1, "other"));
}

TEST(Exceptions, FixedTexts)
{
    EXPECT_EQ(Trn::AlreadyExistsException().message(),
              "Attempt to add an object to a collection that already exists in that collection.");
    EXPECT_EQ(Trn::InvalidParameterException().message(), "InvalidParameterExecption");
    EXPECT_EQ(Cpp::InvalidKeyword().message(), "Not a keyword");
    EXPECT_EQ(Cpp::InvalidId().message(), "Invalid name for an Identifier");
    // A message given as a string is returned unchanged.
    EXPECT_EQ(Trn::Exception(std::string("x")).message(), "x");
}
