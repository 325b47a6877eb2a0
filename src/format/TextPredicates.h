#pragma once

#include <string>

// Questions the passes ask about pieces of source text. The token tests lex
// the text with Cpp::Lexer, so a "//" inside a string literal is no comment.

#include <string_view>

// Cheap necessary conditions for the token tests, which let a caller skip
// lexing: every comment starts with '/', every preprocessor line with '#' or
// with its digraph "%:" or trigraph "??=", and a bad token (a character
// literal or a string broken by its line end) starts with a quote. A text
// without those characters holds no such token.
bool mayHoldCommentOrDirective(const std::string& text);
// The same for a comment, a preprocessor line or a bad token.
bool mayHoldLineEndingToken(const std::string& text);

// Every preprocessor line starts with '#' or with its digraph "%:" or
// trigraph "??=": a text without them holds none.
bool mayHoldDirective(std::string_view text);

// Every opening brace is a '{' or its digraph "<%" or trigraph "??<": a text
// without them holds none.
bool mayHoldOpeningBrace(std::string_view text);

// The text holds a line feed.
bool containsNewline(const std::string& text);

// A line splice ends the text: a backslash, optional blanks and a line end.
// The index of the backslash; npos when none ends it.
std::size_t spliceAtEnd(std::string_view text);

// The text starts with a line that holds a line splice alone: white space,
// a backslash, optional blanks and a line end.
bool isSpliceLine(std::string_view text);

// A line splice ends the text right after a character other than white
// space, which it joins to whatever starts the next line: white space put
// there, or taken away from there, would split or join a token.
bool endsWithJoiningSplice(std::string_view text);

// One of the text's tokens is a "//" comment.
bool containsLineComment(const std::string& text);

// One of the text's tokens is a preprocessor line that starts another branch
// of a conditional ("#else", "#elif").
bool holdsOtherBranch(const std::string& text);

// Something other than white space follows the text's first line break:
// a comment, an attribute or a preprocessor line that runs over lines.
bool hasTextAfterLineBreak(const std::string& text);

// One of the text's tokens is a comment of either form or a preprocessor
// line.
bool containsCommentOrDirective(const std::string& text);

// Scanning back from the last character over white space, the first other
// character is a '*' (a type that ends in a pointer declarator). The first
// character is never examined, so "*" alone and the empty text give false.
bool endsWithAsterisk(const std::string& text);

// The same for '&' (a reference declarator).
bool endsWithAmpersand(const std::string& text);

// The first character is a '*' or a '&': a type of declarator marks alone
// ("*", "& &"), as after a class body.
bool startsWithDeclaratorMark(const std::string& text);
