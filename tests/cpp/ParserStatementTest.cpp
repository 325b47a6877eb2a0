// Statements and blocks.

#include "support/TreeDump.h"

#include <gtest/gtest.h>

namespace {

// A braced block spans its braces; a single statement where a block may
// stand gives a block without positions of its own; ';' gives an empty block
// spanning it. Comments before a block or single statement are not kept.
TEST(ParserStatements, BlocksAndSingleStatements)
{
    TreeDump::expectParses({
        {"{ }",
         R"~(
Block 1:1-1:3
)~",
         ""},
        {"if (x) ;",
         R"~(
Ctrl 1:1-1:8
  Sub 1:1-1:8
    Head 1:1-1:6
      Keyword if 1:1-1:2
      Expr "" 1:4-1:6
    Block 1:8-1:8
)~",
         ""},
        {"if (x) // why\n { y(); }",
         R"~(
Ctrl 1:1-2:9
  Sub 1:1-2:9
    Head 1:1-1:6
      Keyword if 1:1-1:2
      Expr "" 1:4-1:6
    Block 2:2-2:9
      Expr "y;" 2:4-2:7
)~",
         ""},
        {"for (i = 0; i < n; i++) f(i);",
         R"~(
Ctrl 1:1-1:29
  Sub 1:1-1:29
    Head 1:1-1:23
      Keyword for 1:1-1:3
      Expr "" 1:5-1:23
    Block 1:25-1:29
      Expr "f i;" 1:25-1:29
)~",
         ""},
        {"while (p) T* q = p;",
         R"~(
Ctrl 1:1-1:19
  Sub 1:1-1:19
    Head 1:1-1:9
      Keyword while 1:1-1:5
      Expr "" 1:7-1:9
    Block 1:11-1:19
      Data 1:11-1:19
        Type "T *" 1:11-1:12
        Id "q" 1:14-1:14
        Expr "= p" 1:16-1:19
)~",
         ""},
        {"if (x) typedef int T;",
         R"~(
Ctrl 1:1-1:21
  Sub 1:1-1:21
    Head 1:1-1:6
      Keyword if 1:1-1:2
      Expr "" 1:4-1:6
    Block 1:8-1:21
      Data 1:8-1:21
        Type "typedef int" 1:8-1:18
        Id "T" 1:20-1:20
)~",
         ""},
    });
}

