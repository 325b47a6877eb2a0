// The parser frame: parse errors, helpers, the parse call and the top-level loop.

#include "Cpp_BlockNode.h"
#include "Cpp_Lexer.h"
#include "Cpp_ParseErrorId.h"
#include "Cpp_Parser.h"
#include "Cpp_ParserHelpers.h"
#include "Cpp_RootNode.h"
#include "support/LexedTokens.h"
#include "support/TreeDump.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// The top-level loop: stray ';', '}' and bad tokens are dropped (a bad
// token is refused by the lexer, which the diagnostic says); a using is
// a statement of its own; a name directly before a block is an expression of its own;
// jump statements are expression statements.
TEST(ParserTopLevel, WhatTheLoopDoesWithEachToken)
{
    TreeDump::expectParses({
        {"",
         "",
         ""},
        {";;}",
         "",
         ""},
        {"'",
         "",
         "18@1:1 The character or string literal is empty or not closed on its line.\n"},
        {"using namespace std; int x;",
         R"~(
Expr "using namespace std ;" 1:1-1:20
Data 1:22-1:27
  Type "int" 1:22-1:24
  Id "x" 1:26-1:26
)~",
         ""},
        {"WIDGET_BODY { x = 1; }",
         R"~(
Expr "WIDGET_BODY" 1:1-1:11
Block 1:13-1:22
  Expr "x = 1;" 1:15-1:20
)~",
         ""},
        {"return 0;",
         R"~(
Expr "return 0;" 1:1-1:9
)~",
         ""},
        {"throw;",
         R"~(
Expr "throw;" 1:1-1:6
)~",
         ""},
        {"return",
         "",
         R"~(
1@1:1 Unexpected EOF found.
)~"},
        {"{ int a; }",
         R"~(
Block 1:1-1:10
  Data 1:3-1:8
    Type "int" 1:3-1:5
    Id "a" 1:7-1:7
)~",
         ""},
        {"if (x) y();",
         R"~(
Ctrl 1:1-1:11
  Sub 1:1-1:11
    Head 1:1-1:6
      Keyword if 1:1-1:2
      Expr "" 1:4-1:6
    Block 1:8-1:11
      Expr "y;" 1:8-1:11
)~",
         ""},
        {"__asm int 3\n",
         R"~(
Asm form=0 1:1-1:11
  Text "__asm" 1:1-1:5
  Block 1:7-1:11
)~",
         ""},
    });
}

TEST(ParseErrors, FixedTexts)
{
    EXPECT_EQ(Cpp::parseErrorMessage(Cpp::UnexpectedEof), "Unexpected EOF found.");
    EXPECT_EQ(Cpp::parseErrorMessage(Cpp::ExpectedSemicolonOrBrace),
              "Unexpected token. Was expecting to find \";\" or \"{\".");
    EXPECT_EQ(Cpp::parseErrorMessage(Cpp::ExpectedSemicolonParenOrAssign),
              "Unexpected token. Was expecting to find \";\", \"(\" or \"=\".");
    EXPECT_EQ(Cpp::parseErrorMessage(Cpp::MissingTypeSpecifier), "Data declaration is missing a type specifier");
    EXPECT_EQ(Cpp::parseErrorMessage(Cpp::UnexpectedSemicolon), "An unexpected semicolon was found.");
    EXPECT_EQ(Cpp::parseErrorMessage(Cpp::UnexpectedSemicolon2), "An unexpected semicolon was found.");
    EXPECT_EQ(Cpp::parseErrorMessage(Cpp::StatementNotParsed), "The statement cannot be parsed.");
    EXPECT_EQ(Cpp::parseErrorMessage(Cpp::AccessLabelInBlock),
              "public: protected: private: labels are not allowed inside block statements.");
    EXPECT_EQ(Cpp::parseErrorMessage(Cpp::TemplateInBlock),
              "template declarations are not allowed inside block statements.");
    EXPECT_EQ(Cpp::parseErrorMessage(Cpp::NamespaceInBlock),
              "Namespace declarations are not allowed inside block statements.");
    EXPECT_EQ(Cpp::parseErrorMessage(Cpp::ExpectedControlKeyword),
              "Expected: if, else, for, do, while, try, catch, switch.");
    EXPECT_EQ(Cpp::parseErrorMessage(Cpp::ExpectedCloseParen), "Expected \")\". Possible unbalanced parentheses.");
    EXPECT_EQ(Cpp::parseErrorMessage(Cpp::ExpectedOpenParen), "Expected \"(\".");
    EXPECT_EQ(Cpp::parseErrorMessage(Cpp::ExpectedAccessSpecifier),
              "Expected one of \"public\", \"protected\" or \"private\".");
    EXPECT_EQ(Cpp::parseErrorMessage(Cpp::UnreadableRawString),
              "The raw string literal has no valid delimiter or is not closed.");
    EXPECT_EQ(Cpp::parseErrorMessage(Cpp::UnreadableTrigraph),
              "The trigraph would change the token it stands in; it cannot be formatted.");
    EXPECT_EQ(Cpp::parseErrorMessage(0), "Unknown error.");
    EXPECT_EQ(Cpp::parseErrorMessage(Cpp::UnreadableCharacter),
              "The character is no part of any C++ token; it cannot be formatted.");
    EXPECT_EQ(Cpp::parseErrorMessage(Cpp::UnreadableLiteral),
              "The character or string literal is empty or not closed on its line.");
    EXPECT_EQ(Cpp::parseErrorMessage(Cpp::StarAfterMemberAccess),
              "Unexpected token \"*\" after \".\" or \"->\": a member name was expected.");
    EXPECT_EQ(Cpp::parseErrorMessage(20), "Unknown error.");

    const Base::Diagnostic made = Cpp::makeParseError(3, Base::Position(4, 2), Cpp::ExpectedOpenParen);
    EXPECT_EQ(made, Base::Diagnostic(3, Base::Position(4, 2), 13, "Expected \"(\"."));
}

