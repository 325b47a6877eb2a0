/*
 * Cuts a TokenizedText into consecutive pieces by moving one byte offset, offset_, forward; every
 * piece comes from upTo, which is the only code that advances it. Each search starts at the first
 * token at or after offset_. For a point the finder cutsBefore, before and through end the piece
 * where the line break ahead of that token begins.
 */
#include "Vantle_TextPieceReader.h"

#include <algorithm>

namespace Vantle {

std::size_t TextPieceReader::findWrapToken(FirstWrapToken& finder) const
{
    return finder.findFrom(text_, text_.firstTokenAt(offset_));
}

std::size_t TextPieceReader::findCut(FirstWrapToken& finder) const
{
    const std::size_t first = text_.firstTokenAt(offset_);
    const std::size_t found = finder.findFrom(text_, first);
    // A piece that starts with an element that no wrap token marks goes on
    // to the next wrap point.
    return found == first && found != TokenizedText::npos && finder.cutsBefore(text_, found)
               ? finder.findFrom(text_, found + 1)
               : found;
}

std::size_t TextPieceReader::lineBreakBefore(std::size_t index) const
{
    // The end of the previous token, so the blanks and line break after it open the next piece.
    return text_.end(index - 1);
}

TextPiece TextPieceReader::before(FirstWrapToken& finder)
{
    const std::size_t found = findCut(finder);
    if (found == TokenizedText::npos)
        return rest();
    return upTo(finder.cutsBefore(text_, found) ? lineBreakBefore(found) : text_.begin(found));
}

TextPiece TextPieceReader::through(FirstWrapToken& finder)
{
    const std::size_t found = findCut(finder);
    if (found == TokenizedText::npos)
        return rest();
    return finder.cutsBefore(text_, found) ? upTo(lineBreakBefore(found)) : upToAtLeastOne(text_.end(found));
}

TextPiece TextPieceReader::throughNextToken()
{
    const std::size_t next = text_.firstTokenAt(offset_);
    // No token starts at or after offset_, so only trailing text is left.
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
    // The offset is clamped to the text and never moves back. With offset_ 10, upTo(4) gives the
    // empty piece [10,10), and upTo(500) on a 100-byte text gives [10,100).
    offset_ = std::max(offset_, std::min(offset, text_.text().size()));
    return TextPiece(text_, begin, offset_);
}

} // namespace Vantle