// A chain holds an if and its else, a do and its while, a try and each
// catch, with the comments between them; a dangling else belongs to the
// nearest if.
TEST(ParserStatements, ControlStatementChains)
{
    TreeDump::expectParses({
        // A macro's name between the keyword and its parentheses goes
        // with the keyword; the chain goes on after it.
        {"void f()\n"
         "{\n"
         "    if unlikely (!x) { g(); }\n"
         "    else if likely (y)\n"
         "        h();\n"
         "    do run(); while unlikely (again());\n"
         "}\n",
         R"~(
Function 1:1-7:1
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 2:1-7:1
    Ctrl 3:5-5:12
      Sub 3:5-3:29
        Head 3:5-3:20
          Keyword if 3:5-3:15
          Expr "" 3:17-3:20
        Block 3:22-3:29
          Expr "g;" 3:24-3:27
      Sub 4:5-5:12
        Head 4:5-4:8
          Keyword else 4:5-4:8
        Block 4:10-5:12
          Ctrl 4:10-5:12
            Sub 4:10-5:12
              Head 4:10-4:22
                Keyword if 4:10-4:18
                Expr "" 4:20-4:22
              Block 5:9-5:12
                Expr "h;" 5:9-5:12
    Ctrl 6:5-6:39
      Sub 6:5-6:13
        Head 6:5-6:6
          Keyword do 6:5-6:6
        Block 6:8-6:13
          Expr "run;" 6:8-6:13
      Sub 6:15-6:39
        Head 6:15-6:39
          Keyword while 6:15-6:28
          Expr "" 6:30-6:38
)~",
         ""},
        {"if (a) b; else c; // done\n",
         R"~(
Ctrl 1:1-2:0
  Sub 1:1-1:9
    Head 1:1-1:6
      Keyword if 1:1-1:2
      Expr "" 1:4-1:6
    Block 1:8-1:9
      Expr "b;" 1:8-1:9
  Sub 1:11-1:17
    Head 1:11-1:14
      Keyword else 1:11-1:14
    Block 1:16-1:17
      Expr "c;" 1:16-1:17
  Comment "// done\n" 1:19-2:0
)~",
         ""},
        {"if (a) if (b) x; else y; else z;",
         R"~(
Ctrl 1:1-1:32
  Sub 1:1-1:24
    Head 1:1-1:6
      Keyword if 1:1-1:2
      Expr "" 1:4-1:6
    Block 1:8-1:24
      Ctrl 1:8-1:24
        Sub 1:8-1:16
          Head 1:8-1:13
            Keyword if 1:8-1:9
            Expr "" 1:11-1:13
          Block 1:15-1:16
            Expr "x;" 1:15-1:16
        Sub 1:18-1:24
          Head 1:18-1:21
            Keyword else 1:18-1:21
          Block 1:23-1:24
            Expr "y;" 1:23-1:24
  Sub 1:26-1:32
    Head 1:26-1:29
      Keyword else 1:26-1:29
    Block 1:31-1:32
      Expr "z;" 1:31-1:32
)~",
         ""},
        {"if (a) b; // not the chain\nx;",
         R"~(
Ctrl 1:1-1:9
  Sub 1:1-1:9
    Head 1:1-1:6
      Keyword if 1:1-1:2
      Expr "" 1:4-1:6
    Block 1:8-1:9
      Expr "b;" 1:8-1:9
Comment "// not the chain\n" 1:11-2:0
Data 2:1-2:2
  Id "x" 2:1-2:1
)~",
         ""},
        {"do { i++; } while (i < 3); while (j) j--;",
         R"~(
Ctrl 1:1-1:26
  Sub 1:1-1:11
    Head 1:1-1:2
      Keyword do 1:1-1:2
    Block 1:4-1:11
      Expr "i ++;" 1:6-1:9
  Sub 1:13-1:26
    Head 1:13-1:26
      Keyword while 1:13-1:17
      Expr "" 1:19-1:25
Ctrl 1:28-1:41
  Sub 1:28-1:41
    Head 1:28-1:36
      Keyword while 1:28-1:32
      Expr "" 1:34-1:36
    Block 1:38-1:41
      Expr "j --;" 1:38-1:41
)~",
         ""},
        // A ';' after a "while" that ends no do loop is the loop's empty
        // body.
        {"while (*d++ = *s++)\n    ;",
         R"~(
Ctrl 1:1-2:5
  Sub 1:1-2:5
    Head 1:1-1:19
      Keyword while 1:1-1:5
      Expr "" 1:7-1:19
    Block 2:5-2:5
)~",
         ""},
        {"do x(); // then\nwhile (y);",
         R"~(
Ctrl 1:1-2:10
  Sub 1:1-1:7
    Head 1:1-1:2
      Keyword do 1:1-1:2
    Block 1:4-1:7
      Expr "x;" 1:4-1:7
  Comment "// then\n" 1:9-2:0
  Sub 2:1-2:10
    Head 2:1-2:10
      Keyword while 2:1-2:5
      Expr "" 2:7-2:9
)~",
         ""},
        {"try { } catch (A&) { } catch (...) { }",
         R"~(
Ctrl 1:1-1:38
  Sub 1:1-1:7
    Head 1:1-1:3
      Keyword try 1:1-1:3
    Block 1:5-1:7
  Sub 1:9-1:22
    Head 1:9-1:18
      Keyword catch 1:9-1:13
      Expr "" 1:15-1:18
    Block 1:20-1:22
  Sub 1:24-1:38
    Head 1:24-1:34
      Keyword catch 1:24-1:28
      Expr "" 1:30-1:34
    Block 1:36-1:38
)~",
         ""},
        {"try { }\n#ifdef X\ncatch (A&) { }\n#endif\n",
         R"~(
Ctrl 1:1-3:14
  Sub 1:1-1:7
    Head 1:1-1:3
      Keyword try 1:1-1:3
    Block 1:5-1:7
  Directive "#ifdef X\n" 2:1-3:0
  Sub 3:1-3:14
    Head 3:1-3:10
      Keyword catch 3:1-3:5
      Expr "" 3:7-3:10
    Block 3:12-3:14
Directive "#endif\n" 4:1-5:0
)~",
         ""},
    });
}

