// Templates, access labels, classes and enums.

#include "support/TreeDump.h"

#include <gtest/gtest.h>

namespace {

// A template head is a node of its own; the declaration it introduces is
// its next sibling. Without '<' the statement is an explicit instantiation.
TEST(ParserTemplates, HeadsAndInstantiations)
{
    TreeDump::expectParses({
        {"template <class T> class X { T t; };",
         R"~(
Template 1:1-1:18
  Keyword template 1:1-1:8
  Params 1:10-1:18
    Param "class T" 1:11-1:17
Class 1:20-1:36
  ClassHead 1:20-1:26
    ClassName key=0 "class X" 1:20-1:26
  ClassBody 1:28-1:35
    Data 1:30-1:33
      Type "T" 1:30-1:30
      Id "t" 1:32-1:32
)~",
         ""},
        {"template <> void f<int>();",
         R"~(
Template 1:1-1:11
  Keyword template 1:1-1:8
  Params 1:10-1:11
Function 1:13-1:26
  FunctionHead 1:13-1:26
    Return "void" 1:13-1:16
    Id "f < int >" 1:18-1:23
    Params 1:24-1:25
)~",
         ""},
        {"template class X<int>;",
         R"~(
Expr "class X int;" 1:1-1:22
)~",
         ""},
        {"template <class T> template <class U> void X<T>::f(U u) { }",
         R"~(
Template 1:1-1:18
  Keyword template 1:1-1:8
  Params 1:10-1:18
    Param "class T" 1:11-1:17
Template 1:20-1:37
  Keyword template 1:20-1:27
  Params 1:29-1:37
    Param "class U" 1:30-1:36
Function 1:39-1:59
  FunctionHead 1:39-1:55
    Return "void" 1:39-1:42
    Id "X < T > ::f" 1:44-1:50
    Params 1:51-1:55
      Param "U u" 1:52-1:54
  Block 1:57-1:59
)~",
         ""},
    });
}

// Labels carry 1 public, 2 protected, 3 private, 4 any other; without a ':'
// the label ends at its keyword and the tokens after it stay for the next
// member.
TEST(ParserClasses, AccessLabels)
{
    TreeDump::expectParses({
        {"class X { public: X(); protected : int a; private: int m; };",
         R"~(
Class 1:1-1:60
  ClassHead 1:1-1:7
    ClassName key=0 "class X" 1:1-1:7
  ClassBody 1:9-1:59
    Access 1 1:11-1:17
    Function 1:19-1:22
      FunctionHead 1:19-1:22
        Id "X" 1:19-1:19
        Params 1:20-1:21
    Access 2 1:24-1:34
    Data 1:36-1:41
      Type "int" 1:36-1:38
      Id "a" 1:40-1:40
    Access 3 1:43-1:50
    Data 1:52-1:57
      Type "int" 1:52-1:54
      Id "m" 1:56-1:56
)~",
         ""},
        {"class X { signals: void s(); public slots: void t(); };",
         R"~(
Class 1:1-1:55
  ClassHead 1:1-1:7
    ClassName key=0 "class X" 1:1-1:7
  ClassBody 1:9-1:54
    Access 4 1:11-1:18
    Function 1:20-1:28
      FunctionHead 1:20-1:28
        Return "void" 1:20-1:23
        Id "s" 1:25-1:25
        Params 1:26-1:27
    Access 4 1:30-1:42
    Function 1:44-1:52
      FunctionHead 1:44-1:52
        Return "void" 1:44-1:47
        Id "t" 1:49-1:49
        Params 1:50-1:51
)~",
         ""},
        {"class X { public int x; };",
         R"~(
Class 1:1-1:26
  ClassHead 1:1-1:7
    ClassName key=0 "class X" 1:1-1:7
  ClassBody 1:9-1:25
    Access 1 1:11-1:16
    Data 1:18-1:23
      Type "int" 1:18-1:20
      Id "x" 1:22-1:22
)~",
         R"~(
0@1:18 Expected ':' Found: int
)~"},
        {"class X { public Foo x; };",
         R"~(
Class 1:1-1:26
  ClassHead 1:1-1:7
    ClassName key=0 "class X" 1:1-1:7
  ClassBody 1:9-1:25
    Access 1 1:11-1:16
    Data 1:18-1:23
      Type "Foo" 1:18-1:20
      Id "x" 1:22-1:22
)~",
         R"~(
