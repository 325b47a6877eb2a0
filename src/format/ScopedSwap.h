#pragma once

#include <utility>

// Exchanges two values for one scope and exchanges them back when it ends. A
// pass sets a member for a scope by swapping it with a local that holds the
// wanted value:
//     bool inside = true;
//     ScopedSwap scope(inClassBody, inside);
template <class T>
class ScopedSwap
{
public:
    ScopedSwap(T& first, T& second) : first_(&first), second_(&second) { std::swap(first, second); }
    ~ScopedSwap() { std::swap(*first_, *second_); }

    ScopedSwap(const ScopedSwap&) = delete;
    ScopedSwap& operator=(const ScopedSwap&) = delete;

private:
    T* first_;
    T* second_;
};
