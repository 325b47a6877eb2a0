#include "Cpp_TokenKind.h"
#include "IndentSettings.h"
#include "Pellam_OIndentStream.h"
#include "Pellam_WhiteSpaceMode.h"
#include "Pellam_WriteText.h"
#include "Vantle_CppExprFormatter.h"
#include "VantleConstants.h"
#include "WhiteSpaceValue.h"
#include "support/SchemeFragment.h"
#include "support/TokenInvariant.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

using Vantle::CppExprFormatter;

namespace {

// Where a formatted text goes: a line that already holds column characters,
// under indent, tab size 4, white space written as it comes.
IndentSettings at(int column, const std::string& indent = "")
{
    return IndentSettings(indent, false, 0, 4, 1, column);
}

struct FormatCase
{
    std::string text;
    std::string expected;
};

// Formats each case's text with format (or formatAsType with typeNameWs when
// asType) at column 0 and checks the result and that the tokens are kept.
void expectFormats(CppExprFormatter& formatter, const std::vector<FormatCase>& cases, bool asType = false,
                   const WhiteSpaceValue& typeNameWs = SPACE_WS)
{
    for (const FormatCase& c : cases)
    {
        const std::string result =
            asType ? formatter.formatAsType(c.text, at(0), typeNameWs) : formatter.format(c.text, at(0));
        EXPECT_EQ(result, c.expected) << "text: \"" << c.text << '"';
        EXPECT_TRUE(sameTokens(c.text, result));
    }
}

// Formats c's text with format at like and checks the result, that the
// tokens are kept and that formatting the result again changes nothing.
void expectFormatsStably(CppExprFormatter& formatter, const FormatCase& c, const IndentSettings& like)
{
    const std::string result = formatter.format(c.text, like);
    EXPECT_EQ(result, c.expected) << "text: \"" << c.text << '"';
    EXPECT_TRUE(sameTokens(c.text, result)) << "text: \"" << c.text << '"';
    EXPECT_EQ(formatter.format(result, like), result) << "text: \"" << c.text << '"';
}

} // namespace

TEST(CppExprFormatter, SpacesOperatorsAndKeepsUnaryOperatorsWithTheirOperands)
{
    CppExprFormatter formatter(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " ")}));
    expectFormats(formatter, {
                                 {"a+b*c", "a + b * c"},
                                 {"x=-y", "x = -y"},
                                 {"*p", "*p"},
                                 {"a- -b", "a - -b"},
                                 {"=5", "= 5"},
                                 {"= -5", "= -5"},
                                 {"x = ~y", "x = ~y"},
                                 {", *p", ", *p"},
                                 {", -x", ", -x"},
                                 {"f(a,*p)", "f(a, *p)"},
                                 {"a ? -c : d", "a ? -c : d"},
                                 {"a?b:c", "a ? b : c"},
                                 {"return -x", "return -x"},
                                 {"throw *p", "throw *p"},
                                 {"x+=y<<2", "x += y << 2"},
                                 {"a&&!b||c", "a && !b || c"},
                                 {"i++ - j", "i++ - j"},
                                 {"p->q.r*2", "p->q.r * 2"},
                                 {"", ""},
                             });
}

TEST(CppExprFormatter, LeavesOperatorsAloneWithoutTheKey)
{
    CppExprFormatter formatter(schemeOf({}));
    expectFormats(formatter, {
                                 {"a+b  *c", "a+b  *c"},
                                 {"f( a ,b )[ i ]", "f( a ,b )[ i ]"},
                                 {"x = static_cast< int >( y )", "x = static_cast< int >( y )"},
                                 {"a < b && c>d", "a < b && c>d"},
                                 // Only empty brace and angle pairs lose their blanks.
                                 {"= { }", "= {}"},
                                 {"f< >()", "f<>()"},
                             });
}

TEST(CppExprFormatter, NeverRunsTwoTokensTogether)
{
    // Operator spacing set to nothing: tokens that would join keep a blank.
    CppExprFormatter formatter(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, "")}));
    expectFormats(formatter, {
                                 {"a - b", "a-b"},
                                 {"a - -b", "a- -b"},
                                 {"a + +b", "a+ +b"},
                                 {"a / *p", "a/ *p"},
                                 {"a & &b", "a& &b"},
                                 {"a < <b", "a< <b"},
                             });
}

TEST(CppExprFormatter, SpacesCallsAndBracketedGroups)
{
    CppExprFormatter formatter(schemeOf({ws(WS_AFTER_EXPR_OPEN_PAREN, ""), ws(WS_BEFORE_EXPR_CLOSE_PAREN, ""),
                                         ws(WS_BETWEEN_FN_CALL_ARGS, " "), ws(WS_AFTER_LBRACKET, " "),
                                         ws(WS_BEFORE_RBRACKET, " ")}));
    expectFormats(formatter, {
                                 {"f( a,b )", "f(a, b)"},
                                 {"f( )", "f()"},
                                 {"f(g( x,y ),z)", "f(g(x, y), z)"},
                                 {"(a+b)*c", "(a+b)*c"},
                                 {"a[i]", "a[ i ]"},
                                 {"a[ ]", "a[]"},
                                 {"sizeof( x )", "sizeof(x)"},
                                 {"throw( e )", "throw(e)"},
                                 // A group that the text does not close.
                                 {"f( a, (b", "f(a, (b"},
                             });

    CppExprFormatter namesApart(schemeOf({ws(WS_AFTER_FN_CALL_NAME, " ")}));
    expectFormats(namesApart, {{"f(x)+g  (y)", "f (x)+g (y)"}});
}

// The rest of a statement that a preprocessor line cut short inside
// parentheses is laid out as their inside: its arguments are spaced as a
// call's, and a ")" that closes one of them as the group's close.
TEST(CppExprFormatter, LaysOutTheRestOfAStatementAsTheInsideOfTheGroupsOpenBeforeIt)
{
    CppExprFormatter formatter(schemeOf({ws(WS_AFTER_EXPR_OPEN_PAREN, " "), ws(WS_BEFORE_EXPR_CLOSE_PAREN, " "),
                                         ws(WS_BEFORE_FN_CALL_COMMA, ""), ws(WS_BETWEEN_FN_CALL_ARGS, " ")}));
    struct InsideCase
    {
        std::string text;
        int openGroups;
        std::string expected;
        // The kind of the code token before the preprocessor line.
        int kindBefore = Cpp::EndOfInput;
    };
    const InsideCase cases[] = {
        {"\"c\" ,code);", 1, "\"c\", code );"},
        {"height);", 1, "height );"},
        {"c), d);", 2, "c ), d );"},
        {"c), d", 2, "c ), d"},
        // Still inside: no blank after a last ",", where the line ends.
        {", b ,c,", 1, ", b, c,"},
        {"b)), c", 1, "b )), c"},
        // Nothing before the ")", which starts its line.
        {");", 1, ");"},
        // Without a group open before it a ")" is copied as it stands.
        {"height );", 0, "height );"},
        {"c ,d", 0, "c ,d"},
        // A literal that goes on a run of literals before the line ends its
        // argument as the run does: the line break after it stays; a lone
        // literal, or one that the line does not end, takes none.
        {"\"c\",\n  code);", 1, "\"c\",\ncode );", Cpp::StringLiteral},
        {"\"c\",\n  code);", 1, "\"c\", code );"},
        {"\"c\",\n  code);", 1, "\"c\", code );", Cpp::Comma},
        {"\"c\", code);", 1, "\"c\", code );", Cpp::StringLiteral},
        // Only a literal that starts the text goes on the run.
        {"c), \"d\",\n  e);", 2, "c ), \"d\", e );", Cpp::StringLiteral},
    };
    for (const InsideCase& c : cases)
    {
        const std::string result = formatter.formatInsideGroups(c.text, at(0), c.openGroups, c.kindBefore);
        EXPECT_EQ(result, c.expected) << "text: \"" << c.text << "\", open: " << c.openGroups
                                      << ", before: " << c.kindBefore;
        EXPECT_TRUE(sameTokens(c.text, result));
    }
}

TEST(CppExprFormatter, AlignsCallArgumentsUnderTheFirst)
{
    CppExprFormatter formatter(schemeOf({flag(ALIGN_FN_CALL_ARGS_LEFT, true)}));
    const std::string text = "x = foo(alpha, beta,\n   gamma(1))";
    const std::string result = formatter.format(text, at(4, "    "));
    EXPECT_EQ(result, "x = foo(alpha,\n            beta,\n            gamma(1))");
    EXPECT_TRUE(sameTokens(text, result));

    // Nested calls: the inner arguments stand under their own first one,
    // also where the outer call moves the inner one, or a comment ends a
    // line among them.
    const FormatCase nested[] = {
        {"printf(\"%d\", max(a, b))", "printf(\"%d\",\n           max(a,\n               b))"},
        {"foo(alpha, bar(beta, gamma(1, 2)), delta)",
         "foo(alpha,\n        bar(beta,\n            gamma(1,\n                  2)),\n        delta)"},
        {"outer(inner(a, // note\n b), c)", "outer(inner(a, // note\n                b),\n          c)"},
    };
    for (const FormatCase& c : nested)
        expectFormatsStably(formatter, c, at(4, "    "));

    // A scheme that spaces the arguments itself wins.
    CppExprFormatter spaced(schemeOf({flag(ALIGN_FN_CALL_ARGS_LEFT, true), ws(WS_BETWEEN_FN_CALL_ARGS, " ")}));
    expectFormats(spaced, {{"foo(a,b)", "foo(a, b)"}});
}

