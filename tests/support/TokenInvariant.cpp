#include "TokenInvariant.h"

#include "Cpp_Lexer.h"
#include "Cpp_TokenKind.h"

#include <sstream>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

// The text with the blanks that follow each line end removed.
std::string withoutContinuationIndent(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    bool afterLineEnd = false;
    for (char c : text)
    {
        if (afterLineEnd && isBlank(c))
            continue;
        afterLineEnd = c == '\n';
        result += c;
    }
    return result;
}

bool mayBeReLaidOut(int kind)
{
    return kind == Cpp::BlockComment || kind == Cpp::Directive;
}

// The texts of two comments or directives are the same up to the output's
// white-space conversion (CONVERT_WS), which turns the tabs in them into
// blanks or runs of blanks into tabs by the tab stops: the same text
// between runs of blanks, and each pair of runs the same or, where either
// holds a tab, any run.
bool sameUpToTabConversion(const std::string& a, const std::string& b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size())
    {
        if (!isBlank(a[i]) && !isBlank(b[j]))
        {
            if (a[i] != b[j])
                return false;
            ++i;
            ++j;
            continue;
        }
        const std::size_t runA = i;
        const std::size_t runB = j;
        while (i < a.size() && isBlank(a[i]))
            ++i;
        while (j < b.size() && isBlank(b[j]))
            ++j;
        const std::string blanksA = a.substr(runA, i - runA);
        const std::string blanksB = b.substr(runB, j - runB);
        const bool tabbed = blanksA.find('\t') != std::string::npos || blanksB.find('\t') != std::string::npos;
        if (blanksA != blanksB && !(tabbed && !blanksA.empty() && !blanksB.empty()))
            return false;
    }
    return i == a.size() && j == b.size();
}

bool sameText(int kind, const std::string& a, const std::string& b)
{
    const bool convertible = kind == Cpp::BlockComment || kind == Cpp::LineComment || kind == Cpp::Directive;
    return convertible ? sameUpToTabConversion(a, b) : a == b;
}

std::string describe(const std::vector<LexedToken>& tokens, std::size_t i)
{
    if (i >= tokens.size())
        return "(no token)";
    std::ostringstream out;
    out << "kind " << tokens[i].kind << " \"" << tokens[i].text << "\"";
    return out.str();
}

} // namespace

std::vector<LexedToken> lexedTokens(const std::string& text)
{
    std::istringstream source(text);
    Cpp::Lexer lexer(source);
    std::vector<LexedToken> tokens;
    // A lexer makes at most one token per character; the bound turns a lexer
    // that never ends into a failed comparison instead of a hang.
    for (std::size_t i = 0; i <= text.size(); ++i)
    {
        const Trn::Token token = lexer.nextToken();
        if (token.kind() == Cpp::EndOfInput)
            break;
        const std::string lexed(token.text());
        const std::string tokenText = mayBeReLaidOut(token.kind()) ? withoutContinuationIndent(lexed) : lexed;
        tokens.push_back({token.kind(), tokenText});
    }
    return tokens;
}

::testing::AssertionResult sameTokens(const std::string& input, const std::string& output)
{
    const std::vector<LexedToken> expected = lexedTokens(input);
    const std::vector<LexedToken> actual = lexedTokens(output);
    for (std::size_t i = 0; i < expected.size() || i < actual.size(); ++i)
    {
        const bool same = i < expected.size() && i < actual.size() && expected[i].kind == actual[i].kind
                          && sameText(expected[i].kind, expected[i].text, actual[i].text);
        if (!same)
            return ::testing::AssertionFailure() << "token " << i << " differs: input has " << describe(expected, i)
                                                 << ", output has " << describe(actual, i) << "\ninput:  \"" << input
                                                 << "\"\noutput: \"" << output << "\"";
    }
    return ::testing::AssertionSuccess();
}
