/*
 * Unit tests for CppExprLineWrapper. They cover the settings it takes from a PropertySet, where
 * out-of-range values fall back to defaults, and its margin checks. They also cover how it writes
 * continuation lines, the cuts it makes at wrap tokens, and its splitting, filling and shift-chain
 * strategies. Last come the cascade in wrapExpression and wrap. WrapScheme fields are set first,
 * then build() turns them into the scheme handed to the constructor. Many cases also check with
 * sameTokens that wrapping changed only the layout, never the tokens.
 */
#include "Vantle_CppExprLineWrapper.h"

#include "ExprLineWrapTestSupport.h"
#include "support/TokenInvariant.h"
#include "Vantle_ExprWrapKinds.h"
#include "Vantle_TextPiece.h"
#include "Vantle_WrapPointFinders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vantle::CppExprLineWrapper;
using Vantle::FindFirstBinaryOp;
using Vantle::FindFirstElem;
using Vantle::PropertySet;

// Construction --------------------------------------------------------------

TEST(CppExprLineWrapperSettings, AnEmptySchemeGivesTheDefaults)
{
    // A scheme with no entries: each expectation pins a setting's default, and the wrap indent
    // reports isSet false besides its empty text.
    const CppExprLineWrapper wrapper{PropertySet("empty")};
    EXPECT_EQ(0, wrapper.rightMargin());
    EXPECT_FALSE(wrapper.lineWrap());
    EXPECT_EQ(0, wrapper.wrapStyle());
    EXPECT_EQ(1, wrapper.shiftWrapStyle());
    EXPECT_EQ(1, wrapper.exprWrapStyle());
    EXPECT_EQ(2, wrapper.commaWrapStyle());
    EXPECT_EQ(0, wrapper.listWrapStrategy());
    EXPECT_FALSE(wrapper.wrapIndent().isSet());
    EXPECT_EQ("", wrapper.wrapIndent().text());
}

TEST(CppExprLineWrapperSettings, ValuesOutOfRangeTakeTheDefaults)
{
    // Every integer setting is pushed out of range, some below and some above, and each falls back
    // to the same default an empty scheme gives; the boolean and string entries have no range and
    // are kept as set.
    PropertySet scheme("odd");
    scheme.setInt(RIGHT_MARGIN, -4);
    scheme.setInt(WRAP_STYLE, 7);
    scheme.setInt(SHIFT_WRAP_STYLE, 3);
    scheme.setInt(EXPR_WRAP_STYLE, -1);
    scheme.setInt(COMMA_WRAP_STYLE, -1);
    scheme.setInt(LIST_WRAP_STRATEGY, 5);
    scheme.setBool(LINE_WRAP, true);
    scheme.setString(WRAP_INDENT, "\t");
    const CppExprLineWrapper wrapper(scheme);
    EXPECT_EQ(0, wrapper.rightMargin());
    EXPECT_TRUE(wrapper.lineWrap());
    EXPECT_EQ(0, wrapper.wrapStyle());
    EXPECT_EQ(1, wrapper.shiftWrapStyle());
    EXPECT_EQ(1, wrapper.exprWrapStyle());
    EXPECT_EQ(2, wrapper.commaWrapStyle());
    EXPECT_EQ(0, wrapper.listWrapStrategy());
    EXPECT_TRUE(wrapper.wrapIndent().isSet());
    EXPECT_EQ("\t", wrapper.wrapIndent().text());
}

TEST(CppExprLineWrapperSettings, ValuesInRangeAreKept)
{
    // Each value lies inside its range but differs from its default, so the test can tell a kept
    // value from a fallback.
    WrapScheme fragment;
    fragment.margin = 72;
    fragment.wrapStyle = 2;
    fragment.exprWrapStyle = 2;
    fragment.commaWrapStyle = 0;
    fragment.shiftWrapStyle = 0;
    fragment.listWrapStrategy = 2;
    const CppExprLineWrapper wrapper(fragment.build());
    EXPECT_EQ(72, wrapper.rightMargin());
    EXPECT_EQ(2, wrapper.wrapStyle());
    EXPECT_EQ(2, wrapper.exprWrapStyle());
    EXPECT_EQ(0, wrapper.commaWrapStyle());
    EXPECT_EQ(0, wrapper.shiftWrapStyle());
    EXPECT_EQ(2, wrapper.listWrapStrategy());
}

