#pragma once

#include <vector>

namespace Cpp {

class InteriorNode;

// One step of the way from a tree's root down to a node: a child list and the
// index of the child taken there.
struct ChildPlace
{
    InteriorNode* list = nullptr;
    int index = -1;
};

// Where a node stands in a tree: the child lists that lead to it from the
// root, outermost first; the last step names the node's own list and index.
// Steps through nodes that hold no child list (a declaration's head or body
// pointer) are not recorded: the next list down is reached through the child
// that the previous step names.
using ChildPath = std::vector<ChildPlace>;

} // namespace Cpp
