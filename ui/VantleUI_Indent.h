#pragma once

#include <string>

// An indent property of a scheme (a run of spaces or of TABs) as a page
// shows it: a count and a unit, index 0 "spaces" or 1 "tabs" of the unit
// list.
namespace VantleUI
{

enum IndentUnit : int
{
    indentSpaces = 0,
    indentTabs = 1,
};

// out becomes count spaces (unit 0) or count TABs (unit 1); any other unit
// leaves out unchanged. A count of 0 or less gives the empty text.
void formatIndent(int count, int unit, std::string& out);

// unit becomes 1 when the text holds a TAB anywhere, else 0; count becomes
// the text's length, so that a mixed indent reads as that many TABs.
void parseIndent(int& count, int& unit, const std::string& text);

} // namespace VantleUI