// Fit tests -----------------------------------------------------------------

TEST(CppExprLineWrapperFit, ALineEndingAtTheMarginFits)
{
    WrapScheme fragment;
    fragment.margin = 10;
    const CppExprLineWrapper wrapper(fragment.build());
    // With margin 10 a line may end exactly at column 10: ten characters from column 0 reach 10
    // and fit, from column 1 they reach 11; nine from column 1 reach 10; an empty text at 10 fits,
    // one more character reaches 11.
    EXPECT_FALSE(wrapper.exceedsMargin("0123456789", placeAt(0)));
    EXPECT_TRUE(wrapper.exceedsMargin("0123456789", placeAt(1)));
    EXPECT_FALSE(wrapper.exceedsMargin("012345678", placeAt(1)));
    EXPECT_FALSE(wrapper.exceedsMargin("", placeAt(10)));
    EXPECT_TRUE(wrapper.exceedsMargin("x", placeAt(10)));
}

TEST(CppExprLineWrapperFit, LaterLinesAreMeasuredFromColumnZero)
{
    WrapScheme fragment;
    fragment.margin = 10;
    const CppExprLineWrapper wrapper(fragment.build());
    // The start column applies to the first line only: "ab" from column 8 ends at 10 and the next
    // line's ten characters end at 10, both fitting, while "abc" from 8 reaches 11 and the
    // eleven-character second line from column 0 also exceeds.
    EXPECT_TRUE(wrapper.exceedsMargin("ab\n0123456789X", placeAt(0)));
    EXPECT_FALSE(wrapper.exceedsMargin("ab\n0123456789", placeAt(8)));
    EXPECT_TRUE(wrapper.exceedsMargin("abc\n0", placeAt(8)));
}

TEST(CppExprLineWrapperFit, TabsReachTheNextTabStop)
{
    WrapScheme fragment;
    fragment.margin = 10;
    const CppExprLineWrapper wrapper(fragment.build());
    // A TAB from column 0 or 1 ends at 4; from 4 at 8.
    EXPECT_FALSE(wrapper.exceedsMargin("\tabcdef", placeAt(0)));
    EXPECT_FALSE(wrapper.exceedsMargin("\tabcdef", placeAt(1)));
    // From column 4 the TAB reaches 8 and "abcdef" brings the line to 14, past 10, while from
    // columns 0 and 1 it ends at exactly 10.
    EXPECT_TRUE(wrapper.exceedsMargin("\tabcdef", placeAt(4)));
    // The second line starts at column 0: two TABs reach 8 and "abc" reaches 11.
    EXPECT_TRUE(wrapper.exceedsMargin("ab\n\t\tabc", placeAt(0)));
}

TEST(CppExprLineWrapperFit, TheIndentedTestMeasuresTheConvertedText)
{
    WrapScheme fragment;
    fragment.margin = 10;
    const CppExprLineWrapper wrapper(fragment.build());
    // exceedsMargin and exceedsMarginIndented must agree for each combination of the mode passed
    // to placeAt, the text and the starting column.
    for (const int mode : {0, 1, 2})
    {
        // The texts sit around the margin: eight blanks and "ab" are 10 columns wide and fit,
        // eight blanks and "abc" are 11, so a wrong measure flips the answer.
        for (const std::string text : {"\tabcdef", "        ab", "        abc", "a\t\tb"})
        {
            for (const int column : {0, 1, 3})
                EXPECT_EQ(wrapper.exceedsMargin(text, placeAt(column, "", 4, mode)),
                          wrapper.exceedsMarginIndented(text, placeAt(column, "", 4, mode)))
                    << mode << " \"" << text << "\" " << column;
        }
    }
}

// Continuation lines ----------------------------------------------------------

std::string continuation(int wrapStyle, int base, const std::string& text, bool startAtColumn,
                         const std::string& wrapIndent = "  ")
{
    WrapScheme fragment;
    fragment.wrapStyle = wrapStyle;
    fragment.wrapIndent = wrapIndent;
    const CppExprLineWrapper wrapper(fragment.build());
    Pellam::OIndentStream out(placeAt(0));
    IndentStack stack;
    // The single pushed column is the base the wrap styles measure from; the stream itself starts
    // at column 0 with no indent string.
    stack.push(base);
    wrapper.writeContinuation(out, text, stack, startAtColumn);
    return out.str();
}

