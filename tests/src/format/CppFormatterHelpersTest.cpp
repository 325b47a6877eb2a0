#include "CppFormatterHelpers.h"

#include "Cpp_BlockNode.h"
#include "Cpp_ClassBodyNode.h"
#include "Cpp_ClassDeclNode.h"
#include "Cpp_ClassHeadNode.h"
#include "Cpp_ExprNode.h"
#include "Cpp_PreprocDirectiveNode.h"
#include "Cpp_TokenKind.h"
#include "WhiteSpaceValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

TEST(FormatterHelpers, LookupOffsetGivesOneForAnUnmeasuredNode)
{
    Cpp::ExprNode measured("a", Base::Position(1, 1), Base::Position(1, 1));
    Cpp::ExprNode other("b", Base::Position(2, 1), Base::Position(2, 1));
    const std::map<const Cpp::SyntaxNode*, int> offsets{{&measured, 8}};
    EXPECT_EQ(lookupOffset(offsets, &measured), 8);
    EXPECT_EQ(lookupOffset(offsets, &other), 1);
    EXPECT_EQ(lookupOffset({}, nullptr), 1);
}

TEST(FormatterHelpers, SplitParenthesized)
{
    std::string text = "if ( a ) x";
    std::string head;
    std::string tail;
    splitParenthesized(text, head, tail);
    EXPECT_EQ(text, " a ");
    EXPECT_EQ(head, "if (");
    EXPECT_EQ(tail, ") x");

    std::string nested = "(f(a), (b))";
    splitParenthesized(nested, head, tail);
    EXPECT_EQ(nested, "f(a), (b)");
    EXPECT_EQ(head, "(");
    EXPECT_EQ(tail, ")");

    for (std::string unchanged : {"if ( a", "a ) b", ""})
    {
        const std::string before = unchanged;
        head = "h";
        tail = "t";
        splitParenthesized(unchanged, head, tail);
        EXPECT_EQ(unchanged, before);
        EXPECT_EQ(head, "h");
        EXPECT_EQ(tail, "t");
    }

    // A ')' before the '(' leaves nothing between them.
    std::string reversed = ") x (";
    splitParenthesized(reversed, head, tail);
    EXPECT_EQ(reversed, "");
}

TEST(FormatterHelpers, SplitTrailingDeclaratorMarks)
{
    struct Case
    {
        const char* text;
        const char* head;
        const char* tail;
    };
    const Case cases[] = {
        // A one-letter type keeps its letter; marks alone are all tail.
        {"char **", "char", " **"}, {"**", "", "**"},     {"*p", "*p", ""},       {"int &", "int", " &"},
        {"int", "int", ""},         {"x*", "x", "*"},     {"a", "a", ""},         {"", "", ""},         {" *", "", " *"},
        {"T * & ", "T", " * & "},   {"const T*", "const T", "*"},
    };
    for (const Case& c : cases)
    {
        std::string head = "?";
        std::string tail = "?";
        splitTrailingDeclaratorMarks(c.text, head, tail);
        EXPECT_EQ(head, c.head) << c.text;
        EXPECT_EQ(tail, c.tail) << c.text;
    }
}

TEST(FormatterHelpers, StartsWithParen)
{
    EXPECT_TRUE(startsWithParen("(a)"));
    EXPECT_TRUE(startsWithParen(" \n\t(a)"));
    EXPECT_FALSE(startsWithParen("= (a)"));
    EXPECT_FALSE(startsWithParen(""));
    EXPECT_FALSE(startsWithParen("   "));
}

TEST(FormatterHelpers, RespaceBracketed)
{
    struct Case
    {
        const char* text;
        WhiteSpaceValue afterOpen;
        WhiteSpaceValue beforeClose;
        const char* result;
    };
    const Case cases[] = {
        {"( *pf )", NO_SPACE_WS, NO_SPACE_WS, "(*pf)"},
        {"(*pf)", SPACE_WS, SPACE_WS, "( *pf )"},
        {"( *pf )", EMPTY_WS, NO_SPACE_WS, "( *pf)"},
        {"( *pf )", NO_SPACE_WS, EMPTY_WS, "(*pf )"},
        {"(  )", NO_SPACE_WS, NO_SPACE_WS, "()"},
        {"()", SPACE_WS, SPACE_WS, "( )"},
        {"(", SPACE_WS, SPACE_WS, "("},
    };
    for (const Case& c : cases)
    {
        std::string text = c.text;
        respaceBracketed(text, c.afterOpen, c.beforeClose);
        EXPECT_EQ(text, c.result) << c.text;
    }
}