TEST(CppExprFormatter, StartsAnArgumentThatAMacrosNameWithoutCommaPartsFromTheOneBefore)
{
    // A macro's name for arguments and their commas ("CODEC_ARGS" for
    // "codecs, methods,") stands beside an argument: the line break between
    // them stays, and the argument after it starts under the first one,
    // wherever the text had it; the arguments that a comma parts are joined
    // as ever.
    CppExprFormatter formatter(schemeOf({ws(WS_BETWEEN_FN_CALL_ARGS, " "), ws(WS_AFTER_EXPR_OPEN_PAREN, "")}));
    expectFormats(formatter, {
                                 {"f(\n    ARGS\n    a,\n    b\n    MORE_ARGS)", "f(ARGS\n  a, b\n  MORE_ARGS)"},
                                 {"f(a\nMORE_ARGS)", "f(a\n  MORE_ARGS)"},
                                 {"x = decode(ARGS\n    count,\n           size)", "x = decode(ARGS\n           count, size)"},
                                 {"f(a[1]\n  MORE_ARGS, b)", "f(a[1]\n  MORE_ARGS, b)"},
                                 {"f(x, g(a\n  B))", "f(x, g(a\n       B))"},
                             });
    // Not so where no macro's name parts them, or the name goes on a string
    // or follows what may be a cast, nor in a cast's type or a type's
    // parameters, where a type's name and a declared one stand side by
    // side: the line is no element's, and goes where the stream puts a line
    // it is handed (here, at its indent).
    expectFormats(formatter, {
                                 {"f(T(\"a\")\n     T(\"b\"))", "f(T(\"a\")\nT(\"b\"))"},
                                 {"f(\"%\" PRIu64\n  \"\\n\", n)", "f(\"%\" PRIu64\n\"\\n\", n)"},
                                 {"f((DWORD)\n      value, b)", "f((DWORD)\nvalue, b)"},
                                 {"f(a\n    (b))", "f(a\n(b))"},
                                 {"(Foo\n Bar*)p", "(Foo\nBar*)p"},
                             });
    expectFormats(formatter, {{"void (*fp)(Type\n    name)", "void (*fp)(Type\nname)"}}, true);
}

TEST(CppExprFormatter, JoinsAnOperandToTheOperatorBeforeItAcrossALineBreak)
{
    // Where the scheme spaces operators, a line break after "new",
    // "delete" or a prefix operator goes as one after a binary operator
    // does; a comment there keeps its line.
    CppExprFormatter spaced(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " ")}));
    expectFormats(spaced, {
                              {"p = new\n    Foo(a, b)", "p = new Foo(a, b)"},
                              {"f(a, new\n      Foo(b))", "f(a, new Foo(b))"},
                              {"delete\n    p", "delete p"},
                              {"q = -\n    1", "q = -1"},
                              {"f(a, !\n   ok)", "f(a, !ok)"},
                              {"p = new // why\n    Foo", "p = new // why\nFoo"},
                          });
    // A scheme that leaves operators as they stand leaves those breaks too.
    CppExprFormatter unspaced(schemeOf({}));
    expectFormats(unspaced, {{"p = new\nFoo(a, b)", "p = new\nFoo(a, b)"}, {"q = -\n1", "q = -\n1"}});
}

TEST(CppExprFormatter, JoinsATemplateArgumentListToItsNameAcrossALineBreak)
{
    // A list the author began on the line after its template's name joins
    // the name, where the scheme spaces operators. A "<" that compares is
    // no list: its line break goes as one before any binary operator.
    CppExprFormatter spaced(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "), ws(WS_AFTER_TP_OPEN_BRACKET, ""),
                                      ws(WS_BEFORE_TP_CLOSE_BRACKET, ""), ws(WS_BETWEEN_TP_PARAMS, " ")}));
    expectFormats(spaced, {
                              {"p = new Surface\n    <Bilinear>(a, b)", "p = new Surface<Bilinear>(a, b)"},
                              {"f(Handle\n  <Quote>(q))", "f(Handle<Quote>(q))"},
                              {"Map\n<int, vector<int> > m", "Map<int, vector<int> > m"},
                              {"x = Tuple\n    <A, B>::type()", "x = Tuple<A, B>::type()"},
                              // A blank on the name's line is the author's.
                              {"p = new Surface <Bilinear>(a)", "p = new Surface <Bilinear>(a)"},
                              {"ok = count\n     < limit", "ok = count < limit"},
                          });
    CppExprFormatter unspaced(schemeOf({}));
    expectFormats(unspaced, {{"p = new Surface\n<Bilinear>(a)", "p = new Surface\n<Bilinear>(a)"}});
}

TEST(CppExprFormatter, SpacesCasts)
{
    CppExprFormatter formatter(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "), ws(WS_AFTER_TP_OPEN_BRACKET, ""),
                                         ws(WS_BEFORE_TP_CLOSE_BRACKET, "")}));
    expectFormats(formatter, {
                                 {"(int)x", "(int)x"},
                                 {"(int) 3.5", "(int)3.5"},
                                 // The type of a cast keeps its marks: no anchor moves them.
                                 {"(char*)*p", "(char*)*p"},
                                 {"(char *)p", "(char *)p"},
                                 // After a type a prefix operator stays with its operand;
                                 // after a parenthesised name it is an infix one.
                                 {"(unsigned char)*p", "(unsigned char)*p"},
                                 {"(long)-1", "(long)-1"},
                                 {"(Node*)&x", "(Node*)&x"},
                                 {"(const Item&) +y", "(const Item&)+y"},
                                 {"(Mask)~0", "(Mask)~0"},
                                 {"(int)!n", "(int)!n"},
                                 {"(a)+b", "(a) + b"},
                                 {"(n)*2", "(n) * 2"},
                                 {"(n)-1", "(n) - 1"},
                                 {"(a*b)-c", "(a * b) - c"},
                                 // A name of a type declared elsewhere, written against
                                 // the mark and its operand, is a cast.
                                 {"f((LPBYTE)&value, (HANDLE)*slot)", "f((LPBYTE)&value, (HANDLE)*slot)"},
                                 {"(mask) & value", "(mask) & value"},
                                 {"(mask)& value", "(mask) & value"},
                                 {"x.operator()(1)", "x.operator()(1)"},
                                 // Parentheses after ")" or "]" are arguments, not a cast.
                                 {"STDMETHOD(Release)(THIS) PURE", "STDMETHOD(Release)(THIS) PURE"},
                                 {"table[i](x) y", "table[i](x) y"},
                                 // A pointer to a member is no product.
                                 {"void (Window::*f)(int) = &Window::Show", "void (Window::*f)(int) = &Window::Show"},
                                 {"new (where) Node", "new (where) Node"},
                                 // A type in parentheses after "new" goes on with its
                                 // initializer as a called name does.
                                 {"new (unsigned char) (7)", "new (unsigned char)(7)"},
                                 {"new (typename M::Spline)(a, b)", "new (typename M::Spline)(a, b)"},
                                 {"new (where) (Node)", "new (where) (Node)"},
                                 {"static_cast< int >(x)", "static_cast<int>(x)"},
                                 {"reinterpret_cast< char * >( p )", "reinterpret_cast<char *>( p )"},
                                 {"const_cast<T<int> > (x)", "const_cast<T<int> >(x)"},
                                 {"static_cast", "static_cast"},
                                 {"dynamic_cast<B*", "dynamic_cast<B*"},
                             });

    // A C-style cast's type, like a new-style cast's, has its marks placed
    // by the anchor keys; no blank follows it.
    CppExprFormatter bound(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "), number(ASTERISK_ANCHOR, 0),
                                     number(AMPERSAND_ANCHOR, 0), ws(WS_BETWEEN_ASTERISK_ANCHOR, ""),
                                     ws(WS_BETWEEN_AMPERSAND_ANCHOR, "")}));
    expectFormats(bound, {
                             {"(Doc*)m_p", "(Doc*)m_p"},
                             {"(Doc *) m_p", "(Doc*)m_p"},
                             {"x=(const char * *)p+1", "x = (const char**)p + 1"},
                             {"(T &)r", "(T&)r"},
                             // "unsigned" and "signed" name a type alone.
                             {"(unsigned *)p", "(unsigned*)p"},
                             {"(const signed &)r", "(const signed&)r"},
                             {"sizeof(Doc *)", "sizeof(Doc*)"},
                             {"(int (*)(const void *, const void *))f", "(int (*)(const void*, const void*))f"},
                             {"static_cast<Doc *>(m_p)", "static_cast<Doc*>(m_p)"},
                             // An expression in parentheses stays one.
                             {"(a*b)*c", "(a * b) * c"},
                             {"f(a&b)", "f(a & b)"},
                         });
    CppExprFormatter toName(schemeOf({number(ASTERISK_ANCHOR, 1)}));
    expectFormats(toName, {{"(Doc *)m_p", "(Doc *)m_p"}, {"(Doc*)m_p", "(Doc*)m_p"}});
}

