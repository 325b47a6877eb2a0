#include "Vantle_QuickExprLexer.h"
#include "support/SampleSources.h"

#include "Cpp_Lexer.h"
#include "Cpp_TokenKind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Lexes text with Cpp::Lexer as the expression formatter would, with viewed
// texts: its tokens, and the place of its end.
std::vector<Trn::Token> lexedByCppLexer(const std::string& text, Base::Position& end)
{
    Cpp::Lexer lexer{std::string_view(text), Cpp::Lexer::TokenTexts::Viewed};
    std::vector<Trn::Token> tokens;
    for (Trn::Token token = lexer.nextToken();; token = lexer.nextToken())
    {
        if (token.kind() == Cpp::EndOfInput)
        {
            end = token.start();
            return tokens;
        }
        tokens.push_back(std::move(token));
    }
}

// Whether the quick lexer takes text; where it does, its tokens (kinds,
// places, texts and values) and end must be Cpp::Lexer's.
bool takenAlike(const std::string& text)
{
    std::vector<Trn::Token> quick;
    Base::Position quickEnd;
    if (!Vantle::QuickExprLexer::lex(text, quick, quickEnd))
        return false;
    Base::Position end;
    const std::vector<Trn::Token> expected = lexedByCppLexer(text, end);
    EXPECT_EQ(quick.size(), expected.size()) << '"' << text << '"';
    for (std::size_t i = 0; i < std::min(quick.size(), expected.size()); ++i)
        EXPECT_TRUE(quick[i] == expected[i]) << '"' << text << "\" token " << i << " \"" << quick[i].text() << '"';
    EXPECT_TRUE(quickEnd == end) << '"' << text << '"';
    return true;
}

} // namespace

// The texts the quick lexer takes come out as Cpp::Lexer lexes them; every
// other one it leaves to that lexer.
TEST(QuickExprLexer, TakesTheCommonTextsAndLexesThemAsTheLexerDoes)
{
    struct LexCase
    {
        std::string text;
        bool taken;
    };
    const std::vector<LexCase> cases = {
        {"", true},
        {" \t\n ", true},
        {"const char *name", true},
        {"m_nShapeCount = m_pDoc->GetShapeCount();", true},
        {"= 0; i < N; ++i", true},
        {"std::vector<std::string>::const_iterator it ", true},
        {"a->*p .* q ... ->", true},
        {"x <<= 1 >>= y >> z << w <= v >= u != t == s", true},
        {"a&&b||c&=d|=e^=f%=g/=h*=i+=j-=k--l++m", true},
        {"case 10: f(a ? b : c);", true},
        {"0 0755 42;", true},
        {"return\n  a\n\t+ b;", true},
        {"\xC3\xA9t\xC3\xA9 = \xCE\xBB;", true},
        {"out << \"line\\n\" << \"a\\\"b\" << \"\";", true},
        {"L\"wide\" u8\"x\"", true},
        {"public: private:", true},
        {"x = a/b;", true},
        {"::x = ::y::z;", true},
        // Left to Cpp::Lexer.
        {"a // note", false},
        {"a /* note */", false},
        {"#if A", false},
        {"c = 'x';", false},
        {"~T()", false},
        {"A:: b", false},
        {"A::", false},
        {"A::~A", false},
        {"A::operator=", false},
        {"p = ::new T;", false},
        {"x = 1.5;", false},
        {"x = 1e3;", false},
        {"x = 0x1F;", false},
        {"n = 10u;", false},
        {"12ab", false},
        {"\"broken\n", false},
        {"\"open", false},
        {"\"a\\\n b\"", false},
        {"a\r\nb", false},
        {"$x @y `z", false},
        {"a \\ b", false},
        {"s = R\"(x)\";", false},
        {"a<:1:> <%x%>", false},
        {"a ?\?! b", false},
    };
    for (const LexCase& c : cases)
        EXPECT_EQ(takenAlike(c.text), c.taken) << '"' << c.text << '"';
}

// Every line of the sample sources, and every tail of one, read from any
// character on: where the quick lexer takes the text, it lexes it as
// Cpp::Lexer does.
TEST(QuickExprLexer, LexesEveryPieceOfTheSamplesItTakesAsTheLexerDoes)
{
    int taken = 0;
    for (const SampleSource& source : sampleSources())
    {
        const std::string& text = source.text;
        for (std::size_t lineStart = 0; lineStart < text.size();)
        {
            const std::size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
            for (std::size_t from = lineStart; from < lineEnd; ++from)
                taken += takenAlike(text.substr(from, lineEnd - from)) ? 1 : 0;
            // Two lines at once, the line end inside.
            const std::size_t nextEnd = lineEnd < text.size() ? std::min(text.find('\n', lineEnd + 1), text.size()) : lineEnd;
            taken += takenAlike(text.substr(lineStart, nextEnd - lineStart)) ? 1 : 0;
            lineStart = lineEnd + 1;
        }
    }
    EXPECT_GT(taken, 0);
}

