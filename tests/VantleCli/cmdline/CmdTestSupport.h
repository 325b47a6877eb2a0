#pragma once

// Helpers shared by the argument library's tests: environment variables
// that are put back, captured standard streams, a parse that reports the
// status it would have ended the program with, and the three arguments of
// the command-line program.

#include "CmdArg.h"
#include "CmdArgStr.h"
#include "CmdArgvIter.h"
#include "CmdLine.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace cmdtest {

// Sets (or unsets) an environment variable for the life of the object and
// restores what was there before.
class EnvVar
{
public:
    EnvVar(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;
    ~EnvVar()
    {
        if (old_)
            setenv(name_.c_str(), old_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

// Sends what is written to a standard stream into a string while it lives.
class StreamCapture
{
public:
    explicit StreamCapture(std::ostream& os) : os_(os), old_(os.rdbuf(text_.rdbuf())) {}
    StreamCapture(const StreamCapture&) = delete;
    StreamCapture& operator=(const StreamCapture&) = delete;
    ~StreamCapture() { os_.rdbuf(old_); }
    std::string text() const { return text_.str(); }

private:
    std::ostream& os_;
    std::ostringstream text_;
    std::streambuf* old_;
};

// Thrown by the test quit handler so that a parse stops where the program
// would have ended.
struct Quit
{
    int status;
};

struct ParseOutcome
{
    int quitStatus = -1; // -1: the parse did not end the program
    unsigned status = 0; // what parse returned when it did not quit
    std::string out;
    std::string err;
};

inline ParseOutcome runParse(CmdLine& cmd, const std::vector<std::string>& tokens)
{
    std::vector<const char*> argv;
    for (const std::string& token : tokens)
        argv.push_back(token.c_str());
    CmdArgvIter iter(static_cast<int>(argv.size()), argv.data());
    cmd.setQuitHandler([](int status) { throw Quit{status}; });

    ParseOutcome outcome;
    StreamCapture out(std::cout);
    StreamCapture err(std::cerr);
    try
    {
        outcome.status = cmd.parse(iter, true);
    }
    catch (const Quit& quit)
    {
        outcome.quitStatus = quit.status;
    }
    outcome.out = out.text();
    outcome.err = err.text();
    return outcome;
}

// The declarations of the command-line program.
struct QuillfairArgs
{
    CmdArgStr scheme{'s', "scheme", "schemename", "scheme to use for formatting",
                     CmdArg::SYN_REQUIRED | CmdArg::SYN_VALUE_REQUIRED};
    CmdArgStr infile{"infile", "name of the file to read",
                     CmdArg::SYN_POSITIONAL | CmdArg::SYN_VALUE_REQUIRED};
    CmdArgStr outfile{"outfile", "name of the file to write (can be the same as infile)",
                      CmdArg::SYN_POSITIONAL | CmdArg::SYN_VALUE_REQUIRED};
    CmdLine cmd{"/usr/local/bin/QuillfairCmd", {&scheme, &infile, &outfile}};
};

// An argument without a value that counts how often it was given.
class CountingFlag : public CmdArg
{
public:
    CountingFlag(char charName, const char* keyword, const char* description, unsigned syntax = 0)
        : CmdArg(charName, keyword, description, syntax)
    {
    }
    int operator()(const char*&, CmdLine&) override
    {
        ++count;
        return 0;
    }
    int count = 0;
};

// A list of texts that keeps every value and refuses the value "bad".
class CollectingList : public CmdArg
{
public:
    using CmdArg::CmdArg;
    int operator()(const char*& value, CmdLine&) override
    {
        if (!value)
            return 0;
        if (std::string(value) == "bad")
            return 1;
        values.emplace_back(value);
        value = nullptr;
        return 0;
    }
    std::vector<std::string> values;
};

inline std::string valueOf(const CmdArgStr& arg)
{
    const char* text = arg;
    return text ? text : "<none>";
}

} // namespace cmdtest
