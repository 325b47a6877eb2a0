/*
 * Turns firstDifferingLine into a gtest assertion, with its description as the failure message.
 */
#include "LineDifference.h"

#include "FirstDifferingLine.h"

::testing::AssertionResult sameLines(const std::string& expected, const std::string& actual)
{
    if (const std::optional<DifferingLine> difference = firstDifferingLine(expected, actual))
        return ::testing::AssertionFailure() << describe(*difference);
    return ::testing::AssertionSuccess();
}