TEST(ParserHelpers, TextsAndTokenClasses)
{
    EXPECT_EQ(Cpp::removeWhiteSpace("# if\t0 \r\n\v\f"), "#if0");
    EXPECT_EQ(Cpp::trimWhiteSpace("  a b \n"), "a b");

    const auto token = [](int kind, const std::string& text) { return Trn::Token(kind, Base::Position(1, 1), Base::Position(1, 1), text); };
    EXPECT_TRUE(Cpp::isQualifiedNamePiece(token(Cpp::Identifier, "::Inner")));
    EXPECT_TRUE(Cpp::isQualifiedNamePiece(token(Cpp::Identifier, "A::")));
    EXPECT_TRUE(Cpp::isQualifiedNamePiece(token(Cpp::KwOperator, "::operator")));
    EXPECT_FALSE(Cpp::isQualifiedNamePiece(token(Cpp::Identifier, "A::B")));
    EXPECT_FALSE(Cpp::isQualifiedNamePiece(token(Cpp::Identifier, "::")));
    EXPECT_FALSE(Cpp::isQualifiedNamePiece(token(Cpp::StringLiteral, "\"::x\"")));

    for (int kind : {Cpp::KwChar, Cpp::KwWcharT, Cpp::KwBool, Cpp::KwShort, Cpp::KwInt, Cpp::KwLong})
        EXPECT_TRUE(Cpp::isIntegralTypeKeyword(kind)) << kind;
    for (int kind : {Cpp::KwFloat, Cpp::KwDouble, Cpp::KwVoid, Cpp::KwUnsigned})
        EXPECT_FALSE(Cpp::isIntegralTypeKeyword(kind)) << kind;
    for (int kind : {Cpp::KwConst, Cpp::KwMutable, Cpp::KwVolatile, Cpp::KwSigned, Cpp::KwUnsigned, Cpp::KwRegister,
                     Cpp::KwExtern})
        EXPECT_TRUE(Cpp::isDeclModifierKeyword(kind)) << kind;
    EXPECT_FALSE(Cpp::isDeclModifierKeyword(Cpp::KwStatic));

    const std::vector<Trn::Token> tokens = {token(Cpp::KwInt, "int"), token(Cpp::BlockComment, "/* c */"),
                                            token(Cpp::Directive, "#if X\n"), token(Cpp::Identifier, "x")};
    EXPECT_EQ(Cpp::joinTokenTexts(tokens), "int x");
}

// A qualified name that template arguments split into several tokens is
// found back to its first token.
TEST(ParserHelpers, FindQualifiedNameStart)
{
    struct Case
    {
        const char* text;
        int from;
        int expected;
    };
    const Case cases[] = {
        {"Outer<int>::Inner x", 5, 1},   // Outer < int > ::Inner
        {"A<B<C> >::D<E>::f", 12, 1},    // A < B < C > > ::D < E > ::f
        {"int X::f", 3, 3},              // not split: X::f is one piece
        {"int Outer<int>::Inner", 6, 2}, // stops at the type before it
        {"a < ::b", 3, 3},               // the '<' opens before the name
        {"x y", 2, 2},                   // not a qualified-name piece
    };
    for (const Case& c : cases)
    {
        LexedTokens tokens(c.text);
        int n = c.from;
        Cpp::findQualifiedNameStart(tokens.buffer, n);
        EXPECT_EQ(n, c.expected) << c.text;
    }
}

// Constructors and destructors have no return type: a macro on the line
// after such a head continues it. The constructors' name comes from the
// class head's text, its key, export macros, qualifiers and template
// arguments left out.
TEST(ParserHelpers, ConstructorNames)
{
    for (const char* name : {"~Basket", "Basket::Basket", "Basket::~Basket", "shop::Basket::Basket", "::Basket::Basket"})
        EXPECT_TRUE(Cpp::namesConstructorOrDestructor(name)) << name;
    for (const char* name : {"Basket", "Basket::add", "shop::Basket", "Basket::Basket::add", ""})
        EXPECT_FALSE(Cpp::namesConstructorOrDestructor(name)) << name;

    const std::pair<const char*, const char*> heads[] = {
        {"class Basket", "Basket"},
        {"class DLLEXPORT Basket", "Basket"},
        {"struct Holder < T , P >", "Holder"},
        {"class shop::Basket", "Basket"},
        {"ALIGNED16 ( class ) Vector3", "Vector3"},
    };
    for (const auto& [head, expected] : heads)
        EXPECT_EQ(Cpp::constructorNameOf(head), expected) << head;
}

