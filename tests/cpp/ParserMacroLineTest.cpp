// Object-like macros alone on their line at declaration level, and
// function types among template arguments.

#include "support/TreeDump.h"

#include <gtest/gtest.h>

namespace {

// A name line before the end, a '}', an access label, a keyword or a line
// that declares a name by itself is a macro statement of its own: a
// function declaration whose head is the name alone.
TEST(ParserMacroLines, MacroStatementsOfTheirOwn)
{
    TreeDump::expectParses({
        {"#ifndef QUILL_LEDGER_H\n#define QUILL_LEDGER_H\nNS_BEGIN\nclass Ledger;\nNS_END\n#endif\n",
         R"~(
Directive "#ifndef QUILL_LEDGER_H\n" 1:1-2:0
Directive "#define QUILL_LEDGER_H\n" 2:1-3:0
Function 3:1-3:8
  FunctionHead 3:1-3:8
    Id "NS_BEGIN" 3:1-3:8
Data 4:1-4:13
  Type "class" 4:1-4:5
  Id "Ledger" 4:7-4:12
Function 5:1-5:6
  FunctionHead 5:1-5:6
    Id "NS_END" 5:1-5:6
Directive "#endif\n" 6:1-7:0
)~",
         ""},
        // A '}' on the name's line ends it as a line's end does.
        {"namespace sigc { HAVE_RESULT_TYPE }\nnamespace\n{\nint a;\n}\nstruct S { int b; TRAITS };\n",
         R"~(
Namespace 1:1-1:35
  NamespaceHead "sigc" 1:1-1:14
  NamespaceBody 1:16-1:35
    Function 1:18-1:33
      FunctionHead 1:18-1:33
        Id "HAVE_RESULT_TYPE" 1:18-1:33
Namespace 2:1-5:1
  NamespaceHead "" 2:1-2:9
  NamespaceBody 3:1-5:1
    Data 4:1-4:6
      Type "int" 4:1-4:3
      Id "a" 4:5-4:5
Class 6:1-6:27
  ClassHead 6:1-6:8
    ClassName key=1 "struct S" 6:1-6:8
  ClassBody 6:10-6:26
    Data 6:12-6:17
      Type "int" 6:12-6:14
      Id "b" 6:16-6:16
    Function 6:19-6:24
      FunctionHead 6:19-6:24
        Id "TRAITS" 6:19-6:24
)~",
         ""},
        {"NS_BEGIN\nnamespace Sub {\nint total;\n}\n",
         R"~(
Function 1:1-1:8
  FunctionHead 1:1-1:8
    Id "NS_BEGIN" 1:1-1:8
Namespace 2:1-4:1
  NamespaceHead "Sub" 2:1-2:13
  NamespaceBody 2:15-4:1
    Data 3:1-3:10
      Type "int" 3:1-3:3
      Id "total" 3:5-3:9
)~",
         ""},
        {"class Widget\n{\n    DECLARE_SERIAL_SUPPORT\n    int count;\n    Text label;\npublic:\n"
         "    WIDGET_MACRO // generated\nsignals:\n    void changed();\n    MY_MACRO\n};\n",
         R"~(
Class 1:1-11:2
  ClassHead 1:1-1:12
    ClassName key=0 "class Widget" 1:1-1:12
  ClassBody 2:1-11:1
    Function 3:5-3:26
      FunctionHead 3:5-3:26
        Id "DECLARE_SERIAL_SUPPORT" 3:5-3:26
    Data 4:5-4:14
      Type "int" 4:5-4:7
      Id "count" 4:9-4:13
    Data 5:5-5:15
      Type "Text" 5:5-5:8
      Id "label" 5:10-5:14
    Access 1 6:1-6:7
    Function 7:5-7:16
      FunctionHead 7:5-7:16
        Id "WIDGET_MACRO" 7:5-7:16
    Comment "// generated\n" 7:18-8:0
    Access 4 8:1-8:8
    Function 9:5-9:19
      FunctionHead 9:5-9:19
        Return "void" 9:5-9:8
        Id "changed" 9:10-9:16
        Params 9:17-9:18
    Function 10:5-10:12
      FunctionHead 10:5-10:12
        Id "MY_MACRO" 10:5-10:12
)~",
         ""},
        // A qualified name before ':' is a label, not a declarator.
        {"class Worker\n{\n    WORKER_OBJECT\nWorker::slots:\n    void run();\n};\n",
         R"~(
Class 1:1-6:2
  ClassHead 1:1-1:12
    ClassName key=0 "class Worker" 1:1-1:12
  ClassBody 2:1-6:1
    Function 3:5-3:17
      FunctionHead 3:5-3:17
        Id "WORKER_OBJECT" 3:5-3:17
    Access 4 4:1-4:14
    Function 5:5-5:15
      FunctionHead 5:5-5:15
        Return "void" 5:5-5:8
        Id "run" 5:10-5:12
        Params 5:13-5:14
)~",
         ""},
        // Comments, preprocessor lines and "#if 0" regions between the
        // lines of a run are passed over; a template head is led by a
        // keyword.
        {"MACRO_A // note\n#ifdef QUILL_X\nMACRO_B\n#endif\n#if 0\nbroken (\n#endif\nMACRO_C\n"
         "template <class T> class Box;\n",
         R"~(
Function 1:1-1:7
  FunctionHead 1:1-1:7
    Id "MACRO_A" 1:1-1:7
Comment "// note\n" 1:9-2:0
Directive "#ifdef QUILL_X\n" 2:1-3:0
Function 3:1-3:7
  FunctionHead 3:1-3:7
    Id "MACRO_B" 3:1-3:7
Directive "#endif\n" 4:1-5:0
Directive "" 5:1-8:0
Function 8:1-8:7
  FunctionHead 8:1-8:7
    Id "MACRO_C" 8:1-8:7
Template 9:1-9:18
  Keyword template 9:1-9:8
  Params 9:10-9:18
    Param "class T" 9:11-9:17
Data 9:20-9:29
  Type "class" 9:20-9:24
  Id "Box" 9:26-9:28
)~",
         ""},
        // A qualified type followed by the declared name, and a line led by
        // const (not a declarator: the type follows it).
        {"EXPORT\nstd::string name;\nEXPORT_ALSO\nconst char* title();\n",
         R"~(
Function 1:1-1:6
  FunctionHead 1:1-1:6
    Id "EXPORT" 1:1-1:6
Data 2:1-2:17
  Type "std::string" 2:1-2:11
  Id "name" 2:13-2:16
Function 3:1-3:11
  FunctionHead 3:1-3:11
    Id "EXPORT_ALSO" 3:1-3:11
Function 4:1-4:20
  FunctionHead 4:1-4:20
    Return "const char *" 4:1-4:11
    Id "title" 4:13-4:17
    Params 4:18-4:19
)~",
         ""},
        {"extern \"C\" {\nC_API_BEGIN\nint start(void);\n}\n",
         R"~(
Linkage 1:1-4:1
  Expr "extern "C"" 1:1-1:10
  LinkageBody 1:12-4:1
    Function 2:1-2:11
      FunctionHead 2:1-2:11
        Id "C_API_BEGIN" 2:1-2:11
    Function 3:1-3:16
      FunctionHead 3:1-3:16
        Return "int" 3:1-3:3
        Id "start" 3:5-3:9
        Params 3:10-3:15
          Param "void" 3:11-3:14
)~",
         ""},
        // The last name before a '{' opens that block, as on one line.
        {"NS_BEGIN\nWIDGET_BODY\n{\ndraw();\n}\n",
         R"~(
Function 1:1-1:8
  FunctionHead 1:1-1:8
    Id "NS_BEGIN" 1:1-1:8
Expr "WIDGET_BODY" 2:1-2:11
Block 3:1-5:1
  Expr "draw;" 4:1-4:7
)~",
         ""},
    });
}

