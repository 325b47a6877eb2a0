/*
 * Checks how BranchFoldingLexer, wrapped around a Cpp::Lexer, treats preprocessor conditionals.
 * Where the first branch does not stand alone, the first branch's tokens are handed on and the
 * later branches become one text-less Directive token spanning their lines. Where each branch
 * holds whole statements or declarations, every line passes through. handedOn() drains the lexer
 * into one string, a token per line, writing a folded stretch as "folded first-last". Each Case
 * pairs an input with that expected string.
 */
#include "Cpp_BranchFoldingLexer.h"
#include "Cpp_Lexer.h"
#include "Cpp_TokenKind.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tokens the source hands on, one a line: a preprocessor line as its
// text, a text-less one (folded branches) as "folded" with its lines.
std::string handedOn(const std::string& text)
{
    Cpp::Lexer lexer(text);
    Cpp::BranchFoldingLexer source(lexer);
    std::string out;
    // The bound stops a source that never reaches EndOfInput, which then fails through ADD_FAILURE
    // instead of looping forever.
    for (std::size_t count = 0; count <= text.size(); ++count)
    {
        const Trn::Token token = source.nextToken();
        if (token.kind() == Cpp::EndOfInput)
            return out;
        // A Directive with empty text is a folded stretch, identified only by its start and end
        // lines.
        if (token.kind() == Cpp::Directive && token.text().empty())
            out += "folded " + std::to_string(token.start().line()) + "-" + std::to_string(token.end().line()) + "\n";
        else
            out += std::string(token.text()) + (token.kind() == Cpp::Directive ? "" : "\n");
    }
    ADD_FAILURE() << "no end of input";
    return out;
}

// name labels a failure, text is the source, and tokens is the string handedOn() must produce.
struct Case
{
    const char* name;
    std::string text;
    std::string tokens;
};

