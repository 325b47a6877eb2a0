/*
 * Checks that LineStarts records offset 0 and the offset just past each line feed, case by case
 * against expected tables.
 */
#include "Vantle_LineStarts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Copies each entry from index 0 to size() - 1 into a vector, so a whole list compares in one
// EXPECT_EQ.
std::vector<std::size_t> startsOf(const std::string& text)
{
    const Vantle::LineStarts starts(text);
    std::vector<std::size_t> offsets;
    for (std::size_t line = 0; line < starts.size(); ++line)
        offsets.push_back(starts[line]);
    return offsets;
}

TEST(LineStartsTest, EveryLineFeedStartsALine)
{
    const struct
    {
        std::string text;
        std::vector<std::size_t> starts;
    } cases[] = {
        {"", {0}},
        {"int x;", {0}},
        {"int x;\n", {0, 7}},
        {"a\n\nbc\nd", {0, 2, 3, 6}},
        {"\n\n", {0, 1, 2}},
        // Only a line feed ends a line: a carriage return stays in it.
        {"a\r\nb\rc", {0, 3}},
    };
    // The streamed text names the failing case.
    for (const auto& c : cases)
        EXPECT_EQ(startsOf(c.text), c.starts) << c.text;
}

} // namespace
