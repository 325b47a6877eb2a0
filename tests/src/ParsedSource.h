#pragma once

// A source text parsed into a syntax tree, for tests that run the passes on
// the trees the parser really builds.

#include "Cpp_Lexer.h"
#include "Cpp_Parser.h"
#include "Cpp_RootNode.h"
#include "Diagnostic.h"

#include <sstream>
#include <string>

struct ParsedSource
{
    explicit ParsedSource(const std::string& source) : text(source)
    {
        std::istringstream in(text);
        Cpp::Lexer lexer(in);
        Cpp::Parser parser;
        parser.parse(lexer, root, diagnostics);
    }

    std::string text;
    Cpp::RootNode root;
    Base::DiagnosticList diagnostics;
};