// Later branches are folded where the first branch does not stand on its
// own; a conditional between whole statements or members keeps its lines.
TEST(BranchFoldingLexer, FoldsLaterBranchesWhereTheFirstDoesNotStandAlone)
{
    const Case cases[] = {
        {"first branch closes a parenthesis opened before it",
         "f(a\n#ifdef X\n,b)\n#else\n)\n#endif\n{",
         "f\n(\na\n#ifdef X\n,\nb\n)\nfolded 4-7\n{\n"},
        {"first branch opens a brace",
         "#ifdef X\nnamespace a {\n#else\nnamespace b {\n#endif\n}",
         "#ifdef X\nnamespace\na\n{\nfolded 3-6\n}\n"},
        {"first branch ends a declaration that a later one goes on with",
         "int g\n#if W\n= 64;\n#else\n= 32;\n#endif\n",
         "int\ng\n#if W\n=\n64\n;\nfolded 4-7\n"},
        {"nested conditionals go with the later branches",
         "f(\n#if A\n1)\n#elif B\n#if C\n2)\n#endif\n#else\n3)\n#endif\n;",
         "f\n(\n#if A\n1\n)\nfolded 4-11\n;\n"},
        {"whole members in each branch",
         "#ifdef X\nint a;\n#else\nlong a;\n#endif\n",
         "#ifdef X\nint\na\n;\n#else\nlong\na\n;\n#endif\n"},
        {"a later branch that only ends the declaration",
         "int g\n#if W\n= 64;\n#else\n;\nint h = 1;\n#endif\n",
         "int\ng\n#if W\n=\n64\n;\nfolded 4-8\n"},
        {"a later branch that starts a declaration of its own",
         "F(x)\n#ifdef X\nint a;\n#else\nlong a;\n#endif\n",
         "F\n(\nx\n)\n#ifdef X\nint\na\n;\n#else\nlong\na\n;\n#endif\n"},
        {"a control statement's body that each branch gives",
         "if (x)\n#ifdef A\n{ a(); }\n#else\n{ b(); }\n#endif\n",
         "if\n(\nx\n)\n#ifdef A\n{\na\n(\n)\n;\n}\n#else\n{\nb\n(\n)\n;\n}\n#endif\n"},
        {"the parentheses of for (;;) end no statement",
         "for (;\n#if W\n;)\n#else\n; i)\n#endif\n{}",
         "for\n(\n;\n#if W\n;\n)\nfolded 4-7\n{\n}\n"},
        {"braces in an #if 0 region are no code",
         "#ifdef X\n#if 0\n{\n#endif\nint b;\n#else\nint c;\n#endif\n",
         "#ifdef X\n#if 0\n{\n#endif\nint\nb\n;\n#else\nint\nc\n;\n#endif\n"},
        {"a later branch that gives a declaration's value as a literal",
         "const char* s =\n#ifdef W\n\"a\";\n#else\n\"b\";\n#endif\n",
         "const\nchar\n*\ns\n=\n#ifdef W\n\"a\"\n;\nfolded 4-7\n"},
        {"a later branch that gives the operand an operator waits for",
         "x = a +\n#ifdef W\nb;\n#else\nc;\n#endif\n",
         "x\n=\na\n+\n#ifdef W\nb\n;\nfolded 4-7\n"},
        {"an operator that may also stand before its operand goes on with an operand",
         "int n = x\n#ifdef A\n- 1;\n#else\n+ 1;\n#endif\n",
         "int\nn\n=\nx\n#ifdef A\n-\n1\n;\nfolded 4-7\n"},
        {"after a statement's ';' such an operator starts a statement of its own",
         "x = y;\n#ifdef A\n*p = 1;\n#else\n*q = 1;\n#endif\n",
         "x\n=\ny\n;\n#ifdef A\n*\np\n=\n1\n;\n#else\n*\nq\n=\n1\n;\n#endif\n"},
        {"a later branch that gives the value a return waits for",
         "return\n#ifdef W\n1;\n#else\nf();\n#endif\n",
         "return\n#ifdef W\n1\n;\nfolded 4-7\n"},
        {"a control statement's body begun before the conditional",
         "if (x)\np =\n#ifdef A\n\"a\";\n#else\n\"b\";\n#endif\n",
         "if\n(\nx\n)\np\n=\n#ifdef A\n\"a\"\n;\nfolded 5-8\n"},
        {"a template head leaves whole declarations to the branches",
         "template <class T>\n#ifdef X\nvoid f();\n#else\nvoid g();\n#endif\n",
         "template\n<\nclass\nT\n>\n#ifdef X\nvoid\nf\n(\n)\n;\n#else\nvoid\ng\n(\n)\n;\n#endif\n"},
        {"a later branch that gives another operand inside brackets",
         "g(\n#ifdef U\ntowupper\n#else\ntoupper\n#endif\n(c));",
         "g\n(\n#ifdef U\ntowupper\nfolded 4-7\n(\nc\n)\n)\n;\n"},
        {"string literals across the branches inside brackets join",
         "f(\"a\"\n#ifdef X\n\"b\"\n#else\n\"c\"\n#endif\n)",
         "f\n(\n\"a\"\n#ifdef X\n\"b\"\n#else\n\"c\"\n#endif\n)\n"},
        {"a string macro after a string literal across the branches joins it",
         "f(\"a\"\n#ifdef X\n\"b\"\n#else\nPRIu64\n#endif\n)",
         "f\n(\n\"a\"\n#ifdef X\n\"b\"\n#else\nPRIu64\n#endif\n)\n"},
        {"names in a row across the branches outside brackets may be a macro and a declaration",
         "F(x)\n#ifdef X\nA\n#else\nB\n#endif\nint y;",
         "F\n(\nx\n)\n#ifdef X\nA\n#else\nB\n#endif\nint\ny\n;\n"},
        {"operands joined by an operator across the branches inside brackets",
         "f(a\n#ifdef X\n+ b\n#else\n- c\n#endif\n)",
         "f\n(\na\n#ifdef X\n+\nb\n#else\n-\nc\n#endif\n)\n"},
        {"a conditional that never closes",
         "f(\n#ifdef X\n1)\n#else\n2)\n",
         "f\n(\n#ifdef X\n1\n)\nfolded 4-5\n"},
    };
    // A failure prints the case's name beside both strings.
    for (const Case& c : cases)
        EXPECT_EQ(handedOn(c.text), c.tokens) << c.name;
}

} // namespace
