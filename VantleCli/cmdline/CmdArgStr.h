#pragma once

#include "CmdArgStrCompiler.h"

#include <iosfwd>

// An argument whose value is a text, such as a file or scheme name.
class CmdArgStr : public CmdArgStrCompiler
{
public:
    // An option or keyword argument with a value.
    CmdArgStr(char charName, const char* keyword, const char* valueName, const char* description,
              unsigned syntax);
    // A positional argument.
    CmdArgStr(const char* valueName, const char* description, unsigned syntax);

    int operator()(const char*& value, CmdLine& cmd) override;

    // The value, or null until a value was given.
    operator const char*() const { return value_.text(); }

private:
    casc_string value_;
};

// Writes the value; nothing when no value was given.
std::ostream& operator<<(std::ostream& os, const CmdArgStr& arg);
