// Function heads, parameter lists, constructor initializers and function
// pointers.

#include "Cpp_FunctionPtrDeclNode.h"
#include "Cpp_InitializerNode.h"
#include "Cpp_ParameterListNode.h"
#include "Cpp_Parser.h"
#include "support/LexedTokens.h"
#include "support/TreeDump.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The name is found back from the token before the parameter list;
// everything before it is the return type.
TEST(ParserFunctions, FunctionNames)
{
    // Each entry gives the source, the expected tree and the expected diagnostics, with an empty
    // string where none are expected. Positions are line:column, one-based and inclusive: in "int
    // f(int a);" the Function runs 1:1-1:13, ending on the ';', and Id "f" is 1:5-1:5. Without a
    // body the head spans the same range as the Function. With one, as in "X& X::operator=(const
    // X&) {}", the head stops at the ')' in column 25 and the Block takes 1:27-1:28. Conversion
    // operators carry no Return child, and a trailing "const" becomes a Text child.
    TreeDump::expectParses({
        {"int f(int a);",
         R"~(
Function 1:1-1:13
  FunctionHead 1:1-1:13
    Return "int" 1:1-1:3
    Id "f" 1:5-1:5
    Params 1:6-1:12
      Param "int a" 1:7-1:11
)~",
         ""},
        {"virtual ~X();",
         R"~(
Function 1:1-1:13
  FunctionHead 1:1-1:13
    Return "virtual" 1:1-1:7
    Id "~X" 1:9-1:10
    Params 1:11-1:12
)~",
         ""},
        {"int A<T>::B<U>::f();",
         R"~(
Function 1:1-1:20
  FunctionHead 1:1-1:20
    Return "int" 1:1-1:3
    Id "A < T > ::B < U > ::f" 1:5-1:17
    Params 1:18-1:19
)~",
         ""},
        {"bool operator==(const X&) const;",
         R"~(
Function 1:1-1:32
  FunctionHead 1:1-1:32
    Return "bool" 1:1-1:4
    Id "operator ==" 1:6-1:15
    Params 1:16-1:25
      Param "const X &" 1:17-1:24
    Text "const" 1:27-1:31
)~",
         ""},
        {"X& X::operator=(const X&) {}",
         R"~(
Function 1:1-1:28
  FunctionHead 1:1-1:25
    Return "X &" 1:1-1:2
    Id "X ::operator =" 1:4-1:15
    Params 1:16-1:25
      Param "const X &" 1:17-1:24
  Block 1:27-1:28
)~",
         ""},
        {"void* operator new[](size_t);",
         R"~(
Function 1:1-1:29
  FunctionHead 1:1-1:29
    Return "void *" 1:1-1:5
    Id "operator new [ ]" 1:7-1:20
    Params 1:21-1:28
      Param "size_t" 1:22-1:27
)~",
         ""},
        {"void operator delete(void* p);",
         R"~(
Function 1:1-1:30
  FunctionHead 1:1-1:30
    Return "void" 1:1-1:4
    Id "operator delete" 1:6-1:20
    Params 1:21-1:29
      Param "void * p" 1:22-1:28
)~",
         ""},
        {"operator const char*() const;",
         R"~(
Function 1:1-1:29
  FunctionHead 1:1-1:29
    Id "operator const char *" 1:1-1:20
    Params 1:21-1:22
    Text "const" 1:24-1:28
)~",
         ""},
        {"operator int();",
         R"~(
Function 1:1-1:15
  FunctionHead 1:1-1:15
    Id "operator int" 1:1-1:12
    Params 1:13-1:14
)~",
         ""},
        {"A::operator unsigned() const; operator signed();",
         R"~(
Function 1:1-1:29
  FunctionHead 1:1-1:29
    Id "A ::operator unsigned" 1:1-1:20
    Params 1:21-1:22
    Text "const" 1:24-1:28
Function 1:31-1:48
  FunctionHead 1:31-1:48
    Id "operator signed" 1:31-1:45
    Params 1:46-1:47
)~",
         ""},
        {"A::operator int() const;",
         R"~(
Function 1:1-1:24
  FunctionHead 1:1-1:24
    Id "A ::operator int" 1:1-1:15
    Params 1:16-1:17
    Text "const" 1:19-1:23
)~",
         ""},
        {"void f<int>(int); void f<>(int); void f<A<B> >(int);",
         R"~(
Function 1:1-1:17
  FunctionHead 1:1-1:17
    Return "void" 1:1-1:4
    Id "f < int >" 1:6-1:11
    Params 1:12-1:16
      Param "int" 1:13-1:15
Function 1:19-1:32
  FunctionHead 1:19-1:32
    Return "void" 1:19-1:22
    Id "f < >" 1:24-1:26
    Params 1:27-1:31
      Param "int" 1:28-1:30
Function 1:34-1:52
  FunctionHead 1:34-1:52
    Return "void" 1:34-1:37
    Id "f < A < B > >" 1:39-1:46
    Params 1:47-1:51
      Param "int" 1:48-1:50
)~",
         ""},
        {"bool operator>(const X&);",
         R"~(
Function 1:1-1:25
  FunctionHead 1:1-1:25
    Return "bool" 1:1-1:4
    Id "operator >" 1:6-1:14
    Params 1:15-1:24
      Param "const X &" 1:16-1:23
)~",
         ""},
        {"int f() throw(A, B);",
         R"~(
Function 1:1-1:20
  FunctionHead 1:1-1:20
    Return "int" 1:1-1:3
    Id "f" 1:5-1:5
    Params 1:6-1:7
    throw: Expr "throw A , B )" 1:9-1:19
)~",
         ""},
        {"static inline DLL_API int f();",
         R"~(
Function 1:1-1:30
  FunctionHead 1:1-1:30
    Return "static inline DLL_API int" 1:1-1:25
    Id "f" 1:27-1:27
    Params 1:28-1:29
)~",
         ""},
        {"extern \"C\" (f)(int);",
         R"~(
Function 1:1-1:20
  FunctionHead 1:1-1:20
    Return "extern "C"" 1:1-1:10
    Id "( f )" 1:12-1:14
    Params 1:15-1:19
      Param "int" 1:16-1:18
)~",
         ""},
    });
}

