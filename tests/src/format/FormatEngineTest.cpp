/*
 * Runs FormatEngine::format end to end through two helpers: run reads the input from an
 * istringstream, runOnText hands the text over whole, and both return the result code, the written
 * text and the diagnostic list. RecordingProgress takes the place of the progress callback. It
 * logs each text and refuses from a chosen call on, so the tests can check the order of progress
 * texts and cancel at each stage. Entries the caller already holds, such as earlier, must stay
 * first, with new ones appended after them. The tests pin the result codes: 0 on success, 1 on
 * cancel or stream failure, and the parser's diagnostic count on a parse failure, with nothing
 * written on cancel, parse failure or unreadable input.
 */
#include "FormatEngine.h"

#include "Cpp_Lexer.h"
#include "Cpp_ParseErrorId.h"
#include "Cpp_Parser.h"
#include "Cpp_RootNode.h"
#include "VantleConstants.h"
#include "VantleMessages.h"
#include "support/FormatRun.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Records the progress texts it is given and answers false from call
// number cancelAt on (1 for the first call; 0 never cancels).
class RecordingProgress : public Vantle::UpdateFunctor
{
public:
    // A cancelAt_ of 0 turns cancelling off; otherwise call number cancelAt_ is the first to
    // answer false.
    explicit RecordingProgress(int cancelAt = 0) : cancelAt_(cancelAt) {}

    // The text is recorded before the answer is computed, so a refused call still appears in
    // texts. With cancelAt 2, the first call answers true (size 1 < 2) and the second answers
    // false (size 2 is not < 2).
    bool operator()(const std::string& format) override
    {
        texts.push_back(format);
        return cancelAt_ == 0 || static_cast<int>(texts.size()) < cancelAt_;
    }

    // Every text passed in, in call order, including the one whose call cancelled.
    std::vector<std::string> texts;

private:
    int cancelAt_;
};

// What one format call leaves behind: its return code, all text written to the output, and the
// diagnostic list after the call, including any entries passed in.
struct EngineRun
{
    int result;
    std::string output;
    Base::DiagnosticList diagnostics;
};

// diagnostics is taken by value so a test can seed entries such as earlier and then see what the
// engine appended after them.
EngineRun run(const std::string& input, const Vantle::PropertySet& properties, Vantle::UpdateFunctor& progress,
        Base::DiagnosticList diagnostics = {})
{
    std::istringstream in(input);
    std::ostringstream out;
    const int result =
        FormatEngine().format(FormatSettings(properties, getProtectedRegions()), in, out, diagnostics, progress);
    return {result, out.str(), diagnostics};
}

// The same run through the entry that takes a text over whole.
EngineRun runOnText(std::string input, const Vantle::PropertySet& properties, Vantle::UpdateFunctor& progress)
{
    std::ostringstream out;
    Base::DiagnosticList diagnostics;
    // The input is moved in as a string, so this path uses the overload that takes text instead of
    // a stream.
    const int result = FormatEngine().format(FormatSettings(properties, getProtectedRegions()), std::move(input), out,
                                             diagnostics, progress);
    return {result, out.str(), diagnostics};
}

// What the parser alone reports for text, without the diagnostics that
// the entry drops.
Base::DiagnosticList parseDiagnostics(const std::string& text)
{
    std::istringstream source(text);
    Cpp::Lexer lexer(source);
    Cpp::Parser parser;
    Cpp::RootNode root;
    Base::DiagnosticList diagnostics;
    parser.parse(lexer, root, diagnostics);
    // Applies the same filter the engine applies, so the list matches what a failed run appends.
    filterDiagnostics(diagnostics);
    return diagnostics;
}

// Arbitrary entry that tests place in the list before the call, to show that the engine keeps it
// in front and only appends.
const Base::Diagnostic earlier{2, Base::Position(7, 3), 0, "an entry the caller held before"};

// An unclosed class body and parameter list, enough for the parser to report diagnostics that
// survive filtering; the parse-failure test asserts the list is not empty.
const char* const unparsable = "class A {\n  int f(\n";

} // namespace

TEST(FormatEngine, ProgressTextsInOrderThenTheFormattedText)
{
    RecordingProgress progress;
    // The two blanks after int collapse to the one blank set for WS_AFTER_DD_TYPE_ID, and the
    // progress log holds exactly the analyzing text and then the formatting text.
    const EngineRun result = run("int  x;\n", schemeOf({ws(WS_AFTER_DD_TYPE_ID, " ")}), progress);
    EXPECT_EQ(result.result, 0);
    EXPECT_EQ(result.output, "int x;\n");
    EXPECT_TRUE(result.diagnostics.empty());
    EXPECT_EQ(progress.texts, (std::vector<std::string>{MSG_ANALYZING_FILE, MSG_FORMATTING_FILE}));
}

