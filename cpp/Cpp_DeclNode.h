#pragma once

#include "Cpp_SyntaxNode.h"

namespace Cpp {

// Marks the declarations (classes, enums, functions and constructors, function
// pointers, data and linkage blocks) so that a body takes any of them through
// one add operation. It carries nothing.
class DeclNode : public SyntaxNode
{
protected:
    DeclNode() = default;
    DeclNode(const DeclNode&) = default;
    DeclNode& operator=(const DeclNode&) = default;
};

} // namespace Cpp
