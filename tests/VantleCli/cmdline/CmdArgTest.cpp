/*
 * Checks command-line argument declarations and their helpers on their own, without a full parse.
 * It covers how a declared value text sets the value name and syntax bits, what the constructor
 * writes to std::cerr, and how positional arguments get the required bit. It also covers how
 * descriptions, names and flag words are stored, and how the string value holder, the usage
 * argument, the argv iterator and the argument lists behave. Each test builds its objects locally
 * and captures std::cerr with StreamCapture, so messages are compared as exact text. Where flags
 * are saved and restored, or destruction counts are read after a scope closes, the order of the
 * steps is what the test checks.
 */
#include "CmdArgListList.h"
#include "CmdArgUsage.h"
#include "CmdTestSupport.h"

#include <gtest/gtest.h>

using namespace cmdtest;

namespace {

// The closing line of every constructor error report; both syntaxError and the nameless-flag test
// append it.
const std::string SYNTAX_ERROR_TAIL = "\t(error occurred in CmdArg constructor)\n";

// Builds the expected report for a value declaration that could not be parsed. For "file]" it
// gives the quoted-value line and then the tail; each case prefixes its own "Error:" line.
std::string syntaxError(const std::string& declared)
{
    return "*** Syntax error in value \"" + declared + "\".\n" + SYNTAX_ERROR_TAIL;
}

} // namespace

// The value name as declared, the syntax after the constructor, and what
// the constructor reports.
TEST(CmdArg, ValueNameTable)
{
    using A = CmdArg;
    // One declaration holds the value text and syntax bits handed to the constructor, and the
    // value name, resulting syntax and stderr text expected afterwards.
    struct Case
    {
        const char* declared;
        unsigned syntax;
        std::string valueName;
        unsigned expectedSyntax;
        std::string err;
    };
    // Brackets make the value optional, and a trailing "..." adds the list bit with or without a
    // space before it. The " [ file] " case shows that spaces are ignored and that brackets
    // override a required bit passed in. A malformed declaration still keeps the name and bits
    // read so far, and adds a message.
    const std::vector<Case> cases = {
        {"file", 0, "file", A::SYN_VALUE_REQUIRED, ""},
        {"[file]", 0, "file", A::SYN_VALUE_OPTIONAL, ""},
        {" [ file] ", A::SYN_VALUE_REQUIRED, "file", A::SYN_VALUE_OPTIONAL, ""},
        {"file ...", 0, "file", A::SYN_VALUE_REQUIRED | A::SYN_LIST, ""},
        {"file...", 0, "file", A::SYN_VALUE_REQUIRED | A::SYN_LIST, ""},
        {"[file ...]", 0, "file", A::SYN_VALUE_OPTIONAL | A::SYN_LIST, ""},
        {"[file]...", 0, "file", A::SYN_VALUE_OPTIONAL | A::SYN_LIST, ""},
        {"file]", 0, "file", A::SYN_VALUE_OPTIONAL, "Error: unmatched ']'.\n" + syntaxError("file]")},
        {"[file", 0, "file", A::SYN_VALUE_OPTIONAL, "Error: unmatched '['.\n" + syntaxError("[file")},
        {"[file ...", 0, "file", A::SYN_VALUE_OPTIONAL | A::SYN_LIST,
         "Error: unmatched '['.\n" + syntaxError("[file ...")},
        {"file extra", 0, "file", A::SYN_VALUE_REQUIRED,
         "Error: unexpected token \"extra\".\n" + syntaxError("file extra")},
        {"file ... more", 0, "file", A::SYN_VALUE_REQUIRED | A::SYN_LIST,
         "Error: unexpected token \"more\".\n" + syntaxError("file ... more")},
        // No name: no value, unless the syntax asks for one.
        {"", 0, "", 0, ""},
        {nullptr, 0, "", 0, ""},
        {"", A::SYN_VALUE_OPTIONAL, "value", A::SYN_VALUE_OPTIONAL, ""},
        // Contradictory syntax bits.
        {"v", A::SYN_VALUE_REQUIRED | A::SYN_VALUE_OPTIONAL, "v", A::SYN_VALUE_REQUIRED, ""},
        {"v", A::SYN_VALUE_STICKY | A::SYN_VALUE_SEPARATE, "v", A::SYN_VALUE_REQUIRED, ""},
    };
    // Each case gets its own capture, so a message from one constructor cannot leak into the next
    // comparison.
    for (const Case& c : cases)
    {
        // A null declaration is labelled "(null)" in failure traces.
        SCOPED_TRACE(c.declared ? c.declared : "(null)");
        StreamCapture err(std::cerr);
        // The fixed 'x' and "xkey" give the argument a name, so only the value text and the syntax
        // bits vary between cases.
        const CmdArgStr arg('x', "xkey", c.declared, "described", c.syntax);
        EXPECT_EQ(arg.valueName(), c.valueName);
        EXPECT_EQ(arg.syntax(), c.expectedSyntax);
        EXPECT_EQ(err.text(), c.err);
    }
}

