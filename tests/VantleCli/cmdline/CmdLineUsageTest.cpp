#include "CmdTestSupport.h"

#include <gtest/gtest.h>

using namespace cmdtest;

namespace {

// The description the program gives, first line ending in CR LF.
const char* const DESCRIPTION =
    "Quillfair C++ 1.0.0\r\nFormats C++ source with a named scheme.";

const std::string FULL_USAGE = "Usage: QuillfairCmd -s schemename infile outfile\n"
                               "\n"
                               "Options/Arguments:\n"
                               "        -s schemename  scheme to use for formatting\n"
                               "        infile         name of the file to read\n"
                               "        outfile        name of the file to write (can be the same as infile)\n"
                               "\n"
                               "Description:\n"
                               "        Quillfair C++ 1.0.0\n"
                               "        Formats C++ source with a named scheme.\n";

const std::string SYNOPSIS = "Usage: QuillfairCmd -s schemename infile outfile\n";

std::string indented(std::size_t columns, std::size_t margin, const std::string& title, std::size_t indent,
                     const std::string& text)
{
    std::ostringstream os;
    CmdLine::writeIndented(os, columns, margin, title, indent, text);
    return os.str();
}

// A program with every kind of declaration and a long name.
struct ToolArgs
{
    CountingFlag all{'a', "all", "process all"};
    CmdArgStr level{'l', "level", "[level]", "how much", 0};
    CmdArgStr name{'n', "name", "name", "the name", CmdArg::SYN_VALUE_STICKY};
    CmdArgStr color{'c', "color", "[when]", "when to colour", CmdArg::SYN_VALUE_STICKY};
    CmdArgStr output{'o', "output", "file", "where", CmdArg::SYN_REQUIRED | CmdArg::SYN_VALUE_SEPARATE};
    CmdArgStr include{'I', "include", "dir ...", "include dirs", 0};
    CmdArgStr define{0, "define", "symbol", "defines", 0};
    CmdArgStr secret{'z', "secret", "x", "; not for users", 0};
    CmdArgStr input{"input", "the input", CmdArg::SYN_POSITIONAL | CmdArg::SYN_VALUE_REQUIRED};
    CmdArgStr more{"[more ...]", "more inputs", CmdArg::SYN_POSITIONAL};
    CmdLine cmd{"formatter-with-long-name",
                {&all, &level, &name, &color, &output, &include, &define, &secret, &input, &more}};
};

} // namespace

// The usage request writes the full usage to standard output; the CR LF
// of the description comes out as a line feed alone.
TEST(CmdLineUsage, FullUsageOfTheProgram)
{
    for (const char* level : {static_cast<const char*>(nullptr), "0"})
    {
        EnvVar usageLevel("USAGE_LEVEL", level);
        QuillfairArgs args;
        args.cmd.setDescription(DESCRIPTION);
        const ParseOutcome outcome = runParse(args.cmd, {"-?"});
        EXPECT_EQ(outcome.quitStatus, 1);
        EXPECT_EQ(outcome.out, FULL_USAGE);
        EXPECT_EQ(outcome.out.find('\r'), std::string::npos);
        EXPECT_EQ(outcome.err, "");
    }
}

// After a command-line error the usage goes to standard error at the level
// USAGE_LEVEL asks for.
TEST(CmdLineUsage, ErrorUsageFollowsUsageLevel)
{
    const std::string message = "QuillfairCmd: outfile required.\n";
    struct Case
    {
        const char* level;
        std::string usage;
    };
    const std::vector<Case> cases = {
        {nullptr, FULL_USAGE}, {"", ""},          {"0", ""},           {"1", SYNOPSIS},
        {"2", FULL_USAGE},     {"7", FULL_USAGE}, {"junk", FULL_USAGE}, {"0x1", SYNOPSIS},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level ? c.level : "(unset)");
        EnvVar usageLevel("USAGE_LEVEL", c.level);
        QuillfairArgs args;
        args.cmd.setDescription(DESCRIPTION);
        const ParseOutcome outcome = runParse(args.cmd, {"-s", "Foo", "in"});
        EXPECT_EQ(outcome.quitStatus, 2);
        EXPECT_EQ(outcome.err, message + c.usage);
        EXPECT_EQ(outcome.out, "");
    }
}