0@1:18 Expected ':' Found: Foo
)~"},
        // A name, ':' and a width ended by ';' or ',' is an unnamed
        // bit-field of a named type, not a label.
        {"struct S { DWORD : 8; T : /* w */ N, b : 2; };",
         R"~(
Class 1:1-1:46
  ClassHead 1:1-1:8
    ClassName key=1 "struct S" 1:1-1:8
  ClassBody 1:10-1:45
    Data 1:12-1:21
      Type "DWORD" 1:12-1:16
      Expr ": 8" 1:18-1:21
    Data 1:23-1:43
      Type "T" 1:23-1:23
      Expr ": N , b : 2" 1:25-1:43
)~",
         ""},
        // So is a name and ':' before a width that starts with '(' or
        // "sizeof", which no member declaration does.
        {"struct S { DWORD : (N + 1); T : sizeof(long) * 2; };",
         R"~(
Class 1:1-1:52
  ClassHead 1:1-1:8
    ClassName key=1 "struct S" 1:1-1:8
  ClassBody 1:10-1:51
    Data 1:12-1:27
      Type "DWORD" 1:12-1:16
      Expr ": ( N + 1 )" 1:18-1:27
    Data 1:29-1:49
      Type "T" 1:29-1:29
      Expr ": sizeof ( long ) * 2" 1:31-1:49
)~",
         ""},
    });
}

// The name holds every head token before ':' or '{'; a base clause holds
// its access, virtual and its name joined without blanks.
TEST(ParserClasses, HeadsAndBaseClauses)
{
    TreeDump::expectParses({
        {"class X : public virtual Base, protected Other<int> { };",
         R"~(
Class 1:1-1:56
  ClassHead 1:1-1:51
    ClassName key=0 "class X" 1:1-1:7
    Bases 1:11-1:51
      Base 1 virtual "Base" 1:11-1:29
      Base 2 "Other<int>" 1:32-1:51
  ClassBody 1:53-1:55
)~",
         ""},
        // A partial specialisation for arrays: the bound is part of a
        // template argument, not of a data declaration.
        {"template <class T, int N> class F<T[N], Other> { };",
         R"~(
Template 1:1-1:25
  Keyword template 1:1-1:8
  Params 1:10-1:25
    Param "class T" 1:11-1:17
    Param "int N" 1:20-1:24
Class 1:27-1:51
  ClassHead 1:27-1:46
    ClassName key=0 "class F < T [ N ] , Other >" 1:27-1:46
  ClassBody 1:48-1:50
)~",
         ""},
        {"class Y : virtual public Base {};",
         R"~(
Class 1:1-1:33
  ClassHead 1:1-1:29
    ClassName key=0 "class Y" 1:1-1:7
    Bases 1:11-1:29
      Base 1 virtual "Base" 1:11-1:29
  ClassBody 1:31-1:32
)~",
         ""},
        {"class X : public public Base {};",
         R"~(
Class 1:1-1:32
  ClassHead 1:1-1:28
    ClassName key=0 "class X" 1:1-1:7
    Bases 1:25-1:28
      Base 0 "Base" 1:25-1:28
  ClassBody 1:30-1:31
)~",
         R"~(
