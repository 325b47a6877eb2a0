/*
 * Helpers for the C++ formatter that split declaration texts, re-space bracketed texts, test
 * syntax nodes and locate tokens outside brackets. They keep no state, and each works only on its
 * arguments.
 */
#include "CppFormatterHelpers.h"

#include "Cpp_ClassBodyNode.h"
#include "Cpp_ClassDeclNode.h"
#include "Cpp_InteriorNode.h"
#include "Cpp_TokenKind.h"
#include "NodePredicates.h"
#include "StringTokenCursor.h"
#include "WhiteSpaceValue.h"

#include <cctype>

namespace {

bool isBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool isDeclaratorMark(char c)
{
    return c == '*' || c == '&' || isBlank(c);
}

} // namespace

// A node absent from the map gets offset 1.
int lookupOffset(const std::map<const Cpp::SyntaxNode*, int>& offsets, const Cpp::SyntaxNode* node)
{
    const auto found = offsets.find(node);
    return found == offsets.end() ? 1 : found->second;
}

// Nothing changes unless the text holds both '(' and ')'. For example, "f(int a)" gives head "f(",
// text "int a" and tail ")". When the last ')' comes before the first '(', text becomes empty.
void splitParenthesized(std::string& text, std::string& head, std::string& tail)
{
    const std::string::size_type open = text.find('(');
    const std::string::size_type close = text.rfind(')');
    if (open == std::string::npos || close == std::string::npos)
        return;
    head = text.substr(0, open + 1);
    tail = text.substr(close);
    text = close > open ? text.substr(open + 1, close - open - 1) : std::string();
}

// The run of '*', '&' and blanks at the end becomes tail: "int* &" gives head "int" and tail "*
// &".
void splitTrailingDeclaratorMarks(const std::string& text, std::string& head, std::string& tail)
{
    std::string::size_type start = text.size();
    while (start > 1 && isDeclaratorMark(text[start - 1]))
        --start;
    // The first character is never examined as part of the run, but a text
    // of marks only ("**") is all tail; a type of one letter stays the head.
    if (start == 1 && text.size() > 1 && isDeclaratorMark(text[0]))
        start = 0;
    head = text.substr(0, start);
    tail = text.substr(start);
}

bool startsWithParen(const std::string& text)
{
    for (char c : text)
        if (!isBlank(c))
            return c == '(';
    return false;
}

// True only for a braced, non-empty body that ends where the declaration ends, so nothing of the
// declaration follows the closing brace.
bool classBodyEndsDecl(const Cpp::ClassDeclNode& declaration)
{
    const Cpp::ClassBodyNode* body = declaration.body();
    return body != nullptr && body->childCount() > 0 && hasBraces(*body) && declaration.getEnd() == body->getEnd();
}

void respaceBracketed(std::string& text, const WhiteSpaceValue& afterOpen, const WhiteSpaceValue& beforeClose)
{
    if (text.size() < 2)
        return;
    if (afterOpen.isSet())
    {
        std::string::size_type end = 1;
        while (end < text.size() - 1 && isBlank(text[end]))
            ++end;
        text.replace(1, end - 1, afterOpen.text());
    }
    if (beforeClose.isSet())
    {
        const std::string::size_type last = text.size() - 1;
        std::string::size_type start = last;
        // The loop stops at index 1 so the opening bracket is kept. For "()" nothing is replaced,
        // and the value is inserted before ')'.
        while (start > 1 && isBlank(text[start - 1]))
            --start;
        text.replace(start, last - start, beforeClose.text());
    }
}

// Follows the first child down through brace-less interior nodes, so a node whose leading
// descendant is a directive also counts. A braced node counts only when it is a directive itself.
bool startsWithDirective(const Cpp::SyntaxNode* node)
{
    if (isPreprocDirective(node))
        return true;
    const auto* interior = dynamic_cast<const Cpp::InteriorNode*>(node);
    if (interior == nullptr || interior->childCount() == 0 || hasBraces(*interior))
        return false;
    return startsWithDirective(interior->child(0));
}

std::vector<std::string::size_type> tokensAtDepthZero(const std::string& text, int kind)
{
    // Token positions are lines and columns; the offsets of the line starts
    // turn them back into offsets of the text.
    std::vector<std::string::size_type> lineStarts{0};
    for (std::string::size_type i = 0; i < text.size(); ++i)
        if (text[i] == '\n')
            lineStarts.push_back(i + 1);

    std::vector<std::string::size_type> found;
    int depth = 0;
    StringTokenCursor cursor(text);
    do
    {
        cursor.advance();
        const Trn::Token token = cursor.current();
        // The kind is checked before the depth switch, so a search for a bracket kind records it
        // without moving the depth.
        if (token.kind() == kind)
        {
            const int line = token.start().line();
            if (depth == 0 && line >= 1 && line <= static_cast<int>(lineStarts.size()) && token.start().column() >= 1)
                found.push_back(lineStarts[line - 1] + token.start().column() - 1);
            continue;
        }
        switch (token.kind())
        {
        case Cpp::LParen:
        case Cpp::LBracket:
        case Cpp::LBrace:
            ++depth;
            break;
        case Cpp::RParen:
        case Cpp::RBracket:
        case Cpp::RBrace:
            // A stray closer makes the depth negative, and nothing is recorded until an opener
            // brings it back to zero.
            --depth;
            break;
        default:
            break;
        }
    } while (cursor);
    return found;
}
