#pragma once

#include <string_view>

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
    explicit Verbatim(std::string_view text) : text_(text) {}

    std::string_view text() const { return text_; }

private:
    std::string_view text_;
};

// Writes verbatim.text() in the stream's verbatim layout (see
// Pellam::TextLayout); the stream's layout is restored afterwards, also when
// the write throws.
Pellam::OIndentStream& operator<<(Pellam::OIndentStream& out, const Verbatim& verbatim);
