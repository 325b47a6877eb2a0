// The declaration dispatcher: which kind of declaration a head is.

#include "support/TreeDump.h"

#include <gtest/gtest.h>

namespace {

// The first deciding token chooses: ';' or '=' data, '{' a class or enum
// definition, '(' a function or, in the pointer forms, a function pointer.
TEST(ParserDispatcher, ChoosesTheKindOfDeclaration)
{
    // Each entry gives a source, the tree dump expected for it and the diagnostics dump expected,
    // with an empty string where none is expected. Positions are line:column with both ends
    // inclusive, so "class X" runs 1:1-1:7. The entries pin down choices that are less obvious:
    // "int f(), g();" gives two Function nodes, and only the first carries the Return type. "enum
    // E;" is read as data of type "enum" named E. The direct-initialized "it(m.begin())" is taken
    // as a function head whose parameter is "m . begin ( )", because a '(' after the name decides.
    TreeDump::expectParses({
        {"class X : public Y, private Z { };",
         R"~(
Class 1:1-1:34
  ClassHead 1:1-1:29
    ClassName key=0 "class X" 1:1-1:7
    Bases 1:11-1:29
      Base 1 "Y" 1:11-1:18
      Base 3 "Z" 1:21-1:29
  ClassBody 1:31-1:33
)~",
         ""},
        {"struct { int a; } s;",
         R"~(
Class 1:1-1:17
  ClassHead 1:1-1:6
    ClassName key=1 "struct" 1:1-1:6
  ClassBody 1:8-1:17
    Data 1:10-1:15
      Type "int" 1:10-1:12
      Id "a" 1:14-1:14
Data 1:19-1:20
  Id "s" 1:19-1:19
)~",
         ""},
        {"typedef struct tagP { int x; } P;",
         R"~(
Class 1:1-1:30
  ClassHead 1:1-1:19
    ClassName key=1 "typedef struct tagP" 1:1-1:19
  ClassBody 1:21-1:30
    Data 1:23-1:28
      Type "int" 1:23-1:25
      Id "x" 1:27-1:27
Data 1:32-1:33
  Id "P" 1:32-1:32
)~",
         ""},
        {"enum E { A, B }; enum E e; enum E;",
         R"~(
Enum 1:1-1:16
  EnumHead "enum E" 1:1-1:6
  EnumBody 1:8-1:15
    Expr "A" 1:10-1:10
    Expr "B" 1:13-1:13
Data 1:18-1:26
  Type "enum E" 1:18-1:23
  Id "e" 1:25-1:25
Data 1:28-1:34
  Type "enum" 1:28-1:31
  Id "E" 1:33-1:33
)~",
         ""},
        {"int f(int a) const throw() { return a; }",
         R"~(
Function 1:1-1:40
  FunctionHead 1:1-1:26
    Return "int" 1:1-1:3
    Id "f" 1:5-1:5
    Params 1:6-1:12
      Param "int a" 1:7-1:11
    Text "const" 1:14-1:18
    throw: Expr "throw )" 1:20-1:26
  Block 1:28-1:40
    Expr "return a;" 1:30-1:38
)~",
         ""},
        {"virtual void f() = 0;",
         R"~(
Function 1:1-1:21
  FunctionHead 1:1-1:21
    Return "virtual void" 1:1-1:12
    Id "f" 1:14-1:14
    Params 1:15-1:16
    pure: Expr "= 0" 1:18-1:20
)~",
         ""},
        {"X::X() : a(1), b(2) { }",
         R"~(
Ctor 1:1-1:23
  FunctionHead 1:1-1:6
    Id "X::X" 1:1-1:4
    Params 1:5-1:6
  Inits 1:10-1:19
    Init 1:10-1:13
      Id "a" 1:10-1:10
      Args 1:11-1:13
        Arg "1" 1:12-1:12
    Init 1:16-1:19
      Id "b" 1:16-1:16
      Args 1:17-1:19
        Arg "2" 1:18-1:18
  Block 1:21-1:23
)~",
         ""},
        {"int f(), g();",
         R"~(
Function 1:1-1:8
  FunctionHead 1:1-1:8
    Return "int" 1:1-1:3
    Id "f" 1:5-1:5
    Params 1:6-1:7
Function 1:10-1:13
  FunctionHead 1:10-1:13
    Id "g" 1:10-1:10
    Params 1:11-1:12
)~",
         ""},
        {"__declspec(dllexport) void f();",
         R"~(
Function 1:1-1:31
  FunctionHead 1:1-1:31
    Return "__declspec ( dllexport ) void" 1:1-1:26
    Id "f" 1:28-1:28
    Params 1:29-1:30
)~",
         ""},
        {"__declspec x; int y;",
         R"~(
Data 1:1-1:13
  Type "__declspec" 1:1-1:10
  Id "x" 1:12-1:12
Data 1:15-1:20
  Type "int" 1:15-1:17
  Id "y" 1:19-1:19
)~",
         ""},
        {"int (*fp)(int); void (X::*pm)(); char *(*f)(); typedef int (*FP)(int);",
         R"~(
FunctionPtr 1:1-1:15
  Type " int" 1:1-1:3
  Id " * fp )" 1:5-1:9
  Params 1:10-1:14
    Param "int" 1:11-1:13
FunctionPtr 1:17-1:32
  Type " void" 1:17-1:20
  Id " X:: * pm )" 1:22-1:29
  Params 1:30-1:31
FunctionPtr 1:34-1:46
  Type " char *" 1:34-1:39
  Id " * f )" 1:40-1:43
  Params 1:44-1:45
FunctionPtr 1:48-1:70
  Type " typedef int" 1:48-1:58
  Id " * FP )" 1:60-1:64
  Params 1:65-1:69
    Param "int" 1:66-1:68
)~",
         ""},
        {"X& operator=(const X&); T& operator[](int); bool operator<(const X&) const; void operator()(int);",
         R"~(
Function 1:1-1:23
  FunctionHead 1:1-1:23
    Return "X &" 1:1-1:2
    Id "operator =" 1:4-1:12
    Params 1:13-1:22
      Param "const X &" 1:14-1:21
Function 1:25-1:43
  FunctionHead 1:25-1:43
    Return "T &" 1:25-1:26
    Id "operator [ ]" 1:28-1:37
    Params 1:38-1:42
      Param "int" 1:39-1:41
Function 1:45-1:75
  FunctionHead 1:45-1:75
    Return "bool" 1:45-1:48
    Id "operator <" 1:50-1:58
    Params 1:59-1:68
      Param "const X &" 1:60-1:67
    Text "const" 1:70-1:74
Function 1:77-1:97
  FunctionHead 1:77-1:97
    Return "void" 1:77-1:80
    Id "operator ( )" 1:82-1:91
    Params 1:92-1:96
      Param "int" 1:93-1:95
)~",
         ""},
        {"std::vector<std::pair<int, int> > v; std::map<int, int>::iterator it(m.begin());",
         R"~(
Data 1:1-1:36
  Type "std::vector < std::pair < int , int > >" 1:1-1:33
  Id "v" 1:35-1:35
Function 1:38-1:80
  FunctionHead 1:38-1:80
    Return "std::map < int , int > ::iterator" 1:38-1:65
    Id "it" 1:67-1:68
    Params 1:69-1:79
      Param "m . begin ( )" 1:70-1:78
)~",
         ""},
    });
}

