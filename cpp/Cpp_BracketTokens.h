#pragma once

#include "BracketDepth.h"
#include "Cpp_TokenKind.h"

namespace Cpp {

// Counts a token of a parenthesis, brace or square bracket kind in depth and
// returns true; false for any other kind, which depth does not see. Angle
// brackets are left to the caller: whether a "<" opens one depends on what
// stands before it.
inline bool followBracketToken(Base::BracketDepth& depth, int kind)
{
    switch (kind)
    {
    case LParen: depth.open(Base::BracketDepth::round); return true;
    case RParen: depth.close(Base::BracketDepth::round); return true;
    case LBrace: depth.open(Base::BracketDepth::curly); return true;
    case RBrace: depth.close(Base::BracketDepth::curly); return true;
    case LBracket: depth.open(Base::BracketDepth::square); return true;
    case RBracket: depth.close(Base::BracketDepth::square); return true;
    default: return false;
    }
}

} // namespace Cpp
