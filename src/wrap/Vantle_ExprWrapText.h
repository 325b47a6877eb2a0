#pragma once

#include "IndentSettings.h"
#include "Pellam_OIndentStream.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Vantle {

class TextPiece;
class TokenizedText;

// Small text and output helpers of the expression line wrapper.

// The display width of the settings' indent string: where the continuation
// lines of a text written at that place are measured from.
int indentWidth(const IndentSettings& settings);

// Whether text, written verbatim (no indent string, blanks kept) into a
// stream made from settings, comes out exactly as it stands: unless the
// stream turns TABs into spaces or spaces into TABs, it does. A step that
// would only copy such a text into a stream returns the text itself.
bool comesOutAsItStands(const std::string& text, const IndentSettings& settings);

// Writes the piece's leading white space and its first other character
// exactly as they stand (no indent string, blanks kept), drops them from the
// piece, and returns the output column of that character: the alignment
// column of wrap style 1. 0 for a piece of white space only, which is
// written whole.
int writeFirstChar(Pellam::OIndentStream& out, TextPiece& piece);

// Writes the piece exactly as it stands.
void writeVerbatim(Pellam::OIndentStream& out, const TextPiece& piece);

// For a piece that spans lines: the display column at which its first
// character stands in its text, whose first line starts at firstColumn;
// -1 for a piece on one line, whose column no later line depends on.
int columnInText(const TextPiece& piece, int firstColumn, int tabSize);

// text, a piece that stood at column pieceColumn and is written shift
// columns further right (left when negative), with those of its later lines
// that begin with a token deeper than out's indent and not left of
// pieceColumn moved by shift too: they line up with something on the
// piece's own lines. A line left of pieceColumn lines up with something
// before the piece (the first argument of a list, say) and stays where it
// is (see moveLaterLines).
std::string movedWithPiece(const Pellam::OIndentStream& out, const std::string& text, int shift, int pieceColumn);

// Writes the piece as it stands but for the later lines that movedWithPiece
// moves.
void writeMoved(Pellam::OIndentStream& out, const TextPiece& piece, int shift, int pieceColumn);

// text, copied from a place columns display columns left of where it is
// written (right when negative), with the later lines of a block comment
// that starts on its first line moved by columns too, never left of column
// 0: the comment's lines keep their place against its first line. Its other
// lines stand where they stood. TABs count to the next multiple of tabSize;
// the white space of a moved line becomes blanks.
std::string withOpeningCommentMoved(std::string_view text, int columns, int tabSize);

// text, written where it was read from (its first line at startColumn),
// with the line of its first character other than white space led by
// indent instead and its later lines moved as far, as the formatter moves a
// statement's lines with its first (see moveLaterLines). A text whose first
// character stands on a line begun before it, at a column above 0, goes on
// that line as it stands. TABs count to the next multiple of tabSize; the
// white space of a later line that moves becomes blanks.
std::string placedAt(const std::string& text, int startColumn, const std::string& indent, int tabSize);

// Whether withOpeningCommentMoved moves any line of text: a block comment
// that text's first line opens goes on over lines that the move shifts.
bool movesOpeningCommentLines(std::string_view text, int columns, int tabSize);

// The elements of a brace list (the text between its braces) with every
// line break inside a bracket nested in them made one blank (none before a
// token that joinsWithoutBlank names), into joined.
// False, and joined untouched, when a line break stands between the
// elements themselves (the author wrote rows) or the text holds a comment
// or preprocessor line, which ends its line.
bool joinNestedLineBreaks(const std::string& text, std::string& joined);
// As joinNestedLineBreaks, the line breaks between the elements made one
// blank too: a row of a table to be filled anew. False for a comment or
// preprocessor line, and for a line break before the first element or
// after the last.
bool joinAllLineBreaks(const std::string& text, std::string& joined);

// text with the blanks between a comma and the token after it on its line
// made one blank. A fill breaks lines after commas only, and the next run
// joins such a break with one blank: a wider gap that the author left there
// (columns of a table lined up with TABs) would fill the line differently
// from the one that the break leaves.
std::string withOneBlankAfterCommas(const std::string& text);

// The text the next run reads back from a parameter list laid out over
// lines (laidOut, its first line starting at firstColumn) in which a
// parameter in parentheses of its own, a macro's argument ("(char* name,"
// over "int size)"), spans lines: the formatter keeps the lines of such a
// parameter where they stand against its first line, and makes each line
// break between two parameters the text between. Every parameter's later
// lines move with its first. Empty when no such parameter spans lines, or
// when a comment or preprocessor line follows a comma that ends its line.
// TABs count to the next multiple of tabSize.
std::string readBackOfParenthesisedParameters(const std::string& laidOut, const std::string& between,
                                              int firstColumn, int tabSize);

