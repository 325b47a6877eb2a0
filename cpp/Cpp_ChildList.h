#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

namespace Cpp {

class SyntaxNode;

// The ordered children of an interior node. The list owns its nodes: it
// deletes them with itself or when they are removed, and copying the list
// clones every node. A node is in the list at most once.
//
// Iterators and references into the list are invalidated by every append and
// removal. A walk that may shorten the list while it runs (the node range
// remover) goes by index and resumes at the index it is given back.
class ChildList
{
public:
    using const_iterator = std::vector<SyntaxNode*>::const_iterator;

    ChildList() = default;
    ChildList(const ChildList& other);
    ChildList& operator=(const ChildList& other);
    ~ChildList();

    void swap(ChildList& other) noexcept;

    // The child pointers in order. The iterators are read-only so that nobody
    // replaces an owned pointer behind the list's back.
    const_iterator begin() const { return nodes_.begin(); }
    const_iterator end() const { return nodes_.end(); }

    int size() const { return static_cast<int>(nodes_.size()); }

    // The child at index, or null when index lies outside the list.
    SyntaxNode* at(int index) const;

    // Appends node and takes it over; null is ignored. A node already in the
    // list throws Trn::AlreadyExistsException and the list stays as it was.
    // When appending fails for want of memory, node is deleted.
    void append(SyntaxNode* node);

    // As append, with node put before the child at index (clipped to the
    // list), so that it takes that index.
    void insert(int index, SyntaxNode* node);

    // Takes the child at index out of the list without deleting it and hands
    // it to the caller, who owns it from then on; null when index lies outside
    // the list.
    SyntaxNode* release(int index);

    // Deletes the children at indexes first up to, not including, last and
    // closes the gap, keeping the order of the rest. The bounds are clipped to
    // the list. Returns first (clipped): the index of the child that followed
    // the removed ones.
    int remove(int first, int last);

private:
    // Up to this many children a duplicate is found by a scan of the list,
    // which costs less than keeping a set; a longer list keeps the set.
    static constexpr std::size_t scannedSize = 16;

    bool contains(const SyntaxNode* node) const;
    // Takes node out of the set, and drops the set once the list is short
    // again (after the list has shrunk).
    void forget(const SyntaxNode* node);
    void dropSetWhenShort();

    std::vector<SyntaxNode*> nodes_;
    // The same nodes as a set once the list has grown past scannedSize, so
    // that refusing a duplicate costs no scan of a long list and building it
    // stays linear. Null while the list is short, as most lists are: an
    // empty set would still take its room in every interior node.
    std::unique_ptr<std::unordered_set<const SyntaxNode*>> members_;
};

} // namespace Cpp
