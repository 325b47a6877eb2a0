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

namespace Cpp {

NodeRangeRemover::NodeRangeRemover(SyntaxNode* first, SyntaxNode* last) : first_(first), last_(last)
{
}

void NodeRangeRemover::emit(RootNode& root)
{
    firstPlace_ = Place();
    lastPlace_ = Place();
    removedCount_ = 0;
    search(root);
    outcome_ = judge();
    if (!removed())
        return;
    removedCount_ = lastPlace_.index - firstPlace_.index;
    firstPlace_.list->removeChildren(firstPlace_.index, lastPlace_.index);
    // first is deleted now; a later walk must not match a new node that
    // happens to get its address.
    first_ = nullptr;
}

NodeRangeRemover::Outcome NodeRangeRemover::judge() const
{
    if (!firstPlace_.list)
        return Outcome::FirstNotFound;
    if (!lastPlace_.list)
        return Outcome::LastNotFound;
    if (firstPlace_.list != lastPlace_.list)
        return Outcome::DifferentLists;
    if (lastPlace_.index <= firstPlace_.index)
        return Outcome::LastNotAfterFirst;
    return Outcome::Removed;
}

InteriorNode* NodeRangeRemover::parent() const
{
    return removed() ? firstPlace_.list : nullptr;
}

int NodeRangeRemover::resumeIndex() const
{
    return removed() ? firstPlace_.index + 1 : -1;
}

bool NodeRangeRemover::bothFound() const
{
    return firstPlace_.list && lastPlace_.list;
}

void NodeRangeRemover::search(InteriorNode& list)
{
    for (int i = 0; i < list.childCount() && !bothFound(); ++i)
    {
        SyntaxNode* child = list.child(i);
        if (child == first_)
            firstPlace_ = Place{&list, i};
        if (child == last_)
            lastPlace_ = Place{&list, i};
        child->accept(*this);
    }
}

void NodeRangeRemover::visit(SyntaxNode* node)
{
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
    if (auto* interior = dynamic_cast<InteriorNode*>(&node))
        search(*interior);
}

void NodeRangeRemover::emit(AsmNode& node)
{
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
