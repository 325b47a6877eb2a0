#pragma once

#include "GenericFifoList.h"

#include <cstddef>

// Walks a GenericFifoList from its first item. Items added while the walk
// is under way are still reached.
template <class Item>
class GenericFifoListIter
{
public:
    explicit GenericFifoListIter(const GenericFifoList<Item>& list) : list_(list) {}

    // The current item, moving on to the next; null at the end.
    Item* next()
    {
        Item* item = list_.at(index_);
        if (item)
            ++index_;
        return item;
    }

private:
    const GenericFifoList<Item>& list_;
    std::size_t index_ = 0;
};
