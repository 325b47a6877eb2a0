/*
 * Runs whole parses and compares the parsed values, the quit status and the exact stderr and
 * stdout text. Most tests use QuillfairArgs, a command with a -s/--scheme value and the infile and
 * outfile positionals. They parse through runParse, whose outcome gives a quit status of -1 when
 * the parse did not end the program. Table tests describe each case by its tokens and its expected
 * outcome. USAGE_LEVEL and PROMPT_USER are set with EnvVar for a test's scope, because they change
 * what an error prints. Parser switches are applied to the command with setFlags and clearFlags
 * before each parse.
 */
#include "CmdTestSupport.h"

#include <gtest/gtest.h>

using namespace cmdtest;

namespace {

// Every error message starts with the program name and this separator.
const std::string P = "QuillfairCmd: ";
// The synopsis in the style that fits how the command line was written.
const std::string OPTIONS_SYNOPSIS = "Usage: QuillfairCmd -s schemename infile outfile\n";
const std::string KEYWORDS_SYNOPSIS = "Usage: QuillfairCmd --scheme schemename infile outfile\n";
// Expected once the line has used both a single-dash option and a double-dash keyword, as in "-s
// Foo --help" or "--bogus -s Foo".
const std::string BOTH_SYNOPSIS = "Usage: QuillfairCmd -s|--scheme schemename infile outfile\n";

// One program command line; setFlags and clearFlags default to 0, so most cases leave the parser
// switches as they are.
struct CommandLineCase
{
    std::vector<std::string> tokens;
    int quitStatus; // -1: parsed without ending the program
    std::string scheme, infile, outfile;
    std::string err;
    std::string outFirstLine; // first line of the usage requested on standard output
    unsigned setFlags = 0;
    unsigned clearFlags = 0;
};

// Returns the text through its first newline. With no newline, find gives npos, and npos + 1 wraps
// to 0, so empty stdout yields "", which is what cases without a usage request expect.
std::string firstLine(const std::string& text)
{
    return text.substr(0, text.find('\n') + 1);
}

} // namespace

