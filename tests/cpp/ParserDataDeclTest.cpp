// Data declarations: type, name, initializers and bit-fields.

#include "Cpp_DataDeclNode.h"
#include "Cpp_Parser.h"
#include "support/LexedTokens.h"
#include "support/TreeDump.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The type is everything before the declared name; the name runs on over
// array bounds and further declarators; the initializer is everything from the
// '=' through the ';'.
TEST(ParserDataDecls, TypeNameAndInitializer)
{
    TreeDump::expectParses({
        {"int x;",
         R"~(
Data 1:1-1:6
  Type "int" 1:1-1:3
  Id "x" 1:5-1:5
)~",
         ""},
        {"int a, b;",
         R"~(
Data 1:1-1:9
  Type "int" 1:1-1:3
  Id "a , b" 1:5-1:8
)~",
         ""},
        {"int a[10];",
         R"~(
Data 1:1-1:10
  Type "int" 1:1-1:3
  Id "a [ 10 ]" 1:5-1:9
)~",
         ""},
        {"char *p;",
         R"~(
Data 1:1-1:8
  Type "char *" 1:1-1:6
  Id "p" 1:7-1:7
)~",
         ""},
        {"const char* const p;",
         R"~(
Data 1:1-1:20
  Type "const char * const" 1:1-1:17
  Id "p" 1:19-1:19
)~",
         ""},
        {"std::map<int, int> m;",
         R"~(
Data 1:1-1:21
  Type "std::map < int , int >" 1:1-1:18
  Id "m" 1:20-1:20
)~",
         ""},
        {"static const int n = 5;",
         R"~(
Data 1:1-1:23
  Type "static const int" 1:1-1:16
  Id "n" 1:18-1:18
  Expr "= 5" 1:20-1:23
)~",
         ""},
        // A macro's call that wraps the name (an alignment attribute):
        // the initializer after it shows a variable, not a function.
        {"const Vec4 ALIGNED16(zero) = { 0, 0 };",
         R"~(
Data 1:1-1:38
  Type "const Vec4" 1:1-1:10
  Id "ALIGNED16 ( zero )" 1:12-1:26
  Expr "= { 0 , 0 }" 1:28-1:38
)~",
         ""},
        // A macro's call that gives the type: the name after it is
        // declared, and the call holds no parameters.
        {"static ALIGNED16(const unsigned int) mask[] = { 1 };",
         R"~(
Data 1:1-1:52
  Type "static ALIGNED16 ( const unsigned int )" 1:1-1:36
  Id "mask [ ]" 1:38-1:43
  Expr "= { 1 }" 1:45-1:52
)~",
         ""},
        {"TYPEOF(square(x[0])) four = square(x[0]);",
         R"~(
Data 1:1-1:41
  Type "TYPEOF ( square ( x [ 0 ] ) )" 1:1-1:20
  Id "four" 1:22-1:25
  Expr "= square ( x [ 0 ] )" 1:27-1:41
)~",
         ""},
        {"extern ALIGNED16(float) scale[4];",
         R"~(
Data 1:1-1:33
  Type "extern ALIGNED16 ( float )" 1:1-1:23
  Id "scale [ 4 ]" 1:25-1:32
)~",
         ""},
        // Parentheses before an array's bound hold the declarator of a
        // pointer or a reference to an array, not a function's parameters.
        {"static const char* (*names)[2] = 0;",
         R"~(
Data 1:1-1:35
  Type "static const char *" 1:1-1:18
  Id "( * names ) [ 2 ]" 1:20-1:30
  Expr "= 0" 1:32-1:35
)~",
         ""},
        {"int (&cells)[4] = grid;",
         R"~(
Data 1:1-1:23
  Type "int" 1:1-1:3
  Id "( & cells ) [ 4 ]" 1:5-1:15
  Expr "= grid" 1:17-1:23
)~",
         ""},
        // A GNU attribute behind the name is part of the declarator.
        {"const int a __attribute__((init_priority(101))) = 1;",
         R"~(
Data 1:1-1:52
  Type "const int" 1:1-1:9
  Id "a __attribute__ ( ( init_priority ( 101 ) ) )" 1:11-1:47
  Expr "= 1" 1:49-1:52
)~",
         ""},
        {"int c __attribute__((unused));",
         R"~(
Data 1:1-1:30
  Type "int" 1:1-1:3
  Id "c __attribute__ ( ( unused ) )" 1:5-1:29
)~",
         ""},
        // Between the type and the name, an attribute's or a __declspec's
        // parentheses are neither a constructor's arguments nor parameters.
        {"float __declspec(align(16)) data[4] = {1, 2};",
         R"~(
Data 1:1-1:45
  Type "float __declspec ( align ( 16 ) )" 1:1-1:27
  Id "data [ 4 ]" 1:29-1:35
  Expr "= { 1 , 2 }" 1:37-1:45
)~",
         ""},
        // A macro's call before the specifiers and the type is a prefix
        // of the declaration, as __declspec(...) is; a call that a name and
        // its parameters follow still gives a function's return type.
        {"ALIGN(16) const bignum25519 ecd = {1, 2};\n__declspec(dllexport) int count;\n"
         "ALIGN(16) static Table* table;\nEXPORT(void) run(int a);\n",
         R"~(
Data 1:1-1:41
  Type "ALIGN ( 16 ) const bignum25519" 1:1-1:27
  Id "ecd" 1:29-1:31
  Expr "= { 1 , 2 }" 1:33-1:41
Data 2:1-2:32
  Type "__declspec ( dllexport ) int" 2:1-2:25
  Id "count" 2:27-2:31
Data 3:1-3:30
  Type "ALIGN ( 16 ) static Table *" 3:1-3:23
  Id "table" 3:25-3:29
Function 4:1-4:24
  FunctionHead 4:1-4:24
    Return "EXPORT ( void )" 4:1-4:12
    Id "run" 4:14-4:16
    Params 4:17-4:23
      Param "int a" 4:18-4:22
)~",
         ""},
        {"int a = 1, b = 2;",
         R"~(
Data 1:1-1:17
  Type "int" 1:1-1:3
  Id "a" 1:5-1:5
  Expr "= 1 , b = 2" 1:7-1:17
)~",
         ""},
        {"int a[3], b = 2; x;",
         R"~(
Data 1:1-1:16
  Type "int" 1:1-1:3
  Id "a [ 3 ] , b" 1:5-1:11
  Expr "= 2" 1:13-1:16
Data 1:18-1:19
  Id "x" 1:18-1:18
)~",
         ""},
        {"int a = /* note */ 5;",
         R"~(
Data 1:1-1:21
  Type "int" 1:1-1:3
  Id "a" 1:5-1:5
  Expr "= 5" 1:7-1:21
)~",
         ""},
        {"class X;",
         R"~(
Data 1:1-1:8
  Type "class" 1:1-1:5
  Id "X" 1:7-1:7
)~",
         ""},
        {"x = 1;",
         R"~(
Data 1:1-1:6
  Id "x" 1:1-1:1
  Expr "= 1" 1:3-1:6
)~",
         ""},
        {"char s[] = \"text\", *t = 0;",
         R"~(
Data 1:1-1:26
  Type "char" 1:1-1:4
  Id "s [ ]" 1:6-1:8
  Expr "= "text" , * t = 0" 1:10-1:26
)~",
         ""},
    });
}

