#pragma once

#include <utility>

// Exchanges two flags for one scope and exchanges them back when it ends. A
// pass sets a member flag for a scope by swapping it with a local that holds
// the wanted value:
//     bool inside = true;
//     ScopedSwap scope(inClassBody, inside);
class ScopedSwap
{
public:
    ScopedSwap(bool& first, bool& second) : first_(&first), second_(&second) { std::swap(first, second); }
    ~ScopedSwap() { std::swap(*first_, *second_); }

    ScopedSwap(const ScopedSwap&) = delete;
    ScopedSwap& operator=(const ScopedSwap&) = delete;

private:
    bool* first_;
    bool* second_;
};
