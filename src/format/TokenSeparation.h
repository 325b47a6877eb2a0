#pragma once

#include "Position.h"
#include "Trn_Token.h"

#include <string>
#include <string_view>

// The passes replace the white space between two tokens by a scheme value,
// which may be empty. Some pairs of tokens must not touch, or the lexer reads
// them as something else: "-" "-" becomes "--", "/" "*" opens a comment,
// ">" ">" becomes ">>", "<" "%" a brace, "?" "?" a trigraph, "L" and a
// string literal one wide string, two names become one. And characters that the lexer
// drops may stand between two tokens (a "$", a "@"): white space put after
// them would make new tokens, and white space put in their place would lose
// them. These tell
// such places apart, so that a pass keeps one blank between tokens that
// would merge and leaves a gap that is not white space as it stands.

// Writing right directly after left would not give back exactly these two
// tokens. False when either is the end of the input.
bool tokensWouldMerge(const Trn::Token& left, const Trn::Token& right);

// The white space to write between left and right in place of their gap:
// ws itself, one blank when ws is empty and the tokens would merge, or a
// line break when right is a preprocessor line, which starts its line, ws
// holds none and left does not end its line (a "//" comment or a
// preprocessor line holds its line end). The view refers to ws or to a
// literal.
std::string_view separationBetween(const Trn::Token& left, std::string_view ws, const Trn::Token& right);
// The same as a string.
std::string separatingWhiteSpace(const Trn::Token& left, const std::string& ws, const Trn::Token& right);

// text, read from the input from textStart, runs up to some token: true when
// the part of it after leftEnd (the end of the token before that one) holds
// white space only, so that this gap may be replaced. A leftEnd at or before
// textStart (the token before was written already, or there is none) asks
// this of the whole text. Positions count as the input stream counts them.
bool endsWithWhiteSpaceAfter(std::string_view text, const Base::Position& textStart, const Base::Position& leftEnd);