0@1:18 Not expecting to find keyword "public"
)~"},
        {"struct S { int a; };",
         R"~(
Class 1:1-1:20
  ClassHead 1:1-1:8
    ClassName key=1 "struct S" 1:1-1:8
  ClassBody 1:10-1:19
    Data 1:12-1:17
      Type "int" 1:12-1:14
      Id "a" 1:16-1:16
)~",
         ""},
        {"union { int i; float f; } u;",
         R"~(
Class 1:1-1:25
  ClassHead 1:1-1:5
    ClassName key=2 "union" 1:1-1:5
  ClassBody 1:7-1:25
    Data 1:9-1:14
      Type "int" 1:9-1:11
      Id "i" 1:13-1:13
    Data 1:16-1:23
      Type "float" 1:16-1:20
      Id "f" 1:22-1:22
Data 1:27-1:28
  Id "u" 1:27-1:27
)~",
         ""},
        {"class __declspec(dllexport) CView : public CWnd {};",
         R"~(
Class 1:1-1:51
  ClassHead 1:1-1:47
    ClassName key=0 "class __declspec ( dllexport ) CView" 1:1-1:33
    Bases 1:37-1:47
      Base 1 "CWnd" 1:37-1:47
  ClassBody 1:49-1:50
)~",
         ""},
        // A macro's call right after the class key stands before the name
        // as "__declspec(...)" does; without a name after its ')' the
        // parentheses hold a declarator.
        {"class DEPRECATED(\"why\")\nMatrix : public Object {};",
         R"~(
Class 1:1-2:26
  ClassHead 1:1-2:22
    ClassName key=0 "class DEPRECATED ( "why" ) Matrix" 1:1-2:6
    Bases 2:10-2:22
      Base 1 "Object" 2:10-2:22
  ClassBody 2:24-2:25
)~",
         ""},
        // A macro that the class key is given to (an alignment attribute
        // around it) starts the class head; the name follows its ')'.
        {"ALIGNED16(class) Vector3 : public Base\n{\npublic:\n};",
         R"~(
Class 1:1-4:2
  ClassHead 1:1-1:38
    ClassName key=0 "ALIGNED16 ( class ) Vector3" 1:1-1:24
    Bases 1:28-1:38
      Base 1 "Base" 1:28-1:38
  ClassBody 2:1-4:1
    Access 1 3:1-3:7
)~",
         ""},
        {"struct __attribute__((packed)) S { char c; };",
         R"~(
Class 1:1-1:45
  ClassHead 1:1-1:32
    ClassName key=1 "struct __attribute__ ( ( packed ) ) S" 1:1-1:32
  ClassBody 1:34-1:44
    Data 1:36-1:42
      Type "char" 1:36-1:39
      Id "c" 1:41-1:41
)~",
         ""},
        {"struct S (*make)(int);",
         R"~(
FunctionPtr 1:1-1:22
  Type " struct S" 1:1-1:8
  Id " * make )" 1:10-1:16
  Params 1:17-1:21
    Param "int" 1:18-1:20
)~",
         ""},
        {"template <class T> class X<T*> : public Y<std::pair<T, int> > {};",
         R"~(
Template 1:1-1:18
  Keyword template 1:1-1:8
  Params 1:10-1:18
    Param "class T" 1:11-1:17
Class 1:20-1:65
  ClassHead 1:20-1:61
    ClassName key=0 "class X < T * >" 1:20-1:30
    Bases 1:34-1:61
      Base 1 "Y<std::pair<T,int>>" 1:34-1:61
  ClassBody 1:63-1:64
)~",
         ""},
        // A macro's call gives a base class: its parentheses hold no
        // parameters, alone, among other bases and before a qualified name.
        {"class O : public BASE_TYPE(T) {};",
         R"~(
Class 1:1-1:33
  ClassHead 1:1-1:29
    ClassName key=0 "class O" 1:1-1:7
    Bases 1:11-1:29
      Base 1 "BASE_TYPE(T)" 1:11-1:29
  ClassBody 1:31-1:32
)~",
         ""},
        {"struct W : BASE(W, 3), public N<W> {};",
         R"~(
Class 1:1-1:38
  ClassHead 1:1-1:34
    ClassName key=1 "struct W" 1:1-1:8
    Bases 1:12-1:34
      Base 0 "BASE(W,3)" 1:12-1:21
      Base 1 "N<W>" 1:24-1:34
  ClassBody 1:36-1:37
)~",
         ""},
        {"class V : public VISITOR_BASE(int)::type {};",
         R"~(
Class 1:1-1:44
  ClassHead 1:1-1:40
    ClassName key=0 "class V" 1:1-1:7
    Bases 1:11-1:40
      Base 1 "VISITOR_BASE(int)::type" 1:11-1:40
  ClassBody 1:42-1:43
)~",
         ""},
        {"struct I\n  : INIT_T(\n      a, b\n    )\n{\n};",
         R"~(
Class 1:1-6:2
  ClassHead 1:1-4:5
    ClassName key=1 "struct I" 1:1-1:8
    Bases 2:5-4:5
      Base 0 "INIT_T(a,b)" 2:5-4:5
  ClassBody 5:1-6:1
)~",
         ""},
        {"class X : public M(a {};",
         R"~(
Class 1:1-1:24
  ClassHead 1:1-1:7
    ClassName key=0 "class X" 1:1-1:7
)~",
         R"~(
1@1:22 Unexpected EOF found.
)~"},
        {"class X : public Y<int { };",
         R"~(
Class 1:1-1:27
  ClassHead 1:1-1:7
    ClassName key=0 "class X" 1:1-1:7
)~",
         R"~(
1@1:24 Unexpected EOF found.
)~"},
        // Macros that give the class key and name (a name or a call), or
        // base clauses with their commas, on lines of their own.
        {"CHandler_final: public B\n{ int a; };",
         R"~(
Class 1:1-2:11
  ClassHead 1:1-1:24
    ClassName key=0 "CHandler_final" 1:1-1:14
    Bases 1:17-1:24
      Base 1 "B" 1:17-1:24
  ClassBody 2:1-2:10
    Data 2:3-2:8
      Type "int" 2:3-2:5
      Id "a" 2:7-2:7
)~",
         ""},
        {"CLASS_FINAL(CVol):\n    public A\n  , virtual public B\n{ int a; };",
         R"~(
Class 1:1-4:11
  ClassHead 1:1-3:20
    ClassName key=0 "CLASS_FINAL ( CVol )" 1:1-1:17
    Bases 2:5-3:20
      Base 1 "A" 2:5-2:12
      Base 1 virtual "B" 3:5-3:20
  ClassBody 4:1-4:10
    Data 4:3-4:8
      Type "int" 4:3-4:5
      Id "a" 4:7-4:7
)~",
         ""},
        {"class A : public B,\n  PUBLIC_CODECS_INFO\n  public C\n{ };",
         R"~(
Class 1:1-4:4
  ClassHead 1:1-3:10
    ClassName key=0 "class A" 1:1-1:7
    Bases 1:11-3:10
      Base 1 "B" 1:11-1:18
      Base 0 "PUBLIC_CODECS_INFO" 2:3-2:20
      Base 1 "C" 3:3-3:10
  ClassBody 4:1-4:3
)~",
         ""},
    });
}

