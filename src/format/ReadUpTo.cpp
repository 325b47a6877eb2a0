/*
 * Binding works as in ReadThrough, by a copy that holds the stream. Extraction reads with
 * takeBefore, then drops the string's last character when putBackAtPosition has returned it to the
 * stream.
 */
#include "ReadUpTo.h"

#include "EngineText.h"
#include "Pellam_ITextDocStream.h"
#include "UnboundReadManipulator.h"

ReadUpTo operator>>(Pellam::ITextDocStream& in, const ReadUpTo& read)
{
    ReadUpTo bound = read;
    bound.in_ = &in;
    return bound;
}

Pellam::ITextDocStream& ReadUpTo::operator>>(std::string& text) const
{
    if (!in_)
        throw UnboundReadManipulator();
    text.clear();
    takeBefore(*in_, position_, &text);
    if (putBackAtPosition(*in_, position_, !text.empty()))
        text.pop_back();
    return *in_;
}
