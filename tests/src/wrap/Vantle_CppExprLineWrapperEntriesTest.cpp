#include "Vantle_CppExprLineWrapper.h"

#include "Cpp_TokenKind.h"
#include "ExprLineWrapTestSupport.h"
#include "Vantle_ExprWrapKinds.h"
#include "StringTokenCursor.h"
#include "Vantle_WrapPointFinders.h"
#include "support/TokenInvariant.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Vantle::CppExprLineWrapper;

// The lines joined as the output shows them.
std::string lines(const std::vector<std::string>& each)
{
    std::string joined;
    for (std::size_t i = 0; i < each.size(); ++i)
        joined += (i == 0 ? "" : "\n") + each[i];
    return joined;
}

// wrap of text placed at column behind an indent of four blanks, shown with
// its first line behind column dots.
std::string wrapped(const WrapScheme& fragment, const std::string& text, int column = 4)
{
    CppExprLineWrapper wrapper(fragment.build());
    const IndentSettings at = placeAt(column, "    ");
    const std::string result = wrapper.wrap(text, at, false);
    EXPECT_TRUE(sameTokens(text, result));
    return shownAt(column, result);
}

WrapScheme margin(int rightMargin, int wrapStyle = 1)
{
    WrapScheme fragment;
    fragment.margin = rightMargin;
    fragment.wrapStyle = wrapStyle;
    return fragment;
}

// wrap -------------------------------------------------------------------------

TEST(CppExprLineWrapperWrap, WithWrappingOffOnlyPreprocessorLinesMove)
{
    WrapScheme off = margin(10);
    off.lineWrap = false;
    CppExprLineWrapper wrapper(off.build());
    const std::string text = "first_value + second_value #if X\n + third_value";
    EXPECT_EQ("first_value + second_value\n#if X\n + third_value", wrapper.wrap(text, placeAt(0), false));
    EXPECT_EQ("a + b", wrapper.wrap("a + b", placeAt(0), false));
    EXPECT_EQ(text, wrapper.wrapList(text, placeAt(0), false));
}

TEST(CppExprLineWrapperWrap, ATextThatFitsOnlyStacksItsLiterals)
{
    const WrapScheme wide = margin(80);
    EXPECT_EQ("....x = a + b", wrapped(wide, "x = a + b"));
    EXPECT_EQ(lines({"....f(\"alpha\"", "      \"beta\", x, \"delta\"", "                 \"epsilon\")"}),
              wrapped(wide, "f(\"alpha\" \"beta\", x, \"delta\" \"epsilon\")"));
}

TEST(CppExprLineWrapperWrap, AdjacentLiteralsStandOneUnderTheOther)
{
    EXPECT_EQ(lines({"....f(\"alpha\"", "      \"beta\"", "      \"gamma\",", "      xylophone,", "      \"delta\"",
                     "      \"epsilon\")"}),
              wrapped(margin(24), "f(\"alpha\" \"beta\" \"gamma\", xylophone, \"delta\" \"epsilon\")"));
}

