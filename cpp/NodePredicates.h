#pragma once

// The questions the passes ask about syntax nodes. Every node predicate of the
// system lives here, so that each is written once.

namespace Cpp {
class SyntaxNode;
}

// Dynamic type tests: true when the node is of the class named or derived
// from it; false for any other node and for null.
bool isCommentNode(const Cpp::SyntaxNode* node);
bool isCaseNode(const Cpp::SyntaxNode* node);
bool isDataDeclNode(const Cpp::SyntaxNode* node);
