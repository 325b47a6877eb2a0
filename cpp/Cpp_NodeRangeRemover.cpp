/*
 * Finds two nodes by walking every child list of a syntax tree depth first, keeping for each node
 * the chain of lists and indexes that leads to it, then deletes the run of siblings that spans
 * both in their deepest shared list. emit(RootNode) clears the paths, searches and hands them to
 * remove(). remove() judges the paths, records the run's source stretch, cuts the run and notes
 * where an outer walk may resume. Composite nodes are entered only through members that can hold
 * child lists, and the search stops entering anything once both paths are known.
 */
#include "Cpp_NodeRangeRemover.h"

#include "Cpp_ArgListNode.h"
#include "Cpp_AsmNode.h"
#include "Cpp_BaseClauseListNode.h"
#include "Cpp_ClassBodyNode.h"
#include "Cpp_ClassDeclNode.h"
#include "Cpp_CtorDeclNode.h"
#include "Cpp_CtrlStmtNode.h"
#include "Cpp_CtrlSubStmtNode.h"
#include "Cpp_EnumBodyNode.h"
#include "Cpp_EnumDeclNode.h"
#include "Cpp_FunctionPtrDeclNode.h"
#include "Cpp_InitializerNode.h"
#include "Cpp_LinkageBlockNode.h"
#include "Cpp_NamespaceBodyNode.h"
#include "Cpp_NamespaceDeclNode.h"
#include "Cpp_RootNode.h"
#include "Cpp_TemplateNode.h"

#include <memory>

