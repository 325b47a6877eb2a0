#pragma once

#include "Diagnostic.h"

namespace Trn {

class Lexer;
class SyntaxNode;

// A parser turns the tokens of one lexer into the children of a root node
// and reports what it cannot parse as diagnostics, never as exceptions.
class Parser
{
public:
    virtual ~Parser() = default;

    virtual void parse(Lexer& lexer, SyntaxNode& root, Base::DiagnosticList& diagnostics) = 0;

protected:
    Parser() = default;
    Parser(const Parser&) = default;
    Parser& operator=(const Parser&) = default;
};

} // namespace Trn