TEST(FormatEngine, ATextTakenOverWholeFormatsAsTheSameTextReadFromAStream)
{
    // With wrapping on, the wide line exceeds the 30-column margin. The two entries are therefore
    // compared on wrapped text as well as on plain, unparsable and empty input.
    const Vantle::PropertySet wrapping =
        schemeOf({number(RIGHT_MARGIN, 30), flag(LINE_WRAP, true), ws(WS_AFTER_DD_TYPE_ID, " ")});
    const std::string wide = "void f() { call(firstArgument, secondArgument, thirdArgument); }\n";
    for (const std::string& input : {std::string("int  x;\n"), wide, std::string(unparsable), std::string()})
    {
        // A cancelAt of 2 refuses the second progress text, so the two entries must also agree on
        // how a cancel ends the run.
        for (int cancelAt : {0, 2})
        {
            RecordingProgress fromStream(cancelAt);
            RecordingProgress fromText(cancelAt);
            const EngineRun expected = run(input, wrapping, fromStream);
            const EngineRun actual = runOnText(input, wrapping, fromText);
            EXPECT_EQ(actual.result, expected.result) << input;
            EXPECT_EQ(actual.output, expected.output) << input;
            EXPECT_EQ(actual.diagnostics, expected.diagnostics) << input;
            EXPECT_EQ(fromText.texts, fromStream.texts) << input;
        }
    }
}

TEST(FormatEngine, EmptyInputGivesEmptyOutput)
{
    // A plain UpdateFunctor is enough here because progress is not inspected; the expected result
    // of 0 relies on it not cancelling.
    Vantle::UpdateFunctor progress;
    const EngineRun result = run("", schemeOf({}), progress);
    EXPECT_EQ(result.result, 0);
    EXPECT_EQ(result.output, "");
    EXPECT_TRUE(result.diagnostics.empty());
}

TEST(FormatEngine, CancelGivesOneAndItsDiagnosticAndWritesNothing)
{
    // Cancelling at the first text and at the second both give 1, no output, and one cancel
    // diagnostic after earlier. The count of texts shows that no progress text is requested after
    // the refusal.
    for (int cancelAt : {1, 2})
    {
        RecordingProgress progress(cancelAt);
        const EngineRun result = run("int x;\n", schemeOf({}), progress, {earlier});
        EXPECT_EQ(result.result, 1) << cancelAt;
        EXPECT_EQ(result.output, "") << cancelAt;
        EXPECT_EQ(result.diagnostics, (Base::DiagnosticList{earlier, cancelledDiagnostic})) << cancelAt;
        EXPECT_EQ(static_cast<int>(progress.texts.size()), cancelAt);
    }
    EXPECT_EQ(cancelledDiagnostic, Base::Diagnostic(1, Base::Position(0, 0), 0, "Formatting cancelled at user's request."));
}

TEST(FormatEngine, ParseFailureGivesTheCountAppendedAfterExistingEntriesAndWritesNothing)
{
    // The expected list comes from the parser itself after filtering, so the test follows the
    // parser instead of hard-coding messages.
    const Base::DiagnosticList expected = parseDiagnostics(unparsable);
    ASSERT_FALSE(expected.empty());
    RecordingProgress progress;
    const EngineRun result = run(unparsable, schemeOf({}), progress, {earlier});
    // The return value counts only the diagnostics the parse added, not the earlier entry.
    EXPECT_EQ(result.result, static_cast<int>(expected.size()));
    EXPECT_EQ(result.output, "");
    Base::DiagnosticList all{earlier};
    all.insert(all.end(), expected.begin(), expected.end());
    EXPECT_EQ(result.diagnostics, all);
    // The run stops before formatting.
    EXPECT_EQ(progress.texts, (std::vector<std::string>{MSG_ANALYZING_FILE}));
}

TEST(FormatEngine, AMissingSemicolonOrBraceAloneDoesNotStopTheRun)
{
    // In this input, int f() lacks its semicolon. The block below checks that the parser reports
    // exactly one diagnostic for it, of id ExpectedSemicolonOrBrace.
    const std::string input = "int f()\nint  g();\n";
    {
        std::istringstream source(input);
        Cpp::Lexer lexer(source);
        Cpp::Parser parser;
        Cpp::RootNode root;
        Base::DiagnosticList diagnostics;
        parser.parse(lexer, root, diagnostics);
        ASSERT_EQ(diagnostics.size(), 1U);
        ASSERT_EQ(diagnostics.front().id(), Cpp::ExpectedSemicolonOrBrace);
    }
    Vantle::UpdateFunctor progress;
    // The engine filters that diagnostic out, so the run succeeds, still collapses the double
    // blank in the second declaration, and leaves only earlier in the list.
    const EngineRun result = run(input, schemeOf({ws(WS_AFTER_FN_DECL_RETURN_TYPE, " ")}), progress, {earlier});
    EXPECT_EQ(result.result, 0);
    EXPECT_EQ(result.output, "int f()\nint g();\n");
    EXPECT_EQ(result.diagnostics, (Base::DiagnosticList{earlier}));
}

