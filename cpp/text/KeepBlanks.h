#pragma once

#include <string>

namespace Pellam {
class OIndentStream;
}

// A manipulator that writes a text with its leading blanks kept: every line
// of it comes out after the stream's current indent with its own blanks.
//     out << KeepBlanks(text);
// It refers to the text, which must outlive the expression that writes it.
class KeepBlanks
{
public:
    explicit KeepBlanks(const std::string& text) : text_(&text) {}

    const std::string& text() const { return *text_; }

private:
    const std::string* text_;
};

// Writes blanks.text() with the keep-leading-blanks flag set for the
// duration of the write; the flag is restored afterwards, also when the
// write throws.
Pellam::OIndentStream& operator<<(Pellam::OIndentStream& out, const KeepBlanks& blanks);
