#pragma once

#include "Trn_Token.h"

#include <string>

// The passes replace the white space between two tokens by a scheme value,
// which may be empty. Some pairs of tokens must not touch, or the lexer reads
// them as something else: "-" "-" becomes "--", "/" "*" opens a comment,
// ">" ">" becomes ">>", two names become one. These tell such pairs apart so
// that a pass can keep one blank between them.

// Writing right directly after left would not give back exactly these two
// tokens. False when either is the end of the input.
bool tokensWouldMerge(const Trn::Token& left, const Trn::Token& right);

// The white space to write between left and right in place of their gap:
// ws itself, or one blank when ws is empty and the tokens would merge.
std::string separatingWhiteSpace(const Trn::Token& left, const std::string& ws, const Trn::Token& right);
