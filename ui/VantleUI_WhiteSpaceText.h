#pragma once

#include <string>

// White-space values of a scheme as the option pages show them: each TAB,
// LF, CR, space and double quote as a visible escape, so that an edit can
// show and take white space that would otherwise be invisible.
namespace VantleUI
{

// In place: TAB as "\t", LF as "\n", CR as "\r", space as "\s", a double
// quote as "\""; every other character (a backslash too) stays as it is.
void escapeWhiteSpace(std::string& text);

// In place: a backslash followed by a double quote or by n, r, s or t
// becomes that character; a backslash before anything else is dropped and
// the scan goes on at that character; a trailing backslash is dropped.
void unescapeWhiteSpace(std::string& text);

} // namespace VantleUI