TEST(CppExprLineWrapperContinuation, AlignStyleLinesUpTheOperandWithTheBaseColumn)
{
    // The operator stands left of the base column, so its operand lines up.
    EXPECT_EQ("      + ", continuation(1, 8, "+ ", false));
    // With startAtColumn true the text itself starts at the base column 8, so the operator no
    // longer stands left of it.
    EXPECT_EQ("        + ", continuation(1, 8, "+ ", true));
    // It never moves left of column 0.
    EXPECT_EQ("abc", continuation(1, 1, "abc", false));
}

TEST(CppExprLineWrapperContinuation, IndentStyleAddsTheWrapIndentToTheEnclosingIndentation)
{
    // The indent style gives base 4 plus the two-blank wrap indent, column 6, whether the text
    // starts with an operator or not.
    EXPECT_EQ("      b", continuation(2, 4, "b", true));
    EXPECT_EQ("      + b", continuation(2, 4, "+ b", false));
    // With a TAB as wrap indent, the base's four blanks come first and the TAB follows, so the
    // indent is written after the base's blanks.
    EXPECT_EQ("    \tb", continuation(2, 4, "b", true, "\t"));
}

TEST(CppExprLineWrapperContinuation, NoStyleStartsAtColumnZero)
{
    // Style 0 ignores the base column of 8 entirely.
    EXPECT_EQ("+ b", continuation(0, 8, "+ b", false));
    EXPECT_EQ("b", continuation(0, 8, "b", true));
}

TEST(CppExprLineWrapperContinuation, OnlyTheFirstLineGetsTheContinuationIndent)
{
    EXPECT_EQ("        b + // note\n  c", continuation(1, 8, "b + // note\n  c", true));
    EXPECT_EQ("      b /* x\n y */", continuation(2, 4, "b /* x\n y */", true));
}

TEST(CppExprLineWrapperContinuation, AnEmptyStackStartsFromTheIndentString)
{
    WrapScheme fragment;
    fragment.wrapStyle = 2;
    fragment.wrapIndent = "  ";
    const CppExprLineWrapper wrapper(fragment.build());
    // The stream's indent string "\t" is used as the base when the stack is empty, and the wrap
    // indent follows it.
    Pellam::OIndentStream out(placeAt(0, "\t"));
    IndentStack empty;
    wrapper.writeContinuation(out, "b", empty, true);
    EXPECT_EQ("\t  b", out.str());
}

// Pieces ------------------------------------------------------------------------

TEST(CppExprLineWrapperPieces, TextBeforeAndThroughTheFirstWrapToken)
{
    const CppExprLineWrapper wrapper(WrapScheme().build());
    FindFirstElem commas(Vantle::commaKinds());
    // The comma inside "f(a, b)" is not the one found; the cut falls at the outer comma, keeping
    // the blank before it, and the "through" cut adds the comma but not the blank after it.
    EXPECT_EQ("f(a, b) ", wrapper.textBeforeWrapToken("f(a, b) , c", commas));
    EXPECT_EQ("f(a, b) ,", wrapper.textThroughWrapToken("f(a, b) , c", commas));
    // With no wrap token in the text, both cuts return the whole text.
    EXPECT_EQ("a b c", wrapper.textBeforeWrapToken("a b c", commas));
    EXPECT_EQ("a b c", wrapper.textThroughWrapToken("a b c", commas));
    // Cuts are exact whatever the line ends.
    FindFirstBinaryOp binary;
    // The CR LF pair stays whole in the part before the operator.
    EXPECT_EQ("x\r\n", wrapper.textBeforeWrapToken("x\r\n+ y", binary));
    FindFirstBinaryOp again;
    EXPECT_EQ("x\r\n+", wrapper.textThroughWrapToken("x\r\n+ y", again));
}