// In a block a ',' before the '=' gathers the initializer into the head list;
// a constructor-style initializer is read from the list; a call is no
// declaration.
TEST(ParserDataDecls, InBlocks)
{
    TreeDump::expectParses({
        // A macro's call that ends its line before a declaration is a
        // statement of its own; before any other statement it is read on
        // into that statement, as before.
        {"void f()\n{\n    ALIGN_DATA(16)\n    byte src[4] = {1, 2, 3, 4};\n    ALIGN_DATA(16)\n"
         "    static const int k = 1;\n    ALIGN_DATA(16)\n    Table* table = 0;\n    TRACE(x)\n    run();\n}\n",
         R"~(
Function 1:1-11:1
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 2:1-11:1
    Expr "ALIGN_DATA 16" 3:5-3:18
    Data 4:5-4:31
      Type "byte" 4:5-4:8
      Id "src [ 4 ]" 4:10-4:15
      Expr "= { 1 , 2 , 3 , 4 }" 4:17-4:31
    Expr "ALIGN_DATA 16" 5:5-5:18
    Data 6:5-6:27
      Type "static const int" 6:5-6:20
      Id "k" 6:22-6:22
      Expr "= 1" 6:24-6:27
    Expr "ALIGN_DATA 16" 7:5-7:18
    Data 8:5-8:21
      Type "Table *" 8:5-8:10
      Id "table" 8:12-8:16
      Expr "= 0" 8:18-8:21
    Expr "TRACE x run;" 9:5-10:10
)~",
         ""},
        {"void f() { float __attribute__((aligned(16))) d[4] = {1, 2}; std::vector<int> __declspec(x) v = {1}; }",
         R"~(
Function 1:1-1:102
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 1:10-1:102
    Data 1:12-1:60
      Type "float __attribute__ ( ( aligned ( 16 ) ) )" 1:12-1:45
      Id "d [ 4 ]" 1:47-1:50
      Expr "= { 1 , 2 }" 1:52-1:60
    Data 1:62-1:100
      Type "std::vector < int > __declspec ( x )" 1:62-1:91
      Id "v" 1:93-1:93
      Expr "= { 1 }" 1:95-1:100
)~",
         ""},
        {"void f() { int a, b = 2; x; }",
         R"~(
Function 1:1-1:29
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 1:10-1:29
    Data 1:12-1:24
      Type "int" 1:12-1:14
      Id "a , b" 1:16-1:19
      Expr "= 2" 1:21-1:24
    Data 1:26-1:27
      Id "x" 1:26-1:26
)~",
         ""},
        {"void f() { int a, b = {1, 2}; }",
         R"~(
Function 1:1-1:31
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 1:10-1:31
    Data 1:12-1:29
      Type "int" 1:12-1:14
      Id "a , b" 1:16-1:19
      Expr "= { 1 , 2 }" 1:21-1:29
)~",
         ""},
        {"void f() { Foo x(1, 2); }",
         R"~(
Function 1:1-1:25
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 1:10-1:25
    Data 1:12-1:23
      Type "Foo" 1:12-1:14
      Id "x" 1:16-1:16
      Expr "( 1 , 2 )" 1:17-1:23
)~",
         ""},
        {"void f() { Foo x(1; y = 2; }",
         R"~(
Function 1:1-1:28
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 1:10-1:28
    Expr "Foo x 1 ; y = 2 ;" 1:12-1:25
)~",
         R"~(