// Stacked literals end their argument, as the expression formatter keeps
// them: a break after them alone comes first, and the arguments after them
// stay together on the next line while that fits, else each takes a line.
TEST(CppExprLineWrapperWrap, StackedLiteralsEndTheirArgument)
{
    const struct
    {
        const char* text;
        int margin;
        std::vector<std::string> expected;
    } cases[] = {
        {"f(\"alpha\" \"beta\", x, y)", 20, {"....f(\"alpha\"", "      \"beta\",", "      x, y)"}},
        {"f(\"alpha\" \"beta\", xylophone, yodel)", 20,
         {"....f(\"alpha\"", "      \"beta\",", "      xylophone,", "      yodel)"}},
        // Literals that start after an argument: the next one under them.
        {"f(a, \"alpha\" \"beta\", x, y)", 20, {"....f(a, \"alpha\"", "         \"beta\",", "         x, y)"}},
        // In a call inside another, the outer arguments are left together.
        {"g(f(\"alpha\" \"beta\", x), y)", 20, {"....g(f(\"alpha\"", "        \"beta\",", "        x), y)"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lines(c.expected), wrapped(margin(c.margin), c.text));
    }
}

TEST(CppExprLineWrapperWrap, CommentsBesideStackedLiteralsStayWithThem)
{
    // The literals move to the column of the first one; each comment stays
    // on its literal's line, as far from it as it stood.
    EXPECT_EQ(lines({"f(\"alpha\" // a", "  \"beta\"  // b", "  \"gamma\", x)"}),
              wrapped(margin(80), "f(\"alpha\" // a\n        \"beta\"  // b\n   \"gamma\", x)", 0));
}

TEST(CppExprLineWrapperWrap, EachRunOfLiteralsStartsAfresh)
{
    // A literal continued over lines keeps its continuation as it is.
    EXPECT_EQ(lines({"f(\"alpha\"", "  \"be\\", "   ta\", x, y(\"gamma\"", "             \"delta\"))"}),
              wrapped(margin(80), "f(\"alpha\" \"be\\\n   ta\", x, y(\"gamma\" \"delta\"))", 0));
}

TEST(CppExprLineWrapperWrap, ReturnAndAssignmentPrefixesStayOnTheFirstLine)
{
    EXPECT_EQ(lines({"....return first_condition", "        && second_condition", "        || third_condition"}),
              wrapped(margin(40), "return first_condition && second_condition || third_condition"));
    EXPECT_EQ(lines({"....result = alpha", "           + beta * gamma", "           - delta", "           / epsilon",
                     "           + zeta"}),
              wrapped(margin(40), "result = alpha + beta * gamma - delta / epsilon + zeta"));
    // Every compound assignment ends a left-hand side, "/=" too.
    EXPECT_EQ(lines({"x /= first_value", "   + second_value"}), wrapped(margin(25), "x /= first_value + second_value", 0));
}

TEST(CppExprLineWrapperWrap, AnOperatorBeforeTheAssignmentMeansNoLeftHandSide)
{
    // The "+" inside the brackets stops the scan: the text is wrapped from
    // its first character.
    EXPECT_EQ(lines({"x[i + 1] = first_value", "+ second_value"}),
              wrapped(margin(25), "x[i + 1] = first_value + second_value", 0));
    // "<=" is a comparison, not an assignment.
    EXPECT_EQ(lines({"a", "<= first_value", "+ second_value"}), wrapped(margin(25), "a <= first_value + second_value", 0));
}

TEST(CppExprLineWrapperWrap, CallArgumentsAlignOnTheCalledName)
{
    const std::string call = "x = compute(first_argument, second_argument, third_argument)";
    EXPECT_EQ(lines({"....x = compute(first_argument,", "                second_argument,", "                third_argument)"}),
              wrapped(margin(40), call));
    // Wrap style 2: the column of the name plus WRAP_INDENT.
    EXPECT_EQ(lines({"....x = compute(first_argument,", "            second_argument,", "            third_argument)"}),
              wrapped(margin(40, 2), call));
    // The closing parenthesis must fit on the line of the last argument.
    EXPECT_EQ(lines({"....f(a,", "      b)"}), wrapped(margin(10), "f(a, b)"));
}

TEST(CppExprLineWrapperWrap, ArgumentsBeyondTheMarginAreLeftToTheCascade)
{
    // Laid out from where they start, the arguments of the later calls
    // would push their continuation lines ever further right.
    EXPECT_EQ(lines({"....x = f(a0, b)", "      + f(a1, b)", "      + f(a2, b)", "      + f(a3, b)", "      + f(a4, b)"}),
              wrapped(margin(30), "x = f(a0, b) + f(a1, b) + f(a2, b) + f(a3, b) + f(a4, b)"));
}

TEST(CppExprLineWrapperWrap, NestedCallsAreWrappedLevelByLevelOnlyWhileTooLong)
{
    const std::string text = "value = outer(inner(alpha_value, beta_value), gamma_value)";
    EXPECT_EQ("...." + text, wrapped(margin(70), text));
    EXPECT_EQ(lines({"....value = outer(inner(alpha_value, beta_value),", "                  gamma_value)"}),
              wrapped(margin(55), text));
    EXPECT_EQ(lines({"....value = outer(inner(alpha_value,", "                        beta_value),",
                     "                  gamma_value)"}),
              wrapped(margin(40), text));
    // After the cascade, a group's contents are measured with the rest of
    // their line.
    EXPECT_EQ(lines({"....total += scale(width,", "                   height) * factor", "           - divisor"}),
              wrapped(margin(36), "total += scale(width, height) * factor - divisor"));
}

TEST(CppExprLineWrapperWrap, TermsThatFitStayWholeOnceTheOperatorsBreak)
{
    // The text's own operators break before the calls in it do, whatever
    // the margin: a term that fits on its line is never broken inside.
    struct Row
    {
        int margin;
        std::string text;
        std::string expected;
    };
    const std::vector<Row> rows{
        {40, "x = first(alpha, beta) + second(gamma, delta) + third(eps, zeta)", lines({"....x = first(alpha, beta)", "      + second(gamma, delta)", "      + third(eps, zeta)"})},
        {60, "x = first(alpha, beta) + second(gamma, delta) + third(eps, zeta)", lines({"....x = first(alpha, beta)", "      + second(gamma, delta)", "      + third(eps, zeta)"})},
        {40, "ok = ready(alpha, beta) || has(gamma, delta) || wants(eps, zeta)",
         lines({"....ok = ready(alpha, beta)", "      || has(gamma, delta)", "      || wants(eps, zeta)"})},
        {40, "out << first(alpha, beta) << second(gamma, delta) << third(eps)",
         lines({"....out << first(alpha, beta)", "        << second(gamma, delta)", "        << third(eps)"})},
        {50, "x = (first(alpha, beta) - second(gamma, delta)) < limit(eps)",
         lines({"....x = (first(alpha, beta)", "       - second(gamma, delta))", "      < limit(eps)"})},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.expected, wrapped(margin(row.margin), row.text)) << row.text << " at " << row.margin;
}

TEST(CppExprLineWrapperWrap, AnOperandGoesBackAfterACallBrokenOverLines)
{
    // The operator broke first; once the call has broken over lines, its
    // last line has room for the operand.
    EXPECT_EQ(lines({"....return Store(handle,", "                 entry_name,", "                 kind,",
                     "                 &value,", "                 sizeof(value)) == OK"}),
              wrapped(margin(40), "return Store(handle, entry_name, kind, &value, sizeof(value)) == OK"));
    // Nor after a group, where it would seem to bind the last term alone.
    EXPECT_EQ(lines({"....return (first_value(alpha)", "          - second_value(beta, gamma))", "         < limit"}),
              wrapped(margin(40), "return (first_value(alpha) - second_value(beta, gamma)) < limit"));
    // Without the room the operand keeps its own line.
    EXPECT_EQ(lines({"....return Store(handle,", "                 entry_name,", "                 sizeof(value))",
                     "        == SOME_MUCH_LONGER_NAME"}),
              wrapped(margin(40), "return Store(handle, entry_name, sizeof(value)) == SOME_MUCH_LONGER_NAME"));
}

TEST(CppExprLineWrapperForClauses, ChainBreaksStandAsTheNextRunKeepsThem)
{
    // The next run keeps a break before a "." or "->" and joins every other
    // one: a text that fits with its chain broken alone is laid out so,
    // here the clauses of a for statement on one line after the link.
    EXPECT_EQ("List::iterator i = GetElements()\n         .begin(); i != e; ++i",
              CppExprLineWrapper(margin(44).build())
                  .wrapForClauses("List::iterator i = GetElements().begin(); i != e; ++i", placeAt(9, "    "), 8, 12));
}

TEST(CppExprLineWrapperForClauses, BreaksAfterInnerSemicolonsStandAsTheNextRunKeepsThem)
{
    // A head of more than three clauses: the next run keeps a break after
    // a ";" that neither ends the first clause nor starts the last (and one
    // after a top-level comma), and joins the others. What fits with those
    // breaks alone is the layout, as that run would leave it.
    struct Case
    {
        int margin;
        std::string head;
        std::string expected;
    };
    const std::string commaParts = "siz; first = 0, last < ranges.size() - 1, middle = (first + last) / 2; "
                                   "first <= last; ++first";
    const std::vector<Case> cases{
        {80, commaParts, "siz; first = 0, last < ranges.size() - 1, middle = (first + last) / 2;\n"
                         "         first <= last; ++first"},
        {60, commaParts, "siz; first = 0, last < ranges.size() - 1,\n"
                         "         middle = (first + last) / 2;\n"
                         "         first <= last; ++first"},
        {40, "a = 0; b < n; c = next(c); d += step; ++e", "a = 0; b < n;\n"
                                                          "         c = next(c);\n"
                                                          "         d += step; ++e"},
    };
    for (const Case& each : cases)
    {
        const std::string result =
            CppExprLineWrapper(margin(each.margin).build()).wrapForClauses(each.head, placeAt(9, "    "), 8, 12, ")");
        EXPECT_EQ(each.expected, result) << each.head << " at " << each.margin;
        EXPECT_TRUE(sameTokens(each.head, result));
    }
}

TEST(CppExprLineWrapperWrap, LaterLinesOfMovedArgumentsStayWithTheirElement)
{
    // The arguments move from after "(" to a line of their own; a later
    // line that goes on with an argument moves with it, one that lines up
    // with something before it stays.
    EXPECT_EQ(lines({"....AttachToLayout(", "        BuildView(),", "        Settings().Label(\"x\").",
                     "        Dock().Hidden())"}),
              wrapped(margin(40), "AttachToLayout(BuildView(), Settings().Label(\"x\").\n"
                                  "                                Dock().Hidden())"));
    EXPECT_EQ(lines({"....AttachToLayout(", "        BuildView(),", "        Settings().Label(\"x\").",
                     "                   Dock().Hidden())"}),
              wrapped(margin(40), "AttachToLayout(BuildView(), Settings().Label(\"x\").\n"
                                  "                   Dock().Hidden())"));
}

TEST(CppExprLineWrapperWrap, EveryGroupOfALevelIsVisited)
{
    // Both calls inside outer stand at level 2.
    EXPECT_EQ(lines({"....x = outer(first(alpha_value,", "                    beta_value),",
                     "              second(gamma_value,", "                     delta_value))"}),
              wrapped(margin(40), "x = outer(first(alpha_value, beta_value), second(gamma_value, delta_value))"));
}

TEST(CppExprLineWrapperWrap, LeadingCommasLineTheElementsUpWithTheFirst)
{
    WrapScheme fragment = margin(40);
    fragment.commaWrapStyle = 1;
    EXPECT_EQ(lines({"....call(alpha_value", "       , beta_value", "       , gamma_value)"}),
              wrapped(fragment, "call(alpha_value, beta_value, gamma_value)"));
}

TEST(CppExprLineWrapperWrap, BracesAreWrappedLevelByLevel)
{
    EXPECT_EQ(lines({"x = {alpha_value,", "     beta_value,", "     {gamma_value,", "      delta_value}}"}),
              wrapped(margin(25), "x = {alpha_value, beta_value, {gamma_value, delta_value}}", 0));
}

TEST(CppExprLineWrapperWrap, ATextLedByALineEndIsMeasuredFromItsOwnLine)
{
    // The line where the text starts already reaches past the margin: that
    // is up to what stands before the text, and leaves its layout alone.
    CppExprLineWrapper wrapper(margin(30).build());
    const std::string fitting = "\n    out << first << second;";
    EXPECT_EQ(fitting, wrapper.wrap(fitting, placeAt(40, "    "), false));
    EXPECT_EQ(fitting, wrapper.wrap(fitting, placeAt(10, "    "), false));
    const std::string afterBlankLine = "\n\n    out << first << second;";
    EXPECT_EQ(afterBlankLine, wrapper.wrap(afterBlankLine, placeAt(40, "    "), false));
    // A line of its own that is too long still breaks, from its own column.
    EXPECT_EQ("\n    out << first << second\n        << third;",
              wrapper.wrap("\n    out << first << second << third;", placeAt(40, "    "), false));
}

TEST(CppExprLineWrapperWrap, NoWrapIndentLeavesTheWrapIndentOut)
{
    CppExprLineWrapper wrapper(margin(20, 2).build());
    const std::string text = "first_value + second_value";
    EXPECT_EQ("first_value\n        + second_value", wrapper.wrap(text, placeAt(4, "    "), false));
    EXPECT_EQ("first_value\n    + second_value", wrapper.wrap(text, placeAt(4, "    "), true));
    // The flag holds for one call only.
    EXPECT_EQ("first_value\n        + second_value", wrapper.wrap(text, placeAt(4, "    "), false));
}

TEST(CppExprLineWrapperWrap, PreprocessorLinesGetLinesOfTheirOwn)
{
    CppExprLineWrapper wrapper(margin(20).build());
    const std::string text = "alpha + beta   #ifdef X\n + gamma\n#endif\n + delta";
    const std::string result = wrapper.wrap(text, placeAt(0), false);
    EXPECT_TRUE(sameTokens(text, result));
    EXPECT_EQ("alpha\n+ beta\n#ifdef X\n+ gamma\n#endif\n+ delta", result);
}

TEST(CppExprLineWrapperWrap, OddInputsPassThroughWithTheirTokens)
{
    CppExprLineWrapper wrapper(margin(10).build());
    for (const std::string text : {"", "   ", ") f(a, b), c) + (d", "f(a, b", "((((((((x))))))))", "a[(b, c)] = d, e",
                                   "\"unterminated + b, c", "x = -", "return", "<<<< >> >>", "/* a, b */ // c\n"})
    {
        const std::string result = wrapper.wrap(text, placeAt(4), false);
        EXPECT_TRUE(sameTokens(text, result)) << text;
    }
}

// The cascade on sample expressions ---------------------------------------------

bool isOperatorKind(int kind)
{
    static const std::set<int> kinds{Cpp::AndAnd,   Cpp::OrOr,      Cpp::Colon,   Cpp::Slash,    Cpp::Percent,
                                     Cpp::Less,     Cpp::Greater,   Cpp::LessEqual, Cpp::GreaterEqual, Cpp::Equal,
                                     Cpp::NotEqual, Cpp::Pipe,      Cpp::Question};
    return kinds.count(kind) != 0;
}

struct LineEnds
{
    int first;
    int last;
};

LineEnds lineEnds(const std::string& line)
{
    LineEnds ends{Cpp::EndOfInput, Cpp::EndOfInput};
    StringTokenCursor cursor(line);
    while (cursor.advance())
        if (ends.first == Cpp::EndOfInput)
            ends.first = cursor.current().kind();
    ends.last = cursor.current().kind();
    if (ends.first == Cpp::EndOfInput)
        ends.first = ends.last;
    return ends;
}

TEST(CppExprLineWrapperSamples, EveryLineFitsAndOperatorsBreakOnTheSchemesSide)
{
    struct Sample
    {
        std::string text;
        std::string prefix; // what stays at the start of the first line
    };
    const std::vector<Sample> samples{
        {"result = alpha + beta * gamma - delta / epsilon + zeta", "result = "},
        {"return first_condition && second_condition || third_condition", "return "},
        {"total += scale(width, height) * factor - offset(origin, delta) / divisor", "total += "},
        {"std::cout << \"value: \" << first_value << \", next: \" << second_value << std::endl", "std::cout << "},
        {"ok = (left < right) && (top > bottom || width != height) && !empty", "ok = "},
        {"flag = condition ? first_choice + second_choice : third_choice - fourth_choice", "flag = "},
        {"a = static_cast<long>(first_value) + static_cast<long>(second)", "a = "},
        {"x = -first_value * -second_value + -third_value - fourth_value % fifth_value", "x = "},
    };
    for (const int rightMargin : {40, 50, 60, 80})
    {
        for (const int wrapStyle : {0, 1, 2})
        {
            for (const int exprWrapStyle : {1, 2})
            {
                for (const int commaWrapStyle : {1, 2})
                {
                    WrapScheme fragment = margin(rightMargin, wrapStyle);
                    fragment.exprWrapStyle = exprWrapStyle;
                    fragment.commaWrapStyle = commaWrapStyle;
                    CppExprLineWrapper wrapper(fragment.build());
                    for (const Sample& sample : samples)
                    {
                        const std::string& text = sample.text;
                        const IndentSettings at = placeAt(4, "    ");
                        const std::string result = wrapper.wrap(text, at, false);
                        const std::string where = "margin " + std::to_string(rightMargin) + " style "
                                                  + std::to_string(wrapStyle) + "/" + std::to_string(exprWrapStyle)
                                                  + "/" + std::to_string(commaWrapStyle) + ":\n" + shownAt(4, result);
                        EXPECT_TRUE(sameTokens(text, result)) << where;
                        EXPECT_TRUE(allLinesFit(result, at, rightMargin)) << where;
                        const std::vector<std::string> each = linesOf(result);
                        // The prefix through "return" or the assignment stays,
                        // with the start of what follows it.
                        EXPECT_EQ(0u, each.front().find(sample.prefix)) << where;
                        EXPECT_GT(each.front().size(), sample.prefix.size()) << where;
                        for (std::size_t i = 0; i < each.size(); ++i)
                        {
                            const LineEnds ends = lineEnds(each[i]);
                            // A ">" may end a line as the closer of a cast's type.
                            const bool endsWithOperator = ends.last != Cpp::Greater
                                                          && (isOperatorKind(ends.last) || ends.last == Cpp::Plus
                                                              || ends.last == Cpp::Minus);
                            if (exprWrapStyle == 1 && i + 1 < each.size())
                            {
                                EXPECT_FALSE(endsWithOperator) << where;
                            }
                            if (exprWrapStyle == 2 && i > 0)
                            {
                                EXPECT_FALSE(isOperatorKind(ends.first)) << where;
                            }
                            if (commaWrapStyle == 2 && i > 0)
                            {
                                EXPECT_NE(Cpp::Comma, ends.first) << where;
                            }
                            if (commaWrapStyle == 1 && i + 1 < each.size())
                            {
                                EXPECT_NE(Cpp::Comma, ends.last) << where;
                            }
                        }
                    }
                }
            }
        }
    }
}

// wrapList and wrapForClauses --------------------------------------------------

TEST(CppExprLineWrapperLists, EachStrategyLaysOutALongList)
{
    const std::string list = "alpha_value, beta_value, gamma_value, delta_value";
    WrapScheme fragment = margin(40);
    fragment.listWrapStrategy = 0;
    EXPECT_EQ(list, CppExprLineWrapper(fragment.build()).wrapList(list, placeAt(4, "    "), false));
    fragment.listWrapStrategy = 1;
    EXPECT_EQ("alpha_value, beta_value,\n    gamma_value, delta_value",
              CppExprLineWrapper(fragment.build()).wrapList(list, placeAt(4, "    "), false));
    fragment.listWrapStrategy = 2;
    EXPECT_EQ("alpha_value,\n    beta_value,\n    gamma_value,\n    delta_value",
              CppExprLineWrapper(fragment.build()).wrapList(list, placeAt(4, "    "), false));
    // A list that fits is only laid out.
    EXPECT_EQ("a, b", CppExprLineWrapper(fragment.build()).wrapList("a, b", placeAt(4, "    "), false));
}

TEST(CppExprLineWrapperLists, BlockCommentsThatEndALineStayAtItsEnd)
{
    WrapScheme fragment = margin(40);
    CppExprLineWrapper wrapper(fragment.build());
    // Each line that does not fit is laid out anew by the line layout, which
    // here breaks after the line's commas.
    Vantle::FindFirstElem commas(Vantle::commaKinds());
    const auto splitAtCommas = [&](const std::string& line, const IndentSettings& at, const std::string&) {
        return wrapper.splitAtWrapToken(line, at, commas, true);
    };
    struct Case
    {
        const char* name;
        std::string laidOut;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"a line long for its comment alone stays as it is",
         lines({"first,", "second,       /* the comment that makes it long */", "third"}),
         lines({"first,", "second,       /* the comment that makes it long */", "third"})},
        {"a line long without its comment is laid out, the comment after its last line",
         lines({"first,", "alpha_one, beta_two, gamma_three, delta_four, /* a note */", "third"}),
         lines({"first,", "alpha_one,", "beta_two,", "gamma_three,", "delta_four, /* a note */", "third"})},
        {"several comments at the end go together",
         lines({"first,", "second, /* one */ /* and another note that is long */", "third"}),
         lines({"first,", "second, /* one */ /* and another note that is long */", "third"})},
        {"a comment before code is measured with it",
         lines({"first,", "/* a comment that leads the code */ alpha, beta,", "third"}),
         lines({"first,", "/* a comment that leads the code */ alpha,", std::string(36, ' ') + "beta,", "third"})},
        {"a line of comments only is laid out as any other",
         lines({"first,", "/* a comment that is longer than the margin */", "third"}),
         lines({"first,", "/* a comment that is longer than the margin */", "third"})},
    };
    for (const Case& c : cases)
    {
        const std::string result = wrapper.wrapLongLines(c.laidOut, placeAt(0), std::string(), splitAtCommas);
        EXPECT_EQ(c.expected, result) << c.name;
        EXPECT_TRUE(sameTokens(c.laidOut, result)) << c.name;
    }
    // On the last line, what follows the list comes after the comment: the
    // comment ends no line, and is measured as code.
    const std::string last = lines({"first,", "alpha, /* a note */ beta"});
    EXPECT_EQ(lines({"first,", "alpha,", "/* a note */ beta"}),
              wrapper.wrapLongLines(last, placeAt(0), ") + a_long_tail_that_does_not_fit;", splitAtCommas));
}