// Among template arguments a '<' after a ')' or a number compares, in every
// head that counts the arguments' brackets.
TEST(ParserTemplates, ComparisonsAmongTemplateArguments)
{
    TreeDump::expectParses({
        {"class A : public S<sizeof(T) < 8, N>::type {};",
         R"~(
Class 1:1-1:46
  ClassHead 1:1-1:42
    ClassName key=0 "class A" 1:1-1:7
    Bases 1:11-1:42
      Base 1 "S<sizeof(T)<8,N>::type" 1:11-1:42
  ClassBody 1:44-1:45
)~",
         ""},
        {"template <> class P<sizeof(long) < 8> {};",
         R"~(
Template 1:1-1:11
  Keyword template 1:1-1:8
  Params 1:10-1:11
Class 1:13-1:41
  ClassHead 1:13-1:37
    ClassName key=0 "class P < sizeof ( long ) < 8 >" 1:13-1:37
  ClassBody 1:39-1:40
)~",
         ""},
        {"template <class T, bool B = sizeof(T) < 4> class Y;",
         R"~(
Template 1:1-1:42
  Keyword template 1:1-1:8
  Params 1:10-1:42
    Param "class T" 1:11-1:17
    Param "bool B = sizeof ( T ) < 4" 1:20-1:41
Data 1:44-1:51
  Type "class" 1:44-1:48
  Id "Y" 1:50-1:50
)~",
         ""},
        {"typename E<sizeof(T) < sizeof(int), bool>::type add(T a, T b) { return a; }",
         R"~(
Function 1:1-1:75
  FunctionHead 1:1-1:61
    Return "typename E < sizeof ( T ) < sizeof ( int ) , bool > ::type" 1:1-1:47
    Id "add" 1:49-1:51
    Params 1:52-1:61
      Param "T a" 1:53-1:55
      Param "T b" 1:58-1:60
  Block 1:63-1:75
    Expr "return a;" 1:65-1:73
)~",
         ""},
        {"E<2 < M, int> limit, spare;",
         R"~(
Data 1:1-1:27
  Type "E < 2 < M , int >" 1:1-1:13
  Id "limit , spare" 1:15-1:26
)~",
         ""},
        {"void store(E<sizeof(T) < 4, int> value, int count);",
         R"~(
Function 1:1-1:51
  FunctionHead 1:1-1:51
    Return "void" 1:1-1:4
    Id "store" 1:6-1:10
    Params 1:11-1:50
      Param "E sizeof ( T ) < 4 , int value" 1:12-1:38
      Param "int count" 1:41-1:49
)~",
         ""},
        // Without a ')' or a number before it a '<' still opens arguments.
        {"E<F<G>, H<(N < 2)> > both;",
         R"~(
Data 1:1-1:26
  Type "E < F < G > , H < ( N < 2 ) > >" 1:1-1:20
  Id "both" 1:22-1:25
)~",
         ""},
        // A '<' inside parentheses compares or opens arguments of its
        // own: the ')' ends both, and the '(' after the return type is the
        // parameter list.
        {"template <size_t I> typename E<(I < S<T0, T1>::value)>::type init() { }",
         R"~(
Template 1:1-1:19
  Keyword template 1:1-1:8
  Params 1:10-1:19
    Param "size_t I" 1:11-1:18
Function 1:21-1:71
  FunctionHead 1:21-1:67
    Return "typename E < ( I < S < T0 , T1 > ::value ) > ::type" 1:21-1:60
    Id "init" 1:62-1:65
    Params 1:66-1:67
  Block 1:69-1:71
)~",
         ""},
        // Nor does a '>' inside them close the arguments: the ',' after
        // the call ends no head.
        {"E<(N > 1) && cast(size_t, L<T>::digits) >= N, T>::type extract(const char* s);",
         R"~(
Function 1:1-1:78
  FunctionHead 1:1-1:78
    Return "E < ( N > 1 ) && cast ( size_t , L < T > ::digits ) >= N , T > ::type" 1:1-1:54
    Id "extract" 1:56-1:62
    Params 1:63-1:77
      Param "const char * s" 1:64-1:76
)~",
         ""},
        {"E<(I < S<T>::value)>::type init(int a) const;",
         R"~(
Function 1:1-1:45
  FunctionHead 1:1-1:45
    Return "E < ( I < S < T > ::value ) > ::type" 1:1-1:26
    Id "init" 1:28-1:31
    Params 1:32-1:38
      Param "int a" 1:33-1:37
    Text "const" 1:40-1:44
)~",
         ""},
    });
}