5@1:19 An unexpected semicolon was found.
1@1:25 Unexpected EOF found.
)~"},
        {"void f() { f<int>(x); }",
         R"~(
Function 1:1-1:23
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 1:10-1:23
    Expr "f int x;" 1:12-1:21
)~",
         ""},
        {"void f() { T* p = new T(a, b); }",
         R"~(
Function 1:1-1:32
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 1:10-1:32
    Data 1:12-1:30
      Type "T *" 1:12-1:13
      Id "p" 1:15-1:15
      Expr "= new T ( a , b )" 1:17-1:30
)~",
         ""},
        // signed, unsigned and register lead a declaration as the other
        // type words do.
        {"{ unsigned char *p = 0; signed s; register int r; }", R"~(
Block 1:1-1:51
  Data 1:3-1:23
    Type "unsigned char *" 1:3-1:17
    Id "p" 1:18-1:18
    Expr "= 0" 1:20-1:23
  Data 1:25-1:33
    Type "signed" 1:25-1:30
    Id "s" 1:32-1:32
  Data 1:35-1:49
    Type "register int" 1:35-1:46
    Id "r" 1:48-1:48
)~",
         ""},
    });
}

// A name qualified after template arguments is one name, split by the
// lexer as it is ("Holder < T > ::count"); a qualifier on the right of a
// block declaration's type keeps it a declaration; a call through such a
// name is none.
TEST(ParserDataDecls, QualifiedNamesAndQualifiersOnTheRight)
{
    TreeDump::expectParses({
        {"void f() { if (e) Holder<T>::run(e); }",
         R"~(
Function 1:1-1:38
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 1:10-1:38
    Ctrl 1:12-1:36
      Sub 1:12-1:36
        Head 1:12-1:17
          Keyword if 1:12-1:13
          Expr "" 1:15-1:17
        Block 1:19-1:36
          Expr "Holder T ::run e;" 1:19-1:36
)~",
         ""},
        {"T* Holder<T>::count = 0;\nvoid f() { Entry const* e; Holder<T>::run(e); }",
         R"~(
Data 1:1-1:24
  Type "T *" 1:1-1:2
  Id "Holder < T > ::count" 1:4-1:19
  Expr "= 0" 1:21-1:24
Function 2:1-2:47
  FunctionHead 2:1-2:8
    Return "void" 2:1-2:4
    Id "f" 2:6-2:6
    Params 2:7-2:8
  Block 2:10-2:47
    Data 2:12-2:26
      Type "Entry const *" 2:12-2:23
      Id "e" 2:25-2:25
    Expr "Holder T ::run e;" 2:28-2:45
)~",
         ""},
    });
}

