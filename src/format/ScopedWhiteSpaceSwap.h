#pragma once

#include "WhiteSpaceValue.h"

#include <utility>

// Exchanges two white-space values (flag and text) for one scope and
// exchanges them back when it ends, also when an exception passes. A pass
// sets a member value for a scope by swapping it with a local that holds the
// wanted value, as ScopedSwap does for flags.
class ScopedWhiteSpaceSwap
{
public:
    ScopedWhiteSpaceSwap(WhiteSpaceValue& first, WhiteSpaceValue& second) : first_(&first), second_(&second)
    {
        std::swap(first, second);
    }
    ~ScopedWhiteSpaceSwap() { std::swap(*first_, *second_); }

    ScopedWhiteSpaceSwap(const ScopedWhiteSpaceSwap&) = delete;
    ScopedWhiteSpaceSwap& operator=(const ScopedWhiteSpaceSwap&) = delete;

private:
    WhiteSpaceValue* first_;
    WhiteSpaceValue* second_;
};
