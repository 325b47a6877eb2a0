#include "Cpp_SyntaxNode.h"

#include "Cpp_NodeArena.h"

#include <cstdint>
#include <new>

namespace Cpp {

namespace {

// Each node is preceded by a word that says where its memory came from.
constexpr std::size_t HeaderSize = NodeArena::Alignment;
enum Origin : std::uint64_t
{
    FromHeap = 0,
    FromArena = 1
};

static_assert(HeaderSize >= sizeof(std::uint64_t), "the header holds the origin");

} // namespace

void* SyntaxNode::operator new(std::size_t size)
{
    NodeArena* const arena = NodeArena::active();
    char* const block =
        static_cast<char*>(arena ? arena->allocate(HeaderSize + size) : ::operator new(HeaderSize + size));
    *reinterpret_cast<std::uint64_t*>(block) = arena ? FromArena : FromHeap;
    return block + HeaderSize;
}

void SyntaxNode::operator delete(void* node, std::size_t) noexcept
{
    if (node == nullptr)
        return;
    char* const block = static_cast<char*>(node) - HeaderSize;
    // A node of an arena leaves its memory to the arena.
    if (*reinterpret_cast<const std::uint64_t*>(block) == FromHeap)
        ::operator delete(block);
}

} // namespace Cpp
