#include "Vantle_TokenizedText.h"

#include "Cpp_TokenKind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Lexed
{
    std::vector<int> kinds;
    std::vector<std::size_t> begins;
    std::vector<std::size_t> ends;
    std::vector<bool> opensTemplate;
    std::vector<int> templateListsClosed;
};

Lexed snapshotOf(const Vantle::TokenizedText& text)
{
    Lexed lexed;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        lexed.kinds.push_back(text.kind(i));
        lexed.begins.push_back(text.begin(i));
        lexed.ends.push_back(text.end(i));
        lexed.opensTemplate.push_back(text.opensTemplateList(i));
        lexed.templateListsClosed.push_back(text.templateListsClosedBy(i));
    }
    return lexed;
}

void expectSame(const Lexed& expected, const Lexed& actual, const std::string& text)
{
    EXPECT_EQ(expected.kinds, actual.kinds) << text;
    EXPECT_EQ(expected.begins, actual.begins) << text;
    EXPECT_EQ(expected.ends, actual.ends) << text;
    EXPECT_EQ(expected.opensTemplate, actual.opensTemplate) << text;
    EXPECT_EQ(expected.templateListsClosed, actual.templateListsClosed) << text;
}

} // namespace

TEST(TokenizedText, EveryKindOfLineEndStartsTheNextLine)
{
    for (const std::string lineEnd : {"\n", "\r\n", "\r"})
    {
        const std::string text = "first +" + lineEnd + "second";
        const Vantle::TokenizedText tokens(text);
        ASSERT_EQ(3u, tokens.size());
        EXPECT_EQ(text.find("second"), tokens.begin(2));
        EXPECT_EQ(text.size(), tokens.end(2));
        EXPECT_EQ(Base::Position(2, 0), tokens.positionAt(tokens.begin(2)));
        EXPECT_EQ(tokens.begin(2), tokens.lineStartOf(tokens.end(2)));
    }
}

TEST(TokenizedText, ATextLexedAgainAfterOthersHasTheSameTokens)
{
    const std::vector<std::string> texts = {"make<Item>(count) << shift",
                                            "left < right && right > limit",
                                            "call(first,\r\n     second)",
                                            "value = 0",
                                            "a + b",
                                            "table[index] >> 2",
                                            std::string(5000, 'x') + " + tail"};
    std::vector<Vantle::TokenizedText> kept;
    std::vector<Lexed> first;
    for (const std::string& text : texts)
    {
        kept.emplace_back(text);
        first.push_back(snapshotOf(kept.back()));
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
    {
        // Taken again in reverse order, and also through the ones built
        // first, which other texts have followed since.
        const std::size_t at = texts.size() - 1 - i;
        expectSame(first[at], snapshotOf(Vantle::TokenizedText(texts[at])), texts[at]);
        expectSame(first[at], snapshotOf(kept[at]), texts[at]);
        EXPECT_EQ(texts[at], kept[at].text());
    }
    EXPECT_TRUE(first[0].opensTemplate[1]);
}

// A long text is shared only while a TokenizedText holds it, however many
// are held at once; one no longer held is lexed anew. Either way it has the
// tokens it has lexed alone.
TEST(TokenizedText, ALongTextSharesItsTokensWhileHeld)
{
    std::vector<std::string> texts;
    for (int i = 0; i < 6; ++i)
        texts.push_back("call(" + std::to_string(i) + ", " + std::string(5000, 'x') + ") < limit");
    std::vector<Vantle::TokenizedText> held;
    std::vector<Lexed> first;
    for (const std::string& text : texts)
    {
        held.emplace_back(text);
        first.push_back(snapshotOf(held.back()));
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
    {
        const Vantle::TokenizedText again(texts[i]);
        expectSame(first[i], snapshotOf(again), texts[i]);
        EXPECT_EQ(texts[i], again.text());
    }
    // The latest ones held are found again: their tokens view the same text.
    EXPECT_EQ(&held.back().text(), &Vantle::TokenizedText(texts.back()).text());
    held.clear();
    for (std::size_t i = 0; i < texts.size(); ++i)
        expectSame(first[i], snapshotOf(Vantle::TokenizedText(texts[i])), texts[i]);
}

// A text cut from one lexed just before takes that one's tokens where the
// cut lies at token bounds; anywhere else it is lexed. Either way its
// tokens are those it has lexed alone: kinds, offsets, positions, texts
// and the end of input.
TEST(TokenizedText, ACutOfATextLexedBeforeHasTheTokensItHasAlone)
{
    const struct
    {
        std::string whole;
        std::string cut;
    } cases[] = {
        {"return total + count * 2;", " total + count * 2;"},
        {"call(first, second)", "first, second"},
        {"call(\n    first,\n    second\n)", "\n    first,\n    second\n"},
        {"value = make<Item, Key>(left < right) >> 2", " make<Item, Key>(left < right) >> 2"},
        {"table[index] = alpha < beta", "alpha < beta"},
        // A cut that a declared type leads reads its lists as a type does.
        {"f(std::bitset<N ? 8 : 16> b, std::pair<int, int>& p)", "std::bitset<N ? 8 : 16> b, std::pair<int, int>& p"},
        {"f(a, // note\n  b) + g", "a, // note\n  b"},
        {"f(a, /* note */ b)", "a, /* note */ b"},
        {"f(   )", "   "},
        {"g(aa aa aa aa ab, aa ab)", "aa ab)"},
        // Not at token bounds, or not to be cut: lexed alone.
        {"alpha + beta", "lpha + b"},
        {"puts(\"a, b\")", "a, b"},
        {"x = ~y + 1", "~"},
        {"f(a,\n#define X 1\n  b)", "a,\n#define X 1\n  b"},
        {"a::b + c", ":b + c"},
    };
    const auto tokensOf = [](const Vantle::TokenizedText& text) {
        std::vector<std::string> tokens;
        for (std::size_t i = 0; i < text.size(); ++i)
        {
            const Trn::Token& token = text.token(i);
            tokens.push_back(std::to_string(token.kind()) + "@" + std::to_string(token.start().line()) + ":"
                             + std::to_string(token.start().column()) + "-" + std::to_string(token.end().line()) + ":"
                             + std::to_string(token.end().column()) + " " + std::string(token.text()));
        }
        const Trn::Token& end = text.endToken();
        tokens.push_back("end@" + std::to_string(end.start().line()) + ":" + std::to_string(end.start().column()));
        return tokens;
    };
    for (const auto& c : cases)
    {
        ASSERT_NE(std::string::npos, c.whole.find(c.cut)) << c.cut;
        // Lexed alone: the texts lexed since leave nothing to cut it from.
        for (const std::string other : {"one", "two", "three", "four"})
            Vantle::TokenizedText{other};
        const Vantle::TokenizedText alone(c.cut);
        const Lexed aloneSnapshot = snapshotOf(alone);
        const std::vector<std::string> aloneTokens = tokensOf(alone);
        for (const std::string other : {"one", "two", "three", "four"})
            Vantle::TokenizedText{other};
        const Vantle::TokenizedText whole(c.whole);
        const Vantle::TokenizedText cut(c.cut);
        expectSame(aloneSnapshot, snapshotOf(cut), c.cut);
        EXPECT_EQ(aloneTokens, tokensOf(cut)) << c.cut;
        EXPECT_EQ(c.cut, cut.text());
    }
}
