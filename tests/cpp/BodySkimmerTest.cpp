// The character scan that finds a body's "}": what hides a brace, what makes
// it give up, and agreement with the lexer's tokens over the samples.

#include "support/SampleSources.h"

#include "Cpp_BodySkimmer.h"
#include "Cpp_Lexer.h"
#include "Cpp_TokenKind.h"
#include "TextFileForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

using Skim = Cpp::BodySkimmer::Skim;

// The largest int is a limit line that no input reaches.
constexpr int NoLimit = std::numeric_limits<int>::max();

} // namespace

// Each text follows a body's "{" on line 1; where the scan closes, "}" is
// the character found, on the line and at the index in its line (on line 1,
// in the text) given.
TEST(BodySkimmer, FindsTheClosingBraceOrSaysWhyNot)
{
    // limit is the line where the scan refuses to go on; line and column are checked only when the
    // outcome is Closed.
    struct Case
    {
        const char* name;
        std::string text;
        int limit;
        Skim::Outcome outcome;
        int line;
        int column;
    };
    // Strings, character literals and comments hide braces. A "}" or comment reaching the limit
    // line, a directive, or a comment holding a marker gives Refused. Splices, raw strings,
    // digraphs, trigraphs, broken strings and a missing "}" give Unsure.
    const std::vector<Case> cases = {
        {"plain", " g(); }", NoLimit, Skim::Closed, 1, 6},
        {"nested", "{ {} }\n}", NoLimit, Skim::Closed, 2, 0},
        {"braces in a string", " s = \"}{\"; }", NoLimit, Skim::Closed, 1, 11},
        {"escaped quote in a string", " s = \"\\\"}\"; }", NoLimit, Skim::Closed, 1, 12},
        {"escaped backslash ends a string", " s = \"\\\\\"; }", NoLimit, Skim::Closed, 1, 11},
        {"brace characters", " c = '}'; d = '{'; e = '\\''; }", NoLimit, Skim::Closed, 1, 29},
        {"braces in comments", " // }\n /* { */ }", NoLimit, Skim::Closed, 2, 9},
        {"block comment over lines", " /* }\n\n*/ }", NoLimit, Skim::Closed, 3, 3},
        {"comment opener in a string", " s = \"/*\"; }", NoLimit, Skim::Closed, 1, 11},
        {"CR LF line ends", "\r\n g();\r\n}", NoLimit, Skim::Closed, 3, 0},
        {"lone CR line end", "\r}", NoLimit, Skim::Closed, 2, 0},
        {"before the limit", "\n}", 3, Skim::Closed, 2, 0},
        {"\"}\" on the limit line", "\n}", 2, Skim::Refused, 0, 0},
        {"line comment ending on the limit line", " // x\n}", 2, Skim::Refused, 0, 0},
        {"block comment reaching the limit line", " /*\n*/ }", 2, Skim::Refused, 0, 0},
        {"directive line", "\n#if A\n}\n#endif\n}", NoLimit, Skim::Refused, 0, 0},
        {"comment with a marker", " // keep: here\n}", NoLimit, Skim::Refused, 0, 0},
        {"line comment continued by a backslash", " // a \\\n } }", NoLimit, Skim::Unsure, 0, 0},
        {"string broken by its line end", " s = \"a\n\"; }", NoLimit, Skim::Unsure, 0, 0},
        {"string carried on by a backslash", " s = \"a\\\nb\"; }", NoLimit, Skim::Unsure, 0, 0},
        {"empty character literal", " c = ''; }", NoLimit, Skim::Unsure, 0, 0},
        {"unclosed block comment", " /* } ", NoLimit, Skim::Unsure, 0, 0},
        {"\"}\" missing", " { }", NoLimit, Skim::Unsure, 0, 0},
        {"raw string", " s = R\"(\")\"; }", NoLimit, Skim::Unsure, 0, 0},
        {"line splice", " x = 1\\\n2; }", NoLimit, Skim::Unsure, 0, 0},
        {"digraph brace", " if (a) <% b(); %> }", NoLimit, Skim::Unsure, 0, 0},
        {"trigraph brace", " if (a) ?\?< b(); ?\?> }", NoLimit, Skim::Unsure, 0, 0},
        {"digraph directive", "\n%:define X }", NoLimit, Skim::Unsure, 0, 0},
        {"\"}\" at the end of the input", " g();\n}", NoLimit, Skim::Closed, 2, 0},
    };
    const std::vector<std::string> markers{"keep:"};
    // 1000 is the length limit, large enough for every case here.
    const Cpp::BodySkimmer skimmer(markers, 1000);
    for (const Case& c : cases)
    {
        // The arguments are the text after "{", the line number where that text starts, and the
        // limit line.
        const Skim skim = skimmer.findClose(c.text, 1, c.limit);
        ASSERT_EQ(skim.outcome, c.outcome) << c.name;
        if (skim.outcome != Skim::Closed)
            continue;
        EXPECT_EQ(c.text[skim.at], '}') << c.name;
        EXPECT_EQ(skim.line, c.line) << c.name;
        // npos marks a "}" on the first line, whose column counts from the start of the text. For
        // example, "plain" has its "}" at index 6.
        const std::size_t lineStart = skim.lineStart == std::string::npos ? 0 : skim.lineStart;
        const int column = static_cast<int>(skim.at - lineStart);
        EXPECT_EQ(column, c.column) << c.name;
    }
}