namespace Cpp {

NodeRangeRemover::NodeRangeRemover(SyntaxNode* first, SyntaxNode* last) : first_(first), last_(last)
{
}

void NodeRangeRemover::emit(RootNode& root)
{
    // Clearing first means bothFound() reflects only what this walk finds, so a tree walked again
    // is searched in full.
    walked_.clear();
    firstPath_.clear();
    lastPath_.clear();
    search(root);
    remove(firstPath_, lastPath_);
}

void NodeRangeRemover::remove(const ChildPath& firstPath, const ChildPath& lastPath)
{
    // Reset so that a refused removal reports a null parent, index -1, a count of 0 and unset
    // positions.
    parent_ = nullptr;
    resumeIndex_ = -1;
    removedCount_ = 0;
    runStart_ = Base::Position();
    runEnd_ = Base::Position();
    Run run;
    outcome_ = judge(firstPath, lastPath, run);
    if (!removed())
        return;
    // Read before cut(), which deletes the nodes these positions come from.
    runStart_ = run.list->child(run.first)->getStart();
    runEnd_ = run.list->child(run.last)->getEnd();
    cut(run, lastPath.back());
    parent_ = run.list;
    // After cut() last stands at run.first in either case. For example, in [a, F, b, L, c] with
    // first at 1 and last at 3, F and b go, L moves to 1, and the walk resumes at 2 with c.
    resumeIndex_ = run.first + 1;
    // first is deleted now; a later walk must not match a new node that
    // happens to get its address.
    first_ = nullptr;
}

namespace {

// Whether the path's last step names node.
bool leadsTo(const ChildPath& path, const SyntaxNode* node)
{
    // Rejects a null node, an empty path and a step without a list before reading the child.
    return node && !path.empty() && path.back().list && path.back().list->child(path.back().index) == node;
}

} // namespace

NodeRangeRemover::Outcome NodeRangeRemover::judge(const ChildPath& firstPath, const ChildPath& lastPath,
                                                  Run& run) const
{
    if (!leadsTo(firstPath, first_))
        return Outcome::FirstNotFound;
    if (!leadsTo(lastPath, last_))
        return Outcome::LastNotFound;
    // The nearest common list is the deepest step that both paths take
    // through the same list; the steps above it are then the same too.
    std::size_t depth = 0;
    // Compares lists only: once the steps at some depth pick different children, the lists below
    // them differ as well, so the loop stops at the shared prefix.
    while (depth < firstPath.size() && depth < lastPath.size() && firstPath[depth].list == lastPath[depth].list)
        ++depth;
    if (depth == 0)
        return Outcome::NoCommonList;
    // For example, firstPath [(root,2),(class body,5)] and lastPath [(root,4)] share depth 1, so
    // the run is root's children 2 through 4, and last is a member of that list.
    const ChildPlace& from = firstPath[depth - 1];
    const ChildPlace& to = lastPath[depth - 1];
    run = Run{from.list, from.index, to.index, depth == lastPath.size()};
    // last may not come before first, nor be first or a node that holds it.
    if (run.last < run.first || (run.last == run.first && run.lastIsMember))
        return Outcome::LastNotAfterFirst;
    // Removed only when both paths end in the common list; in every other case, holders of one or
    // both nodes are removed.
    return depth == firstPath.size() && run.lastIsMember ? Outcome::Removed : Outcome::RemovedEnclosing;
}

void NodeRangeRemover::cut(const Run& run, const ChildPlace& lastPlace)
{
    // Deletes the nodes from run.first up to but not including last, so last slides down to
    // run.first.
    if (run.lastIsMember)
    {
        removedCount_ = run.last - run.first;
        run.list->removeChildren(run.first, run.last);
        return;
    }
    // last lies inside the run: take it out of its own list before that list
    // is deleted with the run, then let it stand where the run began.
    std::unique_ptr<SyntaxNode> kept(lastPlace.list->releaseChild(lastPlace.index));
    // Counts every holder from run.first through run.last, all deleted, before last is put back at
    // run.first.
    removedCount_ = run.last - run.first + 1;
    run.list->removeChildren(run.first, run.last + 1);
    run.list->insertChild(run.first, kept.release());
}

InteriorNode* NodeRangeRemover::parent() const
{
    return parent_;
}

int NodeRangeRemover::resumeIndex() const
{
    return resumeIndex_;
}

bool NodeRangeRemover::bothFound() const
{
    return !firstPath_.empty() && !lastPath_.empty();
}

void NodeRangeRemover::search(InteriorNode& list)
{
    // Paths hold only child lists with an index; composite nodes add no step, so a path jumps from
    // a list to a list found inside one of its children.
    walked_.push_back(ChildPlace{&list, 0});
    for (int i = 0; i < list.childCount() && !bothFound(); ++i)
    {
        // Updated before the comparisons, so a recorded copy of walked_ ends at the index of the
        // match.
        walked_.back().index = i;
        SyntaxNode* child = list.child(i);
        if (child == first_)
            firstPath_ = walked_;
        if (child == last_)
            lastPath_ = walked_;
        // Descends even after recording a match, since the other node may lie inside it; the loop
        // condition stops the walk once both are known.
        child->accept(*this);
    }
    walked_.pop_back();
}

void NodeRangeRemover::visit(SyntaxNode* node)
{
    // Skips absent members, and stops entering nodes once both paths are recorded.
    if (node && !bothFound())
        node->accept(*this);
}

void NodeRangeRemover::emit(LinkageBlockBodyNode& node)
{
    search(node);
}

void NodeRangeRemover::emit(EnumBodyNode& node)
{
    search(node);
}

void NodeRangeRemover::emit(CtrlStmtNode& node)
{
    search(node);
}

void NodeRangeRemover::emit(InitializerListNode& node)
{
    search(node);
}

void NodeRangeRemover::emit(ParameterListNode& node)
{
    search(node);
}

void NodeRangeRemover::emit(BlockNode& node)
{
    search(node);
}

void NodeRangeRemover::emit(NamespaceBodyNode& node)
{
    search(node);
}

void NodeRangeRemover::emit(ClassBodyNode& node)
{
    search(node);
}

void NodeRangeRemover::emit(BaseClauseListNode& node)
{
    search(node);
}

void NodeRangeRemover::emit(SyntaxNode& node)
{
    // Fallback for node types with no override here: any interior node is searched as a list, and
    // leaves are ignored.
    if (auto* interior = dynamic_cast<InteriorNode*>(&node))
        search(*interior);
}

void NodeRangeRemover::emit(AsmNode& node)
{
    // Composites: only the members that may hold child lists are entered, and each is passed
    // through visit() so a null one is skipped.
    visit(node.body());
}

void NodeRangeRemover::emit(FunctionPtrDeclNode& node)
{
    visit(node.parameters());
}

void NodeRangeRemover::emit(LinkageBlockNode& node)
{
    visit(node.body());
}

void NodeRangeRemover::emit(EnumDeclNode& node)
{
    visit(node.body());
}

void NodeRangeRemover::emit(TemplateNode& node)
{
    visit(node.parameters());
}

void NodeRangeRemover::emit(CtrlSubStmtNode& node)
{
    visit(node.body());
}

void NodeRangeRemover::emit(InitializerNode& node)
{
    visit(node.args());
}

void NodeRangeRemover::emit(FunctionHeadNode& node)
{
    visit(node.parameters());
}

void NodeRangeRemover::emit(FunctionDeclNode& node)
{
    visit(node.head());
    visit(node.body());
}

void NodeRangeRemover::emit(CtorDeclNode& node)
{
    // Head, initializers and body are entered in this order, and the search stops before any later
    // member once both nodes are found.
    visit(node.head());
    visit(node.initializers());
    visit(node.body());
}

void NodeRangeRemover::emit(NamespaceDeclNode& node)
{
    visit(node.body());
}

void NodeRangeRemover::emit(ClassHeadNode& node)
{
    visit(node.baseClauses());
}

void NodeRangeRemover::emit(ClassDeclNode& node)
{
    visit(node.head());
    visit(node.body());
}

} // namespace Cpp
