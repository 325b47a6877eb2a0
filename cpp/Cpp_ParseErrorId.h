#pragma once

#include "Diagnostic.h"
#include "Position.h"

#include <string>

namespace Cpp {

// The ids of the parse diagnostics with a fixed text. Diagnostics with a free
// text carry id 0. The numbers are part of the diagnostics the front ends
// show and filter (the format entry drops id 2), so they never change.
enum ParseErrorId : int
{
    UnexpectedEof = 1,
    ExpectedSemicolonOrBrace = 2,
    ExpectedSemicolonParenOrAssign = 3,
    MissingTypeSpecifier = 4, // kept for its number; never raised
    UnexpectedSemicolon = 5,
    UnexpectedSemicolon2 = 6, // kept for its number; never raised
    StatementNotParsed = 7,
    AccessLabelInBlock = 8,
    TemplateInBlock = 9,
    NamespaceInBlock = 10,
    ExpectedControlKeyword = 11,
    ExpectedCloseParen = 12,
    ExpectedOpenParen = 13,
    ExpectedAccessSpecifier = 14,
    // Text the lexer cannot read into tokens that come out as they went in
    // (see Cpp::Lexer::refusals).
    UnreadableRawString = 15,
    UnreadableTrigraph = 16,
    UnreadableCharacter = 17,
    UnreadableLiteral = 18,
    // A "." or "->" with a "*" after it apart from it ("a. *p"), where the
    // member's name belongs.
    StarAfterMemberAccess = 19
};

// The text of a parse-error id; "Unknown error." for any id outside the table.
std::string parseErrorMessage(int id);

// The diagnostic (severity, position, id, parseErrorMessage(id)).
Base::Diagnostic makeParseError(int severity, Base::Position position, int id);

} // namespace Cpp