// The program's command line, with USAGE_LEVEL=1 so that an error shows the
// synopsis after its messages.
TEST(CmdLineParse, CommandLineTable)
{
    EnvVar level("USAGE_LEVEL", "1");
    // Pinned for the whole table, so the environment the tests run in cannot change the expected
    // output.
    EnvVar prompt("PROMPT_USER", nullptr);
    // Placeholder for the values of failing cases; values are compared only when the parse did not
    // quit.
    const std::string none = "<none>";
    // Status 2 marks a parse error and status 1 a usage request. Because USAGE_LEVEL is 1, err
    // ends with the synopsis. With "-s A --scheme B" the later value wins, and "--scheme=" gives
    // an empty scheme. Without FLAG_ANY_CASE, "-SFoo" fails. FLAG_QUIET keeps the synopsis but
    // drops the message line, and FLAG_KEYWORDS_ONLY shows "-scheme" in it. Clearing
    // FLAG_OPTIONS_FIRST lets "-s" follow a positional. Under FLAG_NO_ABORT, unknown options are
    // reported and parsing continues, but a missing argument still ends with status 2.
    const std::vector<CommandLineCase> cases = {
        // Values: option, attached, keyword with and without separators,
        // abbreviations, any letter case of a keyword.
        {{"-s", "Foo", "in", "out"}, -1, "Foo", "in", "out", "", ""},
        {{"-sFoo", "in", "out"}, -1, "Foo", "in", "out", "", ""},
        {{"--scheme", "Foo", "in", "out"}, -1, "Foo", "in", "out", "", ""},
        {{"--scheme=Foo", "in", "out"}, -1, "Foo", "in", "out", "", ""},
        {{"--scheme:Foo", "in", "out"}, -1, "Foo", "in", "out", "", ""},
        {{"--sch=Foo", "in", "out"}, -1, "Foo", "in", "out", "", ""},
        {{"--SCHEME=Foo", "in", "out"}, -1, "Foo", "in", "out", "", ""},
        {{"--s", "Foo", "in", "out"}, -1, "Foo", "in", "out", "", ""},
        {{"--scheme=", "in", "out"}, -1, "", "in", "out", "", ""},
        {{"-s", "A", "--scheme", "B", "in", "out"}, -1, "B", "in", "out", "", ""},
        // The value after -s is taken whatever it looks like.
        {{"-s", "-dash", "in", "out"}, -1, "-dash", "in", "out", "", ""},
        // After the first positional value every token is a value.
        {{"-s", "Foo", "in", "-x"}, -1, "Foo", "in", "-x", "", ""},
        {{"-s", "Foo", "in", "--"}, -1, "Foo", "in", "--", "", ""},
        // "--" ends the options; "-" alone is a value.
        {{"-s", "Foo", "--", "-in", "-out"}, -1, "Foo", "-in", "-out", "", ""},
        {{"-s", "Foo", "-", "-"}, -1, "Foo", "-", "-", "", ""},
        // Missing values and arguments: messages, synopsis, status 2.
        {{"-s"}, 2, none, none, none, P + "value required for -s option.\n" + OPTIONS_SYNOPSIS, ""},
        {{"--sch"}, 2, none, none, none, P + "value required for --scheme option.\n" + KEYWORDS_SYNOPSIS, ""},
        {{}, 2, none, none, none, P + "-s schemename required.\n" + P + "infile required.\n" + OPTIONS_SYNOPSIS, ""},
        {{"-s", "Foo", "in"}, 2, none, none, none, P + "outfile required.\n" + OPTIONS_SYNOPSIS, ""},
        {{"in", "out"}, 2, none, none, none, P + "-s schemename required.\n" + OPTIONS_SYNOPSIS, ""},
        // Unknown arguments: one line for the first fault, not for what it
        // leaves missing or misplaced.
        {{"-x", "-s", "Foo", "in", "out"}, 2, none, none, none,
         P + "unknown option \"-x\".\n" + OPTIONS_SYNOPSIS, ""},
        {{"-x", "in", "out"}, 2, none, none, none, P + "unknown option \"-x\".\n" + OPTIONS_SYNOPSIS, ""},
        {{"-q", "Foo", "in", "out"}, 2, none, none, none, P + "unknown option \"-q\".\n" + OPTIONS_SYNOPSIS, ""},
        {{"--bogus", "-s", "Foo", "in", "out"}, 2, none, none, none,
         P + "unknown option \"--bogus\".\n" + BOTH_SYNOPSIS, ""},
        {{"-s", "Foo", "in", "out", "extra"}, 2, none, none, none,
         P + "too many arguments given.\n" + OPTIONS_SYNOPSIS, ""},
        {{"-s", "Foo", "in", "out", "more", "extra"}, 2, none, none, none,
         P + "too many arguments given.\n" + OPTIONS_SYNOPSIS, ""},
        // Options after the first positional value are values too.
        {{"in", "out", "-s", "Foo"}, 2, none, none, none, P + "too many arguments given.\n" + OPTIONS_SYNOPSIS, ""},
        // The usage request: full usage on standard output, status 1.
        {{"-?"}, 1, none, none, none, "", OPTIONS_SYNOPSIS},
        {{"-H"}, 1, none, none, none, "", OPTIONS_SYNOPSIS},
        {{"-help"}, 1, none, none, none, "", OPTIONS_SYNOPSIS},
        {{"--he"}, 1, none, none, none, "", KEYWORDS_SYNOPSIS},
        {{"--HELP"}, 1, none, none, none, "", KEYWORDS_SYNOPSIS},
        {{"-s", "Foo", "--help"}, 1, none, none, none, "", BOTH_SYNOPSIS},
        // Parser switches.
        {{"-S", "Foo", "in", "out"}, -1, "Foo", "in", "out", "", "", CmdLine::FLAG_ANY_CASE},
        {{"-SFoo", "in", "out"}, -1, "Foo", "in", "out", "", "", CmdLine::FLAG_ANY_CASE},
        {{"-SFoo", "in", "out"}, 2, none, none, none, P + "unknown option \"-S\".\n" + OPTIONS_SYNOPSIS, ""},
        {{"-sch=Foo", "in", "out"}, -1, "Foo", "in", "out", "", "", CmdLine::FLAG_KEYWORDS_ONLY},
        {{"-bogus", "-s", "Foo", "in", "out"}, 2, none, none, none,
         P + "unknown option \"-bogus\".\n" + "Usage: QuillfairCmd -scheme schemename infile outfile\n", "",
         CmdLine::FLAG_KEYWORDS_ONLY},
        {{"+scheme", "Foo", "in", "out"}, -1, "Foo", "in", "out", "", "", CmdLine::FLAG_PLUS_PREFIX},
        {{"--scheme", "Foo", "in"}, 2, none, none, none, P + "too many arguments given.\n" + OPTIONS_SYNOPSIS, "",
         CmdLine::FLAG_OPTIONS_ONLY},
        {{"in", "-s", "Foo", "out"}, -1, "Foo", "in", "out", "", "", 0, CmdLine::FLAG_OPTIONS_FIRST},
        {{"-x", "-s", "Foo", "in", "out"}, 2, none, none, none, OPTIONS_SYNOPSIS, "", CmdLine::FLAG_QUIET},
        // An unknown keyword is tried as options: --sFoo is -s Foo ...
        {{"--sFoo", "in", "out"}, -1, "Foo", "in", "out", "", ""},
        // ... unless that is switched off.
        {{"--sFoo", "-s", "Foo", "in", "out"}, 2, none, none, none,
         P + "unknown option \"--sFoo\".\n" + BOTH_SYNOPSIS, "", CmdLine::FLAG_NO_TRY_OTHER},
        // Errors other than a missing argument need not end the program;
        // then each is reported.
        {{"-x", "-s", "Foo", "in", "out"}, -1, "Foo", "in", "out", P + "unknown option \"-x\".\n", "",
         CmdLine::FLAG_NO_ABORT},
        {{"-x", "-y", "-s", "Foo", "in", "out"}, -1, "Foo", "in", "out",
         P + "unknown option \"-x\".\n" + P + "unknown option \"-y\".\n", "", CmdLine::FLAG_NO_ABORT},
        {{"-x", "-s", "Foo", "in"}, 2, none, none, none,
         P + "unknown option \"-x\".\n" + P + "outfile required.\n" + OPTIONS_SYNOPSIS, "", CmdLine::FLAG_NO_ABORT},
    };

    for (const CommandLineCase& c : cases)
    {
        // Tokens are shown in brackets, so empty or spaced tokens stay visible in failure traces.
        std::string shown;
        for (const std::string& token : c.tokens)
            shown += " [" + token + "]";
        SCOPED_TRACE("tokens:" + shown);
        // A fresh command for each case, so flags and values from one parse cannot carry into the
        // next.
        QuillfairArgs args;
        args.cmd.setFlags(c.setFlags);
        args.cmd.clearFlags(c.clearFlags);
        const ParseOutcome outcome = runParse(args.cmd, c.tokens);
        EXPECT_EQ(outcome.quitStatus, c.quitStatus);
        EXPECT_EQ(outcome.err, c.err);
        // Only the first stdout line is compared: the synopsis line of a usage request, or "" when
        // nothing was written.
        EXPECT_EQ(firstLine(outcome.out), c.outFirstLine);
        // When the parse finished, status 0 must coincide with empty stderr. A FLAG_NO_ABORT case
        // that reported errors must therefore return a nonzero status.
        if (c.quitStatus == -1)
        {
            EXPECT_EQ(valueOf(args.scheme), c.scheme);
            EXPECT_EQ(valueOf(args.infile), c.infile);
            EXPECT_EQ(valueOf(args.outfile), c.outfile);
            EXPECT_EQ(outcome.status == 0, c.err.empty());
        }
    }
}