TEST(CppExprFormatter, JoinsAnOperatorFunctionsSymbolToTheKeyword)
{
    // "operator<<" names a function wherever it stands, among a macro's
    // arguments as after "&Shape::": its symbol is no operator to space.
    CppExprFormatter formatter(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "), ws(WS_AFTER_FN_CALL_NAME, "")}));
    expectFormats(formatter, {
                                 {"DEFINE(operator<<, shift)", "DEFINE(operator<<, shift)"},
                                 {"DEFINE(operator <<, shift)", "DEFINE(operator<<, shift)"},
                                 {"DEFINE(bool, operator==, eq)", "DEFINE(bool, operator==, eq)"},
                                 {"DEFINE(operator>>=, shr)", "DEFINE(operator>>=, shr)"},
                                 {"DEFINE(operator!, negate)", "DEFINE(operator!, negate)"},
                                 {"DEFINE(operator,, comma)", "DEFINE(operator,, comma)"},
                                 {"x=&Shape::operator==", "x = &Shape::operator=="},
                                 {"a.operator<<(b)+1", "a.operator<<(b) + 1"},
                                 {"operator< (a, b)&&c", "operator<(a, b) && c"},
                                 // A comparison after "operator<" is still one.
                                 {"f(operator<, a>b)", "f(operator<, a > b)"},
                                 // The brackets and words keep their usual spacing.
                                 {"DEFINE(operator(), call)", "DEFINE(operator(), call)"},
                                 {"DEFINE(operator[], index)", "DEFINE(operator[], index)"},
                                 {"DEFINE(operator new, make)", "DEFINE(operator new, make)"},
                                 {"DEFINE(operator delete[], drop)", "DEFINE(operator delete[], drop)"},
                                 {"DEFINE(operator->, arrow)", "DEFINE(operator->, arrow)"},
                             });
}

TEST(CppExprFormatter, LeavesAnOperatorAloneBeforeTheParenthesisThatClosesItsGroup)
{
    // A macro's argument "(<)" read as a parameter starts after its "(":
    // the operator names itself, and the ")" keeps the gap the author left,
    // as after any other last token of such a group.
    CppExprFormatter formatter(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "), ws(WS_AFTER_TP_OPEN_BRACKET, ""),
                                         ws(WS_BEFORE_TP_CLOSE_BRACKET, "")}));
    expectFormats(formatter,
                  {
                      {"<)", "<)"},
                      {">)", ">)"},
                      {"<=)", "<=)"},
                      {"<<)", "<<)"},
                      {">>)", ">>)"},
                      {"==)", "==)"},
                      {"&&)", "&&)"},
                      {"= )", "= )"},
                      {"x)", "x)"},
                      // An operand after the operator is spaced as ever.
                      {"a<b)", "a < b)"},
                  },
                  true);
    expectFormats(formatter, {{"U(a, (<), b)", "U(a, (<), b)"}, {"U(a, (==), (>>))", "U(a, (==), (>>))"}});
}

TEST(CppExprFormatter, SpacesTemplateArgumentListsAndTellsThemFromLessThan)
{
    CppExprFormatter formatter(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "), ws(WS_AFTER_TP_OPEN_BRACKET, ""),
                                         ws(WS_BEFORE_TP_CLOSE_BRACKET, ""), ws(WS_BETWEEN_TP_PARAMS, " "),
                                         ws(WS_BEFORE_TP_COMMA, "")}));
    expectFormats(formatter, {
                                 {"vector< vector<int> >", "vector<vector<int> >"},
                                 {"map< int,string >", "map<int, string>"},
                                 {"map<K , vector<K> , D> m", "map<K, vector<K>, D> m"},
                                 {"f< >", "f<>"},
                                 // "<" without a closing ">" compares.
                                 {"a<b", "a < b"},
                                 {"a<b> < y+1", "a<b> < y + 1"},
                                 {"i<n;++i", "i < n;++i"},
                                 {"a < b < c", "a < b < c"},
                                 {"<", "<"},
                                 // ">>" after one list is a shift, and never split.
                                 {"a<b>>c", "a < b >> c"},
                                 {"x<y>>2>", "x < y >> 2 >"},
                                 // A ">>" that closes two lists stays one token; both
                                 // lists are spaced as those closed by ">" are.
                                 {"vector<vector< int>> v", "vector<vector<int>> v"},
                                 {"map< int,vector< pair<int,int> >> m", "map<int, vector<pair<int, int> >> m"},
                                 {"A<B<C>>< y+1", "A<B<C>> < y + 1"},
                                 {"static_cast<A<B>>(x)", "static_cast<A<B>>(x)"},
                                 {"static_cast< A<B,C>>(x)", "static_cast<A<B, C>>(x)"},
                                 // Before a comment the ">>" would be moved off the
                                 // list it closes: the lists stay as they stand.
                                 {"vector<vector< int /* ids */>> v", "vector<vector< int /* ids */>> v"},
                             });
}

TEST(CppExprFormatter, TakesNoComparisonForATemplateArgumentList)
{
    // What lies between "<" and ">" could be no template argument list, or
    // the "<" follows what names no template: both compare.
    CppExprFormatter formatter(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "), ws(WS_AFTER_TP_OPEN_BRACKET, ""),
                                         ws(WS_BEFORE_TP_CLOSE_BRACKET, ""), ws(WS_BETWEEN_TP_PARAMS, " ")}));
    expectFormats(formatter, {
                                 {"return v < lo ? lo : (v > hi ? hi : v);",
                                  "return v < lo ? lo : (v > hi ? hi : v);"},
                                 {"a<b&&c>d", "a < b && c > d"},
                                 {"a<b||c>d", "a < b || c > d"},
                                 {"i<n; j>k", "i < n; j > k"},
                                 {"a<b{c>d}", "a < b{c > d}"},
                                 {"a<b=c>d", "a < b = c > d"},
                                 {"a<b+=c>d", "a < b += c > d"},
                                 {"a<(b>c)", "a < (b > c)"},
                                 {"(a<b)>c", "(a < b) > c"},
                                 {"f(a<b)>c", "f(a < b) > c"},
                                 {"f()<a>b", "f() < a > b"},
                                 {"x[1]<a>b", "x[1] < a > b"},
                                 // Template argument lists go on working.
                                 {"a<b> < y+1", "a<b> < y + 1"},
                                 {"map< int,vector<int> >", "map<int, vector<int> >"},
                                 {"static_cast<T*>(x)", "static_cast<T*>(x)"},
                                 {"foo< sizeof(int) >", "foo<sizeof(int)>"},
                                 {"f<a,(b>c)>(x)", "f<a, (b > c)>(x)"},
                                 {"f<T&&>(x)", "f<T&&>(x)"},
                             });
}

TEST(CppExprFormatter, OpensATemplateArgumentListAfterAMacroCallAmongTemplateArguments)
{
    // A call's result takes no template arguments: among the arguments of
    // a list, or at the top of a declaration's type, a "<" right after a
    // macro call's ")" opens a list when its ">" closes there. Where the
    // list around it would never close, it compares; so does a "<" after a
    // group that no name leads, or after a call outside every list.
    CppExprFormatter formatter(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "), ws(WS_AFTER_TP_OPEN_BRACKET, ""),
                                         ws(WS_BEFORE_TP_CLOSE_BRACKET, ""), ws(WS_BETWEEN_TP_PARAMS, " "),
                                         ws(WS_BEFORE_TP_COMMA, "")}));
    expectFormats(formatter, {
                                 {"B<K, NS(vector)<K> , D>(d)", "B<K, NS(vector)<K>, D>(d)"},
                                 {"map<K,NS(map)<K,V> > m", "map<K, NS(map)<K, V> > m"},
                                 {"B<N(x) < 3> b;", "B<N(x) < 3> b;"},
                                 {"B<a, (c)<d>", "B<a, (c) < d>"},
                                 {"f(x)<a>b", "f(x) < a > b"},
                             });
    // After the declaration's "=" the type is over: a call's result takes
    // no template arguments there.
    expectFormats(formatter,
                  {
                      {"NS(vector)<K> ", "NS(vector)<K> "},
                      {"NS(vector)<K> v = N(a)<b>c", "NS(vector)<K> v = N(a) < b > c"},
                  },
                  true);
}

