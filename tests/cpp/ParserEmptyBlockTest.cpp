// Blocks kept empty: with kept lines set, a braced block whose statement or
// member lies on none of them is read over, not parsed.

#include "support/TreeDump.h"

#include "Cpp_Lexer.h"
#include "Cpp_Parser.h"
#include "Cpp_RootNode.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::string parsedKeeping(const std::string& source, const std::set<int>& keptLines,
                          const std::vector<std::string>& markers = {})
{
    Cpp::Lexer lexer(source);
    Cpp::Parser parser;
    parser.keepBlocksEmptyAwayFrom(&keptLines, markers);
    Cpp::RootNode root;
    Base::DiagnosticList diagnostics;
    parser.parse(lexer, root, diagnostics);
    EXPECT_EQ(TreeDump::dump(diagnostics), "") << source;
    return TreeDump::dump(root);
}

std::string parsedWhole(const std::string& source)
{
    const TreeDump::Parsed parsed = TreeDump::parse(source);
    EXPECT_EQ(parsed.diagnostics, "") << source;
    return parsed.tree;
}

// The dump without its first line break (the expected trees open a raw
// string on the line before).
std::string tree(const char* expected)
{
    const std::string text = expected;
    return text.substr(text.find_first_not_of('\n'));
}

const std::string functions = "void f()\n"     // 1
                              "{\n"            // 2
                              "    g();\n"     // 3
                              "}\n"            // 4
                              "int h(int a)\n" // 5
                              "{\n"            // 6
                              "    if (a)\n"   // 7
                              "    {\n"        // 8
                              "        g();\n" // 9
                              "    }\n"        // 10
                              "    return a;\n" // 11
                              "}\n";           // 12

} // namespace

// A block is kept empty, its start at its "{" and its end at its "}", when
// no kept line lies between its statement's first line and its "}": the
// head's line counts, and so does the line of the "}". Blocks inside a
// block that is parsed are tried in turn.
TEST(ParserEmptyBlocks, AwayFromKeptLinesABlockIsReadOverWithItsBraces)
{
    struct Case
    {
        const char* name;
        std::set<int> keptLines;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"no kept line", {}, R"~(
Function 1:1-4:1
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 2:1-4:1
Function 5:1-12:1
  FunctionHead 5:1-5:12
    Return "int" 5:1-5:3
    Id "h" 5:5-5:5
    Params 5:6-5:12
      Param "int a" 5:7-5:11
  Block 6:1-12:1
)~"},
        {"the head's line kept, the body short", {5}, R"~(
Function 1:1-4:1
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 2:1-4:1
Function 5:1-12:1
  FunctionHead 5:1-5:12
    Return "int" 5:1-5:3
    Id "h" 5:5-5:5
    Params 5:6-5:12
      Param "int a" 5:7-5:11
  Block 6:1-12:1
    Ctrl 7:5-10:5
      Sub 7:5-10:5
        Head 7:5-7:10
          Keyword if 7:5-7:6
          Expr "" 7:8-7:10
        Block 8:5-10:5
    Expr "return a;" 11:5-11:13
)~"},
        {"the line of a \"}\" kept", {4}, R"~(
Function 1:1-4:1
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 2:1-4:1
    Expr "g;" 3:5-3:8
Function 5:1-12:1
  FunctionHead 5:1-5:12
    Return "int" 5:1-5:3
    Id "h" 5:5-5:5
    Params 5:6-5:12
      Param "int a" 5:7-5:11
  Block 6:1-12:1
)~"},
        {"a kept line in a nested block", {9}, R"~(
Function 1:1-4:1
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 2:1-4:1
Function 5:1-12:1
  FunctionHead 5:1-5:12
    Return "int" 5:1-5:3
    Id "h" 5:5-5:5
    Params 5:6-5:12
      Param "int a" 5:7-5:11
  Block 6:1-12:1
    Ctrl 7:5-10:5
      Sub 7:5-10:5
        Head 7:5-7:10
          Keyword if 7:5-7:6
          Expr "" 7:8-7:10
        Block 8:5-10:5
          Expr "g;" 9:9-9:12
    Expr "return a;" 11:5-11:13
)~"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parsedKeeping(functions, c.keptLines), tree(c.expected)) << c.name;
    // With a kept line on each line the tree is the one a parse without the
    // setting builds.
    std::set<int> everyLine;
    for (int line = 1; line <= 12; ++line)
        everyLine.insert(line);
    EXPECT_EQ(parsedKeeping(functions, everyLine), parsedWhole(functions));
}

// A block that holds a preprocessor line, or a comment that holds a region
// marker, is parsed whole: braces under "#if" may not pair, and the
// pre-formatter must find every marker. So is a block whose own lines are
// clear when its statement's first line is kept: an "else" body after a
// kept "if" line, a class member's body after its kept head line.
TEST(ParserEmptyBlocks, DirectivesMarkersAndKeptStatementLinesKeepABlockWhole)
{
    const struct
    {
        std::string source;
        std::set<int> keptLines;
    } cases[] = {
        {"void f()\n{\n#if A\n    g();\n#endif\n}\n", {}},
        {"void f()\n{\n    // QF-FORMAT-OFF\n    g();\n}\n", {}},
        {"void f()\n{\n    /* xx {{AFX_DATA */\n    g();\n}\n", {}},
        {"void f(int a)\n{\n    if (a)\n    {\n        g();\n    }\n    else\n    {\n        h();\n    }\n}\n", {3}},
        {"class C\n{\n    void f()\n    {\n        g();\n    }\n};\n", {3}},
        {"namespace N\n{\nvoid f()\n{\n    g();\n}\n}\n", {3}},
    };
    const std::vector<std::string> markers = {"QF-FORMAT-OFF", "QF-FORMAT-ON", "{{AFX_DATA", "AFX_DATA}}"};
    for (const auto& c : cases)
        EXPECT_EQ(parsedKeeping(c.source, c.keptLines, markers), parsedWhole(c.source)) << c.source;
    // Away from kept lines the bodies of classes and namespaces are read
    // over too.
    EXPECT_EQ(parsedKeeping(cases[4].source, {}), tree(R"~(
Class 1:1-7:2
  ClassHead 1:1-1:7
    ClassName key=0 "class C" 1:1-1:7
  ClassBody 2:1-7:1
)~"));
    EXPECT_EQ(parsedKeeping(cases[5].source, {8}), tree(R"~(
Namespace 1:1-7:1
  NamespaceHead "N" 1:1-1:11
  NamespaceBody 2:1-7:1
)~"));
}

// A block longer than the look-ahead is parsed; the blocks inside it are
// still read over.
TEST(ParserEmptyBlocks, ABlockLongerThanTheLookAheadIsParsedAndItsInnerBlocksReadOver)
{
    std::string source = "void f()\n{\n";
    for (int i = 0; i < 1200; ++i)
        source += "    {\n        g();\n    }\n";
    source += "}\n";
    const std::string parsed = parsedKeeping(source, {});
    EXPECT_EQ(parsed.find("Expr"), std::string::npos);
    EXPECT_NE(parsed.find("  Block 2:1-3603:1\n    Block 3:5-5:5\n    Block 6:5-8:5\n"), std::string::npos);
}
