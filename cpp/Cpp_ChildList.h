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
// the list is two words, holds a single child in place and more in one heap
// array, so that a list of one child costs no allocation.
class ChildList
{
public:
    using const_iterator = SyntaxNode* const*;

    ChildList() = default;
    ChildList(const ChildList& other);
    ChildList& operator=(const ChildList& other);
    ~ChildList();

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
    static SyntaxNode** allocateItems(std::uint32_t capacity);
    static void freeItems(SyntaxNode** items, std::uint32_t capacity) noexcept;
    static MemberSet*& membersOf(SyntaxNode** items) noexcept;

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
