/*
 * Gives the arena a fresh block when the current one can't serve a request, and sets and restores
 * the thread's active arena as scopes open and close.
 */
#include "Cpp_NodeArena.h"

namespace Cpp {

char* NodeArena::takeFromNewBlock(std::size_t size, bool chars)
{
    if (size > BlockSize)
    {
        blocks_.emplace_back(new char[size]);
        return blocks_.back().get();
    }
    blocks_.emplace_back(new char[BlockSize]);
    blockStart_ = blocks_.back().get();
    next_ = blockStart_;
    end_ = next_ + BlockSize;
    // Now the request fits, because size is at most BlockSize and the block is empty.
    return chars ? allocateChars(size) : static_cast<char*>(allocate(size));
}

NodeArena::Scope::Scope(NodeArena& arena) : previous_(active_)
{
    active_ = &arena;
}

NodeArena::Scope::~Scope()
{
    active_ = previous_;
}

} // namespace Cpp
