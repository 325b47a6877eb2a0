#pragma once

#include <cstdint>

namespace Cpp {

class ChildListMembers;
class SyntaxNode;

// The ordered children of an interior node. The list owns its nodes: it
// deletes them with itself or when they are removed, and copying the list
// clones every node. A node is in the list at most once.
//
// Iterators and references into the list are invalidated by every append and
// removal. A walk that may shorten the list while it runs (the node range
// remover) goes by index and resumes at the index it is given back.
//
// A parsed tree has tens of thousands of lists, most of one child or a few:
// the list is two words, holds a single child in place and more in one
// array, so that a list of one child costs no allocation. The array comes
// from the active Cpp::NodeArena when the list itself was made there lately
// (the list of a node the parse has just made, which goes with that arena
// anyway), else from the heap.
class ChildList
{
public:
    using const_iterator = SyntaxNode* const*;

    ChildList() = default;
    ChildList(const ChildList& other);
    ChildList& operator=(const ChildList& other);
    ~ChildList();

    // Exchanges the arrays as they are: an array that came from an arena
    // goes with that arena, so a list may take it only if it dies no later
    // than the arena (the nodes' copy-and-swap hands it to a temporary).
    void swap(ChildList& other) noexcept;

    // The child pointers in order. The iterators are read-only so that nobody
    // replaces an owned pointer behind the list's back.
    const_iterator begin() const { return items(); }
    const_iterator end() const { return items() + size_; }

    int size() const { return static_cast<int>(size_); }

    // The child at index, or null when index lies outside the list.
    SyntaxNode* at(int index) const
    {
        return static_cast<std::uint32_t>(index) < size_ ? items()[index] : nullptr;
    }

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
    using MemberSet = ChildListMembers;

    // Up to this many children a duplicate is found by a scan of the list,
    // which costs less than keeping a set; a longer list keeps the set.
    static constexpr std::uint32_t scannedSize = 32;

    // The room of a list that holds its child in place.
    static constexpr std::uint32_t inPlaceCapacity = 1;

    // A heap array with room for more than scannedSize children starts with
    // the list's member set: the same nodes as a set once the list has grown
    // past scannedSize, so that refusing a duplicate costs no scan of a long
    // list and building it stays linear; null while the list is short. Short
    // arrays, as most are, carry no such field.
    // Room for capacity children, from the arena or the heap as said above;
    // inArena tells which.
    SyntaxNode** allocateItems(std::uint32_t capacity, bool& inArena) const;
    // Gives an array back to the heap; one of an arena stays there.
    static void freeItems(SyntaxNode** items, std::uint32_t capacity, bool inArena) noexcept;
    static MemberSet*& membersOf(SyntaxNode** items) noexcept;

    // The top bit of capacity_ marks an array that lives in an arena.
    static constexpr std::uint32_t inArenaBit = 0x80000000u;
    std::uint32_t capacity() const { return capacity_ & ~inArenaBit; }
    bool itemsInArena() const { return (capacity_ & inArenaBit) != 0; }
    // Makes array, with room for room children, the list's array.
    void adopt(SyntaxNode** array, std::uint32_t room, bool inArena)
    {
        storage_.many = array;
        capacity_ = room | (inArena ? inArenaBit : 0);
    }

    bool inPlace() const { return capacity_ == inPlaceCapacity; }
    SyntaxNode* const* items() const { return inPlace() ? &storage_.single : storage_.many; }
    SyntaxNode** items() { return inPlace() ? &storage_.single : storage_.many; }
    // The member set, or null while the list is short.
    MemberSet* members() const { return size_ > scannedSize ? membersOf(storage_.many) : nullptr; }

    bool contains(const SyntaxNode* node) const;
    // Makes room for one more child. The list is unchanged when this throws.
    void grow();
    // Takes node out of the set, and drops the set once the list is short
    // again (after the list has shrunk).
    void forget(const SyntaxNode* node) noexcept;
    void dropSetWhenShort() noexcept;
    // Deletes the children, the set and the array.
    void destroy() noexcept;

    union Storage
    {
        SyntaxNode* single;
        SyntaxNode** many;
    };

    Storage storage_{nullptr};
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = inPlaceCapacity;
};

} // namespace Cpp
