#pragma once

#include "Trn_Exception.h"

namespace Vantle {

// A property name that is empty or holds white space was given to a
// setter or to erase of a PropertySet.
class InvalidPropertyName : public Trn::Exception
{
public:
    InvalidPropertyName() : Trn::Exception("Invalid name for a Property.") {}
};

} // namespace Vantle
