/*
 * Classifies and unwraps comment nodes. A comment counts as a line or block comment by its first
 * two characters, and as neither once it is flagged as a region. Its body is its text passed
 * through stripCommentMarkers.
 */
#include "Cpp_CommentNode.h"

#include "Cpp_Emitter.h"

#include <cctype>

namespace Cpp {

void CommentNode::accept(Emitter& emitter)
{
    emitter.emit(*this);
}

SyntaxNode* CommentNode::clone() const
{
    return new CommentNode(*this);
}

bool CommentNode::startsWith(const char* marker) const
{
    const std::string_view content = textView();
    // Leading white space is not skipped here, unlike in stripCommentMarkers, so " //x" is neither
    // kind.
    return !region_ && content.size() >= 2 && content.compare(0, 2, marker) == 0;
}

bool CommentNode::isLineComment() const
{
    return startsWith("//");
}

bool CommentNode::isBlockComment() const
{
    return startsWith("/*");
}

std::string CommentNode::body() const
{
    std::string content = text();
    if (content.size() < 2)
        return std::string();
    stripCommentMarkers(content);
    return content;
}

bool stripCommentMarkers(std::string& text)
{
    std::size_t blanks = 0;
    while (blanks < text.size() && std::isspace(static_cast<unsigned char>(text[blanks])))
        ++blanks;
    text.erase(0, blanks);
    if (text.size() < 2)
        return false;
    if (text.compare(0, 2, "/*") == 0)
    {
        if (text.compare(text.size() - 2, 2, "*/") != 0)
            return false;
        text.erase(text.size() - 2);
        text.erase(0, 2);
        return true;
    }
    if (text.compare(0, 2, "//") == 0)
    {
        text.erase(0, 2);
        return true;
    }
    return false;
}

} // namespace Cpp
