#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace Cpp {
class ClassDeclNode;
class InteriorNode;
class SyntaxNode;
}

class WhiteSpaceValue;

// Small text and node helpers that the emits of Vantle::CppFormatter share.

// The offset stored for node, or 1 when node has none: a declaration that no
// calculator measured stands one column after its type.
int lookupOffset(const std::map<const Cpp::SyntaxNode*, int>& offsets, const Cpp::SyntaxNode* node);

// When text holds a '(' and a ')': head takes the text through the first
// '(', tail the text from the last ')', and text keeps what lies between.
// Otherwise nothing changes.
void splitParenthesized(std::string& text, std::string& head, std::string& tail);

// Separates a type from the pointer and reference marks that end it: scans
// back from the last character over '*', '&' and white space, never
// examining the first character; tail is that run, head what precedes it.
// When the run reaches back to the second character and the first is a mark
// or blank too, head is empty and tail the whole text.
void splitTrailingDeclaratorMarks(const std::string& text, std::string& head, std::string& tail);

// Removes the blanks at the end of text, never a line end: white space
// that padding takes the place of.
void trimTrailingBlanks(std::string& text);

// The first character that is not white space is '('.
bool startsWithParen(const std::string& text);

// Nothing of the declaration follows its body's closing brace: it has a
// braced body with at least one member, and ends where that body ends.
bool classBodyEndsDecl(const Cpp::ClassDeclNode& declaration);

// text begins with an opening bracket and ends with a closing one. A set
// afterOpen takes the place of the white space after the first character, a
// set beforeClose that of the white space before the last, as
// replaceLeadingWhiteSpace and replaceTrailingWhiteSpace replace them.
void respaceBracketed(std::string& text, const WhiteSpaceValue& afterOpen, const WhiteSpaceValue& beforeClose);

// The node is a preprocessor line, or a node written without an opening
// delimiter of its own whose first child begins with one: what it writes
// first must start a line.
bool startsWithDirective(const Cpp::SyntaxNode* node);

// afterOpenBrace, the white space after body's opening brace, breaks the
// line where a comment trails the brace: the break goes after the comment,
// which ends its line, not before it.
bool breaksBeforeTrailingComment(const WhiteSpaceValue& afterOpenBrace, const Cpp::InteriorNode& body);

// For each child of scope (the body of a switch), whether it is a comment
// on a line of its own that only comments and preprocessor lines separate
// from the next case label. Such comments speak of the label: they stand at
// the labels' column, not deeper with the statements. A comment that a
// statement of the same case follows, or that trails a line, keeps the
// statements' column.
std::vector<bool> commentsBeforeCaseLabels(const Cpp::InteriorNode& scope);

// The columns that the block comments ending text on its last line take,
// with the blanks after them: the comments that lead the code written
// after text on its line ("/* first */ " in ": /* first */ m1(1)"); 0 when
// the line ends with anything else, or holds a TAB there.
int leadingCommentWidth(const std::string& text);

// The offsets in text of the tokens of that kind (a ';', a ',', an '=')
// outside every pair of parentheses, brackets and braces, and when
// anglesNest also outside template angle brackets (as in a declaration's
// names: "Table<int, int> a, b"); a character in a literal or a comment is
// no token of its own and is never counted.
std::vector<std::string::size_type> tokensAtDepthZero(const std::string& text, int kind, bool anglesNest = false);

// The offset in text of the first, or the last, bracket token written as
// bracket ('[' or ']'); npos when there is none. A bracket inside a
// comment, a literal or a preprocessor line is no token: white space put
// next to it would change that token.
std::string::size_type bracketToken(const std::string& text, char bracket, bool last);

// The offset in text of the first token of one of kinds that
// tokensAtDepthZero (without anglesNest) would find; npos when there is
// none. Lexes no further than that token.
std::string::size_type firstTokenAtDepthZero(const std::string& text, std::initializer_list<int> kinds);

// The text between a control statement's parentheses declares a name with
// an initializer: names and type keywords, a name, then '=' ("Node* next =
// advance()", "const Key& key = first()").
bool declaresWithInitializer(const std::string& condition);

// The offset of the first character of text that is not white space (as
// Base::isWhiteSpaceChar counts it) from from on; npos when there is none.
std::string::size_type firstNonWhiteSpace(const std::string& text, std::string::size_type from = 0);

// The display column of the first character of text that is not white
// space, text starting at startColumn (-1: not known); -1 when not known or
// when text is all white space. TABs count to the next multiple of tabSize.
int columnOfFirstChar(const std::string& text, int startColumn, int tabSize);

