/*
 * Answers the structural questions the formatting passes ask about syntax nodes, mostly from
 * nodeKind and source positions rather than from text. Kind tests go through hasKind, which also
 * absorbs null. Brace, trailing-comment and line-token tests compare the start and end positions
 * of a node and its children. The copy-as-it-stands check combines a scan of parameter texts with
 * binary searches of the root's sorted position lists. Positions inside bodies that are laid out
 * member by member are left to those members.
 */
#include "NodePredicates.h"

#include "Cpp_CaseNode.h"
#include "Cpp_ClassBodyNode.h"
#include "Cpp_ClassDeclNode.h"
#include "Cpp_CommentNode.h"
#include "Cpp_CtrlStmtNode.h"
#include "Cpp_CtrlSubStmtHeadNode.h"
#include "Cpp_CtrlSubStmtNode.h"
#include "Cpp_DataDeclNode.h"
#include "Cpp_EnumBodyNode.h"
#include "Cpp_EnumDeclNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_FunctionDeclNode.h"
#include "Cpp_FunctionHeadNode.h"
#include "Cpp_InteriorNode.h"
#include "Cpp_KeywordNode.h"
#include "Cpp_LinkageBlockNode.h"
#include "Cpp_NamespaceDeclNode.h"
#include "Cpp_ParameterListNode.h"
#include "Cpp_ParameterNode.h"
#include "Cpp_ParserHelpers.h"
#include "Cpp_PreprocDirectiveNode.h"
#include "Cpp_RootNode.h"

#include <algorithm>

namespace {

// Null yields false, so every predicate built on this one is false for null without a check of its
// own.
bool hasKind(const Cpp::SyntaxNode* node, Cpp::NodeKind kind)
{
    return node != nullptr && node->nodeKind() == kind;
}

// A body whose members or statements the passes lay out one by one.
bool isLaidOutBody(const Cpp::SyntaxNode& node)
{
    switch (node.nodeKind())
    {
    case Cpp::NodeKind::Block:
    case Cpp::NodeKind::ClassBody:
    case Cpp::NodeKind::NamespaceBody:
    case Cpp::NodeKind::LinkageBlockBody: return true;
    default: return false;
    }
}

// The bodies of node that the passes lay out statement by statement or
// member by member (see holdsLineSplice), appended to bodies.
void addLaidOutBodies(const Cpp::SyntaxNode& node, std::vector<const Cpp::SyntaxNode*>& bodies)
{
    // The lambda drops absent bodies, so a declaration without a body, such as a prototype, adds
    // nothing.
    const auto add = [&bodies](const Cpp::SyntaxNode* body) {
        if (body != nullptr)
            bodies.push_back(body);
    };
    switch (node.nodeKind())
    {
    case Cpp::NodeKind::FunctionDecl:
    case Cpp::NodeKind::CtorDecl: add(static_cast<const Cpp::FunctionDeclNode&>(node).body()); break;
    case Cpp::NodeKind::ClassDecl: add(static_cast<const Cpp::ClassDeclNode&>(node).body()); break;
    case Cpp::NodeKind::NamespaceDecl: add(static_cast<const Cpp::NamespaceDeclNode&>(node).body()); break;
    case Cpp::NodeKind::LinkageBlock: add(static_cast<const Cpp::LinkageBlockNode&>(node).body()); break;
    case Cpp::NodeKind::CtrlSubStmt: add(static_cast<const Cpp::CtrlSubStmtNode&>(node).body()); break;
    case Cpp::NodeKind::CtrlStmt:
        // A control statement holds its parts (if, else, catch and the like) as children. Each
        // CtrlSubStmt part recurses into the case above to add its body; comments among the parts
        // are passed over.
        for (const Cpp::SyntaxNode* part : static_cast<const Cpp::InteriorNode&>(node))
            if (hasKind(part, Cpp::NodeKind::CtrlSubStmt))
                addLaidOutBodies(*part, bodies);
        break;
    default: break;
    }
}

} // namespace

bool isCommentNode(const Cpp::SyntaxNode* node)
{
    return hasKind(node, Cpp::NodeKind::Comment);
}

