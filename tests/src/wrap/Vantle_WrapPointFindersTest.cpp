#include "Vantle_WrapPointFinders.h"

#include "Cpp_TokenKind.h"
#include "Vantle_ExprWrapKinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Vantle::FindFirstBinaryOp;
using Vantle::FindFirstElem;
using Vantle::FindLogicalOperator;
using Vantle::FirstWrapToken;
using Vantle::TokenizedText;

// The text with "@" inserted before the token the finder returns; the text
// unchanged when it returns none. The returned token must be the one the
// lexer gives at that place.
std::string marked(FirstWrapToken& finder, const std::string& text)
{
    const Trn::Token found = finder.find(text);
    if (found.kind() == Cpp::EndOfInput)
    {
        EXPECT_EQ(Base::Position(), found.start());
        EXPECT_EQ("", found.text());
        return text;
    }
    const TokenizedText tokens(text);
    const std::size_t at = tokens.offsetOfStart(found.start());
    EXPECT_EQ(found.text(), text.substr(at, tokens.offsetOfEnd(found.end()) - at));
    return text.substr(0, at) + "@" + text.substr(at);
}

enum class Finder
{
    Comma,
    // Commas, and an element on a line of its own right after an operand.
    Element,
    Semicolon,
    Logical,
    Shift,
    Binary
};

std::unique_ptr<FirstWrapToken> makeFinder(Finder which)
{
    switch (which)
    {
    case Finder::Comma: return std::make_unique<FindFirstElem>(std::set<int>{Cpp::Comma});
    case Finder::Element: return std::make_unique<FindFirstElem>(Vantle::commaKinds(), true);
    case Finder::Semicolon: return std::make_unique<FindFirstElem>(std::set<int>{Cpp::Semicolon});
    case Finder::Logical: return std::make_unique<FindLogicalOperator>();
    case Finder::Shift: return std::make_unique<FindFirstElem>(std::set<int>{Cpp::ShiftLeft, Cpp::ShiftRight});
    case Finder::Binary: return std::make_unique<FindFirstBinaryOp>();
    }
    return nullptr;
}

struct FinderCase
{
    Finder finder;
    std::string text;
    std::string expected; // the text with "@" before the wrap token
};

class WrapPointFinderTable : public ::testing::TestWithParam<FinderCase>
{
};

