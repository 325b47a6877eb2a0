// The invariants of the whole engine over the sample corpus (data/samples),
// for every built-in scheme with line wrapping on and off: the output keeps
// every token in order, a "//" comment or a preprocessor line still ends
// its line, and every protected region comes out byte for byte. That
// formatting the output again changes nothing is checked over these files
// and the golden fixtures at several margins in SecondRunTest.cpp.

#include "Cpp_TokenKind.h"
#include "Vantle_PropertySet.h"
#include "support/FormatRun.h"
#include "support/ProtectedRegionSpans.h"
#include "support/SampleCorpus.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

// The text as the engine reads it: CR LF and lone CR become LF.
std::string withLineFeeds(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (std::string::size_type i = 0; i < text.size(); ++i)
    {
        if (text[i] != '\r')
            result += text[i];
        else if (i + 1 >= text.size() || text[i + 1] != '\n')
            result += '\n';
    }
    return result;
}

// The protected regions of text (LF line ends), in order: each from the
// first character of a comment whose body is a begin marker through the
// last character of the next comment whose body is that pair's end marker.
std::vector<std::string> protectedRegionTexts(const std::string& text)
{
    std::vector<std::string> regions;
    for (const TextSpan& span : protectedRegionSpans(text))
        regions.push_back(text.substr(span.begin, span.end - span.begin));
    return regions;
}

// Each region of the input stands in the output, in the same order.
::testing::AssertionResult keepsProtectedRegions(const std::string& input, const std::string& output)
{
    std::string::size_type from = 0;
    for (const std::string& region : protectedRegionTexts(withLineFeeds(input)))
    {
        const std::string::size_type found = output.find(region, from);
        if (found == std::string::npos)
            return ::testing::AssertionFailure() << "a protected region is not in the output unchanged:\n" << region;
        from = found + region.size();
    }
    return ::testing::AssertionSuccess();
}

// A "//" comment ends its line (its text holds the line end, unless it
// ends the text), and so does a preprocessor line, but for a comment that
// stands behind it on the same line.
::testing::AssertionResult commentsAndDirectivesEndTheirLines(const std::string& text)
{
    const std::vector<TokenAt> tokens = tokensWithOffsets(text);
    for (std::size_t i = 0; i < tokens.size(); ++i)
    {
        const Trn::Token& token = tokens[i].token;
        const bool lineEnding = token.kind() == Cpp::LineComment || token.kind() == Cpp::Directive;
        if (!lineEnding || token.text().back() == '\n' || tokens[i].offset + token.text().size() == text.size())
            continue;
        const bool commentFollowsDirective = token.kind() == Cpp::Directive && i + 1 < tokens.size()
                                             && Cpp::isCommentKind(tokens[i + 1].token.kind())
                                             && tokens[i + 1].token.start().line() == token.end().line();
        if (!commentFollowsDirective)
            return ::testing::AssertionFailure() << "\"" << token.text() << "\" does not end its line (line "
                                                 << token.start().line() << ")";
    }
    return ::testing::AssertionSuccess();
}

class CorpusInvariant : public ::testing::TestWithParam<std::tuple<std::string, bool>>
{
};