// A head whose name cannot be found gives its diagnostic and no node.
TEST(ParserFunctions, FunctionNameErrors)
{
    // An entry whose expected tree is empty expects no node at all, only diagnostics. Each failure
    // gives two lines: one at 1:1, where the statement starts, and one at the token that broke the
    // name. Examples are 1:9 for the '+' in "operator+(X);" and 1:7 for the ']' in "void f]();".
    // In "(int x);" the name's line comes first and in the others it comes second, so keep each
    // entry's order as written.
    TreeDump::expectParses({
        {"operator+(X);",
         "",
         R"~(
7@1:1 The statement cannot be parsed.
0@1:9 Could not recognize overloaded operator.
)~"},
        {"(int x);",
         "",
         R"~(
0@1:1 Expected function name. Got: 
7@1:1 The statement cannot be parsed.
)~"},
        {"void operator(int)(x);",
         "",
         R"~(
7@1:1 The statement cannot be parsed.
0@1:14 Expected ')'. As part of overloaded function call operator.
)~"},
        {"void f]();",
         "",
         R"~(
7@1:1 The statement cannot be parsed.
0@1:7 Expected [.
)~"},
        {"void f[](int);",
         "",
         R"~(
7@1:1 The statement cannot be parsed.
0@1:8 Expected "operator". Got: f
)~"},
        {"void f>(int);",
         "",
         R"~(
7@1:1 The statement cannot be parsed.
0@1:7 Expected "<".
)~"},
    });
}

// Commas inside template arguments and nested parentheses do not split a
// parameter; a comparison in a default argument is no unbalanced bracket.
TEST(ParserFunctions, ParameterLists)
{
    TreeDump::expectParses({
        {"void f(void);",
         R"~(
Function 1:1-1:13
  FunctionHead 1:1-1:13
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:12
      Param "void" 1:8-1:11
)~",
         ""},
        {"void f(int a, std::map<int, int> m, int (*g)(int, int));",
         R"~(
Function 1:1-1:56
  FunctionHead 1:1-1:56
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:55
      Param "int a" 1:8-1:12
      Param "std::map int , int m" 1:15-1:34
      Param "int ( * g ) ( int , int )" 1:37-1:54
)~",
         ""},
        // The symbol of an operator's name opens no template's arguments.
        // (The call without its ';' before the next is reported as ever.)
        {"DEFINE_COMPARISON(bool, operator<, less)\nDEFINE_COMPARISON(bool, operator>, more)",
         R"~(
Function 1:1-1:40
  FunctionHead 1:1-1:40
    Id "DEFINE_COMPARISON" 1:1-1:17
    Params 1:18-1:40
      Param "bool" 1:19-1:22
      Param "operator <" 1:25-1:33
      Param "less" 1:36-1:39
Function 2:1-2:40
  FunctionHead 2:1-2:40
    Id "DEFINE_COMPARISON" 2:1-2:17
    Params 2:18-2:40
      Param "bool" 2:19-2:22
      Param "operator >" 2:25-2:33
      Param "more" 2:36-2:39
)~",
         R"~(
2@2:1 Unexpected token. Was expecting to find ";" or "{".
)~"},
        // An unnamed parameter ends with its type's '>'.
        {"void f(int, Pair<A, B>);",
         R"~(
Function 1:1-1:24
  FunctionHead 1:1-1:24
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:23
      Param "int" 1:8-1:10
      Param "Pair A , B" 1:13-1:22
)~",
         ""},
        {"template <class T /* first */, class U> class X;",
         R"~(
Template 1:1-1:39
  Keyword template 1:1-1:8
  Params 1:10-1:39
    Param "class T" 1:11-1:29
    Param "class U" 1:32-1:38
Data 1:41-1:48
  Type "class" 1:41-1:45
  Id "X" 1:47-1:47
)~",
         ""},
        {"template <class T, int N = 3> class X; template <class A = B<C, D> > class Y;",
         R"~(
Template 1:1-1:29
  Keyword template 1:1-1:8
  Params 1:10-1:29
    Param "class T" 1:11-1:17
    Param "int N = 3" 1:20-1:28
Data 1:31-1:38
  Type "class" 1:31-1:35
  Id "X" 1:37-1:37
Template 1:40-1:68
  Keyword template 1:40-1:47
  Params 1:49-1:68
    Param "class A = B < C , D >" 1:50-1:66
Data 1:70-1:77
  Type "class" 1:70-1:74
  Id "Y" 1:76-1:76
)~",
         ""},
        {"void f(bool b = x < y); void g(int n = a > b, int m); void h(T t = std::pair<int, int>(), int k);",
         R"~(
Function 1:1-1:23
  FunctionHead 1:1-1:23
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:22
      Param "bool b = x y" 1:8-1:21
Function 1:25-1:53
  FunctionHead 1:25-1:53
    Return "void" 1:25-1:28
    Id "g" 1:30-1:30
    Params 1:31-1:52
      Param "int n = a b" 1:32-1:44
      Param "int m" 1:47-1:51
Function 1:55-1:97
  FunctionHead 1:55-1:97
    Return "void" 1:55-1:58
    Id "h" 1:60-1:60
    Params 1:61-1:96
      Param "T t = std::pair int , int ( )" 1:62-1:88
      Param "int k" 1:91-1:95
)~",
         ""},
        {"void f(std::vector<int v);",
         R"~(
Function 1:1-1:26
  FunctionHead 1:1-1:26
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:25
      Param "std::vector int v" 1:8-1:24
)~",
         R"~(
