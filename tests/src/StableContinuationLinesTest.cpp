// Line breaks that the formatter keeps inside a statement (in an argument
// list, a bracket, an initializer, a block comment, a continued directive)
// keep their columns relative to the statement's first line, so that they
// move with it and formatting the output again changes nothing.

#include "Cpp_TokenKind.h"
#include "EngineText.h"
#include "StringTokenCursor.h"
#include "VantleConstants.h"
#include "Vantle_PropertySet.h"
#include "support/FormatRun.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

struct Fixture
{
    const char* name;
    std::string text;
};

// Hand-broken argument lists, brackets and initializers, some standing
// deeper or shallower than the formatter puts them, some long enough to be
// wrapped at the margins of the table.
const Fixture handBroken[] = {
    // Passing the margin at 80 by the ");" after the chain alone.
    {"ShiftChainInAMacroArgument",
     "void t()\n{\n    DBG(cerr << endl << \" ---- test_async_ResponseRejected - BEGINxxxx\" << endl);\n}\n"},
    {"BracketInCall", "void f()\n{\nk(a[1,\n      2]);\n}\n"},
    {"BracketsDeeperThanTheStatement",
     "void f()\n{\n        x = m[first_index,\n              second_index] + other[3,\n"
     "                                    4];\n}\n"},
    {"ArgumentsUnderTheirParenthesis",
     "void f()\n{\n    call(first, // why\n         second);\n"
     "            total = compute(alpha_value, // why\n"
     "                            beta_value, gamma_value, delta_value, epsilon_value);\n}\n"},
    {"BracketInsideALongCall",
     "void f()\n{\n    result = compute(alpha_value, beta_value, k(a[1,\n"
     "                                                  2]), gamma_value, delta_value);\n"
     "    return lookup(map[key_one,\n                      key_two], fallback_value, another_value);\n}\n"},
    {"Initializers",
     "int table[] = {1, 2,\n               3, 4};\nWidget global_widget(first_argument, second_argument, table[one,\n"
     "                                                            two], third_argument);\n"
     "void f()\n{\n    Thing t(alpha_value, beta_value, k(a[1,\n"
     "                                         2]), gamma_value, delta_value);\n"
     "\tint values[] = {first_value, second_value, k(a[1,\n"
     "\t                                                2]), third_value, fourth_value};\n}\n"},
    {"MemberInitializersAndConditions",
     "class Panel\n{\npublic:\n    Panel(int a,\n          int b) : first(a,\n                         b), second(b)\n"
     "    {\n        if (check(a[1,\n                    2]))\n            run(a,\n                b);\n    }\n"
     "    int value = table[1,\n                      2];\n};\n"},
    {"BlockCommentsInExpressions",
     "void f()\n{\n    x = alpha + /* long\n                   note */ beta;\n"
     "    return compute(alpha, /* long\n                             note */ beta);\n"
     "    int y(alpha, /* long\n                   note */ beta);\n}\n"},
    {"BlockCommentsLeadingTheArguments",
     "HRESULT res = Extract(\n    /*\n    */\n    *ArchivePaths, *ArchivePathsFull,\n"
     "    *WildcardCensor, *Options, FinalMessage.ErrorMessage.Message, Stat);\nvoid f()\n{\n"
     "  return Extract(\n      /* a note\n         over lines */\n      *ArchivePaths, *ArchivePathsFull,\n"
     "      *WildcardCensor, *Options, FinalMessage.ErrorMessage.Message, Stat);\n}\n"},
    {"ArgumentsAfterDirectives",
     "void f()\n{\n  {\n    const HRESULT hres =\n      threadInfo.CreateThread_with_group(\n#ifdef _WIN32\n"
     "        (numThreadGroups > 1 && numThreads > 1) ?\n          (int)(i % numThreadGroups) : -1\n#endif\n      );\n"
     "    status = threadInfo.CreateThread_with_group(\n#if defined(FEATURE_ONE)\n"
     "        first_argument_value, second_argument_value,\n#else\n        other_argument_value,\n#endif\n"
     "        last_argument_value);\n    int value = compute_something_long(\n#ifdef FEATURE\n"
     "        first_argument_value, second_argument_value, third_argument_value\n#endif\n    );\n  }\n}\n"},
    {"LoneSemicolonAfterAChainWithACommentLine",
     "void f()\n{\n    {\n        item.Flags =\n            NArcInfoFlags::kKeepName\n          | NArcInfoFlags::kStartOpen\n"
     "          | NArcInfoFlags::kByExtOnlyOpen\n          // | NArcInfoFlags::kPureStartOpen\n"
     "          | NArcInfoFlags::kHashHandler\n          ;\n        total = first_value + second_value // why\n"
     "                                   ;\n    }\n}\n"},
    {"QualifiedNamesBrokenAfterTheirScope",
     "void f()\n{\n    {\n        const unsigned kAdditionalOutputBufSize = MyMax(NCompress::NLzx::\n"
     "        kAdditionalOutputBufSize,        NCompress::NXpress::\n        kAdditionalOutputBufSize);\n    }\n}\n"},
    {"LoneSemicolonsAfterDirectives",
     "void f()\n{\n    x = a   \n    #if A\n  + b\n    #endif\n   ;\n    y = g(a,   \n#if A\n b,\n#endif\n c);\n"
     "    x = a\n#if A\n        + b\n#endif\n        ;\n    y = 1;\n}\n"},
    // A braced list after its type's name: the wrapper breaks before the
    // call's first argument and inside the inner list; the next run joins
    // the argument back, and the list's later line goes with it.
    {"BracedListsAfterTheirTypeNames",
     "void f()\n{\n    result.push_back(OutlineItem { new OutlineItemData { static_cast<::OutlineItem *>(kid), "
     "m_data->documentData } });\n"
     "    values.emplace_back(Entry{first_value_of_the_entry, second_value_of_the_entry, third_value});\n}\n"},
    {"CommentLinesInCallsThatMoveToAContinuationLine",
     "{\n  {\n    {\n      {\n        {\n          HRESULT res = OpenAsArc_Msg(subStream, tempFileInfo, fullVirtPath,"
     " type ? type : L\"\"\n              // , true // showErrorMessage\n              );\n"
     "          HRESULT res = OpenAsArc_Msg(subStream, tempFileInfo, fullVirtPath, type ? type : L\"\"\n"
     "              // c\n              );\n"
     "          result = Outer(first, OpenAsArc_Msg(subStream, tempFileInfo, fullVirtPath, type ? type : L\"\"\n"
     "              // , true // showErrorMessage\n              ));\n        }\n      }\n    }\n  }\n}\n"},
    // The chain's links start after the call's ")" has closed: the next
    // run leaves them where they stand as it joins the call back.
    {"ChainLinksAfterACallThatMovesToAContinuationLine",
     "void f()\n{\n    const QString statistics = QString(\n        \"%1\\n\"\n        \"\\t%2:\\t%3\\n\"\n"
     "        \"\\t%12:\\t%13\\n\"\n        )\n                               .arg(stats)\n"
     "                               .arg(mStatistics->getCount(CPPCHECK,ShowTypes::ShowInformation));\n}\n"},
    {"OperatorsInARowAfterACast",
     "void f()\n{\n    resultingValue = static_cast<std::map<int, int> >(firstOperand + secondOperand) > > (firstOperand"
     " + secondOperand + third);\n    resultingValue = static_cast<std /* c */ int, int> > > (firstOperand +"
     " secondOperand);\n}\n"},
    {"OperatorsBeforeLongLineComments",
     "void f()\n{\n    handle_ = ::OpenLedgerWithTwentyMoreChars(name_.c_str(),\n"
     "                                              mode == ReadOnly ? READ_RIGHTS    // access mask of the handle to"
     " be used by everyone\n                                                               : WRITE_RIGHTS,\n"
     "                                              SHARE_READ |              // sharing mode for other users of the"
     " same ledger file\n                                              SHARE_WRITE,\n"
     "                                              flags);\n}\n"},
    // A comment line under the comment after an argument: the lines after
    // it stand under the arguments, in a condition as in a statement.
    {"CommentLinesBetweenJoinedArguments",
     "void f()\n{\n    if (g(a, b,\n          c,    // one\n                // two\n          d,  // three\n"
     "          e))\n    {\n    }\n    x = g(a, b,\n          c,    // one\n                // two\n"
     "          d,  // three\n          e);\n    g(a, b,\n      c,    // one\n            // two\n"
     "      d,  // three\n      e);\n}\n"},
    // A shift chain of literals broken before its operators, one of them
    // followed by a comment, the last operand a concatenation over two
    // lines: the concatenation's later line stays against the statement
    // where the formatter holds it, whichever step of the wrapper breaks
    // the chain.
    {"LiteralConcatenationAfterACommentedShiftLink",
     "void f()\n{\n\t\tquery << \n\t\t\t\t\"CREATE TABLE stock (\" <<\n"
     "\t\t\t\t\"  price DECIMAL(6,2) NULL, and a long tail to pass the margin of sixty\" << // NaN & inf. == NULL\n"
     "\t\t\t\t\"  sdate DATE NOT NULL, \" <<\n\t\t\t\t\"CHARACTER SET \" MYSQLPP_UTF8_CS\n"
     "\t\t\t\t\" COLLATE \" MYSQLPP_UTF8_COL;\n}\n"},
    // The same after a comment line under the chain's first operator, a
    // link of a method chain held below a call in the link after it.
    {"LiteralConcatenationAfterACommentLineUnderTheChain",
     "void f()\n{\n    buffer << LOG4CPLUS_TEXT(\"<log4j:event logger=\\\"\") << outputXMLEscaped(event.getLoggerName())"
     " << LOG4CPLUS_TEXT(\"\\\" level=\\\"\")\n           // TODO: Some escaping\n"
     "           << outputXMLEscaped(getLogLevelManager()\n               .toString(event.getLogLevel())) << \"A\" NAME\n"
     "               \"B\" NAME2;\n}\n"},
    // A braced list as a call's argument after an "=", its later line left
    // of the "{": the wrapper, weighing a break after the "(", measures the
    // list broken as it will stand, not joined on one line, and so chooses
    // what the next run chooses, which finds the list broken.
    {"BracedListArgumentsAfterAnAssignment",
     "void f()\n{\n    for (;;)\n    {\n        std::tie(position, added) = map.insert(Entry{utilities::keyOf<KeyType>("
     "inserted),\n                utilities::valueOf<ValueType>(inserted)});\n"
     "        std::tie(p, added) = map.insert(Entry{utilities::keyOf<KeyType>(inserted),\n"
     "                utilities::valueOf<ValueType>(inserted)});\n"
     "        std::tie(p, added) = map.insert({utilities::keyOf<KeyType>(inserted),\n"
     "                utilities::valueOf<ValueType>(inserted)});\n        {\n"
     "        ||  std::tie(it, inserted) = map.insert({utils::get_key<key_tt>(insert_val),\n"
     "                    utils::get_value<value_tt>(insert_val)});\n        }\n    }\n}\n"},
    // Links of a chain after a call that is the only argument of another:
    // the wrapper moves the argument to a continuation line, the links
    // with it; the next run, which joins the argument back, finds the links
    // where the move put them and must make the move again.
    {"ChainLinksAfterACallThatIsAnArgument",
     "void f()\n{\n    {\n        columns.push_back(SummaryColumn(\"failed as expected\", Colour::ResultExpectedFailure)\n"
     "                          .addRow(totals.testCases.failedButOk)\n"
     "                          .addRow(totals.assertions.failedButOk));\n"
     "        rows.emplace_back(makeColumnWithAVeryLongName(firstArgumentValue)\n"
     "                          .withWidth(columnWidthValue));\n"
     "        table.add(Column(firstArgumentValue, secondArgumentValue, thirdArgumentValue)\n"
     "                  ->width(columnWidthValue)\n                  ->align(Alignment::Right));\n    }\n}\n"},
    // Rows of a braced list in a call deep in blocks, whose "{" passes the
    // margin wherever the call's arguments go: the rows keep their lines
    // rather than join on one line far past the margin, which the next run
    // would take back.
    {"RowsOfAListThatPassesTheMarginWhereverItGoes",
     "void f()\n{\n    {\n        {\n            auto input = GENERATE(table<char const*, Catch::WaitForKeypress::When>({\n"
     "                tuple_type{\"never\", Catch::WaitForKeypress::Never},\n"
     "                tuple_type{\"both\",  Catch::WaitForKeypress::BeforeStartAndExit},\n            }));\n"
     "            {\n                auto input = table<char const*, Catch::WaitForKeypress::When>({\n"
     "                    tuple_type{\"never\", Catch::WaitForKeypress::Never},\n"
     "                    tuple_type{\"both\",  Catch::WaitForKeypress::BeforeStartAndExit},\n"
     "                });\n            }\n        }\n    }\n}\n"},
    // A call that preprocessor lines cut short, behind a chain's link that
    // the wrapper moves to a line of its own: the rest of the call, a
    // conditional's later branch, a call it opens and a comment line among
    // them, moves along under the first arguments, where the next run puts
    // it.
    {"RestOfACallAfterDirectivesUnderAMovedChainLink",
     "void f()\n{\n    if (x)\n    {\n        buffers[index] = BufferManager::getSingleton().createVertexBuffer("
     "declaration->getVertexSize(0), count,\n#if DEBUG_MODE\n            // readable in debug mode\n"
     "            Buffer::DYNAMIC\n#else\n            Buffer::STATIC_WRITE_ONLY\n#endif\n            );\n"
     "        total = registry.lookup(name).combine(first_value, merge(second_value,\n#ifdef EXTRA\n"
     "            extra_value\n#endif\n            ), third_value,\n#ifdef EXTRA\n            more_value\n#endif\n"
     "            );\n        total = registry.lookup(name).combine(first_value, second_value,\n#ifdef EXTRA\n"
     "            extra_value,\n#endif\n            third_value,\n            // a note on the rest\n#ifdef MORE\n"
     "            more_value\n#endif\n            );\n    }\n}\n"},
    // A link of a member access or a line after a "//" comment inside an
    // argument of a condition's call, which the wrapper moves to a line of
    // its own: the formatter places such a line under the argument's first
    // character, and the layout puts it there too.
    {"LinesOfAnArgumentMovedInACondition",
     "void f()\n{\n    if (GetDIBits(hDC, hBitmap, 0, (WORD)bi.biHeight, (LPSTR)lpbi + (WORD)lpbi\n"
     "          ->biSize + PaletteSize((LPSTR)lpbi), (LPBITMAPINFO)lpbi,\n          DIB_RGB_COLORS) == 0)\n"
     "        g();\n    while (Compute(firstArgument, secondArgument, thirdArgument, object\n"
     "          .member + Other(value), lastArgumentValue) != 0)\n        g();\n"
     "    switch (Compute(firstArgument, secondArgument, thirdArgument, object // note\n"
     "          .member + Other(value), lastArgumentValue))\n    {\n    }\n}\n"},
    // The second line of a literal that a splice carries on is the
    // literal's text: it stays as written when the arguments are joined.
    {"LiteralSplicedInANestedCall",
     "void f()\n{\n    s = sel(a,\n        _(\"Help|\\\n        HTML\"),\n        NULL);\n}\n"},
    {"BlockCommentsInParameterLists",
     "int count(int x /* long\n                 note */);\nvoid g(Key k, /* long\n              note */ int n);\n"
     "template <class T /* long\n                   note */>\nclass C;\n"
     "MACRO_CALL(4251 NAME /* long\n                      note */\n           /* more */)\n"},
};