TEST(CmdLineUsage, UsageLevelFromTheEnvironment)
{
    struct Case
    {
        const char* value;
        CmdLine::UsageLevel level;
    };
    const std::vector<Case> cases = {
        {nullptr, CmdLine::USAGE_VERBOSE}, {"", CmdLine::USAGE_NONE},      {"0", CmdLine::USAGE_NONE},
        {"1", CmdLine::USAGE_TERSE},       {" 1", CmdLine::USAGE_TERSE},   {"01", CmdLine::USAGE_TERSE},
        {"0x1", CmdLine::USAGE_TERSE},     {"0x0", CmdLine::USAGE_NONE},   {"010", CmdLine::USAGE_VERBOSE},
        {"2", CmdLine::USAGE_VERBOSE},     {"-1", CmdLine::USAGE_VERBOSE}, {"abc", CmdLine::USAGE_VERBOSE},
        {"99999999999999999999999", CmdLine::USAGE_VERBOSE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        EnvVar usageLevel("USAGE_LEVEL", c.value);
        EXPECT_EQ(CmdLine::usageLevel(), c.level);
    }
}

// Synopsis filled to 79 columns and continued under its first argument;
// the table aligned on the widest form; hidden arguments left out.
TEST(CmdLineUsage, SynopsisWrapsAndTableAligns)
{
    ToolArgs tool;
    std::ostringstream os;
    tool.cmd.usage(os, CmdLine::USAGE_VERBOSE);
    EXPECT_EQ(os.str(), "Usage: formatter-with-long-name [-a] [-l [level]] [-nname] [-c[when]] -o file\n"
                        "                                [-I dir ...] [--define symbol] input [more ...]\n"
                        "\n"
                        "Options/Arguments:\n"
                        "        -a               process all\n"
                        "        -l [level]       how much\n"
                        "        -nname           the name\n"
                        "        -c[when]         when to colour\n"
                        "        -o file          where\n"
                        "        -I dir           include dirs\n"
                        "        --define symbol  defines\n"
                        "        input            the input\n"
                        "        more             more inputs\n");

    std::ostringstream terse;
    tool.cmd.usage(terse, CmdLine::USAGE_TERSE);
    EXPECT_EQ(terse.str(), os.str().substr(0, os.str().find("\n\n") + 1));
    std::ostringstream nothing;
    tool.cmd.usage(nothing, CmdLine::USAGE_NONE);
    EXPECT_EQ(nothing.str(), "");
}

TEST(CmdLineUsage, ArgumentFormsTable)
{
    ToolArgs tool;
    using C = CmdLine;
    struct Case
    {
        const CmdArg& arg;
        C::UsageSyntax style;
        C::UsageLevel level;
        unsigned flags;
        std::string form;
    };
    const std::vector<Case> cases = {
        {tool.level, C::SYNTAX_OPTIONS, C::USAGE_VERBOSE, 0, "[-l [level]]"},
        {tool.level, C::SYNTAX_KEYWORDS, C::USAGE_VERBOSE, 0, "[--level [level]]"},
        {tool.level, C::SYNTAX_BOTH, C::USAGE_VERBOSE, 0, "[-l|--level [level]]"},
        {tool.level, C::SYNTAX_BOTH, C::USAGE_TERSE, 0, "-l|--level [level]"},
        {tool.name, C::SYNTAX_KEYWORDS, C::USAGE_VERBOSE, 0, "[--name=name]"},
        {tool.name, C::SYNTAX_BOTH, C::USAGE_VERBOSE, 0, "[-nname|--name=name]"},
        {tool.color, C::SYNTAX_KEYWORDS, C::USAGE_TERSE, 0, "--color[=when]"},
        {tool.color, C::SYNTAX_BOTH, C::USAGE_VERBOSE, 0, "[-c[when]|--color[=when]]"},
        {tool.include, C::SYNTAX_BOTH, C::USAGE_VERBOSE, 0, "[-I|--include dir ...]"},
        {tool.output, C::SYNTAX_KEYWORDS, C::USAGE_VERBOSE, 0, "--output file"},
        {tool.more, C::SYNTAX_BOTH, C::USAGE_VERBOSE, 0, "[more ...]"},
        {tool.more, C::SYNTAX_BOTH, C::USAGE_TERSE, 0, "more"},
        // An argument is shown in the style it can be written in.
        {tool.define, C::SYNTAX_OPTIONS, C::USAGE_TERSE, 0, "--define symbol"},
        {tool.define, C::SYNTAX_OPTIONS, C::USAGE_TERSE, C::FLAG_OPTIONS_ONLY | C::FLAG_NO_TRY_OTHER, ""},
        {tool.all, C::SYNTAX_KEYWORDS, C::USAGE_TERSE, 0, "--all"},
        {tool.level, C::SYNTAX_KEYWORDS, C::USAGE_TERSE, C::FLAG_KEYWORDS_ONLY, "-level [level]"},
        {tool.level, C::SYNTAX_KEYWORDS, C::USAGE_TERSE, C::FLAG_PLUS_PREFIX, "+level [level]"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.form);
        tool.cmd.clearFlags(~0u);
        tool.cmd.setFlags(c.flags);
        EXPECT_EQ(tool.cmd.formatArgument(c.arg, c.style, c.level), c.form);
    }
    // A sticky list value in both styles.
    tool.cmd.clearFlags(~0u);
    CmdArgStr sticky('D', "define", "sym ...", "d", CmdArg::SYN_REQUIRED | CmdArg::SYN_VALUE_STICKY);
    EXPECT_EQ(tool.cmd.formatArgument(sticky, C::SYNTAX_BOTH, C::USAGE_VERBOSE), "-Dsym|--define=sym ...");
}

TEST(CmdLineUsage, WriteIndentedTable)
{
    struct Case
    {
        std::size_t columns, margin;
        std::string title;
        std::size_t indent;
        std::string text, expected;
    };
    const std::vector<Case> cases = {
        // Title in its field, text after it.
        {79, 8, "-s x", 7, "scheme", "        -s x   scheme\n"},
        // A title longer than its field: the text starts on the next line.
        {40, 2, "a-very-long-title", 5, "text", "  a-very-long-title\n       text\n"},
        // Line ends in the text: CR LF and a lone CR come out as LF, empty
        // lines without blanks.
        {79, 4, "", 0, "one\r\ntwo\rthree\n\nfour\n", "    one\n    two\n    three\n\n    four\n"},
        // A word longer than the line is cut where the line is full.
        {20, 0, "", 0, "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst\nuvwxyz\n"},
        // A tab counts eight and is a break point.
        {20, 0, "", 0, "abc\tdefghijklmnop", "abc\ndefghijklmnop\n"},
        // Blanks and line ends after a break are skipped.
        {20, 2, "", 0, "aaaa bbbb cccc      \n\ndddd", "  aaaa bbbb cccc\n  dddd\n"},
        // A margin wider than the columns is dropped; an indent that leaves
        // no room becomes 1.
        {10, 12, "t", 3, "x", "t  x\n"},
        {10, 5, "ab", 6, "x", "     ab\n      x\n"},
        // No text: the title alone.
        {79, 8, "title", 15, "", "        title\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(indented(c.columns, c.margin, c.title, c.indent, c.text), c.expected);
    }
}

// A description of 150 characters without a line break is cut at the last
// blank before column 79 and continued at the text column.
TEST(CmdLineUsage, LongDescriptionWraps)
{
    std::string description;
    for (int i = 0; i < 15; ++i)
        description += (i ? " " : "") + std::string("abcdefghi");
    description += ".";
    ASSERT_EQ(description.size(), 150u);

    CmdArgStr value("value", "a value", CmdArg::SYN_POSITIONAL);
    CmdLine cmd("tool", {&value});
    cmd.setDescription(description.c_str());
    std::ostringstream os;
    cmd.usage(os, CmdLine::USAGE_VERBOSE);

    const std::string seven = "abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi";
    EXPECT_EQ(os.str(), "Usage: tool value\n"
                        "\n"
                        "Options/Arguments:\n"
                        "        value  a value\n"
                        "\n"
                        "Description:\n"
                        "        " + seven + "\n"
                        "        " + seven + "\n"
                        "        abcdefghi.\n");
}

TEST(CmdLineUsageDeathTest, UnknownSyntaxStyleIsAnInternalError)
{
    ToolArgs tool;
    EXPECT_EXIT(tool.cmd.formatArgument(tool.level, static_cast<CmdLine::UsageSyntax>(7), CmdLine::USAGE_TERSE),
                testing::ExitedWithCode(127),
                "\\*\\*\\* Internal error in class CmdLine.\n\tunknown CmdLineSyntax value \\(7\\).");
}
