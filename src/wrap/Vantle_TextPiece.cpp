#include "Vantle_TextPiece.h"

#include "StringEdits.h"

#include <algorithm>

namespace Vantle {

TextPiece::TextPiece(const TokenizedText& text, std::size_t begin, std::size_t end)
    : text_(&text), begin_(std::min(begin, text.text().size())), end_(std::min(std::max(begin_, end), text.text().size()))
{
}

std::string TextPiece::str() const
{
    return text_->text().substr(begin_, end_ - begin_);
}

std::size_t TextPiece::firstToken() const
{
    return text_->firstTokenAt(begin_);
}

std::size_t TextPiece::tokenCount() const
{
    return text_->firstTokenAt(end_) - firstToken();
}

bool TextPiece::holdsTokenAt(std::size_t index) const
{
    // Tokens are ordered by their first character: the token at index is
    // the piece's when it starts before the piece ends.
    return index < text_->size() && text_->begin(index) < end_;
}

int TextPiece::firstKind() const
{
    const std::size_t first = firstToken();
    return holdsTokenAt(first) ? text_->kind(first) : -1;
}

void TextPiece::dropThrough(std::size_t offset)
{
    begin_ = std::min(std::max(begin_, offset), end_);
}

void TextPiece::trimLeft()
{
    const std::string& text = text_->text();
    while (begin_ < end_ && Base::isWhiteSpaceChar(static_cast<unsigned char>(text[begin_])))
        ++begin_;
}

std::string TextPiece::splitTrailingBlanks()
{
    const std::string& text = text_->text();
    // The white space inside the last token (the line end of a line
    // comment, the blanks a broken literal runs over) belongs to it.
    std::size_t keep = begin_;
    const std::size_t afterLast = text_->firstTokenAt(end_);
    if (afterLast > firstToken())
        keep = std::min(end_, text_->end(afterLast - 1));
    const std::size_t oldEnd = end_;
    while (end_ > keep && Base::isWhiteSpaceChar(static_cast<unsigned char>(text[end_ - 1])))
        --end_;
    return text.substr(end_, oldEnd - end_);
}

void TextPiece::append(const TextPiece& following)
{
    end_ = std::max(end_, following.end_);
}

std::size_t TextPiece::splitOffset() const
{
    const std::size_t second = firstToken() + 1;
    return holdsTokenAt(second) ? text_->begin(second) : end_;
}

TextPiece TextPiece::head() const
{
    return TextPiece(*text_, begin_, splitOffset());
}

TextPiece TextPiece::tail() const
{
    return TextPiece(*text_, splitOffset(), end_);
}

} // namespace Vantle
