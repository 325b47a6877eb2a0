#pragma once

#include "Trn_Exception.h"

namespace Cpp {

// Thrown when a keyword node is given a token kind that is no keyword.
class InvalidKeyword : public Trn::Exception
{
public:
    InvalidKeyword() : Trn::Exception("Not a keyword") {}
};

// Thrown when an identifier node is given an empty name.
class InvalidId : public Trn::Exception
{
public:
    InvalidId() : Trn::Exception("Invalid name for an Identifier") {}
};

} // namespace Cpp