// Whether a later line of text (a line end before it) starts with a
// character other than a blank at a display column from first up to, not
// including, last.
bool holdsLaterLineStartingIn(const std::string& text, int first, int last, int tabSize);

// laidOut, a layout of text (token for token), with each of its held lines
// put back where text has it. A held line is a later line of text inside a
// bracket (text itself taken as the inside of one when insideBracket) that
// the formatter keeps where it stands, against the statement, wherever the
// lines before it go: a comment line, a link of a method chain, the later of
// two string macros written one under the other; not a line that starts an
// element or lines up with one, nor a line of a braced list. Only a line
// that the layout leaves with the same tokens to its end is put back. A
// layout that moved such a line along gains nothing the next run keeps:
// that run joins the lines before it again and finds it where the layout
// put it. Where laidOut moves a bracket, the next run moves the lines inside
// it along with the bracket, but for those left of the first token on the
// bracket's line in laidOut: a line that move carries stays where laidOut
// put it. text's first line starts at firstColumn, laidOut's at
// laidOutColumn; TABs count to the next multiple of tabSize.
std::string withHeldLinesInPlace(const std::string& laidOut, const std::string& text, int firstColumn,
                                 int laidOutColumn, int tabSize, bool insideBracket);

// text with each string literal that follows another on the same line
// (blanks only between them) moved to a line of its own, at the indentation
// of the line it stood on (none on text's first line, whose column is not
// text's own). Every layout the wrapper makes stacks such a run one literal
// a line, and the formatter keeps those lines on the next run: this is the
// text as that run reads it, or nearer the margin.
std::string withAdjacentLiteralsApart(const std::string& text);

// The text the next run reads back when laidOut, a layout of text (token
// for token), breaks text's line once more, before a value that then
// starts a continuation line of its own (after an "=" or a call's "("), and
// moves later lines left along with it: the formatter joins that break
// again but keeps a comment line, a link of a method chain (outside the
// text's brackets also the rest of one whose "." or "->" ends the line
// before) and a name right after an operand where laidOut put it, and
// stacks a literal under the one before it in its run. So text comes back
// with those lines where laidOut has them. Empty when laidOut makes no such
// move, or changes anything else: another line break or blank (a break
// after a comma, say, whose element the formatter takes the lines under it
// back with), a line moved right, or moved left when it is a line that the
// formatter places itself (one it lays out anew, one of a braced list, one
// after a preprocessor line). TABs count to the next multiple of tabSize.
std::string readBackWithMovedLines(const std::string& laidOut, const std::string& text, int tabSize);

// text, an element's lines, with each later line that a token starts left
// of column (where the element's first character stood) moved to column,
// under that character. A preprocessor line and a block comment over lines
// stay where they stand. TABs count to the next multiple of tabSize; the
// white space of a moved line becomes blanks.
std::string withLaterLinesUnder(const std::string& text, int column, int tabSize);

// Where the block comments that end line (one line of text) start, with the
// blanks before them: a note on the code before it, which stays beside that
// code however long the line. line.size() when the line does not end in a
// block comment or holds nothing else.
std::size_t trailingCommentsStart(const std::string& line);

// text without its "//" comments and the blanks before each: the code whose
// width decides whether a layout fits. A comment past the margin is left
// there; breaking the code before it would only shred what fits.
std::string withoutLineComments(const std::string& text);

// Ends the current output line unless out already stands at a line start.
void startLine(Pellam::OIndentStream& out);

// Whether text[begin, end) is white space only (true when empty).
bool isBlank(const std::string& text, std::size_t begin, std::size_t end);

// Whether text[begin, end) holds a line end (LF or CR).
bool holdsLineEnd(const std::string& text, std::size_t begin, std::size_t end);

// Whether the token at index first of tokens is a block comment that starts
// a later line than from (an offset in the tokens' text): a value or
// arguments that the wrapper left on a line of their own after a break.
bool startsWithBlockCommentOnLaterLine(const TokenizedText& tokens, std::size_t from, std::size_t first);

// The offset where the line end that closes text[begin, end) starts (LF or
// CR LF or CR); end when the range does not end with one.
std::size_t startOfLineEnd(const std::string& text, std::size_t begin, std::size_t end);

} // namespace Vantle