TEST(FormatterHelpers, ClassBodyEndsDeclaration)
{
    auto declaration = [](bool braced, bool member, const Base::Position& end) {
        auto* body = braced ? new Cpp::ClassBodyNode(Base::Position(1, 9), Base::Position(1, 20)) : new Cpp::ClassBodyNode();
        if (member)
            body->add(new Cpp::ExprNode("int x;", Base::Position(1, 11), Base::Position(1, 16)));
        Cpp::ClassDeclNode node(new Cpp::ClassHeadNode(nullptr, nullptr), body);
        node.setEnd(end);
        return classBodyEndsDecl(node);
    };
    EXPECT_TRUE(declaration(true, true, Base::Position(1, 20)));
    // Declarators after the brace.
    EXPECT_FALSE(declaration(true, true, Base::Position(1, 23)));
    EXPECT_FALSE(declaration(true, false, Base::Position(1, 20)));
    EXPECT_FALSE(declaration(false, true, Base::Position(1, 16)));
    Cpp::ClassDeclNode forward(new Cpp::ClassHeadNode(nullptr, nullptr), nullptr);
    EXPECT_FALSE(classBodyEndsDecl(forward));
}

TEST(FormatterHelpers, StartsWithDirective)
{
    Cpp::PreprocDirectiveNode directive("#if A\n", Base::Position(2, 1), Base::Position(3, 0));
    EXPECT_TRUE(startsWithDirective(&directive));
    EXPECT_FALSE(startsWithDirective(nullptr));

    Cpp::BlockNode unbraced;
    unbraced.add(new Cpp::PreprocDirectiveNode("#if A\n", Base::Position(2, 1), Base::Position(3, 0)));
    EXPECT_TRUE(startsWithDirective(&unbraced));

    Cpp::BlockNode braced(Base::Position(1, 1), Base::Position(5, 1));
    braced.add(new Cpp::PreprocDirectiveNode("#if A\n", Base::Position(2, 1), Base::Position(3, 0)));
    EXPECT_FALSE(startsWithDirective(&braced));

    Cpp::BlockNode statement;
    statement.add(new Cpp::ExprNode("x;", Base::Position(2, 1), Base::Position(2, 2)));
    EXPECT_FALSE(startsWithDirective(&statement));
}

TEST(FormatterHelpers, TokensAtDepthZero)
{
    using Offsets = std::vector<std::string::size_type>;
    const auto semicolonsAt = [](const std::string& text) { return tokensAtDepthZero(text, Cpp::Semicolon); };
    EXPECT_EQ(semicolonsAt("int i = 0; i < n; ++i"), (Offsets{9, 16}));
    EXPECT_EQ(semicolonsAt(";;"), (Offsets{0, 1}));
    // Semicolons in literals, comments and nested brackets are not clause
    // ends.
    EXPECT_EQ(semicolonsAt("p = \";\"; *p != ';'; /* ; */ ++p"), (Offsets{7, 18}));
    EXPECT_EQ(semicolonsAt("a = f([]{ x; y; }); b;\n // ;\n c"), (Offsets{18, 21}));
    // Offsets count across lines.
    EXPECT_EQ(semicolonsAt("a;\n\tb;\nc"), (Offsets{1, 5}));
    EXPECT_TRUE(semicolonsAt("auto x : xs").empty());
    EXPECT_TRUE(semicolonsAt("").empty());
    // Other kinds alike; "==" and "+=" are tokens of their own.
    EXPECT_EQ(tokensAtDepthZero("p, f(a, b), q[1, 2], *r", Cpp::Comma), (Offsets{1, 10, 19}));
    EXPECT_EQ(tokensAtDepthZero("a == b += c = d", Cpp::Assign), (Offsets{12}));
    // In a declaration's names template arguments nest too.
    EXPECT_EQ(tokensAtDepthZero("T<int, A<B, C>> p, q", Cpp::Comma, true), (Offsets{17}));
    EXPECT_EQ(tokensAtDepthZero("T<int, int> p", Cpp::Comma), (Offsets{5}));
}