TEST(CppExprFormatter, TakesOperatorsAsArgumentsOfTheTypeADeclarationStartsWith)
{
    // "?", "&&" and "||" end no list that the text's leading name opens, as
    // the parser reads the type of "std::bitset<N ? 8 : 16> bits;"; where
    // the ">" is followed by what an operand starts with, it compares.
    CppExprFormatter formatter(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "), ws(WS_AFTER_TP_OPEN_BRACKET, ""),
                                         ws(WS_BEFORE_TP_CLOSE_BRACKET, ""), ws(WS_BETWEEN_TP_PARAMS, " ")}));
    expectFormats(formatter, {
                                 {"std::bitset<N?8:16> bits;", "std::bitset<N ? 8 : 16> bits;"},
                                 {"std::bitset< sizeof(T)<4?8:16 >", "std::bitset<sizeof(T) < 4 ? 8 : 16>"},
                                 {"typename enable_if<A&&B,int>::type x;", "typename enable_if<A && B, int>::type x;"},
                                 {"map<int,bitset<N?8:16> > m;", "map<int, bitset<N ? 8 : 16> > m;"},
                                 {"int,bitset<N?8:16>", "int,bitset<N ? 8 : 16>"},
                                 {"x<lo?lo:x>hi?hi:x", "x < lo ? lo : x > hi ? hi : x"},
                                 {"a<b?c>d:e", "a < b ? c > d : e"},
                                 {"n<0||(n+1)>size(c)", "n < 0 || (n + 1) > size(c)"},
                                 {"c<0||c>*p", "c < 0 || c > *p"},
                                 {"f(a<b&&c>d,e)", "f(a < b && c > d,e)"},
                                 {"x=a<b?c:d>e;", "x = a < b ? c : d > e;"},
                                 // Any list holds them before a name in its scope, the
                                 // leading one before a call that makes a statement;
                                 // a clamp or a range check goes on comparing.
                                 {"k=X<N?1:2>::value;", "k = X<N ? 1 : 2>::value;"},
                                 {"f<N?1:2>(x);", "f<N ? 1 : 2>(x);"},
                                 {"f<A&&B>(g(x));", "f<A && B>(g(x));"},
                                 {"ok=n<0||n>(m-1);", "ok = n < 0 || n > (m - 1);"},
                                 {"n<0||n>(int)m", "n < 0 || n > (int)m"},
                                 {"n<lo?lo:n>(hi)?hi:n;", "n < lo ? lo : n > (hi) ? hi : n;"},
                                 {"n<0||n>limit", "n < 0 || n > limit"},
                                 // A base class leads as a declaration's type does.
                                 {"public B< L<T>::value&&(C>1), T >", "public B<L<T>::value && (C > 1), T>"},
                                 {"virtual D<A||B>", "virtual D<A || B>"},
                                 // A "<" that a list's own ">" would leave open compares
                                 // inside the leading list, before a declared name.
                                 {"B<N < 3> b;", "B<N < 3> b;"},
                                 {"B<N<3>, M < 4> x;", "B<N<3>, M < 4> x;"},
                                 {"i<v<3>::size", "i < v<3>::size"},
                             });

    // In a declaration's type the leading list holds them whatever follows
    // it; its initializer is an expression.
    expectFormats(formatter,
                  {
                      {"std::bitset<N?8:16> b", "std::bitset<N ? 8 : 16> b"},
                      {"Foo<X?1:2> *", "Foo<X ? 1 : 2> *"},
                      {"const Foo<X||Y> &", "const Foo<X || Y> &"},
                      {"Foo<X?1:2> const ", "Foo<X ? 1 : 2> const "},
                      {"B<N < 3> ", "B<N < 3> "},
                      {"int x = n<0||n>limit", "int x = n < 0 || n > limit"},
                  },
                  true);
}

TEST(CppExprFormatter, PlacesAnRvalueReferenceMarkAsTheOtherMarks)
{
    // "T&&" declares a reference wherever it marks a declarator: in a
    // declaration type, a template argument or a cast, and before a name
    // given a value. Elsewhere "&&" is a logical and.
    CppExprFormatter formatter(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "), number(ASTERISK_ANCHOR, 0),
                                         number(AMPERSAND_ANCHOR, 0), ws(WS_BETWEEN_ASTERISK_ANCHOR, ""),
                                         ws(WS_BETWEEN_AMPERSAND_ANCHOR, ""), ws(WS_AFTER_DD_TYPE_ID, " "),
                                         ws(WS_AFTER_TP_OPEN_BRACKET, ""), ws(WS_BEFORE_TP_CLOSE_BRACKET, ""),
                                         ws(WS_BETWEEN_TP_PARAMS, " ")}));
    expectFormats(formatter,
                  {
                      {"T && t", "T&& t"},
                      {"const T &&", "const T&& "},
                      {"std::vector<int> &&v", "std::vector<int>&& v"},
                      {"int * && p", "int*&& p"},
                      {"auto && x ", "auto&& x "},
                      {"Args&&... args", "Args&&... args"},
                      // A macro's call that gives the type takes its marks as a name does.
                      {"STREAM(o) & s", "STREAM(o)& s"},
                      {"STREAM(o) * ", "STREAM(o)* "},
                      // Past the declarator's "=" the text is an expression, and
                      // so is a condition a macro's call holds.
                      {"bool b = x&&y", "bool b = x && y"},
                      {"D >= N && D <= M", "D >= N && D <= M"},
                  },
                  true);
    expectFormats(formatter, {
                                 {"T && r = get();", "T&& r = get();"},
                                 {"f<T &&>(x)", "f<T&&>(x)"},
                                 {"static_cast< T && >(t)", "static_cast<T&&>(t)"},
                                 {"(T &&)w", "(T&&)w"},
                                 {"sizeof(T &&)", "sizeof(T&&)"},
                                 {"is_same<T &&, U>::value", "is_same<T&&, U>::value"},
                                 // A name after it in a template argument is an operand.
                                 {"enable_if<A&&B,int>::type", "enable_if<A && B, int>::type"},
                                 {"ok&&run(x);", "ok && run(x);"},
                                 {"a&&b==c", "a && b == c"},
                                 {"a&&b", "a && b"},
                                 {"f(x) & y", "f(x) & y"},
                             });
    // Nor are they marks in a group inside a declaration's text.
    expectFormats(formatter, {{"m(REAL(2) * x, a && b)", "m(REAL(2) * x, a && b)"}}, true);
}

TEST(CppExprFormatter, SpacesBraceInitializers)
{
    CppExprFormatter formatter(schemeOf({ws(WS_AFTER_DD_OPEN_BRACE, " "), ws(WS_BEFORE_DD_CLOSE_BRACE, " "),
                                         ws(WS_BETWEEN_DD_ELEMENTS, " "), ws(WS_BEFORE_DD_OPEN_BRACE, " ")}));
    expectFormats(formatter, {
                                 {"= { 1,2 }", "= { 1, 2 }"},
                                 {"={1,2}", "= { 1, 2 }"},
                                 {"= { }", "= {}"},
                                 // After a name, as in a second declarator.
                                 {"t = { }", "t = {}"},
                                 {"a = {1,2}, b={ }", "a = { 1, 2 }, b= {}"},
                                 {"= {1, {2,3}}", "= { 1, {2,3} }"},
                                 {"= {1, 2", "= {1, 2"},
                                 {"= 5", "= 5"},
                                 // Written one element a line: rows, the comment on its row.
                                 {"= {\n{1,2}, // first\n{3,4},\n}", "= {\n{1,2}, // first\n{3,4},\n}"},
                                 {"= {1, 2,\n3}", "= { 1, 2, 3 }"},
                             });

    // The elements' continuation lines take the indent extended by
    // INDENT_DD_CONTENT.
    CppExprFormatter indented(schemeOf({ws(INDENT_DD_CONTENT, "  "), ws(WS_BETWEEN_DD_ELEMENTS, "\n")}));
    const std::string text = "= {1, 2,\n        3}";
    const std::string result = indented.format(text, at(6, "\t"));
    EXPECT_EQ(result, "= {1,\n\t  2,\n\t  3}");
    EXPECT_TRUE(sameTokens(text, result));
}

TEST(CppExprFormatter, PlacesPointerAndReferenceMarksInDeclarationTypes)
{
    CppExprFormatter bound(schemeOf({number(ASTERISK_ANCHOR, 0), number(AMPERSAND_ANCHOR, 0)}));
    expectFormats(bound,
                  {
                      {"char *p", "char* p"},
                      {"int * *p", "int** p"},
                      {"int * * p", "int ** p"},
                      {"const Foo &r", "const Foo& r"},
                      {"T & &x", "T& & x"},
                      // Unnamed, before a ')' or ',': bound to the type all the same.
                      {"int *)", "int*)"},
                      {"char * *,", "char**,"},
                  },
                  true);

    CppExprFormatter toName(schemeOf({number(ASTERISK_ANCHOR, 1), number(AMPERSAND_ANCHOR, 1)}));
    expectFormats(toName, {{"char *p", "char *p"}, {"char* p", "char *p"}, {"T & &x", "T & &x"}}, true);
    // A name on the next line: the marks stay with the type.
    CppExprFormatter toNextLine(schemeOf({number(ASTERISK_ANCHOR, 1), ws(WS_BETWEEN_ASTERISK_ANCHOR, "")}));
    expectFormats(toNextLine, {{"char *p", "char*\np"}}, true, WhiteSpaceValue(true, "\n"));
    expectFormats(toNextLine, {{"char* p", "char *p"}}, true);

    // The anchor's own white space and the caller's type-to-name space.
    CppExprFormatter spaced(schemeOf({number(ASTERISK_ANCHOR, 0), ws(WS_BETWEEN_ASTERISK_ANCHOR, "")}));
    expectFormats(spaced, {{"char  *  p", "char*\tp"}}, true, WhiteSpaceValue(true, "\t"));

    // Any other anchor value keeps the type as it stands.
    CppExprFormatter unknown(schemeOf({number(ASTERISK_ANCHOR, 7)}));
    expectFormats(unknown, {{"char  *p", "char  *p"}, {"int * * p", "int * * p"}}, true);

    // Outside a declaration type the marks are operators.
    CppExprFormatter outside(schemeOf({number(ASTERISK_ANCHOR, 0), ws(WS_BETWEEN_EXPR_OP_OPERANDS, " ")}));
    expectFormats(outside, {{"a, *b", "a,* b"}}, true);
    // formatAsType ends the type context with its call.
    expectFormats(outside, {{"a*b", "a * b"}, {"a, *b", "a, *b"}});
}

