#pragma once

#include "Cpp_SyntaxNode.h"

#include <initializer_list>

namespace Cpp {

// (0,0) is no place in the source: a node with an unset position reports its
// children's instead.
inline bool isUnset(const Base::Position& position)
{
    return position == Base::Position();
}

// The position rules of a node made of named children. The children are given
// in declaration order, an absent child as null.

// The start of the first present child; (0,0) when none is present.
Base::Position startOfFirstPresent(std::initializer_list<const SyntaxNode*> children);

// The end of the last present child; (0,0) when none is present.
Base::Position endOfLastPresent(std::initializer_list<const SyntaxNode*> children);

// An explicit end when it is set, else the end of the last present child.
Base::Position explicitOrLastEnd(const Base::Position& end, std::initializer_list<const SyntaxNode*> children);

// Hands the position to the first (last) present child; nothing when none is.
void setStartOfFirstPresent(std::initializer_list<SyntaxNode*> children, const Base::Position& start);
void setEndOfLastPresent(std::initializer_list<SyntaxNode*> children, const Base::Position& end);

} // namespace Cpp
