#pragma once

// The shared vocabulary of the formatting passes, which read the input text
// forward to positions of syntax nodes and write it, changed only in its
// white space, to an indenting output stream:
// - column arithmetic that counts a TAB up to the next tab stop;
// - indentation strings and padding that reach a column in the output's
//   white-space mode (with the manipulator Padding);
// - reading the input up to or through a position (the manipulators
//   ReadUpTo and ReadThrough) and copying what was read (Verbatim);
// - a scan for lines longer than the right margin.
//
// Columns are ints counted from 0 at a line start. The output streams and the
// arithmetic here count a TAB at column c as ending at the next multiple of
// the tab size above c; the input stream counts every character, a TAB too,
// as one, so node positions are character counts. A tab size below 1 is
// taken as 1 everywhere, so nothing here divides by zero.

#include "Padding.h"
#include "Pellam_ITextDocStream.h"
#include "Pellam_OIndentStream.h"
#include "Position.h"
#include "ReadThrough.h"
#include "ReadUpTo.h"
#include "Verbatim.h"

#include <ostream>
#include <set>
#include <string>
#include <string_view>

// Column arithmetic -----------------------------------------------------------

// The columns c takes when written at column: 1, except for a TAB at a
// column of 0 or more, which reaches the next tab stop (tabSize columns when
// it starts on one).
int charWidth(char c, int column, int tabSize);

// The column reached by writing text from startColumn. From a negative
// start the result is the text's length.
int columnAfter(const std::string& text, int startColumn, int tabSize);

// The same for a text that may hold line ends: from startColumn on its first
// line, from 0 after each line end.
int columnAfterLines(const std::string& text, int startColumn, int tabSize);

// The column at which text would start to end at endColumn: walks text
// backwards from endColumn, taking each character's width at the running
// column, while the running column is above 0. Never below 0; 0 when
// endColumn is below 1.
int columnBefore(const std::string& text, int endColumn, int tabSize);

// to's column less from's when both lie on one line, else 0.
int columnDistance(const Base::Position& from, const Base::Position& to);

// The smallest multiple of multiple that is not below value (0 for 0).
// Results beyond the int range are held at its end.
int roundUp(int value, int multiple);

// value is 0 or a multiple of multiple.
bool isMultipleOf(int value, int multiple);

// The column of the last character written when the next one would stand at
// column: column - 1, or 0 for 0.
int lastColumn(int column);

// A CONVERT_WS value the output streams accept: values below 0 become 0,
// values above 2 become 2. The streams refuse unknown modes, so a pass maps
// the scheme's value through this before it sets it.
int soundWhiteSpaceMode(int mode);

// Indentation and padding ----------------------------------------------------

// White space that brings a line of out, started at column 0, to column,
// taking out's indent string into account: "" for a column of 0 or less; the
// indent string itself for its own width; the indent string followed by
// spaces (modes 0 and 1) or by spaces to the next tab stop, TABs and spaces
// (mode 2) for a column beyond it; and fresh white space for a column before
// its end.
std::string indentString(const Pellam::OIndentStream& out, int column);

// The number of columns to write at output column column so that the next
// character stands at the aligned column for offset, which counts from the
// end of the indentation (indentWidth columns wide) and is rounded up to a
// tab stop. At column 0 the indentation is still to be written. 1 when an
// argument is negative or the result would be.
int paddingToOffset(int offset, int column, int indentWidth, int tabSize);

// Reading the input ---------------------------------------------------------

// The position after the last character read from in.
Base::Position inputPosition(const Pellam::ITextDocStream& in);

// Takes characters from in while its position is before p, appending them to
// text unless it is null. Reading from a stream that is not good, or meeting
// the end of the input, adds failbit (and eofbit at the end); the stream's
// state bits are never cleared. Returns the number of characters taken.
long takeBefore(Pellam::ITextDocStream& in, const Base::Position& p, std::string* text);

// Puts the last character read back into in; adds failbit and returns false
// when that is not possible.
bool putBackLast(Pellam::ITextDocStream& in);

// The last step of ReadUpTo(p): when something was read and in stands at p,
// puts the last character back; returns whether it did.
bool putBackAtPosition(Pellam::ITextDocStream& in, const Base::Position& p, bool readSomething);

// Read as ReadThrough(p) and ReadUpTo(p) read, but return what was read as a
// view that holds until in reads on: of in's own characters where they were
// read in already, as they usually are, else of buffer. A text that is only
// written on is then never copied into a string of its own.
std::string_view viewThrough(Pellam::ITextDocStream& in, const Base::Position& p, std::string& buffer);
std::string_view viewUpTo(Pellam::ITextDocStream& in, const Base::Position& p, std::string& buffer);

// Read with ReadThrough(p), then write what was read to out with a plain
// string insertion (through the indenting layer when out is an indenting
// stream) and return true; when in is failed afterwards, write nothing and
// return false.
bool copyThrough(Pellam::ITextDocStream& in, std::ostream& out, const Base::Position& p);
// The same with ReadUpTo(p).
bool copyUpTo(Pellam::ITextDocStream& in, std::ostream& out, const Base::Position& p);
// The same, writing with Verbatim.
bool copyThroughVerbatim(Pellam::ITextDocStream& in, Pellam::OIndentStream& out, const Base::Position& p);
bool copyUpToVerbatim(Pellam::ITextDocStream& in, Pellam::OIndentStream& out, const Base::Position& p);

// Discards input while its position is before p; returns whether in is
// still good.
bool skipThrough(Pellam::ITextDocStream& in, const Base::Position& p);

// Discards input as ReadUpTo(p) reads it: when something was discarded and
// in stands at p, its last character is put back. Returns whether in now
// stands just before the character that ends at p and is not failed.
bool skipUpTo(Pellam::ITextDocStream& in, const Base::Position& p);

// Everything in still holds, read to its end; "" from a stream that is not
// good.
std::string remainingText(Pellam::ITextDocStream& in);

// Reads in to its end and returns the numbers of its lines (1 for the line in
// stands on at the call) whose end column is greater than rightMargin. The
// first line is measured from in's column at the call, the others from 0,
// TABs by in's tab size. A last line without line end counts.
std::set<int> findLongLines(Pellam::ITextDocStream& in, int rightMargin);

// The same for a text in memory, its line ends LF, CR LF or CR as the input
// stream reads them: the first line measured from firstColumn (0 when
// negative), the others from 0, TABs by tabSize.
std::set<int> findLongLines(const std::string& text, int firstColumn, int tabSize, int rightMargin);

// Whether findLongLines(text, firstColumn, tabSize, rightMargin) would find
// any line; stops at the first.
bool hasLongLine(const std::string& text, int firstColumn, int tabSize, int rightMargin);

// Writing ------------------------------------------------------------------

// Writes the leading white-space characters of text and then its first
// other character to out, one character at a time through the indenting
// stream, erases them from text, and returns the column of that character
// (lastColumn of out's column). A text of white space only is written whole
// and emptied, and the result is 0.
int writeThroughFirstNonBlank(Pellam::OIndentStream& out, std::string& text);

// Removes every c from text.
void eraseAll(std::string& text, char c);
