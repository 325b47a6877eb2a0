#pragma once

#include <string>

namespace Pellam {
class OIndentStream;
}

// A manipulator that writes a text exactly as it stands: no indent string in
// front of its lines and no leading blanks dropped. The stream's white-space
// mode still converts it. It refers to the text, which must outlive the
// expression that writes it.
//     out << Verbatim(text);
class Verbatim
{
public:
    explicit Verbatim(const std::string& text) : text_(&text) {}

    const std::string& text() const { return *text_; }

private:
    const std::string* text_;
};

// Writes verbatim.text() with the stream's indent string empty and its
// keep-leading-blanks flag set; both are restored afterwards, also when the
// write throws.
Pellam::OIndentStream& operator<<(Pellam::OIndentStream& out, const Verbatim& verbatim);