0@1:25 Expected '>'. Got: )
)~"},
    });
}

// Member initializers with their argument lists; an empty or failed list
// leaves a plain function.
TEST(ParserFunctions, ConstructorInitializers)
{
    // A head followed by initializers becomes a Ctor node, whose Inits span the first to the last
    // initializer. A ':' with nothing after it leaves a plain Function. So does a literal that
    // cannot start an initializer, which also reports column 10, where "1" stands. Arg text joins
    // its tokens with no spaces, so the lambda dumps as "[&](boolon){f=on;}". In the multi-line
    // entry the "// first" comment between initializers appears nowhere in the tree, and Inits
    // runs 2:5-3:8 across both lines.
    TreeDump::expectParses({
        {"Help::Help(bool& f) : Opt([&](bool on) { f = on; }), shown([] { return 1; }()) { }",
         R"~(
Ctor 1:1-1:82
  FunctionHead 1:1-1:19
    Id "Help::Help" 1:1-1:10
    Params 1:11-1:19
      Param "bool & f" 1:12-1:18
  Inits 1:23-1:78
    Init 1:23-1:51
      Id "Opt" 1:23-1:25
      Args 1:26-1:51
        Arg "[&](boolon){f=on;}" 1:27-1:50
    Init 1:54-1:78
      Id "shown" 1:54-1:58
      Args 1:59-1:78
        Arg "[]{return1;}()" 1:60-1:77
  Block 1:80-1:82
)~",
         ""},
        {"X::X() : a(1), b(x, (y)) { }",
         R"~(
Ctor 1:1-1:28
  FunctionHead 1:1-1:6
    Id "X::X" 1:1-1:4
    Params 1:5-1:6
  Inits 1:10-1:24
    Init 1:10-1:13
      Id "a" 1:10-1:10
      Args 1:11-1:13
        Arg "1" 1:12-1:12
    Init 1:16-1:24
      Id "b" 1:16-1:16
      Args 1:17-1:24
        Arg "x" 1:18-1:18
        Arg "(y)" 1:21-1:23
  Block 1:26-1:28
)~",
         ""},
        {"X::X() : { }",
         R"~(
Function 1:1-1:12
  FunctionHead 1:1-1:6
    Id "X::X" 1:1-1:4
    Params 1:5-1:6
  Block 1:10-1:12
)~",
         ""},
        {"X::X() : Base<T>(0), m() { }",
         R"~(
Ctor 1:1-1:28
  FunctionHead 1:1-1:6
    Id "X::X" 1:1-1:4
    Params 1:5-1:6
  Inits 1:10-1:24
    Init 1:10-1:19
      Id "Base < T >" 1:10-1:16
      Args 1:17-1:19
        Arg "0" 1:18-1:18
    Init 1:22-1:24
      Id "m" 1:22-1:22
      Args 1:23-1:24
  Block 1:26-1:28
)~",
         ""},
        {"X::X() : 1 { }",
         R"~(
Function 1:1-1:14
  FunctionHead 1:1-1:6
    Id "X::X" 1:1-1:4
    Params 1:5-1:6
  Block 1:12-1:14
)~",
         R"~(
