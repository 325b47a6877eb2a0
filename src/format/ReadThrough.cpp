/*
 * Applying the manipulator to a stream returns a copy bound to that stream. Extraction then clears
 * the string and fills it with takeBefore, up to the stored position.
 */
#include "ReadThrough.h"

#include "EngineText.h"
#include "Pellam_ITextDocStream.h"
#include "UnboundReadManipulator.h"

ReadThrough operator>>(Pellam::ITextDocStream& in, const ReadThrough& read)
{
    ReadThrough bound = read;
    bound.in_ = &in;
    return bound;
}

Pellam::ITextDocStream& ReadThrough::operator>>(std::string& text) const
{
    if (!in_)
        throw UnboundReadManipulator();
    text.clear();
    takeBefore(*in_, position_, &text);
    return *in_;
}