TEST(CppExprLineWrapperPieces, TrailingBlanksAreSplitOff)
{
    struct Case
    {
        std::string text;
        std::string left;
        std::string trail;
    };
    // Blanks after a line comment's line end are split off while the line break stays; after an
    // unmatched quote the blanks belong to its token and nothing is split.
    for (const Case& c : std::vector<Case>{{"a  ", "a", "  "}, {" ", "", " "}, {"a", "a", ""}, {"", "", ""},
                                           {"a // c\n  ", "a // c\n", "  "}, {"'a  \nb", "'a  \nb", ""},
                                           {"b '  ", "b '  ", ""}})
    {
        const Vantle::TokenizedText text(c.text);
        // The piece spans the whole tokenized text, from offset 0 to its size.
        Vantle::TextPiece piece(text, 0, c.text.size());
        EXPECT_EQ(c.trail, piece.splitTrailingBlanks()) << c.text;
        EXPECT_EQ(c.left, piece.str()) << c.text;
    }
}

// Strategies ------------------------------------------------------------------

TEST(CppExprLineWrapperStrategies, SplittingAndFillingNeedWrappingOnAndAMargin)
{
    const std::string text = "first_value, second_value, third_value";
    FindFirstElem commas(Vantle::commaKinds());
    // Each round lacks one of the two needs: wrapping off with a margin of 10, or wrapping on with
    // margin 0; the text comes back as it went in.
    for (const bool lineWrap : {false, true})
    {
        WrapScheme fragment;
        fragment.lineWrap = lineWrap;
        fragment.margin = lineWrap ? 0 : 10;
        CppExprLineWrapper wrapper(fragment.build());
        EXPECT_EQ(text, wrapper.splitAtWrapToken(text, placeAt(0), commas, true));
        EXPECT_EQ(text, wrapper.fillLines(text, placeAt(0), commas));
    }
    WrapScheme noFilling;
    noFilling.margin = 10;
    noFilling.commaWrapStyle = 0;
    CppExprLineWrapper wrapper(noFilling.build());
    // With comma wrap style 0 filling leaves the text alone even though it passes the margin of
    // 10.
    EXPECT_EQ(text, wrapper.fillLines(text, placeAt(0), commas));
}

TEST(CppExprLineWrapperStrategies, SplittingBreaksAtEveryWrapPointAfterOrBeforeIt)
{
    WrapScheme fragment;
    fragment.margin = 30;
    CppExprLineWrapper wrapper(fragment.build());
    FindFirstBinaryOp after;
    // "a + b - c" fits in 30 columns, yet splitting breaks at every operator: after them the
    // operands start at column 4, before them the operator stands at column 2 so its operand lines
    // up at 4.
    EXPECT_EQ("a +\n    b -\n    c", wrapper.splitAtWrapToken("a + b - c", placeAt(4), after, true));
    FindFirstBinaryOp before;
    EXPECT_EQ("a\n  + b\n  - c", wrapper.splitAtWrapToken("a + b - c", placeAt(4), before, false));
    // No blanks are left before a line break, and the operand still lines
    // up; the text's own trailing blanks stay at its end.
    FindFirstBinaryOp spaced;
    // "+   " is four columns wide, so the line starts at column 0 to keep "b" at column 4.
    EXPECT_EQ("a\n+   b  ", wrapper.splitAtWrapToken("a   +   b  ", placeAt(4), spaced, false));
}

TEST(CppExprLineWrapperStrategies, SplittingKeepsCommentsAndDirectivesOnTheirLines)
{
    WrapScheme fragment;
    fragment.margin = 30;
    CppExprLineWrapper wrapper(fragment.build());
    FindFirstElem commas(Vantle::commaKinds());
    const std::string text = "a, // first\n b,\n#if X\n c, /* d */ e";
    const std::string wrapped = wrapper.splitAtWrapToken(text, placeAt(0), commas, true);
    // The line comment stays after its comma, the directive line keeps column 0, the blanks that
    // led "b" and "c" give way to the continuation column 0, and the block comment after "c,"
    // moves down with "e".
    EXPECT_EQ("a, // first\nb,\n#if X\nc,\n/* d */ e", wrapped);
    EXPECT_TRUE(sameTokens(text, wrapped));
}