TEST(FormatterHelpers, FirstTokenAtDepthZeroIsTheFirstTheFullScansFind)
{
    const std::vector<std::string> texts{"int i = 0; i < n; ++i", "auto x : xs", "a = f([]{ x; y; }); b: c",
                                         "p = \";\"; *p != ':'; /* = */ q = 1", "T<int, int> a : b = c", "",
                                         "x\r\n= y;", "f(a = 1, b : 2)"};
    for (const std::string& text : texts)
    {
        for (const std::initializer_list<int>& kinds :
             {std::initializer_list<int>{Cpp::Semicolon}, std::initializer_list<int>{Cpp::Assign, Cpp::Colon}})
        {
            std::string::size_type expected = std::string::npos;
            for (const int kind : kinds)
            {
                const std::vector<std::string::size_type> all = tokensAtDepthZero(text, kind);
                if (!all.empty())
                    expected = std::min(expected, all.front());
            }
            EXPECT_EQ(firstTokenAtDepthZero(text, kinds), expected) << text;
        }
    }
}

TEST(FormatterHelpers, TokensAtDepthZeroFoundWithoutTheLexerAreThoseTheLexerFinds)
{
    // Texts without literals, comments, directives, splices or CRs are
    // walked character by character where the characters around each
    // '=' and ':' tell its token; a comment after one sends the same text
    // through the lexer without moving a token.
    const std::vector<std::string> texts{"int i = 0; i < n; ++i",
                                         ";;",
                                         "a = f([]{ x; y; }); b;\n\t c",
                                         "p, f(a, b), q[1, 2], *r",
                                         "x; ); y; (; z",
                                         "std::map<K, V>::iterator it=m.begin(), e",
                                         "a == b; c = d",
                                         "a += b; c = d",
                                         "a != b; c = d",
                                         "a <= b; c = d",
                                         "a >= b; c = d",
                                         "a >>= b; c = d",
                                         "a <=> b; c = d",
                                         "a &&= b; c = d",
                                         "a === b; c = d",
                                         "std::size_t i : v; c ? d : e",
                                         "::g = h; i : j",
                                         "A:: :b; c = d",
                                         "a:::b = c; d : e",
                                         "operator==(x); operator=(y) = z",
                                         "=; :; ==; ::",
                                         "a;\n\tb = c;\nd : e",
                                         "\xc3\xa9 = x; y",
                                         ""};
    for (const std::string& text : texts)
    {
        const std::string lexed = text + " // ;,=:";
        for (const int kind : {Cpp::Semicolon, Cpp::Comma, Cpp::Assign, Cpp::Colon})
            EXPECT_EQ(tokensAtDepthZero(text, kind), tokensAtDepthZero(lexed, kind)) << text << " / " << kind;
        const auto sameFirst = [&text, &lexed](std::initializer_list<int> kinds) {
            EXPECT_EQ(firstTokenAtDepthZero(text, kinds), firstTokenAtDepthZero(lexed, kinds)) << text;
        };
        sameFirst({Cpp::Semicolon});
        sameFirst({Cpp::Comma, Cpp::Semicolon});
        sameFirst({Cpp::Assign, Cpp::Colon});
        sameFirst({Cpp::Semicolon, Cpp::Assign, Cpp::Colon});
    }
}

