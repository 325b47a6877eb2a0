#include "Cpp_SyntaxNode.h"

#include "Cpp_NodeArena.h"

#include <cstdint>
#include <new>

namespace Cpp {

namespace {

// Where a node's memory came from is told by its address, so that a node
// costs no word of its own for it: the arena hands out addresses at
// Alignment boundaries, and a heap node is placed HeapOffset bytes into a
// block that operator new aligns as the arena does.
constexpr std::size_t HeapOffset = NodeArena::Alignment / 2;

static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= NodeArena::Alignment, "heap blocks start at an Alignment boundary");
static_assert(HeapOffset >= alignof(std::uint64_t) && HeapOffset >= alignof(void*),
              "a heap node stays aligned for its pointers, integers and strings");

bool isFromHeap(const void* node)
{
    return (reinterpret_cast<std::uintptr_t>(node) & HeapOffset) != 0;
}

} // namespace

void* SyntaxNode::operator new(std::size_t size)
{
    if (NodeArena* const arena = NodeArena::active())
        return arena->allocate(size);
    return static_cast<char*>(::operator new(HeapOffset + size)) + HeapOffset;
}

void SyntaxNode::operator delete(void* node, std::size_t) noexcept
{
    // A node of an arena leaves its memory to the arena.
    if (node != nullptr && isFromHeap(node))
        ::operator delete(static_cast<char*>(node) - HeapOffset);
}

} // namespace Cpp