TEST(CmdArg, PositionalArgumentsAreRequiredExactlyWhenTheirValueIs)
{
    StreamCapture err(std::cerr);
    // A positional argument with a required value has SYN_REQUIRED added. For "[outfile]" the
    // brackets make the value optional, and the SYN_REQUIRED passed in is dropped.
    const CmdArgStr required("infile", "d", CmdArg::SYN_POSITIONAL | CmdArg::SYN_VALUE_REQUIRED);
    EXPECT_EQ(required.syntax(), CmdArg::SYN_POSITIONAL | CmdArg::SYN_VALUE_REQUIRED | CmdArg::SYN_REQUIRED);
    const CmdArgStr optional("[outfile]", "d", CmdArg::SYN_POSITIONAL | CmdArg::SYN_REQUIRED);
    EXPECT_EQ(optional.syntax(), CmdArg::SYN_POSITIONAL | CmdArg::SYN_VALUE_OPTIONAL);
    // Neither option character nor keyword: positional when it takes a value.
    const CmdArgStr unnamed(0, "", "name", "d", 0);
    EXPECT_TRUE(unnamed.isPositional());
    EXPECT_TRUE(unnamed.isRequired() == false);
    EXPECT_EQ(err.text(), "");

    // With no character, no keyword and no value name, the constructor reports the declaration and
    // the argument is not positional.
    const CountingFlag nameless(0, nullptr, "d");
    EXPECT_FALSE(nameless.isPositional());
    EXPECT_EQ(err.text(), "*** Error: non-positional CmdArg has no character or keyword name!\n" + SYNTAX_ERROR_TAIL);
}

TEST(CmdArg, DescriptionAndNames)
{
    // A description whose first non-space character is ';' marks the argument hidden; the marker
    // and the spaces around it are stripped from the stored text.
    const CountingFlag hidden('?', "?", "  ;  print usage and exit.");
    EXPECT_TRUE(hidden.isHidden());
    EXPECT_EQ(hidden.description(), "print usage and exit.");
    EXPECT_EQ(hidden.valueName(), "");

    // Without the marker only the leading spaces are stripped, and an empty keyword reads back as
    // an empty string.
    const CountingFlag shown('v', "", "  be chatty");
    EXPECT_FALSE(shown.isHidden());
    EXPECT_EQ(shown.description(), "be chatty");
    EXPECT_EQ(shown.keywordName(), "");
    EXPECT_EQ(shown.charName(), 'v');

    // Names and texts are copies: the declaring buffers may go away.
    std::string keyword = "scheme", value = "[name]", description = "the scheme";
    // The brackets of "[name]" are removed from the stored value name.
    const CmdArgStr copied('s', keyword.c_str(), value.c_str(), description.c_str(), 0);
    // Overwriting every declaring buffer after construction shows that the argument kept its own
    // copies.
    keyword.assign(20, 'x');
    value.assign(20, 'x');
    description.assign(20, 'x');
    EXPECT_EQ(copied.keywordName(), "scheme");
    EXPECT_EQ(copied.valueName(), "name");
    EXPECT_EQ(copied.description(), "the scheme");
}

TEST(CmdArg, FlagOperations)
{
    CountingFlag arg('v', "verbose", "d");
    // setFlags ORs bits in and clearFlags with an argument removes only those bits, which leaves
    // ARG_GIVEN here.
    arg.setFlags(CmdArg::ARG_GIVEN | CmdArg::ARG_AS_OPTION);
    arg.clearFlags(CmdArg::ARG_AS_OPTION);
    EXPECT_EQ(arg.flags(), CmdArg::ARG_GIVEN);
    const unsigned saved = arg.flags();
    arg.clearFlags();
    EXPECT_EQ(arg.flags(), 0u);
    // Called with no argument, clearFlags empties the word, and restoreFlags puts a saved word
    // back whole.
    arg.restoreFlags(saved);
    EXPECT_EQ(arg.flags(), CmdArg::ARG_GIVEN);
    arg.setSequence(7);
    EXPECT_EQ(arg.sequence(), 7u);
}

TEST(CmdArgStr, ValueHolderOwnsOnlyTemporaryTexts)
{
    // A default holder has no text. copy(false, ...) keeps the given pointer, while copy(true,
    // ...) takes an owned copy, so the later write to the buffer is not seen through the holder.
    CmdArgStrCompiler::casc_string holder;
    EXPECT_EQ(holder.text(), nullptr);

    const char* lasting = "lasting";
    holder.copy(false, lasting);
    EXPECT_EQ(holder.text(), lasting);
    EXPECT_FALSE(holder.isOwned());

    char temporary[] = "temporary";
    holder.copy(true, temporary);
    temporary[0] = 'X';
    EXPECT_STREQ(holder.text(), "temporary");
    EXPECT_TRUE(holder.isOwned());

    // Copying a null with the owned flag leaves the holder without text.
    holder.copy(true, nullptr);
    EXPECT_EQ(holder.text(), nullptr);
}

