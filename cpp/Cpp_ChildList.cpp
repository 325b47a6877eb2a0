/*
 * Owns a node's children in an array that starts in place and moves to a heap block as it grows,
 * and it deletes every child it still holds when it is destroyed. A heap block with room beyond
 * scannedSize has a pointer-sized field just before its first child. That field holds a member set
 * while the list is longer than scannedSize, so the duplicate check in insert is a lookup rather
 * than a scan. Insert, release and remove keep the set in step with the array and drop it once the
 * list is short again.
 */
#include "Cpp_ChildList.h"

#include "Cpp_ChildListMembers.h"
#include "Cpp_SyntaxNode.h"
#include "Trn_Exception.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>

namespace Cpp {

namespace {

// The bytes before the children of an array that has a member set field.
constexpr std::size_t membersField = sizeof(void*);

} // namespace

SyntaxNode** ChildList::allocateItems(std::uint32_t capacity)
{
    // Only a block with room beyond scannedSize can ever hold a set, so only such a block gets the
    // extra sizeof(void*) bytes.
    const bool withMembers = capacity > scannedSize;
    const std::size_t bytes = (withMembers ? membersField : 0) + std::size_t{capacity} * sizeof(SyntaxNode*);
    char* const block = static_cast<char*>(::operator new(bytes));
    if (!withMembers)
        return reinterpret_cast<SyntaxNode**>(block);
    // The field starts null; insert builds the set only when the list actually passes scannedSize.
    new (block) MemberSet*(nullptr);
    return reinterpret_cast<SyntaxNode**>(block + membersField);
}

void ChildList::freeItems(SyntaxNode** items, std::uint32_t capacity) noexcept
{
    char* block = reinterpret_cast<char*>(items);
    // The block must be stepped back by the same rule allocateItems used, so capacity must be the
    // one the block was allocated with.
    if (capacity > scannedSize)
        block -= membersField;
    ::operator delete(block);
}

ChildList::MemberSet*& ChildList::membersOf(SyntaxNode** items) noexcept
{
    // items must come from allocateItems with a capacity above scannedSize; only then are the
    // bytes before it a set field.
    return *reinterpret_cast<MemberSet**>(reinterpret_cast<char*>(items) - membersField);
}

ChildList::ChildList(const ChildList& other)
{
    // Reserving exactly other's size up front means the appends below never grow the array while
    // copying.
    if (other.size_ > inPlaceCapacity)
    {
        storage_.many = allocateItems(other.size_);
        capacity_ = other.size_;
    }
    try
    {
        for (const SyntaxNode* node : other)
            append(node->clone());
    }
    catch (...)
    {
        // Children cloned before the throw are deleted, so nothing leaks.
        destroy();
        throw;
    }
}

ChildList& ChildList::operator=(const ChildList& other)
{
    if (this != &other)
    {
        ChildList copy(other);
        swap(copy);
    }
    return *this;
}

ChildList::~ChildList()
{
    destroy();
}

void ChildList::destroy() noexcept
{
    SyntaxNode** const nodes = items();
    for (std::uint32_t i = 0; i < size_; ++i)
        delete nodes[i];
    // In-place storage has no heap block and no set to free.
    if (inPlace())
        return;
    delete members();
    freeItems(storage_.many, capacity_);
}

void ChildList::swap(ChildList& other) noexcept
{
    std::swap(storage_, other.storage_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
}

bool ChildList::contains(const SyntaxNode* node) const
{
    // A set exists only above scannedSize; shorter lists are scanned, at most scannedSize entries.
    if (const MemberSet* const set = members())
        return set->contains(node);
    return std::find(begin(), end(), node) != end();
}

void ChildList::append(SyntaxNode* node)
{
    insert(size(), node);
}

void ChildList::grow()
{
    // Growth goes 0, 1, 3, 7 and so on; it stops above INT_MAX/2 so that the doubled capacity
    // still fits the int indexes.
    constexpr std::uint32_t most = std::numeric_limits<int>::max() / 2;
    if (capacity_ > most)
        throw std::length_error("ChildList::grow");
    const std::uint32_t capacity = 2 * capacity_ + 1;
    SyntaxNode** const grown = allocateItems(capacity);
    std::memcpy(grown, items(), size_ * sizeof(SyntaxNode*));
    if (!inPlace())
    {
        // The set pointer moves to the new block, which is larger and so has the field too.
        if (capacity_ > scannedSize)
            membersOf(grown) = membersOf(storage_.many);
        freeItems(storage_.many, capacity_);
    }
    storage_.many = grown;
    capacity_ = capacity;
}

void ChildList::insert(int index, SyntaxNode* node)
{
    if (!node)
        return;
    // The check comes before ownership is taken, so on this throw the caller still owns node.
    if (contains(node))
        throw Trn::AlreadyExistsException();
    // If grow or the set throws, the node is deleted rather than leaked.
    std::unique_ptr<SyntaxNode> owned(node);
    if (size_ == capacity_)
        grow();
    // The set holds every node exactly while the list is longer than
    // scannedSize; the list that outgrows the scan now fills it at once.
    if (size_ == scannedSize)
    {
        auto all = std::make_unique<MemberSet>(begin(), end());
        all->insert(node);
        membersOf(storage_.many) = all.release();
    }
    else if (MemberSet* const set = members())
    {
        set->insert(node);
    }
    SyntaxNode** const nodes = items();
    // The index is clamped: a negative one inserts at the front, and index 9 in a list of 3
    // appends at 3.
    const std::uint32_t at = static_cast<std::uint32_t>(std::clamp(index, 0, size()));
    std::memmove(nodes + at + 1, nodes + at, (size_ - at) * sizeof(SyntaxNode*));
    nodes[at] = owned.release();
    ++size_;
}

SyntaxNode* ChildList::release(int index)
{
    SyntaxNode* const node = at(index);
    if (!node)
        return nullptr;
    // The caller owns the returned node; the set forgets it first.
    forget(node);
    SyntaxNode** const nodes = items();
    std::memmove(nodes + index, nodes + index + 1, (size_ - index - 1) * sizeof(SyntaxNode*));
    --size_;
    dropSetWhenShort();
    return node;
}

int ChildList::remove(int first, int last)
{
    // Spans are clamped, so remove(2, 10) on 5 children deletes indexes 2 to 4 and returns 2, and
    // a reversed span deletes nothing.
    first = std::clamp(first, 0, size());
    last = std::clamp(last, first, size());
    SyntaxNode** const nodes = items();
    // A list left short drops its set: its nodes need not leave it one by one.
    const bool setStays = size_ - static_cast<std::uint32_t>(last - first) > scannedSize;
    for (int i = first; i < last; ++i)
    {
        if (setStays)
            forget(nodes[i]);
        delete nodes[i];
    }
    std::memmove(nodes + first, nodes + last, (size_ - last) * sizeof(SyntaxNode*));
    size_ -= static_cast<std::uint32_t>(last - first);
    dropSetWhenShort();
    // The returned index is where the first surviving child after the span now sits.
    return first;
}

void ChildList::forget(const SyntaxNode* node) noexcept
{
    if (MemberSet* const set = members())
        set->erase(node);
}

void ChildList::dropSetWhenShort() noexcept
{
    // At scannedSize or fewer, the scan takes over again, and the set's slot is nulled so that a
    // later insert can rebuild it.
    if (capacity_ > scannedSize && size_ <= scannedSize)
    {
        MemberSet*& set = membersOf(storage_.many);
        delete set;
        set = nullptr;
    }
}

} // namespace Cpp
