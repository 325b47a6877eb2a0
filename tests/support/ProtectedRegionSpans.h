#pragma once

// Where a text's protected regions lie, found as the pre-formatter finds
// them: each runs from the first character of a comment whose body (the
// comment without its delimiters and the white space at either end) is a
// begin marker of getProtectedRegions() through the last character of the
// next comment whose body is that pair's end marker. A region the text
// leaves open is no region.

#include "Cpp_Lexer.h"

#include <string>
#include <vector>

struct TokenAt
{
    Trn::Token token;
    std::string::size_type offset; // of its first character in the text
};

// Every token of text (whose line ends are LF) with its byte offset.
std::vector<TokenAt> tokensWithOffsets(const std::string& text);

struct TextSpan
{
    std::string::size_type begin; // offset of the first character
    std::string::size_type end;   // offset after the last character
};

// The protected regions of text (LF line ends), in order.
std::vector<TextSpan> protectedRegionSpans(const std::string& text);
