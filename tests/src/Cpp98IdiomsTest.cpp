// C++98 idioms of real libraries: object-like macros alone on their line
// at declaration level, return types and calling conventions on lines of
// their own, function types among template arguments. Each fixture parses
// without a diagnostic, and every built-in scheme, with line wrapping on
// and off, formats it keeping every token to a text that formatting again
// leaves unchanged.

#include "VantleConstants.h"
#include "Vantle_PropertySet.h"
#include "support/FormatRun.h"
#include "support/TreeDump.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// A named source for the parameterized suites below; the name becomes the test's name through the
// lambdas given to INSTANTIATE_TEST_SUITE_P, so it may hold only letters, digits and underscores.
struct Fixture
{
    const char* name;
    std::string source;
};

// Idioms that must parse as declarations: macros alone on a line at namespace level, in a class
// body and inside an extern "C" block; return types and calling conventions on lines of their own,
// some behind an #ifdef; function types as template arguments; and parameter lists passed through
// a macro call such as JPP((...)).
const Fixture fixtures[] = {
    {"HeaderEndingInNsEnd", "#ifndef QUILL_LEDGER_H\n"
                            "#define QUILL_LEDGER_H\n"
                            "\n"
                            "NS_BEGIN\n"
                            "\n"
                            "class Ledger;\n"
                            "int balance(const Ledger& ledger);\n"
                            "\n"
                            "NS_END\n"
                            "#endif\n"},
    {"NsBeginBeforeNamespace", "LIB_BEGIN_NAMESPACE\n"
                               "namespace Sub {\n"
                               "int total;\n"
                               "}\n"
                               "END_NAMESPACE\n"},
    {"MacroInsideNamespace", "namespace Quill\n"
                             "{\n"
                             "QUILL_TRACE_SCOPE\n"
                             "void start();\n"
                             "}\n"},
    {"ClassMacroBeforeClose", "class Widget\n"
                              "{\n"
                              "public:\n"
                              "    int size;\n"
                              "    MY_MACRO\n"
                              "};\n"},
    {"ClassMacroBeforeMember", "class Archive\n"
                               "{\n"
                               "    DECLARE_SERIAL_SUPPORT\n"
                               "    int count;\n"
                               "};\n"},
    {"ClassMacroBeforeAccessLabel", "class Gadget : public Base\n"
                                    "{\n"
                                    "    GADGET_OBJECT\n"
                                    "public:\n"
                                    "    Gadget();\n"
                                    "};\n"},
    {"ClassMacroWithCommentBeforeDeclaration", "struct Form\n"
                                               "{\n"
                                               "    FORM_FIELDS // generated\n"
                                               "    Text label;\n"
                                               "    Form* next;\n"
                                               "};\n"},
    {"MacroRunBetweenDirectives", "QUILL_EXPORT_BEGIN\n"
                                  "#ifdef QUILL_DEBUG\n"
                                  "QUILL_CHECKED\n"
                                  "#endif\n"
                                  "template <class T>\n"
                                  "class Box\n"
                                  "{\n"
                                  "};\n"
                                  "QUILL_EXPORT_END\n"},
    {"LinkageBlockMacros", "extern \"C\" {\n"
                           "C_API_BEGIN\n"
                           "int quill_start(void);\n"
                           "C_API_END\n"
                           "}\n"},
    {"ReturnTypeAboveQualifiedName", "Result\n"
                                     "Ledger::open(int mode)\n"
                                     "{\n"
                                     "    return Result(mode);\n"
                                     "}\n"},
    {"ReturnTypeCallingConventionAndName", "BOOL\n"
                                           "WINAPI\n"
                                           "DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)\n"
                                           "{\n"
                                           "    return TRUE;\n"
                                           "}\n"},
    {"ThreeLinePrototypes", "BOOL\n"
                            "WINAPI\n"
                            "DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);\n"
                            "Result\n"
                            "Ledger::open(int mode);\n"},
    {"GuardedCallingConvention", "Result\n"
                                 "#ifdef QUILL_WIN32\n"
                                 "__stdcall\n"
                                 "#endif\n"
                                 "Ledger::close()\n"
                                 "{\n"
                                 "}\n"},
    {"FunctionBodyUnchanged", "void run()\n"
                              "{\n"
                              "    TRACE x = 1;\n"
                              "}\n"},
    {"FunctionTypesAsTemplateArguments", "util::function<void (int)> cb;\n"
                                         "std::vector<void (*)(int)> v;\n"
                                         "class Panel\n"
                                         "{\n"
                                         "    Signal<bool (const Event&)> s;\n"
                                         "    int count;\n"
                                         "};\n"},
    {"PrototypesWithParametersInAMacro",
     "EXTERN(void) jpeg_fdct_islow\n"
     "    JPP((DCTELEM * data, JSAMPARRAY sample_data, JDIMENSION start_col));\n"
     "EXTERN(void) jpeg_fdct_islow JPP((DCTELEM * data, JSAMPARRAY sample_data, JDIMENSION c));\n"
     "EXTERN(struct jpeg_error_mgr *) jpeg_std_error JPP((struct jpeg_error_mgr * err));\n"
     "METHODDEF(void) start_pass JPP((j_decompress_ptr cinfo));\n"
     "GLOBAL(int) jpeg_read_header JPP((j_decompress_ptr cinfo, boolean require_image));\n"},
};

