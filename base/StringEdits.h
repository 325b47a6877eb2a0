#pragma once

#include "CharClass.h"

#include <string>

// Small in-place edits of a string. White space is what isWhiteSpaceChar
// says (CharClass.h).

namespace Base {

// Remove white space at both ends, at the start, at the end.
std::string& trim(std::string& s);
std::string& trimLeft(std::string& s);
std::string& trimRight(std::string& s);

// Removes the longest prefix of s made only of characters of set.
std::string& stripLeading(std::string& s, const std::string& set);

// ASCII letters to lower case; every other byte stays.
std::string& toLower(std::string& s);

// Replaces every from by to.
std::string& replaceChar(std::string& s, char from, char to);

// Replaces each occurrence of from by to, scanning on just after the
// inserted text, so inserted text is never searched again. An empty from
// leaves s unchanged.
std::string& replaceAll(std::string& s, const std::string& from, const std::string& to);
std::string& replaceAll(std::string& s, const char* from, const char* to);

// The text between two lines with the blanks and tabs before each of its
// line ends removed: nothing trails the last token of a line. A line end
// inside a "/* */" comment or at the end of a "//" comment keeps the blanks
// before it: they are the comment's text.
std::string withoutBlanksBeforeLineEnds(std::string text);

} // namespace Base
