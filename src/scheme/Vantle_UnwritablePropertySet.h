#pragma once

#include "Trn_Exception.h"

#include <string>

namespace Vantle {

// A scheme holds a text that its file cannot keep: a name with a line break
// or a NUL, a key or a value with a NUL. Writing it would give a file that
// reads back as another scheme or not at all, so it is refused before
// anything is written. The message says which text is at fault.
class UnwritablePropertySet : public Trn::Exception
{
public:
    explicit UnwritablePropertySet(const std::string& message) : Trn::Exception(message) {}
};

} // namespace Vantle