// A macro's call that a piece of a qualified name follows gives the
// name's scope ("NS(util)::Array"): no value can be qualified, so the call
// is part of the type in a declaration, and part of the called name in a
// statement that calls through it.
TEST(ParserDataDecls, NamesScopedByMacroCalls)
{
    TreeDump::expectParses({
        {"void f()\n{\n    const NS(util)::A<int> x = 0;\n    const NS(util)::A<int>& r = y;\n"
         "    NS(util)::A* p = 0;\n    NS(util)::A<int> z(3);\n}\n",
         R"~(
Function 1:1-7:1
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 2:1-7:1
    Data 3:5-3:33
      Type "const NS ( util ) ::A < int >" 3:5-3:26
      Id "x" 3:28-3:28
      Expr "= 0" 3:30-3:33
    Data 4:5-4:34
      Type "const NS ( util ) ::A < int > &" 4:5-4:27
      Id "r" 4:29-4:29
      Expr "= y" 4:31-4:34
    Data 5:5-5:23
      Type "NS ( util ) ::A *" 5:5-5:16
      Id "p" 5:18-5:18
      Expr "= 0" 5:20-5:23
    Data 6:5-6:26
      Type "NS ( util ) ::A < int >" 6:5-6:20
      Id "z" 6:22-6:22
      Expr "( 3 )" 6:23-6:26
)~",
         ""},
        {"void f()\n{\n    NS(util)::f(x);\n    NS(util)::A<int>::f(x);\n    NS(util)::A::f<int>(x);\n"
         "    if (x)\n        NS(util)::A* q = x;\n}\n",
         R"~(
Function 1:1-8:1
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 2:1-8:1
    Expr "NS util ::f x;" 3:5-3:19
    Expr "NS util ::A int ::f x;" 4:5-4:27
    Expr "NS util ::A::f int x;" 5:5-5:27
    Ctrl 6:5-7:27
      Sub 6:5-7:27
        Head 6:5-6:10
          Keyword if 6:5-6:6
          Expr "" 6:8-6:10
        Block 7:9-7:27
          Data 7:9-7:27
            Type "NS ( util ) ::A *" 7:9-7:20
            Id "q" 7:22-7:22
            Expr "= x" 7:24-7:27
)~",
         ""},
        {"NS(util)::A<int>* values = 0;\nclass C { const NS(util)::A<int>& ref; };",
         R"~(
Data 1:1-1:29
  Type "NS ( util ) ::A < int > *" 1:1-1:17
  Id "values" 1:19-1:24
  Expr "= 0" 1:26-1:29
Class 2:1-2:41
  ClassHead 2:1-2:7
    ClassName key=0 "class C" 2:1-2:7
  ClassBody 2:9-2:40
    Data 2:11-2:38
      Type "const NS ( util ) ::A < int > &" 2:11-2:33
      Id "ref" 2:35-2:37
)~",
         ""},
    });
}

