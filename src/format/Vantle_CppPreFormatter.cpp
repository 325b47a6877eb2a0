/*
 * Walks the syntax tree in source order and keeps in walked_ the chain of child lists it is in,
 * each with the index of the child being visited. Each comment is checked against the begin
 * markers and then against the awaited end marker. When a region closes, nothing is cut at once:
 * both comments' paths are kept, and visit() enters no further node until visitChildren is back in
 * the list the opening path also runs through at that depth. There cutRegion hands both paths to a
 * Cpp::NodeRangeRemover and turns the closing comment into the region node.
 */
#include "Vantle_CppPreFormatter.h"

#include "Cpp_BaseClauseListNode.h"
#include "Cpp_BlockNode.h"
#include "Cpp_ClassBodyNode.h"
#include "Cpp_ClassDeclNode.h"
#include "Cpp_CommentNode.h"
#include "Cpp_CtorDeclNode.h"
#include "Cpp_CtrlStmtNode.h"
#include "Cpp_CtrlSubStmtNode.h"
#include "Cpp_EnumBodyNode.h"
#include "Cpp_EnumDeclNode.h"
#include "Cpp_FunctionPtrDeclNode.h"
#include "Cpp_LinkageBlockBodyNode.h"
#include "Cpp_LinkageBlockNode.h"
#include "Cpp_NamespaceBodyNode.h"
#include "Cpp_NamespaceDeclNode.h"
#include "Cpp_NodeRangeRemover.h"
#include "Cpp_RootNode.h"
#include "Cpp_TemplateNode.h"
#include "StringEdits.h"

