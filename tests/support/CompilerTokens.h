#pragma once

// The tokens of C++ text as a compiler's first translation phases see them,
// for the checks that a formatting run changed nothing but the white space
// between tokens. Written for the tests alone and sharing no code with the
// product's lexer, so that a fault of that lexer cannot hide the same fault
// of a pass: what the product splits or joins wrongly, this lexer reads as
// the compiler does, and the comparison sees the difference.
//
// It reads the text as the compiler's first phases do: line ends CR LF and
// lone CR count as LF, a trigraph ("??=", "??(", ...) is the one character
// it stands for, and a line splice (a backslash, optional blanks, a line end)
// joins the characters on its two sides; inside a raw string literal
// neither trigraphs nor splices count. A token's text is its raw text from
// its first character to its last, splices inside it included, so a token
// split or joined at a splice, or a trigraph or digraph pulled apart,
// changes the tokens.
//
// The tokens: names, pp-numbers, character and string literals with their
// prefixes (L, u, U, u8) and a raw string literal whole from its prefix to
// its closing delimiter, "//" and "/* */" comments, a preprocessor line
// whole (from a "#" or "%:" to its line end, splices and block comments
// inside it included, a "//" comment at its end and blanks before that end
// excluded), punctuators by maximal munch with the digraphs among them, and
// any other character alone. A "#" in the middle of a line starts a
// preprocessor line too: no valid code holds one there, and the passes put
// such a line on a line of its own.
//
// Used by the tests' token comparison (TokenInvariant.h) and by the fuzz
// target, which shares this file.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class CompilerTokenKind
{
    Name,
    Number,
    CharLiteral,
    StringLiteral,
    Punctuator,
    LineComment,
    BlockComment,
    Directive,
    Other // a character no token starts with: a stray backslash, "$", "@"
};

struct CompilerToken
{
    CompilerTokenKind kind;
    std::string text;
    int line; // the line of its first character, from 1
};

// Every token of text, in order.
std::vector<CompilerToken> compilerTokens(std::string_view text);

// Where the tokens of two texts first differ: the index of the token and a
// description of each side's token there.
struct TokenDifference
{
    std::size_t index;
    std::string expected;
    std::string actual;
};

// The first difference between the tokens of input and those of output;
// none when they are the same. Two comments or preprocessor lines are the
// same also when they differ only in layout that no pass can change the
// meaning of: the leading white space of their continuation lines (which
// the passes lay out anew when they move them; in a preprocessor line only
// where the line before does not end in a splice that would join its two
// sides, and never from none to some or back there), and blank runs where
// either side holds a TAB (the output's conversion of white space).
std::optional<TokenDifference> firstTokenDifference(std::string_view input, std::string_view output);
