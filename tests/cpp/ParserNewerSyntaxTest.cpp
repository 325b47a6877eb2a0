// Text written in later C++ than the grammar: where the parser reads it as
// a whole statement or head, so that nothing after it lands in another
// node.

#include "support/TreeDump.h"

#include <gtest/gtest.h>

namespace {

// A lambda's body or a braced initializer inside an expression belongs to
// the statement: a ';' or "return" inside the braces ends nothing.
TEST(ParserNewerSyntax, BracesInsideExpressions)
{
    TreeDump::expectParses({
        {"void f()\n"
         "{\n"
         "    sort(v, [](int a, int b) {\n"
         "        return a < b;\n"
         "    });\n"
         "    done();\n"
         "}\n",
         R"~(
Function 1:1-7:1
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 2:1-7:1
    Expr "sort v , [ ] int a , int b { return a < b ; };" 3:5-5:7
    Expr "done;" 6:5-6:11
)~",
         ""},
        {"auto less = [](int a) { return a; };\n"
         "int after;\n",
         R"~(
Data 1:1-1:36
  Type "auto" 1:1-1:4
  Id "less" 1:6-1:9
  Expr "= [ ] ( int a ) { return a ; }" 1:11-1:36
Data 2:1-2:10
  Type "int" 2:1-2:3
  Id "after" 2:5-2:9
)~",
         ""},
        {"void f()\n"
         "{\n"
         "    std::thread worker([] { run(); });\n"
         "    if (any(v, [](int x) { return x > 0; }))\n"
         "        return {a, b};\n"
         "}\n",
         R"~(
Function 1:1-6:1
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 2:1-6:1
    Data 3:5-3:38
      Type "std::thread" 3:5-3:15
      Id "worker" 3:17-3:22
      Expr "( [ ] { run ( ) ; } )" 3:23-3:38
    Ctrl 4:5-5:22
      Sub 4:5-5:22
        Head 4:5-4:44
          Keyword if 4:5-4:6
          Expr "" 4:8-4:44
        Block 5:9-5:22
          Expr "return { a , b };" 5:9-5:22
)~",
         ""},
        {"void f()\n"
         "{\n"
         "    x = unsigned{1} + 2;\n"
         "    return char{0};\n"
         "}\n",
         R"~(
Function 1:1-5:1
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 2:1-5:1
    Expr "x = unsigned { 1 } + 2;" 3:5-3:24
    Expr "return char { 0 };" 4:5-4:19
)~",
         ""},
        // A block after a macro call stays a block.
        {"void f()\n"
         "{\n"
         "    FOR_EACH(item, list) { use(item); }\n"
         "}\n",
         R"~(
Function 1:1-4:1
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 2:1-4:1
    Expr "FOR_EACH item , list" 3:5-3:24
    Block 3:26-3:39
      Expr "use item;" 3:28-3:37
)~",
         ""},
    });
}

TEST(ParserNewerSyntax, BracedInitializers)
{
    TreeDump::expectParses({
        {"int count{0};\n"
         "std::vector<int> v{1, 2};\n",
         R"~(
Data 1:1-1:13
  Type "int" 1:1-1:3
  Id "count" 1:5-1:9
  Expr "{ 0 }" 1:10-1:13
Data 2:1-2:25
  Type "std::vector < int >" 2:1-2:16
  Id "v" 2:18-2:18
  Expr "{ 1 , 2 }" 2:19-2:25
)~",
         ""},
        {"void f()\n"
         "{\n"
         "    int count{0};\n"
         "}\n",
         R"~(
Function 1:1-4:1
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 2:1-4:1
    Data 3:5-3:17
      Type "int" 3:5-3:7
      Id "count" 3:9-3:13
      Expr "{ 0 }" 3:14-3:17
)~",
         ""},
        {"S::S() : count{0}, Base<T>{1} {}\n",
         R"~(
Ctor 1:1-1:32
  FunctionHead 1:1-1:6
    Id "S::S" 1:1-1:4
    Params 1:5-1:6
  Inits 1:10-1:29
    Init 1:10-1:17
      Id "count" 1:10-1:14
      Args 1:15-1:17
        Arg "0" 1:16-1:16
    Init 1:20-1:29
      Id "Base < T >" 1:20-1:26
      Args 1:27-1:29
        Arg "1" 1:28-1:28
  Block 1:31-1:32
)~",
         ""},
    });
}