// Runs ParseCleanlyAndFormatStablyWithEveryBuiltInScheme once for each entry of fixtures.
class Cpp98Idioms : public ::testing::TestWithParam<Fixture>
{
};

// Two separate checks: the parser's view of the source, then the formatter's output under each
// built-in layout.
TEST_P(Cpp98Idioms, ParseCleanlyAndFormatStablyWithEveryBuiltInScheme)
{
    const Fixture& fixture = GetParam();
    // The parser's diagnostics come back as text, so any diagnostic at all makes this comparison
    // fail and prints it.
    EXPECT_EQ(TreeDump::parse(fixture.source).diagnostics, "");
    // formatted fails the test when a token is lost, changed or moved.
    forEveryBuiltInLayout(fixture.source, [](const std::string&) {});
}

// A name may appear in both this suite and AlignedHeadsSpanningLines, as GuardedCallingConvention
// does, but gtest rejects the same name twice within one suite.
INSTANTIATE_TEST_SUITE_P(Fixtures, Cpp98Idioms, ::testing::ValuesIn(fixtures),
                         [](const ::testing::TestParamInfo<Fixture>& instance) { return std::string(instance.param.name); });

// The lines of text that hold word, split into their leading white space
// and the rest.
struct Line
{
    // The run of blanks and tabs before the first other character.
    std::string indentation;
    // The line from its first character that is neither blank nor tab, without its line end.
    std::string text;
};

// The match is on a plain, case-sensitive substring, so "count" also picks out a line such as "int
// counter;"; callers must choose words that occur on only the line they mean.
std::vector<Line> linesHolding(const std::string& text, const std::string& word)
{
    std::vector<Line> lines;
    // getline splits at '\n' only and drops it; a last line without a line end is still read.
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
    {
        // Lines without word are skipped, so the result may be empty; callers check its size
        // before indexing.
        if (line.find(word) == std::string::npos)
            continue;
        // Because the line holds word, it has a character that is neither blank nor tab whenever
        // word has one; for the words used here start is never npos.
        const std::string::size_type start = line.find_first_not_of(" \t");
        lines.push_back({line.substr(0, start), line.substr(start)});
    }
    return lines;
}

// Every built-in scheme with the names of declarations aligned.
std::vector<Vantle::PropertySet> alignedSchemes()
{
    // One entry for each built-in scheme, in the order builtInSchemes gives them.
    std::vector<Vantle::PropertySet> schemes;
    for (const Vantle::PropertySet& builtIn : builtInSchemes())
        schemes.push_back(withEntries(builtIn, {flag(ALIGN_CLASS_MEMBER_NAMES_LEFT, true),
                                                flag(ALIGN_FN_DECL_NAMES_LEFT, true),
                                                flag(ALIGN_DD_NAMES_LEFT, true)}));
    return schemes;
}

// With member names aligned, a macro line in a class body neither joins
// the member after it nor moves to the name column: it stays alone on its
// line at the members' indentation.
TEST(Cpp98Idioms, AMacroLineStaysAloneWithAlignedMemberNames)
{
    // The macro line has no ';', so a formatter that reads it as the type of the next line could
    // join it to "int count;", or move it to the name column that the aligned members share.
    const std::string source = "class Archive\n"
                               "{\n"
                               "    DECLARE_SERIAL_SUPPORT\n"
                               "    int count;\n"
                               "    Text label;\n"
                               "};\n";
    // The same source is checked under each scheme, and the failures name the scheme that produced
    // them.
    for (const Vantle::PropertySet& scheme : alignedSchemes())
    {
        SCOPED_TRACE(scheme.name());
        const std::string once = formatted(source, scheme);
        const std::vector<Line> macro = linesHolding(once, "DECLARE_SERIAL_SUPPORT");
        const std::vector<Line> member = linesHolding(once, "count");
        // ASSERT rather than EXPECT: with no matching line, or with more than one, the [0] below
        // would be wrong or out of range.
        ASSERT_EQ(macro.size(), 1u) << once;
        ASSERT_EQ(member.size(), 1u) << once;
        // Exactly the macro name: anything joined onto its line would show up here.
        EXPECT_EQ(macro[0].text, "DECLARE_SERIAL_SUPPORT") << once;
        // Name alignment only widens the gap between a member's type and its name, so a macro
        // treated as a member head would still match; one pushed out to the name column would be
        // indented further than "int count;".
        EXPECT_EQ(macro[0].indentation, member[0].indentation) << once;
        // A layout that puts the macro somewhere else on a second run would fail here even when
        // the first run's output looks right.
        EXPECT_EQ(formatted(once, scheme), once);
    }
}