TEST(FormatEngine, FilterDropsOnlyMissingSemicolonOrBrace)
{
    const Base::Diagnostic a{3, Base::Position(1, 1), 1, "a"};
    const Base::Diagnostic b{3, Base::Position(2, 1), 2, "b"};
    const Base::Diagnostic c{3, Base::Position(3, 1), 0, "c"};
    // Every copy of b is removed, from the front, the middle and the end, while a and c keep their
    // relative order.
    Base::DiagnosticList list{b, a, b, c, b};
    filterDiagnostics(list);
    EXPECT_EQ(list, (Base::DiagnosticList{a, c}));
}

TEST(FormatEngine, ProtectedRegionsAreTheDirectiveAndTheWizardPairs)
{
    // Checks the count and several known start and end marker pairs. It then clears a copy to show
    // that this does not change what the next call returns.
    const ProtectedRegionList regions = getProtectedRegions();
    ASSERT_EQ(regions.size(), 13U);
    EXPECT_EQ(regions.front(), ProtectedRegion("QF-FORMAT-OFF", "QF-FORMAT-ON"));
    EXPECT_EQ(regions[1], ProtectedRegion("{{AFX_DATA", "AFX_DATA}}"));
    EXPECT_EQ(regions[3], ProtectedRegion("{{AFX_MSG_MAP", "AFX_MSG_MAP}}"));
    EXPECT_EQ(regions.back(), ProtectedRegion("{{{AFX_DISP_MAP", "AFX_DISP_MAP}}}"));
    ProtectedRegionList changed = regions;
    changed.clear();
    EXPECT_EQ(getProtectedRegions(), regions);
}

TEST(FormatEngine, ProtectedRegionPassesUnchanged)
{
    // The region holds odd spacing, an empty line, a whitespace-only line, and markers inside both
    // a line comment and a block comment. It must come out byte for byte while the declarations
    // around it are still reformatted.
    const std::string region = "// QF-FORMAT-OFF\n"
                               "int   keep  =  1 ;\n"
                               "\n"
                               "   \n"
                               "void  f( ) {return ;}\n"
                               "  /* QF-FORMAT-ON */";
    const std::string input = "int  a;\n" + region + "\nint  b;\n";
    RecordingProgress progress;
    const EngineRun result = run(input, schemeOf({ws(WS_AFTER_DD_TYPE_ID, " "), ws(LEFT_MARGIN, "")}), progress);
    EXPECT_EQ(result.result, 0);
    EXPECT_EQ(result.output, "int a;\n" + region + "\nint b;\n");
}

TEST(FormatEngine, AnInputThatCannotBeReadIsAnError)
{
    // The input is put in a failed state before the call, so the engine cannot read it. It must
    // return 1, write nothing, and append readFailedDiagnostic after earlier.
    std::istringstream in("int x;\n");
    in.setstate(std::ios::failbit);
    std::ostringstream out;
    Base::DiagnosticList diagnostics{earlier};
    Vantle::UpdateFunctor progress;
    EXPECT_EQ(FormatEngine().format(FormatSettings(schemeOf({}), getProtectedRegions()), in, out, diagnostics, progress),
              1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(diagnostics, (Base::DiagnosticList{earlier, readFailedDiagnostic}));
}

TEST(FormatEngine, AnOutputThatRefusesTheTextIsAnErrorNotASuccess)
{
    // Empty input is included: even with nothing to write, a bad output stream gives 1 and
    // writeFailedDiagnostic instead of success.
    for (const char* input : {"int x;\n", ""})
    {
        std::istringstream in(input);
        std::ostringstream refusing;
        refusing.setstate(std::ios::badbit);
        Base::DiagnosticList diagnostics;
        Vantle::UpdateFunctor progress;
        EXPECT_EQ(FormatEngine().format(FormatSettings(schemeOf({}), getProtectedRegions()), in, refusing, diagnostics,
                                        progress),
                  1)
            << input;
        EXPECT_EQ(diagnostics, (Base::DiagnosticList{writeFailedDiagnostic})) << input;
    }
}

TEST(FormatEngine, ProgressTexts)
{
    // Pins the progress message templates; each carries a printf-style placeholder for a file name
    // or counts.
    EXPECT_EQ(MSG_OPENING_FILE, "Opening file:\n%s");
    EXPECT_EQ(MSG_ANALYZING_FILE, "Analyzing file:\n%s");
    EXPECT_EQ(MSG_FORMATTING_FILE, "Formatting file:\n%s");
    EXPECT_EQ(MSG_WRITING_FILE, "Writing file:\n%s");
    EXPECT_EQ(MSG_COMPLETED_FILE, "Completed file:\n%s");
    EXPECT_EQ(MSG_FILE_NOT_FORMATTED, "The file will not be formatted:\n%s");
    EXPECT_EQ(MSG_FILE_N_OF_M, "Formatting file %d of %d");
    EXPECT_EQ(rewindFailedDiagnostic, Base::Diagnostic(3, Base::Position(0, 0), 0, "Unable to rewind input."));
}