// A call's name chosen by a conditional inside an argument: the later
// branches fold away, and the statement reads on through the first.
TEST(ParserStatements, CalleesChosenByBranchesInsideArguments)
{
    TreeDump::expectParses({
        {"{\nreturn g(\n#ifdef U\ntowupper\n#else\ntoupper\n#endif\n(c));\n}",
         R"~(
Block 1:1-9:1
  Expr "return g" 2:1-2:9
  Directive "#ifdef U\n" 3:1-4:0
  Expr "towupper" 4:1-4:8
  Directive "" 5:1-8:0
  Expr "c;" 8:1-8:5
)~",
         ""},
    });
}

// A conditional that opens between a control head and its body without
// braces marks the part: the statements of the conditional's later branches
// are other bodies of that head. Braces, a conditional closed before the
// body and a disabled region leave no mark; the "#else" of a disabled
// region ends it, and the live branch after it is the body. A complete
// if/else chain in the first branch leaves the "#else" to the block.
TEST(ParserStatements, BranchesOpenedBeforeABody)
{
    TreeDump::expectParses({
        {"{\nif (x)\n#ifdef A\na();\n#else\nb();\n#endif\n}",
         R"~(
Block 1:1-8:1
  Ctrl 2:1-4:4
    Sub branches 2:1-4:4
      Head 2:1-2:6
        Keyword if 2:1-2:2
        Expr "" 2:4-2:6
      Block 4:1-4:4
        Expr "a;" 4:1-4:4
  Directive "#else\n" 5:1-6:0
  Expr "b;" 6:1-6:4
  Directive "#endif\n" 7:1-8:0
)~",
         ""},
        {"{ if (x)\n#ifdef A\nif (y) a(); else b(); // c\n#else\nc();\n#endif\n}",
         R"~(
Block 1:1-7:1
  Ctrl 1:3-4:0
    Sub branches 1:3-4:0
      Head 1:3-1:8
        Keyword if 1:3-1:4
        Expr "" 1:6-1:8
      Block 3:1-4:0
        Ctrl 3:1-4:0
          Sub 3:1-3:11
            Head 3:1-3:6
              Keyword if 3:1-3:2
              Expr "" 3:4-3:6
            Block 3:8-3:11
              Expr "a;" 3:8-3:11
          Sub 3:13-3:21
            Head 3:13-3:16
              Keyword else 3:13-3:16
            Block 3:18-3:21
              Expr "b;" 3:18-3:21
          Comment "// c\n" 3:23-4:0
  Directive "#else\n" 4:1-5:0
  Expr "c;" 5:1-5:4
  Directive "#endif\n" 6:1-7:0
)~",
         ""},
        {"while (x)\n#if A\n#endif\na();\n",
         R"~(
Ctrl 1:1-4:4
  Sub 1:1-4:4
    Head 1:1-1:9
      Keyword while 1:1-1:5
      Expr "" 1:7-1:9
    Block 4:1-4:4
      Expr "a;" 4:1-4:4
)~",
         ""},
        {"{\nif (x)\n#ifdef A\n{ a(); }\n#else\n{ b(); }\n#endif\n}",
         R"~(
Block 1:1-8:1
  Ctrl 2:1-4:8
    Sub 2:1-4:8
      Head 2:1-2:6
        Keyword if 2:1-2:2
        Expr "" 2:4-2:6
      Block 4:1-4:8
        Expr "a;" 4:3-4:6
  Directive "#else\n" 5:1-6:0
  Block 6:1-6:8
    Expr "b;" 6:3-6:6
  Directive "#endif\n" 7:1-8:0
)~",
         ""},
        {"{\nif (x)\n#if 0\na();\n#else\nb();\n#endif\n}",
         R"~(
Block 1:1-8:1
  Ctrl 2:1-6:4
    Sub 2:1-6:4
      Head 2:1-2:6
        Keyword if 2:1-2:2
        Expr "" 2:4-2:6
      Block 6:1-6:4
        Expr "b;" 6:1-6:4
  Directive "#endif\n" 7:1-8:0
)~",
         ""},
    });
}