// Declaration types of names, marks and a name with blanks between them
// ("const char *name", "T* ") are laid out without a walk. After "int a, "
// the walk lays the same declarator out, with the same tokens before and
// after it, so both must give the same text, whatever the anchors and the
// white space around the marks; at a line start the text takes the indent.
TEST(CppExprFormatter, LaysOutPlainDeclaratorsAsTheWalkDoes)
{
    const std::vector<std::string> declarators = {
        "const char *name", "const char* ", "char *", "T*", "T* ", "std::ostream& out", "void** ppv",
        "  unsigned long *p  ", "const ini_file   *ini", "int*x", "A::B::C &  r", "char *&p", "static char   *",
        "std::string &", "class T *t", "::N::T* t", "x &y", "char * * p", "T&& r", "int *operator",
        "int *const p", "A::operator* p", "static_cast *p", "f(a) *p", "unsigned *p", "char *p;",
    };
    const std::vector<WhiteSpaceValue> nameSpaces = {SPACE_WS, NO_SPACE_WS, EMPTY_WS, WhiteSpaceValue(true, "\n"),
                                                     WhiteSpaceValue(true, "  ")};
    for (const int anchor : {-1, 0, 1})
        for (const char* anchorSpace : {"", " ", "\t", static_cast<const char*>(nullptr)})
        {
            CppExprFormatter formatter(
                anchorSpace ? schemeOf({number(ASTERISK_ANCHOR, anchor), number(AMPERSAND_ANCHOR, 1 - anchor),
                                        ws(WS_BETWEEN_ASTERISK_ANCHOR, anchorSpace),
                                        ws(WS_BETWEEN_AMPERSAND_ANCHOR, anchorSpace)})
                            : schemeOf({number(ASTERISK_ANCHOR, anchor), number(AMPERSAND_ANCHOR, 1 - anchor)}));
            for (const std::string& declarator : declarators)
                for (const WhiteSpaceValue& nameSpace : nameSpaces)
                    for (const int mode : {0, 1, 2})
                    {
                        // The declarator starts in column 16 either way.
                        const std::string alone =
                            formatter.formatAsType(declarator, IndentSettings("\t", false, mode, 4, 2, 16), nameSpace);
                        const std::string inList = formatter.formatAsType(
                            "int a, " + declarator, IndentSettings("\t", false, mode, 4, 2, 9), nameSpace);
                        EXPECT_EQ("int a, " + alone, inList)
                            << '"' << declarator << "\" anchor " << anchor << " mode " << mode;
                    }
        }
    CppExprFormatter formatter(schemeOf({number(ASTERISK_ANCHOR, 0), number(AMPERSAND_ANCHOR, 1)}));
    EXPECT_EQ(formatter.formatAsType("const char *name", at(0, "  "), SPACE_WS), "  const char* name");
    EXPECT_EQ(formatter.formatAsType("  Tally* t", at(0, "\t"), SPACE_WS), "\tTally* t");
    EXPECT_EQ(formatter.formatAsType("std::ostream& out", at(0, "  "), SPACE_WS), "  std::ostream &out");
    EXPECT_EQ(formatter.formatAsType("T  *", at(5), SPACE_WS), "T*  ");
}

TEST(CppExprFormatter, KeepsAStreamChainsLineBreaksAfterLineEnds)
{
    CppExprFormatter formatter(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " ")}));
    expectFormats(formatter, {
                                 {"out<<a<<\"\\n\"\n<<b<<'\\n'\n   <<c<<std::endl\n<<d",
                                  "out << a << \"\\n\"\n    << b << '\\n'\n    << c << std::endl\n    << d"},
                                 // Other line breaks in the chain go.
                                 {"out<<a\n<<b", "out << a << b"},
                                 // A later operand of literals stacked over lines starts a line under
                                 // the first "<<", its literals under its first, wherever the author
                                 // broke the chain; a first operand stays, and literals on one line
                                 // start no line.
                                 {"out<<a<<\", \"\n  \"b\"<<c", "out << a\n    << \", \"\n       \"b\" << c"},
                                 {"out<<a<<\n  \", \" // d\n  \"b\"<<c",
                                  "out << a\n    << \", \" // d\n       \"b\" << c"},
                                 {"out<<\"a\"\n  \"b\"<<c", "out << \"a\"\n       \"b\" << c"},
                                 {"out<<a<<\"b\" \"c\"<<d", "out << a << \"b\" \"c\" << d"},
                             });
}

