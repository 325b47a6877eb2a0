#pragma once

#include "CmdArg.h"
#include "CmdArgListList.h"
#include "CmdLineArgIter.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

// A program's command line: its argument declarations and the parser that
// reads tokens against them. Options are "-" and a character, with a value
// in the same or the next token; keywords are "--" and a keyword, which may
// be abbreviated, with a value after ":" or "=" or in the next token; other
// tokens are positional values; "--" alone ends the options. Errors are
// reported on the standard error stream: one line for the first fault in
// the tokens, or for each of the first two missing arguments when the
// tokens held none (with FLAG_NO_ABORT, one for every fault). With
// automatic processing any error prints the usage and ends the program
// with status 2.
//
// Every command line also knows two hidden built-in arguments, -? and
// -H (keyword "Help"), which print the full usage on the standard output
// stream and end the program with status 1.
class CmdLine
{
public:
    // Switches that change how tokens are read (FLAG_OPTIONS_FIRST is on by
    // default).
    enum Flags : unsigned
    {
        FLAG_ANY_CASE = 0x001,      // option characters match without regard to case
        FLAG_PROMPT = 0x002,        // a missing required argument is asked for
        FLAG_NO_ABORT = 0x004,      // errors other than a missing argument do not end the program
        FLAG_OPTIONS_FIRST = 0x008, // the first positional value ends the options
        FLAG_OPTIONS_ONLY = 0x010,  // keywords are not recognised
        FLAG_KEYWORDS_ONLY = 0x020, // "-" introduces keywords instead of option characters
        FLAG_TEMPORARY = 0x040,     // string values are copied (set while reading a temporary iterator)
        FLAG_QUIET = 0x080,         // no error messages are written
        FLAG_NO_TRY_OTHER = 0x100,  // an unknown option is not tried as a keyword, nor the reverse
        FLAG_PLUS_PREFIX = 0x200    // "+" introduces keywords as well as "--"
    };

    // What went wrong in a parse; the status is the OR of them.
    enum Status : unsigned
    {
        STATUS_ARG_ABSENT = 0x001,
        STATUS_VALUE_ABSENT = 0x002,
        STATUS_VALUE_NOT_STICKY = 0x004,
        STATUS_VALUE_NOT_SEPARATE = 0x008,
        STATUS_KEYWORD_AMBIGUOUS = 0x010,
        STATUS_BAD_OPTION = 0x020,
        STATUS_BAD_KEYWORD = 0x040,
        STATUS_BAD_VALUE = 0x080,
        STATUS_TOO_MANY_ARGS = 0x100
    };

    // How much usage to print.
    enum UsageLevel
    {
        USAGE_NONE = 0,    // nothing
        USAGE_TERSE = 1,   // the synopsis line only
        USAGE_VERBOSE = 2, // synopsis, argument table and description
        USAGE_DEFAULT = 3  // the level the environment variable "USAGE_LEVEL" asks for
    };

    // How options are shown in the usage.
    enum UsageSyntax
    {
        SYNTAX_OPTIONS = 0,  // option characters
        SYNTAX_KEYWORDS = 1, // keywords
        SYNTAX_BOTH = 2      // both, separated by "|"
    };

    // Called instead of ending the process; when it returns, the parse goes
    // on.
    using QuitHandler = std::function<void(int status)>;

    // name is shown in messages and usage without its directory part;
    // "<unknown-program>" when null. The arguments are not owned and must
    // outlive the command line; null entries are ignored.
    CmdLine(const char* name, std::initializer_list<CmdArg*> args);
    CmdLine(const CmdLine&) = delete;
    CmdLine& operator=(const CmdLine&) = delete;
    virtual ~CmdLine() = default;

    const std::string& name() const { return name_; }
    const std::string& description() const { return description_; }
    // The text printed under "Description:" at the end of the full usage.
    void setDescription(const char* text) { description_ = text ? text : ""; }

    unsigned flags() const { return flags_; }
    void setFlags(unsigned bits) { flags_ |= bits; }
    void clearFlags(unsigned bits) { flags_ &= ~bits; }
    unsigned status() const { return status_; }
    void setQuitHandler(QuitHandler handler) { quitHandler_ = std::move(handler); }

    // Reads every token of iter. With automatic processing the parse starts
    // from a clean state, and at the end missing values and arguments are
    // checked and any error ends the program. Returns the status.
    unsigned parse(CmdLineArgIter& iter, bool autoProcessing = true);
    // The steps of a parse, for callers that feed tokens themselves.
    void beginParse();
    void parseToken(const char* token);
    unsigned endParse();

    // Ends the program with status, through the quit handler when one is set.
    void quit(int status);