TEST(CppExprLineWrapperLists, NoWrapIndentHoldsForTheList)
{
    WrapScheme fragment = margin(30, 2);
    fragment.listWrapStrategy = 1;
    CppExprLineWrapper wrapper(fragment.build());
    const std::string list = "alpha_value, beta_value, gamma_value";
    EXPECT_EQ("alpha_value, beta_value,\n        gamma_value", wrapper.wrapList(list, placeAt(4, "    "), false));
    EXPECT_EQ("alpha_value, beta_value,\n    gamma_value", wrapper.wrapList(list, placeAt(4, "    "), true));
}

TEST(CppExprLineWrapperForClauses, EveryClauseEndsItsLineAndALongOneIsWrapped)
{
    CppExprLineWrapper wrapper(margin(40).build());
    EXPECT_EQ("int index = 0;\n    index < count;\n    ++index",
              wrapper.wrapForClauses("int index = 0; index < count; ++index", placeAt(4, "    ")));
    const std::string head = "int index = first_position + offset; index < element_count && index < limit; ++index";
    const std::string result = wrapper.wrapForClauses(head, placeAt(4, "    "));
    // The "&&" that leads its line stays within the clause's indentation.
    EXPECT_EQ(lines({"int index = first_position + offset;", "    index < element_count",
                     "    && index < limit;", "    ++index"}),
              result);
    EXPECT_TRUE(sameTokens(head, result));
    // The last clause is wrapped like the others, and so is a first clause
    // that declares a template type: it breaks after its "=", one
    // WRAP_INDENT deeper than the clause.
    const std::string tail = "i = 0; i < n; i = first_increment + second_increment + third";
    EXPECT_EQ("i = 0;\n    i < n;\n    i = first_increment\n      + second_increment\n      + third",
              wrapper.wrapForClauses(tail, placeAt(4, "    ")));
    const std::string declaring = "std::map<int, Row>::iterator row = rows.begin(); row != rows.end(); ++row";
    EXPECT_EQ("std::map<int, Row>::iterator row =\n        rows.begin();\n    row != rows.end();\n    ++row",
              wrapper.wrapForClauses(declaring, placeAt(4, "    ")));
}