// An attribute between a function's name and its parameter list goes with
// the name; its brackets may hold a ',' and parentheses, which end nothing.
TEST(ParserNewerSyntax, AttributesAfterAFunctionsName)
{
    TreeDump::expectParses({
        {"void _exit [[noreturn]] (int status = 0);\n",
         R"~(
Function 1:1-1:41
  FunctionHead 1:1-1:41
    Return "void" 1:1-1:4
    Id "_exit [ [ noreturn ] ]" 1:6-1:23
    Params 1:25-1:40
      Param "int status = 0" 1:26-1:39
)~",
         ""},
        {"[[noreturn]] void A::stop [[gnu::cold, deprecated(\"use quit\")]] (int code) {}\n",
         R"~(
Function 1:1-1:77
  FunctionHead 1:1-1:74
    Return "[ [ noreturn ] ] void" 1:1-1:17
    Id "A::stop [ [ gnu::cold , deprecated ( "use quit" ) ] ]" 1:19-1:63
    Params 1:65-1:74
      Param "int code" 1:66-1:73
  Block 1:76-1:77
)~",
         ""},
    });
}

// Specifiers after the parameter list stay in the head, in the slot of the
// exception specification; "= default" and "= delete" in that of "= 0".
TEST(ParserNewerSyntax, TrailingSpecifiers)
{
    TreeDump::expectParses({
        {"auto less(A a, B b) -> decltype(a < b) { return a < b; }\n"
         "auto more(A a, B b) -> E<(2 > 1), decltype(a > b)>;\n",
         R"~(
Function 1:1-1:56
  FunctionHead 1:1-1:38
    Return "auto" 1:1-1:4
    Id "less" 1:6-1:9
    Params 1:10-1:19
      Param "A a" 1:11-1:13
      Param "B b" 1:16-1:18
    throw: Expr "-> decltype ( a < b )" 1:21-1:38
  Block 1:40-1:56
    Expr "return a b;" 1:42-1:54
Function 2:1-2:51
  FunctionHead 2:1-2:51
    Return "auto" 2:1-2:4
    Id "more" 2:6-2:9
    Params 2:10-2:19
      Param "A a" 2:11-2:13
      Param "B b" 2:16-2:18
    throw: Expr "-> E < ( 2 > 1 ) , decltype ( a > b ) >" 2:21-2:50
)~",
         ""},
        {"Widget() noexcept : a(1) {}\n",
         R"~(
Ctor 1:1-1:27
  FunctionHead 1:1-1:17
    Id "Widget" 1:1-1:6
    Params 1:7-1:8
    throw: Expr "noexcept" 1:10-1:17
  Inits 1:21-1:24
    Init 1:21-1:24
      Id "a" 1:21-1:21
      Args 1:22-1:24
        Arg "1" 1:23-1:23
  Block 1:26-1:27
)~",
         ""},
        {"int get() const GUARDED_BY(mu);\n"
         "void set(int v) REQUIRES(mu) override { }\n",
         R"~(
Function 1:1-1:31
  FunctionHead 1:1-1:31
    Return "int" 1:1-1:3
    Id "get" 1:5-1:7
    Params 1:8-1:9
    Text "const" 1:11-1:15
    throw: Expr "GUARDED_BY ( mu )" 1:17-1:30
Function 2:1-2:41
  FunctionHead 2:1-2:37
    Return "void" 2:1-2:4
    Id "set" 2:6-2:8
    Params 2:9-2:15
      Param "int v" 2:10-2:14
    throw: Expr "REQUIRES ( mu ) override" 2:17-2:37
  Block 2:39-2:41
)~",
         ""},
        // Two specifier words after a destructor's own head name no type:
        // no macro's call gives the type of a declared "override".
        {"struct W {\n~W() noexcept override { }\n};\n",
         R"~(
Class 1:1-3:2
  ClassHead 1:1-1:8
    ClassName key=1 "struct W" 1:1-1:8
  ClassBody 1:10-3:1
    Function 2:1-2:26
      FunctionHead 2:1-2:22
        Id "~W" 2:1-2:2
        Params 2:3-2:4
        throw: Expr "noexcept override" 2:6-2:22
      Block 2:24-2:26
)~",
         ""},
        // A macro's call on a line of its own before the body trails a head
        // with a type; after a bare macro call it names the next function.
        {"bool ready() const\n    GUARDED_BY(mu)\n{ }\nTRACE(a)\nTEST_F(A, B)\n{ }\n",
         R"~(
Function 1:1-3:3
  FunctionHead 1:1-2:18
    Return "bool" 1:1-1:4
    Id "ready" 1:6-1:10
    Params 1:11-1:12
    Text "const" 1:14-1:18
    throw: Expr "GUARDED_BY ( mu )" 2:5-2:18
  Block 3:1-3:3
Function 4:1-4:8
  FunctionHead 4:1-4:8
    Id "TRACE" 4:1-4:5
    Params 4:6-4:8
      Param "a" 4:7-4:7
Function 5:1-6:3
  FunctionHead 5:1-5:12
    Id "TEST_F" 5:1-5:6
    Params 5:7-5:12
      Param "A" 5:8-5:8
      Param "B" 5:11-5:11
  Block 6:1-6:3
)~",
         R"~(
