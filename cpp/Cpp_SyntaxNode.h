#pragma once

#include "Cpp_NodeArena.h"
#include "Cpp_NodeKind.h"
#include "Trn_SyntaxNode.h"

#include <cstddef>

namespace Cpp {

class Emitter;

// A node of the C++ syntax tree. Every concrete node visits an emitter through
// the emit operation of its own class and copies itself deeply.
class SyntaxNode : public Trn::SyntaxNode
{
public:
    virtual void accept(Emitter& emitter) = 0;

    // A deep copy of this node and its whole subtree, owned by the caller.
    virtual SyntaxNode* clone() const = 0;

    // The concrete class of this node, fixed per class.
    virtual NodeKind nodeKind() const = 0;

    // Nodes come from the active Cpp::NodeArena when there is one (while a
    // parse builds its tree), else from the heap; delete gives each back
    // where it came from. Inline, since a parse makes a node at every step.
    static void* operator new(std::size_t size)
    {
        if (NodeArena* const arena = NodeArena::active())
            return arena->allocate(size);
        return allocateOnHeap(size);
    }
    static void operator delete(void* node, std::size_t size) noexcept;

protected:
    SyntaxNode() = default;
    SyntaxNode(const SyntaxNode&) = default;
    SyntaxNode& operator=(const SyntaxNode&) = default;

private:
    static void* allocateOnHeap(std::size_t size);
};

// A deep copy of node that keeps its dynamic class (a subclass held in a field
// of its base class stays that subclass), or null for null. The caller owns it.
template <class T> T* cloneNode(const T* node)
{
    return node ? static_cast<T*>(node->clone()) : nullptr;
}

} // namespace Cpp