TEST(CppExprLineWrapperStrategies, FillingPutsAsManyElementsOnALineAsFit)
{
    WrapScheme fragment;
    fragment.margin = 24;
    CppExprLineWrapper wrapper(fragment.build());
    FindFirstElem commas(Vantle::commaKinds());
    const std::string text = "alpha, beta, gamma, delta, epsilon, zeta";
    // "alpha, beta, gamma," is 19 columns and from column 4 ends at 23; adding " delta," would
    // reach 30, past 24; the second line, four blanks and 20 columns, ends exactly at 24.
    EXPECT_EQ("alpha, beta, gamma,\n    delta, epsilon, zeta", wrapper.fillLines(text, placeAt(4), commas));

    fragment.commaWrapStyle = 1;
    CppExprLineWrapper leading(fragment.build());
    // With leading commas the comma stands at column 2, so "delta" lines up at column 4 and the
    // line still ends at 24.
    EXPECT_EQ("alpha, beta, gamma\n  , delta, epsilon, zeta", leading.fillLines(text, placeAt(4), commas));
    // fitElements leaves a text that fits alone.
    EXPECT_EQ("alpha, beta", leading.fitElements("alpha, beta", placeAt(4)));
}

TEST(CppExprLineWrapperStrategies, FillingEndsALineAtALineComment)
{
    WrapScheme fragment;
    fragment.margin = 40;
    CppExprLineWrapper wrapper(fragment.build());
    FindFirstElem commas(Vantle::commaKinds());
    const std::string text = "alpha, beta /* b */ + f(x, // why\n  y), gamma";
    // The first line is 33 columns and from column 4 ends at 37, inside 40; nothing after the line
    // comment is pulled up onto its line, so the text stays as it was.
    const std::string filled = wrapper.fillLines(text, placeAt(4), commas);
    EXPECT_EQ("alpha, beta /* b */ + f(x, // why\n  y), gamma", filled);
    EXPECT_TRUE(sameTokens(text, filled));
}

TEST(CppExprLineWrapperStrategies, FillingKeepsTheLinesThatTheTextStartsAtAnElement)
{
    WrapScheme fragment;
    fragment.margin = 40;
    CppExprLineWrapper wrapper(fragment.build());
    FindFirstElem commas(Vantle::commaKinds());
    // The elements stood at column 20 where the text came from; written at
    // column 4, those that start their own lines land under the first, as
    // continuation lines do, whether they fit after the one before or not.
    struct Case
    {
        const char* name;
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"elements led by block comments",
         "/* in */ alpha,\n                    /* in */ beta,\n                    /* out */ gamma",
         "/* in */ alpha,\n    /* in */ beta,\n    /* out */ gamma"},
        {"elements after block comments that end the lines before",
         "alpha, /* a */\n                    beta, /* b */\n                    gamma",
         "alpha, /* a */\n    beta, /* b */\n    gamma"},
        {"an element after a preprocessor line",
         "alpha,\n#if X\n                    beta,\n#endif\n                    gamma",
         "alpha,\n#if X\n    beta,\n#endif\n    gamma"},
        {"elements on one line still fill it",
         "alpha, beta,\n                    gamma, delta",
         "alpha, beta,\n    gamma, delta"},
    };
    // In the last case "gamma, delta" would fit after "beta," but stays on its own line because it
    // started one in the input.
    for (const Case& c : cases)
    {
        const std::string filled = wrapper.fillLines(c.text, placeAt(4), commas);
        EXPECT_EQ(c.expected, filled) << c.name;
        EXPECT_TRUE(sameTokens(c.text, filled)) << c.name;
    }
}

TEST(CppExprLineWrapperStrategies, ShiftChainsBreakBeforeOrAfterTheirOperators)
{
    const std::string chain = "std::cout << first_value << second_value << third_value";
    WrapScheme fragment;
    fragment.margin = 30;
    // "std::cout " is ten columns, so with the default style the continuation lines put "<<" at
    // column 10; with style 2 the operands start there instead.
    EXPECT_EQ("std::cout << first_value\n          << second_value\n          << third_value",
              CppExprLineWrapper(fragment.build()).wrapShiftOperators(chain, placeAt(0)));
    fragment.shiftWrapStyle = 2;
    EXPECT_EQ("std::cout << first_value <<\n          second_value <<\n          third_value",
              CppExprLineWrapper(fragment.build()).wrapShiftOperators(chain, placeAt(0)));
    fragment.wrapStyle = 2;
    fragment.margin = 34;
    // With wrap style 2 the continuation column comes from the stream's four-blank indent instead
    // of from the operand, giving column 8.
    EXPECT_EQ("std::cout << first_value <<\n        second_value <<\n        third_value",
              CppExprLineWrapper(fragment.build()).wrapShiftOperators(chain, placeAt(4, "    ")));
    fragment.shiftWrapStyle = 0;
    // Shift style 0 leaves the chain whole, though it passes the margin of 30.
    EXPECT_EQ(chain, CppExprLineWrapper(fragment.build()).wrapShiftOperators(chain, placeAt(0)));
    // Segments that fit share a line.
    fragment.shiftWrapStyle = 1;
    fragment.wrapStyle = 1;
    fragment.margin = 40;
    // "out << a << b << first_value" is 28 columns; the next segment would bring it to 44, past
    // 40, while the two remaining segments together fit on the second line from column 4.
    EXPECT_EQ("out << a << b << first_value\n    << second_value << third_value",
              CppExprLineWrapper(fragment.build())
                  .wrapShiftOperators("out << a << b << first_value << second_value << third_value", placeAt(0)));
}

