#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace DevStudio
{

// An editor's text: the file's bytes as they are (no line-end conversion),
// a selection from an anchor to the caret, and an undo history in which
// every edit is one step. Lines and columns count from 1; a column counts
// bytes; a line ends at LF, CR LF or a lone CR.
class TextBuffer
{
public:
    explicit TextBuffer(std::string bytes = std::string());

    const std::string& bytes() const { return bytes_; }

    long caretLine() const;
    long caretColumn() const;
    std::string selectedText() const;

    void selectAll();
    // Puts the caret at the line and column, each clamped to the text, and
    // empties the selection.
    void moveTo(long line, long column);
    // Replaces the selection with text as one undo step; the caret follows
    // the new text.
    void replaceSelection(const std::string& text);
    // Takes back the last edit, selection included; false when there is
    // none.
    bool undo();

private:
    struct Snapshot
    {
        std::string bytes;
        std::size_t anchor;
        std::size_t caret;
    };

    // The offsets where the lines begin; the first is 0.
    std::vector<std::size_t> lineStarts() const;

    std::string bytes_;
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
    std::vector<Snapshot> undo_;
};

} // namespace DevStudio
