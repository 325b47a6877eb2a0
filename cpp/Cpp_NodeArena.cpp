#include "Cpp_NodeArena.h"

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
    size = roundedUp(size);
    if (static_cast<std::size_t>(end_ - next_) < size)
    {
        // A node larger than a block (none is) gets a block of its own.
        const std::size_t blockSize = size > BlockSize ? size : BlockSize;
        blocks_.emplace_back(new char[blockSize]);
        next_ = blocks_.back().get();
        end_ = next_ + blockSize;
    }
    void* const place = next_;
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
