/*
 * Prints the verbose usage when the argument is met, then quits with status 1.
 */
#include "CmdArgUsage.h"

#include "CmdLine.h"

#include <iostream>

CmdArgUsage::CmdArgUsage(char charName, const char* keyword, const char* description,
                         std::ostream* os)
    : CmdArg(charName, keyword, description, 0), os_(os ? os : &std::cout)
{
}

int CmdArgUsage::operator()(const char*&, CmdLine& cmd)
{
    cmd.usage(*os_, CmdLine::USAGE_VERBOSE);
    cmd.quit(1);
    // Reached only when a quit handler returns, and the parse then goes on.
    return 0;
}
