#include "ConditionalBranchBodies.h"

#include "NodePredicates.h"

namespace Vantle {

bool ConditionalBranchBodies::isBranchBody(const Cpp::SyntaxNode* child)
{
    // A comment between the branch line and the body goes with the body.
    if (isCommentNode(child))
        return afterBranchLine_;
    if (switchesConditionalBranch(child))
    {
        afterBranchLine_ = branchesOpen_;
        return false;
    }
    const bool branchBody = afterBranchLine_ && !isPreprocDirective(child);
    afterBranchLine_ = false;
    branchesOpen_ = branchBody || opensBranchesBeforeBody(child);
    return branchBody;
}

} // namespace Vantle
