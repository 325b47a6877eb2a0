/*
 * Gives a class body its emitter hook, its clone and one typed add for each kind of member it may
 * hold. Every add appends to the same child list, so members keep the order in which they were
 * added.
 */
#include "Cpp_ClassBodyNode.h"

#include "Cpp_AccessSpecNode.h"
#include "Cpp_CtrlStmtNode.h"
#include "Cpp_DeclNode.h"
#include "Cpp_Emitter.h"
#include "Cpp_ExprNode.h"
#include "Cpp_TemplateNode.h"

namespace Cpp {

void ClassBodyNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* ClassBodyNode::clone() const
{
    return new ClassBodyNode(*this);
}

void ClassBodyNode::add(AccessSpecNode* child)
{
    appendChild(child);
}

void ClassBodyNode::add(TemplateNode* child)
{
    appendChild(child);
}

void ClassBodyNode::add(ExprNode* child)
{
    appendChild(child);
}

void ClassBodyNode::add(DeclNode* child)
{
    appendChild(child);
}

void ClassBodyNode::add(CtrlStmtNode* child)
{
    appendChild(child);
}

} // namespace Cpp
