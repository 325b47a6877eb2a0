#pragma once

#include <ios>
#include <ostream>
#include <string_view>

namespace Pellam {

// Writes text to out exactly as out << text would. The passes write tens of
// thousands of short pieces (the gap before a token, a token), and for each
// the stream's sentry and padding logic cost more than the write itself. A
// stream in the state the passes use (good, no padding, untied, not
// unit-buffered, no exceptions) takes the text straight into its buffer,
// failing as operator<< fails; any other stream goes through operator<<.
inline void writeText(std::ostream& out, std::string_view text)
{
    const bool plain = out.good() && out.width() == 0 && out.tie() == nullptr &&
                       (out.flags() & std::ios_base::unitbuf) == 0 && out.exceptions() == std::ios_base::goodbit;
    if (!plain)
    {
        out << text;
        return;
    }
    try
    {
        const auto size = static_cast<std::streamsize>(text.size());
        if (out.rdbuf()->sputn(text.data(), size) != size)
            out.setstate(std::ios_base::badbit);
    }
    catch (...)
    {
        // As operator<< does: a buffer that throws leaves the stream bad.
        out.setstate(std::ios_base::badbit);
    }
}

} // namespace Pellam