2@5:1 Unexpected token. Was expecting to find ";" or "{".
)~"},
        // After a head with a type, a word or a macro's call on a line of
        // its own trails the head before its ';' or "= 0" too.
        {"void Paint() const\n    wxOVERRIDE;\nvirtual bool busy()\n    GUARDED_BY(mu) = 0;\n",
         R"~(
Function 1:1-2:15
  FunctionHead 1:1-2:15
    Return "void" 1:1-1:4
    Id "Paint" 1:6-1:10
    Params 1:11-1:12
    Text "const" 1:14-1:18
    throw: Expr "wxOVERRIDE" 2:5-2:14
Function 3:1-4:23
  FunctionHead 3:1-4:23
    Return "virtual bool" 3:1-3:12
    Id "busy" 3:14-3:17
    Params 3:18-3:19
    throw: Expr "GUARDED_BY ( mu )" 4:5-4:18
    pure: Expr "= 0" 4:20-4:22
)~",
         ""},
        // A constructor's or destructor's head has no type but is no
        // macro's call either: a word or a macro's call on a line of its own
        // trails it too. A call of another macro in the class's body stays
        // one of its own.
        {"struct Panel\n{\n    Panel()\n    THROW_SPEC;\n    ~Panel()\n    NOTHROW_SPEC;\n"
         "    Panel(int n)\n    THROW_SPEC(bad_alloc)\n    : m(n) {}\n    DECLARE_X(y)\n    Marker;\n};\n"
         "Panel::Panel(char c)\nTHROW_SPEC\n: m(c) {}\n",
         R"~(
Class 1:1-12:2
  ClassHead 1:1-1:12
    ClassName key=1 "struct Panel" 1:1-1:12
  ClassBody 2:1-12:1
    Function 3:5-4:15
      FunctionHead 3:5-4:15
        Id "Panel" 3:5-3:9
        Params 3:10-3:11
        throw: Expr "THROW_SPEC" 4:5-4:14
    Function 5:5-6:17
      FunctionHead 5:5-6:17
        Id "~Panel" 5:5-5:10
        Params 5:11-5:12
        throw: Expr "NOTHROW_SPEC" 6:5-6:16
    Ctor 7:5-9:13
      FunctionHead 7:5-8:25
        Id "Panel" 7:5-7:9
        Params 7:10-7:16
          Param "int n" 7:11-7:15
        throw: Expr "THROW_SPEC ( bad_alloc )" 8:5-8:25
      Inits 9:7-9:10
        Init 9:7-9:10
          Id "m" 9:7-9:7
          Args 9:8-9:10
            Arg "n" 9:9-9:9
      Block 9:12-9:13
    Function 10:5-10:16
      FunctionHead 10:5-10:16
        Id "DECLARE_X" 10:5-10:13
        Params 10:14-10:16
          Param "y" 10:15-10:15
    Data 11:5-11:11
      Id "Marker" 11:5-11:10
Ctor 13:1-15:9
  FunctionHead 13:1-14:10
    Id "Panel::Panel" 13:1-13:12
    Params 13:13-13:20
      Param "char c" 13:14-13:19
    throw: Expr "THROW_SPEC" 14:1-14:10
  Inits 15:3-15:6
    Init 15:3-15:6
      Id "m" 15:3-15:3
      Args 15:4-15:6
        Arg "c" 15:5-15:5
  Block 15:8-15:9
)~",
         "2@11:5 Unexpected token. Was expecting to find \";\" or \"{\".\n"},
        {"auto make() -> std::map<int, int>*;\n",
         R"~(
Function 1:1-1:35
  FunctionHead 1:1-1:35
    Return "auto" 1:1-1:4
    Id "make" 1:6-1:9
    Params 1:10-1:11
    throw: Expr "-> std::map < int , int > *" 1:13-1:34
)~",
         ""},
        {"S(const S&) = delete;\n",
         R"~(
Function 1:1-1:21
  FunctionHead 1:1-1:21
    Id "S" 1:1-1:1
    Params 1:2-1:11
      Param "const S &" 1:3-1:10
    pure: Expr "= delete" 1:13-1:20
)~",
         ""},
        // A word of any case is a specifier when the head's end or a
        // further specifier follows it; on a line of its own after a head
        // with no type only before the body.
        {"struct Sink\n"
         "{\n"
         "    Sink() wxNOEXCEPT : m(0) {}\n"
         "    bool OnInit() wxOVERRIDE;\n"
         "    void Draw() const wxNOEXCEPT wxOVERRIDE = 0;\n"
         "    void* Entry()\n"
         "        wxOVERRIDE\n"
         "    {\n"
         "    }\n"
         "};\n",
         R"~(
Class 1:1-10:2
  ClassHead 1:1-1:11
    ClassName key=1 "struct Sink" 1:1-1:11
  ClassBody 2:1-10:1
    Ctor 3:5-3:31
      FunctionHead 3:5-3:21
        Id "Sink" 3:5-3:8
        Params 3:9-3:10
        throw: Expr "wxNOEXCEPT" 3:12-3:21
      Inits 3:25-3:28
        Init 3:25-3:28
          Id "m" 3:25-3:25
          Args 3:26-3:28
            Arg "0" 3:27-3:27
      Block 3:30-3:31
    Function 4:5-4:29
      FunctionHead 4:5-4:29
        Return "bool" 4:5-4:8
        Id "OnInit" 4:10-4:15
        Params 4:16-4:17
        throw: Expr "wxOVERRIDE" 4:19-4:28
    Function 5:5-5:48
      FunctionHead 5:5-5:48
        Return "void" 5:5-5:8
        Id "Draw" 5:10-5:13
        Params 5:14-5:15
        Text "const" 5:17-5:21
        throw: Expr "wxNOEXCEPT wxOVERRIDE" 5:23-5:43
        pure: Expr "= 0" 5:45-5:47
    Function 6:5-9:5
      FunctionHead 6:5-7:18
        Return "void *" 6:5-6:9
        Id "Entry" 6:11-6:15
        Params 6:16-6:17
        throw: Expr "wxOVERRIDE" 7:9-7:18
      Block 8:5-9:5
)~",
         ""},
        // After a macro call that stands for a type, a variable's name and
        // its width, and a name line after a macro line, stay out of the
        // call's head; before a name and its initializer, the call is the
        // variable's type.
        {"struct Flags\n"
         "{\n"
         "    FIELD(x) bits : WIDTH;\n"
         "    DECLARE_X(y)\n"
         "    Marker;\n"
         "};\n"
         "TYPEOF(x) copy = x;\n",
         R"~(
Class 1:1-6:2
  ClassHead 1:1-1:12
    ClassName key=1 "struct Flags" 1:1-1:12
  ClassBody 2:1-6:1
    Function 3:5-3:12
      FunctionHead 3:5-3:12
        Id "FIELD" 3:5-3:9
        Params 3:10-3:12
          Param "x" 3:11-3:11
    Data 3:14-3:26
      Type "bits" 3:14-3:17
      Expr ": WIDTH" 3:19-3:26
    Function 4:5-4:16
      FunctionHead 4:5-4:16
        Id "DECLARE_X" 4:5-4:13
        Params 4:14-4:16
          Param "y" 4:15-4:15
    Data 5:5-5:11
      Id "Marker" 5:5-5:10
Data 7:1-7:19
  Type "TYPEOF ( x )" 7:1-7:9
  Id "copy" 7:11-7:14
  Expr "= x" 7:16-7:19
)~",
         "2@3:14 Unexpected token. Was expecting to find \";\" or \"{\".\n"
         "2@5:5 Unexpected token. Was expecting to find \";\" or \"{\".\n"},
        // A name with its parameters after a macro call or a decltype.
        {"STDMETHODIMP_(ULONG) AddRef() {}\n"
         "decltype(auto) get(int i);\n",
         R"~(
Function 1:1-1:32
  FunctionHead 1:1-1:29
    Return "STDMETHODIMP_ ( ULONG )" 1:1-1:20
    Id "AddRef" 1:22-1:27
    Params 1:28-1:29
  Block 1:31-1:32
Function 2:1-2:26
  FunctionHead 2:1-2:26
    Return "decltype ( auto )" 2:1-2:14
    Id "get" 2:16-2:18
    Params 2:19-2:25
      Param "int i" 2:20-2:24
)~",
         ""},
        // After a macro's call alone, a word and a further call that ends
        // the head: the word ends the return type and the call's
        // parentheses hold the parameters (libjpeg's "JPP((...))"), on one
        // line or two.
        {"EXTERN(void) jpeg_abort JPP((j_common_ptr cinfo));\n"
         "EXTERN(void) jpeg_abort\n"
         "    JPP((j_common_ptr cinfo));\n",
         R"~(
Function 1:1-1:50
  FunctionHead 1:1-1:50
    Return "EXTERN ( void ) jpeg_abort" 1:1-1:23
    Id "JPP" 1:25-1:27
    Params 1:28-1:49
      Param "( j_common_ptr cinfo )" 1:30-1:48
Function 2:1-3:30
  FunctionHead 2:1-3:30
    Return "EXTERN ( void ) jpeg_abort" 2:1-2:23
    Id "JPP" 3:5-3:7
    Params 3:8-3:29
      Param "( j_common_ptr cinfo )" 3:10-3:28
)~",
         ""},
        // An operator after such a prefix, on its line or, after a macro's
        // call alone, on the next; the prefix may end in a type's marks.
        // A conversion has no return type: after a call alone on the line
        // before, the call stays a declaration of its own.
        {"decltype(auto) operator()(int a) { }\n"
         "template <class F>\n"
         "ENABLE_IF_NOT_INTEGRAL(F, bool)\n"
         "operator==(F g) const;\n"
         "inline STREAM(ostream, E)& operator<<(STREAM(ostream, E)& out, int v);\n"
         "DECLARE_NO_COPY(Handle)\n"
         "operator bool() const;\n",
         R"~(
Function 1:1-1:36
  FunctionHead 1:1-1:32
    Return "decltype ( auto )" 1:1-1:14
    Id "operator ( )" 1:16-1:25
    Params 1:26-1:32
      Param "int a" 1:27-1:31
  Block 1:34-1:36
Template 2:1-2:18
  Keyword template 2:1-2:8
  Params 2:10-2:18
    Param "class F" 2:11-2:17
Function 3:1-4:22
  FunctionHead 3:1-4:22
    Return "ENABLE_IF_NOT_INTEGRAL ( F , bool )" 3:1-3:31
    Id "operator ==" 4:1-4:10
    Params 4:11-4:15
      Param "F g" 4:12-4:14
    Text "const" 4:17-4:21
Function 5:1-5:70
  FunctionHead 5:1-5:70
    Return "inline STREAM ( ostream , E ) &" 5:1-5:26
    Id "operator <<" 5:28-5:37
    Params 5:38-5:69
      Param "STREAM ( ostream , E ) & out" 5:39-5:61
      Param "int v" 5:64-5:68
Function 6:1-6:23
  FunctionHead 6:1-6:23
    Id "DECLARE_NO_COPY" 6:1-6:15
    Params 6:16-6:23
      Param "Handle" 6:17-6:22
Function 7:1-7:22
  FunctionHead 7:1-7:22
    Id "operator bool" 7:1-7:13
    Params 7:14-7:15
    Text "const" 7:17-7:21
)~",
         "2@7:1 Unexpected token. Was expecting to find \";\" or \"{\".\n"},
        // An "#if 0" region that holds the only '(' after the operator's
        // name is read whole: the head ends with the input.
        {"MACRO(F, bool) operator==\n#if 0\n(\n#endif\n", "",
         "7@1:1 The statement cannot be parsed.\n"
         "1@4:1 Unexpected EOF found.\n"},
    });
}

