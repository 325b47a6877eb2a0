/*
 * Lets a namespace body reach its emitter and be copied, and appends nested namespaces, templates,
 * expressions, declarations and control statements to its child list, each at the end, in the
 * order they are added.
 */
#include "Cpp_NamespaceBodyNode.h"

#include "Cpp_CtrlStmtNode.h"
#include "Cpp_DeclNode.h"
#include "Cpp_Emitter.h"
#include "Cpp_ExprNode.h"
#include "Cpp_NamespaceDeclNode.h"
#include "Cpp_TemplateNode.h"

namespace Cpp {

void NamespaceBodyNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* NamespaceBodyNode::clone() const
{
    return new NamespaceBodyNode(*this);
}

void NamespaceBodyNode::add(NamespaceDeclNode* child)
{
    appendChild(child);
}

void NamespaceBodyNode::add(TemplateNode* child)
{
    appendChild(child);
}

void NamespaceBodyNode::add(ExprNode* child)
{
    appendChild(child);
}

void NamespaceBodyNode::add(DeclNode* child)
{
    appendChild(child);
}

void NamespaceBodyNode::add(CtrlStmtNode* child)
{
    appendChild(child);
}

} // namespace Cpp
