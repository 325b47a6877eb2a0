#pragma once

#include "Trn_Token.h"

#include <string>
#include <deque>
#include <vector>

namespace Vantle {

// The tokens of one text for the expression formatter, lexed once, with the
// bracket that closes each opening bracket found in the same pass. The
// formatter decides how to lay a group out only when it knows where the
// group ends, and a text whose brackets do not close is still walked in one
// pass, without walking its rest once per unclosed bracket.
class ExprTokenList
{
public:
    explicit ExprTokenList(const std::string& text);

    int size() const { return static_cast<int>(tokens_.size()); }
    // The token at index, or the end-of-input token outside 0 .. size()-1.
    const Trn::Token& at(int index) const;
    const Trn::Token& end() const { return end_; }

    // For a "(", "[", "{" or "<" at index: the index of the bracket that
    // closes it, counting only brackets of its own pair; -1 when the text
    // ends first or the token is no such bracket.
    int closerOf(int index) const;

    // For a "<" at index that may open a template argument list: the index of
    // the ">" that closes it, -1 when none does. Inside the list "<" and ">"
    // nest; ">>" and the comparisons close nothing; the token after "&&" or
    // "||" is not looked at.
    int templateCloserOf(int index) const;

private:
    void findClosers();
    void findTemplateClosers();

    std::deque<Trn::Token> tokens_;
    Trn::Token end_;
    std::vector<int> closers_;
    std::vector<int> templateClosers_;
};

} // namespace Vantle
