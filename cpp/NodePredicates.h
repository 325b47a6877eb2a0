#pragma once

// The questions the passes ask about syntax nodes. Every node predicate of the
// system lives here, so that each is written once.

#include "Position.h"

#include <vector>

namespace Cpp {
class CtrlSubStmtNode;
class InteriorNode;
class RootNode;
class SyntaxNode;
}

// Dynamic type tests: true when the node is of the class named or derived
// from it; false for any other node and for null. They read the node's kind
// (SyntaxNode::nodeKind), so each costs one virtual call.
bool isCommentNode(const Cpp::SyntaxNode* node);
bool isCaseNode(const Cpp::SyntaxNode* node);
// A case label or a statement label: it heads the statements after it.
bool isCaseOrStatementLabel(const Cpp::SyntaxNode* node);
bool isDataDeclNode(const Cpp::SyntaxNode* node);
bool isExprNode(const Cpp::SyntaxNode* node);
bool isPreprocDirective(const Cpp::SyntaxNode* node);
bool isInteriorNode(const Cpp::SyntaxNode* node);

// An object-like macro standing as a statement of its own (NS_BEGIN alone
// on its line): a function declaration whose head is a name alone, without
// return type, parameter list or body.
bool isMacroStatement(const Cpp::SyntaxNode* node);

// Whether the node's text runs over more than one line.
bool spansLines(const Cpp::SyntaxNode& node);

// A statement or a member of a scope: what must start a line of its own.
// Labels, access specifiers, comments, preprocessor lines and template heads
// keep their places; their keys or their line ends decide. False for null.
bool isStatementOrMember(const Cpp::SyntaxNode* node);

// A comment node written with "//"; false for a block comment, a protected
// region (a comment node with its region flag set), any other node and null.
bool isLineCommentNode(const Cpp::SyntaxNode* node);

// The node's text ends with a "//" comment or a preprocessor line, whose
// token holds its own line end: the node is one, or its last child is one
// (at any depth) and the node ends where that child ends. False for null.
bool endsWithLineTokenNode(const Cpp::SyntaxNode* node);

// Whether a block-like node carries its own opening delimiter. A node
// without children has one when its start and end differ; a node with
// children when it starts elsewhere than its first child (a block without
// braces starts where its first statement starts). Reads positions only.
bool hasBraces(const Cpp::InteriorNode& node);

// Whether a block-like node ends in a closing delimiter of its own: it has
// an opening one, or it ends after its last child, as a class body that a
// macro's call opens ("DECLARE_MASTER(Head)" / "public:" / ... / "};")
// ends in its '}'. Reads positions only.
bool hasClosingBrace(const Cpp::InteriorNode& node);

// A comment that trails the opening brace of a braced body on the brace's
// line: the body's first child, a "//" comment or a block comment after
// which the line ends. False for any other body.
bool trailsOpeningBrace(const Cpp::InteriorNode& body);

// Whether the body of a control sub-statement (the part of an if, else, for,
// while, do, switch, try or catch) carries its own braces; false when it has
// no body.
bool bodyHasBraces(const Cpp::CtrlSubStmtNode& node);

// A class or enumeration declaration that its body ends, so that
// declarators may follow it ("struct { int r, g, b; } colors[] = ...").
// False for any other node and null.
bool endsWithItsBody(const Cpp::SyntaxNode* node);

// A function or constructor definition whose head ends in "try": its body
// is the try block of a function-try-block, and the handlers follow it as
// the next member. False for any other node and null.
bool opensFunctionTryBlock(const Cpp::SyntaxNode* node);

// A control statement that starts with "catch": the handlers after a
// function-try-block's body. False for any other node and null.
bool isHandlerChain(const Cpp::SyntaxNode* node);

// A preprocessor line that starts another branch of a conditional: "#else"
// or "#elif", white space after the '#' allowed. False for any other node
// and null.
bool switchesConditionalBranch(const Cpp::SyntaxNode* node);

// A control statement whose last part opens a conditional between its head
// and its body without braces (see
// Cpp::CtrlSubStmtNode::opensBranchesBeforeBody). False for any other node
// and null.
bool opensBranchesBeforeBody(const Cpp::SyntaxNode* node);

// Whether a line splice of splices (positions in the order of the text, see
// Cpp::RootNode::lineSplices) lies in node's text outside the bodies in it
// that the passes lay out statement by statement (the body of a function,
// class, namespace or linkage block, those of a control statement's parts,
// whose statements and members are asked in turn: a block holds only what
// stands at its braces); never for the root. A statement or member that
// holds one is copied as it stands, relative indentation kept, by the
// formatter and the line wrapper, but for the lines a splice carries on,
// which stay exactly as they were: the characters on the two sides of a
// splice stay as they are.
bool holdsLineSplice(const Cpp::SyntaxNode& node, const std::vector<Base::Position>& splices);

// The same for a brace spelled as a digraph or trigraph (see
// Cpp::RootNode::spelledBraces): the passes write a brace as one character
// of its own, so a statement or member that holds one is copied as it
// stands.
bool holdsSpelledBrace(const Cpp::SyntaxNode& node, const std::vector<Base::Position>& braces);

// A statement or member of root's tree that the formatter and the line
// wrapper copy as it stands rather than lay out: one that holds a line
// splice or a spelled brace, a using-declaration, using-directive or alias
// declaration (see Cpp::RootNode::usings), whose text the grammar does not
// lay out, and a function head whose parameters hold a body (a macro call
// around a whole definition).
bool isCopiedAsItStands(const Cpp::SyntaxNode& node, const Cpp::RootNode& root);
