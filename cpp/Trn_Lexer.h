#pragma once

#include "Trn_Token.h"

#include <istream>
#include <ostream>

namespace Trn {

// A source of tokens, read one at a time. Trn::TokenBuffer draws from it;
// Cpp::Lexer is the one implementation. Once the input is used up,
// nextToken keeps returning end-of-input tokens (kind -1).
class Lexer
{
public:
    // The source belongs to the concrete lexer; the base keeps nothing of it.
    explicit Lexer(std::istream&) {}
    Lexer() = default;
    virtual ~Lexer() = default;

    Lexer(const Lexer&) = delete;
    Lexer& operator=(const Lexer&) = delete;

    virtual Token nextToken() = 0;
    virtual void print(std::ostream& out) = 0;
};

} // namespace Trn