// A run before a line that starts a declarator belongs to that
// declaration: return types and calling conventions on lines of their own.
TEST(ParserMacroLines, RunsBeforeADeclaratorStayInItsHead)
{
    TreeDump::expectParses({
        {"Result\nLedger::open(int mode)\n{\n    return Result(mode);\n}\n",
         R"~(
Function 1:1-5:1
  FunctionHead 1:1-2:22
    Return "Result" 1:1-1:6
    Id "Ledger::open" 2:1-2:12
    Params 2:13-2:22
      Param "int mode" 2:14-2:21
  Block 3:1-5:1
    Expr "return Result mode;" 4:5-4:24
)~",
         ""},
        {"BOOL\nWINAPI\nDllMain(HINSTANCE instance, DWORD reason);\n",
         R"~(
Function 1:1-3:42
  FunctionHead 1:1-3:42
    Return "BOOL WINAPI" 1:1-2:6
    Id "DllMain" 3:1-3:7
    Params 3:8-3:41
      Param "HINSTANCE instance" 3:9-3:26
      Param "DWORD reason" 3:29-3:40
)~",
         ""},
        {"Result\n#ifdef QUILL_WIN32\n__stdcall\n#endif\nLedger::close();\n",
         R"~(
Function 1:1-5:16
  FunctionHead 1:1-5:16
    Return "Result __stdcall" 1:1-3:9
    Id "Ledger::close" 5:1-5:13
    Params 5:14-5:15
)~",
         ""},
        {"Widget\nconst& current();\n",
         R"~(
Function 1:1-2:17
  FunctionHead 1:1-2:17
    Return "Widget const &" 1:1-2:6
    Id "current" 2:8-2:14
    Params 2:15-2:16
)~",
         ""},
    });
}