// Comments, preprocessor lines, labels, templates and members in source
// order; a nested class or enum takes its ';' as its end.
TEST(ParserClasses, Bodies)
{
    TreeDump::expectParses({
        {"class X { // note\nint a; };",
         R"~(
Class 1:1-2:9
  ClassHead 1:1-1:7
    ClassName key=0 "class X" 1:1-1:7
  ClassBody 1:9-2:8
    Comment "// note\n" 1:11-2:0
    Data 2:1-2:6
      Type "int" 2:1-2:3
      Id "a" 2:5-2:5
)~",
         ""},
        {"class X { using namespace std; int b; };",
         R"~(
Class 1:1-1:40
  ClassHead 1:1-1:7
    ClassName key=0 "class X" 1:1-1:7
  ClassBody 1:9-1:39
    Expr "using namespace std ;" 1:11-1:30
    Data 1:32-1:37
      Type "int" 1:32-1:34
      Id "b" 1:36-1:36
)~",
         ""},
        {"class X {\n#ifdef DEBUG\n  void dump();\n#endif\n  enum { A, B };\n  struct Y { int c; };\n  template <class T> void f(T);\n  friend class Z;\n  void g() { }\n};",
         R"~(
Class 1:1-10:2
  ClassHead 1:1-1:7
    ClassName key=0 "class X" 1:1-1:7
  ClassBody 1:9-10:1
    Directive "#ifdef DEBUG\n" 2:1-3:0
    Function 3:3-3:14
      FunctionHead 3:3-3:14
        Return "void" 3:3-3:6
        Id "dump" 3:8-3:11
        Params 3:12-3:13
    Directive "#endif\n" 4:1-5:0
    Enum 5:3-5:16
      EnumHead "enum" 5:3-5:6
      EnumBody 5:8-5:15
        Expr "A" 5:10-5:10
        Expr "B" 5:13-5:13
    Class 6:3-6:22
      ClassHead 6:3-6:10
        ClassName key=1 "struct Y" 6:3-6:10
      ClassBody 6:12-6:21
        Data 6:14-6:19
          Type "int" 6:14-6:16
          Id "c" 6:18-6:18
    Template 7:3-7:20
      Keyword template 7:3-7:10
      Params 7:12-7:20
        Param "class T" 7:13-7:19
    Function 7:22-7:31
      FunctionHead 7:22-7:31
        Return "void" 7:22-7:25
        Id "f" 7:27-7:27
        Params 7:28-7:30
          Param "T" 7:29-7:29
    Data 8:3-8:17
      Type "friend class" 8:3-8:14
      Id "Z" 8:16-8:16
    Function 9:3-9:14
      FunctionHead 9:3-9:10
        Return "void" 9:3-9:6
        Id "g" 9:8-9:8
        Params 9:9-9:10
      Block 9:12-9:14
)~",
         ""},
        {"class X { namespace N {} };",
         R"~(
Class 1:1-1:27
  ClassHead 1:1-1:7
    ClassName key=0 "class X" 1:1-1:7
  ClassBody 1:9-1:26
    Class 0:0-1:24
      ClassHead 0:0-0:0
      ClassBody 1:23-1:24
)~",
         R"~(
0@1:11 Namespace declaration illegal inside class declaration.
0@1:23 Expected an identifier for the class name.
)~"},
        {"class X { extern \"C\" int f(); };",
         R"~(
Class 1:1-1:32
  ClassHead 1:1-1:7
    ClassName key=0 "class X" 1:1-1:7
  ClassBody 1:9-1:31
    Function 1:11-1:29
      FunctionHead 1:11-1:29
        Return "extern "C" int" 1:11-1:24
        Id "f" 1:26-1:26
        Params 1:27-1:28
)~",
         ""},
    });
}

