#pragma once

#include "Cpp_ChildPath.h"
#include "Cpp_Emitter.h"
#include "Position.h"

namespace Cpp {

class InteriorNode;

// Deletes the smallest run of sibling nodes of a syntax tree that holds both
// the node first and the node last, except last itself, which takes the run's
// place in that list. The pre-formatting pass uses it to cut a protected
// region out of the tree, leaving the comment that closes the region in its
// place.
//
// When first and last are children of the same list, the run is first and
// every node after it up to last: those are deleted and last stays. When they
// lie in different lists (the opening comment in a function body and the
// closing one after the function, or the opening one in a class and the
// closing one at file level), the run is formed by the nodes that hold them in
// their nearest common list, from the one holding first through the one
// holding last; every node of it is deleted, and last, taken out of its own
// list first, stands where the run began. Nothing outside the run changes.
//
// The remover refuses, and removes nothing, when first or last is in no child
// list of the tree, when last does not come after first (last is first, comes
// before it, or holds it), or when the two share no child list; outcome() then
// says why.
//
// Use: build it on the stack and either let the root accept it, which finds
// both nodes, or hand remove() the paths to them when a walk already knows
// where they stand (no search then, so a walk that cuts many runs stays
// linear). Read the outcome. After a removal the list parent() is shorter by
// removedCount() nodes, last stands at index resumeIndex() - 1, and a walk
// over that list that was going on when the removal was asked for continues
// at index resumeIndex(). Iterators into that list are no longer valid, and
// nodes of the run are deleted: a walk that is inside the run (the
// pre-formatting pass meets last inside it) must ask for the removal only once
// it is back in parent(). One remover serves one removal; walking a tree again
// with it finds no first node.
class NodeRangeRemover : public Emitter
{
public:
    enum class Outcome
    {
        NotRun,             // no tree has been walked yet
        Removed,            // first and last were siblings: first up to last is gone
        RemovedEnclosing,   // the nodes holding first and last, and all between, are gone; last stands in their place
        FirstNotFound,      // first is null or in no child list of the tree
        LastNotFound,       // last is null or in no child list of the tree
        LastNotAfterFirst,  // last is first, comes before it, or holds it
        NoCommonList,       // the paths given to remove() lead into different trees
    };

    // Neither node is owned; first is deleted by a successful removal.
    NodeRangeRemover(SyntaxNode* first, SyntaxNode* last);

    using Emitter::emit;

    // The entry: finds first and last in the tree and removes the run.
    void emit(RootNode& root) override;

    // The same removal with the paths to first and last already known; each
    // path's last step must name the node (else FirstNotFound or
    // LastNotFound).
    void remove(const ChildPath& firstPath, const ChildPath& lastPath);

    Outcome outcome() const { return outcome_; }
    bool removed() const { return outcome_ == Outcome::Removed || outcome_ == Outcome::RemovedEnclosing; }

    // The node whose child list was shortened; null unless removed.
    InteriorNode* parent() const;
    // The index in parent() of the first child after last; -1 unless removed.
    int resumeIndex() const;
    int removedCount() const { return removedCount_; }
    // Where the run started and ended in the source, taken before the
    // removal: the stretch that last now stands for. Unset unless removed.
    Base::Position runStart() const { return runStart_; }
    Base::Position runEnd() const { return runEnd_; }

private:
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

    // The run that holds both ends: its list and the indexes of its first
    // and last node there.
    struct Run
    {
        InteriorNode* list = nullptr;
        int first = -1;
        int last = -1;
        bool lastIsMember = false; // last is a child of list itself
    };

    void search(InteriorNode& list);
    void visit(SyntaxNode* node);
    bool bothFound() const;
    Outcome judge(const ChildPath& firstPath, const ChildPath& lastPath, Run& run) const;
    void cut(const Run& run, const ChildPlace& lastPlace);

    SyntaxNode* first_;
    SyntaxNode* last_;
    ChildPath walked_; // the lists the search is in, with the child it looks at in each
    ChildPath firstPath_;
    ChildPath lastPath_;
    Outcome outcome_ = Outcome::NotRun;
    InteriorNode* parent_ = nullptr;
    int resumeIndex_ = -1;
    int removedCount_ = 0;
    Base::Position runStart_;
    Base::Position runEnd_;
};

} // namespace Cpp