TEST_P(WrapPointFinderTable, FindsTheFirstWrapToken)
{
    const FinderCase& c = GetParam();
    const std::unique_ptr<FirstWrapToken> finder = makeFinder(c.finder);
    EXPECT_EQ(c.expected, marked(*finder, c.text)) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Finders, WrapPointFinderTable,
    ::testing::Values(
        // Nothing to find.
        FinderCase{Finder::Comma, "", ""}, FinderCase{Finder::Comma, "  /* a, b */ // c, d\n", "  /* a, b */ // c, d\n"},
        FinderCase{Finder::Binary, "/* a + b */ x", "/* a + b */ x"},
        // Top-level commas: brackets of every kind hide theirs.
        FinderCase{Finder::Comma, "a, b, c", "a@, b, c"},
        FinderCase{Finder::Comma, "f(a, b), c", "f(a, b)@, c"},
        FinderCase{Finder::Comma, "x[a, b], {c, d}, e", "x[a, b]@, {c, d}, e"},
        FinderCase{Finder::Comma, "pair<int, int> first, second", "pair<int, int> first@, second"},
        FinderCase{Finder::Comma, "map<int, vector<int>> m, n", "map<int, vector<int>> m@, n"},
        FinderCase{Finder::Comma, "static_cast<A<int, int>>(p), q", "static_cast<A<int, int>>(p)@, q"},
        // A template template parameter's own list is no comparison either.
        FinderCase{Finder::Comma, "class T, template <class, class> class P", "class T@, template <class, class> class P"},
        FinderCase{Finder::Comma, "template <class, class> class P, int n", "template <class, class> class P@, int n"},
        // A comparison that the look-ahead takes for a template list.
        FinderCase{Finder::Comma, "a < b, c > d", "a < b, c > d"},
        // ... but not when a logical operator or ";" comes first.
        FinderCase{Finder::Comma, "a < b, c && d > e", "a < b@, c && d > e"},
        // Adjacent wrap tokens, and the last token, are never wrap points.
        FinderCase{Finder::Comma, "a,, b", "a,, b"}, FinderCase{Finder::Comma, "a, /* gap */ , b", "a, /* gap */ , b"},
        FinderCase{Finder::Comma, "a,", "a,"}, FinderCase{Finder::Comma, "a, b,", "a@, b,"},
        // A ")" before its "(" leaves nothing at the top level.
        FinderCase{Finder::Comma, ") f(x), y", ") f(x), y"},
        // Semicolons of a for head.
        FinderCase{Finder::Semicolon, "i = 0; i < n; ++i", "i = 0@; i < n; ++i"},
        FinderCase{Finder::Semicolon, "f([]{ a; }); b", "f([]{ a; })@; b"},
        // Logical operators.
        FinderCase{Finder::Logical, "a || b && c", "a @|| b && c"},
        FinderCase{Finder::Logical, "f(a && b) || c", "f(a && b) @|| c"},
        FinderCase{Finder::Logical, "a & b | c", "a & b | c"},
        FinderCase{Finder::Logical, "a && b", "a @&& b"},
        // A declarator's "&&", which no operand follows, is no logical and.
        FinderCase{Finder::Logical, "Args&&... args", "Args&&... args"},
        FinderCase{Finder::Logical, "T&&, U&& x", "T&&, U@&& x"},
        // As a binary operator below: none that a "//" comment follows.
        FinderCase{Finder::Logical, "a && // c\n    b || d", "a && // c\n    b @|| d"},
        FinderCase{Finder::Logical, "a &&\n    // c\n    b", "a &&\n    // c\n    b"},
        // An element on a line of its own after an operand, a macro's name
        // on one side; commas as ever.
        FinderCase{Finder::Element, "a, b", "a@, b"},
        FinderCase{Finder::Element, "CODEC_ARGS\n    b, c", "CODEC_ARGS\n    @b, c"},
        FinderCase{Finder::Element, "1\n    LAST", "1\n    @LAST"},
        FinderCase{Finder::Element, "A\n    f(b)", "A\n    @f(b)"},
        FinderCase{Finder::Element, "f(a\n  B), c", "f(a\n  B)@, c"},
        // Side by side on one line, a call after a literal, a name after a
        // string (more of the string) or after a cast: no element.
        FinderCase{Finder::Element, "a b", "a b"},
        FinderCase{Finder::Element, "1\n    f(b)", "1\n    f(b)"},
        FinderCase{Finder::Element, "\"%\"\n    PRIu64", "\"%\"\n    PRIu64"},
        FinderCase{Finder::Element, "(int)\n    x", "(int)\n    x"},
        // Shift operators.
        FinderCase{Finder::Shift, "out << a << b", "out @<< a << b"},
        FinderCase{Finder::Shift, "f(a << b) >> c", "f(a << b) @>> c"},
        FinderCase{Finder::Shift, "vector<vector<int>> v", "vector<vector<int>> v"},
        // Binary operators, told from signs.
        FinderCase{Finder::Binary, "-a + b", "-a @+ b"}, FinderCase{Finder::Binary, "a == -b", "a @== -b"},
        FinderCase{Finder::Binary, "x = -y", "x = -y"}, FinderCase{Finder::Binary, "x += +1", "x += +1"},
        FinderCase{Finder::Binary, "return -x", "return -x"}, FinderCase{Finder::Binary, "a * -b", "a * -b"},
        FinderCase{Finder::Binary, "a - 1 + b", "a @- 1 + b"}, FinderCase{Finder::Binary, "1 - a", "1 @- a"},
        FinderCase{Finder::Binary, "f(x) - g", "f(x) @- g"}, FinderCase{Finder::Binary, "v[i] + 1", "v[i] @+ 1"},
        FinderCase{Finder::Binary, "i++ - j", "i++ @- j"}, FinderCase{Finder::Binary, "a /* c */ - b", "a /* c */ @- b"},
        FinderCase{Finder::Binary, "a * b & c", "a * b & c"},
        FinderCase{Finder::Binary, "f(a + b) / c", "f(a + b) @/ c"},
        FinderCase{Finder::Binary, "a ? b : c", "a @? b : c"}, FinderCase{Finder::Binary, "a <= b", "a @<= b"},
        FinderCase{Finder::Binary, "a >= b", "a @>= b"}, FinderCase{Finder::Binary, "a != b % c", "a @!= b % c"},
        // "<" and ">" are comparisons unless they bracket template arguments.
        FinderCase{Finder::Binary, "a < b", "a @< b"}, FinderCase{Finder::Binary, "a < b >", "a < b >"},
        FinderCase{Finder::Binary, "a < b ? c : d > e", "a @< b ? c : d > e"},
        FinderCase{Finder::Binary, "vector<int> x | y", "vector<int> x @| y"},
        FinderCase{Finder::Binary, "3 < a", "3 @< a"},
        FinderCase{Finder::Binary, "static_cast<int>(x) > y", "static_cast<int>(x) @> y"},
        // An operator that a "//" comment follows on its line is none: a
        // line started with it would hold nothing but the comment.
        FinderCase{Finder::Binary, "a | // c\n    b == d", "a | // c\n    b @== d"},
        FinderCase{Finder::Binary, "a ? b // c\n    : d", "a @? b // c\n    : d"}));

