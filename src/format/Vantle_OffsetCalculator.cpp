/*
 * Carries out the part of the walk that both measuring passes share, and decides where a group of
 * aligned declarations ends. Each container or statement calls commit before or after walking its
 * children, and the derived calculator supplies commit. Declarations themselves are handled by the
 * derived calculators. A template head only records its start, so that the declaration after it
 * measures from there.
 */
#include "Vantle_OffsetCalculator.h"

#include "Cpp_BlockNode.h"
#include "Cpp_ClassDeclNode.h"
#include "Cpp_CtrlStmtNode.h"
#include "Cpp_CtrlSubStmtNode.h"
#include "Cpp_LinkageBlockBodyNode.h"
#include "Cpp_LinkageBlockNode.h"
#include "Cpp_NamespaceBodyNode.h"
#include "Cpp_NamespaceDeclNode.h"
#include "Cpp_RootNode.h"
#include "Cpp_TemplateNode.h"
#include "EngineText.h"
#include "VantleConstants.h"

namespace Vantle {

OffsetCalculator::OffsetCalculator(HeldStyle style) : style_(std::move(style)) {}

OffsetCalculator::~OffsetCalculator() = default;

void OffsetCalculator::visitChildren(Cpp::InteriorNode& list)
{
    for (Cpp::SyntaxNode* child : list)
        child->accept(*this);
}

void OffsetCalculator::visit(Cpp::SyntaxNode* node)
{
    if (node)
        node->accept(*this);
}

int OffsetCalculator::roundedOffset(int width) const
{
    // With a tab size of 4, a width of 7 gives 8, but a width of 8 gives 12, so the widest
    // declaration always keeps a column before the names.
    return width > 0 ? roundUp(width + 1, tabSize()) : 0;
}

void OffsetCalculator::emit(Cpp::RootNode& node)
{
    visitChildren(node);
    commit();
}

void OffsetCalculator::emit(Cpp::NamespaceBodyNode& node)
{
    visitChildren(node);
    commit();
}

void OffsetCalculator::emit(Cpp::CtrlStmtNode& node)
{
    visitChildren(node);
    commit();
}

void OffsetCalculator::emit(Cpp::LinkageBlockBodyNode& node)
{
    visitChildren(node);
    commit();
}

void OffsetCalculator::emit(Cpp::BlockNode& node)
{
    // Committing first keeps the declarations before the block out of the block's group, and
    // committing after it closes the group inside the block.
    commit();
    visitChildren(node);
    commit();
}

void OffsetCalculator::emit(Cpp::NamespaceDeclNode& node)
{
    commit();
    visit(node.body());
}

void OffsetCalculator::emit(Cpp::LinkageBlockNode& node)
{
    commit();
    visit(node.body());
}

void OffsetCalculator::emit(Cpp::ClassDeclNode& node)
{
    // Once the class has taken the template head, a later declaration no longer measures from that
    // head.
    templateSeen = false;
    commit();
    visit(node.body());
}

void OffsetCalculator::emit(Cpp::CtrlSubStmtNode& node)
{
    commit();
    visit(node.body());
}

void OffsetCalculator::emit(Cpp::ExprNode&)
{
    commit();
}

void OffsetCalculator::emit(Cpp::EnumDeclNode&)
{
    commit();
}

void OffsetCalculator::emit(Cpp::SyntaxNode&)
{
    commit();
}

void OffsetCalculator::emit(Cpp::TemplateNode& node)
{
    // The group stays open here, and the next declaration measures its width from templateStart
    // instead of from its own start.
    templateSeen = true;
    templateStart = node.getStart();
}

} // namespace Vantle
