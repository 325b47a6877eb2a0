/*
 * Turns firstTokenDifference into a gtest result: success when no token differs, otherwise a
 * message with the token's index, both tokens and both whole texts.
 */
#include "TokenInvariant.h"

#include "CompilerTokens.h"

::testing::AssertionResult sameTokens(const std::string& input, const std::string& output)
{
    const std::optional<TokenDifference> difference = firstTokenDifference(input, output);
    if (!difference)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "token " << difference->index << " differs: input has "
                                         << difference->expected << ", output has " << difference->actual
                                         << "\ninput:  \"" << input << "\"\noutput: \"" << output << "\"";
}
