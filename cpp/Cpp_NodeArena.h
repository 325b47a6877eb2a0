#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Cpp {

// The memory of the nodes of one parsed tree, taken from the heap in large
// blocks and given back all at once when the arena goes. A parse makes tens
// of thousands of small nodes; from an arena each costs a pointer step to
// make and nothing to free, and no heap bookkeeping per node.
//
// While a Scope lives, every syntax node made on its thread comes from its
// arena (Cpp::SyntaxNode's operator new asks active()), and so do the
// characters of every long node text made then (Cpp::NodeText); deleting
// such a node runs its destructor and leaves its memory to the arena. The
// arena must therefore outlive every node made in it: Cpp::RootNode holds
// the arena of its tree.
class NodeArena
{
public:
    NodeArena() = default;
    NodeArena(const NodeArena&) = delete;
    NodeArena& operator=(const NodeArena&) = delete;

    // size bytes at an Alignment boundary, which suits the pointers,
    // integers and strings that nodes are made of.
    void* allocate(std::size_t size);

    // size bytes for characters, at any boundary: the texts of the nodes.
    char* allocateChars(std::size_t size);

    // Makes arena the one that new nodes come from on this thread, until the
    // scope ends (the one active before is active again then).
    class Scope
    {
    public:
        explicit Scope(NodeArena& arena);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        NodeArena* previous_;
    };

    // The arena of the innermost live scope on this thread; null outside one.
    static NodeArena* active();

    static constexpr std::size_t Alignment = 8;

private:
    static constexpr std::size_t BlockSize = 64 * 1024;

    // size bytes from the current block, or from a new one when they do
    // not fit.
    char* take(std::size_t size);

    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;
    char* end_ = nullptr;
};

} // namespace Cpp
