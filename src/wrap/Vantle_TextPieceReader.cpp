#include "Vantle_TextPieceReader.h"

#include <algorithm>

namespace Vantle {

std::size_t TextPieceReader::findWrapToken(FirstWrapToken& finder) const
{
    return finder.findFrom(text_, text_.firstTokenAt(offset_));
}

TextPiece TextPieceReader::before(FirstWrapToken& finder)
{
    const std::size_t found = findWrapToken(finder);
    return found == TokenizedText::npos ? rest() : upTo(text_.begin(found));
}

TextPiece TextPieceReader::through(FirstWrapToken& finder)
{
    const std::size_t found = findWrapToken(finder);
    return found == TokenizedText::npos ? rest() : upToAtLeastOne(text_.end(found));
}

TextPiece TextPieceReader::throughNextToken()
{
    const std::size_t next = text_.firstTokenAt(offset_);
    return next == text_.size() ? rest() : upToAtLeastOne(text_.end(next));
}

TextPiece TextPieceReader::upToAtLeastOne(std::size_t offset)
{
    // Loops that take a piece through a token rely on moving on.
    return upTo(std::max(offset, offset_ + 1));
}

TextPiece TextPieceReader::upTo(std::size_t offset)
{
    const std::size_t begin = offset_;
    offset_ = std::max(offset_, std::min(offset, text_.text().size()));
    return TextPiece(text_, begin, offset_);
}

} // namespace Vantle
