#pragma once

namespace Cpp {
class SyntaxNode;
}

namespace Vantle {

// Follows the children of one scope in order and tells which of them are
// bodies of a control head in a later branch of a conditional that opened
// between the head and its body without braces:
//     if (x)
//     #ifdef A
//         a();
//     #else
//         b();      <- such a body
//     #endif
// The control statement ends after a(); b() is a statement of the scope,
// but it stands where a() does. One step per child.
class ConditionalBranchBodies
{
public:
    // Takes the scope's next child; true when it is such a body, or a
    // comment before one.
    bool isBranchBody(const Cpp::SyntaxNode* child);

private:
    // The last statement opened branches before its body, or was a body
    // of such a branch.
    bool branchesOpen_ = false;
    // A branch line ("#else", "#elif") came after that statement.
    bool afterBranchLine_ = false;
};

} // namespace Vantle