// A ref-qualifier, '&' or '&&' after the parameter list and its
// cv-qualifiers, is one of the head's qualifiers; what trails it stays in
// the head.
TEST(ParserNewerSyntax, RefQualifiers)
{
    TreeDump::expectParses({
        {"T& operator*() const& { return v; }\n"
         "void apply(V& v) &;\n"
         "R take() const && noexcept;\n"
         "virtual void reset() & = 0;\n"
         "auto get() & noexcept(false) -> R;\n",
         R"~(
Function 1:1-1:35
  FunctionHead 1:1-1:21
    Return "T &" 1:1-1:2
    Id "operator *" 1:4-1:12
    Params 1:13-1:14
    Text "const &" 1:16-1:21
  Block 1:23-1:35
    Expr "return v;" 1:25-1:33
Function 2:1-2:19
  FunctionHead 2:1-2:19
    Return "void" 2:1-2:4
    Id "apply" 2:6-2:10
    Params 2:11-2:16
      Param "V & v" 2:12-2:15
    Text "&" 2:18-2:18
Function 3:1-3:27
  FunctionHead 3:1-3:27
    Return "R" 3:1-3:1
    Id "take" 3:3-3:6
    Params 3:7-3:8
    Text "const &&" 3:10-3:17
    throw: Expr "noexcept" 3:19-3:26
Function 4:1-4:27
  FunctionHead 4:1-4:27
    Return "virtual void" 4:1-4:12
    Id "reset" 4:14-4:18
    Params 4:19-4:20
    Text "&" 4:22-4:22
    pure: Expr "= 0" 4:24-4:26
Function 5:1-5:34
  FunctionHead 5:1-5:34
    Return "auto" 5:1-5:4
    Id "get" 5:6-5:8
    Params 5:9-5:10
    Text "&" 5:12-5:12
    throw: Expr "noexcept ( false ) -> R" 5:14-5:33
)~",
         ""},
        {"class Box\n"
         "{\n"
         "    T&& operator*() && { return std::move(v); }\n"
         "    STREAM(ostream)& print() &;\n"
         "};\n",
         R"~(
Class 1:1-5:2
  ClassHead 1:1-1:9
    ClassName key=0 "class Box" 1:1-1:9
  ClassBody 2:1-5:1
    Function 3:5-3:47
      FunctionHead 3:5-3:22
        Return "T &&" 3:5-3:7
        Id "operator *" 3:9-3:17
        Params 3:18-3:19
        Text "&&" 3:21-3:22
      Block 3:24-3:47
        Expr "return std::move v;" 3:26-3:45
    Function 4:5-4:31
      FunctionHead 4:5-4:31
        Return "STREAM ( ostream ) &" 4:5-4:20
        Id "print" 4:22-4:26
        Params 4:27-4:28
        Text "&" 4:30-4:30
)~",
         ""},
    });
}