// A constructor or a destructor has no return type, and a blank line sets
// a name line apart: the name line before either is a macro statement.
TEST(ParserMacroLines, NoReturnTypeBeforeAConstructorOrAcrossABlankLine)
{
    TreeDump::expectParses({
        {"NS_BEGIN\nBasket::Basket();\n",
         R"~(
Function 1:1-1:8
  FunctionHead 1:1-1:8
    Id "NS_BEGIN" 1:1-1:8
Function 2:1-2:17
  FunctionHead 2:1-2:17
    Id "Basket::Basket" 2:1-2:14
    Params 2:15-2:16
)~",
         ""},
        {"TRACE\nHolder<T>::~Holder();\nclass Shelf {\n    OBJECT\n    ~Shelf();\n};\n",
         R"~(
Function 1:1-1:5
  FunctionHead 1:1-1:5
    Id "TRACE" 1:1-1:5
Function 2:1-2:21
  FunctionHead 2:1-2:21
    Id "Holder < T > ::~Holder" 2:1-2:18
    Params 2:19-2:20
Class 3:1-6:2
  ClassHead 3:1-3:11
    ClassName key=0 "class Shelf" 3:1-3:11
  ClassBody 3:13-6:1
    Function 4:5-4:10
      FunctionHead 4:5-4:10
        Id "OBJECT" 4:5-4:10
    Function 5:5-5:13
      FunctionHead 5:5-5:13
        Id "~Shelf" 5:5-5:10
        Params 5:11-5:12
)~",
         ""},
        {"EXPORT\n\nResult\nLedger::open();\n",
         R"~(
Function 1:1-1:6
  FunctionHead 1:1-1:6
    Id "EXPORT" 1:1-1:6
Function 3:1-4:15
  FunctionHead 3:1-4:15
    Return "Result" 3:1-3:6
    Id "Ledger::open" 4:1-4:12
    Params 4:13-4:14
)~",
         ""},
    });
}

// A call that nothing of a function head follows is a macro statement
// ("Q_PROPERTY(...)" before more members), and so is the name line before it.
TEST(ParserMacroLines, NoHeadBeforeACallThatNothingOfAHeadFollows)
{
    TreeDump::expectParses({
        {"class W {\n    Q_OBJECT\n    Q_PROPERTY(int value READ value)\n    Q_ENUMS(Mode)\npublic:\n};\n",
         R"~(
Class 1:1-6:2
  ClassHead 1:1-1:7
    ClassName key=0 "class W" 1:1-1:7
  ClassBody 1:9-6:1
    Function 2:5-2:12
      FunctionHead 2:5-2:12
        Id "Q_OBJECT" 2:5-2:12
    Function 3:5-3:36
      FunctionHead 3:5-3:36
        Id "Q_PROPERTY" 3:5-3:14
        Params 3:15-3:36
          Param "int value READ value" 3:16-3:35
    Function 4:5-4:17
      FunctionHead 4:5-4:17
        Id "Q_ENUMS" 4:5-4:11
        Params 4:12-4:17
          Param "Mode" 4:13-4:16
    Access 1 5:1-5:7
)~",
         R"~(
2@4:5 Unexpected token. Was expecting to find ";" or "{".
)~"},
    });
}