TEST(CmdLineParse, ArgumentFlagsRecordHowEachWasGiven)
{
    // The arguments refer to the tokens, which must outlive them.
    const std::vector<std::string> first = {"--sch", "Foo", "in", "out"};
    const std::vector<std::string> second = {"-sBar", "a", "b"};
    QuillfairArgs args;
    ASSERT_EQ(runParse(args.cmd, first).quitStatus, -1);
    // "--sch Foo" sets the keyword and separate-value bits, and infile is recorded as positional.
    // Sequence counts arguments rather than tokens: scheme is first and outfile third, across four
    // tokens.
    EXPECT_EQ(args.scheme.flags(),
              CmdArg::ARG_GIVEN | CmdArg::ARG_VALUE_GIVEN | CmdArg::ARG_AS_KEYWORD | CmdArg::ARG_VALUE_SEPARATE);
    EXPECT_EQ(args.infile.flags(),
              CmdArg::ARG_GIVEN | CmdArg::ARG_VALUE_GIVEN | CmdArg::ARG_AS_POSITIONAL | CmdArg::ARG_VALUE_SEPARATE);
    EXPECT_EQ(args.scheme.sequence(), 1u);
    EXPECT_EQ(args.outfile.sequence(), 3u);

    // A new parse starts clean.
    ASSERT_EQ(runParse(args.cmd, second).quitStatus, -1);
    // The value attached in "-sBar" sets no separate-value bit, and none of the keyword bits from
    // the first parse remain.
    EXPECT_EQ(args.scheme.flags(), CmdArg::ARG_GIVEN | CmdArg::ARG_VALUE_GIVEN | CmdArg::ARG_AS_OPTION);
    EXPECT_EQ(valueOf(args.scheme), "Bar");
}

