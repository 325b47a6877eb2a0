#include "Cpp_ChildList.h"

#include "Cpp_SyntaxNode.h"
#include "Trn_Exception.h"

#include <algorithm>
#include <memory>

namespace Cpp {

ChildList::ChildList(const ChildList& other)
{
    nodes_.reserve(other.nodes_.size());
    try
    {
        for (const SyntaxNode* node : other.nodes_)
            append(node->clone());
    }
    catch (...)
    {
        for (SyntaxNode* node : nodes_)
            delete node;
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
    for (SyntaxNode* node : nodes_)
        delete node;
}

void ChildList::swap(ChildList& other) noexcept
{
    nodes_.swap(other.nodes_);
    members_.swap(other.members_);
}

SyntaxNode* ChildList::at(int index) const
{
    if (index < 0 || index >= size())
        return nullptr;
    return nodes_[static_cast<std::size_t>(index)];
}

bool ChildList::contains(const SyntaxNode* node) const
{
    if (nodes_.size() <= scannedSize)
        return std::find(nodes_.begin(), nodes_.end(), node) != nodes_.end();
    return members_->count(node) != 0;
}

void ChildList::append(SyntaxNode* node)
{
    insert(size(), node);
}

void ChildList::insert(int index, SyntaxNode* node)
{
    if (!node)
        return;
    if (contains(node))
        throw Trn::AlreadyExistsException();
    std::unique_ptr<SyntaxNode> owned(node);
    // The set holds every node exactly while the list is longer than
    // scannedSize; the list that outgrows the scan now fills it at once.
    const bool setStarts = nodes_.size() == scannedSize;
    if (setStarts)
    {
        auto all = std::make_unique<std::unordered_set<const SyntaxNode*>>(nodes_.begin(), nodes_.end());
        all->insert(node);
        members_ = std::move(all);
    }
    else if (nodes_.size() > scannedSize)
    {
        members_->insert(node);
    }
    try
    {
        nodes_.insert(nodes_.begin() + std::clamp(index, 0, size()), node);
    }
    catch (...)
    {
        if (setStarts)
            members_.reset();
        else
            members_->erase(node);
        throw;
    }
    owned.release();
}

SyntaxNode* ChildList::release(int index)
{
    SyntaxNode* node = at(index);
    if (!node)
        return nullptr;
    forget(node);
    nodes_.erase(nodes_.begin() + index);
    dropSetWhenShort();
    return node;
}

int ChildList::remove(int first, int last)
{
    first = std::clamp(first, 0, size());
    last = std::clamp(last, first, size());
    const auto begin = nodes_.begin() + first;
    const auto end = nodes_.begin() + last;
    for (auto it = begin; it != end; ++it)
    {
        forget(*it);
        delete *it;
    }
    nodes_.erase(begin, end);
    dropSetWhenShort();
    return first;
}

void ChildList::forget(const SyntaxNode* node)
{
    if (members_)
        members_->erase(node);
}

void ChildList::dropSetWhenShort()
{
    if (nodes_.size() <= scannedSize)
        members_.reset();
}

} // namespace Cpp
