#include "Vantle_ExprTokenList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What the formatter reads from a list: each token with its closers, and the
// nesting depth.
std::string describe(const Vantle::ExprTokenList& list)
{
    std::string seen;
    for (int i = 0; i < list.size(); ++i)
        seen += std::string(list.at(i).text()) + "/" + std::to_string(list.closerOf(i)) + "/" +
                std::to_string(list.templateCloserOf(i)) + (list.closesTemplateList(i) ? "t " : " ");
    return seen + "depth " + std::to_string(list.deepestNesting()) + " end " +
           std::to_string(list.end().start().line()) + ":" + std::to_string(list.end().start().column());
}

} // namespace

// A list restarted over another text (as the formatter's pool does) reads
// exactly as one built from that text, whatever the earlier text held.
TEST(ExprTokenList, ARestartedListReadsAsANewOne)
{
    const std::string texts[] = {"f(a[1], {b}) < c", "std::map<int, std::vector<T>> m", "", "g((x", "a\n  + b"};
    for (const std::string& earlier : texts)
        for (const std::string& later : texts)
        {
            Vantle::ExprTokenList reused(earlier);
            reused.restart(later);
            EXPECT_EQ(describe(reused), describe(Vantle::ExprTokenList(later))) << earlier << " then " << later;
        }
}