// Outside a class body an access label after a macro's call alone shows
// that the call gives a class's head and its '{': the members after it
// through the '}' that no '{' of the text opens are the class's body, which
// starts at its first member. So does a "};" that no '{' opens after
// members standing right of the call, or of a macro's name alone on its
// line; a label a macro gives ("signals:") may stand at the call's column
// as an access label may. Any other line at the call's column, or a "};"
// with no member before it
// (a namespace closed so), ends the search, and the call stays a macro of
// its own. Inside a class body the call stays a member; a body
// that never closes is refused.
TEST(ParserClasses, BodiesOpenedByMacroCalls)
{
    TreeDump::expectParses({
        {"DECLARE_WIDGET(W)\n  int x;\nsignals:\n  void changed();\n};",
         R"~(
Class 1:1-5:2
  ClassHead 1:1-1:17
    ClassName key=0 "DECLARE_WIDGET ( W )" 1:1-1:17
  ClassBody 2:3-5:1
    Data 2:3-2:8
      Type "int" 2:3-2:5
      Id "x" 2:7-2:7
    Access 4 3:1-3:8
    Function 4:3-4:17
      FunctionHead 4:3-4:17
        Return "void" 4:3-4:6
        Id "changed" 4:8-4:14
        Params 4:15-4:16
)~",
         ""},
        {"DECLARE_MASTER(Head)\n  public:\n    Head();\n};",
         R"~(
Class 1:1-4:2
  ClassHead 1:1-1:20
    ClassName key=0 "DECLARE_MASTER ( Head )" 1:1-1:20
  ClassBody 2:3-4:1
    Access 1 2:3-2:9
    Function 3:5-3:11
      FunctionHead 3:5-3:11
        Id "Head" 3:5-3:8
        Params 3:9-3:10
)~",
         ""},
        {"namespace n {\nDECLARE_MASTER(Void) // room\n#if A\nprivate:\n#endif\n  struct F { int s; };\n}; // Void\n}",
         R"~(
Namespace 1:1-8:1
  NamespaceHead "n" 1:1-1:11
  NamespaceBody 1:13-8:1
    Class 2:1-7:2
      ClassHead 2:1-2:20
        ClassName key=0 "DECLARE_MASTER ( Void )" 2:1-2:20
      ClassBody 2:22-7:1
        Comment "// room\n" 2:22-3:0
        Directive "#if A\n" 3:1-4:0
        Access 3 4:1-4:8
        Directive "#endif\n" 5:1-6:0
        Class 6:3-6:22
          ClassHead 6:3-6:10
            ClassName key=1 "struct F" 6:3-6:10
          ClassBody 6:12-6:21
            Data 6:14-6:19
              Type "int" 6:14-6:16
              Id "s" 6:18-6:18
    Comment "// Void\n" 7:4-8:0
)~",
         ""},
        {"DECLARE_MASTER_CONS(\n  Crc32, 4) protected: int a; };\nint b;",
         R"~(
Class 1:1-2:32
  ClassHead 1:1-2:11
    ClassName key=0 "DECLARE_MASTER_CONS ( Crc32 , 4 )" 1:1-2:11
  ClassBody 2:13-2:31
    Access 2 2:13-2:22
    Data 2:24-2:29
      Type "int" 2:24-2:26
      Id "a" 2:28-2:28
Data 3:1-3:6
  Type "int" 3:1-3:3
  Id "b" 3:5-3:5
)~",
         ""},
        {"class Outer {\n  DECLARE_DYNAMIC(Outer)\npublic:\n  int x;\n};",
         R"~(
Class 1:1-5:2
  ClassHead 1:1-1:11
    ClassName key=0 "class Outer" 1:1-1:11
  ClassBody 1:13-5:1
    Function 2:3-2:24
      FunctionHead 2:3-2:24
        Id "DECLARE_DYNAMIC" 2:3-2:17
        Params 2:18-2:24
          Param "Outer" 2:19-2:23
    Access 1 3:1-3:7
    Data 4:3-4:8
      Type "int" 4:3-4:5
      Id "x" 4:7-4:7
)~",
         ""},
        {"Z7_CLASS_IMP_COM_1(\n  CCoder\n  , ICompressFilter\n)\n  UInt32 _pc;\npublic:\n  void Init();\n};",
         R"~(
Class 1:1-8:2
  ClassHead 1:1-4:1
    ClassName key=0 "Z7_CLASS_IMP_COM_1 ( CCoder , ICompressFilter )" 1:1-4:1
  ClassBody 5:3-8:1
    Data 5:3-5:13
      Type "UInt32" 5:3-5:8
      Id "_pc" 5:10-5:12
    Access 1 6:1-6:7
    Function 7:3-7:14
      FunctionHead 7:3-7:14
        Return "void" 7:3-7:6
        Id "Init" 7:8-7:11
        Params 7:12-7:13
)~",
         ""},
        {"Z7_CLASS_IMP_CHandler_IInArchive_0\n\n  CFilesDatabase db;\n};\nint b;",
         R"~(
Class 1:1-4:2
  ClassHead 1:1-1:34
    ClassName key=0 "Z7_CLASS_IMP_CHandler_IInArchive_0" 1:1-1:34
  ClassBody 3:3-4:1
    Data 3:3-3:20
      Type "CFilesDatabase" 3:3-3:16
      Id "db" 3:18-3:19
Data 5:1-5:6
  Type "int" 5:1-5:3
  Id "b" 5:5-5:5
)~",
         ""},
        {"Z7_CLASS_IMP_X\n  void f()\n  {\n    g();\n  }\n  int a;\n};",
         R"~(
Class 1:1-7:2
  ClassHead 1:1-1:14
    ClassName key=0 "Z7_CLASS_IMP_X" 1:1-1:14
  ClassBody 2:3-7:1
    Function 2:3-5:3
      FunctionHead 2:3-2:10
        Return "void" 2:3-2:6
        Id "f" 2:8-2:8
        Params 2:9-2:10
      Block 3:3-5:3
        Expr "g;" 4:5-4:8
    Data 6:3-6:8
      Type "int" 6:3-6:5
      Id "a" 6:7-6:7
)~",
         ""},
        {"namespace a {\nint x;\nREGISTER_ALL\n};\nint y;",
         R"~(
Namespace 1:1-4:1
  NamespaceHead "a" 1:1-1:11
  NamespaceBody 1:13-4:1
    Data 2:1-2:6
      Type "int" 2:1-2:3
      Id "x" 2:5-2:5
    Function 3:1-3:12
      FunctionHead 3:1-3:12
        Id "REGISTER_ALL" 3:1-3:12
Data 5:1-5:6
  Type "int" 5:1-5:3
  Id "y" 5:5-5:5
)~",
         ""},
        {"namespace a {\nint x;\nREGISTER(x)\n};",
         R"~(
Namespace 1:1-4:1
  NamespaceHead "a" 1:1-1:11
  NamespaceBody 1:13-4:1
    Data 2:1-2:6
      Type "int" 2:1-2:3
      Id "x" 2:5-2:5
    Function 3:1-3:11
      FunctionHead 3:1-3:11
        Id "REGISTER" 3:1-3:8
        Params 3:9-3:11
          Param "x" 3:10-3:10
)~",
         R"~(
