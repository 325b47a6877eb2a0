/*
 * Specializes BracketPairIterator to parentheses, with square brackets as the pass-over pair, and
 * reads the protected before() to tell calls.
 */
#include "ParenPairIterator.h"

#include "Cpp_TokenKind.h"

ParenPairIterator::ParenPairIterator(const std::string& text, int nth)
    : BracketPairIterator(text, Cpp::LParen, Cpp::RParen, nth, Cpp::LBracket, Cpp::RBracket)
{
}

ParenPairIterator::ParenPairIterator(const Vantle::TokenizedText& tokens, int nth)
    : BracketPairIterator(tokens, Cpp::LParen, Cpp::RParen, nth, Cpp::LBracket, Cpp::RBracket)
{
}

ParenPairIterator& ParenPairIterator::operator++()
{
    // The base does the walk; this returns the derived type.
    BracketPairIterator::operator++();
    return *this;
}

bool ParenPairIterator::isCall() const
{
    return before().kind() == Cpp::Identifier;
}
