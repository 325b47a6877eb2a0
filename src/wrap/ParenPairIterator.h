#pragma once

#include "BracketPairIterator.h"

#include <string>

// Walks the parenthesis pairs of one nesting level of a text, as
// BracketPairIterator does, and tells what stands before each: the line
// wrapper breaks the argument lists of calls differently from other
// parenthesised groups. Subscripts are stepped over whole, so the
// parentheses inside "a[f(i)]" are neither counted nor given.
class ParenPairIterator : public BracketPairIterator
{
public:
    // An nth below 1 counts as 1.
    ParenPairIterator(const std::string& text, int nth);
    // Over a text lexed already, which must outlive the iterator.
    ParenPairIterator(const Vantle::TokenizedText& tokens, int nth);

    ParenPairIterator& operator++();

    // The token just before the "(" (the end token when it opens the text).
    using BracketPairIterator::before;

    // An identifier stands before the "(": a keyword such as "sizeof" or
    // "if" does not make a call.
    bool isCall() const;
};
