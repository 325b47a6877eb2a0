/*
 * Groups the data declarations of a class body and gives every member of a group the same width,
 * the widest recorded in it. record() adds a declaration to pending and raises maxWidth. commit()
 * writes maxWidth into offsetMap for each pending declaration and starts a new group. A group is
 * closed by an access specifier, a function or constructor declaration, and the end of a class
 * body.
 */
#include "Vantle_DataOffsetCalculator.h"

#include "Cpp_ClassBodyNode.h"
#include "Cpp_CtorDeclNode.h"
#include "Cpp_DataDeclNode.h"
#include "EngineText.h"
#include "VantleConstants.h"

#include <algorithm>

namespace Vantle {

DataOffsetCalculator::DataOffsetCalculator(const Style& style) : OffsetCalculator(style) {}

DataOffsetCalculator::DataOffsetCalculator(Style&& style) : OffsetCalculator(std::move(style)) {}

void DataOffsetCalculator::record(const Cpp::SyntaxNode& declaration, int width)
{
    pending.push_back(&declaration);
    // Widths 7 and 12 in one group leave maxWidth at 12, and commit() maps both declarations to
    // 12.
    maxWidth = std::max(maxWidth, width);
}

void DataOffsetCalculator::commit()
{
    for (const Cpp::SyntaxNode* declaration : pending)
        offsetMap[declaration] = maxWidth;
    pending.clear();
    maxWidth = 0;
}

void DataOffsetCalculator::emit(Cpp::ClassBodyNode& node)
{
    visitChildren(node);
    // Committed after the children, so the last group of this body does not run on into whatever
    // the walk reaches next.
    commit();
}

void DataOffsetCalculator::emit(Cpp::AccessSpecNode&)
{
    commit();
}

void DataOffsetCalculator::emit(Cpp::DataDeclNode& node)
{
    const Cpp::TypeNode* type = node.type();
    const Cpp::IdNode* id = node.id();
    if (!type)
    {
        // With no type, the name alone sets the width; with neither type nor name the width is 0,
        // which does not widen the group.
        record(node, id ? columnDistance(id->getStart(), id->getEnd()) + 1 : 0);
    }
    else if (node.expr())
    {
        if (!id)
            record(node, columnDistance(type->getStart(), type->getEnd()));
        else if (style().flag(OptionKey::ALIGN_DD_NAMES_LEFT))
            record(node, columnDistance(id->getStart(), id->getEnd()) + 1);
        else
            record(node, columnDistance(type->getStart(), id->getEnd()) + 1);
    }
    templateSeen = false;
}

void DataOffsetCalculator::emit(Cpp::FunctionDeclNode& node)
{
    // The group is closed before the body is walked, so declarations inside the body never share a
    // width with the class members around it.
    templateSeen = false;
    commit();
    visit(node.body());
}

void DataOffsetCalculator::emit(Cpp::CtorDeclNode& node)
{
    // A constructor declaration is treated exactly like a function declaration.
    emit(static_cast<Cpp::FunctionDeclNode&>(node));
}

} // namespace Vantle