// No constructor is const: a "const" on the line after a call with no
// return type starts the next declaration, and the call is a macro's.
TEST(ParserMacroLines, ConstAfterACallWithoutReturnTypeStartsTheNextDeclaration)
{
    TreeDump::expectParses({
        {"NAMESPACE_BEGIN(Crypto)\n\nconst unsigned MASK = 0xff;\n",
         R"~(
Function 1:1-1:23
  FunctionHead 1:1-1:23
    Id "NAMESPACE_BEGIN" 1:1-1:15
    Params 1:16-1:23
      Param "Crypto" 1:17-1:22
Data 3:1-3:27
  Type "const unsigned" 3:1-3:14
  Id "MASK" 3:16-3:19
  Expr "= 0xff" 3:21-3:27
)~",
         R"~(
2@3:1 Unexpected token. Was expecting to find ";" or "{".
)~"},
        {"class A {\n    DECLARE_X(A)\n    const int k;\n    volatile int v;\n};\n",
         R"~(
Class 1:1-5:2
  ClassHead 1:1-1:7
    ClassName key=0 "class A" 1:1-1:7
  ClassBody 1:9-5:1
    Function 2:5-2:16
      FunctionHead 2:5-2:16
        Id "DECLARE_X" 2:5-2:13
        Params 2:14-2:16
          Param "A" 2:15-2:15
    Data 3:5-3:16
      Type "const int" 3:5-3:13
      Id "k" 3:15-3:15
    Data 4:5-4:19
      Type "volatile int" 4:5-4:16
      Id "v" 4:18-4:18
)~",
         R"~(
2@3:5 Unexpected token. Was expecting to find ";" or "{".
)~"},
    });
}

// A call with no return type may be a macro's whose arguments compare:
// "STATIC_CHECK(N < M);", or name an operator: "COMPARE(<, LT)". Its
// unbalanced '<' or '>' is no template bracket.
TEST(ParserMacroLines, ComparisonsInTheArgumentsOfACallWithoutReturnType)
{
    TreeDump::expectParses({
        {"STATIC_CHECK(sizeof(int) < 8);\nclass V {\n    STATIC_CHECK(N > M, N < M);\n};\n",
         R"~(
Function 1:1-1:30
  FunctionHead 1:1-1:30
    Id "STATIC_CHECK" 1:1-1:12
    Params 1:13-1:29
      Param "sizeof ( int ) 8" 1:14-1:28
Class 2:1-4:2
  ClassHead 2:1-2:7
    ClassName key=0 "class V" 2:1-2:7
  ClassBody 2:9-4:1
    Function 3:5-3:31
      FunctionHead 3:5-3:31
        Id "STATIC_CHECK" 3:5-3:16
        Params 3:17-3:30
          Param "N M" 3:18-3:22
          Param "N M" 3:25-3:29
)~",
         ""},
        // An operator as an argument: "COMPARE(<, LT)".
        {"COMPARE(<, \" < \",\n        LT)\nCOMPARE(a, >, LT)\n",
         R"~(
Function 1:1-2:11
  FunctionHead 1:1-2:11
    Id "COMPARE" 1:1-1:7
    Params 1:8-2:11
      Param "<" 1:9-1:9
      Param "" < "" 1:12-1:16
      Param "LT" 2:9-2:10
Function 3:1-3:17
  FunctionHead 3:1-3:17
    Id "COMPARE" 3:1-3:7
    Params 3:8-3:17
      Param "a" 3:9-3:9
      Param ">" 3:12-3:12
      Param "LT" 3:15-3:16
)~",
         R"~(
2@3:1 Unexpected token. Was expecting to find ";" or "{".
)~"},
    });
}

// What does not change: a name before a parenthesis on the next line is a
// macro call as before, and inside a function body a name before a
// declaration is its type.
TEST(ParserMacroLines, CallsAndFunctionBodiesAsBefore)
{
    TreeDump::expectParses({
        {"IMPLEMENT_DYNAMIC\n(Ledger, Base)\nint x;\n",
         R"~(
Function 1:1-2:14
  FunctionHead 1:1-2:14
    Id "IMPLEMENT_DYNAMIC" 1:1-1:17
    Params 2:1-2:14
      Param "Ledger" 2:2-2:7
      Param "Base" 2:10-2:13
Data 3:1-3:6
  Type "int" 3:1-3:3
  Id "x" 3:5-3:5
)~",
         R"~(
2@3:1 Unexpected token. Was expecting to find ";" or "{".
)~"},
        {"void f()\n{\n    TRACE\n    x = 1;\n}\n",
         R"~(
Function 1:1-5:1
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 2:1-5:1
    Data 3:5-4:10
      Type "TRACE" 3:5-3:9
      Id "x" 4:5-4:5
      Expr "= 1" 4:7-4:10
)~",
         ""},
    });
}

