#pragma once

#include <optional>
#include <string>

// The first line where two texts differ, for messages that show one line
// instead of two whole texts. Free of the test framework, so that the fuzz
// target, which shares this file, can say where a second run differs.
struct DifferingLine
{
    long number;                   // from 1
    std::string::size_type column; // of its first differing byte, from 1
    std::string expected;          // that line of expected with its line end; empty at the end of the text
    std::string actual;            // the line of actual that starts at the same offset
};

// None when the texts are the same byte for byte.
std::optional<DifferingLine> firstDifferingLine(const std::string& expected, const std::string& actual);

// "line N differs from column C:", then both lines, each with its line end
// and other control characters as escapes (so a CR or a TAB shows).
std::string describe(const DifferingLine& difference);