0@1:10 Expected a variable name for an initializer. Got: "1"
)~"},
        // A macro's call among the template arguments of a base's name.
        {"X::X() : B<K, NS(vector)<K> , D>(d), m(NS(x)) { }",
         R"~(
Ctor 1:1-1:49
  FunctionHead 1:1-1:6
    Id "X::X" 1:1-1:4
    Params 1:5-1:6
  Inits 1:10-1:45
    Init 1:10-1:35
      Id "B < K , NS ( vector ) < K > , D >" 1:10-1:32
      Args 1:33-1:35
        Arg "d" 1:34-1:34
    Init 1:38-1:45
      Id "m" 1:38-1:38
      Args 1:39-1:45
        Arg "NS(x)" 1:40-1:44
  Block 1:47-1:49
)~",
         ""},
        {"X::X()\n  : a(1) // first\n  , b(2)\n{ }",
         R"~(
Ctor 1:1-4:3
  FunctionHead 1:1-1:6
    Id "X::X" 1:1-1:4
    Params 1:5-1:6
  Inits 2:5-3:8
    Init 2:5-2:8
      Id "a" 2:5-2:5
      Args 2:6-2:8
        Arg "1" 2:7-2:7
    Init 3:5-3:8
      Id "b" 3:5-3:5
      Args 3:6-3:8
        Arg "2" 3:7-3:7
  Block 4:1-4:3
)~",
         ""},
    });
}

