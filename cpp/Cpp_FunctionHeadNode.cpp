/*
 * A function or constructor head owns six optional parts in source order: return type, name,
 * parameters, qualifiers, trailing specifiers and pure specifier. Its start comes from and goes to
 * those parts, while its end is stored on the node itself. Copying clones each part and the stored
 * end.
 */
#include "Cpp_FunctionHeadNode.h"

#include "Cpp_ChildPositions.h"
#include "Cpp_Emitter.h"

#include <utility>

namespace Cpp {

FunctionHeadNode::FunctionHeadNode(FunctionReturnNode* returnType, IdNode* id, ParameterListNode* parameters,
                                   TextNode* qualifiers, ExprNode* exceptionSpec, ExprNode* pureSpecifier)
    : returnType_(returnType),
      id_(id),
      parameters_(parameters),
      qualifiers_(qualifiers),
      exceptionSpec_(exceptionSpec),
      pureSpecifier_(pureSpecifier)
{
}

FunctionHeadNode::FunctionHeadNode(const FunctionHeadNode& other)
    : SyntaxNode(other),
      end_(other.end_),
      returnType_(cloneNode(other.returnType())),
      id_(cloneNode(other.id())),
      parameters_(cloneNode(other.parameters())),
      qualifiers_(cloneNode(other.qualifiers())),
      exceptionSpec_(cloneNode(other.exceptionSpec())),
      pureSpecifier_(cloneNode(other.pureSpecifier()))
{
}

// All six parts and the end are swapped out of a full copy, so nothing changes if a clone throws.
FunctionHeadNode& FunctionHeadNode::operator=(const FunctionHeadNode& other)
{
    FunctionHeadNode copy(other);
    returnType_.swap(copy.returnType_);
    id_.swap(copy.id_);
    parameters_.swap(copy.parameters_);
    qualifiers_.swap(copy.qualifiers_);
    exceptionSpec_.swap(copy.exceptionSpec_);
    pureSpecifier_.swap(copy.pureSpecifier_);
    std::swap(end_, copy.end_);
    return *this;
}

// Parts are listed in source order, and null ones are passed too, such as a constructor's missing
// return type.
void FunctionHeadNode::setStart(const Base::Position& start)
{
    setStartOfFirstPresent({returnType(), id(), parameters(), qualifiers(), exceptionSpec(), pureSpecifier()},
                           start);
}

Base::Position FunctionHeadNode::getStart() const
{
    return startOfFirstPresent(
        {returnType(), id(), parameters(), qualifiers(), exceptionSpec(), pureSpecifier()});
}

// Setting the end touches no part.
void FunctionHeadNode::setEnd(const Base::Position& end)
{
    end_ = end;
}

// The stored end and all six parts go to the helper.
Base::Position FunctionHeadNode::getEnd() const
{
    return explicitOrLastEnd(
        end_, {returnType(), id(), parameters(), qualifiers(), exceptionSpec(), pureSpecifier()});
}

void FunctionHeadNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* FunctionHeadNode::clone() const
{
    return new FunctionHeadNode(*this);
}

} // namespace Cpp
