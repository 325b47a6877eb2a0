#include "Cpp_ChildListMembers.h"

#include <utility>

namespace Cpp {

ChildListMembers::ChildListMembers(SyntaxNode* const* first, SyntaxNode* const* last)
{
    rehash(static_cast<std::size_t>(last - first) + 1);
    for (; first != last; ++first)
        insert(*first);
}

std::size_t ChildListMembers::home(const SyntaxNode* node) const
{
    // Nodes are aligned, so the low bits of their addresses say nothing;
    // the multiplication spreads the others over the high bits, whose top
    // ones pick the place.
    const std::uint64_t hash = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(node)) * 0x9E3779B97F4A7C15u;
    return static_cast<std::size_t>(hash >> 32) & (places_.size() - 1);
}

bool ChildListMembers::contains(const SyntaxNode* node) const
{
    for (std::size_t place = home(node); places_[place] != nullptr; place = next(place))
    {
        if (places_[place] == node)
            return true;
    }
    return false;
}

void ChildListMembers::insert(const SyntaxNode* node)
{
    if (2 * (count_ + 1) > places_.size())
        rehash(count_ + 1);
    std::size_t place = home(node);
    while (places_[place] != nullptr)
        place = next(place);
    places_[place] = node;
    ++count_;
}

void ChildListMembers::erase(const SyntaxNode* node)
{
    std::size_t place = home(node);
    while (places_[place] != node)
    {
        if (places_[place] == nullptr)
            return;
        place = next(place);
    }
    // The members after the freed place that could not stand in their own
    // place move up into it, so that every search still finds its member
    // before an empty place.
    std::size_t empty = place;
    for (std::size_t at = next(place); places_[at] != nullptr; at = next(at))
    {
        const std::size_t wanted = home(places_[at]);
        // Whether wanted lies cyclically in (empty, at]: then the member
        // may stay where it is.
        const bool stays = empty <= at ? (empty < wanted && wanted <= at) : (empty < wanted || wanted <= at);
        if (stays)
            continue;
        places_[empty] = places_[at];
        empty = at;
    }
    places_[empty] = nullptr;
    --count_;
}

void ChildListMembers::rehash(std::size_t capacity)
{
    std::size_t size = 16;
    while (size < 2 * capacity)
        size *= 2;
    std::vector<const SyntaxNode*> old(size, nullptr);
    old.swap(places_);
    count_ = 0;
    for (const SyntaxNode* node : old)
    {
        if (node != nullptr)
            insert(node);
    }
}

} // namespace Cpp