// Option and keyword forms of other declarations: flags, optional, sticky
// and separate values, lists, bad values, ambiguous abbreviations.
TEST(CmdLineParse, DeclarationFormsTable)
{
    // Level 0 makes each error print only its message line, without a synopsis.
    EnvVar usageLevel("USAGE_LEVEL", "0");
    struct Case
    {
        std::vector<std::string> tokens;
        int quitStatus;
        std::string err;
        std::string check; // a summary of the values, see below
    };
    // "--ver" prefixes both verbose and version, so it is ambiguous. "-l" takes an optional value:
    // "-l -v" leaves it empty, while "-l 3" takes the next token. The sticky -n needs its value in
    // the same token and the separate -o needs it in the next one. A value the list refuses ends
    // the parse with status 2.
    const std::vector<Case> cases = {
        {{"-vV"}, -1, "", "v1 V1 l- n- o- files:"},
        {{"--verb", "--version"}, -1, "", "v1 V1 l- n- o- files:"},
        {{"--ver"}, 2, "tool: ambiguous option \"--ver\".\n", ""},
        {{"-l"}, -1, "", "v0 V0 l<none> n- o- files:"},
        {{"-l", "-v"}, -1, "", "v1 V0 l<none> n- o- files:"},
        {{"-l", "3"}, -1, "", "v0 V0 l3 n- o- files:"},
        {{"-l3", "a"}, -1, "", "v0 V0 l3 n- o- files:a"},
        {{"--level=3"}, -1, "", "v0 V0 l3 n- o- files:"},
        {{"-vl3"}, -1, "", "v1 V0 l3 n- o- files:"},
        {{"-nX", "--name=Y"}, -1, "", "v0 V0 l- nY o- files:"},
        {{"-n"}, 2, "tool: value required in same argument for -n option.\n", ""},
        {{"--name", "X"}, 2, "tool: value required in same argument for --name option.\n", ""},
        {{"-o", "f"}, -1, "", "v0 V0 l- n- of files:"},
        {{"-of"}, 2, "tool: value required in separate argument for -o option.\n", ""},
        {{"--output=f"}, 2, "tool: value required in separate argument for --output option.\n", ""},
        // The list takes every further value.
        {{"a", "b", "c"}, -1, "", "v0 V0 l- n- o- files:a,b,c"},
        {{"a", "bad"}, 2, "tool: bad value for files argument.\n", ""},
        {{"-v", "-x", "-v"}, 2, "tool: unknown option \"-x\".\n", ""},
    };

    for (const Case& c : cases)
    {
        std::string shown;
        for (const std::string& token : c.tokens)
            shown += " [" + token + "]";
        SCOPED_TRACE("tokens:" + shown);
        // The declarations are rebuilt for each case, so flag counts and collected values start
        // from zero.
        CountingFlag verbose('v', "verbose", "be chatty");
        CountingFlag version('V', "version", "show the version");
        CmdArgStr level('l', "level", "[level]", "how much to do", 0);
        CmdArgStr name('n', "name", "name", "a name", CmdArg::SYN_VALUE_STICKY);
        CmdArgStr output('o', "output", "file", "where to write", CmdArg::SYN_VALUE_SEPARATE);
        // An optional positional list, so a line with no tokens is accepted.
        CollectingList files("[files ...]", "input files", CmdArg::SYN_POSITIONAL);
        CmdLine cmd("tool", {&verbose, &version, &level, &name, &output, &files});

        const ParseOutcome outcome = runParse(cmd, c.tokens);
        EXPECT_EQ(outcome.quitStatus, c.quitStatus);
        EXPECT_EQ(outcome.err, c.err);
        // Failing cases are checked only by status and stderr.
        if (c.quitStatus != -1)
            continue;
        auto given = [](const CmdArgStr& arg) {
            return (arg.flags() & CmdArg::ARG_GIVEN) ? valueOf(arg) : std::string("-");
        };
        std::string joined;
        for (const std::string& value : files.values)
            joined += (joined.empty() ? "" : ",") + value;
        // The summary lists the counts of -v and -V, then the values of -l, -n and -o or "-", then
        // the list values joined by commas. For example, {"-l3", "a"} gives "v0 V0 l3 n- o-
        // files:a".
        EXPECT_EQ("v" + std::to_string(verbose.count) + " V" + std::to_string(version.count) + " l"
                      + given(level) + " n" + given(name) + " o" + given(output) + " files:" + joined,
                  c.check);
    }
}

