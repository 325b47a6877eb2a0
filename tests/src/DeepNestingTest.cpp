// Expressions whose brackets nest deeper than the engine lays out
// (NestingLimit.h): such a text is copied as it stands, as a whole, by the
// expression formatter and by the line wrapper, so that neither holds a copy
// of it per level. At the limit the text is still laid out.

#include "NestingLimit.h"
#include "VantleConstants.h"
#include "Vantle_PropertySet.h"
#include "support/FormatRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

Vantle::PropertySet defaultScheme(bool lineWrap)
{
    std::ifstream in(std::string(QF_DATA_DIR) + "/schemes/Default.qfs", std::ios::binary);
    Vantle::PropertySet scheme;
    scheme.read(in);
    EXPECT_FALSE(in.fail());
    return withEntries(scheme, {flag(LINE_WRAP, lineWrap)});
}

// An assignment whose right side nests depth groups around "a+b", each
// group opened by open and closed by close.
std::string nested(int depth, const std::string& open, const std::string& close)
{
    std::string text;
    text.reserve(static_cast<std::size_t>(depth) * (open.size() + close.size()) + 16);
    for (int i = 0; i < depth; ++i)
        text += open;
    text += "a+b";
    for (int i = 0; i < depth; ++i)
        text += close;
    return "x=" + text + "+c;";
}

std::string inFunction(const std::string& statement)
{
    return "void g()\n{\n    " + statement + "\n}\n";
}

} // namespace

TEST(DeepNesting, AtTheLimitTheTextIsLaidOutAndOneLevelDeeperItStaysAsItIs)
{
    for (const bool lineWrap : {false, true})
    {
        const Vantle::PropertySet scheme = defaultScheme(lineWrap);
        const std::string atLimit = formatted(inFunction(nested(maxLaidOutNesting, "(", ")")), scheme);
        EXPECT_NE(atLimit.find("    x = ("), std::string::npos) << atLimit;
        EXPECT_NE(atLimit.find("+ c;"), std::string::npos) << atLimit;
        const std::string deeper = inFunction(nested(maxLaidOutNesting + 1, "(", ")"));
        EXPECT_EQ(formatted(deeper, scheme), deeper) << "line wrap " << lineWrap;
    }
}

// A hundred thousand levels on one line, of parentheses, of calls and of
// braces in an initializer: each run finishes, keeps every token (formatted
// checks that) and leaves the deep text as it stands, so that formatting the
// output again changes nothing.
TEST(DeepNesting, AHundredThousandLevelsOnOneLineStayAsTheyAre)
{
    const int depth = 100000;
    const std::string parentheses = inFunction(nested(depth, "(", ")"));
    EXPECT_EQ(formatted(parentheses, defaultScheme(false)), parentheses);
    const Vantle::PropertySet scheme = defaultScheme(true);
    EXPECT_EQ(formatted(parentheses, scheme), parentheses);
    const std::string calls = inFunction(nested(depth, "f(", ")"));
    EXPECT_EQ(formatted(calls, scheme), calls);

    const std::string initializer = std::string(depth, '{') + "1, 2" + std::string(depth, '}') + ";\n";
    const std::string once = formatted("int table[] = " + initializer, scheme);
    EXPECT_NE(once.find("= " + initializer), std::string::npos);
    EXPECT_EQ(formatted(once, scheme), once);
}