TEST(FormatterHelpers, WithSpacedParameterName)
{
    const struct
    {
        const char* parameter;
        const char* spaced;
    } cases[] = {
        {"int x", "int  x"},
        {"int  x = 3", "int  x = 3"},
        {"std::vector<int> v", "std::vector<int>  v"},
        {"T<A<B>>v", "T<A<B>>  v"},
        {"unsigned long n[4]", "unsigned long  n[4]"},
        {"unsigned\r\nlong n", "unsigned\r\nlong  n"},
        // Nothing to space: no type before the name, no name, a '*' or a
        // comment before it, a name inside parentheses.
        {"x", "x"},
        {"int", "int"},
        {"const char* p", "const char* p"},
        {"int /* c */ x", "int /* c */ x"},
        {"int (*f)(int a)", "int (*f)(int a)"},
        // A qualified name ends a type: after template arguments the lexer
        // reads "::type" as a name of its own.
        {"typename A<T>::type* = 0", "typename A<T>::type* = 0"},
        {"A<T>::type", "A<T>::type"},
        {"B<C<T>>::type[3]", "B<C<T>>::type[3]"},
        {"const std::string", "const std::string"},
        {"typename A<T>::type v", "typename A<T>::type  v"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withSpacedParameterName(c.parameter, "  "), c.spaced) << c.parameter;

    // A text whose every white-space run already is the value comes back
    // unchanged without being lexed; one run that differs, a '>' that may
    // touch the name, a line splice or a byte outside printable ASCII sends
    // it through the lexing path. Each answer is that path's.
    const struct
    {
        const char* parameter;
        const char* whiteSpace;
        const char* spaced;
    } fastCases[] = {
        {"int x", " ", "int x"},
        {"const std::string& s", " ", "const std::string& s"},
        {"int x = a  +  b", "  ", "int  x = a  +  b"},
        {"int  x = a  +  b", "  ", "int  x = a  +  b"},
        {"int x = f(\"a  b\")", " ", "int x = f(\"a  b\")"},
        {"unsigned long", " ", "unsigned long"},
        {"int\tx", "\t", "int\tx"},
        {"int  x", " ", "int x"},
        {"int\tx", " ", "int x"},
        {"Map<K>x", " ", "Map<K> x"},
        {"int \\\n x", " ", "int x"},
        // A type's word and the name never run together.
        {"int x", "", "int x"},
        {"Map<K> x", "", "Map<K>x"},
        {"T\xc3\xa9 x", "  ", "T\xc3\xa9  x"},
    };
    for (const auto& c : fastCases)
        EXPECT_EQ(withSpacedParameterName(c.parameter, c.whiteSpace), c.spaced) << c.parameter;
}

TEST(FormatterHelpers, DeclaresWithInitializer)
{
    const char* const declarations[] = {
        "Node* next = advance()", "Node * next = advance()", "const Entry& e = first()",
        "Head *p = dynamic_cast<Head*>(&b)", "int n = count()", "unsigned n = 0",
        "Table<int, Row>::iterator it = begin()", "Entry const* e = find(k)",
    };
    for (const char* text : declarations)
        EXPECT_TRUE(declaresWithInitializer(text)) << text;
    const char* const others[] = {
        "n = count()", "*p = c", "p->next = q", "a.b = c", "a[i] = b", "x == y", "f(a = b)", "(c = get()) != 0",
        "ready",
    };
    for (const char* text : others)
        EXPECT_FALSE(declaresWithInitializer(text)) << text;
}

TEST(FormatterHelpers, ColumnOfFirstChar)
{
    EXPECT_EQ(columnOfFirstChar("  x", 3, 4), 5);
    EXPECT_EQ(columnOfFirstChar("  \n\t x", -1, 4), 5);
    EXPECT_EQ(columnOfFirstChar("  x", -1, 4), -1);
    EXPECT_EQ(columnOfFirstChar(" \n ", 0, 4), -1);
}

// The block comments that end the text on its last line lead the code
// written after it; anything else after them, or a TAB, gives no width.
TEST(FormatterHelpers, LeadingCommentWidth)
{
    EXPECT_EQ(leadingCommentWidth(": /* first */ "), 12);
    EXPECT_EQ(leadingCommentWidth("(/* a */ /* b */"), 15);
    EXPECT_EQ(leadingCommentWidth("// why\n    /* c */ "), 8);
    EXPECT_EQ(leadingCommentWidth("/* a /* b */ "), 13);
    EXPECT_EQ(leadingCommentWidth(" /* a */ : "), 0);
    EXPECT_EQ(leadingCommentWidth("/* a\n   b */ "), 0);
    EXPECT_EQ(leadingCommentWidth("/* a */\t"), 0);
    EXPECT_EQ(leadingCommentWidth(": "), 0);
    EXPECT_EQ(leadingCommentWidth(""), 0);
}

TEST(FormatterHelpers, OpenArgumentColumnsAndParenBalance)
{
    // From column 4: the first argument of each call still open, outermost
    // first; a '(' that ends its line, or that a comment follows, gives the
    // column for arguments on lines of their own. Brackets in literals and
    // comments do not count; a TAB reaches its tab stop.
    EXPECT_EQ(openArgumentColumns("g(a,", 4, 4, 8), (std::vector<int>{6}));
    EXPECT_EQ(openArgumentColumns("outer(inner(p,", 4, 4, 8), (std::vector<int>{10, 16}));
    EXPECT_EQ(openArgumentColumns("x = f(a) + g(\n      b, \"(\" /* ( */", 0, 4, 8), (std::vector<int>{8}));
    EXPECT_EQ(openArgumentColumns("outer(p, inner( // why", 4, 4, 8), (std::vector<int>{10, 8}));
    EXPECT_EQ(openArgumentColumns("\tg(a,", 0, 4, 8), (std::vector<int>{6}));
    EXPECT_TRUE(openArgumentColumns("g(a, b);", 4, 4, 8).empty());
    EXPECT_TRUE(openArgumentColumns("x = y +", 4, 4, 8).empty());
    // A text that ends in a run of literals stacked on lines of their own
    // goes on under the run's first literal, a comment after the last one
    // aside; a literal after code on its line or before other code starts
    // no run.
    EXPECT_EQ(openArgumentColumns("g(a,\n   \"b\"\n   \"c\" // d", 4, 4, 8), (std::vector<int>{3}));
    EXPECT_EQ(openArgumentColumns("outer(p, inner(q,\n  \"b\" \"c\"", 0, 4, 8), (std::vector<int>{6, 2}));
    EXPECT_EQ(openArgumentColumns("g(\"a\" + b,", 4, 4, 8), (std::vector<int>{6}));

    const ParenBalance closing = parenBalance("q), h(r, \")\" // )\n");
    EXPECT_EQ(closing.closedBefore, 1);
    EXPECT_EQ(closing.leftOpen, 1);
    const ParenBalance none = parenBalance("");
    EXPECT_EQ(none.closedBefore, 0);
    EXPECT_EQ(none.leftOpen, 0);
}

TEST(FormatterHelpers, ShiftLaterLinesLeft)
{
    EXPECT_EQ(shiftLaterLinesLeft("f(a,\n      b)", 4, 4), "f(a,\n  b)");
    EXPECT_EQ(shiftLaterLinesLeft("f(a,\n\t\tb)", 4, 4), "f(a,\n    b)");
    // A line less indented than the shift loses all of its indentation.
    EXPECT_EQ(shiftLaterLinesLeft("a\n  b\n\n", 4, 4), "a\nb\n\n");
    // A comment's lines move with the code (their indentation is layout);
    // those inside a continued literal stay as they are.
    EXPECT_EQ(shiftLaterLinesLeft("a /* x\n      y */\n      z", 4, 4), "a /* x\n  y */\n  z");
    EXPECT_EQ(shiftLaterLinesLeft("\"ab\\\n      cd\"\n    e // c\n    f", 2, 4),
              "\"ab\\\n      cd\"\n  e // c\n  f");
    EXPECT_EQ(shiftLaterLinesLeft("a\n  b", 0, 4), "a\n  b");
}

TEST(FormatterHelpers, BlockCommentLaterLines)
{
    // Only the lines a block comment goes on over; a "/*" inside a "//"
    // comment or a string opens nothing.
    EXPECT_EQ(blockCommentLaterLines("a /* x\n  y\n z */ b\nc"), (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(blockCommentLaterLines("a // /* x\nb \"/*\"\nc"), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(blockCommentLaterLines("a /* x */\n"), (std::vector<bool>{false, false}));
}

TEST(FormatterHelpers, MoveLaterLines)
{
    struct Case
    {
        std::string text;
        int columns;
        int anchor;
        int leftmost;
        std::string expected;
    };
    const Case cases[] = {
        {"f(a,\n      b)", 3, 0, 4, "f(a,\n         b)"},       // deeper than leftmost: moves right
        {"f(a,\n      b)", -4, 0, 4, "f(a,\n    b)"},           // never left of leftmost
        {"f(a,\n    b)", -2, 0, 4, "f(a,\n    b)"},             // at leftmost: stays
        {"f(a,\n\t\tb)", 1, 0, 4, "f(a,\n         b)"},        // TABs counted to the tab stop
        {"f(a, /* x\n        y */\n      b)", -2, 0, 0, "f(a, /* x\n      y */\n    b)"},
        {"\"ab\\\n      cd\"\n      e", 2, 0, 0, "\"ab\\\n      cd\"\n        e"},
        // A backslash that ends a line inside a block comment is comment
        // text: the next line moves with the comment. In code it splices.
        {"f(a, /* x \\\n        y */\n      b)", -2, 0, 0, "f(a, /* x \\\n      y */\n    b)"},
        {"f(a, \\\n        b)", -2, 0, 0, "f(a, \\\n        b)"},
        // A line that holds a splice alone moves as a token's line does; the
        // line it carries on stays, and so does such a line inside a literal
        // that a splice continues.
        {"x = {\n      \\\n      };", -2, 0, 0, "x = {\n    \\\n      };"},
        {"f(a,\n      \\ \n  b)", 2, 0, 0, "f(a,\n        \\ \n  b)"},
        {"\"ab\\\n  \\\n  cd\"", 2, 0, 0, "\"ab\\\n  \\\n  cd\""},
        {"a\n      b", 0, 0, 0, "a\n      b"},
        // Left of the anchor a line lines up with something before the
        // text and stays; at the anchor or right of it, it moves.
        {"+ f(a,\n          b),\n  c", -2, 4, 0, "+ f(a,\n        b),\n  c"},
        {"+ f(a,\n    b)", -2, 4, 0, "+ f(a,\n  b)"},
        // Without a leftmost column a line at column 0 moves too, and none
        // goes left of it.
        {"x =\n1 +\n  2;", 4, 0, -1, "x =\n    1 +\n      2;"},
        {"x =\n  1 +\n 2;", -2, 0, -1, "x =\n1 +\n2;"},
        // A block comment's later lines move as its opening line does,
        // whatever their own columns: its text keeps its shape.
        {"a\n    /*\n  + b\n        (c)\n    */;", -2, 4, 0, "a\n  /*\n+ b\n      (c)\n  */;"},
        {"a\n  /*\n      + b\n        (c)\n    */;", -2, 4, 0, "a\n  /*\n      + b\n        (c)\n    */;"},
        {"f(x, /* a\n  b\n      c */ y)", 3, 4, 0, "f(x, /* a\n     b\n         c */ y)"},
        {"f(x, /* a\n  b\n      c */ y)", -4, 4, 2, "f(x, /* a\n  b\n  c */ y)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(moveLaterLines(c.text, c.columns, c.anchor, c.leftmost, 4), c.expected) << c.text;
}

// Each later branch moves as a whole, its first line to the column given;
// preprocessor lines stay.
TEST(FormatterHelpers, PlaceBranchLines)
{
    struct Case
    {
        const char* name;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"a branch left of the column", "\n#else\n\"/\";\n#endif", "\n#else\n        \"/\";\n#endif"},
        {"a branch right of it, over lines", "\n#else\n            f(a,\n              b);\n#endif",
         "\n#else\n        f(a,\n          b);\n#endif"},
        {"each branch of a chain on its own", "\n#elif B\n  2;\n#else\n\t3;\n#endif",
         "\n#elif B\n        2;\n#else\n        3;\n#endif"},
        {"a nested conditional's lines stay", "\n#else\n#  if B\n  2;\n#  endif\n#endif",
         "\n#else\n#  if B\n        2;\n#  endif\n#endif"},
        {"a comment leads its branch", "\n#else\n  // two\n  2;\n#endif", "\n#else\n        // two\n        2;\n#endif"},
        {"an empty branch", "\n#else\n#endif", "\n#else\n#endif"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeBranchLines(c.text, 8, 4), c.expected) << c.name;
}

TEST(FormatterHelpers, IndentAfterLastDirective)
{
    EXPECT_EQ(indentAfterLastDirective("\n#ifdef W\n    \"a\";", 4), 4);
    EXPECT_EQ(indentAfterLastDirective("f(\n#if A\n  1,\n#endif\n\t2);", 4), 4);
    EXPECT_EQ(indentAfterLastDirective("f(1,\n  2);", 4), -1);
    EXPECT_EQ(indentAfterLastDirective("1\n#endif\n", 4), -1);
}
