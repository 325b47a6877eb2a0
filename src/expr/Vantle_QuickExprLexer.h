#pragma once

#include "Position.h"
#include "Trn_Token.h"

#include <string_view>
#include <vector>

namespace Vantle {

// Lexes the texts the expression formatter is given most as Cpp::Lexer
// lexes them with viewed token texts, at a fraction of its cost: names and
// keywords, qualified names written without blanks ("std::size_t"), whole
// decimal numbers, string literals closed on their line (not raw ones),
// punctuators but digraphs and trigraphs, and white space other than CR. The formatter
// lexes thousands of such short texts, and the general lexer's care for
// what they never hold (literals, comments, preprocessor lines, split
// qualified names, characters it drops, CR LF line ends) costs more than the
// tokens. Every token is built in its place in the caller's list.
//
// Anything else makes it give up: the caller then lexes the text with
// Cpp::Lexer, which reads it all.
class QuickExprLexer
{
public:
    // Appends the tokens of text to tokens and returns true, end set to the
    // place of the end-of-input token; returns false, with some tokens maybe
    // appended and end unset, when text holds anything this lexer leaves to
    // Cpp::Lexer. The tokens' texts are views of text.
    static bool lex(std::string_view text, std::vector<Trn::Token>& tokens, Base::Position& end);
};

} // namespace Vantle
