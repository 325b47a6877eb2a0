#pragma once

#include <string>
#include <vector>

namespace Vantle {
class PropertySet;
}

// A white-space property of a scheme whose text holds something other than
// white space (blank, TAB, LF, VT, FF, CR).
struct UnsoundWhiteSpace
{
    std::string key;
    std::string value;
};

// The scheme's white-space properties that hold anything but white space,
// in key order. The passes write such a value between tokens as it stands,
// so letters in it would silently change the program or make correct
// source fail to parse: the engine treats these keys as absent
// (fillMissingDefaults drops them from the copy Vantle::Style resolves) and
// a front end shows this list to the user as warnings. The white-space properties are the
// string properties of the white-space keys (WS_..., INDENT_...,
// GLOBAL_WS_..., GLOBAL_INDENT_CONTENT, LEFT_MARGIN, WRAP_INDENT).
std::vector<UnsoundWhiteSpace> findUnsoundWhiteSpace(const Vantle::PropertySet& scheme);
