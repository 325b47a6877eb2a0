#pragma once

#include <string>
#include <vector>

namespace Vantle {
class PropertySet;
}

// A white-space property of a scheme whose text holds something other than
// white space (blank, TAB, LF, VT, FF, CR), or, for an indentation,
// something other than blanks and TABs.
struct UnsoundWhiteSpace
{
    std::string key;
    std::string value;
    // What is wrong with the value, as the warning goes on after "which":
    // "is not white space" or "is not blanks and TABs, as an indentation must be".
    std::string fault;
};

// The scheme's white-space properties that hold anything but white space,
// and its indentations that hold anything but blanks and TABs, in key order. The passes write such a value between tokens as it stands,
// so letters in it would silently change the program or make correct
// source fail to parse: the engine treats these keys as absent
// (fillMissingDefaults drops them from the copy Vantle::Style resolves) and
// a front end shows this list to the user as warnings. The white-space properties are the
// string properties of the white-space keys (WS_..., INDENT_...,
// GLOBAL_WS_..., GLOBAL_INDENT_CONTENT, LEFT_MARGIN, WRAP_INDENT). An
// indentation (INDENT_..., GLOBAL_INDENT_..., LEFT_MARGIN, WRAP_INDENT) goes
// in front of every line it indents, the later lines of a block comment
// included, where only blanks and TABs are layout: a line end or a VT, FF
// or CR there would become part of the comment's text.
std::vector<UnsoundWhiteSpace> findUnsoundWhiteSpace(const Vantle::PropertySet& scheme);
