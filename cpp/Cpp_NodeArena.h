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
    // integers and strings that nodes are made of. Inline: a parse makes a
    // node at every step, and the common case is a compare and an add.
    void* allocate(std::size_t size)
    {
        size = (size + Alignment - 1) & ~(Alignment - 1);
        if (static_cast<std::size_t>(end_ - next_) < size)
            return takeFromNewBlock(size, false);
        char* const place = next_;
        next_ += size;
        return place;
    }

    // size bytes for characters, at any boundary: the texts of the nodes.
    char* allocateChars(std::size_t size)
    {
        if (static_cast<std::size_t>(end_ - next_) < size)
            return takeFromNewBlock(size, true);
        end_ -= size;
        return end_;
    }

    // Whether place lies in the part of the current block taken so far: an
    // object there was made in this arena lately and goes with it.
    bool holdsRecent(const void* place) const
    {
        const char* const at = static_cast<const char*>(place);
        return at >= blockStart_ && at < next_;
    }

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
    static NodeArena* active() { return active_; }

    static constexpr std::size_t Alignment = 8;

private:
    static constexpr std::size_t BlockSize = 64 * 1024;

    // size bytes from a new block, for characters or for a node. A request
    // larger than a block gets a block of its own and the current block
    // stays current.
    char* takeFromNewBlock(std::size_t size, bool chars);

    // Constant-initialized, so that reading it is a plain thread-local load
    // wherever a node is made.
    static inline thread_local NodeArena* active_ = nullptr;

    // The free room of the current block lies between next_ and end_: nodes
    // are taken from its front, which stays aligned since node sizes are
    // rounded up, and characters from its back, so that neither pads.
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* blockStart_ = nullptr;
    char* next_ = nullptr;
    char* end_ = nullptr;
};

} // namespace Cpp