// PROMPT_USER (or FLAG_PROMPT) asks for nothing: a missing argument is still
// reported and nothing is read from standard input.
TEST(CmdLineParse, PromptRequestStillReportsMissingArguments)
{
    EnvVar level("USAGE_LEVEL", "1");
    // Tries both ways of asking for prompts. False sets PROMPT_USER to "yes"; true sets
    // PROMPT_USER to nullptr and sets FLAG_PROMPT on the command instead.
    for (const bool byFlag : {false, true})
    {
        EnvVar prompt("PROMPT_USER", byFlag ? nullptr : "yes");
        QuillfairArgs args;
        if (byFlag)
            args.cmd.setFlags(CmdLine::FLAG_PROMPT);
        const ParseOutcome outcome = runParse(args.cmd, {"-s", "Foo", "in"});
        EXPECT_EQ(outcome.quitStatus, 2);
        // The outcome matches an unprompted parse: outfile is reported missing and the synopsis
        // follows, with status 2.
        EXPECT_EQ(outcome.err, P + "outfile required.\n" + OPTIONS_SYNOPSIS);
    }
}

// A temporary iterator may overwrite its tokens: values are copied then,
// and referred to otherwise.
TEST(CmdLineParse, TemporaryTokensAreCopied)
{
    // Hands out every token from one reused buffer, so each pointer returned earlier sees the
    // later tokens; isTemporary returning true tells the parser so.
    class ReusedBufferIter : public CmdLineArgIter
    {
    public:
        explicit ReusedBufferIter(std::vector<std::string> tokens) : tokens_(std::move(tokens)) {}
        const char* next() override
        {
            // Returning null after the last token ends the parse.
            if (index_ == tokens_.size())
                return nullptr;
            buffer_ = tokens_[index_++];
            return buffer_.c_str();
        }
        bool isTemporary() const override { return true; }

    private:
        std::vector<std::string> tokens_;
        std::size_t index_ = 0;
        std::string buffer_;
    };

    QuillfairArgs args;
    // Throwing Quit makes an unexpected quit surface as an exception instead of ending the test
    // process.
    args.cmd.setQuitHandler([](int status) { throw Quit{status}; });
    ReusedBufferIter temporary({"-sFirst", "second", "third"});
    // When the parse ends the buffer holds "third", yet scheme still reads "First", so the values
    // were copied. FLAG_TEMPORARY is not left set on the command afterwards.
    EXPECT_EQ(args.cmd.parse(temporary, true), 0u);
    EXPECT_EQ(valueOf(args.scheme), "First");
    EXPECT_EQ(valueOf(args.infile), "second");
    EXPECT_EQ(valueOf(args.outfile), "third");
    EXPECT_FALSE(args.cmd.flags() & CmdLine::FLAG_TEMPORARY);

    const char* tokens[] = {"-sKept", "in", "out"};
    CmdArgvIter lasting(3, tokens);
    EXPECT_EQ(args.cmd.parse(lasting, true), 0u);
    // With a lasting array, the value points straight into the token, two characters past the
    // start of "-sKept".
    EXPECT_EQ(static_cast<const char*>(args.scheme), tokens[0] + 2);
}

TEST(CmdLineParse, ProgramNameDropsItsDirectory)
{
    CmdArgStr value("v", "d", CmdArg::SYN_POSITIONAL);
    // The directory part of the program name is dropped, and a null name gives a fixed
    // placeholder.
    EXPECT_EQ(CmdLine("/a/b/tool", {&value}).name(), "tool");
    EXPECT_EQ(CmdLine("tool", {&value}).name(), "tool");
    EXPECT_EQ(CmdLine(nullptr, {&value}).name(), "<unknown-program>");
}

// Without a quit handler the parse really ends the process.
TEST(CmdLineParseDeathTest, EndsTheProcessWithItsStatus)
{
    EnvVar level("USAGE_LEVEL", "1");
    // Each EXPECT_EXIT runs the lambda in a child process. std::exit(0) after the parse separates
    // a parse that returns from one that ends the process with its own status.
    auto parse = [](std::vector<const char*> tokens) {
        QuillfairArgs args;
        CmdArgvIter iter(static_cast<int>(tokens.size()), tokens.data());
        args.cmd.parse(iter, true);
        std::exit(0);
    };
    // A missing value exits with 2 and prints the message and synopsis on stderr, a usage request
    // exits with 1, and a complete line returns, so the child exits with 0.
    EXPECT_EXIT(parse({"-s"}), testing::ExitedWithCode(2), "QuillfairCmd: value required for -s option.\nUsage:");
    EXPECT_EXIT(parse({"-?"}), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(parse({"-s", "Foo", "in", "out"}), testing::ExitedWithCode(0), "");
}