TEST(CppExprFormatter, CarriesCommentsAndPreprocessorLinesThrough)
{
    CppExprFormatter formatter(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " ")}));
    // A line comment keeps its line end; the text goes on under the indent.
    std::string text = "a + // first\n      b /* c */ - c";
    std::string result = formatter.format(text, at(8, "    "));
    EXPECT_EQ(result, "a + // first\n    b /* c */ - c");
    EXPECT_TRUE(sameTokens(text, result));

    // An operator after a block comment is spaced as after an operand,
    // whichever rule wrote the comment: after a declarator's marks, after a
    // name, in a type or not.
    CppExprFormatter bound(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "), number(ASTERISK_ANCHOR, 0),
                                     number(AMPERSAND_ANCHOR, 0)}));
    const FormatCase afterComments[] = {
        {"int* /*e*/ = 0", "int* /*e*/ = 0"},
        {"T& /*e*/\t=r", "T& /*e*/ = r"},
        {"int /*f*/   = 1", "int /*f*/ = 1"},
        {"a /*c*/+b", "a /*c*/ + b"},
    };
    for (const FormatCase& c : afterComments)
        EXPECT_EQ(bound.formatAsType(c.text, at(0), SPACE_WS), c.expected) << c.text;
    EXPECT_EQ(bound.format("x = a /*c*/+b", at(0)), "x = a /*c*/ + b");

    // The white space a scheme puts after an opening bracket goes right
    // after it, never between a comment there and the first argument; a
    // line break after a comma or a comment stays before a prefix operator.
    CppExprFormatter tight(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "), ws(WS_AFTER_EXPR_OPEN_PAREN, "")}));
    EXPECT_EQ(tight.format("report(/* why */ x, y)", at(0)), "report(/* why */ x, y)");
    EXPECT_EQ(formatter.format("a,\n  *b", at(0)), "a,\n*b");
    EXPECT_EQ(formatter.format("a, // c\n  *b", at(0)), "a, // c\n*b");

    // A block comment on a line after the bracket that leads the first
    // argument on its line joins the bracket, as that argument does
    // without it; a comment alone on its line keeps its line.
    const FormatCase leadingComments[] = {
        {"report(\n    /* why */ x, y)", "report(/* why */ x, y)"},
        {"report(\n    /* why */ x,\n    y)", "report(/* why */ x,\ny)"},
        {"report(\n    /* why */\n    x, y)", "report(\n/* why */\nx, y)"},
        {"report(\n    /* nothing */)", "report(\n/* nothing */)"},
    };
    for (const FormatCase& c : leadingComments)
        EXPECT_EQ(tight.format(c.text, at(0)), c.expected) << c.text;

    // A preprocessor line inside an initializer, the key absent: copied as
    // it stands, without the indent.
    text = "= {1,\n#ifdef X\n   2,\n#endif\n   3}";
    result = formatter.format(text, at(6, "  "));
    EXPECT_EQ(result, "= {1,\n#ifdef X\n  2,\n#endif\n  3}");
    EXPECT_TRUE(sameTokens(text, result));

    // Left-most with a left margin: at the margin.
    CppExprFormatter leftMost(schemeOf({flag(ALIGN_PPD_LEFT_MOST, true), ws(LEFT_MARGIN, " ")}));
    result = leftMost.format(text, at(6, "  "));
    EXPECT_EQ(result, "= {1,\n #ifdef X\n  2,\n #endif\n  3}");
    EXPECT_TRUE(sameTokens(text, result));

    // Only the directive's own line takes its place: the code before and
    // after it keeps the stream's indent, in every placement of the key,
    // and call arguments after it stand under the first one.
    CppExprFormatter atColumnZero(schemeOf({flag(ALIGN_PPD_LEFT_MOST, true), ws(LEFT_MARGIN, ""),
                                            ws(WS_BETWEEN_FN_CALL_ARGS, " "), ws(WS_BEFORE_FN_CALL_COMMA, "")}));
    CppExprFormatter atIndent(schemeOf({flag(ALIGN_PPD_LEFT_MOST, false)}));
    const std::vector<std::pair<CppExprFormatter*, FormatCase>> placed = {
        {&atColumnZero, {"a +\n      b\n#if X\n      + c\n#endif\n", "a +\n    b\n#if X\n    + c\n#endif\n"}},
        {&atColumnZero, {"x,\n#if X\n      y\n#endif\n", "x,\n#if X\n    y\n#endif\n"}},
        {&atColumnZero,
         {"g(a,\n#ifdef B\nb\n#else\nc\n#endif\n)", "g(a,\n#ifdef B\n      b\n#else\n      c\n#endif\n    )"}},
        {&atColumnZero, {"g(a, // x\nb)", "g(a, // x\n      b)"}},
        {&atIndent, {"x,\n#if X\n      y\n#endif\n", "x,\n    #if X\n    y\n    #endif\n"}},
        {&formatter, {"x,\n#if X\n      y\n#endif\n", "x,\n#if X\n    y\n#endif\n"}},
    };
    for (const auto& [laidOutBy, c] : placed)
        expectFormatsStably(*laidOutBy, c, at(4, "    "));

    // After an operator that the scheme spaces, a directive's line is placed
    // as after an operand: the blanks that start it are the placement's,
    // never kept before the directive, where the indent would add to them.
    CppExprFormatter spacedAtColumnZero(schemeOf(
        {ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "), flag(ALIGN_PPD_LEFT_MOST, true), ws(LEFT_MARGIN, "")}));
    CppExprFormatter spacedAtIndent(
        schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "), flag(ALIGN_PPD_LEFT_MOST, false)}));
    const std::string afterOperator = "(a <<  \n      #if X\n1\n  #else\n2\n#endif\n)";
    const std::vector<std::pair<CppExprFormatter*, FormatCase>> afterOperators = {
        {&spacedAtColumnZero, {afterOperator, "(a <<\n#if X\n1\n#else\n2\n#endif\n)"}},
        {&spacedAtIndent, {afterOperator, "(a <<\n      #if X\n1\n  #else\n2\n#endif\n)"}},
        {&formatter, {afterOperator, "(a <<\n      #if X\n1\n  #else\n2\n#endif\n)"}},
    };
    // In a statement, whose lines keep their blanks.
    const IndentSettings inStatement("", true, 0, 4, 1, 0);
    for (const auto& [laidOutBy, c] : afterOperators)
        expectFormatsStably(*laidOutBy, c, inStatement);
}

TEST(CppExprFormatter, EndsNoLineInTheBlanksBeforeACommentLine)
{
    // The blanks after an operator, an operand or a comma before a comment
    // line go; those after a splicing backslash are part of the splice.
    CppExprFormatter formatter(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " ")}));
    expectFormats(formatter, {
                                 {"x = \n    // why\n    a", "x =\n// why\na"},
                                 {"x = a  \t\n    // why\n    + b", "x = a\n// why\n+ b"},
                                 {"f(a, \n  // why\n  b)", "f(a,\n// why\nb)"},
                                 {"x = \\  \n    // why\n    a", "x = \\  \n    // why\na"},
                             });
}

TEST(CppExprFormatter, GoesOnAfterALineCommentAsAContinuationLine)
{
    // At the text's own level the code after a "//" comment goes one wrap
    // indent in, wherever the author put it; inside a call it stands in its
    // argument's column, and the argument after one that a comment broke
    // over lines keeps the line the author gave it. Formatting again keeps
    // every line.
    CppExprFormatter formatter(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "), ws(WRAP_INDENT, "    "),
                                         ws(WS_BETWEEN_FN_CALL_ARGS, " "), ws(WS_BEFORE_FN_CALL_COMMA, "")}));
    const FormatCase cases[] = {
        {"x = a  // why\n+ b", "x = a  // why\n        + b"},
        {"x = a  // why\n              + b", "x = a  // why\n        + b"},
        {"x = a ? b  // why\n: c", "x = a ? b  // why\n        : c"},
        {"x = a  // why\n// more\n+ b", "x = a  // why\n    // more\n        + b"},
        {"f(a  // why\n+ b, c)", "f(a  // why\n      + b, c)"},
        {"f(m ? b  // d\n: e,\ng)", "f(m ? b  // d\n      : e,\n      g)"},
        {"f(x, m ? b  // d\n: e,\ng)", "f(x, m ? b  // d\n         : e,\n      g)"},
        {"f(a // c\n, b)", "f(a // c\n      , b)"},
        {"f(a, b,\nc)", "f(a, b, c)"},
        {"f(a, // c\nb,\nc)", "f(a, // c\n      b, c)"},
        // A comment line under the comment after an argument, then the
        // next argument: both start in the arguments' column, wherever the
        // joined line moved that comment.
        {"f(a, b,\n  c,    // one\n        // two\n  d,  // three\n  e)",
         "f(a, b, c,    // one\n      // two\n      d,  // three\n      e)"},
        {"f(a,  // one\n      // two\n  b)", "f(a,  // one\n      // two\n      b)"},
    };
    for (const FormatCase& c : cases)
        expectFormatsStably(formatter, c, at(4, "    "));
}

TEST(CppExprFormatter, GoesOnUnderACommentLineOfItsOwn)
{
    // The code after a line of comments of its own, a "//" comment last,
    // stands under the line's first comment, but never left of the indent
    // and no further in than one wrap indent, or a "<<" than its chain's
    // first: the line the wrapper gives a link after such a comment is the
    // one formatting again keeps. Formatting again keeps every line.
    CppExprFormatter formatter(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "), ws(WRAP_INDENT, "    ")}));
    // Comment lines keep their columns, as in a statement.
    const IndentSettings inStatement("", true, 0, 4, 1, 0);
    const FormatCase cases[] = {
        {"x = a\n// why\n    + b", "x = a\n// why\n+ b"},
        {"x = a\n  // why\n+ b", "x = a\n  // why\n  + b"},
        {"x = a\n        // why\n+ b", "x = a\n        // why\n    + b"},
        {"out\n    // why\n<< a\n    // more\n<< b", "out\n    // why\n    << a\n    // more\n    << b"},
        {"s = out << a\n                   // why\n<< c", "s = out << a\n                   // why\n        << c"},
        {"s = out << a\n      // why\n<< c", "s = out << a\n      // why\n      << c"},
        // A line that a block comment leads is such a line too: the code
        // stands under its first comment.
        {"x = a\n  /* c */ // why\n+ b", "x = a\n  /* c */ // why\n  + b"},
        {"x = a\n      /* c */ // why\n+ b", "x = a\n      /* c */ // why\n    + b"},
        {"x = a\n  /* c */ /* d */ // why\n+ b", "x = a\n  /* c */ /* d */ // why\n  + b"},
        {"x = a\n  /* c\n     d */ // why\n+ b", "x = a\n  /* c\n     d */ // why\n  + b"},
        {"out\n    /* c */ // why\n<< a", "out\n    /* c */ // why\n    << a"},
        {"x = a\n#if X\n  /* c */ // why\n+ b", "x = a\n#if X\n  /* c */ // why\n  + b"},
        // Only comments lead such a line: after code, or a "//" comment
        // that trails code, the code goes one wrap indent in.
        {"x = a /* c */ // why\n+ b", "x = a /* c */ // why\n    + b"},
    };
    for (const FormatCase& c : cases)
        expectFormatsStably(formatter, c, inStatement);
}

TEST(CppExprFormatter, PutsALoneFinalSemicolonWhereAContinuationLineGoes)
{
    // The ";" that ends the text on a line of its own stands one wrap indent
    // in from the statement, wherever the author put it and whatever ends
    // the line before it: code, a comment or a preprocessor line. Where the
    // stream drops the blanks of later lines, the caller has put them at
    // its indent, and so the ";" too. Formatting again keeps every line.
    CppExprFormatter formatter(
        schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "), ws(WRAP_INDENT, "    "), ws(WS_BETWEEN_FN_CALL_ARGS, " ")}));
    // In a statement, whose later lines keep their blanks against its
    // first one.
    const IndentSettings inStatement("", true, 0, 4, 1, 0);
    const FormatCase cases[] = {
        {"x = a\n    + b\n;", "x = a + b\n    ;"},
        {"x = a\n    + b\n                    ;", "x = a + b\n    ;"},
        {"x = a  // why\n  ;", "x = a  // why\n    ;"},
        {"x = a\n    | b\n  // | c\n    | d\n  ;", "x = a | b\n  // | c\n  | d\n    ;"},
        {"y = a\n    /* c */\n;", "y = a\n    /* c */\n    ;"},
        {"x = a\n#if A\n    + b\n#endif\n ;", "x = a\n#if A\n    + b\n#endif\n    ;"},
        {"f(a,\n  b)\n   ;", "f(a, b)\n    ;"},
        // On the line of the code before it, the ";" stays there.
        {"x = a\n    + b;", "x = a + b;"},
    };
    for (const FormatCase& c : cases)
        expectFormatsStably(formatter, c, inStatement);
    expectFormatsStably(formatter, {"x = a\n    + b\n  ;", "x = a + b\n        ;"}, at(4, "        "));
}

TEST(CppExprFormatter, WritesAQualifiedNameBrokenAfterItsScopeOnOneLine)
{
    // The lexer reads "A::" / "b" as one name: its later line would be a
    // line inside a token, which the lists and the line wrapper around it
    // drag along. A line splice in a name stays, as it holds the line end.
    CppExprFormatter formatter(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "), ws(WS_BETWEEN_FN_CALL_ARGS, " ")}));
    const FormatCase cases[] = {
        {"x = MyMax(NS::Inner::\n        size, NS::\n  Other::\n size)", "x = MyMax(NS::Inner::size, NS::Other::size)"},
        {"x = g + NS::\n    size", "x = g + NS::size"},
        {"NS::\n    call(a)", "NS::call(a)"},
        {"x = NS::\\\nsize", "x = NS::\\\nsize"},
    };
    for (const FormatCase& c : cases)
        expectFormatsStably(formatter, c, at(4, "    "));
}

TEST(CppExprFormatter, KeepsTheLineBreaksBeforeAnOperatorThatStartsTheText)
{
    // What the caller wrote before the text may be a "//" comment or a
    // directive: a line break at the start of the text must stay, whatever
    // token follows it. The blanks of the new line give way to the indent.
    CppExprFormatter formatter(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " ")}));
    for (const std::string op : {"=", "<", "==", "&&", "<<", "?", ":", "%", "+", "*", ",", "-"})
    {
        const std::string text = "\n   " + op + "  b";
        const std::string result = formatter.format(text, at(0, "  "));
        EXPECT_EQ(result.substr(0, 3 + op.size()), "\n  " + op) << "text: \"" << text << '"';
        EXPECT_TRUE(sameTokens(text, result));
    }
    expectFormats(formatter, {{"\n\n= 5", "\n\n= 5"}, {"  = 5", "= 5"}, {"<a", "< a"}});
}

