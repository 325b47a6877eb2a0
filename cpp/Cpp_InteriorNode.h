#pragma once

#include "Cpp_ChildList.h"
#include "Cpp_SyntaxNode.h"

namespace Cpp {

class CommentNode;
class PreprocDirectiveNode;

// A node with an ordered list of owned children of several classes. Without
// positions of its own it starts where its first child starts and ends where
// its last child ends; an empty node is at (0,0) and ignores position changes.
//
// Walking the children: begin() and end() give the child pointers in order;
// child(i) and childCount() do the same by index. Removing children
// invalidates iterators, so a walk that may remove children (directly or
// through a pass it calls) walks by index; removeChildren returns the index at
// which such a walk resumes.
class InteriorNode : public SyntaxNode
{
public:
    using const_iterator = ChildList::const_iterator;

    void setStart(const Base::Position& start) override;
    Base::Position getStart() const override;
    void setEnd(const Base::Position& end) override;
    Base::Position getEnd() const override;

    // Calls the generic emit operation; subclasses call their own.
    void accept(Emitter& emitter) override;

    const_iterator begin() const { return children_.begin(); }
    const_iterator end() const { return children_.end(); }
    int childCount() const { return children_.size(); }

    // The child at index, or null when index lies outside the list.
    SyntaxNode* child(int index) const { return children_.at(index); }

    // Appends child and takes it over; null is ignored. Adding a node that is
    // already a child throws Trn::AlreadyExistsException and changes nothing.
    virtual void addChild(SyntaxNode* child);
    void add(CommentNode* comment);
    void add(PreprocDirectiveNode* directive);

    // Deletes the children at indexes first up to, not including, last (the
    // bounds clipped to the list), keeping the order of the others. Returns the
    // index of the child that followed the removed ones.
    int removeChildren(int first, int last) { return children_.remove(first, last); }

    // Puts child at index (clipped to the list) and takes it over, as
    // addChild does at the end.
    void insertChild(int index, SyntaxNode* child) { children_.insert(index, child); }

    // Takes the child at index out of the list, undeleted; the caller owns it.
    // Null when index lies outside the list.
    SyntaxNode* releaseChild(int index) { return children_.release(index); }

    // Exchanges the child lists of the two nodes.
    void swap(InteriorNode& other) noexcept { children_.swap(other.children_); }

protected:
    InteriorNode() = default;
    InteriorNode(const InteriorNode&) = default;
    InteriorNode& operator=(const InteriorNode&) = default;

    // What every typed add of a subclass does: addChild without the virtual call.
    void appendChild(SyntaxNode* child) { children_.append(child); }

private:
    ChildList children_;
};

} // namespace Cpp
