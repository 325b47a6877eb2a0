#pragma once

#include <gtest/gtest.h>

#include <string>

// The invariant every formatting pass keeps: only the white space between
// tokens changes. The tokens are those a compiler reads (CompilerTokens.h),
// found by a lexer of the tests' own, so that a fault the product's lexer
// shares with a pass (a raw string taken apart, a token split or joined at
// a line splice, a digraph or trigraph pulled apart) is seen. A comment or a
// preprocessor line that spans lines may have the leading white space of
// its continuation lines laid out anew, and the output's white-space
// conversion (CONVERT_WS) may turn TABs in them into blanks or blanks into
// TABs (see firstTokenDifference).
//
//     EXPECT_TRUE(sameTokens(input, output));

// Success when both texts have the same tokens; otherwise a failure naming
// the first token that differs.
::testing::AssertionResult sameTokens(const std::string& input, const std::string& output);