TEST(CppExprLineWrapperStrategies, ShiftChainSegmentsFillTheLineUpToTheMargin)
{
    // The blank after a segment goes out only before the next one on the
    // line: a segment that ends at the margin stays there.
    const std::string chain = "out << a << b << first_value << second_value";
    struct Case
    {
        int margin;
        const char* expected;
    };
    // At margin 28 the first line ends exactly at 28; at 27 "first_value" would end there at 28
    // and moves down; at 44 the whole chain fits.
    const Case cases[] = {
        {28, "out << a << b << first_value\n    << second_value"},
        {27, "out << a << b\n    << first_value\n    << second_value"},
        {44, "out << a << b << first_value << second_value"},
    };
    for (const Case& c : cases)
    {
        WrapScheme fragment;
        fragment.margin = c.margin;
        EXPECT_EQ(c.expected, CppExprLineWrapper(fragment.build()).wrapShiftOperators(chain, placeAt(0)))
            << "margin " << c.margin;
    }
}

// What follows the chain on its last line (a call's ")" and ";") is
// measured with its last segment: a chain that fits only without it breaks
// before its last operator, both styles, rather than being left whole for
// a later step to break before every operator.
TEST(CppExprLineWrapperStrategies, ShiftChainsLastSegmentFitsWithTheTail)
{
    const std::string chain = "out << a << b << first_value";
    WrapScheme fragment;
    fragment.margin = 29;
    // The chain alone is 28 columns and fits 29; with ");" it would be 30, so only the last
    // segment moves down, ending at 20 with the tail.
    EXPECT_EQ(chain, CppExprLineWrapper(fragment.build()).wrapShiftOperators(chain, placeAt(0)));
    EXPECT_EQ("out << a << b\n    << first_value",
              CppExprLineWrapper(fragment.build()).wrapShiftOperators(chain, placeAt(0), ");"));
    fragment.shiftWrapStyle = 2;
    EXPECT_EQ("out << a << b <<\n    first_value",
              CppExprLineWrapper(fragment.build()).wrapShiftOperators(chain, placeAt(0), ");"));
}

TEST(CppExprLineWrapperStrategies, ShiftChainsBreakEvenWithoutAMargin)
{
    WrapScheme fragment;
    fragment.margin = 0;
    fragment.wrapStyle = 0;
    CppExprLineWrapper wrapper(fragment.build());
    // Margin 0 and style 0 still break the chain before its operator, and the continuation starts
    // at column 0; a text without "<<" comes back unchanged.
    EXPECT_EQ("out << a\n<< b", wrapper.wrapShiftOperators("out << a << b", placeAt(0)));
    EXPECT_EQ("no chain", wrapper.wrapShiftOperators("no chain", placeAt(0)));
}

// The cascade -------------------------------------------------------------------

TEST(CppExprLineWrapperCascade, ATextThatFitsOrHasNoWrapPointIsLeftAlone)
{
    WrapScheme fragment;
    fragment.margin = 20;
    CppExprLineWrapper wrapper(fragment.build());
    // The last text is 28 columns, past 20, but its only operators sit inside the call's
    // parentheses, and the cascade leaves it whole.
    EXPECT_EQ("a + b", wrapper.wrapExpression("a + b", placeAt(0)));
    const std::string longName = "a_name_that_is_far_too_long_for_its_line";
    EXPECT_EQ(longName, wrapper.wrapExpression(longName, placeAt(0)));
    EXPECT_EQ("f(a * b * c * d * e * g * h)", wrapper.wrapExpression("f(a * b * c * d * e * g * h)", placeAt(0)));
}