TEST(CppExprLineWrapperForClauses, TheLastClauseFitsWithWhatFollowsIt)
{
    CppExprLineWrapper wrapper(margin(40).build());
    // Alone the clauses fit; with ") {" after them the last line would not.
    const std::string head = "i = 0; i < n; i += first_step_size + second_step";
    EXPECT_EQ("i = 0;\n    i < n;\n    i += first_step_size + second_step",
              wrapper.wrapForClauses(head, placeAt(4, "    ")));
    EXPECT_EQ("i = 0;\n    i < n;\n    i += first_step_size\n       + second_step",
              wrapper.wrapForClauses(head, placeAt(4, "    "), -1, -1, ") {"));
}

TEST(CppExprLineWrapperConditions, LinesAtOrLeftOfTheBodyGoDeeper)
{
    CppExprLineWrapper wrapper(margin(40).build());
    const std::string condition = "first_value > limit && second_value < limit";
    // After "if (" at column 8 the "&&" would stand at column 5, left of
    // the body at column 8: it goes to the double indent.
    EXPECT_EQ("first_value > limit\n            && second_value < limit",
              wrapper.wrapCondition(condition, placeAt(8, "        "), 8, 12, ")"));
    // After "else if (" at column 13 it stands at 10, deeper than the body.
    EXPECT_EQ("first_value > limit\n          && second_value < limit",
              wrapper.wrapCondition(condition, placeAt(13, "        "), 8, 12, ")"));
    // Operators other than "&&" and "||" stay whole while breaking at those
    // and inside brackets is enough.
    EXPECT_EQ("alpha_value < beta_value\n            && (gamma_value\n             || delta_value)",
              wrapper.wrapCondition("alpha_value < beta_value && (gamma_value || delta_value)",
                                    placeAt(8, "        "), 8, 12, ")"));
}

