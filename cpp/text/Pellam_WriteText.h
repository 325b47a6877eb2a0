#pragma once

#include <ios>
#include <ostream>
#include <string_view>

namespace Pellam {

// Whether out is in the state the passes keep their streams in: good, tied
// to nothing, not unit-buffered, no exceptions. Its sentry then does nothing.
inline bool isPlainStream(const std::ostream& out)
{
    return out.good() && out.tie() == nullptr && (out.flags() & std::ios_base::unitbuf) == 0 &&
           out.exceptions() == std::ios_base::goodbit;
}

// Writes text to out exactly as out << text would. The passes write tens of
// thousands of short pieces (the gap before a token, a token), and for each
// the stream's sentry and padding logic cost more than the write itself. A
// stream in the state the passes use (good, no padding, untied, not
// unit-buffered, no exceptions) takes the text straight into its buffer,
// failing as operator<< fails; any other stream goes through operator<<.
inline void writeText(std::ostream& out, std::string_view text)
{
    if (!isPlainStream(out) || out.width() != 0)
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

// Flushes out exactly as out.flush() would: the passes take the text of
// thousands of short-lived streams, and a plain stream needs no sentry.
inline void flushText(std::ostream& out)
{
    if (!isPlainStream(out) || out.rdbuf() == nullptr)
    {
        out.flush();
        return;
    }
    try
    {
        if (out.rdbuf()->pubsync() == -1)
            out.setstate(std::ios_base::badbit);
    }
    catch (...)
    {
        out.setstate(std::ios_base::badbit);
    }
}

} // namespace Pellam
