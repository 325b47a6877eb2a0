/*
 * Dispatches a root node to an Emitter, clones it, makes its shared arena when first needed, swaps
 * a whole tree along with its recorded positions, and gives typed overloads that append top-level
 * nodes as children.
 */
#include "Cpp_RootNode.h"

#include "Cpp_AsmNode.h"
#include "Cpp_BlockNode.h"
#include "Cpp_CtrlStmtNode.h"
#include "Cpp_DeclNode.h"
#include "Cpp_Emitter.h"
#include "Cpp_ExprNode.h"
#include "Cpp_NamespaceDeclNode.h"
#include "Cpp_TemplateNode.h"

namespace Cpp {

RootNode::~RootNode()
{
    // Members are destroyed only after this body runs, so the children are freed here while arena_
    // still holds their memory.
    removeChildren(0, childCount());
}

NodeArena& RootNode::arena()
{
    if (!arena_)
        arena_ = std::make_shared<NodeArena>();
    return *arena_;
}

void RootNode::swapTree(RootNode& other) noexcept
{
    swap(other);
    arena_.swap(other.arena_);
    lineSplices_.swap(other.lineSplices_);
    spelledBraces_.swap(other.spelledBraces_);
    usings_.swap(other.usings_);
}

void RootNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* RootNode::clone() const
{
    return new RootNode(*this);
}

// Each typed add appends at the end, so children keep the order in which the parser adds them.
void RootNode::add(NamespaceDeclNode* child)
{
    appendChild(child);
}

void RootNode::add(TemplateNode* child)
{
    appendChild(child);
}

void RootNode::add(ExprNode* child)
{
    appendChild(child);
}

void RootNode::add(BlockNode* child)
{
    appendChild(child);
}

void RootNode::add(CtrlStmtNode* child)
{
    appendChild(child);
}

void RootNode::add(DeclNode* child)
{
    appendChild(child);
}

void RootNode::add(AsmNode* child)
{
    appendChild(child);
}

} // namespace Cpp
