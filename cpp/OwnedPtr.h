#pragma once

#include <memory>

// The owning pointer of one named child of a syntax node. It deletes what it
// holds when it goes and when reset to another node, but never the node it
// already holds, so that setting a child to itself is harmless. It is not
// copied: a node that is copied clones its children itself.
template <class T> class OwnedPtr
{
public:
    explicit OwnedPtr(T* node = nullptr) : held_(node) {}
    OwnedPtr(const OwnedPtr&) = delete;
    OwnedPtr& operator=(const OwnedPtr&) = delete;

    T* get() const { return held_.get(); }
    T* operator->() const { return held_.get(); }
    T& operator*() const { return *held_; }

    // Gives the held node up to the caller and holds null.
    T* release() { return held_.release(); }

    // Deletes the held node and holds node instead, unless node is the held one.
    void reset(T* node)
    {
        if (node != held_.get())
            held_.reset(node);
    }

    void swap(OwnedPtr& other) noexcept { held_.swap(other.held_); }

private:
    std::unique_ptr<T> held_;
};
