#pragma once

// Hands the command-line parser one token after another.
class CmdLineArgIter
{
public:
    virtual ~CmdLineArgIter() = default;

    // The next token, or null at the end.
    virtual const char* next() = 0;

    // True when a returned token may be overwritten later, so that argument
    // values must be copied rather than referred to.
    virtual bool isTemporary() const = 0;
};
