#include "Cpp_SyntaxNode.h"

#include <atomic>
#include <mutex>
#include <new>
#include <unordered_set>

namespace Cpp {

namespace {

// How many heap nodes are alive; zero-initialized before any code runs, so
// that it serves while the program starts and ends.
std::atomic<std::size_t> heapNodeCount{0};

// The nodes that came from the heap, which are few (copies made outside a
// parse), so that the many nodes of an arena carry no mark of where they
// came from: delete frees a node only when it is listed here.
class HeapNodes
{
public:
    void* allocate(std::size_t size)
    {
        void* const node = ::operator new(size);
        try
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            nodes_.insert(node);
            heapNodeCount.store(nodes_.size(), std::memory_order_relaxed);
        }
        catch (...)
        {
            ::operator delete(node);
            throw;
        }
        return node;
    }

    void release(void* node) noexcept
    {
        std::unique_lock<std::mutex> lock(mutex_);
        const bool fromHeap = nodes_.erase(node) != 0;
        heapNodeCount.store(nodes_.size(), std::memory_order_relaxed);
        lock.unlock();
        if (fromHeap)
            ::operator delete(node);
    }

private:
    std::mutex mutex_;
    std::unordered_set<const void*> nodes_;
};

// Made on first use and never destroyed, so that nodes made or deleted while
// the program starts or ends find it.
HeapNodes& heapNodes()
{
    static HeapNodes* const nodes = new HeapNodes;
    return *nodes;
}

} // namespace

void* SyntaxNode::allocateOnHeap(std::size_t size)
{
    return heapNodes().allocate(size);
}

void SyntaxNode::operator delete(void* node, std::size_t) noexcept
{
    // A node of an arena leaves its memory to the arena. While no heap node
    // is alive, as while a parsed tree goes, no lock is taken; a node handed
    // to another thread is handed with the ordering that makes its listing
    // seen there.
    if (node != nullptr && heapNodeCount.load(std::memory_order_relaxed) != 0)
        heapNodes().release(node);
}

} // namespace Cpp