TEST(ParserNewerSyntax, StatementForms)
{
    TreeDump::expectParses({
        {"void f()\n"
         "{\n"
         "    if constexpr (N > 1)\n"
         "        g();\n"
         "    if (ready) [[likely]]\n"
         "        run();\n"
         "    auto [key, value] = entry;\n"
         "}\n",
         R"~(
Function 1:1-8:1
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 2:1-8:1
    Ctrl 3:5-4:12
      Sub 3:5-4:12
        Head 3:5-3:24
          Keyword if 3:5-3:16
          Expr "" 3:18-3:24
        Block 4:9-4:12
          Expr "g;" 4:9-4:12
    Ctrl 5:5-6:14
      Sub 5:5-6:14
        Head 5:5-5:14
          Keyword if 5:5-5:6
          Expr "" 5:8-5:14
        Block 6:9-6:14
          Expr "run;" 6:9-6:14
    Expr "auto [ key , value ] = entry;" 7:5-7:30
)~",
         ""},
        {"app->run();\n",
         R"~(
Expr "app -> run;" 1:1-1:11
)~",
         ""},
    });
}

// A '>>' closes the innermost two template argument lists when two are
// open, in every head that counts them; with fewer open, and inside
// parentheses, it shifts.
TEST(ParserNewerSyntax, ClosingAnglesOfNestedTemplateArguments)
{
    TreeDump::expectParses({
        {"template <class T, bool = (N < size<T>::value), int M = f(1, 2), bool B = (M > 3)> struct P;",
         R"~(
Template 1:1-1:82
  Keyword template 1:1-1:8
  Params 1:10-1:82
    Param "class T" 1:11-1:17
    Param "bool = ( N < size < T > ::value )" 1:20-1:46
    Param "int M = f ( 1 , 2 )" 1:49-1:63
    Param "bool B = ( M > 3 )" 1:66-1:81
Data 1:84-1:92
  Type "struct" 1:84-1:89
  Id "P" 1:91-1:91
)~",
         ""},
        {"class A : public B<C<int>>, D<(8 >> 1)> {};",
         R"~(
Class 1:1-1:43
  ClassHead 1:1-1:39
    ClassName key=0 "class A" 1:1-1:7
    Bases 1:11-1:39
      Base 1 "B<C<int>>" 1:11-1:26
      Base 0 "D<(8>>1)>" 1:29-1:39
  ClassBody 1:41-1:42
)~",
         ""},
        {"template <class T = std::vector<int>> class X<Y<T>> {};",
         R"~(
Template 1:1-1:37
  Keyword template 1:1-1:8
  Params 1:10-1:37
    Param "class T = std::vector < int >" 1:11-1:36
Class 1:39-1:55
  ClassHead 1:39-1:51
    ClassName key=0 "class X < Y < T >>" 1:39-1:51
  ClassBody 1:53-1:54
)~",
         ""},
        {"template <class K, class V = std::map<K, std::set<K>>> struct Z;",
         R"~(
Template 1:1-1:54
  Keyword template 1:1-1:8
  Params 1:10-1:54
    Param "class K" 1:11-1:17
    Param "class V = std::map < K , std::set < K >>" 1:20-1:53
Data 1:56-1:64
  Type "struct" 1:56-1:61
  Id "Z" 1:63-1:63
)~",
         ""},
        {"void f(std::vector<std::vector<int>> v, int n = 8 >> 1);",
         R"~(
Function 1:1-1:56
  FunctionHead 1:1-1:56
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:55
      Param "std::vector std::vector int v" 1:8-1:38
      Param "int n = 8 >> 1" 1:41-1:54
)~",
         ""},
        {"std::vector<std::vector<int>> Grid::rows(int n) const { return cells_; }",
         R"~(
Function 1:1-1:72
  FunctionHead 1:1-1:53
    Return "std::vector < std::vector < int >>" 1:1-1:29
    Id "Grid::rows" 1:31-1:40
    Params 1:41-1:47
      Param "int n" 1:42-1:46
    Text "const" 1:49-1:53
  Block 1:55-1:72
    Expr "return cells_;" 1:57-1:70
)~",
         ""},
        {"class K { std::map<int, std::vector<int>> m, n; Table<Row<int>>::Cell at(int); };",
         R"~(
Class 1:1-1:81
  ClassHead 1:1-1:7
    ClassName key=0 "class K" 1:1-1:7
  ClassBody 1:9-1:80
    Data 1:11-1:47
      Type "std::map < int , std::vector < int >>" 1:11-1:41
      Id "m , n" 1:43-1:46
    Function 1:49-1:78
      FunctionHead 1:49-1:78
        Return "Table < Row < int >> ::Cell" 1:49-1:69
        Id "at" 1:71-1:72
        Params 1:73-1:77
          Param "int" 1:74-1:76
)~",
         ""},
        {"static int halves[SIZE >> 1], rest;",
         R"~(
Data 1:1-1:35
  Type "static int" 1:1-1:10
  Id "halves [ SIZE >> 1 ] , rest" 1:12-1:34
)~",
         ""},
        {"template <> void f<std::vector<int>>(int a);",
         R"~(
Template 1:1-1:11
  Keyword template 1:1-1:8
  Params 1:10-1:11
Function 1:13-1:44
  FunctionHead 1:13-1:44
    Return "void" 1:13-1:16
    Id "f < std::vector < int >>" 1:18-1:36
    Params 1:37-1:43
      Param "int a" 1:38-1:42
)~",
         ""},
        {"A<B<int>>::A() : x(0) {}",
         R"~(
Ctor 1:1-1:24
  FunctionHead 1:1-1:14
    Id "A < B < int >> ::A" 1:1-1:12
    Params 1:13-1:14
  Inits 1:18-1:21
    Init 1:18-1:21
      Id "x" 1:18-1:18
      Args 1:19-1:21
        Arg "0" 1:20-1:20
  Block 1:23-1:24
)~",
         ""},
    });
}

} // namespace