// A conditional that opened before a control head and switches branch
// before its body: the statement after the switch is the later branch's,
// though the tree hangs it under the head. A conditional that opens and
// closes between head and body switches nothing outside it. A declaration
// led by a class key is a body as any statement is.
TEST(ParserStatements, BodiesInLaterBranches)
{
    TreeDump::expectParses({
        {"{\n#ifdef A\nif (a)\n#else\nif (b)\n#endif\n{ f(); }\n}",
         R"~(
Block 1:1-8:1
  Directive "#ifdef A\n" 2:1-3:0
  Ctrl 3:1-7:8
    Sub later branch 3:1-7:8
      Head 3:1-3:6
        Keyword if 3:1-3:2
        Expr "" 3:4-3:6
      Block 5:1-7:8
        Ctrl 5:1-7:8
          Sub 5:1-7:8
            Head 5:1-5:6
              Keyword if 5:1-5:2
              Expr "" 5:4-5:6
            Block 7:1-7:8
              Expr "f;" 7:3-7:6
)~",
         ""},
        {"{\n#ifdef A\nwhile (a)\n#else\nstruct stat s;\n#endif\nf();\n}",
         R"~(
Block 1:1-8:1
  Directive "#ifdef A\n" 2:1-3:0
  Ctrl 3:1-5:14
    Sub later branch 3:1-5:14
      Head 3:1-3:9
        Keyword while 3:1-3:5
        Expr "" 3:7-3:9
      Block 5:1-5:14
        Data 5:1-5:14
          Type "struct stat" 5:1-5:11
          Id "s" 5:13-5:13
  Directive "#endif\n" 6:1-7:0
  Expr "f;" 7:1-7:4
)~",
         ""},
        {"{\nif (a)\n#ifdef A\n#else\n#endif\nf();\n}",
         R"~(
Block 1:1-7:1
  Ctrl 2:1-6:4
    Sub 2:1-6:4
      Head 2:1-2:6
        Keyword if 2:1-2:2
        Expr "" 2:4-2:6
      Block 6:1-6:4
        Expr "f;" 6:1-6:4
)~",
         ""},
    });
}

// Case labels, statement labels and expression statements in blocks; an
// identifier starts a declaration when a '*', '&', '<', ';' or another
// identifier follows it.
TEST(ParserStatements, CasesLabelsAndExpressions)
{
    TreeDump::expectParses({
        {"switch (k) { case 1: f(); break; case A::B: case 'x': default: g(); }",
         R"~(
Ctrl 1:1-1:69
  Sub 1:1-1:69
    Head 1:1-1:10
      Keyword switch 1:1-1:6
      Expr "" 1:8-1:10
    Block 1:12-1:69
      Case 1:14-1:20
        Keyword case 1:14-1:17
        Expr "1" 1:19-1:19
      Expr "f;" 1:22-1:25
      Expr "break;" 1:27-1:32
      Case 1:34-1:43
        Keyword case 1:34-1:37
        Expr "A::B" 1:39-1:42
      Case 1:45-1:53
        Keyword case 1:45-1:48
        Expr "'x'" 1:50-1:52
      Case 1:55-1:62
        Keyword default 1:55-1:61
      Expr "g;" 1:64-1:67
)~",
         ""},
        // A label's empty statement is a statement; another lone ';'
        // stays in the white space.
        {"{ default: ; done:\n ; f();; }",
         R"~(
Block 1:1-2:10
  Case 1:3-1:10
    Keyword default 1:3-1:9
  Expr ";" 1:12-1:12
  Label 1:14-1:18
    Id "done" 1:14-1:17
  Expr ";" 2:2-2:2
  Expr "f;" 2:4-2:7
)~",
         ""},
        // A lone ';' after preprocessor lines that cut an expression
        // statement short ends that statement: a statement of its own,
        // as a label's is; after a statement ended by its ';' it stays in
        // the white space.
        {"{ x = a\n#if A\n+ b\n#endif\n;\n; f(); }", R"~(
Block 1:1-6:8
  Expr "x = a" 1:3-1:7
  Directive "#if A\n" 2:1-3:0
  Expr "+ b" 3:1-3:3
  Directive "#endif\n" 4:1-5:0
  Expr ";" 5:1-5:1
  Expr "f;" 6:3-6:6
)~",
         ""},
        {"{ f();\n#if A\n#endif\n; }", R"~(
Block 1:1-4:3
  Expr "f;" 1:3-1:6
  Directive "#if A\n" 2:1-3:0
  Directive "#endif\n" 3:1-4:0
)~",
         ""},
        {"{ default f(); }",
         R"~(
Block 1:1-1:16
  Case 1:3-1:9
    Keyword default 1:3-1:9
  Expr "f;" 1:11-1:14
)~",
         R"~(