TEST(CppExprLineWrapperConditions, ChainLinksStandWhereTheConditionsLinesGo)
{
    CppExprLineWrapper wrapper(margin(40).build());
    const std::string condition = "attr.GetTypeface().GetWeightClass() == 1";
    // After "if (" the condition's column is the body's: the link goes
    // deeper. After "else if (" it stands at the condition's column.
    EXPECT_EQ("attr.GetTypeface()\n            .GetWeightClass() == 1",
              wrapper.wrapCondition(condition, placeAt(8, "        "), 8, 12, ")"));
    EXPECT_EQ("attr.GetTypeface()\n             .GetWeightClass() == 1",
              wrapper.wrapCondition(condition, placeAt(13, "        "), 8, 12, ")"));
}

TEST(CppExprLineWrapperBraceLists, NestedListsAreFilledUpToTheMargin)
{
    CppExprLineWrapper wrapper(margin(40).build());
    const std::string elements = " 0x6a1d2c40, 0x8f1e, 0x11d2, { 0xa4, 0xc1, 0x0, 0xa0, 0xc9, 0xb2, 0xf3, 0xd1 } ";
    // After "Guid kGuid = {" at column 14: the first element stays on that
    // line, the nested list breaks after its commas, every continuation
    // line at the content indent.
    const std::string filled = wrapper.fillBraceList(elements, placeAt(14, "    "), "};");
    EXPECT_EQ(lines({" 0x6a1d2c40, 0x8f1e,", "    0x11d2, { 0xa4, 0xc1, 0x0, 0xa0,", "    0xc9, 0xb2, 0xf3, 0xd1 } "}),
              filled);
    EXPECT_TRUE(sameTokens(elements, filled));
    // Line breaks inside the nested list, as an earlier fill leaves them,
    // are filled anew: the same text comes out.
    const std::string refilled = " 0x6a1d2c40, 0x8f1e, 0x11d2, { 0xa4, 0xc1, 0x0,\n    0xa0, 0xc9, 0xb2, 0xf3, 0xd1 } ";
    EXPECT_EQ(filled, wrapper.fillBraceList(refilled, placeAt(14, "    "), "};"));
    // So are those of a nested list written comma first: no blank is left
    // before a comma that started a line.
    const std::string commaFirst = " 0x6a1d2c40, 0x8f1e, 0x11d2, { 0xa4\n    , 0xc1, 0x0, 0xa0, 0xc9\n    , 0xb2, "
                                   "0xf3, 0xd1 } ";
    EXPECT_EQ(filled, wrapper.fillBraceList(commaFirst, placeAt(14, "    "), "};"));
    // A list written over lines keeps its rows.
    const std::string rows = " { 1, 2 },\n    { 3, 4 } ";
    EXPECT_EQ(rows, wrapper.fillBraceList(rows, placeAt(14, "    "), "};"));
}

} // namespace

