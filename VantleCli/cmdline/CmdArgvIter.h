#pragma once

#include "CmdLineArgIter.h"

// The tokens of an argument vector such as main's argv. The tokens must
// outlive the parse and the arguments that keep their values.
class CmdArgvIter : public CmdLineArgIter
{
public:
    // count tokens starting at tokens[0]; the walk also stops at a null
    // token. A count below 1 or a null array yields no token.
    CmdArgvIter(int count, const char* const* tokens);

    const char* next() override;
    bool isTemporary() const override { return false; }

private:
    int count_;
    int index_ = 0;
    const char* const* tokens_;
};
