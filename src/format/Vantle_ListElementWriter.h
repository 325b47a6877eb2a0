#pragma once

#include "Pellam_OIndentStream.h"

#include <string>

namespace Vantle {

// Where an element of an aligned list stands against the place that the text
// handed to the list formatter gave it: unknown until its first character is
// written, then the columns by which the list moved it and the output column
// of its first character (startColumn). An element that starts a line of its
// own after a "//" comment or a directive starts at startColumn while it is
// unknown, unless that is -1 (the first element, which places the others).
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
// it, a block comment's text), and one in the element's own column lines up
// with its start (literals stacked under its first), so it moves by as many
// columns as the list moved the element; one that stood left of the element
// lines up with something before it and keeps its column. A line at the indent or less, and every line when there
// is no element, is indented by the stream; a stream that keeps leading
// blanks keeps the line in its column. A line that follows a
// preprocessor line inside the element (the element's text in another
// branch of a conditional) or a "//" comment after the element's code
// continues the element: at the indent or less, it starts in the element's
// own column, never left of the list's elements.
class ListElementWriter
{
public:
    // textColumn: the column at which the text written next stood in the
    // text handed over. element may be nullptr; it is updated when the
    // element's first character is written.
    ListElementWriter(Pellam::OIndentStream& out, int textColumn, ElementShift* element);

    // Writes text that holds no preprocessor line.
    void write(const std::string& text);
    // Follows a preprocessor line that went out by other means.
    void passDirective(const std::string& text);
    // Writes text that ends in a "//" comment after the element's code.
    void writeThroughLineComment(const std::string& text);
    // Writes a "//" comment that comes before the element's code, through
    // its end. Starting a line, it does not place the element (it may stand
    // under a comment that trails the element before): the code after it
    // starts its line as one after a "//" comment that leads the element
    // right after its separator does.
    void writeLeadingLineComment(const std::string& text);
    // The output column of the first character other than white space
    // written so far, or -1.
    int firstColumn() const { return firstColumn_; }

private:
    // The text written next starts a line of the text and of the output.
    bool atLineStart() const;
    // Writes the blanks before a line's first character, or the white space
    // that takes their place, then that character.
    void writeLineHead(const std::string& blanks, char first);
    void writePlain(const std::string& text);
    // Follows text that went out.
    void pass(const std::string& text);

    Pellam::OIndentStream& out_;
    int textColumn_;
    ElementShift* element_;
    int indentWidth_;
    int firstColumn_ = -1; // the output column of the first character other than white space
    bool afterLineEnder_ = false; // the last line written ended in a preprocessor line or a "//" comment
    bool writingLeadingComment_ = false; // writeLeadingLineComment runs
};

} // namespace Vantle
