#pragma once

#include <ostream>

namespace Pellam {

// A plain output stream over a text buffer (an OTextDocBuf or a buffer
// derived from it); it holds nothing of its own.
class OTextDocStream : public std::ostream
{
public:
    explicit OTextDocStream(std::streambuf* buffer) : std::ostream(buffer) {}
};

} // namespace Pellam
