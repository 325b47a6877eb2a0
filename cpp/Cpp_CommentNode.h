#pragma once

#include "Cpp_TextNode.h"

namespace Cpp {

// One comment with its delimiters ("//" comments up to and including their
// newline), or, with the region flag set, a whole stretch of source that is
// not to be formatted; such a node is neither a line nor a block comment.
class CommentNode : public TextNode
{
public:
    CommentNode(std::string_view text, const Base::Position& start, const Base::Position& end)
        : TextNode(text, start, end)
    {
    }

    void accept(Emitter& emitter) override;
    SyntaxNode* clone() const override;
    NodeKind nodeKind() const override { return NodeKind::Comment; }

    void setRegion(bool region) { region_ = region; }
    bool isRegion() const { return region_; }

    bool isLineComment() const;
    bool isBlockComment() const;

    // The text without its delimiters (see stripCommentMarkers); "" for a text
    // of fewer than two characters.
    std::string body() const;

private:
    bool startsWith(const char* marker) const;

    bool region_ = false;
};

// Removes the leading white space of text, then its comment delimiters: a
// leading "//", or a leading "/*" together with a trailing "*/". Returns
// whether delimiters were removed; a "/*" without its "*/" stays (the leading
// white space is still gone). Trailing white space stays, so the body of a
// line comment ends with its newline.
bool stripCommentMarkers(std::string& text);

} // namespace Cpp
