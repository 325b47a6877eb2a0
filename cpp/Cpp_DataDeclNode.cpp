/*
 * A data declaration owns up to three children: type, name, and initializer or width. Its start is
 * read from and written to the children, while its end is stored on the node itself.
 */
#include "Cpp_DataDeclNode.h"

#include "Cpp_ChildPositions.h"
#include "Cpp_Emitter.h"

#include <utility>

namespace Cpp {

// No initializer or width is given, so expr stays null.
DataDeclNode::DataDeclNode(TypeNode* type, IdNode* id) : type_(type), id_(id), expr_(nullptr)
{
}

DataDeclNode::DataDeclNode(TypeNode* type, IdNode* id, ExprNode* expr) : type_(type), id_(id), expr_(expr)
{
}

DataDeclNode::DataDeclNode(const DataDeclNode& other)
    : DeclNode(other),
      type_(cloneNode(other.type())),
      id_(cloneNode(other.id())),
      expr_(cloneNode(other.expr())),
      end_(other.end_)
{
}

// The full copy is built before this node is touched, so a clone that throws leaves it unchanged;
// the replaced children leave with the copy.
DataDeclNode& DataDeclNode::operator=(const DataDeclNode& other)
{
    DataDeclNode copy(other);
    type_.swap(copy.type_);
    id_.swap(copy.id_);
    expr_.swap(copy.expr_);
    std::swap(end_, copy.end_);
    return *this;
}

void DataDeclNode::setStart(const Base::Position& start)
{
    setStartOfFirstPresent({type(), id(), expr()}, start);
}

Base::Position DataDeclNode::getStart() const
{
    return startOfFirstPresent({type(), id(), expr()});
}

void DataDeclNode::setEnd(const Base::Position& end)
{
    end_ = end;
}

// The stored end goes to the helper together with the children, type first.
Base::Position DataDeclNode::getEnd() const
{
    return explicitOrLastEnd(end_, {type(), id(), expr()});
}

void DataDeclNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* DataDeclNode::clone() const
{
    return new DataDeclNode(*this);
}

} // namespace Cpp