0@1:11 Expected a : immediately following 'default'. Got: f
)~"},
        {"{ again: x++; goto again; }",
         R"~(
Block 1:1-1:27
  Label 1:3-1:8
    Id "again" 1:3-1:7
  Expr "x ++;" 1:10-1:13
  Expr "goto again;" 1:15-1:25
)~",
         ""},
        {"{ a * b; c & d; e < f; g; h = i; j(); k->l(); }",
         R"~(
Block 1:1-1:47
  Data 1:3-1:8
    Type "a *" 1:3-1:5
    Id "b" 1:7-1:7
  Data 1:10-1:15
    Type "c &" 1:10-1:12
    Id "d" 1:14-1:14
  Data 1:17-1:22
    Type "e <" 1:17-1:19
    Id "f" 1:21-1:21
  Data 1:24-1:25
    Id "g" 1:24-1:24
  Expr "h = i;" 1:27-1:32
  Expr "j;" 1:34-1:37
  Expr "k -> l;" 1:39-1:45
)~",
         ""},
        {"{ return (a + b) * c; throw x; }",
         R"~(
Block 1:1-1:32
  Expr "return a + b * c;" 1:3-1:21
  Expr "throw x;" 1:23-1:30
)~",
         ""},
        {"{ using namespace std; extern \"C\" int f(); static int n; }",
         R"~(
Block 1:1-1:58
  Expr "using namespace std ;" 1:3-1:22
  Data 1:35-1:42
    Type "int" 1:35-1:37
    Id "f" 1:39-1:39
    Expr "( )" 1:40-1:42
  Data 1:44-1:56
    Type "static int" 1:44-1:53
    Id "n" 1:55-1:55
)~",
         ""},
    });
}

// A pointer or a reference to a function declared in a block is a data
// declaration whatever its return type ends in: its declarator holds the
// parentheses around the name and the parameters after them, never a
// constructor's arguments, and the initializer after its '=' or in its
// braces is read through its ';'. A type and a '*' or '&' before
// parentheses that hold a mark make a declaration, as C++ reads them.
TEST(ParserStatements, InitializedFunctionPointers)
{
    TreeDump::expectParses({
        {"{ void (*old)(int) = signal(SIGINT, h); }",
         R"~(
Block 1:1-1:41
  Data 1:3-1:39
    Type "void" 1:3-1:6
    Id "( * old ) ( int )" 1:8-1:18
    Expr "= signal ( SIGINT , h )" 1:20-1:39
)~",
         ""},
        {"{ int* (*e)(int) = 0; char *(*f)(Key); }",
         R"~(
Block 1:1-1:40
  Data 1:3-1:21
    Type "int *" 1:3-1:6
    Id "( * e ) ( int )" 1:8-1:16
    Expr "= 0" 1:18-1:21
  Data 1:23-1:38
    Type "char *" 1:23-1:28
    Id "( * f ) ( Key )" 1:29-1:37
)~",
         ""},
        {"{ Foo & (*b)(); int& (&r)(int) = g; int&& (&m)() = h; }",
         R"~(
Block 1:1-1:55
  Data 1:3-1:15
    Type "Foo &" 1:3-1:7
    Id "( * b ) ( )" 1:9-1:14
  Data 1:17-1:35
    Type "int &" 1:17-1:20
    Id "( & r ) ( int )" 1:22-1:30
    Expr "= g" 1:32-1:35
  Data 1:37-1:53
    Type "int &&" 1:37-1:41
    Id "( & m ) ( )" 1:43-1:48
    Expr "= h" 1:50-1:53
)~",
         ""},
        {"{ const char* (*names[4])(int) = {0}; int* (Foo::*pm)(int) = &Foo::g; }",
         R"~(
Block 1:1-1:71
  Data 1:3-1:37
    Type "const char *" 1:3-1:13
    Id "( * names [ 4 ] ) ( int )" 1:15-1:30
    Expr "= { 0 }" 1:32-1:37
  Data 1:39-1:69
    Type "int *" 1:39-1:42
    Id "( Foo:: * pm ) ( int )" 1:44-1:58
    Expr "= & Foo::g" 1:60-1:69
)~",
         ""},
        {"{ int (*c)(int) {nullptr}; void (__stdcall *cb)(int) = 0; }",
         R"~(
Block 1:1-1:59
  Data 1:3-1:26
    Type "int" 1:3-1:5
    Id "( * c ) ( int )" 1:7-1:15
    Expr "{ nullptr }" 1:17-1:26
  Data 1:28-1:57
    Type "void" 1:28-1:31
    Id "( __stdcall * cb ) ( int )" 1:33-1:52
    Expr "= 0" 1:54-1:57
)~",
         ""},
    });
}

