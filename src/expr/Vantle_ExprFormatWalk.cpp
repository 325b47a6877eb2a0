/*
 * Walks a list of expression tokens over a piece of source text, reading gaps and tokens straight
 * from the string or, when the text holds a carriage return or a place can't be found in it,
 * through a pooled text stream. The walk keeps its read point as an offset plus the line that
 * holds it. in() brings the stream up to that point and marks it ahead, and each read first calls
 * catchUp to take the stream's place back, so direct and stream reads may alternate, though the
 * code here only ever clears direct_. Copied text builds up as a view over the source, or in a
 * string once written text breaks the run, until writeCopied sends it to the output stream.
 */
#include "Vantle_ExprFormatWalk.h"

#include "CharClass.h"
#include "Cpp_TokenKind.h"
#include "EngineText.h"
#include "Pellam_WhiteSpaceMode.h"
#include "Pellam_WriteText.h"
#include "TokenSeparation.h"
#include "WhiteSpaceEdits.h"

#include <algorithm>
#include <utility>

namespace Vantle {

// The first line runs from offset 0 to its line end, or over the whole text when there is none;
// the stream is opened now only when a carriage return rules out direct reading.
ExprFormatWalk::ExprFormatWalk(const std::string& text, const IndentSettings& like, int textColumn, int headColumn,
                               Pellam::StreamPool<ExprTokenList>::Lease tokens,
                               Pellam::StreamPool<Pellam::ITextDocStream>& inputs,
                               Pellam::StreamPool<Pellam::OIndentStream>& outputs)
    : source_(text), text_(text), inputs_(inputs), tabSize_(Pellam::checkedTabSize(like.tabSize())),
      textColumn_(textColumn), headColumn_(headColumn), direct_(text.find('\r') == std::string::npos),
      line_{1, 0, std::min(text.find('\n'), text.size())}, countedColumn_(textColumn), tokens_(std::move(tokens)),
      out_(outputs.take(like))
{
    if (!readsDirectly())
        openInput();
}

// The stream's display column starts at textColumn, so columns on the first line count on from
// where the text stood.
void ExprFormatWalk::openInput()
{
    in_.emplace(inputs_.take(source_, 0, tabSize_, 1, 0));
    (*in_)->setDisplayColumn(textColumn_);
}

int ExprFormatWalk::displayColumn()
{
    // Counted as the stream counts it: from textColumn on the first line,
    // from 0 after a line end, going on from the last count on the line.
    if (!readsDirectly() || streamAhead_ || textColumn_ < 0)
        return in().displayColumn();
    // The cached count holds only for the current line up to the read point; after a move to
    // another line or backwards, counting restarts at the line's start.
    if (countedTo_ < line_.start || countedTo_ > at_)
    {
        countedTo_ = line_.start;
        countedColumn_ = line_.number == 1 ? textColumn_ : 0;
    }
    // A tab runs to the next tab stop: with tabSize_ 4, column 5 becomes 8.
    for (; countedTo_ < at_; ++countedTo_)
        countedColumn_ += text_[countedTo_] == '\t' ? tabSize_ - countedColumn_ % tabSize_ : 1;
    return countedColumn_;
}

// The column reached by the blanks that open the current line, counted only up to the read point;
// headColumn_ on the first line, and -1 while the stream holds the place.
int ExprFormatWalk::lineHeadColumn() const
{
    if (!readsDirectly() || streamAhead_)
        return -1;
    if (line_.number == 1)
        return headColumn_;
    int column = 0;
    for (std::size_t i = line_.start; i < at_ && Base::isBlankInLine(static_cast<unsigned char>(text_[i])); ++i)
        column += text_[i] == '\t' ? tabSize_ - column % tabSize_ : 1;
    return column;
}

// Empty when the stream holds the place or any token can't be found; tokens must come in text
// order, since one on a line before the last one found is not found.
std::vector<int> ExprFormatWalk::displayColumnsAhead(const std::vector<const Trn::Token*>& tokens) const
{
    std::vector<int> columns;
    if (!readsDirectly() || streamAhead_ || textColumn_ < 0)
        return columns;
    // One pass forward through the lines, however many tokens are asked.
    Line line = line_;
    for (const Trn::Token* token : tokens)
    {
        // Token columns count from 1, so one less gives the offset of the token's first character
        // rather than the offset past it.
        const std::size_t offset =
            offsetOnOrAfter(Base::Position(token->start().line(), token->start().column() - 1), line);
        if (offset == std::string_view::npos)
            return std::vector<int>();
        int column = line.number == 1 ? textColumn_ : 0;
        for (std::size_t i = line.start; i < offset; ++i)
            column += text_[i] == '\t' ? tabSize_ - column % tabSize_ : 1;
        columns.push_back(column);
    }
    return columns;
}

// When the walk was reading directly, the stream is first moved to the walk's read point, and when
// the walk is exhausted, all its remaining text is read off.
Pellam::ITextDocStream& ExprFormatWalk::in()
{
    if (!in_)
        openInput();
    if (readsDirectly() && !streamAhead_)
    {
        // The stream stands where the walk last handed it back, at or before
        // the place read to.
        if (exhausted_)
            remainingText(**in_);
        else
            skipThrough(**in_, position());
        // The stream now leads, so the next read must call catchUp before reading from the string
        // again.
        streamAhead_ = true;
    }
    return **in_;
}

void ExprFormatWalk::catchUp()
{
    if (!streamAhead_)
        return;
    streamAhead_ = false;
    // A stream that failed or ran out leaves the walk exhausted at the text's end.
    if (!(*in_)->good())
    {
        exhausted_ = true;
        at_ = text_.size();
        return;
    }
    Line line = line_;
    const std::size_t offset = offsetOf(inputPosition(**in_), line);
    // A place that can't be mapped, or one behind the read point, ends direct reading, and later
    // reads go through the stream.
    if (offset == std::string_view::npos || offset < at_)
    {
        direct_ = false;
        return;
    }
    at_ = offset;
    line_ = line;
}

// Lines before the current one are not searched; the found line goes to line, and line_ stays as
// it is.
std::size_t ExprFormatWalk::offsetOf(const Base::Position& p, Line& line) const
{
    if (p.line() < line_.number)
        return std::string_view::npos;
    line = line_;
    return offsetOnOrAfter(p, line);
}

// Returns the offset just past the character at 1-based column p.column(): on a line starting at
// offset 10, column 3 gives 13. Steps line forward; npos when the line lies past the text or the
// offset past the line's end, which itself is allowed.
std::size_t ExprFormatWalk::offsetOnOrAfter(const Base::Position& p, Line& line) const
{
    constexpr std::size_t none = std::string_view::npos;
    if (p.line() < line.number || p.column() < 0)
        return none;
    while (line.number < p.line())
    {
        if (line.end == text_.size())
            return none;
        line.start = line.end + 1;
        line.end = std::min(text_.find('\n', line.start), text_.size());
        ++line.number;
    }
    const std::size_t offset = line.start + static_cast<std::size_t>(p.column());
    return offset <= line.end ? offset : none;
}

// Returns the text from the read point up to the character at p (upTo) or through it, and moves
// the read point there. It is empty when p is already read or the text is exhausted; a p outside
// the text hands reading to the stream, which callers check with readsDirectly.
std::string_view ExprFormatWalk::take(const Base::Position& p, bool upTo)
{
    if (exhausted_)
        return std::string_view();
    std::size_t offset;
    if (p.line() == line_.number)
    {
        // Most places lie on the line read to: no line to look for.
        if (p.column() <= static_cast<int>(at_ - line_.start))
            return std::string_view();
        offset = line_.start + static_cast<std::size_t>(p.column());
        if (offset > line_.end)
        {
            leaveToStream();
            return std::string_view();
        }
    }
    else
    {
        if (!(position() < p))
            return std::string_view();
        Line line = line_;
        // Column 0 on a later line names no character, so the stream takes that place.
        offset = p.column() > 0 ? offsetOf(p, line) : std::string_view::npos;
        if (offset == std::string_view::npos)
        {
            leaveToStream();
            return std::string_view();
        }
        line_ = line;
    }
    // Read up to a token, the stream reads its first character and puts
    // it back.
    const std::size_t end = upTo ? offset - 1 : offset;
    const std::string_view piece = text_.substr(at_, end - at_);
    at_ = end;
    return piece;
}

void ExprFormatWalk::leaveToStream()
{
    // in() must run while direct reading is still on, so that the stream is first brought to the
    // read point.
    in();
    direct_ = false;
}

void ExprFormatWalk::advance()
{
    if (hasNext())
        ++index_;
}

void ExprFormatWalk::advanceUntilNextIs(int index)
{
    // Only moves forward, so that next() becomes the token at index, which may equal the size:
    // with index_ 2 and index 6, index_ becomes 5.
    if (index - 1 > index_ && index <= tokens_->size())
        index_ = index - 1;
}

void ExprFormatWalk::advanceToLast()
{
    if (tokens_->size() > 0)
        index_ = tokens_->size() - 1;
}

int ExprFormatWalk::lastCodeIndex(int index) const
{
    // Returns -1 when only comments and directives stand at or before index.
    while (index >= 0 && Cpp::isCommentOrDirectiveKind(tokens_->at(index).kind()))
        --index;
    return index;
}

bool ExprFormatWalk::placeReadTo(Base::Position& place)
{
    catchUp();
    // Fails while the stream holds the place or the text is read to its end.
    if (!readsDirectly() || exhausted_)
        return false;
    place = position();
    return true;
}

Base::Position ExprFormatWalk::gapEnd(const Trn::Token& token)
{
    // Up to the line's first character, as up to a token that stood there.
    return token.kind() == Cpp::Directive ? Base::Position(token.start().line(), 1) : token.start();
}

std::string ExprFormatWalk::readUpTo(const Trn::Token& token)
{
    catchUp();
    const Base::Position end = gapEnd(token);
    // When take hands reading to the stream, nothing was taken and the stream already stands at
    // the read point, so the stream read below goes on from there.
    if (readsDirectly())
    {
        const std::string_view piece = take(end, true);
        if (readsDirectly())
            return std::string(piece);
    }
    std::string text;
    in() >> ReadUpTo(end) >> text;
    return text;
}

std::string ExprFormatWalk::readThrough(const Trn::Token& token)
{
    catchUp();
    if (readsDirectly())
    {
        const std::string_view piece = take(token.end(), false);
        if (readsDirectly())
            return std::string(piece);
    }
    std::string text;
    in() >> ReadThrough(token.end()) >> text;
    return text;
}

std::string ExprFormatWalk::rest()
{
    catchUp();
    if (!readsDirectly())
        return remainingText(in());
    // An exhausted walk yields empty text on every later call.
    if (exhausted_)
        return std::string();
    exhausted_ = true;
    const std::string_view piece = text_.substr(at_);
    at_ = text_.size();
    return std::string(piece);
}

bool ExprFormatWalk::copiedDirectly(const Base::Position& p, bool upTo)
{
    if (!readsDirectly())
        return false;
    const std::string_view piece = take(p, upTo);
    // A place the walk does not find itself has left the reading to the
    // stream, which copies it instead.
    if (!readsDirectly())
        return false;
    copy(piece);
    return true;
}

void ExprFormatWalk::copy(std::string_view piece)
{
    // Adjacent pieces of text_ grow one view without a copy: a view over offsets 4 to 9 and a
    // piece starting at 9 become one view from 4. A piece that doesn't follow, or any text already
    // buffered, goes to unwritten_ so the order holds.
    if (unwritten_.empty())
    {
        if (copied_.empty() || copied_.data() + copied_.size() == piece.data())
        {
            copied_ = std::string_view(copied_.empty() ? piece.data() : copied_.data(), copied_.size() + piece.size());
            return;
        }
        unwritten_.assign(copied_);
        copied_ = std::string_view();
    }
    unwritten_.append(piece);
}

void ExprFormatWalk::write(std::string_view text)
{
    if (text.empty())
        return;
    // The viewed text moves into the buffer first, so the written text comes after it.
    if (unwritten_.empty() && !copied_.empty())
    {
        unwritten_.assign(copied_);
        copied_ = std::string_view();
    }
    unwritten_.append(text);
}

void ExprFormatWalk::writeCopied()
{
    // The code here never leaves both unwritten_ and copied_ holding text, so whichever is set
    // carries everything that waits.
    if (!unwritten_.empty())
    {
        Pellam::writeText(*out_, unwritten_);
        unwritten_.clear();
    }
    else if (!copied_.empty())
    {
        Pellam::writeText(*out_, copied_);
        copied_ = std::string_view();
    }
}

void ExprFormatWalk::copyUpTo(const Trn::Token& token)
{
    catchUp();
    const Base::Position end = gapEnd(token);
    // A direct copy only buffers the piece until writeCopied; otherwise the stream copies into
    // out().
    if (!copiedDirectly(end, true))
        ::copyUpTo(in(), out(), end);
}

void ExprFormatWalk::copyThrough(const Trn::Token& token)
{
    catchUp();
    if (!copiedDirectly(token.end(), false))
        ::copyThrough(in(), out(), token.end());
}

void ExprFormatWalk::copyRest()
{
    catchUp();
    if (!readsDirectly())
    {
        Pellam::writeText(out(), remainingText(in()));
        return;
    }
    if (exhausted_)
        return;
    // As rest reads it, without a copy.
    exhausted_ = true;
    const std::string_view piece = text_.substr(at_);
    at_ = text_.size();
    copy(piece);
}

std::string_view ExprFormatWalk::viewUpTo(const Trn::Token& token)
{
    catchUp();
    const Base::Position end = gapEnd(token);
    if (readsDirectly())
    {
        const std::string_view piece = take(end, true);
        if (readsDirectly())
            return piece;
    }
    // The returned view points into the text or into readScratch_, so it holds only until the next
    // stream read.
    readScratch_.clear();
    in() >> ReadUpTo(end) >> readScratch_;
    return readScratch_;
}

void ExprFormatWalk::replaceGap(const Trn::Token& token, const std::string& ws)
{
    const std::string_view gap = viewUpTo(token);
    // A gap that holds anything but white space, such as a comment, is kept as it stands.
    write(Base::isWhiteSpaceOnly(gap) ? std::string_view(ws) : gap);
}

void ExprFormatWalk::replaceWhiteSpaceBeforeNext(const std::string& ws)
{
    catchUp();
    // Taken before reading, so that endsWithWhiteSpaceAfter can tell where the read text lay
    // relative to the current token's end.
    const Base::Position textStart = readsDirectly() ? position() : inputPosition(in());
    const std::string_view read = viewUpTo(next());
    const auto separation = [this, &ws] { return separationBetween(current(), ws, next()); };
    std::size_t codeEnd = read.size();
    // codeEnd ends at the length of read without its trailing white space.
    while (codeEnd > 0 && Base::isWhiteSpaceChar(static_cast<unsigned char>(read[codeEnd - 1])))
        --codeEnd;
    // Mostly what was read is the current token or nothing, and white space
    // after it. Without a character that may start a comment, a literal or a
    // preprocessor line, no token in it runs to its line end, and ws
    // replaces the white space at its end where that lies after the current
    // token.
    if (codeEnd == 0)
    {
        // Only white space stands before next, so the separation replaces all of it.
        write(separation());
        return;
    }
    if (read.find_first_of("/#\"'") == std::string_view::npos)
    {
        // Trailing white space that doesn't lie after the current token is left as it was read.
        if (endsWithWhiteSpaceAfter(read, textStart, current().end()))
        {
            write(read.substr(0, codeEnd));
            write(separation());
        }
        else
        {
            write(read);
        }
        return;
    }
    // With a comment, literal or directive possible in the read text, the trailing white space is
    // replaced on a copy.
    std::string text(read);
    if (endsWithWhiteSpaceAfter(text, textStart, current().end()))
        replaceTrailingWhiteSpace(text, separatingWhiteSpace(current(), ws, next()));
    write(text);
}

} // namespace Vantle