TEST(BodySkimmer, GivesUpOnABodyLongerThanItsLimit)
{
    const std::vector<std::string> markers;
    const std::string text = std::string(100, ' ') + "}";
    // The text is 101 characters, 100 blanks then "}". A limit of 100 gives Unsure and 101 gives
    // Closed.
    EXPECT_EQ(Cpp::BodySkimmer(markers, 100).findClose(text, 1, NoLimit).outcome, Skim::Unsure);
    EXPECT_EQ(Cpp::BodySkimmer(markers, 101).findClose(text, 1, NoLimit).outcome, Skim::Closed);
}

// Over every "{" of the samples, with and without a limit line and a marker
// that comments hold: where the scan closes, the tokens close at the same
// "}"; where it refuses, reading the tokens stops before a "}" too.
TEST(BodySkimmer, AgreesWithTheTokensOverTheSamples)
{
    // "the" is a common word in comments, so the marker refusal comes up often across the samples.
    const std::vector<std::string> markers{"the"};
    const Cpp::BodySkimmer skimmer(markers, std::numeric_limits<std::size_t>::max());
    int closed = 0;
    for (const SampleSource& sample : sampleSources())
    {
        const std::string text = Pellam::withLfLineEnds(sample.text);
        std::vector<std::size_t> lineStarts{0, 0};
        for (std::size_t i = 0; i < text.size(); ++i)
        {
            if (text[i] == '\n')
                lineStarts.push_back(i + 1);
        }
        Cpp::Lexer lexer(text);
        std::vector<Trn::Token> tokens;
        for (Trn::Token token = lexer.nextToken(); token.kind() != Cpp::EndOfInput; token = lexer.nextToken())
            tokens.push_back(token);
        for (std::size_t open = 0; open < tokens.size(); ++open)
        {
            if (tokens[open].kind() != Cpp::LBrace)
                continue;
            // after is the end of "{", turned into an offset through lineStarts so the scan starts
            // just past the brace.
            const Base::Position after = tokens[open].end();
            const std::size_t from = lineStarts[static_cast<std::size_t>(after.line())] +
                                     static_cast<std::size_t>(after.column());
            // Each brace is scanned twice: without a limit, and with the limit two lines after the
            // brace so that refusals occur.
            for (const int limit : {NoLimit, after.line() + 2})
            {
                // The tokens' answer: the "}" that closes the body, or none.
                const Trn::Token* close = nullptr;
                // The token walk stops where the scan refuses: at a directive, a bad token, a
                // token ending on or past the limit, or a marked comment.
                int depth = 1;
                for (std::size_t i = open + 1; i < tokens.size() && close == nullptr; ++i)
                {
                    const Trn::Token& token = tokens[i];
                    const bool marked = (token.kind() == Cpp::LineComment || token.kind() == Cpp::BlockComment) &&
                                        std::string(token.text()).find("the") != std::string::npos;
                    if (token.kind() == Cpp::Directive || token.kind() == Cpp::BadToken ||
                        token.end().line() >= limit || marked)
                        break;
                    if (token.kind() == Cpp::LBrace)
                        ++depth;
                    else if (token.kind() == Cpp::RBrace && --depth == 0)
                        close = &token;
                }
                const Skim skim = skimmer.findClose(std::string_view(text).substr(from), after.line(), limit);
                const std::string where = std::string(sample.name) + " at " + std::to_string(after.line()) + ":" +
                                          std::to_string(after.column()) + " limit " + std::to_string(limit);
                // Unsure outcomes are not compared. Closed must land on the same "}" as the
                // tokens, and Refused must match a walk that found none.
                if (skim.outcome == Skim::Closed)
                {
                    ++closed;
                    ASSERT_NE(close, nullptr) << where;
                    const std::size_t at = from + skim.at;
                    const std::size_t lineStart = lineStarts[static_cast<std::size_t>(skim.line)];
                    // The scan's column counts from 0 and the token's from 1, hence the + 1.
                    EXPECT_EQ(Base::Position(skim.line, static_cast<int>(at - lineStart) + 1), close->start()) << where;
                }
                else if (skim.outcome == Skim::Refused)
                {
                    EXPECT_EQ(close, nullptr) << where;
                }
            }
        }
    }
    // This guards against the comparison passing without ever reaching a Closed case.
    EXPECT_GT(closed, 0);
}