// Bit-fields only in class bodies; outside one the ':' is an ordinary
// token.
TEST(ParserDataDecls, BitFieldsInClassBodies)
{
    TreeDump::expectParses({
        {"struct S { unsigned a : 1, b : 2; int : 3; };",
         R"~(
Class 1:1-1:45
  ClassHead 1:1-1:8
    ClassName key=1 "struct S" 1:1-1:8
  ClassBody 1:10-1:44
    Data 1:12-1:33
      Type "unsigned" 1:12-1:19
      Id "a" 1:21-1:21
      Expr ": 1 , b : 2" 1:23-1:33
    Data 1:35-1:42
      Type "int" 1:35-1:37
      Expr ": 3" 1:39-1:42
)~",
         ""},
        // A width is a constant expression: a macro's call, "sizeof", a
        // parenthesised sum, a name with template arguments; its own ','
        // and parentheses end nothing.
        {"struct S {\n"
         "    unsigned a : WIDTH_OF(Bits, 2), b : (N + 1);\n"
         "    unsigned c : sizeof(int) * 2;\n"
         "    int d : traits<A, B>::width, e : 1;\n"
         "};",
         R"~(
Class 1:1-5:2
  ClassHead 1:1-1:8
    ClassName key=1 "struct S" 1:1-1:8
  ClassBody 1:10-5:1
    Data 2:5-2:48
      Type "unsigned" 2:5-2:12
      Id "a" 2:14-2:14
      Expr ": WIDTH_OF ( Bits , 2 ) , b : ( N + 1 )" 2:16-2:48
    Data 3:5-3:33
      Type "unsigned" 3:5-3:12
      Id "c" 3:14-3:14
      Expr ": sizeof ( int ) * 2" 3:16-3:33
    Data 4:5-4:39
      Type "int" 4:5-4:7
      Id "d" 4:9-4:9
      Expr ": traits < A , B > ::width , e : 1" 4:11-4:39
)~",
         ""},
        // A default member initializer may follow a width, and a macro's
        // call on the ':' line may give an unnamed bit-field's width; a call
        // on a line of its own is a label's member.
        {"struct S {\n"
         "    int x : 4 = 1, y : 2 {f(1, 2)};\n"
         "    DWORD : WIDTH(3);\n"
         "};",
         R"~(
Class 1:1-4:2
  ClassHead 1:1-1:8
    ClassName key=1 "struct S" 1:1-1:8
  ClassBody 1:10-4:1
    Data 2:5-2:35
      Type "int" 2:5-2:7
      Id "x" 2:9-2:9
      Expr ": 4 = 1 , y : 2 { f ( 1 , 2 ) }" 2:11-2:35
    Data 3:5-3:21
      Type "DWORD" 3:5-3:9
      Expr ": WIDTH ( 3 )" 3:11-3:21
)~",
         ""},
        {"struct S {\n"
         "    DWORD :\n"
         "    WIDTH(3);\n"
         "};",
         R"~(
Class 1:1-4:2
  ClassHead 1:1-1:8
    ClassName key=1 "struct S" 1:1-1:8
  ClassBody 1:10-4:1
    Access 4 2:5-2:11
    Function 3:5-3:13
      FunctionHead 3:5-3:13
        Id "WIDTH" 3:5-3:9
        Params 3:10-3:12
          Param "3" 3:11-3:11
)~",
         ""},
        {"int x : 3;",
         R"~(
Data 1:1-1:10
  Type "int" 1:1-1:3
  Id "x : 3" 1:5-1:9
)~",
         ""},
        // A macro's call that names the field, and a constructor's
        // initializers, which lead to its body.
        {"struct S { unsigned PREFIX(flag) : 1; S() : a(1) {} };",
         R"~(
Class 1:1-1:54
  ClassHead 1:1-1:8
    ClassName key=1 "struct S" 1:1-1:8
  ClassBody 1:10-1:53
    Data 1:12-1:37
      Type "unsigned" 1:12-1:19
      Id "PREFIX" 1:21-1:26
      Expr "( flag ) : 1" 1:27-1:37
    Ctor 1:39-1:51
      FunctionHead 1:39-1:41
        Id "S" 1:39-1:39
        Params 1:40-1:41
      Inits 1:45-1:48
        Init 1:45-1:48
          Id "a" 1:45-1:45
          Args 1:46-1:48
            Arg "1" 1:47-1:47
      Block 1:50-1:51
)~",
         ""},
        {"struct S { int x : y z; };",
         R"~(
Class 1:1-1:26
  ClassHead 1:1-1:8
    ClassName key=1 "struct S" 1:1-1:8
)~",
         R"~(