// A macro's call that starts a definition's head and a parameter list
// after it: the call names the constructor or destructor. Without a body
// or initializers after them the two groups stay a declarator's.
TEST(ParserFunctions, NamesGivenByMacroCalls)
{
    // The same kind of macro call yields different nodes depending on what follows it: a Ctor with
    // initializers, a Function with a body, and a FunctionPtr with only a ';'. FunctionPtr dumps
    // differ from Function dumps. Their Type text starts with a space, and their Id text runs from
    // after the opening parenthesis through its ')', here " Widget )" over 1:11-1:18. In the
    // BLAS_FUNC entry the body's "T f[2];" stays a Data declaration.
    TreeDump::expectParses({
        {"DEPRECATED(Widget::Widget)(int n)\n    : count(n)\n{ }",
         R"~(
Ctor 1:1-3:3
  FunctionHead 1:1-1:33
    Id "DEPRECATED ( Widget::Widget )" 1:1-1:26
    Params 1:27-1:33
      Param "int n" 1:28-1:32
  Inits 2:7-2:14
    Init 2:7-2:14
      Id "count" 2:7-2:11
      Args 2:12-2:14
        Arg "n" 2:13-2:13
  Block 3:1-3:3
)~",
         ""},
        {"class W { DEPRECATED(~W)() { } };",
         R"~(
Class 1:1-1:33
  ClassHead 1:1-1:7
    ClassName key=0 "class W" 1:1-1:7
  ClassBody 1:9-1:32
    Function 1:11-1:30
      FunctionHead 1:11-1:26
        Id "DEPRECATED ( ~W )" 1:11-1:24
        Params 1:25-1:26
      Block 1:28-1:30
)~",
         ""},
        {"int BLAS_FUNC(axpy)(int n)\n{\n    T f[2];\n}\n",
         R"~(
Function 1:1-4:1
  FunctionHead 1:1-1:26
    Return "int" 1:1-1:3
    Id "BLAS_FUNC ( axpy )" 1:5-1:19
    Params 1:20-1:26
      Param "int n" 1:21-1:25
  Block 2:1-4:1
    Data 3:5-3:11
      Type "T" 3:5-3:5
      Id "f [ 2 ]" 3:7-3:10
)~",
         ""},
        {"DEPRECATED(Widget)(int n);",
         R"~(
FunctionPtr 1:1-1:26
  Type " DEPRECATED" 1:1-1:10
  Id " Widget )" 1:11-1:18
  Params 1:19-1:25
    Param "int n" 1:20-1:24
)~",
         ""},
    });
}

