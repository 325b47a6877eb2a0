// Comments, preprocessor lines, "#if 0" regions and the skipping and
// collecting routines.

#include "Cpp_CommentNode.h"
#include "Cpp_Parser.h"
#include "Cpp_ParserHelpers.h"
#include "support/LexedTokens.h"
#include "support/TreeDump.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Comments and preprocessor lines become nodes where a list can take them
// (top level, blocks, bodies, control chains, enumerators) and are dropped
// inside heads and expressions.
TEST(ParserTrivia, CommentsAndDirectivesWhereverTheyStand)
{
    TreeDump::expectParses({
        {"// a\n#define X 1\n/* b */",
         R"~(
Comment "// a\n" 1:1-2:0
Directive "#define X 1\n" 2:1-3:0
Comment "/* b */" 3:1-3:7
)~",
         ""},
        {"void f() { // c\n  x(); /* d */\n#ifdef Y\n  y();\n#endif\n}",
         R"~(
Function 1:1-6:1
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 1:10-6:1
    Comment "// c\n" 1:12-2:0
    Expr "x;" 2:3-2:6
    Comment "/* d */" 2:8-2:14
    Directive "#ifdef Y\n" 3:1-4:0
    Expr "y;" 4:3-4:6
    Directive "#endif\n" 5:1-6:0
)~",
         ""},
        {"int /* e */ f(int /* f */ a) /* g */ ;",
         R"~(
Function 1:1-1:38
  FunctionHead 1:1-1:38
    Return "int" 1:1-1:3
    Id "f" 1:13-1:13
    Params 1:14-1:28
      Param "int a" 1:15-1:27
)~",
         ""},
        {"namespace N {\n#pragma once\n/* h */ }",
         R"~(
Namespace 1:1-3:9
  NamespaceHead "N" 1:1-1:11
  NamespaceBody 1:13-3:9
    Directive "#pragma once\n" 2:1-3:0
    Comment "/* h */" 3:1-3:7
)~",
         ""},
        {"extern \"C\" { // i\n}",
         R"~(
Linkage 1:1-2:1
  Expr "extern "C"" 1:1-1:10
  LinkageBody 1:12-2:1
    Comment "// i\n" 1:14-2:0
)~",
         ""},
        {"#define A /* j */ 2\nint x; // k\n",
         R"~(
Directive "#define A /* j */ 2\n" 1:1-2:0
Data 2:1-2:6
  Type "int" 2:1-2:3
  Id "x" 2:5-2:5
Comment "// k\n" 2:8-3:0
)~",
         ""},
    });
}

// From "#if 0" (or "#ifdef __OBJC__") through its matching "#endif" is one
// node with empty text, whatever it holds; nested conditionals count. An
// "#else" or "#elif" of the region's own ends it there: the code after it is
// live and parsed.
TEST(ParserTrivia, IfZeroRegions)
{
    TreeDump::expectParses({
        {"#if 0\nclass { ) ( ;\n#endif\nint x;",
         R"~(
Directive "" 1:1-4:0
Data 4:1-4:6
  Type "int" 4:1-4:3
  Id "x" 4:5-4:5
)~",
         ""},
        {"#if 0\n#ifdef X\n#endif\nint a;\n#endif\nint b;",
         R"~(
Directive "" 1:1-6:0
Data 6:1-6:6
  Type "int" 6:1-6:3
  Id "b" 6:5-6:5
)~",
         ""},
        {"#if 0\n#else\nint a;\n#endif\n",
         R"~(
Directive "" 1:1-3:0
Data 3:1-3:6
  Type "int" 3:1-3:3
  Id "a" 3:5-3:5
Directive "#endif\n" 4:1-5:0
)~",
         ""},
        {"#if 0\nint a;\n#ifdef X\n#else\n#endif\n#elif Y\nint b;\n#endif\n",
         R"~(
Directive "" 1:1-7:0
Data 7:1-7:6
  Type "int" 7:1-7:3
  Id "b" 7:5-7:5
Directive "#endif\n" 8:1-9:0
)~",
         ""},
        {"# if 0 && X\nq\n#endif\n#if 00\nr\n#endif\n",
         R"~(
Directive "" 1:1-4:0
Directive "" 4:1-7:0
)~",
         ""},
        // Objective-C, which holds no C++ tokens ('@'), is such a region.
        {"#ifdef __OBJC__\n@class A;\n#else\nstruct A;\n#endif\n#if defined( __OBJC__ )\n@class B;\n#endif\n",
         R"~(
Directive "" 1:1-4:0
Data 4:1-4:9
  Type "struct" 4:1-4:6
  Id "A" 4:8-4:8
Directive "#endif\n" 5:1-6:0
Directive "" 6:1-9:0
)~",
         ""},
        {"void f() {\n#if 0\n{\n#endif\n}",
         R"~(
Function 1:1-5:1
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 1:10-5:1
    Directive "" 2:1-5:0
)~",
         ""},
        {"class X {\n#if 0\n  int a;\n#endif\n};",
         R"~(
Class 1:1-5:2
  ClassHead 1:1-1:7
    ClassName key=0 "class X" 1:1-1:7
  ClassBody 1:9-5:1
    Directive "" 2:1-5:0
)~",
         ""},
        {"#if 0\nint a;\n",
         "",
         R"~(
1@2:6 Unexpected EOF found.
)~"},
    });
}