7@1:12 The statement cannot be parsed.
3@1:23 Unexpected token. Was expecting to find ";", "(" or "=".
)~"},
        {"struct S { int x : 3, 4; };",
         R"~(
Class 1:1-1:27
  ClassHead 1:1-1:8
    ClassName key=1 "struct S" 1:1-1:8
)~",
         R"~(
7@1:12 The statement cannot be parsed.
0@1:23 Bad looking bitfield. Expected an Identifier. Got: '4'.
)~"},
        {"struct S { int x : 3, y 4; };",
         R"~(
Class 1:1-1:29
  ClassHead 1:1-1:8
    ClassName key=1 "struct S" 1:1-1:8
)~",
         R"~(
7@1:12 The statement cannot be parsed.
0@1:25 Bad looking bitfield. Expected ':'. Got: '4'.
)~"},
        {"struct S { int x : 3, y : ; };",
         R"~(
Class 1:1-1:30
  ClassHead 1:1-1:8
    ClassName key=1 "struct S" 1:1-1:8
)~",
         R"~(
7@1:12 The statement cannot be parsed.
0@1:27 Bad looking bitfield. Expected a constant expression. Got: ';'.
)~"},
    });
}

// A literal belongs in a type only as the linkage after "extern" or inside
// a macro's or attribute's parentheses, and an operator of expressions only
// inside brackets or template arguments; anywhere else the text is no
// declaration. Laid out as one, a literal lost the suffix written on it and
// a statement's operators their layout.
TEST(ParserDataDecls, ExpressionTokensInTheType)
{
    TreeDump::expectParses({
        {"void f() { STD cout << a << STD endl; }",
         R"~(
Function 1:1-1:39
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 1:10-1:39
    Expr "STD cout << a << STD endl;" 1:12-1:37
)~",
         ""},
        {"void f() { handler.count n; }",
         R"~(
Function 1:1-1:29
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 1:10-1:29
    Expr "handler . count n;" 1:12-1:27
)~",
         ""},
        {"std::bitset<1 << 4> b;",
         R"~(
Data 1:1-1:22
  Type "std::bitset < 1 << 4 >" 1:1-1:19
  Id "b" 1:21-1:21
)~",
         ""},
        {"Array<(N > 2)> a;",
         R"~(
Data 1:1-1:17
  Type "Array < ( N > 2 ) >" 1:1-1:14
  Id "a" 1:16-1:16
)~",
         ""},
        {"extern \"C\" int x;",
         R"~(
Data 1:1-1:17
  Type "extern "C" int" 1:1-1:14
  Id "x" 1:16-1:16
)~",
         ""},
        {"DEPRECATED(\"use g\") int f;",
         R"~(
Data 1:1-1:26
  Type "DEPRECATED ( "use g" ) int" 1:1-1:23
  Id "f" 1:25-1:25
)~",
         ""},
        {"__declspec(allocate(\"seg\")) int v;",
         R"~(
Data 1:1-1:34
  Type "__declspec ( allocate ( "seg" ) ) int" 1:1-1:31
  Id "v" 1:33-1:33
)~",
         ""},
        {"int \"x\"_r = b;",
         R"~(
Data 1:13-1:14
  Id "b" 1:13-1:13
)~",
         "7@1:1 The statement cannot be parsed.\n"},
        {"char 'c' v;", "", "7@1:1 The statement cannot be parsed.\n"},
        {"bool a(), \"no <R> x\" rule = r.b();",
         R"~(
Function 1:1-1:9
  FunctionHead 1:1-1:9
    Return "bool" 1:1-1:4
    Id "a" 1:6-1:6
    Params 1:7-1:8
Expr "r . b;" 1:29-1:34
)~",
         "7@1:11 The statement cannot be parsed.\n"},
    });
}