TEST(WrapPointFinders, TellWhichKindsBeginAPieceOfTheirOwn)
{
    FindFirstElem commas({Cpp::Comma});
    EXPECT_TRUE(commas.isWrapKind(Cpp::Comma));
    EXPECT_FALSE(commas.isWrapKind(Cpp::Semicolon));

    FindFirstBinaryOp binary;
    for (const int kind : {Cpp::Colon, Cpp::Slash, Cpp::Percent, Cpp::ShiftLeft, Cpp::ShiftRight, Cpp::Less,
                           Cpp::Greater, Cpp::LessEqual, Cpp::GreaterEqual, Cpp::Equal, Cpp::NotEqual, Cpp::Pipe,
                           Cpp::Question})
        EXPECT_TRUE(binary.isWrapKind(kind)) << kind;
    // A sign at the start of a piece is unary.
    for (const int kind : {Cpp::Plus, Cpp::Minus, Cpp::Star, Cpp::Amp, Cpp::AndAnd, Cpp::OrOr, Cpp::Assign, Cpp::Comma, Cpp::Identifier})
        EXPECT_FALSE(binary.isWrapKind(kind)) << kind;
}

TEST(WrapPointFinders, BinaryFinderJudgesASignByTheTokenBeforeItsText)
{
    FindFirstBinaryOp finder;
    // A fresh finder takes a leading sign for a sign.
    EXPECT_EQ(Cpp::Plus, finder.find("-a + b").kind());
    // The text after the returned "+" starts with a sign: it stays a sign.
    EXPECT_EQ(Cpp::EndOfInput, finder.find(" -b").kind());

    // After a "-" the number is an operand, and the "+" after it binary.
    FindFirstBinaryOp again;
    EXPECT_EQ(Cpp::Minus, again.find("a - 1 + b").kind());
    EXPECT_EQ(Cpp::Plus, again.find(" 1 + b").kind());
}

TEST(WrapPointFinders, SearchFromATokenTakesTheTokensBeforeItAsContext)
{
    const TokenizedText text("a + -b - c, d, e");
    FindFirstBinaryOp binary;
    // From the "-" after "+": a sign; the next binary operator is the second "-".
    EXPECT_EQ(4u, binary.findFrom(text, 2));
    EXPECT_EQ(TokenizedText::npos, binary.findFrom(text, 5));

    FindFirstElem commas({Cpp::Comma});
    EXPECT_EQ(6u, commas.findFrom(text, 0));
    EXPECT_EQ(8u, commas.findFrom(text, 7));
    // The last token is never a wrap point, whatever the start.
    EXPECT_EQ(TokenizedText::npos, commas.findFrom(text, 9));
    EXPECT_EQ(TokenizedText::npos, commas.findFrom(text, text.size()));
}