TEST(CmdArgStr, ConversionAndOutput)
{
    // Before any value is set, the argument prints nothing.
    QuillfairArgs args;
    std::ostringstream before;
    before << args.scheme;
    EXPECT_EQ(before.str(), "");

    // A null value is no value; every text, the empty one too, is consumed.
    const char* value = nullptr;
    // A null input returns 0 and leaves no value. For "", the call also returns 0, sets the
    // caller's pointer to null to mark the text as consumed, and stores the empty string.
    EXPECT_EQ(args.scheme(value, args.cmd), 0);
    EXPECT_EQ(static_cast<const char*>(args.scheme), nullptr);
    const char* empty = "";
    value = empty;
    EXPECT_EQ(args.scheme(value, args.cmd), 0);
    EXPECT_EQ(value, nullptr);
    EXPECT_STREQ(static_cast<const char*>(args.scheme), "");

    value = "Default";
    args.scheme(value, args.cmd);
    std::ostringstream after;
    after << args.scheme;
    EXPECT_EQ(after.str(), "Default");
}

TEST(CmdArgUsage, PrintsTheFullUsageOnItsStreamAndQuitsWithOne)
{
    // Level "0" is set to show that an explicit usage request still prints the full usage.
    EnvVar level("USAGE_LEVEL", "0"); // the requested usage ignores the level
    std::ostringstream os;
    CmdArgUsage usage('u', "usage", "show usage", &os);
    // The usage argument takes no value, so its syntax word is 0.
    EXPECT_EQ(usage.syntax(), 0u);
    CmdArgStr item("item", "an item", CmdArg::SYN_POSITIONAL);
    CmdLine cmd("tool", {&usage, &item});
    int quitStatus = -1;
    // The handler replaces ending the process, so the test can read the status the usage argument
    // asks for.
    cmd.setQuitHandler([&](int status) { quitStatus = status; });
    const char* none = nullptr;
    // The call returns 0, writes to the stream given to the usage argument and asks to quit with
    // status 1.
    EXPECT_EQ(usage(none, cmd), 0);
    EXPECT_EQ(quitStatus, 1);
    EXPECT_EQ(os.str(), "Usage: tool [-u] item\n"
                        "\n"
                        "Options/Arguments:\n"
                        "        -u    show usage\n"
                        "        item  an item\n");
}

TEST(CmdArgvIter, StopsAtTheCountOrANullToken)
{
    const char* tokens[] = {"a", nullptr, "c"};
    // Tokens taken from an array are not temporary. Iteration stops at the first null even though
    // the count is 3, and stays stopped.
    CmdArgvIter iter(3, tokens);
    EXPECT_FALSE(iter.isTemporary());
    EXPECT_STREQ(iter.next(), "a");
    EXPECT_EQ(iter.next(), nullptr);
    EXPECT_EQ(iter.next(), nullptr);

    CmdArgvIter two(1, tokens);
    EXPECT_STREQ(two.next(), "a");
    EXPECT_EQ(two.next(), nullptr);

    // A count below zero (argc - 1 of an empty argument vector) yields nothing.
    CmdArgvIter negative(-1, tokens);
    EXPECT_EQ(negative.next(), nullptr);
    // A null array yields nothing, whatever the count.
    CmdArgvIter nullArray(3, nullptr);
    EXPECT_EQ(nullArray.next(), nullptr);
}

TEST(GenericFifoList, KeepsOrderIgnoresNullAndCleansUpWhenItOwnsItsItems)
{
    // Static, so the local class can count destructions without capturing anything.
    static int destroyed = 0;
    class Tracked : public CountingFlag
    {
    public:
        explicit Tracked(char c) : CountingFlag(c, nullptr, "d") {}
        ~Tracked() override { ++destroyed; }
    };

    Tracked a('a'), b('b');
    {
        // This list does not clean up after itself, so it only borrows its items. add drops the
        // null, which leaves a count of 2, and destroying the list leaves a and b alive.
        CmdArgList borrowed;
        EXPECT_FALSE(borrowed.isChanged());
        borrowed.add(&a);
        borrowed.add(nullptr);
        borrowed.add(&b);
        EXPECT_TRUE(borrowed.isChanged());
        EXPECT_EQ(borrowed.count(), 2u);
        CmdArgListIter iter(borrowed);
        EXPECT_EQ(iter.next(), &a);
        EXPECT_EQ(iter.next(), &b);
        EXPECT_EQ(iter.next(), nullptr);
    }
    EXPECT_EQ(destroyed, 0);

    {
        // The outer list and the inner list both clean up after themselves. Leaving the scope
        // therefore deletes owned, which deletes x and y, and destroyed reaches 2 while a and b
        // still live.
        CmdArgListList lists;
        lists.setSelfCleaning(true);
        auto* owned = new CmdArgList;
        owned->setSelfCleaning(true);
        owned->add(new Tracked('x'));
        owned->add(new Tracked('y'));
        lists.add(owned);
        CmdArgListListIter iter(lists);
        EXPECT_EQ(iter.next(), owned);
        EXPECT_EQ(iter.next(), nullptr);
    }
    EXPECT_EQ(destroyed, 2);
}
