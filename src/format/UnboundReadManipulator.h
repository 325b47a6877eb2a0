#pragma once

#include "Trn_Exception.h"

// Raised when a ReadUpTo or ReadThrough is asked for text before it was
// applied to a stream: a fault of the calling code, not of the input.
class UnboundReadManipulator : public Trn::InvalidParameterException
{
public:
    UnboundReadManipulator() : Trn::Exception("A read manipulator was used without a stream.") {}
};