TEST_P(CorpusInvariant, KeepsTokensLineEndsAndRegions)
{
    const Vantle::PropertySet scheme = builtInScheme(std::get<0>(GetParam()), std::get<1>(GetParam()));
    ASSERT_GE(sampleCorpus().size(), 10u);
    for (const CorpusFile& file : sampleCorpus())
    {
        SCOPED_TRACE(file.name);
        // formatted fails the test when the run fails or a token is lost,
        // changed or moved, or a directive no longer starts its line.
        const std::string once = formatted(file.text, scheme);
        EXPECT_TRUE(commentsAndDirectivesEndTheirLines(once));
        EXPECT_TRUE(keepsProtectedRegions(file.text, once));
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltInSchemes, CorpusInvariant,
                         ::testing::Combine(::testing::ValuesIn(builtInSchemeNames()),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<CorpusInvariant::ParamType>& instance) {
                             return std::get<0>(instance.param)
                                    + (std::get<1>(instance.param) ? "Wrapped" : "Unwrapped");
                         });

// text with two blanks put at the end of each "//" comment that ends its
// line, but for one carried on by a backslash.
std::string withBlanksEndingLineComments(const std::string& text)
{
    std::string result = text;
    const std::vector<TokenAt> tokens = tokensWithOffsets(text);
    for (auto token = tokens.rbegin(); token != tokens.rend(); ++token)
    {
        const std::string_view comment = token->token.text();
        if (token->token.kind() == Cpp::LineComment && comment.size() > 1 && comment.back() == '\n'
            && comment[comment.size() - 2] != '\\')
            result.insert(token->offset + comment.size() - 1, "  ");
    }
    return result;
}

// The blanks that end a "//" comment are its text: no pass may trim them,
// wherever the comment stands. Beside the corpus, the places where the
// blanks that end a line are trimmed: the lines of a function's head before
// its name, and the lines between two statements.
TEST(CorpusInvariant, KeepsTheBlanksThatEndLineComments)
{
    std::vector<CorpusFile> texts = samplesAndFixtures();
    texts.push_back({"head lines", "static // c\nint // d\nf()\n{\n}\nBOOL // c\nWINAPI // d\nDllMain();\n"});
    texts.push_back({"name line before a block", "X  // c\n{\n    a;\n}\n"});
    for (const std::string& name : builtInSchemeNames())
    {
        const Vantle::PropertySet scheme = builtInScheme(name, true);
        for (const CorpusFile& file : texts)
        {
            SCOPED_TRACE(name + " " + file.name);
            formatted(withBlanksEndingLineComments(file.text), scheme);
        }
    }
}

// A user's scheme may set any white-space value to nothing, to a blank or
// to a line break: tokens still come out as they went in (a type and its
// name, a name and its call's parenthesis never run together, a line break
// never splits what must stay on one line).
class EveryWhiteSpaceValue : public ::testing::TestWithParam<std::tuple<const char*, std::string>>
{
};

TEST_P(EveryWhiteSpaceValue, KeepsTheTokensOfEverySampleAndFixture)
{
    Vantle::PropertySet scheme = builtInScheme("Default");
    for (const std::string& key : scheme.names())
        if (std::string value; key.rfind("WS_", 0) == 0 && scheme.getString(key, value))
            scheme.setString(key, std::get<1>(GetParam()));
    for (const CorpusFile& file : samplesAndFixtures())
    {
        SCOPED_TRACE(file.name);
        formatted(file.text, scheme);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, EveryWhiteSpaceValue,
                         ::testing::Values(std::make_tuple("Empty", ""), std::make_tuple("Blank", " "),
                                           std::make_tuple("LineBreak", "\n")),
                         [](const ::testing::TestParamInfo<EveryWhiteSpaceValue::ParamType>& instance) {
                             return std::string(std::get<0>(instance.param));
                         });

// The region finder of these tests finds what the pre-formatter protects,
// so that a region dropped from the corpus check cannot pass unnoticed.
TEST(CorpusInvariant, EveryCorpusRegionIsFoundAndTheCorpusHasSome)
{
    std::size_t regions = 0;
    for (const CorpusFile& file : sampleCorpus())
        regions += protectedRegionTexts(withLineFeeds(file.text)).size();
    EXPECT_GE(regions, 8u);

    const std::string text = "int a;\n// QF-FORMAT-OFF\nint   b;\n/* QF-FORMAT-ON */\n//{{AFX_DATA(CFoo)\nint c;\n";
    const std::vector<std::string> found = protectedRegionTexts(text);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], "// QF-FORMAT-OFF\nint   b;\n/* QF-FORMAT-ON */");
}

} // namespace