// When the joined declaration fails, and the text after the run fails as
// well, the declaration is reported as it was joined, once.
TEST(ParserMacroLines, AFailedJoinedDeclarationIsReportedOnce)
{
    TreeDump::expectParses({
        {"EXPORT\nLedger::open() throw int;\nint after;\n",
         R"~(
Data 3:1-3:10
  Type "int" 3:1-3:3
  Id "after" 3:5-3:9
)~",
         R"~(
7@1:1 The statement cannot be parsed.
0@2:22 Expected '(' as part of exception specification clause 'throw()'. Got: int
)~"},
    });
}

// In a block a name alone on its line before another such line or before
// a line that declares by itself is a macro's statement; before any other
// line it is the type that line declares.
TEST(ParserMacroLines, NameLinesInBlocks)
{
    TreeDump::expectParses({
        {"{\n    COM_TRY_BEGIN\n    RINOK(Open(s))\n    arc = false;\n}\n",
         R"~(
Block 1:1-5:1
  Expr "COM_TRY_BEGIN" 2:5-2:17
  Expr "RINOK Open s arc = false;" 3:5-4:16
)~",
         ""},
        {"{\n    PREFETCH\n    STEP\n}\n",
         R"~(
Block 1:1-4:1
  Expr "PREFETCH" 2:5-2:12
  Expr "STEP" 3:5-3:8
)~",
         ""},
        {"{\n#ifdef P\n    PLUGIN\n#endif\n    Map<T>(a.size()) = b;\n    TRACE\n    Index k = 0;\n}\n",
         R"~(
Block 1:1-8:1
  Directive "#ifdef P\n" 2:1-3:0
  Expr "PLUGIN" 3:5-3:10
  Directive "#endif\n" 4:1-5:0
  Expr "Map T a . size = b;" 5:5-5:25
  Expr "TRACE" 6:5-6:9
  Data 7:5-7:16
    Type "Index" 7:5-7:9
    Id "k" 7:11-7:11
    Expr "= 0" 7:13-7:16
)~",
         ""},
        {"{\n    Handle\n    h = open();\n}\n",
         R"~(
Block 1:1-4:1
  Data 2:5-3:15
    Type "Handle" 2:5-2:10
    Id "h" 3:5-3:5
    Expr "= open ( )" 3:7-3:15
)~",
         ""},
    });
}

TEST(ParserDataDecls, FunctionTypesAmongTemplateArguments)
{
    TreeDump::expectParses({
        {"util::function<void (int)> cb;\nstd::vector<void (*)(int)> v;\n"
         "class Panel\n{\n    Signal<bool (const Event&)> s;\n};\n",
         R"~(
Data 1:1-1:30
  Type "util::function < void ( int ) >" 1:1-1:26
  Id "cb" 1:28-1:29
Data 2:1-2:29
  Type "std::vector < void ( * ) ( int ) >" 2:1-2:26
  Id "v" 2:28-2:28
Class 3:1-6:2
  ClassHead 3:1-3:11
    ClassName key=0 "class Panel" 3:1-3:11
  ClassBody 4:1-6:1
    Data 5:5-5:34
      Type "Signal < bool ( const Event & ) >" 5:5-5:31
      Id "s" 5:33-5:33
)~",
         ""},
        // A constructor-style initializer after template arguments is still
        // one.
        {"void f()\n{\n    std::vector<int> v(3);\n}\n",
         R"~(
Function 1:1-4:1
  FunctionHead 1:1-1:8
    Return "void" 1:1-1:4
    Id "f" 1:6-1:6
    Params 1:7-1:8
  Block 2:1-4:1
    Data 3:5-3:26
      Type "std::vector < int >" 3:5-3:20
      Id "v" 3:22-3:22
      Expr "( 3 )" 3:23-3:26
)~",
         ""},
    });
}

} // namespace