namespace {

// Texts pieced together from fragments that exercise every step: brackets
// of all kinds (unbalanced ones too), casts, templates, signs, literals,
// comments, preprocessor lines, tabs and CR LF line ends; with malformed,
// the broken literals and stray characters that the lexer drops as well.
std::string randomText(unsigned& seed, bool malformed)
{
    static const std::vector<std::string> fragments{
        "alpha", "beta_value", "f(", "g(x, y)", ")", "(", "[", "]", "{", "}", ", ", "; ", " + ", " - ", "-", " * ",
        " / ", " && ", " || ", " << ", " >> ", " < ", " > ", " <= ", " = ", " /= ", " ? ", " : ", "return ",
        "static_cast<int>(", "(long) ", "vector<int> ", "\"text\" ", "\"more\"", "'c'", "42", " /* note */ ",
        " // line\n", "\n#if X\n", "\n#endif\n", "\t", "\r\n", "  ", "sizeof(", "->", "::name", "~thing",
        // malformed
        "\"broken", "'", "$", "\\"};
    const std::size_t usable = fragments.size() - (malformed ? 0 : 4);
    std::string text;
    seed = seed * 1103515245u + 12345u;
    const unsigned count = 1 + (seed >> 16) % 24;
    for (unsigned i = 0; i < count; ++i)
    {
        seed = seed * 1103515245u + 12345u;
        text += fragments[(seed >> 16) % usable];
    }
    return text;
}

} // namespace