TEST(CppExprLineWrapperCascade, CommasThatSufficeKeepTheOperatorsOnTheirLines)
{
    WrapScheme fragment;
    fragment.margin = 15;
    CppExprLineWrapper wrapper(fragment.build());
    // "a + b + c," is 10 columns and "d + e + f" is 9, so breaking at the comma alone fits 15 and
    // the "+" operators stay.
    EXPECT_EQ("a + b + c,\nd + e + f", wrapper.wrapExpression("a + b + c, d + e + f", placeAt(0)));
}

TEST(CppExprLineWrapperCascade, LogicalOperatorsBreakBeforeTheOtherOperators)
{
    WrapScheme fragment;
    fragment.margin = 30;
    CppExprLineWrapper wrapper(fragment.build());
    // Only "&&" and "||" start lines: "first + 1 < limit" is 17 columns and "&& second - 1 >
    // floor" is 21, both inside 30.
    EXPECT_EQ("first + 1 < limit\n&& second - 1 > floor\n|| done",
              wrapper.wrapExpression("first + 1 < limit && second - 1 > floor || done", placeAt(0)));
}

TEST(CppExprLineWrapperCascade, EveryBinaryOperatorBreaksAtOnceAndSignsStayWithTheirOperands)
{
    WrapScheme fragment;
    fragment.margin = 20;
    CppExprLineWrapper wrapper(fragment.build());
    // Each "+" and "-" between terms starts a line while "*" inside a term stays, and the unary
    // minus signs never part from their operands.
    EXPECT_EQ("-alpha\n+ -beta * gamma\n- -1\n+ delta",
              wrapper.wrapExpression("-alpha + -beta * gamma - -1 + delta", placeAt(0)));
    fragment.exprWrapStyle = 2;
    CppExprLineWrapper after(fragment.build());
    // With expression wrap style 2 the same operators end their lines instead.
    EXPECT_EQ("-alpha +\n-beta * gamma -\n-1 +\ndelta",
              after.wrapExpression("-alpha + -beta * gamma - -1 + delta", placeAt(0)));
}

TEST(CppExprLineWrapperCascade, CastsStayWithTheirOperands)
{
    WrapScheme fragment;
    fragment.margin = 25;
    fragment.wrapStyle = 0;
    CppExprLineWrapper wrapper(fragment.build());
    // Neither kind of cast is cut from its operand, a name, a literal or a
    // parenthesised one; an operator between two casts still breaks.
    for (const std::string text : {"static_cast<long>(aa) (int) bb", "(const char*) russianElementName",
                                   "(unsigned long) 4294967295", "static_cast<long>(some_long_value_name)",
                                   "(double) (some_long_value_name)", "reinterpret_cast<Widget*>(handle_of_it)"})
        EXPECT_EQ(text, wrapper.wrapExpression(text, placeAt(0)));
    // The "+" between the two cast operands breaks as any binary operator does.
    EXPECT_EQ("(int) first_value\n+ (long) second_value",
              wrapper.wrapExpression("(int) first_value + (long) second_value", placeAt(0)));
}

TEST(CppExprLineWrapperEntries, ACastTooLongBreaksInsideItsParentheses)
{
    WrapScheme fragment;
    fragment.margin = 40;
    CppExprLineWrapper wrapper(fragment.build());
    for (const std::string text : {"limit = static_cast<clock_t>(byTime * ticks + offsetOfIt)",
                                   "limit = (unsigned long)(firstPartOfIt + secondPartOfIt)",
                                   "limit = const_cast<char*>(nameOf(firstEntry, secondEntry))"})
    {
        // Each result must be cut somewhere, but never right after a ">" or ")", so the cast is
        // not cut from its parenthesised operand.
        const std::string result = wrapper.wrap(text, placeAt(4, "    "), false);
        EXPECT_TRUE(sameTokens(text, result)) << result;
        EXPECT_EQ(std::string::npos, result.find(">\n")) << result;
        EXPECT_EQ(std::string::npos, result.find(")\n")) << result;
        EXPECT_NE(std::string::npos, result.find('\n')) << result;
    }
}

} // namespace
