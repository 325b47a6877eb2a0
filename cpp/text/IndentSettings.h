#pragma once

#include <string>

namespace Pellam {
class OIndentStream;
}

// A snapshot of an output stream's layout: its indent string, keep-leading-
// blanks flag, white-space mode and tab size, and the line and column where
// its next character will stand. A piece of text laid out apart from the main
// output (an expression, a wrapped line) is written to an OIndentStream built
// from such a snapshot, so that it comes out exactly as it would at that
// place of the main output.
class IndentSettings
{
public:
    // A tab size below 1 is stored as 1; an unknown mode throws
    // Pellam::InvalidWhiteSpaceMode.
    IndentSettings(const std::string& indent, bool keepLeadingBlanks, int mode, int tabSize, int line, int column);
    explicit IndentSettings(const Pellam::OIndentStream& out);

    const std::string& indent() const { return indent_; }
    bool keepLeadingBlanks() const { return keepLeadingBlanks_; }
    int mode() const { return mode_; }
    int tabSize() const { return tabSize_; }
    int line() const { return line_; }
    int column() const { return column_; }

private:
    std::string indent_;
    bool keepLeadingBlanks_;
    int mode_;
    int tabSize_;
    int line_;
    int column_;
};
