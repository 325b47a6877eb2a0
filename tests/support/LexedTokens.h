#pragma once

// A token buffer over a lexer reading a text, for tests that drive one
// parser routine at a time. The stream and the lexer live as long as the
// object.

#include "Cpp_Lexer.h"
#include "Trn_TokenBuffer.h"

#include <sstream>
#include <string>

class LexedTokens
{
public:
    explicit LexedTokens(const std::string& text) : source_(text), lexer_(source_), buffer(&lexer_) {}

private:
    std::istringstream source_;
    Cpp::Lexer lexer_;

public:
    Trn::TokenBuffer buffer;
};
