#pragma once

#include <cstddef>
#include <vector>

// A first-in-first-out list of item pointers. Items are appended at the end
// and read back in the order they were added. A self-cleaning list owns its
// items and deletes them when it is destroyed; otherwise the items belong to
// someone else and the list only refers to them.
template <class Item>
class GenericFifoList
{
public:
    enum : unsigned
    {
        LIST_CHANGED = 0x01,
        LIST_SELF_CLEANING = 0x02
    };

    GenericFifoList() = default;
    GenericFifoList(const GenericFifoList&) = delete;
    GenericFifoList& operator=(const GenericFifoList&) = delete;

    ~GenericFifoList()
    {
        if (flags_ & LIST_SELF_CLEANING)
            for (Item* item : items_)
                delete item;
    }

    // Appends an item; a null item is ignored.
    void add(Item* item)
    {
        if (!item)
            return;
        items_.push_back(item);
        flags_ |= LIST_CHANGED;
    }

    void setSelfCleaning(bool selfCleaning)
    {
        if (selfCleaning)
            flags_ |= LIST_SELF_CLEANING;
        else
            flags_ &= ~static_cast<unsigned>(LIST_SELF_CLEANING);
    }

    bool isSelfCleaning() const { return (flags_ & LIST_SELF_CLEANING) != 0; }
    bool isChanged() const { return (flags_ & LIST_CHANGED) != 0; }
    unsigned count() const { return static_cast<unsigned>(items_.size()); }

    // The item at a position, or null past the end (for the iterator).
    Item* at(std::size_t index) const { return index < items_.size() ? items_[index] : nullptr; }

private:
    unsigned flags_ = 0;
    std::vector<Item*> items_;
};