// After the parameter list only qualifiers, an exception specification,
// initializers, "= 0" or a terminator may follow; anything else ends the head
// with the diagnostic the format entry drops (id 2), and the comments in front
// of it stay in the tree (the ClassWizard markers of a message map).
TEST(ParserDispatcher, FunctionHeadEnds)
{
    // A diagnostic dumps as id@line:column, and it sits at the token that ended the head rather
    // than at the head itself. For example, "ON_WM_SIZE()" has no ';', so id 2 is reported at 3:5,
    // where the next call begins. When the head cannot end at all, as in "throw int", the whole
    // statement is dropped: id 7 is reported at its start and id 0 at the cause, and no tree is
    // left. For "= 1", the head stops at 1:16 and the leftover "1" is parsed as a Data node of its
    // own.
    TreeDump::expectParses({
        {"DECLARE_MESSAGE_MAP()\nint x;",
         R"~(
Function 1:1-1:21
  FunctionHead 1:1-1:21
    Id "DECLARE_MESSAGE_MAP" 1:1-1:19
    Params 1:20-1:21
Data 2:1-2:6
  Type "int" 2:1-2:3
  Id "x" 2:5-2:5
)~",
         R"~(
2@2:1 Unexpected token. Was expecting to find ";" or "{".
)~"},
        {"void f() throw int;",
         "",
         R"~(
7@1:1 The statement cannot be parsed.
0@1:16 Expected '(' as part of exception specification clause 'throw()'. Got: int
)~"},
        {"virtual void f() = 1;",
         R"~(
Function 1:1-1:16
  FunctionHead 1:1-1:16
    Return "virtual void" 1:1-1:12
    Id "f" 1:14-1:14
    Params 1:15-1:16
Data 1:20-1:21
  Id "1" 1:20-1:20
)~",
         R"~(
2@1:18 Unexpected token. Was expecting to find ";" or "{".
0@1:18 Expected '= 0' to indicate a pure virtual function. Got: = 
7@1:18 The statement cannot be parsed.
)~"},
        {"BEGIN_MESSAGE_MAP(C, B)\n    //{{AFX_MSG_MAP(C)\n    ON_WM_SIZE()\n    //}}AFX_MSG_MAP\nEND_MESSAGE_MAP()\n",
         R"~(
Function 1:1-1:23
  FunctionHead 1:1-1:23
    Id "BEGIN_MESSAGE_MAP" 1:1-1:17
    Params 1:18-1:23
      Param "C" 1:19-1:19
      Param "B" 1:22-1:22
Comment "//{{AFX_MSG_MAP(C)\n" 2:5-3:0
Function 3:5-3:16
  FunctionHead 3:5-3:16
    Id "ON_WM_SIZE" 3:5-3:14
    Params 3:15-3:16
Comment "//}}AFX_MSG_MAP\n" 4:5-5:0
Function 5:1-5:17
  FunctionHead 5:1-5:17
    Id "END_MESSAGE_MAP" 5:1-5:15
    Params 5:16-5:17
)~",
         R"~(
2@3:5 Unexpected token. Was expecting to find ";" or "{".
2@5:1 Unexpected token. Was expecting to find ";" or "{".
)~"},
        // A pointer's name as the argument of a call on a line of its own
        // ("DEFINE_MUTEX(*LOCK)") makes no declarator of a pointer: the
        // next line goes on with no declarator.
        {"class C {\n    DEFINE_MUTEX(*LOCK)\n    char path[4];\n};\nDEFINE_MUTEX(*SHARED)\n\nint x;",
         R"~(
Class 1:1-4:2
  ClassHead 1:1-1:7
    ClassName key=0 "class C" 1:1-1:7
  ClassBody 1:9-4:1
    Function 2:5-2:23
      FunctionHead 2:5-2:23
        Id "DEFINE_MUTEX" 2:5-2:16
        Params 2:17-2:23
          Param "* LOCK" 2:18-2:22
    Data 3:5-3:17
      Type "char" 3:5-3:8
      Id "path [ 4 ]" 3:10-3:16
Function 5:1-5:21
  FunctionHead 5:1-5:21
    Id "DEFINE_MUTEX" 5:1-5:12
    Params 5:13-5:21
      Param "* SHARED" 5:14-5:20
Data 7:1-7:6
  Type "int" 7:1-7:3
  Id "x" 7:5-7:5
)~",
         R"~(
2@3:5 Unexpected token. Was expecting to find ";" or "{".
2@7:1 Unexpected token. Was expecting to find ";" or "{".
)~"},
        {"int f() // note\n{ }\nint g() /* a */ const;",
         R"~(
Function 1:1-2:3
  FunctionHead 1:1-1:7
    Return "int" 1:1-1:3
    Id "f" 1:5-1:5
    Params 1:6-1:7
  Block 2:1-2:3
Function 3:1-3:22
  FunctionHead 3:1-3:22
    Return "int" 3:1-3:3
    Id "g" 3:5-3:5
    Params 3:6-3:7
    Text "const" 3:17-3:21
)~",
         ""},
    });
}

} // namespace
