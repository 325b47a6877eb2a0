#include "FirstDifferingLine.h"

#include "StringUtil.h"

#include <algorithm>

namespace {

// The line of text that starts at start, with its line end; empty when the
// text ends there.
std::string lineFrom(const std::string& text, std::string::size_type start)
{
    if (start >= text.size())
        return std::string();
    const std::string::size_type end = text.find('\n', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
}

std::string shown(std::string line)
{
    if (line.empty())
        return "(end of text)";
    Base::escape(line);
    return "\"" + line + "\"";
}

} // namespace

std::optional<DifferingLine> firstDifferingLine(const std::string& expected, const std::string& actual)
{
    const auto mismatch = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    if (mismatch.first == expected.end() && mismatch.second == actual.end())
        return std::nullopt;
    // Both texts are the same up to offset, so the line starts there too.
    const std::string::size_type offset = static_cast<std::string::size_type>(mismatch.first - expected.begin());
    const std::string::size_type lastLineEnd = offset == 0 ? std::string::npos : expected.rfind('\n', offset - 1);
    const std::string::size_type lineStart = lastLineEnd == std::string::npos ? 0 : lastLineEnd + 1;
    return DifferingLine{1 + std::count(expected.begin(), expected.begin() + lineStart, '\n'),
                         offset - lineStart + 1, lineFrom(expected, lineStart), lineFrom(actual, lineStart)};
}

std::string describe(const DifferingLine& difference)
{
    return "line " + std::to_string(difference.number) + " differs from column " + std::to_string(difference.column)
           + ":\n  expected: " + shown(difference.expected) + "\n  actual:   " + shown(difference.actual);
}
