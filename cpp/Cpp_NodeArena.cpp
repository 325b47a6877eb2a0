#include "Cpp_NodeArena.h"

#include <cstdint>

namespace Cpp {

namespace {

thread_local NodeArena* activeArena = nullptr;

std::size_t roundedUp(std::size_t size)
{
    return (size + NodeArena::Alignment - 1) & ~(NodeArena::Alignment - 1);
}

} // namespace

void* NodeArena::allocate(std::size_t size)
{
    // Texts between nodes leave the next place at any boundary.
    const auto address = reinterpret_cast<std::uintptr_t>(next_);
    const std::size_t padding = roundedUp(address) - address;
    if (static_cast<std::size_t>(end_ - next_) >= padding)
        next_ += padding;
    return take(roundedUp(size));
}

char* NodeArena::allocateChars(std::size_t size)
{
    return take(size);
}

char* NodeArena::take(std::size_t size)
{
    if (static_cast<std::size_t>(end_ - next_) < size)
    {
        // A request larger than a block (a long text) gets a block of its own.
        const std::size_t blockSize = size > BlockSize ? size : BlockSize;
        blocks_.emplace_back(new char[blockSize]);
        next_ = blocks_.back().get();
        end_ = next_ + blockSize;
    }
    char* const place = next_;
    next_ += size;
    return place;
}

NodeArena::Scope::Scope(NodeArena& arena) : previous_(activeArena)
{
    activeArena = &arena;
}

NodeArena::Scope::~Scope()
{
    activeArena = previous_;
}

NodeArena* NodeArena::active()
{
    return activeArena;
}

} // namespace Cpp