// The first run keeps a calling convention with the name of a function
// definition ("WINAPI DllMain"); the second reads the return type above it
// as a macro line, which must then stay where it is.
TEST(Cpp98Idioms, AHeadOnThreeLinesFormatsStablyWithAlignedNames)
{
    // A definition head across three lines, followed by a prototype, so that the aligning passes
    // meet the head next to another declaration.
    const std::string source = "BOOL\n"
                               "WINAPI\n"
                               "DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)\n"
                               "{\n"
                               "    return TRUE;\n"
                               "}\n"
                               "int quill_start(void);\n";
    for (const Vantle::PropertySet& scheme : alignedSchemes())
    {
        SCOPED_TRACE(scheme.name());
        const std::string once = formatted(source, scheme);
        // The output must begin with the return type alone on its first line. If once is shorter
        // than five characters, compare does not return 0 and the check fails.
        EXPECT_EQ(once.compare(0, 5, "BOOL\n"), 0) << once;
        // This is the case the test is about: the first output, read again, must not move the
        // return type or join it onto the line below.
        EXPECT_EQ(formatted(once, scheme), once);
    }
}

// Prototypes aligned by name where one head puts its return type and
// calling convention on lines of their own: that head is joined onto one
// line, so the group's name column must be measured the way the joined head
// is written, or the other prototypes move on the next run.
const Fixture headsSpanningLines[] = {
    {"AfterTheGroup", "int Open(const char* name);\n"
                      "long Count();\n"
                      "BOOL\n"
                      "WINAPI\n"
                      "DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);\n"},
    {"BeforeTheGroup", "BOOL\n"
                       "WINAPI\n"
                       "DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);\n"
                       "int Open(const char* name);\n"
                       "long Count();\n"},
    {"IndentedContinuation", "int Open(const char* name);\n"
                             "BOOL\n"
                             "    WINAPI\n"
                             "        DllMain(HINSTANCE instance);\n"
                             "long Count();\n"},
    {"QualifiedName", "Result\n"
                      "Ledger::open(int mode);\n"
                      "int close();\n"},
    {"PointerReturnType", "const char*\n"
                          "WINAPI\n"
                          "Name(int index);\n"
                          "int Open(const char* name);\n"},
    {"GuardedCallingConvention", "int Open(const char* name);\n"
                                 "Result\n"
                                 "#ifdef QUILL_WIN32\n"
                                 "__stdcall\n"
                                 "#endif\n"
                                 "Ledger::close();\n"
                                 "long Count();\n"},
    {"AfterATemplateHead", "template <class T>\n"
                           "BOOL\n"
                           "WINAPI\n"
                           "Make(T value);\n"
                           "int Open(const char* name);\n"},
    {"InAClassBody", "class Library\n"
                     "{\n"
                     "public:\n"
                     "    BOOL\n"
                     "    WINAPI\n"
                     "    Load(const char* name);\n"
                     "    int count;\n"
                     "    long Count();\n"
                     "};\n"},
};

// Runs FormatStablyWithEveryBuiltInScheme once for each entry of headsSpanningLines.
class AlignedHeadsSpanningLines : public ::testing::TestWithParam<Fixture>
{
};

// No exact output is expected here: the tests are a clean parse and a second run that changes
// nothing.
TEST_P(AlignedHeadsSpanningLines, FormatStablyWithEveryBuiltInScheme)
{
    const Fixture& fixture = GetParam();
    // EXPECT rather than ASSERT, so the formatting checks still run when the parser reports
    // something and both failures show.
    EXPECT_EQ(TreeDump::parse(fixture.source).diagnostics, "");
    // Each aligned scheme is run with line wrapping both on and off, giving every combination of
    // scheme and wrapping.
    for (const Vantle::PropertySet& aligned : alignedSchemes())
    {
        for (bool lineWrap : {false, true})
        {
            // The trace names the scheme and the wrapping mode, since the loop runs each fixture
            // several times.
            SCOPED_TRACE(aligned.name() + (lineWrap ? " wrapped" : " unwrapped"));
            // Overrides only LINE_WRAP and leaves the three alignment flags of the aligned scheme
            // as they are.
            const Vantle::PropertySet scheme = withEntries(aligned, {flag(LINE_WRAP, lineWrap)});
            // formatted fails the test when a token is lost, changed or moved.
            const std::string once = formatted(fixture.source, scheme);
            // With a name column measured from the head as written in the input, the first run
            // places the other prototypes for a multi-line head while the second measures the
            // joined head, so they would move and this comparison would fail.
            EXPECT_EQ(formatted(once, scheme), once);
        }
    }
}

// The test names come from the fixtures' names, as in the Cpp98Idioms suite.
INSTANTIATE_TEST_SUITE_P(Fixtures, AlignedHeadsSpanningLines, ::testing::ValuesIn(headsSpanningLines),
                         [](const ::testing::TestParamInfo<Fixture>& instance) { return std::string(instance.param.name); });

} // namespace
