/*
 * Keeps an editor's bytes, with the anchor and caret as byte offsets. Line starts are recomputed
 * from the bytes on each line, column or move query, so no line table has to follow the edits.
 * Each replacement pushes a full copy of the previous bytes and selection onto the undo stack, and
 * undo pops it back.
 */
#include "DevStudio_TextBuffer.h"

#include <algorithm>

namespace DevStudio
{

TextBuffer::TextBuffer(std::string bytes) : bytes_(std::move(bytes)) {}

std::vector<std::size_t> TextBuffer::lineStarts() const
{
    std::vector<std::size_t> starts{0};
    for (std::size_t at = 0; at < bytes_.size(); ++at)
    {
        const char byte = bytes_[at];
        // A CR followed by LF is not itself a line end, so CR LF ends the line at the LF: "a\r\nb"
        // gives starts 0 and 3, and "a\rb" gives starts 0 and 2.
        if (byte == '\n' || (byte == '\r' && (at + 1 == bytes_.size() || bytes_[at + 1] != '\n')))
            starts.push_back(at + 1);
    }
    return starts;
}

long TextBuffer::caretLine() const
{
    const std::vector<std::size_t> starts = lineStarts();
    // upper_bound counts the line starts at or before the caret, which is the 1-based line: caret
    // 3 in "a\r\nb" passes starts 0 and 3, so the line is 2.
    return static_cast<long>(std::upper_bound(starts.begin(), starts.end(), caret_) - starts.begin());
}

long TextBuffer::caretColumn() const
{
    const std::vector<std::size_t> starts = lineStarts();
    // starts always holds 0, so upper_bound never returns begin and stepping back one stays in
    // range.
    const std::size_t lineStart = *(std::upper_bound(starts.begin(), starts.end(), caret_) - 1);
    return static_cast<long>(caret_ - lineStart) + 1;
}

std::string TextBuffer::selectedText() const
{
    const std::size_t from = std::min(anchor_, caret_);
    return bytes_.substr(from, std::max(anchor_, caret_) - from);
}

void TextBuffer::selectAll()
{
    anchor_ = 0;
    caret_ = bytes_.size();
}

void TextBuffer::moveTo(long line, long column)
{
    const std::vector<std::size_t> starts = lineStarts();
    const std::size_t lineIndex =
        static_cast<std::size_t>(std::clamp(line, 1L, static_cast<long>(starts.size()))) - 1;
    const std::size_t lineStart = starts[lineIndex];
    // The last line runs to the end of the bytes.
    std::size_t lineEnd = lineIndex + 1 < starts.size() ? starts[lineIndex + 1] : bytes_.size();
    // The caret stops before the line end, never inside a CR LF.
    while (lineEnd > lineStart && (bytes_[lineEnd - 1] == '\n' || bytes_[lineEnd - 1] == '\r') &&
           lineIndex + 1 < starts.size())
        --lineEnd;
    const long width = static_cast<long>(lineEnd - lineStart);
    caret_ = lineStart + static_cast<std::size_t>(std::clamp(column, 1L, width + 1) - 1);
    anchor_ = caret_;
}

void TextBuffer::replaceSelection(const std::string& text)
{
    // The snapshot is taken before the change, so undo restores the old selection too.
    undo_.push_back(Snapshot{bytes_, anchor_, caret_});
    const std::size_t from = std::min(anchor_, caret_);
    bytes_.replace(from, std::max(anchor_, caret_) - from, text);
    caret_ = from + text.size();
    anchor_ = caret_;
}

bool TextBuffer::undo()
{
    if (undo_.empty())
        return false;
    Snapshot last = std::move(undo_.back());
    undo_.pop_back();
    bytes_ = std::move(last.bytes);
    anchor_ = last.anchor;
    caret_ = last.caret;
    return true;
}

} // namespace DevStudio