bool isCaseNode(const Cpp::SyntaxNode* node)
{
    return hasKind(node, Cpp::NodeKind::Case);
}

bool isCaseOrStatementLabel(const Cpp::SyntaxNode* node)
{
    return isCaseNode(node) || hasKind(node, Cpp::NodeKind::Label);
}

bool isDataDeclNode(const Cpp::SyntaxNode* node)
{
    return hasKind(node, Cpp::NodeKind::DataDecl);
}

bool isExprNode(const Cpp::SyntaxNode* node)
{
    // A class derived from ExprNode reports ExprNode's kind.
    return hasKind(node, Cpp::NodeKind::Expr);
}

bool isPreprocDirective(const Cpp::SyntaxNode* node)
{
    return hasKind(node, Cpp::NodeKind::PreprocDirective);
}

bool isMacroStatement(const Cpp::SyntaxNode* node)
{
    // Any one of body, return type or parameter list being present makes this false, as does a
    // head without an id.
    if (!hasKind(node, Cpp::NodeKind::FunctionDecl))
        return false;
    const auto* declaration = static_cast<const Cpp::FunctionDeclNode*>(node);
    const Cpp::FunctionHeadNode* head = declaration->head();
    return declaration->body() == nullptr && head != nullptr && head->id() != nullptr
        && head->returnType() == nullptr && head->parameters() == nullptr;
}

bool isStatementOrMember(const Cpp::SyntaxNode* node)
{
    if (node == nullptr)
        return false;
    // Kinds not listed here, among them Comment, Label, Case, PreprocDirective and Template, yield
    // false.
    switch (node->nodeKind())
    {
    case Cpp::NodeKind::Block:
    case Cpp::NodeKind::ClassDecl:
    case Cpp::NodeKind::CtorDecl:
    case Cpp::NodeKind::CtrlStmt:
    case Cpp::NodeKind::DataDecl:
    case Cpp::NodeKind::EnumDecl:
    case Cpp::NodeKind::Expr:
    case Cpp::NodeKind::FunctionDecl:
    case Cpp::NodeKind::FunctionPtrDecl: return true;
    default: return false;
    }
}

bool isInteriorNode(const Cpp::SyntaxNode* node)
{
    if (node == nullptr)
        return false;
    // These are the kinds the static_cast to InteriorNode in endsWithLineTokenNode relies on. A
    // kind not listed here is treated there as a leaf, and the walk stops at it.
    switch (node->nodeKind())
    {
    case Cpp::NodeKind::ArgList:
    case Cpp::NodeKind::BaseClauseList:
    case Cpp::NodeKind::Block:
    case Cpp::NodeKind::ClassBody:
    case Cpp::NodeKind::CtrlStmt:
    case Cpp::NodeKind::EnumBody:
    case Cpp::NodeKind::InitializerList:
    case Cpp::NodeKind::LinkageBlockBody:
    case Cpp::NodeKind::NamespaceBody:
    case Cpp::NodeKind::ParameterList:
    case Cpp::NodeKind::Root:
        return true;
    default:
        return false;
    }
}

bool isLineCommentNode(const Cpp::SyntaxNode* node)
{
    return isCommentNode(node) && static_cast<const Cpp::CommentNode*>(node)->isLineComment();
}

bool endsWithLineTokenNode(const Cpp::SyntaxNode* node)
{
    // Each step goes one level down the tree, so the walk ends.
    while (node != nullptr)
    {
        if (isLineCommentNode(node) || isPreprocDirective(node))
            return true;
        const auto* interior = isInteriorNode(node) ? static_cast<const Cpp::InteriorNode*>(node) : nullptr;
        const Cpp::SyntaxNode* last = interior ? interior->child(interior->childCount() - 1) : nullptr;
        // The walk descends only while the last child ends exactly where its parent ends. For
        // example, a namespace body whose last child is a "//" comment ends at its '}', later than
        // the comment, so the answer is false.
        if (last == nullptr || last->getEnd() != node->getEnd())
            return false;
        node = last;
    }
    return false;
}