// The one-line form runs to the end of its line or a ';'; the braced form
// keeps its text as one child.
// The declarators after a local class or enumeration body make a
// declaration, as at namespace scope, whether they start with a name, a
// pointer or reference mark or a qualifier; after a ';' the next
// statement is read as any other.
TEST(ParserStatements, DeclaratorsAfterALocalBody)
{
    TreeDump::expectParses({
        {"{ struct { int r; } colors[] = { {1}, {2} }; }",
         R"~(
Block 1:1-1:46
  Class 1:3-1:19
    ClassHead 1:3-1:8
      ClassName key=1 "struct" 1:3-1:8
    ClassBody 1:10-1:19
      Data 1:12-1:17
        Type "int" 1:12-1:14
        Id "r" 1:16-1:16
  Data 1:21-1:44
    Id "colors [ ]" 1:21-1:28
    Expr "= { { 1 } , { 2 } }" 1:30-1:44
)~",
         ""},
        {"{ enum { A, B } e = A; }",
         R"~(
Block 1:1-1:24
  Enum 1:3-1:15
    EnumHead "enum" 1:3-1:6
    EnumBody 1:8-1:15
      Expr "A" 1:10-1:10
      Expr "B" 1:13-1:13
  Data 1:17-1:22
    Id "e" 1:17-1:17
    Expr "= A" 1:19-1:22
)~",
         ""},
        {"{ enum { A } *pe, &re = x; }",
         R"~(
Block 1:1-1:28
  Enum 1:3-1:12
    EnumHead "enum" 1:3-1:6
    EnumBody 1:8-1:12
      Expr "A" 1:10-1:10
  Data 1:14-1:26
    Type "*" 1:14-1:14
    Id "pe , & re" 1:15-1:21
    Expr "= x" 1:23-1:26
)~",
         ""},
        {"{ struct { int r; } const *p; }",
         R"~(
Block 1:1-1:31
  Class 1:3-1:19
    ClassHead 1:3-1:8
      ClassName key=1 "struct" 1:3-1:8
    ClassBody 1:10-1:19
      Data 1:12-1:17
        Type "int" 1:12-1:14
        Id "r" 1:16-1:16
  Data 1:21-1:29
    Type "const *" 1:21-1:27
    Id "p" 1:28-1:28
)~",
         ""},
        {"{ struct S { int r; }; table[0] = 1; }",
         R"~(
Block 1:1-1:38
  Class 1:3-1:22
    ClassHead 1:3-1:10
      ClassName key=1 "struct S" 1:3-1:10
    ClassBody 1:12-1:21
      Data 1:14-1:19
        Type "int" 1:14-1:16
        Id "r" 1:18-1:18
  Expr "table [ 0 ] = 1;" 1:24-1:36
)~",
         ""},
    });
}

TEST(ParserStatements, InlineAssembler)
{
    TreeDump::expectParses({
        {"__asm mov eax, 1\nx;",
         R"~(
Asm form=0 1:1-1:16
  Text "__asm" 1:1-1:5
  Block 1:7-1:16
Data 2:1-2:2
  Id "x" 2:1-2:1
)~",
         ""},
        {"__asm { mov eax, 1 }",
         R"~(
Asm form=2 1:1-1:20
  Text "__asm" 1:1-1:5
  Block 1:7-1:20
    Text "mov eax , 1" 1:9-1:18
)~",
         ""},
        {"{ _asm push (eax); asm int 3; }",
         R"~(
Block 1:1-1:31
  Asm form=1 1:3-1:18
    Text "_asm" 1:3-1:6
    Block 1:8-1:18
  Asm form=0 1:20-1:29
    Text "asm" 1:20-1:22
    Block 1:24-1:29
)~",
         ""},
        {"__asm {}",
         R"~(
Asm form=2 1:1-1:8
  Text "__asm" 1:1-1:5
  Block 1:7-1:8
)~",
         ""},
    });
}