// For a statement's text that stops inside parentheses, as a call does
// whose arguments a preprocessor line cuts short: for each '(' still open at
// its end, outermost first, the display column of the first token after it,
// or brokenColumn when no argument follows it on its line (a comment or a
// preprocessor line does, or nothing): the arguments then start lines of
// their own, as a parameter list's do after its '('; empty when every '('
// is closed. A text that ends in a run of adjacent string literals stacked
// on lines of their own goes on under the run's first literal instead: the
// literals after the preprocessor line belong to that run and stack under
// it, as they do where no preprocessor line cuts the statement. text starts
// at startColumn; TABs count to the next multiple of tabSize.
std::vector<int> openArgumentColumns(const std::string& text, int startColumn, int tabSize, int brokenColumn);

// The kind of the last token of text that is neither a comment nor a
// preprocessor line; the end token's kind when there is none.
int lastCodeKind(const std::string& text);
// The kind of the first token of text that is neither a comment nor a
// preprocessor line; EndOfInput when none is.
int firstCodeKind(const std::string& text);

// The parentheses of a piece of code that goes on from an earlier one: how
// many of its ')' close a '(' of the earlier piece, and how many of its own
// '(' stay open at its end. Those in comments and literals do not count.
struct ParenBalance
{
    int closedBefore = 0;
    int leftOpen = 0;
};
ParenBalance parenBalance(const std::string& text);

// Whether the later lines of a preprocessor line inside a text move as the
// text's other lines do. They do in a text written as it stands through the
// indenting stream (an asm statement, a statement that holds a lambda's
// body), which indents them as it indents those; elsewhere a preprocessor
// line is placed on its own and its later lines stay as written.
enum class DirectiveLines
{
    Stay,
    Move
};

// text with columns display columns of leading white space taken off each
// of its later lines that begins with a token or goes on with a block
// comment (a line less indented loses all of it); a line that continues a
// literal over a line end, or that a line splice carries on, is left alone.
// TABs count to the next multiple of tabSize.
std::string shiftLaterLinesLeft(const std::string& text, int columns, int tabSize,
                                DirectiveLines directiveLines = DirectiveLines::Stay);

// text with its later lines that begin with a token or go on with a block
// comment moved columns display columns (right when positive, left when
// negative), never left of column leftmost. A line that stands left of
// column anchor (where the text's first character stood: such a line lines
// up with something before the text, not in it), one that stands at
// leftmost or less, one that continues a literal over a line end and one
// that a line splice carries on are left alone; with leftmost -1 a line at
// column 0 moves too, and none goes left of column 0. TABs count to the
// next multiple of tabSize; the white space of a moved line becomes blanks.
std::string moveLaterLines(const std::string& text, int columns, int anchor, int leftmost, int tabSize,
                           DirectiveLines directiveLines = DirectiveLines::Stay);

// The indentation, in display columns, of the line after text's last
// preprocessor line that a token starts; -1 when no such line follows one.
// TABs count to the next multiple of tabSize.
int indentAfterLastDirective(const std::string& text, int tabSize);

// text, the later branches of a conditional (its "#else" or "#elif" lines
// through its "#endif") that give the rest of a statement begun before
// them, with the lines of each branch moved together so that the first of
// them stands at column, where the first branch's rest stands. Preprocessor
// lines stay where they are. TABs count to the next multiple of tabSize.
std::string placeBranchLines(const std::string& text, int column, int tabSize);

// For each line of text, from its first (index 0): whether it goes on with
// a block comment that an earlier line opened.
std::vector<bool> blockCommentLaterLines(const std::string& text);

// The least indentation, in display columns, of the later lines of text
// that hold something other than a preprocessor line; -1 when there is
// none.
int leastLaterLineIndent(const std::string& text, int tabSize);

// The continuation lines of a condition laid out over several lines stand
// deeper than the body that follows it, at a second indentation level at
// least, so that the condition's end and the body's first statement are
// told apart. The columns they lack for that; 0 when they stand deep enough.
int depthLackedUnderCondition(const std::string& condition, int statementColumn, int indentWidth, int tabSize);

// A parameter's text with whiteSpace in place of the white space between its
// type and its declared name (the last identifier outside brackets, before a
// default argument or an array bound) when the type ends with a word or a
// template's '>'. A parameter without a name, one whose name follows a '*'
// or '&' (the declarator marks have their own rule) and one with a comment
// there stay as they are.
std::string withSpacedParameterName(const std::string& parameter, const std::string& whiteSpace);

// An unnamed pointer or reference, "const void*" in a parameter list or
// "Error&" in a catch clause, gets no blank before the ',' or ')' that
// follows it: the type layout put the blank there for a name.
void trimAfterUnnamedDeclarator(std::string& type);
