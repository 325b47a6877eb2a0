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

int TextPiece::firstKind() const
{
    return tokenCount() == 0 ? -1 : text_->kind(firstToken());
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
    if (tokenCount() > 0)
        keep = std::min(end_, text_->end(firstToken() + tokenCount() - 1));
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
    if (tokenCount() < 2)
        return end_;
    return text_->begin(firstToken() + 1);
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