// parse keeps the caller's diagnostics in front of its own (which come in
// the order of their positions, an enclosing statement's failure before
// what made it fail), replaces the root's children, and the same parser
// serves for several parses.
TEST(ParserFrame, ParseContract)
{
    Cpp::Parser parser;
    Cpp::RootNode root;
    Base::DiagnosticList diagnostics;
    diagnostics.push_back(Base::Diagnostic(2, Base::Position(9, 9), 0, "earlier"));

    std::istringstream first("int a; int b;");
    Cpp::Lexer firstLexer(first);
    parser.parse(firstLexer, root, diagnostics);
    EXPECT_EQ(root.childCount(), 2);

    std::istringstream second("class X { int a;");
    Cpp::Lexer secondLexer(second);
    parser.parse(secondLexer, root, diagnostics);
    EXPECT_EQ(root.childCount(), 0);
    EXPECT_EQ(TreeDump::dump(diagnostics), "0@9:9 earlier\n"
                                           "7@1:1 The statement cannot be parsed.\n"
                                           "1@1:16 Unexpected EOF found.\n");
    EXPECT_EQ(TreeDump::dump(parser.diagnostics()), TreeDump::dump(diagnostics));
}

// A parsed tree's nodes live in memory its root holds: a copy of the root,
// nodes removed from the tree, a node added after the parse and a second
// parse into the same root all leave every node intact (the sanitizers see
// any node used after its memory went).
TEST(ParserFrame, ParsedNodesLiveAsLongAsTheirRoot)
{
    const std::string text = "namespace N { class C { int f() { return 1; } }; }\nint a = 2;\n";
    Cpp::Parser parser;
    Base::DiagnosticList diagnostics;
    auto root = std::make_unique<Cpp::RootNode>();
    {
        Cpp::Lexer lexer(std::string_view(text), Cpp::Lexer::TokenTexts::Viewed);
        parser.parse(lexer, *root, diagnostics);
    }
    const std::string parsed = TreeDump::dump(*root);
    const Cpp::RootNode copy(*root);
    root->add(new Cpp::BlockNode());
    root->removeChildren(0, 1);
    {
        Cpp::Lexer lexer{std::string_view(text)};
        parser.parse(lexer, *root, diagnostics);
    }
    EXPECT_EQ(TreeDump::dump(*root), parsed);
    root.reset();
    EXPECT_EQ(TreeDump::dump(copy), parsed);
    EXPECT_TRUE(diagnostics.empty());
}

// Another lexer or root class ends the call with the standard bad cast.
// A member that fails is reported by its routine first and by the body
// that drops it afterwards; the list comes out in the order of the source
// all the same, one entry per problem.
TEST(ParserFrame, DiagnosticsComeInTheOrderOfTheSource)
{
    const TreeDump::Parsed parsed = TreeDump::parse("class Outer\n"
                                                    "{\n"
                                                    "    void f() throw int;\n"
                                                    "};\n"
                                                    "namespace Inner\n"
                                                    "{\n"
                                                    "    struct S { int x : 3, 4; };\n"
                                                    "}\n"
                                                    "class Open { int a;\n");
    EXPECT_EQ(parsed.diagnostics,
              "7@3:5 The statement cannot be parsed.\n"
              "0@3:20 Expected '(' as part of exception specification clause 'throw()'. Got: int\n"
              "7@7:16 The statement cannot be parsed.\n"
              "0@7:27 Bad looking bitfield. Expected an Identifier. Got: '4'.\n"
              "7@9:1 The statement cannot be parsed.\n"
              "1@9:19 Unexpected EOF found.\n");
}

TEST(ParserFrame, OnlyCppLexersAndRoots)
{
    class OtherLexer : public Trn::Lexer
    {
    public:
        explicit OtherLexer(std::istream& in) : Trn::Lexer(in) {}
        Trn::Token nextToken() override { return Trn::Token(Cpp::EndOfInput, Base::Position(), Base::Position()); }
        void print(std::ostream&) override {}
    };
    std::istringstream input("int a;");
    OtherLexer other(input);
    Cpp::Lexer lexer(input);
    Cpp::Parser parser;
    Cpp::RootNode root;
    Cpp::BlockNode block;
    Base::DiagnosticList diagnostics;
    EXPECT_THROW(parser.parse(other, root, diagnostics), std::bad_cast);
    EXPECT_THROW(parser.parse(lexer, block, diagnostics), std::bad_cast);
}

} // namespace
