#include "CmdLine.h"

#include "CmdArgUsage.h"

#include <cctype>
#include <cstdlib>
#include <iostream>

namespace {

// The built-in usage arguments, shared by every command line.
CmdArg* usageByQuestionMark()
{
    static CmdArgUsage arg('?', "?", "; print usage and exit.");
    return &arg;
}

CmdArg* usageByHelpKeyword()
{
    static CmdArgUsage arg('H', "Help", "; print usage and exit.");
    return &arg;
}

// A stream that drops what is written to it, for FLAG_QUIET.
std::ostream& discardStream()
{
    static std::ostream discard(nullptr);
    return discard;
}

char lower(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

} // namespace

CmdLine::CmdLine(const char* name, std::initializer_list<CmdArg*> args)
{
    if (!name)
    {
        name_ = "<unknown-program>";
    }
    else
    {
        name_ = name;
        const std::string::size_type slash = name_.rfind('/');
        if (slash != std::string::npos)
            name_.erase(0, slash + 1);
    }

    // The two lists belong to argLists_; the arguments in them do not.
    argLists_.setSelfCleaning(true);
    auto* programArgs = new CmdArgList;
    argLists_.add(programArgs);
    auto* builtinArgs = new CmdArgList;
    argLists_.add(builtinArgs);
    for (CmdArg* arg : args)
        programArgs->add(arg);
    builtinArgs->add(usageByQuestionMark());
    builtinArgs->add(usageByHelpKeyword());
}

unsigned CmdLine::parse(CmdLineArgIter& iter, bool autoProcessing)
{
    if (autoProcessing)
        beginParse();
    const unsigned savedFlags = flags_;
    if (iter.isTemporary())
        flags_ |= FLAG_TEMPORARY;
    while (const char* token = iter.next())
        parseToken(token);
    flags_ = savedFlags;
    if (autoProcessing)
        endParse();
    return status_;
}

void CmdLine::beginParse()
{
    parseState_ = PARSE_START;
    state_ = 0;
    status_ = 0;
    faultReported_ = false;
    valueCount_ = 0;
    matchedArg_ = nullptr;
    CmdArgListListIter lists(argLists_);
    while (const CmdArgList* list = lists.next())
    {
        CmdArgListIter args(*list);
        while (CmdArg* arg = args.next())
            arg->clearFlags();
    }
}

void CmdLine::parseToken(const char* token)
{
    if (!token)
        return;
    // A required value is due: the token is that value, whatever it looks like.
    if (parseState_ & 1u)
    {
        status_ |= parseValueToken(token);
        return;
    }
    const bool optionsOpen = !(state_ & STATE_END_OF_OPTIONS);
    const std::string_view text(token);
    if (optionsOpen && text.size() > 1 && text[0] == '-' && text[1] != '-')
    {
        if (flags_ & FLAG_KEYWORDS_ONLY)
        {
            state_ |= STATE_KEYWORDS_USED;
            status_ |= parseLongOption(token + 1);
        }
        else
        {
            state_ |= STATE_OPTIONS_USED;
            status_ |= parseShortOption(token + 1);
        }
        return;
    }
    if (optionsOpen && !(flags_ & FLAG_OPTIONS_ONLY))
    {
        std::size_t prefixLength = 0;
        if (text.size() > 2 && text.compare(0, 2, "--") == 0)
            prefixLength = 2;
        else if ((flags_ & FLAG_PLUS_PREFIX) && text.size() > 1 && text[0] == '+')
            prefixLength = 1;
        if (prefixLength != 0)
        {
            state_ |= STATE_KEYWORDS_USED;
            status_ |= parseLongOption(token + prefixLength);
            return;
        }
    }
    if (optionsOpen && text == "--")
    {
        state_ |= STATE_END_OF_OPTIONS;
        finishPendingValue();
        return;
    }
    status_ |= parseValueToken(token);
}

unsigned CmdLine::endParse()
{
    if (!errorStream_)
        errorStream_ = &std::cerr;
    finishPendingValue();
    status_ = checkRequired();
    if ((status_ & STATUS_ARG_ABSENT) || (status_ != 0 && !(flags_ & FLAG_NO_ABORT)))
    {
        printUsage(USAGE_DEFAULT);
        quit(2);
    }
    return status_;
}

void CmdLine::quit(int status)
{
    if (quitHandler_)
        quitHandler_(status);
    else
        std::exit(status);
}

std::ostream& CmdLine::error()
{
    if (flags_ & FLAG_QUIET)
        return discardStream();
    std::ostream& os = errorStream_ ? *errorStream_ : std::cerr;
    if (!name_.empty())
        os << name_ << ": ";
    return os;
}

// When a fault ends the program, the tokens after it are read against a
// command line gone wrong: the rest of a mistyped option's token, values
// moved one place on, every extra file name. What they report is the first
// fault again, so only that is written; the usage that follows shows the
// rest. Where faults do not end the program, each is written.
std::ostream& CmdLine::fault()
{
    const bool echo = faultReported_ && !(flags_ & FLAG_NO_ABORT);
    faultReported_ = true;
    return echo ? discardStream() : error();
}

void CmdLine::internalError(const std::string& detail)
{
    std::cerr << "*** Internal error in class CmdLine.\n\t" << detail << '\n';
    std::exit(127);
}

unsigned CmdLine::askForArgument(CmdArg&)
{
    return STATUS_ARG_ABSENT;
}

// The text after "-": a run of option characters, the last of which may
// take the rest of the token (or the next token) as its value.
unsigned CmdLine::parseShortOption(const char* text)
{
    finishPendingValue();
    unsigned result = 0;
    for (const char* p = text; *p;)
    {
        const char c = *p;
        CmdArg* arg = findByChar(c);
        if (!arg)
        {
            if ((state_ & STATE_TRY_OTHER) && p == text)
                return STATUS_BAD_OPTION;
            if (!(state_ & STATE_TRY_OTHER) && !(flags_ & FLAG_NO_TRY_OTHER))
            {
                const unsigned asKeyword = tryOther(&CmdLine::parseLongOption, p);
                if (asKeyword != STATUS_BAD_KEYWORD)
                    return result | asKeyword;
            }
            fault() << "unknown option \"-" << c << "\".\n";
            result |= STATUS_BAD_OPTION;
            ++p;
            continue;
        }

        const unsigned savedFlags = arg->flags();
        arg->clearFlags();
        arg->setFlags(CmdArg::ARG_AS_OPTION);
        ++p;
        if (arg->takesValue() && *p == '\0')
            return result | awaitValue(*arg, savedFlags, std::string("-") + c);
        if (arg->takesValue() && (arg->syntax() & CmdArg::SYN_VALUE_SEPARATE))
        {
            fault() << "value required in separate argument for -" << c << " option.\n";
            arg->restoreFlags(savedFlags);
            return result | STATUS_VALUE_ABSENT | STATUS_VALUE_NOT_SEPARATE;
        }
        // The rest of the token is the value; an argument without a value
        // leaves it, and the next character is another option.
        const char* value = p;
        result |= applyGivenValue(*arg, value, savedFlags);
        arg->setFlags(CmdArg::ARG_GIVEN);
        if (value != p)
        {
            arg->setFlags(CmdArg::ARG_VALUE_GIVEN);
            break;
        }
    }
    return result;
}

// The text after the keyword prefix: a keyword or an abbreviation of one,
// optionally followed by ":" or "=" and the value.
unsigned CmdLine::parseLongOption(const char* text)
{
    finishPendingValue();
    const std::string_view whole(text);
    const std::string_view::size_type separator = whole.find_first_of(":=");
    const std::string_view keyword = whole.substr(0, separator);
    const char* writtenValue = separator == std::string_view::npos ? nullptr : text + separator + 1;

    bool ambiguous = false;
    CmdArg* arg = findByKeyword(keyword, ambiguous);
    if (!arg)
    {
        if (state_ & STATE_TRY_OTHER)
            return STATUS_BAD_KEYWORD;
        const bool oneCharacterBeforeSeparator = writtenValue && keyword.size() == 1;
        if ((!ambiguous || oneCharacterBeforeSeparator) && !(flags_ & FLAG_NO_TRY_OTHER))
        {
            const unsigned asOptions = tryOther(&CmdLine::parseShortOption, text);
            if (asOptions != STATUS_BAD_OPTION)
                return asOptions;
        }
        fault() << (ambiguous ? "ambiguous" : "unknown") << " option \"" << keywordPrefix() << text
                << "\".\n";
        return ambiguous ? STATUS_KEYWORD_AMBIGUOUS : STATUS_BAD_KEYWORD;
    }

    const unsigned savedFlags = arg->flags();
    arg->clearFlags();
    arg->setFlags(CmdArg::ARG_AS_KEYWORD);
    const std::string shownName = keywordPrefix() + arg->keywordName();
    if (arg->takesValue() && !writtenValue)
        return awaitValue(*arg, savedFlags, shownName);
    if (writtenValue && arg->takesValue() && (arg->syntax() & CmdArg::SYN_VALUE_SEPARATE))
    {
        fault() << "value required in separate argument for " << shownName << " option.\n";
        arg->restoreFlags(savedFlags);
        return STATUS_VALUE_ABSENT | STATUS_VALUE_NOT_SEPARATE;
    }
    return applyGivenValue(*arg, writtenValue, savedFlags);
}

// A token that is a value: for the argument waiting for one, else for the
// next positional argument.
unsigned CmdLine::parseValueToken(const char* token)
{
    CmdArg* arg = nullptr;
    unsigned savedFlags = 0;
    if (parseState_ & PARSE_WANT_VALUE)
    {
        arg = matchedArg_;
        if (!arg)
            internalError("parse-state is inconsistent with last-matched-arg.");
        savedFlags = arg->flags();
    }
    else
    {
        arg = nextPositional();
        if (!arg)
        {
            fault() << "too many arguments given.\n";
            return STATUS_TOO_MANY_ARGS;
        }
        savedFlags = arg->flags();
        arg->clearFlags();
        arg->setFlags(CmdArg::ARG_AS_POSITIONAL);
        if (flags_ & FLAG_OPTIONS_FIRST)
            state_ |= STATE_END_OF_OPTIONS;
    }

    arg->setFlags(CmdArg::ARG_VALUE_SEPARATE);
    const char* value = token;
    if (applyValue(*arg, value) != 0)
    {
        describeArg("bad value for", *arg) << ".\n";
        arg->restoreFlags(savedFlags);
        if (!arg->isList())
            parseState_ = PARSE_START;
        return STATUS_BAD_VALUE;
    }
    // A list takes further values, but none is required any more.
    if (arg->isList())
        parseState_ &= ~1u;
    return 0;
}

unsigned CmdLine::tryOther(unsigned (CmdLine::*parseAs)(const char*), const char* text)
{
    state_ |= STATE_TRY_OTHER;
    const unsigned result = (this->*parseAs)(text);
    state_ &= ~static_cast<unsigned>(STATE_TRY_OTHER);
    return result;
}

// An option or keyword whose value was not in its own token.
unsigned CmdLine::awaitValue(CmdArg& arg, unsigned savedFlags, const std::string& shownName)
{
    const unsigned syntax = arg.syntax();
    if (!(syntax & CmdArg::SYN_VALUE_STICKY))
    {
        arg.setFlags(CmdArg::ARG_GIVEN);
        matchedArg_ = &arg;
        parseState_ = (syntax & CmdArg::SYN_VALUE_REQUIRED) ? PARSE_NEED_VALUE : PARSE_WANT_VALUE;
        return 0;
    }
    if (syntax & CmdArg::SYN_VALUE_REQUIRED)
    {
        fault() << "value required in same argument for " << shownName << " option.\n";
        arg.restoreFlags(savedFlags);
        return STATUS_VALUE_ABSENT | STATUS_VALUE_NOT_STICKY;
    }
    // A sticky optional value was left out.
    arg.setFlags(CmdArg::ARG_GIVEN);
    parseState_ = PARSE_START;
    const char* none = nullptr;
    return applyGivenValue(arg, none, savedFlags);
}

unsigned CmdLine::applyGivenValue(CmdArg& arg, const char*& value, unsigned savedFlags)
{
    if (applyValue(arg, value) == 0)
        return 0;
    describeArg("bad value for", arg) << ".\n";
    arg.restoreFlags(savedFlags);
    return STATUS_BAD_VALUE;
}

int CmdLine::applyValue(CmdArg& arg, const char*& value)
{
    ++valueCount_;
    const char* offered = value;
    const int result = arg(value, *this);
    if (result != 0)
        return result;
    arg.setFlags(CmdArg::ARG_GIVEN);
    arg.setSequence(valueCount_);
    if (value != offered)
    {
        arg.setFlags(CmdArg::ARG_VALUE_GIVEN);
        if (&arg == matchedArg_)
            parseState_ = PARSE_START;
        if (arg.isList())
        {
            matchedArg_ = &arg;
            parseState_ = PARSE_WANT_VALUE;
        }
    }
    return result;
}

// An option that waited for its value met something else: an optional
// value is left out, a required one is reported missing.
void CmdLine::finishPendingValue()
{
    if (parseState_ != PARSE_WANT_VALUE && parseState_ != PARSE_NEED_VALUE)
        return;
    CmdArg* arg = matchedArg_;
    if (!arg)
        internalError("parse-state is inconsistent with last-matched-arg.");
    if (parseState_ == PARSE_WANT_VALUE)
    {
        arg->setFlags(CmdArg::ARG_GIVEN);
        if (!(arg->isList() && (arg->flags() & CmdArg::ARG_VALUE_GIVEN)))
        {
            const char* none = nullptr;
            applyValue(*arg, none);
        }
    }
    else
    {
        describeArg("value required for", *arg) << ".\n";
        status_ |= STATUS_VALUE_ABSENT;
    }
    parseState_ = PARSE_START;
}

// Reports required arguments that were not given, the first two: the
// usage that follows shows the rest. After a fault that ends the program
// none is reported: a missing argument is then most often that fault's
// echo (a mistyped "-s" leaves the scheme missing), and the usage shows
// what is required.
unsigned CmdLine::checkRequired()
{
    if (status_ != 0 && !(flags_ & FLAG_NO_ABORT))
        return status_;
    unsigned status = status_;
    bool stop = false;
    forEachArg([&](CmdArg& arg) {
        if (stop || !arg.isRequired() || (arg.flags() & CmdArg::ARG_GIVEN))
            return;
        error() << formatArgument(arg, usageSyntax(), USAGE_TERSE) << " required.\n";
        if ((status & STATUS_ARG_ABSENT) || (status != 0 && !(flags_ & FLAG_NO_ABORT)))
        {
            stop = true;
            return;
        }
        status |= promptWanted() ? askForArgument(arg) : STATUS_ARG_ABSENT;
    });
    return status;
}

bool CmdLine::promptWanted() const
{
    if (flags_ & FLAG_PROMPT)
        return true;
    const char* prompt = std::getenv("PROMPT_USER");
    return prompt && *prompt;
}

CmdArg* CmdLine::findByChar(char c) const
{
    const bool anyCase = (flags_ & FLAG_ANY_CASE) != 0;
    return findArg([&](const CmdArg& arg) {
        return arg.charName() == c || (anyCase && arg.charName() != 0 && lower(arg.charName()) == lower(c));
    });
}

// An exact match wins at once. Otherwise a unique abbreviation within one
// list is taken, the program's list before the built-in one; two
// abbreviations in the same list make the keyword ambiguous.
CmdArg* CmdLine::findByKeyword(std::string_view keyword, bool& ambiguous) const
{
    ambiguous = false;
    CmdArgListListIter lists(argLists_);
    while (const CmdArgList* list = lists.next())
    {
        CmdArg* partial = nullptr;
        CmdArgListIter args(*list);
        while (CmdArg* arg = args.next())
        {
            if (arg->isDummy() || arg->keywordName().empty())
                continue;
            const Match match = matchName(arg->keywordName(), keyword);
            if (match == Match::EXACT)
                return arg;
            if (match == Match::PARTIAL)
            {
                if (partial)
                {
                    ambiguous = true;
                    return nullptr;
                }
                partial = arg;
            }
        }
        if (partial)
            return partial;
    }
    return nullptr;
}

// Compares without regard to case: EXACT when text is name, PARTIAL when it
// is a shorter beginning of name.
CmdLine::Match CmdLine::matchName(const std::string& name, std::string_view text)
{
    if (name.empty() || text.empty())
        return name.empty() && text.empty() ? Match::EXACT : Match::NONE;
    if (text.size() > name.size())
        return Match::NONE;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (lower(name[i]) != lower(text[i]))
            return Match::NONE;
    return text.size() == name.size() ? Match::EXACT : Match::PARTIAL;
}

// The first positional argument not yet given; once all are given, the
// last one when it takes a list of values.
CmdArg* CmdLine::nextPositional() const
{
    CmdArg* last = nullptr;
    CmdArg* next = findArg([&](CmdArg& arg) {
        if (!arg.isPositional())
            return false;
        last = &arg;
        return !(arg.flags() & CmdArg::ARG_GIVEN);
    });
    if (next)
        return next;
    return last && last->isList() ? last : nullptr;
}

// Reports a fault: text and the argument as the user wrote it ("-s
// option", "--scheme option", "infile argument"), or as it would be
// written.
std::ostream& CmdLine::describeArg(const char* text, const CmdArg& arg)
{
    std::ostream& os = fault();
    os << text << ' ';
    const unsigned flags = arg.flags();
    if (flags & CmdArg::ARG_GIVEN)
    {
        if (flags & CmdArg::ARG_AS_KEYWORD)
            os << keywordPrefix() << arg.keywordName() << " option";
        else if (flags & CmdArg::ARG_AS_OPTION)
            os << '-' << arg.charName() << " option";
        else
            os << arg.valueName() << " argument";
    }
    else if (arg.isPositional())
    {
        os << arg.valueName() << " argument";
    }
    else if (flags_ & FLAG_KEYWORDS_ONLY)
    {
        os << '-' << arg.keywordName() << " option";
    }
    else
    {
        os << '-' << arg.charName() << " option";
    }
    return os;
}

std::string CmdLine::keywordPrefix() const
{
    if (flags_ & FLAG_KEYWORDS_ONLY)
        return "-";
    if (flags_ & FLAG_PLUS_PREFIX)
        return "+";
    return "--";
}
