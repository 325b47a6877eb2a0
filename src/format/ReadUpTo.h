#pragma once

#include "Position.h"

#include <string>

namespace Pellam {
class ITextDocStream;
}

// Reads the input up to a position: everything before the character that
// ends at it, so reading up to a node's start takes what stands before the
// node's first character.
//     in >> ReadUpTo(node.getStart()) >> text;
// Applying the manipulator to a stream binds it; extracting a string then
// clears the string, appends characters while the stream's position is
// before the position, and, when it read something and stands exactly at the
// position, puts the last character back. The stream's state bits are only
// ever added to: the end of the input met first leaves it failed, and so
// does a put-back that fails.
class ReadUpTo
{
public:
    explicit ReadUpTo(const Base::Position& position) : position_(position) {}

    // Throws UnboundReadManipulator when the manipulator was never
    // applied to a stream.
    Pellam::ITextDocStream& operator>>(std::string& text) const;

private:
    friend ReadUpTo operator>>(Pellam::ITextDocStream& in, const ReadUpTo& read);

    Pellam::ITextDocStream* in_ = nullptr;
    Base::Position position_;
};

ReadUpTo operator>>(Pellam::ITextDocStream& in, const ReadUpTo& read);