// A braced temporary ("T{b}", "int{n}") or list inside a condition is part
// of it; braces that hold a statement are a block that a missing ")" left
// inside.
TEST(ParserStatements, BracedValuesInConditions)
{
    TreeDump::expectParses({
        {"if (a == T{b, c}) x;",
         R"~(
Ctrl 1:1-1:20
  Sub 1:1-1:20
    Head 1:1-1:17
      Keyword if 1:1-1:2
      Expr "" 1:4-1:17
    Block 1:19-1:20
      Expr "x;" 1:19-1:20
)~",
         ""},
        {"while (p != Range<int>{(Kind)&M<V>::f, nullptr}) x;",
         R"~(
Ctrl 1:1-1:51
  Sub 1:1-1:51
    Head 1:1-1:48
      Keyword while 1:1-1:5
      Expr "" 1:7-1:48
    Block 1:50-1:51
      Expr "x;" 1:50-1:51
)~",
         ""},
        {"if (cancel(c, int{sizeof(b)}) == 0) x;",
         R"~(
Ctrl 1:1-1:38
  Sub 1:1-1:38
    Head 1:1-1:35
      Keyword if 1:1-1:2
      Expr "" 1:4-1:35
    Block 1:37-1:38
      Expr "x;" 1:37-1:38
)~",
         ""},
        {"for (auto v : {1, 2}) x;",
         R"~(
Ctrl 1:1-1:24
  Sub 1:1-1:24
    Head 1:1-1:21
      Keyword for 1:1-1:3
      Expr "" 1:5-1:21
    Block 1:23-1:24
      Expr "x;" 1:23-1:24
)~",
         ""},
        {"for (int i = T{1}.v; i < N{2}; ++i) x;",
         R"~(
Ctrl 1:1-1:38
  Sub 1:1-1:38
    Head 1:1-1:35
      Keyword for 1:1-1:3
      Expr "" 1:5-1:35
    Block 1:37-1:38
      Expr "x;" 1:37-1:38
)~",
         ""},
        {"if (f([](int v) { return v; }, S{1})) x;",
         R"~(
Ctrl 1:1-1:40
  Sub 1:1-1:40
    Head 1:1-1:37
      Keyword if 1:1-1:2
      Expr "" 1:4-1:37
    Block 1:39-1:40
      Expr "x;" 1:39-1:40
)~",
         ""},
        {"if (a { b; } c) x;",
         R"~(
Block 1:7-1:12
  Data 1:9-1:10
    Id "b" 1:9-1:9
Data 1:17-1:18
  Id "x" 1:17-1:17
)~",
         R"~(
12@1:7 Expected ")". Possible unbalanced parentheses.
7@1:14 The statement cannot be parsed.
)~"},
    });
}

// What has no place in a block is reported and dropped; parsing goes on
// with the next token.
TEST(ParserStatements, ErrorsInBlocks)
{
    TreeDump::expectParses({
        {"{ public: x; }",
         R"~(
Block 1:1-1:14
  Expr ": x;" 1:9-1:12
)~",
         R"~(
8@1:3 public: protected: private: labels are not allowed inside block statements.
)~"},
        {"{ template <class T> f(); }",
         R"~(
Block 1:1-1:27
  Expr "class T f;" 1:12-1:25
)~",
         R"~(
9@1:3 template declarations are not allowed inside block statements.
)~"},
        {"{ namespace N { } }",
         R"~(
Block 1:1-1:19
  Expr "N" 1:13-1:13
  Block 1:15-1:17
)~",
         R"~(
10@1:3 Namespace declarations are not allowed inside block statements.
)~"},
        {"{ namespace fs = boost::filesystem; }",
         R"~(
Block 1:1-1:37
  Expr "namespace fs = boost::filesystem;" 1:3-1:35
)~",
         ""},
        {"if (a { b; }",
         R"~(
Block 1:7-1:12
  Data 1:9-1:10
    Id "b" 1:9-1:9
)~",
         R"~(
12@1:7 Expected ")". Possible unbalanced parentheses.
)~"},
        {"if x) y;",
         R"~(
Ctrl 1:1-1:8
  Sub 1:1-1:8
    Head 1:1-1:2
      Keyword if 1:1-1:2
    Block 1:4-1:8
      Expr "x y;" 1:4-1:8
)~",
         R"~(
13@1:4 Expected "(".
)~"},
        {"while (a; return) b;",
         R"~(
Expr "return b;" 1:11-1:20
)~",
         R"~(
12@1:11 Expected ")". Possible unbalanced parentheses.
)~"},
        {"void f() { int a;",
         R"~(
Function 1:1-1:17
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 1:10-1:17
    Data 1:12-1:17
      Type "int" 1:12-1:14
      Id "a" 1:16-1:16
)~",
         R"~(
1@1:17 Unexpected EOF found.
)~"},
    });
}

} // namespace