    // The stream for an error message, with "name: " already written; a
    // stream that discards everything when FLAG_QUIET is set.
    std::ostream& error();

    // Usage printing.
    void usage(std::ostream& os, UsageLevel level) const;
    // The usage on the error stream (the standard error stream before a parse ends).
    void printUsage(UsageLevel level) const;
    // The usage form of one argument ("-s schemename", "[infile]", ...); empty
    // when the argument cannot be shown.
    std::string formatArgument(const CmdArg& arg, UsageSyntax style, UsageLevel level) const;
    // The style that fits how the user wrote the command line.
    UsageSyntax usageSyntax() const;
    // The level the environment variable "USAGE_LEVEL" asks for.
    static UsageLevel usageLevel();
    // Writes margin blanks, title in a field of indent characters and text
    // wrapped at blanks and tabs to columns, continuation lines starting at
    // column margin + indent; a line feed in text starts a new line there.
    // A carriage return, alone or before a line feed, is written as one
    // line feed, so the usage never carries a stray "\r".
    static void writeIndented(std::ostream& os, std::size_t columns, std::size_t margin,
                              const std::string& title, std::size_t indent, const std::string& text);

protected:
    // Asks the user for a missing required argument; returns the status
    // bits to add. This command line asks nothing and reports the argument
    // as absent.
    virtual unsigned askForArgument(CmdArg& arg);

private:
    enum ParseState : unsigned
    {
        PARSE_START = 0,
        PARSE_WANT_VALUE = 2, // an argument waits for an optional value
        PARSE_NEED_VALUE = 3  // an argument waits for a required value (bit 0: the next token is it)
    };

    enum State : unsigned
    {
        STATE_END_OF_OPTIONS = 0x01,
        STATE_OPTIONS_USED = 0x02,
        STATE_KEYWORDS_USED = 0x04,
        STATE_TRY_OTHER = 0x08
    };

    enum class Match
    {
        NONE,
        PARTIAL,
        EXACT
    };

    // The stream for the message of a fault in the command line: error(),
    // or a stream that drops the message when it would only echo an
    // earlier fault.
    std::ostream& fault();
    // Reports an inconsistency of this class on the standard error stream
    // and ends the process with status 127.
    [[noreturn]] static void internalError(const std::string& detail);

    unsigned parseShortOption(const char* text);
    unsigned parseLongOption(const char* text);
    unsigned parseValueToken(const char* token);
    unsigned tryOther(unsigned (CmdLine::*parseAs)(const char*), const char* text);
    unsigned awaitValue(CmdArg& arg, unsigned savedFlags, const std::string& shownName);
    unsigned applyGivenValue(CmdArg& arg, const char*& value, unsigned savedFlags);
    int applyValue(CmdArg& arg, const char*& value);
    void finishPendingValue();
    unsigned checkRequired();
    bool promptWanted() const;

    CmdArg* findByChar(char c) const;
    CmdArg* findByKeyword(std::string_view keyword, bool& ambiguous) const;
    static Match matchName(const std::string& name, std::string_view text);
    CmdArg* nextPositional() const;
    std::ostream& describeArg(const char* text, const CmdArg& arg);
    std::string keywordPrefix() const;

    std::size_t printSynopsis(UsageSyntax style, std::ostream& os, std::size_t columns) const;
    void printArgumentTable(UsageSyntax style, std::ostream& os, std::size_t columns,
                            std::size_t width) const;

    // Calls visit for every argument that is not a dummy, the program's
    // arguments first, then the built-in ones.
    template <class Visit>
    void forEachArg(Visit visit) const
    {
        CmdArgListListIter lists(argLists_);
        while (const CmdArgList* list = lists.next())
        {
            CmdArgListIter args(*list);
            while (CmdArg* arg = args.next())
                if (!arg->isDummy())
                    visit(*arg);
        }
    }

    // The first argument (not a dummy) for which pred holds, or null.
    template <class Pred>
    CmdArg* findArg(Pred pred) const
    {
        CmdArg* found = nullptr;
        forEachArg([&](CmdArg& arg) {
            if (!found && pred(arg))
                found = &arg;
        });
        return found;
    }

    unsigned parseState_ = PARSE_START;
    unsigned state_ = 0;
    unsigned flags_ = FLAG_OPTIONS_FIRST;
    unsigned status_ = 0;
    // A fault of this parse has been written.
    bool faultReported_ = false;
    unsigned valueCount_ = 0;
    std::string name_;
    std::string description_;
    CmdArg* matchedArg_ = nullptr;
    CmdArgListList argLists_;
    std::ostream* errorStream_ = nullptr;
    QuitHandler quitHandler_;
};
