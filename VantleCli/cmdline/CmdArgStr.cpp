/*
 * Fills a text argument's value through the base's compile whenever the parser offers a token, and
 * writes that value to a stream.
 */
#include "CmdArgStr.h"

#include <ostream>

CmdArgStr::CmdArgStr(char charName, const char* keyword, const char* valueName,
                     const char* description, unsigned syntax)
    : CmdArgStrCompiler(charName, keyword, valueName, description, syntax)
{
}

CmdArgStr::CmdArgStr(const char* valueName, const char* description, unsigned syntax)
    : CmdArgStrCompiler(valueName, description, syntax)
{
}

int CmdArgStr::operator()(const char*& value, CmdLine& cmd)
{
    // compile sets value to null when it takes the token, which the parser reads as a value given.
    return compile(value, cmd, value_);
}

std::ostream& operator<<(std::ostream& os, const CmdArgStr& arg)
{
    if (const char* text = arg)
        os << text;
    return os;
}
