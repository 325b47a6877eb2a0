#include "TokenSeparation.h"

#include "CharClass.h"
#include "Cpp_Lexer.h"
#include "Cpp_TokenKind.h"
#include "StringEdits.h"

#include <algorithm>

namespace {

// Characters from which the lexer builds operators of more than one
// character, comments and qualified names.
bool isJoiningPunctuation(unsigned char c)
{
    switch (c)
    {
    case '+': case '-': case '*': case '/': case '%': case '<': case '>': case '=':
    case '!': case '&': case '|': case '^': case '.': case ':': case '#': case '~':
        return true;
    default:
        return false;
    }
}

bool mayJoin(unsigned char c)
{
    return Base::isNameChar(c) || isJoiningPunctuation(c);
}

// Operator characters that the lexer never reads together with a name
// character: after one, a name starts a token of its own, and a name ends
// before one. Not "~" ("~Node" is one name), ":" ("A::b"), "." (".5") or
// "#".
bool isOperatorOnly(unsigned char c)
{
    return c != '.' && c != ':' && c != '#' && c != '~' && isJoiningPunctuation(c);
}

// A name and an operator written together stay two tokens: "a=", "*p". Not
// for numbers ("1e" "+5"), keywords ("operator" "=") or a comment or
// preprocessor line that ends in an operator character, which the lexer is
// asked about.
bool nameMeetsOperator(const Trn::Token& left, unsigned char last, const Trn::Token& right, unsigned char first)
{
    if (left.kind() == Cpp::Identifier && Base::isNameChar(last))
        return isOperatorOnly(first);
    if (right.kind() != Cpp::Identifier || !Base::isNameChar(first))
        return false;
    const std::string_view op = left.text();
    return std::all_of(op.begin(), op.end(), [](unsigned char c) { return isOperatorOnly(c); });
}

// A name that makes the string or character literal written right after it
// one literal with it.
bool isLiteralPrefix(const Trn::Token& token)
{
    const std::string_view text = token.text();
    return token.kind() == Cpp::Identifier
           && (text == "L" || text == "u" || text == "U" || text == "u8" || text == "R" || text == "LR"
               || text == "uR" || text == "UR" || text == "u8R");
}

// Lexes the two texts written together and compares with the two tokens.
bool lexesAsTwo(const Trn::Token& left, const Trn::Token& right)
{
    std::string joined(left.text());
    joined += right.text();
    Cpp::Lexer lexer{std::string_view(joined), Cpp::Lexer::TokenTexts::Viewed};
    const Trn::Token first = lexer.nextToken();
    if (first.kind() != left.kind() || first.text() != left.text())
        return false;
    const Trn::Token second = lexer.nextToken();
    return second.kind() != Cpp::EndOfInput && second.kind() == right.kind() && second.text() == right.text()
           && lexer.nextToken().kind() == Cpp::EndOfInput;
}

} // namespace

bool tokensWouldMerge(const Trn::Token& left, const Trn::Token& right)
{
    const std::string_view leftText = left.text();
    const std::string_view rightText = right.text();
    if (left.kind() == Cpp::EndOfInput || right.kind() == Cpp::EndOfInput || leftText.empty() || rightText.empty())
        return false;
    const unsigned char last = static_cast<unsigned char>(leftText.back());
    const unsigned char first = static_cast<unsigned char>(rightText.front());
    // "?" "?" could start a trigraph ("??=" is "#"), and a literal's prefix
    // before a quote makes one literal ("L" "\"x\"", "R" "\"(x)\"").
    if ((last == '?' && first == '?') || ((first == '"' || first == '\'') && isLiteralPrefix(left)))
        return true;
    // "<" "::" is read as two tokens since C++11, but as the digraph "<:"
    // (a "[") and ":" by a C++98 compiler: "A< ::B >" keeps its blank.
    if (last == '<' && first == ':')
        return true;
    // Only characters that can continue a token can merge; the lexer is
    // asked only for those pairs.
    if (!mayJoin(last) || !mayJoin(first))
        return false;
    // A name followed by a name character goes on as one name: the lexer
    // need not be asked.
    if ((left.kind() == Cpp::Identifier || Cpp::isKeywordKind(left.kind())) && Base::isNameChar(last) && Base::isNameChar(first))
        return true;
    if (nameMeetsOperator(left, last, right, first))
        return false;
    return !lexesAsTwo(left, right);
}

std::string_view separationBetween(const Trn::Token& left, std::string_view ws, const Trn::Token& right)
{
    if (right.kind() == Cpp::Directive && ws.find('\n') == std::string_view::npos && left.kind() != Cpp::EndOfInput
        && left.kind() != Cpp::LineComment && left.kind() != Cpp::Directive)
        return "\n";
    // A directive or a "//" comment ends its line: blanks meant to stand
    // between two tokens on one line would only push the next line right.
    if ((left.kind() == Cpp::Directive || left.kind() == Cpp::LineComment)
        && ws.find_first_not_of(" \t") == std::string_view::npos)
        return "";
    if (ws.empty() && tokensWouldMerge(left, right))
        return " ";
    return ws;
}

std::string separatingWhiteSpace(const Trn::Token& left, const std::string& ws, const Trn::Token& right)
{
    return std::string(separationBetween(left, ws, right));
}

bool endsWithWhiteSpaceAfter(std::string_view text, const Base::Position& textStart, const Base::Position& leftEnd)
{
    // Walk the text as the input stream counted it until the gap begins.
    std::size_t gapStart = 0;
    int line = textStart.line();
    int column = textStart.column();
    while (gapStart < text.size() && Base::Position(line, column) < leftEnd)
    {
        if (text[gapStart++] == '\n')
        {
            ++line;
            column = 0;
        }
        else
        {
            ++column;
        }
    }
    return Base::isWhiteSpaceOnly(text.substr(gapStart));
}
