#include "Vantle_ExprTokenList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// What the formatter reads from a list: each token with its closers, and the
// nesting depth.
std::string describe(const Vantle::ExprTokenList& list)
{
    std::string seen;
    for (int i = 0; i < list.size(); ++i)
        seen += std::string(list.at(i).text()) + "/" + std::to_string(list.closerOf(i)) + "/" +
                std::to_string(list.templateCloserOf(i)) + (list.closesTemplateList(i) ? "t " : " ");
    return seen + "depth " + std::to_string(list.deepestNesting()) + " end " +
           std::to_string(list.end().start().line()) + ":" + std::to_string(list.end().start().column());
}

} // namespace

// A list restarted over another text (as the formatter's pool does) reads
// exactly as one built from that text, whatever the earlier text held.
TEST(ExprTokenList, ARestartedListReadsAsANewOne)
{
    const std::string texts[] = {"f(a[1], {b}) < c", "std::map<int, std::vector<T>> m", "", "g((x", "a\n  + b"};
    for (const std::string& earlier : texts)
        for (const std::string& later : texts)
        {
            Vantle::ExprTokenList reused(earlier);
            reused.restart(later);
            EXPECT_EQ(describe(reused), describe(Vantle::ExprTokenList(later))) << earlier << " then " << later;
        }
}

namespace {

// Each token's kind and place, and where the text ends.
std::string describePlaces(const Vantle::ExprTokenList& list)
{
    const auto place = [](const Base::Position& p) {
        return std::to_string(p.line()) + ":" + std::to_string(p.column());
    };
    std::string seen;
    for (int i = 0; i < list.size(); ++i)
        seen += std::to_string(list.at(i).kind()) + "@" + place(list.at(i).start()) + "-" + place(list.at(i).end()) + " ";
    return seen + "end " + place(list.end().start()) + "-" + place(list.end().end());
}

// The offset in text of a place whose column counts the characters before
// it on its line.
std::size_t offsetOf(const std::string& text, int line, int column)
{
    std::size_t lineStart = 0;
    for (int l = 1; l < line; ++l)
        lineStart = text.find('\n', lineStart) + 1;
    return lineStart + static_cast<std::size_t>(column);
}

} // namespace

// The list of a group's inside made from the tokens of the whole text is
// the list that lexing the inside alone builds: the same tokens at the same
// places, closers, template argument lists and end, whether the inside is
// read from its first token or from the bracket on, with comments,
// directives, qualified names, dropped characters and line ends inside.
TEST(ExprTokenList, APieceOfAListReadsAsThePieceLexedAlone)
{
    const std::string texts[] = {
        "f(a[1], {b}) < c",
        "g( x<y>(z), w<v )",
        "h<std::map<int, T>, U>(p)",
        "q(#if A\n  a,\n#endif\n  b)",
        "q(\n#define M(x) (x)\n  c)",
        "( a // note\n)",
        "(  /* one\n   two */ b\t)",
        "( A:: )",
        "(A:: b, ::c)",
        "( a.operator+ )",
        "( \"broken\n x)",
        "( $ a @ )",
        "[ (a + [b)] * c ]",
        "{ 1, { 2 }, x }",
        "k(a +\n\t b,\n   c)",
        "( #x )",
        "(~T(), ~ u)",
    };
    for (const std::string& text : texts)
    {
        const Vantle::ExprTokenList whole(text);
        for (int open = 0; open < whole.size(); ++open)
        {
            const int closer = std::max(whole.closerOf(open), whole.templateCloserOf(open));
            if (closer <= open + 1)
                continue;
            const Trn::Token& first = whole.at(open + 1);
            const Base::Position places[] = {Base::Position(first.start().line(), first.start().column() - 1),
                                             whole.at(open).end()};
            for (const Base::Position& place : places)
            {
                const std::size_t from = offsetOf(text, place.line(), place.column());
                const std::size_t to =
                    offsetOf(text, whole.at(closer - 1).end().line(), whole.at(closer - 1).end().column());
                const std::string piece = text.substr(from, to - from);
                const Vantle::ExprTokenList lexed(piece);
                const Vantle::ExprTokenList made(whole, place, open + 1, closer - 1);
                EXPECT_EQ(describe(made), describe(lexed)) << text << " piece " << piece;
                EXPECT_EQ(describePlaces(made), describePlaces(lexed)) << text << " piece " << piece;
                // A reused list becomes the same.
                Vantle::ExprTokenList reused(text);
                reused.restart(whole, place, open + 1, closer - 1);
                EXPECT_EQ(describePlaces(reused), describePlaces(lexed)) << text << " piece " << piece;
            }
        }
    }
}

namespace {

// A lambda's body holds statements of its own; a braced initializer holds
// none, however its braces nest.
TEST(ExprTokenList, TellsALambdasBodyFromABracedInitializer)
{
    for (const std::string text : {"sort(v, [](int a, int b) { return a < b; });", "= [] { run(); }",
                                   "( [&] { if (x) { y(); } } )", "= { [] { a(); }, 0 };"})
        EXPECT_TRUE(Vantle::ExprTokenList(text).holdsBodyInsideExpression()) << text;
    for (const std::string text : {"= {1, {2, 3}};", "return {a, b};", "f({}); g();", "for (;;)", "[]{}"})
        EXPECT_FALSE(Vantle::ExprTokenList(text).holdsBodyInsideExpression()) << text;
}

} // namespace
