#pragma once

// A compact text form of a syntax tree and of a diagnostics list, for tests
// that compare what the parser built with what they expect.
//
// One line per node: two blanks of indentation per level, the node's short
// class name, its own values (access, key, form, keyword, quoted text) and
// its start and end as line:column. Named children that are null are left
// out; the two expressions of a function head are marked "throw:" and
// "pure:". Newlines and tabs in texts are written \n and \t.

#include "Diagnostic.h"

#include <string>
#include <vector>

namespace Cpp {
class SyntaxNode;
}

namespace TreeDump {

// The node and its subtree; a root node is not written itself, its children
// start at the left margin.
std::string dump(const Cpp::SyntaxNode& node);

// One line per diagnostic: "id@line:column text".
std::string dump(const Base::DiagnosticList& diagnostics);

// Lexes and parses source with a fresh parser.
struct Parsed
{
    std::string tree;
    std::string diagnostics;
};
Parsed parse(const std::string& source);

// A table row: a source and the dumps its parse must give. An expected dump
// may start with a newline (a raw string opened on the line before).
struct Case
{
    std::string source;
    std::string tree;
    std::string diagnostics;
};

// Parses every case and compares both dumps; a failure names the source.
void expectParses(const std::vector<Case>& cases);

} // namespace TreeDump