bool hasBraces(const Cpp::InteriorNode& node)
{
    // For example, an empty "{}" has distinct start and end and gives true, while a zero-width
    // body, whose start equals its end, gives false.
    if (node.childCount() == 0)
        return node.getStart() != node.getEnd();
    return node.getStart() != node.child(0)->getStart();
}

bool hasClosingBrace(const Cpp::InteriorNode& node)
{
    const int count = node.childCount();
    // The count > 0 test guards the child lookup, so an empty node can answer only through
    // hasBraces.
    return hasBraces(node) || (count > 0 && node.child(count - 1)->getEnd() < node.getEnd());
}

bool trailsOpeningBrace(const Cpp::InteriorNode& body)
{
    if (body.childCount() == 0 || !hasBraces(body))
        return false;
    const Cpp::SyntaxNode* comment = body.child(0);
    // The comment must begin on the line where the body, and so its '{', begins.
    if (!isCommentNode(comment) || comment->getStart().line() != body.getStart().line())
        return false;
    const Cpp::SyntaxNode* next = body.child(1);
    // When the comment is the only child, next is null and the line of the body's end, where its
    // '}' lies, is used instead.
    const int nextLine = next != nullptr ? next->getStart().line() : body.getEnd().line();
    return isLineCommentNode(comment) || nextLine > comment->getEnd().line();
}

bool bodyHasBraces(const Cpp::CtrlSubStmtNode& node)
{
    return node.body() && hasBraces(*node.body());
}

bool spansLines(const Cpp::SyntaxNode& node)
{
    return node.getStart().line() != node.getEnd().line();
}

bool endsWithItsBody(const Cpp::SyntaxNode* node)
{
    if (const auto* declaration = dynamic_cast<const Cpp::ClassDeclNode*>(node))
        return declaration->body() != nullptr && declaration->body()->getEnd() == declaration->getEnd();
    if (const auto* declaration = dynamic_cast<const Cpp::EnumDeclNode*>(node))
        return declaration->body() != nullptr && declaration->body()->getEnd() == declaration->getEnd();
    return false;
}

bool opensFunctionTryBlock(const Cpp::SyntaxNode* node)
{
    const auto* declaration = dynamic_cast<const Cpp::FunctionDeclNode*>(node);
    // A prototype without a body, or a declaration without a parsed head, cannot open a try block.
    if (declaration == nullptr || declaration->body() == nullptr || declaration->head() == nullptr)
        return false;
    // The "try" is the last of the specifiers after the parameters, whose
    // node's text holds them one blank apart.
    const Cpp::ExprNode* specifiers = declaration->head()->exceptionSpec();
    if (specifiers == nullptr)
        return false;
    const std::string text = specifiers->getText();
    const std::string lastWord = " try";
    // The text must be "try" alone or end in " try" with a blank before it. "noexcept try"
    // matches, while "retry" ends in "try" without the blank and does not.
    return text == "try"
        || (text.size() > lastWord.size()
            && text.compare(text.size() - lastWord.size(), lastWord.size(), lastWord) == 0);
}

bool isHandlerChain(const Cpp::SyntaxNode* node)
{
    const auto* statement = dynamic_cast<const Cpp::CtrlStmtNode*>(node);
    if (statement == nullptr || statement->childCount() == 0)
        return false;
    // Only the first part decides. A chain such as "catch (A) {...} catch (...) {...}" starts with
    // a sub-statement whose head keyword is KwCatch.
    const auto* first = dynamic_cast<const Cpp::CtrlSubStmtNode*>(statement->child(0));
    return first != nullptr && first->head() != nullptr && first->head()->keyword() != nullptr
        && first->head()->keyword()->kind() == Cpp::KwCatch;
}

bool switchesConditionalBranch(const Cpp::SyntaxNode* node)
{
    if (!isPreprocDirective(node))
        return false;
    return Cpp::startsOtherBranch(static_cast<const Cpp::PreprocDirectiveNode*>(node)->text());
}

