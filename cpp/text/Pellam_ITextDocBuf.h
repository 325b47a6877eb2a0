#pragma once

#include "Pellam_LineBuf.h"

#include <array>
#include <streambuf>
#include <string>
#include <string_view>

namespace Pellam {

// The input buffer of ITextDocStream: reads through a LineBuf (so every line
// end is an LF) and knows the line and column of the next character to be
// read. The column counts characters, a TAB as one like any other.
//
// Its get area lies over the LineBuf's own characters, so reads, peeks and
// putbacks within a line cost no virtual call. The get area never holds a
// line end: it runs from where the position was last set up to the next
// line end (or the end of the characters read in). Inside it the line stays
// the same and the column is the column at its start plus the offset from
// there, so the position is exact whichever stream operation moves the read
// pointer. Reading a line end, refilling, and putting back past the start of
// the get area come through uflow, underflow and pbackfail, which set the
// position and start the next get area.
class ITextDocBuf : public std::streambuf
{
public:
    // source is not owned. A tab size below 1 becomes 1, a first line below 1
    // becomes 1, a negative first column 0. The mode is checked (an unknown
    // one throws InvalidWhiteSpaceMode) but reading does not depend on it.
    ITextDocBuf(std::streambuf* source, int mode, int tabSize, int firstLine, int firstColumn);
    // Reads text in place (see LineBuf): the owner lets this buffer change
    // its characters and keeps it alive and its size unchanged while it is
    // read.
    ITextDocBuf(std::string& text, int mode, int tabSize, int firstLine, int firstColumn);
    // Makes a buffer built over a text in place read text instead, as if
    // built over it with these settings.
    void restart(std::string& text, int mode, int tabSize, int firstLine, int firstColumn);

    ITextDocBuf(const ITextDocBuf&) = delete;
    ITextDocBuf& operator=(const ITextDocBuf&) = delete;

    // The position of the next character to be read, which is also the
    // position just after the last character read.
    int line() const { return line_; }
    int column() const { return startColumn_ + static_cast<int>(gptr() - eback()); }
    // The column as the text shows it: a TAB reaches the next multiple of
    // the tab size. The first column counts as a display column. Exact on a
    // line read forward from its start; a line end put back takes its
    // character column, and a character put back across a refill counts as
    // one column.
    int displayColumn() const;
    // Makes the position the buffer stands at show at display column
    // column, for a text that began at that column of the lines it came
    // from; later display columns on the line count on from it.
    void setDisplayColumn(int column);

    // Reads the characters that stand before the position (line, column)
    // (in the order of positions: line first) and are read in already, as
    // uflow would one by one, and returns them: a view of the characters
    // where they lie, which holds until the buffer reads on. Fewer than
    // stand before the position are read only at the end of what is read
    // in: reading one more character (uflow) then refills, or meets the end
    // of the text.
    std::string_view readBefore(int line, int column);

    // The tab width recorded for the users of the stream (the engine's
    // tab-aware column arithmetic); a value below 1 is stored as 1.
    int tabSize() const { return tabSize_; }
    void setTabSize(int tabSize);

protected:
    int_type underflow() override;
    int_type uflow() override;
    // Puts back one character; end-of-file for c means the character just
    // read. Fails at the start of the text, where the LineBuf keeps no more
    // characters (putbackSize() of them across a refill), and when the
    // character to put back is a line end but the lengths of the last
    // putbackSize() lines read have all been used up by earlier putbacks of
    // line ends, so that the position stays exact.
    int_type pbackfail(int_type c) override;

private:
    static constexpr int rememberedLineEnds = LineBuf::putbackSize();

    // Makes the get area the characters from at up to the next line end or
    // the end of the characters read in; column is the column at at.
    void startGetArea(char* at, int column);

    void rememberLineEnd(int column);
    int forgetLineEnd();

    LineBuf lineBuf_;
    int tabSize_;
    int firstLine_;
    int firstColumn_;
    int line_;
    // The column at eback().
    int startColumn_;
    // displayColumn counts from here, a character on the current line at or
    // before the read position, which stands at display column
    // anchorDisplayColumn_. Moved at every line end and refill (the
    // characters before a refill go away), so the count covers at most the
    // current line.
    const char* displayAnchor_ = nullptr;
    int anchorDisplayColumn_ = 0;
    // The last count of displayColumn: the display column at countedTo_.
    mutable const char* countedTo_ = nullptr;
    mutable int countedColumn_ = 0;
    // The columns at which the most recently read lines ended, as a ring
    // whose newest entry is at newestLineEnd_, holding lineEndCount_ of
    // them. Putting back a line end takes the column at which the previous
    // line ended from here.
    std::array<int, rememberedLineEnds> lineEndColumns_{};
    int newestLineEnd_ = 0;
    int lineEndCount_ = 0;
};

} // namespace Pellam