// A name in parentheses after a return type ("(max)", which keeps a
// function-like macro "max" from expanding) is the function's name when a
// parameter list follows it; a word right against the '(' calls a macro
// instead ("STDMETHOD(Release)(void)"), as a '*' in the parentheses makes
// a pointer's declarator; a literal after the name starts an initializer's
// arguments; after "typedef" the parentheses are a function type's
// declarator.
TEST(ParserFunctions, NamesInParentheses)
{
    // The resulting node turns on what the parentheses hold and what follows them. "(max)(int a,
    // int b)" with a body, or "(length)(...)" with a ';', is a Function whose Id keeps the
    // parentheses. "(count)(0)", with a literal, becomes a FunctionPtr whose single Param is "0".
    // An ellipsis parameter dumps as ". . .". In the STDMETHOD entry the trailing PURE falls
    // outside the node, which ends at 1:43 on the ')'.
    TreeDump::expectParses({
        {"size_t (length)(const char* s);",
         R"~(
Function 1:1-1:31
  FunctionHead 1:1-1:31
    Return "size_t" 1:1-1:6
    Id "( length )" 1:8-1:15
    Params 1:16-1:30
      Param "const char * s" 1:17-1:29
)~",
         ""},
        {"int (count)(...)\n{\n}\n",
         R"~(
Function 1:1-3:1
  FunctionHead 1:1-1:16
    Return "int" 1:1-1:3
    Id "( count )" 1:5-1:11
    Params 1:12-1:16
      Param ". . ." 1:13-1:15
  Block 2:1-3:1
)~",
         ""},
        {"int (max)(int a, int b)\n{\n    return a;\n}\n",
         R"~(
Function 1:1-4:1
  FunctionHead 1:1-1:23
    Return "int" 1:1-1:3
    Id "( max )" 1:5-1:9
    Params 1:10-1:23
      Param "int a" 1:11-1:15
      Param "int b" 1:18-1:22
  Block 2:1-4:1
    Expr "return a;" 3:5-3:13
)~",
         ""},
        {"struct L { static T (min)() { return 0; } const T& (lowest)() const; };",
         R"~(
Class 1:1-1:71
  ClassHead 1:1-1:8
    ClassName key=1 "struct L" 1:1-1:8
  ClassBody 1:10-1:70
    Function 1:12-1:41
      FunctionHead 1:12-1:27
        Return "static T" 1:12-1:19
        Id "( min )" 1:21-1:25
        Params 1:26-1:27
      Block 1:29-1:41
        Expr "return 0;" 1:31-1:39
    Function 1:43-1:68
      FunctionHead 1:43-1:68
        Return "const T &" 1:43-1:50
        Id "( lowest )" 1:52-1:59
        Params 1:60-1:61
        Text "const" 1:63-1:67
)~",
         ""},
        {"BZ_PROMOTE(T1,T2) (min)(const T1& a, const T2& b)\n{\n}\n",
         R"~(
Function 1:1-3:1
  FunctionHead 1:1-1:49
    Return "BZ_PROMOTE ( T1 , T2 )" 1:1-1:17
    Id "( min )" 1:19-1:23
    Params 1:24-1:49
      Param "const T1 & a" 1:25-1:35
      Param "const T2 & b" 1:38-1:48
  Block 2:1-3:1
)~",
         ""},
        {"int (count)(0);",
         R"~(
FunctionPtr 1:1-1:15
  Type " int" 1:1-1:3
  Id " count )" 1:5-1:11
  Params 1:12-1:14
    Param "0" 1:13-1:13
)~",
         ""},
        {"typedef void (Handler)(const char* message);",
         R"~(
FunctionPtr 1:1-1:44
  Type " typedef void" 1:1-1:12
  Id " Handler )" 1:14-1:22
  Params 1:23-1:43
    Param "const char * message" 1:24-1:42
)~",
         ""},
        {"struct I { virtual STDMETHOD(Release)(void) PURE; };",
         R"~(
Class 1:1-1:52
  ClassHead 1:1-1:8
    ClassName key=1 "struct I" 1:1-1:8
  ClassBody 1:10-1:51
    FunctionPtr 1:12-1:43
      Type " virtual STDMETHOD" 1:12-1:28
      Id " Release )" 1:29-1:37
      Params 1:38-1:43
        Param "void" 1:39-1:42
)~",
         ""},
    });
}

