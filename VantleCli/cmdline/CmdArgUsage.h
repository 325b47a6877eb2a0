#pragma once

#include "CmdArg.h"

#include <iosfwd>

// The argument that asks for the usage: given, it prints the full usage of
// the parsing command line and ends the program with status 1.
class CmdArgUsage : public CmdArg
{
public:
    // The usage goes to os, or to the standard output stream when os is null.
    CmdArgUsage(char charName, const char* keyword, const char* description,
                std::ostream* os = nullptr);

    int operator()(const char*& value, CmdLine& cmd) override;

private:
    std::ostream* os_;
};
