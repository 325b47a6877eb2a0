/*
 * Turns a parse-error id into its fixed message and wraps that message into a Diagnostic. The
 * switch takes any int, so id 0 and numbers outside ParseErrorId are accepted and fall to the
 * default text.
 */
#include "Cpp_ParseErrorId.h"

namespace Cpp {

std::string parseErrorMessage(int id)
{
    switch (id)
    {
    case UnexpectedEof:
        return "Unexpected EOF found.";
    case ExpectedSemicolonOrBrace:
        return "Unexpected token. Was expecting to find \";\" or \"{\".";
    case ExpectedSemicolonParenOrAssign:
        return "Unexpected token. Was expecting to find \";\", \"(\" or \"=\".";
    case MissingTypeSpecifier:
        return "Data declaration is missing a type specifier";
    case UnexpectedSemicolon:
    // Both semicolon ids give the same text, so a reader cannot tell them apart by their message.
    case UnexpectedSemicolon2:
        return "An unexpected semicolon was found.";
    case StatementNotParsed:
        return "The statement cannot be parsed.";
    case AccessLabelInBlock:
        return "public: protected: private: labels are not allowed inside block statements.";
    case TemplateInBlock:
        return "template declarations are not allowed inside block statements.";
    case NamespaceInBlock:
        return "Namespace declarations are not allowed inside block statements.";
    case ExpectedControlKeyword:
        return "Expected: if, else, for, do, while, try, catch, switch.";
    case ExpectedCloseParen:
        return "Expected \")\". Possible unbalanced parentheses.";
    case ExpectedOpenParen:
        return "Expected \"(\".";
    case ExpectedAccessSpecifier:
        return "Expected one of \"public\", \"protected\" or \"private\".";
    case UnreadableRawString:
        return "The raw string literal has no valid delimiter or is not closed.";
    case UnreadableTrigraph:
        return "The trigraph would change the token it stands in; it cannot be formatted.";
    case UnreadableCharacter:
        return "The character is no part of any C++ token; it cannot be formatted.";
    case UnreadableLiteral:
        return "The character or string literal is empty or not closed on its line.";
    case StarAfterMemberAccess:
        return "Unexpected token \"*\" after \".\" or \"->\": a member name was expected.";
    // Free-text diagnostics carry id 0, so this branch also answers for them if they are looked up
    // here.
    default:
        return "Unknown error.";
    }
}

Base::Diagnostic makeParseError(int severity, Base::Position position, int id)
{
    // The text comes from the id alone, so two diagnostics with the same id and place compare
    // equal, and Parser::report drops the second.
    return Base::Diagnostic(severity, position, id, parseErrorMessage(id));
}

} // namespace Cpp