// skipThrough stops after the first token of its kind.
TEST(ParserTrivia, SkipThrough)
{
    LexedTokens tokens("using std::string; int x;");
    Cpp::Parser parser;
    parser.skipThrough(tokens.buffer, Cpp::Semicolon);
    EXPECT_EQ(tokens.buffer.get().text(), "int");
    EXPECT_TRUE(parser.diagnostics().empty());
}

// skipStatement at the end of the input reports at the last token and
// returns its start.
TEST(ParserTrivia, SkipStatementToTheEnd)
{
    LexedTokens tokens("a b");
    Cpp::Parser parser;
    EXPECT_EQ(parser.skipStatement(tokens.buffer), Base::Position(1, 3));
    EXPECT_EQ(TreeDump::dump(parser.diagnostics()), "1@1:3 Unexpected EOF found.\n");
}

// The head of a statement is collected up to its '=' (unless a ',' came
// first), its ';', a brace, or an access keyword that stays unread.
TEST(ParserTrivia, CollectStatementHead)
{
    struct Case
    {
        const char* text;
        const char* collected;
        const char* next;
    };
    const Case cases[] = {
        {"int a[3] = {1, 2};", "int a [ 3 ] =", "{"},
        {"int a, b = 2; c", "int a , b = 2 ;", "c"},
        {"f(x = 1); c", "f ( x = 1 ) ;", "c"},
        {"x public: c", "x public", "public"},
        {"g(a) { c", "g ( a ) {", "c"},
        {"h ) ; c", "h ) ;", "c"},
    };
    for (const Case& c : cases)
    {
        LexedTokens tokens(c.text);
        Cpp::Parser parser;
        std::vector<Trn::Token> out;
        parser.collectStatementHead(tokens.buffer, out);
        EXPECT_EQ(Cpp::joinTokenTexts(out), c.collected) << c.text;
        EXPECT_EQ(tokens.buffer.get().text(), c.next) << c.text;
    }
}

// peekPastTrivia looks past comments and preprocessor lines and consumes
// nothing.
TEST(ParserTrivia, PeekPastTrivia)
{
    LexedTokens tokens("/* a */\n#define X\n;");
    Cpp::Parser parser;
    EXPECT_EQ(parser.peekPastTrivia(tokens.buffer).kind(), Cpp::Semicolon);
    EXPECT_EQ(tokens.buffer.get().kind(), Cpp::BlockComment);
    EXPECT_EQ(tokens.buffer.get().kind(), Cpp::Directive);
    EXPECT_EQ(tokens.buffer.get().kind(), Cpp::Semicolon);
}

TEST(ParserTrivia, ParseCommentRejectsOtherTokens)
{
    LexedTokens tokens("x");
    Cpp::Parser parser;
    EXPECT_EQ(parser.parseComment(tokens.buffer), nullptr);
    EXPECT_EQ(TreeDump::dump(parser.diagnostics()), "0@1:1 Expected '// or /*'. Got: x\n");
}

// A dropped comment is read over without a node; a token that is not a
// comment is consumed and reported as parseComment reports it.
TEST(ParserTrivia, SkipCommentReadsOneToken)
{
    LexedTokens tokens("/* a */ x ;");
    Cpp::Parser parser;
    parser.skipComment(tokens.buffer);
    EXPECT_EQ(tokens.buffer.peek(1).text(), "x");
    EXPECT_TRUE(parser.diagnostics().empty());
    parser.skipComment(tokens.buffer);
    EXPECT_EQ(tokens.buffer.peek(1).kind(), Cpp::Semicolon);
    EXPECT_EQ(TreeDump::dump(parser.diagnostics()), "0@1:9 Expected '// or /*'. Got: x\n");
}

} // namespace
