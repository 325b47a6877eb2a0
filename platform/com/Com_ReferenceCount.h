#pragma once

#include <atomic>

namespace Com
{

// The reference count of one component object, for its AddRef and Release.
// A new object starts at 0: whoever creates it takes the first reference
// (a class factory through QueryInterface).
class ReferenceCount
{
public:
    unsigned long increment() { return ++count_; }
    // The count after the release; the object deletes itself at 0.
    unsigned long decrement() { return --count_; }
    unsigned long value() const { return count_; }

private:
    std::atomic<unsigned long> count_{0};
};

} // namespace Com
