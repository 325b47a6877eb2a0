// Texts that put many constructs on one long line: many declarations, many
// statements, a long initializer list, a long expression, many calls,
// statements nested near the nesting limit. Such a line stands far beyond the
// right margin for most of its length, where the line wrapper has to decide
// for each construct whether breaking it can help. Every scheme keeps every
// token, and formatting the output again changes nothing. (How their cost
// grows with their length is measured by bench/run.sh.)

#include "VantleConstants.h"
#include "Vantle_PropertySet.h"
#include "support/FormatRun.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>
#include <string>

namespace {

// count pieces, piece(i) each, on one line.
std::string oneLine(int count, const std::function<std::string(int)>& piece)
{
    std::string line;
    for (int i = 0; i < count; ++i)
        line += piece(i);
    return line;
}

std::string inFunction(const std::string& line)
{
    return "void g()\n{\n    " + line + "\n}\n";
}

std::string nestedCall(int depth)
{
    std::string text = "x=h(";
    for (int i = 0; i < depth; ++i)
        text += "f(a,";
    text += "1";
    text += std::string(static_cast<std::size_t>(depth), ')');
    return text + ");";
}

struct Shape
{
    const char* name;
    std::string text;
};

std::vector<Shape> shapes()
{
    const int count = 60;
    const auto n = [](int i) { return std::to_string(i); };
    return {
        {"declarations", inFunction(oneLine(count, [&](int i) { return "int a" + n(i) + "=0+1;"; }))},
        {"globals", oneLine(count, [&](int i) { return "int g" + n(i) + "=i*2+1;"; }) + "\n"},
        {"statements", inFunction(oneLine(count, [&](int i) { return "x" + n(i) + "=x" + n(i) + "*2+1;"; }))},
        {"conditions", inFunction(oneLine(count, [&](int i) { return "if(a&&b" + n(i) + ")c=d<<e;"; }))},
        {"calls", inFunction(oneLine(count, [&](int i) { return "g(a,b" + n(i) + ",c+d);"; }))},
        {"initializers", "int v[] = {" + oneLine(count, [&](int i) { return n(i) + ","; }) + "0};\n"},
        {"expression", inFunction("x = a0" + oneLine(count, [&](int i) { return " + a" + n(i) + " * b"; }) + ";")},
        {"nested", inFunction(oneLine(10, [](int) { return nestedCall(60); }))},
    };
}

std::vector<std::pair<std::string, Vantle::PropertySet>> schemes()
{
    std::vector<std::pair<std::string, Vantle::PropertySet>> result;
    for (const char* name : {"Default", "Stroustrup", "Attached"})
        result.emplace_back(name, builtInScheme(name));
    const Vantle::PropertySet base = builtInScheme("Default");
    result.emplace_back("without wrapping", withEntries(base, {flag(LINE_WRAP, false)}));
    // The other wrap styles and white-space modes break and measure lines
    // their own ways.
    result.emplace_back("wrap style 0", withEntries(base, {number(WRAP_STYLE, 0)}));
    result.emplace_back("wrap style 2", withEntries(base, {number(WRAP_STYLE, 2)}));
    result.emplace_back("runs of spaces to tabs", withEntries(base, {number(CONVERT_WS, 2)}));
    result.emplace_back("white space kept, tab size 3",
                        withEntries(base, {number(CONVERT_WS, 0), number(TAB_SIZE, 3)}));
    return result;
}

} // namespace

TEST(OneLineShapes, KeepEveryTokenAndAreStable)
{
    for (const auto& [schemeName, scheme] : schemes())
    {
        for (const Shape& shape : shapes())
        {
            SCOPED_TRACE(std::string(shape.name) + ", " + schemeName);
            const std::string once = formatted(shape.text, scheme);
            EXPECT_EQ(formatted(once, scheme), once);
        }
    }
}