TEST(WrapPointFinders, BinaryFinderTakesNoOperatorRightAfterAnother)
{
    // "> >" as the closers of lists that the reader did not take for
    // template lists: only the first is a wrap point, the second stays
    // with it.
    const TokenizedText text("x > > y == z");
    FindFirstBinaryOp binary;
    EXPECT_EQ(1u, binary.findFrom(text, 0));
    EXPECT_EQ(4u, binary.findFrom(text, 2));
}

TEST(TokenizedText, GivesTheByteRangeOfEveryTokenWhateverTheLineEnds)
{
    const std::string source = "a\r\n\tbb // c\r\n#if X\rdd";
    const TokenizedText text(source);
    ASSERT_EQ(5u, text.size());
    const std::vector<std::string> expected{"a", "bb", "// c\r\n", "#if X\r", "dd"};
    for (std::size_t i = 0; i < text.size(); ++i)
        EXPECT_EQ(expected[i], source.substr(text.begin(i), text.end(i) - text.begin(i))) << i;
    EXPECT_EQ(1u, text.firstTokenAt(1));
    EXPECT_EQ(1u, text.firstTokenAt(4));
    EXPECT_EQ(2u, text.firstTokenAt(5));
    EXPECT_EQ(5u, text.firstTokenAt(source.size()));
    EXPECT_EQ(0u, text.offsetOfStart(Base::Position()));
}

TEST(TokenizedText, MatchesTemplateListsInOnePass)
{
    // Indices: a0 <1 b2 <3 c4 >>5 d6 ,7 e8 <9 f10 ;11 g12 >13 h14
    const TokenizedText text("a < b < c >> d, e < f; g > h");
    EXPECT_TRUE(text.opensTemplateList(1));
    EXPECT_TRUE(text.opensTemplateList(3)); // ">>" closes both
    EXPECT_FALSE(text.opensTemplateList(9)); // stopped by ";"
    EXPECT_FALSE(text.opensTemplateList(0)); // not a "<"
    EXPECT_TRUE(TokenizedText("a < b >").opensTemplateList(1));
    EXPECT_EQ(2, text.templateListsClosedBy(5));
    EXPECT_EQ(0, text.templateListsClosedBy(13)); // compares
    EXPECT_EQ(0, text.templateListsClosedBy(1));
    EXPECT_EQ(1, TokenizedText("a < b >").templateListsClosedBy(3));

    // Each text's first "<" opens a list exactly when expected.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"pair<int, vector<int> > p", true},
        {"foo<sizeof(int)>", true},
        {"f<a, (b > c)>(x)", true},
        {"f<T&&>(x)", true},
        {"template <class T = int> x", true},
        {"x < y >> 2", false}, // a ">>" after one list is a shift
        {"v < lo ? lo : (v > hi ? hi : v)", false},
        {"a < b && c > d", false},
        {"a < b || c > d", false},
        {"a < b = c > d", false},
        {"a < b += c > d", false},
        {"a < (b > c)", false},
        {"(a < b) > c", false},
        {"a < b { c > d", false},
        {"f() < a > b", false},
        {"3 < a > b", false},
        {"operator<(a) > b", false},
        // The type a declaration starts with takes a conditional or a
        // logical operation as an argument; a name compared with does not
        // end a type.
        {"std::bitset<N ? 8 : 16> bits;", true},
        {"std::bitset<sizeof(T) < 4 ? 8 : 16>", true},
        {"typename enable_if<A && B, int>::type x;", true},
        {"static const enable_if<A || B, int>::type x = 0;", true},
        {"int, bitset<N ? 8 : 16>", true},
        {"x < lo ? lo : x > hi ? hi : x", false},
        {"a < b ? c > d : e", false},
        {"n < 0 || (n + 1) > size(c)", false},
        {"n < 0 || n > limit[1]", false},
        {"c < 0 || c > *p", false},
        {"f(a < b && c > d, e)", false},
        {"x = a < b ? c : d > e;", false},
    };
    for (const auto& c : cases)
    {
        const TokenizedText tokens(c.first);
        std::size_t less = 0;
        while (less < tokens.size() && tokens.kind(less) != Cpp::Less)
            ++less;
        EXPECT_EQ(c.second, tokens.opensTemplateList(less)) << c.first;
    }
}

} // namespace