TEST(CppExprLineWrapperRobustness, RandomTextsKeepTheirTokensInEveryScheme)
{
    unsigned seed = 20261214u;
    for (int round = 0; round < 150; ++round)
    {
        // The output streams convert white space by their mode outside
        // literals; a broken literal has no end they could know, so those
        // are tried with the text written as it stands (mode 0).
        const int mode = round % 3;
        const std::string text = randomText(seed, mode == 0);
        WrapScheme fragment;
        fragment.margin = static_cast<int>(seed % 50);
        fragment.wrapStyle = static_cast<int>(seed / 50 % 3);
        fragment.exprWrapStyle = 1 + static_cast<int>(seed / 150 % 2);
        fragment.commaWrapStyle = static_cast<int>(seed / 300 % 3);
        fragment.shiftWrapStyle = static_cast<int>(seed / 900 % 3);
        fragment.listWrapStrategy = static_cast<int>(seed / 2700 % 3);
        CppExprLineWrapper wrapper(fragment.build());
        const IndentSettings at = placeAt(static_cast<int>(seed / 8100 % 12), "  ", 4, mode);
        EXPECT_TRUE(sameTokens(text, wrapper.wrap(text, at, round % 2 == 0))) << round;
        EXPECT_TRUE(sameTokens(text, wrapper.wrapList(text, at, false))) << round;
        EXPECT_TRUE(sameTokens(text, wrapper.wrapForClauses(text, at))) << round;
    }
}