// A type, a parenthesised declarator, a parameter list and qualifiers.
TEST(ParserFunctions, FunctionPointers)
{
    // Id ranges start at the opening parenthesis and end at its match: in "int (*fp)(int);" the Id
    // runs 1:5-1:9 and Params 1:10-1:14. Words between that ')' and the parameter list join the Id
    // text without widening its range, so WINAPI shows in " * fp WINAPI )" while Params starts at
    // 1:18. With no type, as in "(*fp)(int);", Type is empty and its range reads 1:1-0:0. Only the
    // first declarator of "(*fp)(int), (*gp)(int)" appears, ending at 1:14. Likewise, after "= 0"
    // the node ends at 1:25, the parameter list's ')'.
    TreeDump::expectParses({
        {"int (*fp)(int);",
         R"~(
FunctionPtr 1:1-1:15
  Type " int" 1:1-1:3
  Id " * fp )" 1:5-1:9
  Params 1:10-1:14
    Param "int" 1:11-1:13
)~",
         ""},
        {"typedef void (*Handler)(int, char*);",
         R"~(
FunctionPtr 1:1-1:36
  Type " typedef void" 1:1-1:12
  Id " * Handler )" 1:14-1:23
  Params 1:24-1:35
    Param "int" 1:25-1:27
    Param "char *" 1:30-1:34
)~",
         ""},
        {"void (X::*pm)() const;",
         R"~(
FunctionPtr 1:1-1:22
  Type " void" 1:1-1:4
  Id " X:: * pm )" 1:6-1:13
  Params 1:14-1:15
  Text "const" 1:17-1:21
)~",
         ""},
        {"int (*p);",
         R"~(
FunctionPtr 1:1-1:9
  Type " int" 1:1-1:3
  Id " * p )" 1:5-1:8
)~",
         ""},
        {"(*fp)(int);",
         R"~(
FunctionPtr 1:1-1:11
  Type "" 1:1-0:0
  Id " * fp )" 1:1-1:5
  Params 1:6-1:10
    Param "int" 1:7-1:9
)~",
         ""},
        {"int (*fp) WINAPI (int);",
         R"~(
FunctionPtr 1:1-1:23
  Type " int" 1:1-1:3
  Id " * fp WINAPI )" 1:5-1:9
  Params 1:18-1:22
    Param "int" 1:19-1:21
)~",
         ""},
        // A pointer to an array is a data declaration.
        {"int (*fp)[10];",
         R"~(
Data 1:1-1:14
  Type "int" 1:1-1:3
  Id "( * fp ) [ 10 ]" 1:5-1:13
)~",
         ""},
        {"int (*fp)(int), (*gp)(int);",
         R"~(
FunctionPtr 1:1-1:14
  Type " int" 1:1-1:3
  Id " * fp )" 1:5-1:9
  Params 1:10-1:14
    Param "int" 1:11-1:13
)~",
         ""},
        {"void (__stdcall *cb)(int) = 0;",
         R"~(
FunctionPtr 1:1-1:25
  Type " void" 1:1-1:4
  Id " __stdcall * cb )" 1:6-1:20
  Params 1:21-1:25
    Param "int" 1:22-1:24
)~",
         ""},
    });
}

// Comments between the arguments of a member initializer become children of
// the argument list (the dispatcher drops those between initializers).
TEST(ParserFunctions, CommentsInsideInitializerArguments)
{
    // The trailing '{' follows the initializer as a constructor body would. The expected Init ends
    // at 1:17, the ')', so the '{' is not part of the node.
    LexedTokens decl("a(1, /* two */ 2) {");
    // The parser is created for this one call, so no earlier parse adds to its state.
    Cpp::Parser parser;
    // The unique_ptr takes the returned pointer and deletes the node when the test ends.
    std::unique_ptr<Cpp::InitializerNode> node(parser.parseMemberInitializer(decl.buffer));
    // ASSERT_TRUE rather than EXPECT_TRUE: on failure it returns from the test, so the dereference
    // below never meets a null pointer.
    ASSERT_TRUE(node);
    // The comment between the two arguments is a child of Args, placed among them by position: "1"
    // at column 3, the comment at 1:6-1:14 and "2" at column 16.
    EXPECT_EQ(TreeDump::dump(*node), "Init 1:1-1:17\n"
                                     "  Id \"a\" 1:1-1:1\n"
                                     "  Args 1:2-1:17\n"
                                     "    Arg \"1\" 1:3-1:3\n"
                                     "    Comment \"/* two */\" 1:6-1:14\n"
                                     "    Arg \"2\" 1:16-1:16\n");
}

// Handed an array's declarator, the function pointer's reader refuses it at
// the bound.
TEST(ParserFunctions, FunctionPointerReaderRefusesAnArrayBound)
{
    // The full parser turns this same text into a Data declaration in the FunctionPointers test;
    // here it goes straight to the function pointer reader.
    LexedTokens decl("int (*fp)[10];");
    // A fresh parser, so diagnostics() below holds only what this one read produced.
    Cpp::Parser parser;
    // The check is only that nothing is returned for an array declarator; the diagnostic is
    // checked separately.
    EXPECT_FALSE(parser.parseFunctionPtrDecl(decl.buffer));
    // Column 10 is the '[' after "(*fp)", where the reader expected the parameter list's '('.
    EXPECT_EQ(TreeDump::dump(parser.diagnostics()),
              "0@1:10 Expected \"(\" as part of pointer-to-function declaration. Got: [\n");
}