// The walk reads a text without CR itself and one with CR through its input
// stream, which turns every line end into LF: the two ways agree, also where
// a comment, a preprocessor line or a group inside reads the stream itself
// and the walk goes on after it.
TEST(CppExprFormatter, ReadsTextsWithAndWithoutCarriageReturnsAlike)
{
    CppExprFormatter formatter(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "), ws(WS_AFTER_EXPR_OPEN_PAREN, ""),
                                         ws(WS_BETWEEN_FN_CALL_ARGS, " "), ws(WS_AFTER_DD_OPEN_BRACE, " "),
                                         ws(WS_BETWEEN_DD_ELEMENTS, " "), flag(ALIGN_PPD_LEFT_MOST, false),
                                         ws(WS_BETWEEN_TP_PARAMS, " "), number(ASTERISK_ANCHOR, 0)}));
    const std::vector<std::string> texts = {
        "f(a,\n     b)+g(\n  c)",
        "x=y+ // note\n   z*2",
        "f(a, /* one\n        two */ b)-c",
        "= { 1,\n#if X\n  2,\n#endif\n  3 }",
        "s<<a\n  <<b<<(c+\n      d)",
        "vector<pair<int,\n   long> > v",
        "f(g(h(x,\n        y)),\n  z) ;",
        "(a\n  +b",
        "a[i\n  +1]=\n  2",
        // TABs before a group: its inside starts at a display column that
        // its block comment's later lines are measured against.
        "\tf(a,\t/* one\n\t     two */ b)",
        "x\n\tg(y, h(\t/* c\n\t\t  d */ z))",
    };
    for (const std::string& text : texts)
    {
        std::string withCr;
        for (char c : text)
            withCr += c == '\n' ? std::string("\r\n") : std::string(1, c);
        for (const IndentSettings& like : {at(0, "  "), at(6, "    ")})
        {
            EXPECT_EQ(formatter.format(withCr, like), formatter.format(text, like)) << '"' << text << '"';
            EXPECT_EQ(formatter.formatAsType(withCr, like, SPACE_WS), formatter.formatAsType(text, like, SPACE_WS))
                << '"' << text << '"';
        }
    }
}

// Literals of one line are joined by one blank for the line wrapper, which
// breaks them anew where the line is too long; literals on lines of their
// own stay there, as without wrapping.
TEST(CppExprFormatter, JoinsAdjacentStringLiteralsOfOneLineForTheLineWrapper)
{
    CppExprFormatter wrapping(schemeOf({flag(LINE_WRAP, true)}));
    expectFormats(wrapping, {{"\"a\"   \"b\"", "\"a\" \"b\""}, {"\"a\"\n   \"b\"", "\"a\"\n\"b\""}});
    CppExprFormatter plain(schemeOf({}));
    expectFormats(plain, {{"\"a\"\n   \"b\"", "\"a\"\n\"b\""}});
}

TEST(CppExprFormatter, AlignsTheAssignmentsOfEnumerators)
{
    CppExprFormatter formatter(schemeOf({}));
    // Padding in spaces, tab size 4.
    auto spacesAt = [](int column, const std::string& indent) { return IndentSettings(indent, false, 1, 4, 1, column); };
    struct AlignCase
    {
        std::string text;
        IndentSettings like;
        std::string expected;
    };
    const std::vector<AlignCase> cases = {
        {"A = 1,\nLONGER = 2,", spacesAt(0, ""), "A       = 1,\nLONGER  = 2,"},
        // Lines are indented by like; a line without an assignment counts in
        // the measure but is written as it stands; compound assignments
        // align too.
        {"A = 1,\n    B,\n  C |= 2", spacesAt(4, "    "), "A       = 1,\n    B,\n    C       |= 2"},
        // An "=" inside a comment or a preprocessor line is none, nor is a
        // line's first token.
        {"A /* x = 1 */,\nB = 2, // c = d\n= 3", spacesAt(0, ""),
         "A /* x = 1 */,\nB" + std::string(15, ' ') + "= 2, // c = d\n= 3"},
        {"A = 1,\n#define X = 2\nB = 3", spacesAt(0, ""),
         "A" + std::string(15, ' ') + "= 1,\n#define X = 2\nB" + std::string(15, ' ') + "= 3"},
        // Without assignments the text comes back unchanged.
        {"A,\n   B", spacesAt(2, "  "), "A,\n   B"},
        {"", spacesAt(0, ""), ""},
    };
    for (const AlignCase& c : cases)
    {
        const std::string result = formatter.alignAssignments(c.text, c.like);
        EXPECT_EQ(result, c.expected) << "text: \"" << c.text << '"';
        EXPECT_TRUE(sameTokens(c.text, result));
    }
    // With TABs allowed the padding reaches the column with TABs.
    EXPECT_EQ(formatter.alignAssignments("A = 1,\nLONGER = 2,", at(0)), "A\t\t= 1,\nLONGER\t= 2,");
}

TEST(CppExprFormatter, WritesNothingOrPlainWordsAsTheyStand)
{
    // Empty texts, a lone number or ")", and names and keywords with blanks
    // between them are common; past the start of a line they come back
    // unchanged (blanks too, unless the stream turns spaces into TABs) and
    // in a type, at a line start they take the indent like any text.
    CppExprFormatter formatter(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "), ws(WS_AFTER_EXPR_OPEN_PAREN, " "),
                                         number(ASTERISK_ANCHOR, 0), ws(WS_BETWEEN_ASTERISK_ANCHOR, " ")}));
    for (const std::string text : {"", "i", "_m2", "int", "throw", "return", "operator", "0", "1234", ")", "int ",
                                   "unsigned  char", " class T", "throw x", "const double   ", "sizeof n"})
    {
        const bool hasBlank = text.find(' ') != std::string::npos;
        for (int mode : {0, 1, 2})
        {
            if (hasBlank && mode == 2)
                continue;
            const IndentSettings pastStart("\t", false, mode, 4, 3, 7);
            EXPECT_EQ(formatter.format(text, pastStart), text) << text << " mode " << mode;
            EXPECT_EQ(formatter.formatAsType(text, pastStart, SPACE_WS), text) << text << " mode " << mode;
        }
        const std::string atLineStart = text.empty() ? "" : "  " + text.substr(text.find_first_not_of(' '));
        EXPECT_EQ(formatter.format(text, at(0, "  ")), atLineStart) << text;
    }
    // Texts that only look like plain words go through the rules.
    EXPECT_EQ(formatter.format("a+b", at(7)), "a + b");
    EXPECT_EQ(formatter.formatAsType("char *p", at(7), SPACE_WS), "char * p");
    EXPECT_EQ(formatter.format("static_cast", at(7)), "static_cast");
    EXPECT_EQ(formatter.format("a\tb", IndentSettings("", false, 1, 4, 1, 7)), "a    b");
    // An unknown white-space mode is refused whatever the text.
    for (const std::string text : {"", "x", "int i"})
        EXPECT_THROW(formatter.format(text, IndentSettings("", false, 7, 4, 1, 3)), Pellam::InvalidWhiteSpaceMode);
}

// At a line start a text that the rules copy as it stands comes out as the
// output stream writes it there: after the indent, whose TABs the stream
// may make spaces, its leading blanks dropped unless the stream keeps them.
TEST(CppExprFormatter, WritesPlainTextsAtALineStartAsTheStreamDoes)
{
    CppExprFormatter formatter(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " ")}));
    for (const std::string text : {"x", "  return id;", "   ", "unsigned  char", "a.b  c;", " ++i"})
        for (const std::string indent : {"", "  ", "\t", " \t  \t", "\t\t "})
            for (const bool keepLeadingBlanks : {false, true})
                for (const int mode : {0, 1, 2})
                    for (const int tabSize : {4, 8})
                    {
                        const IndentSettings like(indent, keepLeadingBlanks, mode, tabSize, 3, 0);
                        Pellam::OIndentStream stream(like);
                        Pellam::writeText(stream, text);
                        EXPECT_EQ(formatter.format(text, like), stream.str())
                            << '"' << text << "\" indent \"" << indent << "\" keep " << keepLeadingBlanks << " mode "
                            << mode << " tab " << tabSize;
                    }
}

