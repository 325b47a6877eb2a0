#include "BracketPairIterator.h"
#include "Cpp_TokenKind.h"
#include "ParenPairIterator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The text of a pair of a one-line text: from the opening token through the
// closing one, or through the end of the text when the pair is not closed.
std::string pairText(const std::string& text, const Trn::Token& open, const Trn::Token& close)
{
    const std::size_t from = open.start().column() - 1;
    const std::size_t to = close.kind() == Cpp::EndOfInput ? text.size() : close.end().column();
    return text.substr(from, to - from);
}

std::vector<std::string> bracePairs(const std::string& text, int nth)
{
    std::vector<std::string> pairs;
    BracketPairIterator pair(text, Cpp::LBrace, Cpp::RBrace, nth);
    while (++pair)
        pairs.push_back(pairText(text, pair.open(), pair.close()));
    return pairs;
}

// Each pair as "<before>|<pair>|call" or "...|no call".
std::vector<std::string> parenPairs(const std::string& text, int nth)
{
    std::vector<std::string> pairs;
    ParenPairIterator pair(text, nth);
    while (++pair)
        pairs.push_back(std::string(pair.before().text()) + "|" + pairText(text, pair.open(), pair.close()) + "|"
                        + (pair.isCall() ? "call" : "no call"));
    return pairs;
}

struct PairCase
{
    std::string text;
    int nth;
    std::vector<std::string> pairs;
};

} // namespace

TEST(BracketPairIterator, VisitsThePairsThatOpenAtTheGivenLevel)
{
    const std::vector<PairCase> cases = {
        {"{a}{b}", 1, {"{a}", "{b}"}},
        {"{a}{b}", 2, {}},
        {"{ {a}, {b} }", 1, {"{ {a}, {b} }"}},
        {"{ {a}, {b} }", 2, {"{a}", "{b}"}},
        {"{ {a}, {b} }", 0, {"{ {a}, {b} }"}},
        {"{ {a, {x}}, {b} }", 2, {"{a, {x}}", "{b}"}},
        {"{ {a, {x}}, {b} }", 3, {"{x}"}},
        // An unmatched closing brace does not take the level below 0.
        {"} {a}", 1, {"{a}"}},
        // A pair that the text does not close is given up to the end.
        {"x {a", 1, {"{a"}},
        // The last token is never taken as an opening token.
        {"a {", 1, {}},
        {"", 1, {}},
    };
    for (const PairCase& c : cases)
        EXPECT_EQ(bracePairs(c.text, c.nth), c.pairs) << c.text << " at level " << c.nth;
}

TEST(BracketPairIterator, StartsAtItsEndAndStaysThereAfterTheLastPair)
{
    BracketPairIterator pair("{a}", Cpp::LBrace, Cpp::RBrace, 1);
    EXPECT_TRUE(pair.atEnd());
    EXPECT_TRUE(++pair);
    EXPECT_EQ(pair.open().text(), "{");
    EXPECT_EQ(pair.close().text(), "}");
    EXPECT_FALSE(++pair);
    EXPECT_FALSE(++pair);
    EXPECT_EQ(pair.open().kind(), Cpp::EndOfInput);
}

TEST(ParenPairIterator, VisitsThePairsOfALevelAndTellsCallsFromOtherGroups)
{
    const std::vector<PairCase> cases = {
        {"f(g(a), h(b))", 2, {"g|(a)|call", "h|(b)|call"}},
        {"f(g(x), h(i(y)))", 2, {"g|(x)|call", "h|(i(y))|call"}},
        {"f(g(x), h(i(y)))", 3, {"i|(y)|call"}},
        {"f(a) g(h(x))", 2, {"h|(x)|call"}},
        {"f(a) g(h(x))", 1, {"f|(a)|call", "g|(h(x))|call"}},
        {"(a) + b", 1, {"|(a)|no call"}},
        {"sizeof(x) if(y)", 1, {"sizeof|(x)|no call", "if|(y)|no call"}},
        // Subscripts are stepped over: their parentheses do not count.
        {"a[i](x)", 1, {"]|(x)|no call"}},
        {"a[f(i)] + g(x)", 1, {"g|(x)|call"}},
        {"a[(i)](x)", 1, {"]|(x)|no call"}},
        {"", 1, {}},
    };
    for (const PairCase& c : cases)
        EXPECT_EQ(parenPairs(c.text, c.nth), c.pairs) << c.text << " at level " << c.nth;
}