namespace Vantle {

namespace {

// The comment's body without its delimiters and without white space at
// either end.
std::string trimmedBody(const Cpp::CommentNode& comment)
{
    std::string body = comment.body();
    return Base::trim(body);
}

} // namespace

CppPreFormatter::CppPreFormatter(const ProtectedRegionList& regions) : regions_(regions)
{
}

CppPreFormatter::~CppPreFormatter() = default;

void CppPreFormatter::emit(Cpp::RootNode& node)
{
    // All walk state is reset, so a region the previous tree left open (expectedEnd_ still set)
    // cannot close in this one.
    regionStart_ = nullptr;
    regionEnd_ = nullptr;
    expectedEnd_.clear();
    walked_.clear();
    // With no regions nothing can match, so the tree is not walked at all.
    if (!regions_.empty())
        visitChildren(node);
}

void CppPreFormatter::visitChildren(Cpp::InteriorNode& list)
{
    walked_.push_back(Cpp::ChildPlace{&list, 0});
    // This list's 1-based depth on the path; regionStartPath_[depth - 1] names the list at the
    // same level on the opening comment's path.
    const std::size_t depth = walked_.size();
    int index = 0;
    while (index < list.childCount())
    {
        // Updated before each visit, so a copy of walked_ taken by a comment records exactly where
        // that comment stands.
        walked_.back().index = index;
        list.child(index)->accept(*this);
        // Example: opening path [{root, 4}], closing comment inside a function body at [{root, 5},
        // {block, 1}]. In the block (depth 2) the opening path is too short, so the loop breaks;
        // back in root (depth 1) the lists match and the cut happens; the loop then goes on at the
        // index cutRegion returns, without incrementing.
        if (!regionEnd_)
            ++index;
        else if (depth <= regionStartPath_.size() && regionStartPath_[depth - 1].list == &list)
            index = cutRegion(index); // the nearest list that holds both ends
        else
            break; // this list lies inside the run that is about to be cut
    }
    // Popped on every exit, the break included, so walked_ again describes the enclosing list.
    walked_.pop_back();
}

void CppPreFormatter::visit(Cpp::SyntaxNode* node)
{
    // While a cut waits, declarations that visit several parts in turn (head, initializers, body)
    // skip the parts after the one holding the closing comment.
    if (node && !regionEnd_)
        node->accept(*this);
}

void CppPreFormatter::emit(Cpp::CommentNode& node)
{
    const std::string body = trimmedBody(node);
    // While a region is open, only the end marker is compared, so a second begin marker inside it
    // is ignored.
    if (expectedEnd_.empty())
    {
        for (const ProtectedRegion& region : regions_)
        {
            if (body == region.first)
            {
                expectedEnd_ = region.second;
                regionStart_ = &node;
                // A copy of where the opening comment stands, compared against the list depths as
                // the walk unwinds.
                regionStartPath_ = walked_;
                return;
            }
        }
    }
    else if (body == expectedEnd_)
    {
        // Cleared now so that a later comment can open a new region once this one is cut.
        expectedEnd_.clear();
        regionEnd_ = &node;
        regionEndPath_ = walked_;
    }
}

int CppPreFormatter::cutRegion(int index)
{
    Cpp::CommentNode* const closing = regionEnd_;
    // Cleared before the removal so that the walk goes on normally afterwards, whether or not
    // anything was removed.
    regionEnd_ = nullptr;
    Cpp::NodeRangeRemover remover(regionStart_, closing);
    remover.remove(regionStartPath_, regionEndPath_);
    regionStart_ = nullptr;
    // Nothing removed: both comments stay in the tree, the region is dropped (regionStart_ is
    // already null) and the walk moves to the next child.
    if (!remover.removed())
        return index + 1;
    closing->setStart(remover.runStart());
    closing->setEnd(remover.runEnd());
    closing->setText(std::string());
    closing->setRegion(true);
    // The index the remover reports for the shortened list, where the loop in visitChildren
    // continues.
    return remover.resumeIndex();
}

// The body and list nodes from here down are the child lists in which a comment can stand; each
// walks its children through visitChildren.
void CppPreFormatter::emit(Cpp::NamespaceBodyNode& node)
{
    visitChildren(node);
}

void CppPreFormatter::emit(Cpp::ClassBodyNode& node)
{
    visitChildren(node);
}

void CppPreFormatter::emit(Cpp::BlockNode& node)
{
    visitChildren(node);
}

void CppPreFormatter::emit(Cpp::EnumBodyNode& node)
{
    visitChildren(node);
}

void CppPreFormatter::emit(Cpp::LinkageBlockBodyNode& node)
{
    visitChildren(node);
}

void CppPreFormatter::emit(Cpp::CtrlStmtNode& node)
{
    visitChildren(node);
}

void CppPreFormatter::emit(Cpp::InitializerListNode& node)
{
    visitChildren(node);
}

void CppPreFormatter::emit(Cpp::ParameterListNode& node)
{
    visitChildren(node);
}

void CppPreFormatter::emit(Cpp::BaseClauseListNode& node)
{
    visitChildren(node);
}

// Declarations from here on hold no comments of their own and only forward to the parts that hold
// such lists.
void CppPreFormatter::emit(Cpp::NamespaceDeclNode& node)
{
    visit(node.body());
}

void CppPreFormatter::emit(Cpp::ClassDeclNode& node)
{
    visit(node.head());
    visit(node.body());
}

void CppPreFormatter::emit(Cpp::ClassHeadNode& node)
{
    visit(node.baseClauses());
}

void CppPreFormatter::emit(Cpp::FunctionDeclNode& node)
{
    visit(node.head());
    visit(node.body());
}

// Parts are visited in source order so that a begin marker is always met before its end marker.
void CppPreFormatter::emit(Cpp::CtorDeclNode& node)
{
    visit(node.head());
    visit(node.initializers());
    visit(node.body());
}

void CppPreFormatter::emit(Cpp::FunctionHeadNode& node)
{
    visit(node.parameters());
}

void CppPreFormatter::emit(Cpp::FunctionPtrDeclNode& node)
{
    visit(node.parameters());
}

void CppPreFormatter::emit(Cpp::TemplateNode& node)
{
    visit(node.parameters());
}

void CppPreFormatter::emit(Cpp::CtrlSubStmtNode& node)
{
    visit(node.body());
}

void CppPreFormatter::emit(Cpp::EnumDeclNode& node)
{
    visit(node.body());
}

void CppPreFormatter::emit(Cpp::LinkageBlockNode& node)
{
    visit(node.body());
}

} // namespace Vantle
