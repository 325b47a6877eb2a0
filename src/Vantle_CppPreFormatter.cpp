/*
 * Walks a C++ syntax tree before formatting and collapses each protected region. A region runs
 * from a comment whose trimmed body is a region's start text to the next comment in the same list
 * holding that region's end text. Those children are cut by removeChildren, and the end comment
 * stays as the region's marker, emptied, flagged and starting at the start comment's position.
 * visitChildren records where each child sits so that closeRegion can cut by index, and the other
 * overloads only descend into sub-nodes.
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
#include "Cpp_RootNode.h"
#include "Cpp_TemplateNode.h"

#include <cctype>

namespace Vantle {

namespace {

// The comment's body without its delimiters and without white space at
// either end.
std::string trimmedBody(const Cpp::CommentNode& comment)
{
    const std::string body = comment.body();
    std::size_t first = 0;
    std::size_t last = body.size();
    while (first < last && std::isspace(static_cast<unsigned char>(body[first])))
        ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(body[last - 1])))
        --last;
    return body.substr(first, last - first);
}

} // namespace

CppPreFormatter::CppPreFormatter(const ProtectedRegionList& regions) : regions_(regions)
{
}

CppPreFormatter::~CppPreFormatter() = default;

void CppPreFormatter::emit(Cpp::RootNode& node)
{
    // All region state is reset, so a region left open in an earlier tree does not carry over.
    regionStart_ = nullptr;
    expectedEnd_.clear();
    shortenedList_ = nullptr;
    // Without regions nothing can match, so the tree is not walked.
    if (!regions_.empty())
        visitChildren(node);
}

void CppPreFormatter::visitChildren(Cpp::InteriorNode& list)
{
    int index = 0;
    // childCount is read again on each turn because closeRegion may shorten the list while one of
    // its children is visited.
    while (index < list.childCount())
    {
        // This is cleared before each child, so only a removal in this very list, made while that
        // child was visited, changes the index.
        shortenedList_ = nullptr;
        visiting_ = Place{&list, index};
        list.child(index)->accept(*this);
        if (shortenedList_ == &list)
        {
            // The list changed under the loop, so it continues where closeRegion said instead of
            // stepping past a shifted index.
            index = resumeIndex_;
            shortenedList_ = nullptr;
        }
        else
        {
            ++index;
        }
    }
}

// Absent sub-nodes are null and are skipped.
void CppPreFormatter::visit(Cpp::SyntaxNode* node)
{
    if (node)
        node->accept(*this);
}

void CppPreFormatter::emit(Cpp::CommentNode& node)
{
    const std::string body = trimmedBody(node);
    // Only one region is open at a time: while one is open, start texts are not looked for and
    // only its end text counts. A start that no end ever matches removes nothing.
    if (expectedEnd_.empty())
    {
        for (const ProtectedRegion& region : regions_)
        {
            // The first region in the list whose start text matches is opened.
            if (body == region.first)
            {
                expectedEnd_ = region.second;
                regionStart_ = &node;
                regionStartPlace_ = visiting_;
                return;
            }
        }
    }
    else if (body == expectedEnd_)
    {
        closeRegion(node);
    }
}

void CppPreFormatter::closeRegion(Cpp::CommentNode& closing)
{
    expectedEnd_.clear();
    // The state is cleared before the checks, so a pair that fails them still ends the region
    // instead of waiting for another end comment.
    const Place open = regionStartPlace_;
    const Place close = visiting_;
    Cpp::CommentNode* const opening = regionStart_;
    regionStart_ = nullptr;
    // The walk found both comments as children of the lists it goes
    // through, so where they stand is known: the removal touches that one
    // list and never searches the tree, which keeps the pass linear however
    // many regions a file holds. Comments in different lists change nothing.
    if (open.list != close.list || close.index <= open.index || open.list->child(open.index) != opening
        || close.list->child(close.index) != &closing)
        return;
    // The position is taken before removeChildren changes the list.
    const Position regionStartPosition = opening->getStart();
    open.list->removeChildren(open.index, close.index);
    closing.setStart(regionStartPosition);
    closing.setText(std::string());
    closing.setRegion(true);
    shortenedList_ = open.list;
    resumeIndex_ = open.index + 1;
}

// Lists and bodies go through visitChildren, the only place that sets visiting_.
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

void CppPreFormatter::emit(Cpp::CtorDeclNode& node)
{
    visit(node.initializers());
    visit(node.head());
    visit(node.body());
}

// Only the parameter list of a function head is searched for comments.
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