class HandBrokenLines : public ::testing::TestWithParam<std::tuple<const char*, bool, int>>
{
};

TEST_P(HandBrokenLines, FormattingTheOutputAgainChangesNothing)
{
    const auto& [name, lineWrap, margin] = GetParam();
    const Vantle::PropertySet scheme =
        withEntries(builtInScheme(name), {flag(LINE_WRAP, lineWrap), number(RIGHT_MARGIN, margin)});
    for (const Fixture& fixture : handBroken)
    {
        SCOPED_TRACE(fixture.name);
        const std::string once = formatted(fixture.text, scheme);
        EXPECT_EQ(formatted(once, scheme), once);
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltInSchemes, HandBrokenLines,
                         ::testing::Combine(::testing::Values("Default", "Stroustrup", "Attached"),
                                            ::testing::Bool(), ::testing::Values(40, 60, 80)),
                         [](const ::testing::TestParamInfo<HandBrokenLines::ParamType>& instance) {
                             return std::string(std::get<0>(instance.param))
                                    + (std::get<1>(instance.param) ? "Wrapped" : "Unwrapped")
                                    + std::to_string(std::get<2>(instance.param));
                         });

struct Layout
{
    const char* name;
    bool lineWrap;
    std::string input;
    std::string expected;
};

// Where the kept lines go: as far right of the statement's first character
// as the input had them, also when the statement moves or the wrapper moves
// the element that holds them.
TEST(HandBrokenLines, KeepTheirColumnRelativeToTheStatement)
{
    const Layout layouts[] = {
        {"StatementMovesRight", false, "void f()\n{\nk(a[1,\n      2]);\n}\n",
         "void f()\n{\n    k(a[1,\n          2]);\n}\n"},
        {"StatementMovesLeft", false, "void f()\n{\n            x = m[i,\n                  j];\n}\n",
         "void f()\n{\n    x = m[i,\n          j];\n}\n"},
        {"LineLeftOfTheStatement", false, "void f()\n{\n        x = m[i,\n    j];\n}\n",
         "void f()\n{\n    x = m[i,\n    j];\n}\n"},
        {"DataDeclaration", false, "void f()\n{\nint v = m[1,\n          2];\n}\n",
         "void f()\n{\n    int v = m[1,\n              2];\n}\n"},
        {"BlockComment", false, "void f()\n{\n        x = a + /* long\n                   note */ b;\n}\n",
         "void f()\n{\n    x = a + /* long\n               note */ b;\n}\n"},
        {"CommentLineInACondition", false,
         "void f()\n{\n    if (g(a, b,\n          c,    // one\n                // two\n          d,  // three\n"
         "          e))\n    {\n    }\n}\n",
         "void f()\n{\n    if (g(a, b, c,    // one\n          // two\n          d,  // three\n          e))\n"
         "    {\n    }\n}\n"},
        // A "//" comment that a line splice carries on from a preprocessor
        // line among the initializers belongs to that line and keeps its
        // place.
        {"CommentSplicedOntoADirectiveLine", false,
         "A::A(int p)\n    : a_(p),\n#ifdef X\n#pragma warning(disable : 4355)  // off \\\n"
         "                                 // (using this).\n      b_(this),\n#endif\n      c_(1)\n{\n}\n",
         "A::A(int p)\n    : a_(p),\n#ifdef X\n#pragma warning(disable : 4355)  // off \\\n"
         "                                 // (using this).\n      b_(this),\n#endif\n      c_(1)\n{\n}\n"},
        {"ElementMovedByTheWrapper", true,
         "void f()\n{\n    Thing t(alpha_value, beta_value, k(a[1,\n                                         2]), "
         "gamma_value, delta_value);\n}\n",
         "void f()\n{\n    Thing t(alpha_value,\n            beta_value,\n            k(a[1,\n                2]),\n"
         "            gamma_value,\n            delta_value);\n}\n"},
        // Rows whose "{" passes the margin however the call is broken stay
        // on their lines, broken as rows of a table.
        {"RowsOfAListThatCannotMove", true,
         "void f()\n{\n    {\n        {\n            auto input = GENERATE(table<char const*, Catch::WaitForKeypress::When>({\n"
         "                tuple_type{\"never\", Catch::WaitForKeypress::Never},\n"
         "                tuple_type{\"both\",  Catch::WaitForKeypress::BeforeStartAndExit},\n"
         "            }));\n        }\n    }\n}\n",
         "void f()\n{\n    {\n        {\n            auto input = GENERATE(table<char const*, Catch::WaitForKeypress::When>({\n"
         "                tuple_type{\"never\",\n                           Catch::WaitForKeypress::Never},\n"
         "                tuple_type{\"both\",\n                           Catch::WaitForKeypress::BeforeStartAndExit},\n"
         "            }));\n        }\n    }\n}\n"},
        // A ";" on a line of its own stays one wrap indent in from the
        // statement, whatever the wrapper makes of the lines before it.
        {"LoneSemicolonAfterABrokenChain", true,
         "void f()\n{\n    {\n        item.Flags =\n            NArcInfoFlags::kKeepName\n"
         "          | NArcInfoFlags::kStartOpen\n          | NArcInfoFlags::kByExtOnlyOpen\n"
         "          // | NArcInfoFlags::kPureStartOpen\n          | NArcInfoFlags::kHashHandler\n          ;\n    }\n}\n",
         "void f()\n{\n    {\n        item.Flags = NArcInfoFlags::kKeepName\n                   | NArcInfoFlags::kStartOpen\n"
         "                   | NArcInfoFlags::kByExtOnlyOpen\n          // | NArcInfoFlags::kPureStartOpen\n"
         "                   | NArcInfoFlags::kHashHandler\n            ;\n    }\n}\n"},
        {"LoneSemicolonAfterABrokenSum", true,
         "void f()\n{\n    total = first_value + second_value + third_value_name + fourth_value_name\n"
         "        // why\n        ;\n}\n",
         "void f()\n{\n    total = first_value\n          + second_value\n          + third_value_name\n"
         "          + fourth_value_name\n        // why\n        ;\n}\n"},
    };
    for (const Layout& layout : layouts)
    {
        SCOPED_TRACE(layout.name);
        const Vantle::PropertySet scheme =
            withEntries(builtInScheme("Default"), {flag(LINE_WRAP, layout.lineWrap), number(RIGHT_MARGIN, 60)});
        EXPECT_EQ(formatted(layout.input, scheme), layout.expected);
    }
}

// For each comment or directive of text that spans lines: how far each of
// its continuation lines starts right of its first character (negative when
// left of it), in display columns with TABs to the next multiple of tabSize.
std::vector<std::vector<int>> continuationOffsets(const std::string& text, int tabSize)
{
    std::vector<std::string> lines{""};
    for (char c : text)
    {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    const auto indentOf = [&](const std::string& line) {
        return columnAfter(line.substr(0, line.find_first_not_of(" \t")), 0, tabSize);
    };
    std::vector<std::vector<int>> offsets;
    StringTokenCursor cursor(text);
    do
    {
        cursor.advance();
        const Trn::Token token = cursor.current();
        // A directive's line end is part of it.
        const int lastLine = token.end().column() == 0 ? token.end().line() - 1 : token.end().line();
        const bool spansLines = lastLine > token.start().line();
        if (!spansLines || (token.kind() != Cpp::BlockComment && token.kind() != Cpp::Directive))
            continue;
        const std::string& first = lines[token.start().line() - 1];
        const int firstColumn = columnAfter(first.substr(0, token.start().column() - 1), 0, tabSize);
        std::vector<int> lineOffsets;
        for (int line = token.start().line() + 1; line <= lastLine; ++line)
            lineOffsets.push_back(indentOf(lines[line - 1]) - firstColumn);
        offsets.push_back(lineOffsets);
    } while (cursor);
    return offsets;
}

class TabIndentedCommentsAndDirectives : public ::testing::TestWithParam<std::tuple<int, bool>>
{
};

// Block comments and backslash-continued directives one and two TABs deep,
// written back with blanks (CONVERT_WS 1) and with TABs (2).
TEST_P(TabIndentedCommentsAndDirectives, KeepTheirRelativeIndentationAndStayAfterOneRun)
{
    const auto& [convert, lineWrap] = GetParam();
    const Vantle::PropertySet scheme =
        withEntries(builtInScheme("Default"), {number(CONVERT_WS, convert), flag(LINE_WRAP, lineWrap)});
    const std::string inputs[] = {
        "void f()\n{\n\t/* first\n\t   second\n\t */\n\tif (x)\n\t{\n\t\t/* first\n\t\t   second\n\t\t */\n"
        "\t\ty = 1;\n\t}\n}\n",
        "#define ONE(a) \\\n\t(a)\nvoid f()\n{\n\t#define TWO(a) \\\n\t\t(a + \\\n\t\t a)\n\tif (x)\n\t{\n"
        "\t\t#define THREE(a) \\\n\t\t\t(a)\n\t\ty = 1;\n\t}\n}\n",
        "class Pane\n{\n\tvoid f()\n\t{\n\t\tx = a + /* long\n\t\t          note */ b;\n\t}\n};\n",
    };
    for (const std::string& input : inputs)
    {
        SCOPED_TRACE(input);
        const std::string once = formatted(input, scheme);
        EXPECT_EQ(continuationOffsets(once, 4), continuationOffsets(input, 4));
        EXPECT_EQ(formatted(once, scheme), once);
    }
}

INSTANTIATE_TEST_SUITE_P(SpacesAndTabs, TabIndentedCommentsAndDirectives,
                         ::testing::Combine(::testing::Values(1, 2), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<TabIndentedCommentsAndDirectives::ParamType>& instance) {
                             return std::string(std::get<0>(instance.param) == 2 ? "Tabs" : "Spaces")
                                    + (std::get<1>(instance.param) ? "Wrapped" : "Unwrapped");
                         });

} // namespace