2@4:1 Unexpected token. Was expecting to find ";" or "{".
)~"},
        {"REGISTER(A)\nDECLARE_MASTER(B)\n  int a;\n};",
         R"~(
Function 1:1-1:11
  FunctionHead 1:1-1:11
    Id "REGISTER" 1:1-1:8
    Params 1:9-1:11
      Param "A" 1:10-1:10
Class 2:1-4:2
  ClassHead 2:1-2:17
    ClassName key=0 "DECLARE_MASTER ( B )" 2:1-2:17
  ClassBody 3:3-4:1
    Data 3:3-3:8
      Type "int" 3:3-3:5
      Id "a" 3:7-3:7
)~",
         R"~(
2@2:1 Unexpected token. Was expecting to find ";" or "{".
)~"},
        {"DECLARE_MASTER(Head)\npublic:\n  int a;\n",
         R"~(
)~",
         R"~(
7@1:1 The statement cannot be parsed.
1@3:8 Unexpected EOF found.
)~"},
    });
}

// A preprocessor branch that leaves braces open which a later branch opens
// again, or that ends a member begun before it which a later branch ends
// again: the first branch is read, and the later ones through the "#endif"
// make one preprocessor line with no text, as a disabled region does. A
// conditional between members keeps its lines.
TEST(ParserClasses, BodiesOpenedInBranches)
{
    TreeDump::expectParses({
        {"struct S\n#ifdef A\n{\n#else\n: B\n{\nS() : B() {}\n#endif\nint a;\n};",
         R"~(
Class 1:1-10:2
  ClassHead 1:1-1:8
    ClassName key=1 "struct S" 1:1-1:8
  ClassBody 3:1-10:1
    Directive "" 4:1-9:0
    Data 9:1-9:6
      Type "int" 9:1-9:3
      Id "a" 9:5-9:5
)~",
         ""},
        {"class O {\nstruct I\n#ifdef A\n{ char c;\n#else\n{ int c;\n#endif\nint v;\n};\n};",
         R"~(
Class 1:1-10:2
  ClassHead 1:1-1:7
    ClassName key=0 "class O" 1:1-1:7
  ClassBody 1:9-10:1
    Class 2:1-9:2
      ClassHead 2:1-2:8
        ClassName key=1 "struct I" 2:1-2:8
      ClassBody 4:1-9:1
        Data 4:3-4:9
          Type "char" 4:3-4:6
          Id "c" 4:8-4:8
        Directive "" 5:1-8:0
        Data 8:1-8:6
          Type "int" 8:1-8:3
          Id "v" 8:5-8:5
)~",
         ""},
        {"class O {\nvoid f\n#ifdef A\n(int);\n#else\n(int) { }\n#endif\nint a;\n};",
         R"~(
Class 1:1-9:2
  ClassHead 1:1-1:7
    ClassName key=0 "class O" 1:1-1:7
  ClassBody 1:9-9:1
    Function 2:1-4:6
      FunctionHead 2:1-4:6
        Return "void" 2:1-2:4
        Id "f" 2:6-2:6
        Params 4:1-4:5
          Param "int" 4:2-4:4
    Directive "" 5:1-8:0
    Data 8:1-8:6
      Type "int" 8:1-8:3
      Id "a" 8:5-8:5
)~",
         ""},
        {"class O {\n#ifdef A\nint a;\n#else\nlong a;\n#endif\n};",
         R"~(
Class 1:1-7:2
  ClassHead 1:1-1:7
    ClassName key=0 "class O" 1:1-1:7
  ClassBody 1:9-7:1
    Directive "#ifdef A\n" 2:1-3:0
    Data 3:1-3:6
      Type "int" 3:1-3:3
      Id "a" 3:5-3:5
    Directive "#else\n" 4:1-5:0
    Data 5:1-5:7
      Type "long" 5:1-5:4
      Id "a" 5:6-5:6
    Directive "#endif\n" 6:1-7:0
)~",
         ""},
    });
}

