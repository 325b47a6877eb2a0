#pragma once

#include <ios>

namespace Pellam {

// Gives a stream that is used again the state and formatting of a stream
// just built: good, no exceptions, default flags, width, precision and
// fill, tied to nothing. Its buffer and locale stay.
inline void resetStreamState(std::ios& stream)
{
    stream.exceptions(std::ios_base::goodbit);
    stream.clear();
    stream.flags(std::ios_base::skipws | std::ios_base::dec);
    stream.width(0);
    stream.precision(6);
    stream.fill(' ');
    stream.tie(nullptr);
}

} // namespace Pellam
