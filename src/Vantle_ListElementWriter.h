#pragma once

#include "Pellam_OIndentStream.h"

#include <string>

namespace Vantle {

// Where an element of an aligned list stands against the place that the text
// handed to the list formatter gave it: unknown until its first character is
// written, then the columns by which the list moved it. An element that
// starts a line of its own after a "//" comment or a directive starts at
// startColumn, unless that is -1 (the first element, which places the
// others, or a list that breaks no lines).
struct ElementShift
{
    bool known = false;
    int columns = 0;
    int startColumn = -1;
};

// Writes the text of an aligned list's elements that the list formatter does
// not lay out itself, as it stands but for the start of its lines.
//
// The text was laid out where the list's stream starts. A continuation line
// of an element that is indented deeper than the stream's indent lines up
// with something on the element's own lines (the arguments of a call inside
// it, a block comment's text), so it moves by as many columns as the list
// moved the element. A line at the indent or less, and every line when there
// is no element, is indented by the stream.
class ListElementWriter
{
public:
    // textColumn: the column at which the text written next stood in the
    // text handed over. element may be nullptr; it is updated when the
    // element's first character is written.
    ListElementWriter(Pellam::OIndentStream& out, int textColumn, ElementShift* element);

    // Writes text that holds no preprocessor line.
    void write(const std::string& text);
    // Follows text that went out by other means (a preprocessor line).
    void pass(const std::string& text);

    // The output column of the first character written other than white
    // space; -1 when there was none.
    int firstColumn() const { return firstColumn_; }

private:
    // The text written next starts a line of the text and of the output.
    bool atLineStart() const;
    // Writes the blanks before a line's first character, or the white space
    // that takes their place, then that character.
    void writeLineHead(const std::string& blanks, char first);
    void writePlain(const std::string& text);

    Pellam::OIndentStream& out_;
    int textColumn_;
    ElementShift* element_;
    int indentWidth_;
    int firstColumn_ = -1;
};

} // namespace Vantle