// Statements of plain and qualified words, ")", ";", increments and members
// are written through the output stream as they stand, without a walk, and
// so is an "=" before such a statement, spaced by the operator key: the
// results are those of the walk, which copies every such token.
TEST(CppExprFormatter, WritesStatementsOfPlainWordsAsTheWalkDoes)
{
    CppExprFormatter formatter(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "), number(ASTERISK_ANCHOR, 0)}));
    struct StatementCase
    {
        std::string text;
        IndentSettings like;
        std::string expected;
    };
    const IndentSettings keepingBlanks("  ", true, 0, 4, 1, 0);
    const IndentSettings spacesToTabs("", false, 2, 4, 1, 3);
    const std::vector<StatementCase> cases = {
        {"return id;", at(0, "  "), "  return id;"},
        {"  m_pDoc ;", at(0, "\t"), "\tm_pDoc ;"},
        {");", at(0, "    "), "    );"},
        {" ) ; ", at(5), " ) ; "},
        {"return 0;", at(9), "return 0;"},
        {"  x;", keepingBlanks, "    x;"},
        {"a    b;", spacesToTabs, "a\tb;"},
        {"   ", at(0, "  "), ""},
        {"   ", at(4), "   "},
        {" ++i", at(0, "\t"), "\t++i"},
        {"count--;", at(5), "count--;"},
        {"sec->nkeys", at(0, "  "), "  sec->nkeys"},
        {"this->m_top++;", at(2), "this->m_top++;"},
        {"std::size_t N", at(0, "  "), "  std::size_t N"},
        {"List::const_iterator it ", at(4), "List::const_iterator it "},
        {"::x;", spacesToTabs, "::x;"},
        {"a.b  c;", spacesToTabs, "a.b  c;"},
        {"= 0;", at(0, "  "), "  = 0;"},
        {"=0;", at(3), "= 0;"},
        {"=   false;", at(9), "= false;"},
        {"= it->second;", keepingBlanks, "  = it->second;"},
        {"=    x;", spacesToTabs, "= x;"},
    };
    for (const StatementCase& c : cases)
    {
        EXPECT_EQ(formatter.format(c.text, c.like), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(formatter.formatAsType(c.text, c.like, SPACE_WS), c.expected) << '"' << c.text << '"';
    }
    // A cast keyword, a number that is more than digits, or any other
    // token goes through the rules.
    EXPECT_EQ(formatter.format("static_cast;", at(3)), "static_cast;");
    EXPECT_EQ(formatter.format("x=1;", at(3)), "x = 1;");
    EXPECT_EQ(formatter.format("f(x);", at(0, "  ")), "  f(x);");
    EXPECT_EQ(formatter.format("a.b+c", at(3)), "a.b + c");
    EXPECT_EQ(formatter.format("i+++j", at(3)), "i++ + j");
    EXPECT_EQ(formatter.format("==0", at(3)), "== 0");
    EXPECT_EQ(formatter.format("=\t0;", at(3)), "= 0;");
    EXPECT_EQ(formatter.format("= -1;", at(3)), "= -1;");
    EXPECT_EQ(formatter.format("x.static_cast", at(3)), "x.static_cast");
    EXPECT_EQ(formatter.format("A::*p", at(3)), "A::*p");
    // White space after the "=" other than blanks, or none set, as the
    // walk writes it.
    CppExprFormatter breaking(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, "\n")}));
    EXPECT_EQ(breaking.format("= 0;", at(3, "  ")), "=\n  0;");
    CppExprFormatter unset(schemeOf({}));
    EXPECT_EQ(unset.format("=  0;", at(3, "  ")), "=  0;");
}

TEST(CppExprFormatter, StaysSoundOnDeepAndUnbalancedText)
{
    CppExprFormatter formatter(schemeOf({ws(WS_BETWEEN_EXPR_OP_OPERANDS, " "), ws(WS_AFTER_EXPR_OPEN_PAREN, ""),
                                         ws(WS_BETWEEN_FN_CALL_ARGS, " ")}));
    const std::string deep = std::string(300, '(') + "a+b" + std::string(300, ')');
    EXPECT_TRUE(sameTokens(deep, formatter.format(deep, at(0))));
    const std::string unclosed = std::string(2000, '(') + "a+b";
    EXPECT_TRUE(sameTokens(unclosed, formatter.format(unclosed, at(0))));
    std::string comparisons;
    for (int i = 0; i < 2000; ++i)
        comparisons += "a<b,";
    EXPECT_TRUE(sameTokens(comparisons, formatter.format(comparisons, at(0))));
    const std::string closers = std::string(500, '>') + std::string(500, ')') + "<" + std::string(500, '<');
    EXPECT_TRUE(sameTokens(closers, formatter.format(closers, at(0))));
}

TEST(CppExprFormatter, KeepsEveryTokenOfAnyText)
{
    // Random texts from pieces that meet every rule and its edges: operators
    // that may run together, unclosed brackets, comments, directives,
    // characters the lexer drops, line ends of every kind. Every operation,
    // under schemes that set every key to one value, gives back the tokens.
    const std::vector<std::string> pieces = {
        "a", "f", "x1", "int", "char", "const", "return", "throw", "sizeof", "static_cast", "1", "2.5", "'c'",
        "\"s\"", "+", "-", "*", "&", "/", "%", "=", "==", "<", ">", ">>", "<<", "<=", "<=>", "&&", "||", "!", "~", "?",
        ":", ";", ",", ".", "->", "++", "--", "+=", "::x", "(", ")", "[", "]", "{", "}", " ", "  ", "\t", "\n",
        "\n  ", "\r\n", "// c\n", "/* b */", "/* m\n   l */", "\n#if X\n", "\n#define Y \\\n  2\n", "1.5_km", "12ab", "$",
        "\\\n", "vector<int>", "A<B<C>>"};
    std::vector<Vantle::PropertySet> schemes = {schemeOf({})};
    for (const std::string value : {"", " ", "\n", "\t "})
    {
        Vantle::PropertySet scheme = schemeOf({number(ASTERISK_ANCHOR, 0), number(AMPERSAND_ANCHOR, 1),
                                               flag(LINE_WRAP, value == " "), flag(ALIGN_PPD_LEFT_MOST, value == "\n")});
        for (const std::string& key :
             {WS_BETWEEN_EXPR_OP_OPERANDS, WS_AFTER_FN_CALL_NAME, WS_BEFORE_FN_CALL_COMMA, WS_BETWEEN_FN_CALL_ARGS,
              WS_AFTER_EXPR_OPEN_PAREN, WS_BEFORE_EXPR_CLOSE_PAREN, WS_AFTER_LBRACKET, WS_BEFORE_RBRACKET,
              WS_AFTER_TP_OPEN_BRACKET, WS_BEFORE_TP_CLOSE_BRACKET, WS_BETWEEN_TP_PARAMS, WS_BEFORE_DD_OPEN_BRACE,
              WS_AFTER_DD_OPEN_BRACE, WS_BEFORE_DD_CLOSE_BRACE, WS_BEFORE_DD_COMMA, WS_BETWEEN_DD_ELEMENTS,
              INDENT_DD_CONTENT, WS_BETWEEN_ASTERISK_ANCHOR, WS_BETWEEN_AMPERSAND_ANCHOR, LEFT_MARGIN})
            scheme.setString(key, value);
        schemes.push_back(scheme);
    }
    const std::vector<WhiteSpaceValue> values = {EMPTY_WS, NO_SPACE_WS, SPACE_WS, NEWLINE_WS,
                                                 WhiteSpaceValue(true, " \n\t")};
    std::mt19937 random(20261214);
    auto pick = [&random](std::size_t count) { return static_cast<std::size_t>(random() % count); };
    for (int round = 0; round < 150; ++round)
    {
        std::string text;
        for (std::size_t n = pick(24); n > 0; --n)
            text += pieces[pick(pieces.size())] + (pick(2) ? " " : "");
        for (const Vantle::PropertySet& scheme : schemes)
        {
            CppExprFormatter formatter(scheme);
            const IndentSettings like(pick(2) ? "  " : "\t", pick(2) == 1, 0, 1 + static_cast<int>(pick(8)), 1,
                                      static_cast<int>(pick(10)));
            const WhiteSpaceValue& first = values[pick(values.size())];
            const WhiteSpaceValue& second = values[pick(values.size())];
            EXPECT_TRUE(sameTokens(text, formatter.format(text, like)));
            EXPECT_TRUE(sameTokens(text, formatter.formatAsType(text, like, first)));
            EXPECT_TRUE(sameTokens(text, formatter.formatList(text, Cpp::Comma, first, second, like)));
            EXPECT_TRUE(sameTokens(text, formatter.formatList(text, Cpp::Colon, second, first, like)));
            EXPECT_TRUE(sameTokens(text, formatter.formatAlignedList(text, Cpp::Comma, second, first, like)));
            EXPECT_TRUE(sameTokens(text, formatter.alignAssignments(text, like)));
        }
    }
}
