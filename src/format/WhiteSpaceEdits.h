#pragma once

// Edits of the white space at the two ends of a text, for the gaps between
// syntax nodes (blanks, line breaks, comments and preprocessor lines). Two
// kinds of token run to the end of their line: a "//" comment, whose token
// includes its newline, and a preprocessor line. They are the line tokens.
// A line token keeps its line end and nothing is joined onto its line.
//
// White space is what std::isspace calls so (space, TAB, LF, VT, FF, CR).
// Every function changes the text in place and returns it.

#include <string>

// The first token of text is a line token; false for a text without tokens.
bool startsWithLineToken(const std::string& text);

// The last token of text is a line token, blanks after it allowed; false for
// a text without tokens. A string or character literal that its line end
// breaks counts as one: it runs to its line end, and a line joined onto it
// would become part of it.
bool endsWithLineToken(const std::string& text);

// The white space at the start of text becomes ws. A text that starts with a
// line token keeps everything through its first line end (through the end of
// the token when it spans lines, as a continued directive does), and ws
// replaces the white space after that; without a line end it stays as it is.
std::string& replaceLeadingWhiteSpace(std::string& text, const std::string& ws);

// The white space at the end of text becomes ws. A text that ends with a line
// token only loses the blanks after its last line end, and gains nothing,
// when ws holds no line break (the line token ends the line already; blanks
// would land at the start of the next one). When ws holds one, the token's
// own line end stands for ws's first line break, and what follows that goes
// after it; ws's blanks before its line break are dropped. The white space
// inside the token never changes: a comment's text stays as it is.
std::string& replaceTrailingWhiteSpace(std::string& text, const std::string& ws);

// Both ends at once: the start as replaceLeadingWhiteSpace(text, before);
// at the end, when text ends with a line token and after holds no line
// break, only the blanks after the last line end go, and after is appended;
// when after holds one, as replaceTrailingWhiteSpace(text, after); otherwise
// all trailing white space goes and after is appended.
std::string& replaceSurroundingWhiteSpace(std::string& text, const std::string& before, const std::string& after);

// Removal without replacement. After a leading line token only the white
// space after the line end that closes it goes; before a trailing one only the white
// space after the last line end; trimWhiteSpace leaves a text that starts or
// ends with a line token alone.
std::string& trimLeadingWhiteSpace(std::string& text);
std::string& trimTrailingWhiteSpace(std::string& text);
std::string& trimWhiteSpace(std::string& text);

// Replaces every from by to, meant for turning the line breaks of a piece of
// text into blanks when it is joined onto one line. A text that holds a
// comment or a preprocessor line anywhere is left alone: a line token cannot
// be joined with what follows it, and a comment's own text never changes.
// So is a text whose tokens the replacement would change (a literal that a
// line end breaks would take in the joined line).
void replaceCharUnlessLineToken(std::string& text, char from, char to);

// Joins the lines of text onto one: each line break, with the blanks on
// either side of it, becomes a single space, so that the joined text is as
// wide as its tokens with one blank between lines, whatever indentation the
// lines had; one before a token that starts with a character that
// joinsWithoutBlank names goes with no blank. Left alone on the same terms as
// replaceCharUnlessLineToken.
void joinLinesUnlessLineToken(std::string& text);

// Whether a line break before the token that starts with next becomes
// nothing, not a blank, when its lines are joined: a comma, a semicolon or a
// closing parenthesis or square bracket (a list written separator first, or
// its closer on a line of its own) follows the token before it directly, as
// the formatter writes it on one line; a blank there would be taken out
// again on the next run.
bool joinsWithoutBlank(char next);

// The blanks and tabs at the start of text go when a line end follows
// them: they would trail the line of the token before the text.
std::string& trimBlanksEndingFirstLine(std::string& text);

// The blanks and tabs that end each line of text go, so that no line the
// text is copied into ends in them ("BOOL " / "WINAPI" / "DllMain(...)");
// those that belong to a comment stay (see Base::withoutBlanksBeforeLineEnds).
// A text that holds a preprocessor line or a backslash is left alone: their
// blanks belong to the directive or to a line splice.
std::string& trimBlanksEndingLines(std::string& text);

// The ';' that ends text follows what stands before it on its line
// directly: "string code ;" becomes "string code;". The blanks before it
// go; a ';' that starts a line keeps its line and its indentation. Blanks
// at the start of text count as after code: text goes on a line.
std::string& trimBlanksBeforeFinalSemicolon(std::string& text);
