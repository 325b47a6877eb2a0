// A function head whose line overflows the margin only by what follows its
// last parameter (the closing ")", " const", " = 0", ";", or the brace a
// scheme puts behind the head) is wrapped: a line fits when its last
// character stands at or before RIGHT_MARGIN, so the margin at which the
// head is wrapped and the one at which it is left alone lie one column
// apart, at the head line's last character.

#include "VantleConstants.h"
#include "Vantle_PropertySet.h"
#include "support/FormatRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Head
{
    const char* name;
    std::string source;
    // A piece of the head's line, which names it in the output.
    std::string marker;
};

void PrintTo(const Head& head, std::ostream* out)
{
    *out << head.name;
}

const Head heads[] = {
    {"ClosingParenthesis", "void configureGauge(int alphaValue, int betaValue, int gammaValue)\n{\n}\n",
     "configureGauge("},
    {"Const", "int Gauge::measure(int alphaValue, int betaValue, int gammaValue) const\n{\n    return 0;\n}\n",
     "Gauge::measure("},
    {"Semicolon", "void configureGauge(int alphaValue, int betaValue, int gammaValue);\n", "configureGauge("},
    {"PureSpecifier",
     "class Shape\n{\npublic:\n    virtual double area(int alphaValue, int betaValue, int gammaValue) = 0;\n};\n",
     "area("},
};

Vantle::PropertySet builtInScheme(const std::string& name, bool lineWrap, int margin)
{
    std::ifstream in(std::string(QF_DATA_DIR) + "/schemes/" + name + ".qfs", std::ios::binary);
    Vantle::PropertySet scheme;
    scheme.read(in);
    EXPECT_FALSE(in.fail()) << name;
    return withEntries(scheme, {flag(LINE_WRAP, lineWrap), number(RIGHT_MARGIN, margin)});
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The line of text that holds marker.
std::string lineHolding(const std::string& text, const std::string& marker)
{
    for (const std::string& line : linesOf(text))
        if (line.find(marker) != std::string::npos)
            return line;
    return std::string();
}

class FunctionHeadMargin : public ::testing::TestWithParam<std::tuple<Head, const char*>>
{
};

TEST_P(FunctionHeadMargin, WrappedWhenItsLastCharacterPassesTheMargin)
{
    const Head& head = std::get<0>(GetParam());
    const char* scheme = std::get<1>(GetParam());
    // The head as the scheme lays it out, unwrapped: its line ends at
    // column width; the last parameter ends tail characters before that.
    const std::string laidOut = formatted(head.source, builtInScheme(scheme, false, 100));
    const std::string line = lineHolding(laidOut, head.marker);
    ASSERT_FALSE(line.empty()) << laidOut;
    const int width = static_cast<int>(line.size());
    const int tail = width - static_cast<int>(line.rfind("Value") + 5);

    // The margin at the line's last character: nothing to wrap.
    EXPECT_EQ(formatted(head.source, builtInScheme(scheme, true, width)), laidOut);
    // One column less, and down to the column of the last parameter's end:
    // the parameters are wrapped, and every line fits.
    for (int margin = width - 1; margin >= width - tail; --margin)
    {
        const std::string wrapped = formatted(head.source, builtInScheme(scheme, true, margin));
        EXPECT_NE(wrapped, laidOut) << "margin " << margin;
        for (const std::string& out : linesOf(wrapped))
            EXPECT_LE(static_cast<int>(out.size()), margin) << "margin " << margin << ": " << out;
        EXPECT_EQ(formatted(wrapped, builtInScheme(scheme, true, margin)), wrapped) << "margin " << margin;
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltInSchemes, FunctionHeadMargin,
                         ::testing::Combine(::testing::ValuesIn(heads),
                                            ::testing::Values("Default", "Stroustrup", "Attached")),
                         [](const ::testing::TestParamInfo<FunctionHeadMargin::ParamType>& instance) {
                             return std::string(std::get<0>(instance.param).name) + std::get<1>(instance.param);
                         });

} // namespace
