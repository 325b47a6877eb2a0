/*
 * Stores a token's text into a casc_string, as an owned copy only while the command line has
 * FLAG_TEMPORARY set.
 */
#include "CmdArgStrCompiler.h"

#include "CmdLine.h"

void CmdArgStrCompiler::casc_string::copy(bool temporary, const char* text)
{
    owned_.reset();
    borrowed_ = nullptr;
    if (temporary && text)
        owned_ = text;
    else
        borrowed_ = text;
}

int CmdArgStrCompiler::compile(const char*& value, const CmdLine& cmd, casc_string& target)
{
    if (!value)
        return 0;
    target.copy((cmd.flags() & CmdLine::FLAG_TEMPORARY) != 0, value);
    // Setting value to null tells the parser the token was consumed.
    value = nullptr;
    return 0;
}
