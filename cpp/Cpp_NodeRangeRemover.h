#pragma once

#include "Cpp_Emitter.h"

namespace Cpp {

class InteriorNode;

// Deletes a run of sibling nodes from a syntax tree: the node first and every
// node after it in the same child list, up to but not including the node
// last. The pre-formatting pass uses it to cut a protected region out of the
// tree, leaving the comment that closes the region in its place.
//
// The remover deletes nothing outside that one list. It refuses, and removes
// nothing, when first or last is in no child list of the tree, when the two lie
// in different lists (at different depths, or in different bodies), or when
// last does not come after first; outcome() then says why.
//
// Use: build it on the stack, let the root accept it, read the outcome. After
// a removal the list parent() is shorter by removedCount() nodes, last stands
// at index resumeIndex() - 1, and a walk over that list that was going on when
// the removal was asked for (the pre-formatting pass is inside such a walk, at
// last) continues at index resumeIndex(). Iterators into that list are no
// longer valid. One remover serves one removal; walking a tree again with it
// finds no first node.
class NodeRangeRemover : public Emitter
{
public:
    enum class Outcome
    {
        NotRun,            // no tree has been walked yet
        Removed,           // first up to last is gone
        FirstNotFound,     // first is null or in no child list of the tree
        LastNotFound,      // last is null or in no child list of the tree
        DifferentLists,    // first and last are children of different nodes
        LastNotAfterFirst, // last is first, or comes before it
    };

    // Neither node is owned; first is deleted by a successful removal.
    NodeRangeRemover(SyntaxNode* first, SyntaxNode* last);

    using Emitter::emit;

    // The entry: finds first and last in the tree and removes the range.
    void emit(RootNode& root) override;

    Outcome outcome() const { return outcome_; }
    bool removed() const { return outcome_ == Outcome::Removed; }

    // The node whose child list was shortened; null unless removed.
    InteriorNode* parent() const;
    // The index in parent() of the first child after last; -1 unless removed.
    int resumeIndex() const;
    int removedCount() const { return removedCount_; }

private:
    // Where a node stands: a child list and the index in it.
    struct Place
    {
        InteriorNode* list = nullptr;
        int index = -1;
    };

    // The search enters every child list of the tree. Leaves, and composites
    // whose children are all leaves, hold no child list and are not entered.
    void emit(LinkageBlockBodyNode& node) override;
    void emit(EnumBodyNode& node) override;
    void emit(CtrlStmtNode& node) override;
    void emit(InitializerListNode& node) override;
    void emit(ParameterListNode& node) override;
    void emit(BlockNode& node) override;
    void emit(NamespaceBodyNode& node) override;
    void emit(ClassBodyNode& node) override;
    void emit(BaseClauseListNode& node) override;
    void emit(SyntaxNode& node) override; // ArgListNode among others

    void emit(AsmNode& node) override;
    void emit(FunctionPtrDeclNode& node) override;
    void emit(LinkageBlockNode& node) override;
    void emit(EnumDeclNode& node) override;
    void emit(TemplateNode& node) override;
    void emit(CtrlSubStmtNode& node) override;
    void emit(InitializerNode& node) override;
    void emit(FunctionHeadNode& node) override;
    void emit(FunctionDeclNode& node) override;
    void emit(CtorDeclNode& node) override;
    void emit(NamespaceDeclNode& node) override;
    void emit(ClassHeadNode& node) override;
    void emit(ClassDeclNode& node) override;

    void search(InteriorNode& list);
    void visit(SyntaxNode* node);
    bool bothFound() const;
    Outcome judge() const;

    SyntaxNode* first_;
    SyntaxNode* last_;
    Place firstPlace_;
    Place lastPlace_;
    Outcome outcome_ = Outcome::NotRun;
    int removedCount_ = 0;
};

} // namespace Cpp
