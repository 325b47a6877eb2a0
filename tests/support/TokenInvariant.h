#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The invariant every formatting pass keeps: only the white space between
// tokens changes. A comment or a preprocessor line that spans lines may have
// the leading white space of its continuation lines laid out anew (a pass
// re-bases them on the column where the first line now starts), so those
// tokens are compared with the white space after each line end removed. The
// output's white-space conversion (CONVERT_WS) may turn tabs in comments and
// preprocessor lines into blanks or blanks into tabs: a run of blanks that
// holds a tab on either side matches any run of blanks.
//
//     EXPECT_TRUE(sameTokens(input, output));

struct LexedToken
{
    int kind;
    std::string text;
};

// Every token of text in order, end of input excluded, each multi-line
// comment or directive with its continuation lines' leading white space
// removed.
std::vector<LexedToken> lexedTokens(const std::string& text);

// Success when both texts lex to the same kinds and texts (comments and
// directives up to tab conversion); otherwise a failure naming the first
// token that differs.
::testing::AssertionResult sameTokens(const std::string& input, const std::string& output);