// A parameter list cut by the end of the input gives no list.
TEST(ParserFunctions, ParameterListCutByTheEnd)
{
    // The input stops inside the list: no ')' follows "char".
    LexedTokens tokens("(int a, char");
    // A fresh parser, so the single expected diagnostic line is all that this read produced.
    Cpp::Parser parser;
    std::unique_ptr<Cpp::ParameterListNode> list(parser.parseParameterList(tokens.buffer, false));
    // The first parameter, "int a", is complete, yet no list comes back.
    EXPECT_FALSE(list);
    // The end-of-input diagnostic sits at 1:9, where "char", the last token, starts, not past the
    // end of the text.
    EXPECT_EQ(TreeDump::dump(parser.diagnostics()), "1@1:9 Unexpected EOF found.\n");
}

// A function-try-block: "try" ends the head's specifiers, a constructor's
// initializers follow it, the try block is the body and the handlers are the
// next member, at file level as in a class or namespace body.
TEST(ParserFunctions, FunctionTryBlocks)
{
    // The head records "try" as a throw child, an Expr spanning the keyword, and the Function ends
    // with the try block, 1:20-1:28 in the first entry. The catch clauses become a separate Ctrl
    // sibling with one Sub per handler, and each handler's Expr is empty for both "(...)" and
    // "(int)". In the constructor entry the head stops at "try" (1:18), and the Inits come after
    // it, before the block.
    TreeDump::expectParses({
        {"void f() const try { go(); } catch (...) { }",
         R"~(
Function 1:1-1:28
  FunctionHead 1:1-1:18
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
    Text "const" 1:10-1:14
    throw: Expr "try" 1:16-1:18
  Block 1:20-1:28
    Expr "go;" 1:22-1:26
Ctrl 1:30-1:44
  Sub 1:30-1:44
    Head 1:30-1:40
      Keyword catch 1:30-1:34
      Expr "" 1:36-1:40
    Block 1:42-1:44
)~",
         ""},
        {"struct S { S() try : v(0) { } catch (int) { } catch (...) { } };",
         R"~(
Class 1:1-1:64
  ClassHead 1:1-1:8
    ClassName key=1 "struct S" 1:1-1:8
  ClassBody 1:10-1:63
    Ctor 1:12-1:29
      FunctionHead 1:12-1:18
        Id "S" 1:12-1:12
        Params 1:13-1:14
        throw: Expr "try" 1:16-1:18
      Inits 1:22-1:25
        Init 1:22-1:25
          Id "v" 1:22-1:22
          Args 1:23-1:25
            Arg "0" 1:24-1:24
      Block 1:27-1:29
    Ctrl 1:31-1:61
      Sub 1:31-1:45
        Head 1:31-1:41
          Keyword catch 1:31-1:35
          Expr "" 1:37-1:41
        Block 1:43-1:45
      Sub 1:47-1:61
        Head 1:47-1:57
          Keyword catch 1:47-1:51
          Expr "" 1:53-1:57
        Block 1:59-1:61
)~",
         ""},
        {"namespace N { int k() try { return 1; } catch (...) { return 0; } }",
         R"~(
Namespace 1:1-1:67
  NamespaceHead "N" 1:1-1:11
  NamespaceBody 1:13-1:67
    Function 1:15-1:39
      FunctionHead 1:15-1:25
        Return "int" 1:15-1:17
        Id "k" 1:19-1:19
        Params 1:20-1:21
        throw: Expr "try" 1:23-1:25
      Block 1:27-1:39
        Expr "return 1;" 1:29-1:37
    Ctrl 1:41-1:65
      Sub 1:41-1:65
        Head 1:41-1:51
          Keyword catch 1:41-1:45
          Expr "" 1:47-1:51
        Block 1:53-1:65
          Expr "return 0;" 1:55-1:63
)~",
         ""},
    });
}

} // namespace