// An unnamed bit-field of a named type, on the routine itself.
TEST(ParserDataDecls, UnnamedBitFieldOfANamedType)
{
    LexedTokens head("T : 3;");
    LexedTokens rest("");
    Cpp::Parser parser;
    std::unique_ptr<Cpp::DataDeclNode> node(parser.parseDataDecl(head.buffer, rest.buffer, true));
    ASSERT_TRUE(node);
    EXPECT_EQ(TreeDump::dump(*node), "Data 1:1-1:6\n"
                                     "  Type \"T\" 1:1-1:1\n"
                                     "  Expr \": 3\" 1:3-1:6\n");
    EXPECT_TRUE(parser.diagnostics().empty());
}

// After a specifier, a macro's call followed by pointer or reference marks
// and a name gives the type, at namespace scope and in a block; a function
// after it stays one. Without a specifier in front, a block reads "Handle(x)
// & y;" as the expression it may be.
TEST(ParserDataDecls, MacroCallTypesBeforeMarks)
{
    TreeDump::expectParses({
        {"void f() { const Handle(Geom) &surf = f.Surface(); static Handle(X) *r; const MACRO(a, b) *const p = 0; "
         "Handle(x) & y; f(a) * b; }",
         R"~(
Function 1:1-1:130
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 1:10-1:130
    Data 1:12-1:50
      Type "const Handle ( Geom ) &" 1:12-1:31
      Id "surf" 1:32-1:35
      Expr "= f . Surface ( )" 1:37-1:50
    Data 1:52-1:71
      Type "static Handle ( X ) *" 1:52-1:69
      Id "r" 1:70-1:70
    Data 1:73-1:103
      Type "const MACRO ( a , b ) * const" 1:73-1:96
      Id "p" 1:98-1:98
      Expr "= 0" 1:100-1:103
    Expr "Handle x & y;" 1:105-1:118
    Expr "f a * b;" 1:120-1:128
)~",
         ""},
        {"volatile TYPE(x) &r = y;",
         R"~(
Data 1:1-1:24
  Type "volatile TYPE ( x ) &" 1:1-1:18
  Id "r" 1:19-1:19
  Expr "= y" 1:21-1:24
)~",
         ""},
        {"const Handle(Geom) &Surface() const;",
         R"~(
Function 1:1-1:36
  FunctionHead 1:1-1:36
    Return "const Handle ( Geom ) &" 1:1-1:20
    Id "Surface" 1:21-1:27
    Params 1:28-1:29
    Text "const" 1:31-1:35
)~",
         ""},
    });
}

// A declarator with a constructor-style initializer before one with a
// braced initializer: in a block the one declaration reads through the
// braces, nested ones and a lambda's body included; at namespace scope the
// name after the ',' is declared, and its braces are no block.
TEST(ParserDataDecls, ParenthesisedThenBracedInitializers)
{
    TreeDump::expectParses({
        {"void f() { double X(0), GUESS[2] = {0, 0}; int a(1), b{2}; int c(f([] { return 1; }())), d = {{1, 2}, "
         "{3}}; }",
         R"~(
Function 1:1-1:109
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 1:10-1:109
    Data 1:12-1:42
      Type "double" 1:12-1:17
      Id "X" 1:19-1:19
      Expr "( 0 ) , GUESS [ 2 ] = { 0 , 0 }" 1:20-1:42
    Data 1:44-1:58
      Type "int" 1:44-1:46
      Id "a" 1:48-1:48
      Expr "( 1 ) , b { 2 }" 1:49-1:58
    Data 1:60-1:107
      Type "int" 1:60-1:62
      Id "c" 1:64-1:64
      Expr "( f ( [ ] { return 1 ; } ( ) ) ) , d = { { 1 , 2 } , { 3 } }" 1:65-1:107
)~",
         ""},
        {"int a(1), b{2};",
         R"~(
Function 1:1-1:9
  FunctionHead 1:1-1:9
    Return "int" 1:1-1:3
    Id "a" 1:5-1:5
    Params 1:6-1:8
      Param "1" 1:7-1:7
Data 1:11-1:15
  Id "b" 1:11-1:11
  Expr "{ 2 }" 1:12-1:15
)~",
         ""},
    });
}

} // namespace