bool opensBranchesBeforeBody(const Cpp::SyntaxNode* node)
{
    if (!hasKind(node, Cpp::NodeKind::CtrlStmt))
        return false;
    // The last part; comments may follow it.
    const auto* control = static_cast<const Cpp::CtrlStmtNode*>(node);
    for (int i = control->childCount() - 1; i >= 0; --i)
        if (const auto* part = dynamic_cast<const Cpp::CtrlSubStmtNode*>(control->child(i)))
            return part->opensBranchesBeforeBody();
    return false;
}

namespace {

// Whether one of places (in the order of the text) lies in node's text
// outside the bodies in it that the passes lay out statement by statement.
bool holdsPlaceOutsideBodies(const Cpp::SyntaxNode& node, const std::vector<Base::Position>& places)
{
    // Most texts hold no such place at all, and most nodes none of those
    // there are.
    if (places.empty())
        return false;
    const auto first = std::lower_bound(places.begin(), places.end(), node.getStart());
    const auto last = std::upper_bound(first, places.end(), node.getEnd());
    // The root spans every place but is never copied as it stands. Nodes with no place in range
    // stop here, before any bodies are collected.
    if (first == last || hasKind(&node, Cpp::NodeKind::Root))
        return false;
    // A body's members are asked in turn; the body holds only its braces.
    std::vector<const Cpp::SyntaxNode*> bodies;
    if (isLaidOutBody(node))
        bodies.push_back(&node);
    else
        addLaidOutBodies(node, bodies);
    // A place counts only if it lies strictly inside no collected body. A place exactly at a
    // body's start or end, where its braces stand, still counts for this node.
    return std::any_of(first, last, [&bodies](const Base::Position& place) {
        return std::none_of(bodies.begin(), bodies.end(), [&place](const Cpp::SyntaxNode* body) {
            return body->getStart() < place && place < body->getEnd();
        });
    });
}

// A function declaration whose parameters hold a body: a macro call around
// a whole definition ("DEPRECATED(void f(int n) { g(n); })"), which reads as
// a head with one parameter. Laid out as a list of parameters, the body's
// statements would be lined up under the first one.
bool holdsBodyInParameters(const Cpp::SyntaxNode& node)
{
    const auto* function = dynamic_cast<const Cpp::FunctionDeclNode*>(&node);
    // A node that is not a function declaration, a missing head and a missing parameter list all
    // end in false.
    const Cpp::FunctionHeadNode* head = function != nullptr ? function->head() : nullptr;
    if (head == nullptr || head->parameters() == nullptr)
        return false;
    for (const Cpp::SyntaxNode* parameter : *head->parameters())
    {
        const std::string text = static_cast<const Cpp::ParameterNode*>(parameter)->text();
        // A parameter counts only when it holds both '{' and ';'. A braced default such as "int a
        // = {1}" has no ';' and is not matched.
        if (text.find('{') != std::string::npos && text.find(';') != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

bool holdsLineSplice(const Cpp::SyntaxNode& node, const std::vector<Base::Position>& splices)
{
    return holdsPlaceOutsideBodies(node, splices);
}

bool holdsSpelledBrace(const Cpp::SyntaxNode& node, const std::vector<Base::Position>& braces)
{
    return holdsPlaceOutsideBodies(node, braces);
}

bool isCopiedAsItStands(const Cpp::SyntaxNode& node, const Cpp::RootNode& root)
{
    // This test needs none of the root's lists, so it must come before the shortcut below.
    // Otherwise it would be skipped in a text with no splices, spelled braces or usings.
    if (holdsBodyInParameters(node))
        return true;
    // Asked of every statement and member: most texts hold neither.
    if (root.lineSplices().empty() && root.spelledBraces().empty() && root.usings().empty())
        return false;
    // Usings go straight to holdsPlaceOutsideBodies. A using inside a function body belongs to
    // that body's own statement, not to the enclosing function.
    return holdsLineSplice(node, root.lineSplices()) || holdsSpelledBrace(node, root.spelledBraces())
        || holdsPlaceOutsideBodies(node, root.usings());
}
