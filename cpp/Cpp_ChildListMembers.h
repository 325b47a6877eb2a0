#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Cpp {

class SyntaxNode;

// The nodes of a long child list as a set, so that refusing a node the list
// already holds costs no scan of the list. The pointers stand in one array
// of places, each found from its pointer's hash and the places after it
// (open addressing): an insertion or a look-up is a few steps and no
// allocation, where a node-based set allocates once per member.
class ChildListMembers
{
public:
    // The set of the nodes from first up to last, which are distinct.
    ChildListMembers(SyntaxNode* const* first, SyntaxNode* const* last);

    bool contains(const SyntaxNode* node) const;
    // node is not null and not in the set.
    void insert(const SyntaxNode* node);
    // Nothing happens when node is not in the set.
    void erase(const SyntaxNode* node);

private:
    // The place where node's search starts.
    std::size_t home(const SyntaxNode* node) const;
    std::size_t next(std::size_t place) const { return (place + 1) & (places_.size() - 1); }
    // Makes room for capacity nodes, putting the members in the new places.
    void rehash(std::size_t capacity);

    // A power of two of places, at most half of them used; null where empty.
    std::vector<const SyntaxNode*> places_;
    std::size_t count_ = 0;
};

} // namespace Cpp
