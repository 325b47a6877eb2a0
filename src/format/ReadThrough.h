#pragma once

#include "Position.h"

#include <string>

namespace Pellam {
class ITextDocStream;
}

// Reads the input through a position: everything up to and including the
// character that ends at it, so reading through a node's end takes the
// node's last character.
//     in >> ReadThrough(node.getEnd()) >> text;
// Applying the manipulator to a stream binds it; extracting a string then
// clears the string and appends characters while the stream's position is
// before the position. The stream's state bits are only ever added to: the
// end of the input met first leaves it failed.
class ReadThrough
{
public:
    explicit ReadThrough(const Base::Position& position) : position_(position) {}

    // Throws UnboundReadManipulator when the manipulator was never
    // applied to a stream.
    Pellam::ITextDocStream& operator>>(std::string& text) const;

private:
    friend ReadThrough operator>>(Pellam::ITextDocStream& in, const ReadThrough& read);

    Pellam::ITextDocStream* in_ = nullptr;
    Base::Position position_;
};

ReadThrough operator>>(Pellam::ITextDocStream& in, const ReadThrough& read);
