/*
 * Hands out argv tokens in order, stopping at count or at a null token.
 */
#include "CmdArgvIter.h"

CmdArgvIter::CmdArgvIter(int count, const char* const* tokens) : count_(count), tokens_(tokens)
{
}

const char* CmdArgvIter::next()
{
    if (!tokens_ || index_ >= count_ || !tokens_[index_])
        return nullptr;
    return tokens_[index_++];
}
