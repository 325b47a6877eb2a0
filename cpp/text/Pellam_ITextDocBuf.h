#pragma once

#include "Pellam_LineBuf.h"

#include <array>
#include <streambuf>

namespace Pellam {

// The input buffer of ITextDocStream: reads through a LineBuf (so every line
// end is an LF) and knows the line and column of the next character to be
// read. The column counts characters, a TAB as one like any other.
//
// It has no get area of its own: every read, peek and putback of the stream
// above comes through underflow, uflow, pbackfail or xsgetn, so the position
// is exact whichever stream operation is used. Each of them goes to the
// LineBuf without a further virtual call except when it refills.
class ITextDocBuf : public std::streambuf
{
public:
    // source is not owned. A tab size below 1 becomes 1, a first line below 1
    // becomes 1, a negative first column 0. The mode is checked (an unknown
    // one throws InvalidWhiteSpaceMode) but reading does not depend on it.
    ITextDocBuf(std::streambuf* source, int mode, int tabSize, int firstLine, int firstColumn);

    ITextDocBuf(const ITextDocBuf&) = delete;
    ITextDocBuf& operator=(const ITextDocBuf&) = delete;

    // The position of the next character to be read, which is also the
    // position just after the last character read.
    int line() const { return line_; }
    int column() const { return column_; }

    // The tab width recorded for the users of the stream (the engine's
    // tab-aware column arithmetic); a value below 1 is stored as 1.
    int tabSize() const { return tabSize_; }
    void setTabSize(int tabSize);

protected:
    int_type underflow() override;
    int_type uflow() override;
    // Puts back one character; end-of-file for c means the character just
    // read. Fails at the start of the text, and when the character to put
    // back is a line end whose line's length is no longer remembered
    // (more than putbackSize() putbacks in a row), so that the position
    // stays exact.
    int_type pbackfail(int_type c) override;
    std::streamsize xsgetn(char* text, std::streamsize count) override;

private:
    static constexpr int historySize = LineBuf::putbackSize();

    void advance(char c);
    void retreat();

    LineBuf lineBuf_;
    int tabSize_;
    int firstLine_;
    int firstColumn_;
    int line_;
    int column_;
    // The columns before each of the most recent reads, as a ring whose
    // newest entry is at newest_; -1 where nothing is known. Putting back a
    // line end takes the column at which the previous line ended from here.
    std::array<int, historySize> columnHistory_;
    int newest_ = 0;
};

} // namespace Pellam