// Each enumerator is the text of its tokens; comments and preprocessor
// lines between enumerators are children of the body.
TEST(ParserEnums, HeadsAndEnumerators)
{
    TreeDump::expectParses({
        {"enum Color { Red, Green = 2, Blue };",
         R"~(
Enum 1:1-1:36
  EnumHead "enum Color" 1:1-1:10
  EnumBody 1:12-1:35
    Expr "Red" 1:14-1:16
    Expr "Green = 2" 1:19-1:27
    Expr "Blue" 1:30-1:33
)~",
         ""},
        {"enum { A, B, }; enum E {};",
         R"~(
Enum 1:1-1:15
  EnumHead "enum" 1:1-1:4
  EnumBody 1:6-1:14
    Expr "A" 1:8-1:8
    Expr "B" 1:11-1:11
Enum 1:17-1:26
  EnumHead "enum E" 1:17-1:22
  EnumBody 1:24-1:25
)~",
         ""},
        {"enum { A, // first\nB };",
         R"~(
Enum 1:1-2:4
  EnumHead "enum" 1:1-1:4
  EnumBody 1:6-2:3
    Expr "A" 1:8-1:8
    Comment "// first\n" 1:11-2:0
    Expr "B" 2:1-2:1
)~",
         ""},
        {"enum { A // first\n, B };",
         R"~(
Enum 1:1-2:6
  EnumHead "enum" 1:1-1:4
  EnumBody 1:6-2:5
    Expr "A" 1:8-1:8
    Comment "// first\n" 1:10-2:0
    Expr "B" 2:3-2:3
)~",
         ""},
        {"enum E {\nA,\n#ifdef EXTRA\nC,\n#endif\nB };",
         R"~(
Enum 1:1-6:4
  EnumHead "enum E" 1:1-1:6
  EnumBody 1:8-6:3
    Expr "A" 2:1-2:1
    Directive "#ifdef EXTRA\n" 3:1-4:0
    Expr "C" 4:1-4:1
    Directive "#endif\n" 5:1-6:0
    Expr "B" 6:1-6:1
)~",
         ""},
        {"typedef enum { X, Y } Mode;",
         R"~(
Enum 1:1-1:21
  EnumHead "typedef enum" 1:1-1:12
  EnumBody 1:14-1:21
    Expr "X" 1:16-1:16
    Expr "Y" 1:19-1:19
Data 1:23-1:27
  Id "Mode" 1:23-1:26
)~",
         ""},
        {"enum { X = sizeof ( int ), Y = 1 << 3 };",
         R"~(
Enum 1:1-1:40
  EnumHead "enum" 1:1-1:4
  EnumBody 1:6-1:39
    Expr "X = sizeof ( int )" 1:8-1:25
    Expr "Y = 1 << 3" 1:28-1:37
)~",
         ""},
        // Inside parentheses a class key is part of the value.
        {"enum { N = sizeof(struct in_addr), U = (sizeof(union V) > 4) };",
         R"~(
Enum 1:1-1:63
  EnumHead "enum" 1:1-1:4
  EnumBody 1:6-1:62
    Expr "N = sizeof ( struct in_addr )" 1:8-1:33
    Expr "U = ( sizeof ( union V ) > 4 )" 1:36-1:60
)~",
         ""},
        {"enum E { A, B\nclass X { int a; };\n};",
         R"~(
Enum 1:1-3:2
  EnumHead "enum E" 1:1-1:6
  EnumBody 1:8-0:0
    Expr "A" 1:10-1:10
)~",
         R"~(
0@2:1 Expected "}" first to close enum declaration.
)~"},
    });
}

} // namespace
