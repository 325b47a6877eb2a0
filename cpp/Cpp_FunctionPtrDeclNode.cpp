/*
 * A function-pointer declaration owns a type, a name, a parameter list and trailing text, each
 * optional. Its start is read from and written to those children in that order; its end is stored
 * on the node and handed to the helper, along with the children, when it is read.
 */
#include "Cpp_FunctionPtrDeclNode.h"

#include "Cpp_ChildPositions.h"
#include "Cpp_Emitter.h"

#include <utility>

namespace Cpp {

FunctionPtrDeclNode::FunctionPtrDeclNode(TypeNode* type, IdNode* id, ParameterListNode* parameters,
                                         TextNode* qualifiers)
    : type_(type), id_(id), parameters_(parameters), qualifiers_(qualifiers)
{
}

FunctionPtrDeclNode::FunctionPtrDeclNode(const FunctionPtrDeclNode& other)
    : DeclNode(other),
      end_(other.end_),
      type_(cloneNode(other.type())),
      id_(cloneNode(other.id())),
      parameters_(cloneNode(other.parameters())),
      qualifiers_(cloneNode(other.qualifiers()))
{
}

// Copy-and-swap over the four children and the end: a clone that throws leaves this node as it
// was, and the old children go with the copy.
FunctionPtrDeclNode& FunctionPtrDeclNode::operator=(const FunctionPtrDeclNode& other)
{
    FunctionPtrDeclNode copy(other);
    type_.swap(copy.type_);
    id_.swap(copy.id_);
    parameters_.swap(copy.parameters_);
    qualifiers_.swap(copy.qualifiers_);
    std::swap(end_, copy.end_);
    return *this;
}

void FunctionPtrDeclNode::setStart(const Base::Position& start)
{
    setStartOfFirstPresent({type(), id(), parameters(), qualifiers()}, start);
}

Base::Position FunctionPtrDeclNode::getStart() const
{
    return startOfFirstPresent({type(), id(), parameters(), qualifiers()});
}

// Never moves a child's end.
void FunctionPtrDeclNode::setEnd(const Base::Position& end)
{
    end_ = end;
}

Base::Position FunctionPtrDeclNode::getEnd() const
{
    return explicitOrLastEnd(end_, {type(), id(), parameters(), qualifiers()});
}

void FunctionPtrDeclNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* FunctionPtrDeclNode::clone() const
{
    return new FunctionPtrDeclNode(*this);
}

} // namespace Cpp
