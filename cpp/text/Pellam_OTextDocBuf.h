#pragma once

#include "Pellam_LineBuf.h"
#include "Pellam_TokenSpanTracker.h"
#include "Pellam_WhiteSpaceMode.h"

#include <streambuf>

namespace Pellam {

// An output buffer that writes text to a target buffer through a LineBuf,
// converts white space by its mode (see WhiteSpaceMode) between tokens only,
// and knows the line and column at which the next character will stand, a
// TAB counting to the next tab stop. Tab stops lie at the multiples of the
// tab size, counted from column 0 of each line.
//
// White space inside a token is part of its text and never converted: inside
// quoted literals, comments and preprocessor lines (see TokenSpanTracker).
// The leading white space of a block comment's continuation lines is layout
// and converted like any other.
//
// It has no put area: a single character comes through overflow and a
// string through xsputn, and both go down to the target without any further
// virtual call. xsputn hands the runs of characters that need no conversion
// (all but TAB, the space when runs of spaces become TABs, and LF when it
// leaves as CR LF) to the target in one piece, each run through the end of
// its line.
class OTextDocBuf : public std::streambuf
{
public:
    // target is not owned. A tab size below 1 becomes 1, a first line below
    // 1 becomes 1, a negative first column 0; an unknown mode throws
    // InvalidWhiteSpaceMode. lineEndMode goes to the LineBuf.
    OTextDocBuf(std::streambuf* target, int mode, int tabSize, int firstLine, int firstColumn, int lineEndMode);
    // Writes the spaces still held back, so that they reach the target.
    ~OTextDocBuf() override;

    OTextDocBuf(const OTextDocBuf&) = delete;
    OTextDocBuf& operator=(const OTextDocBuf&) = delete;

    // Where the next character will stand. Spaces held back in mode 2 are
    // counted, so this is the position of the text as it will appear.
    int line() const { return line_; }
    int column() const { return column_; }

    int tabSize() const { return tabSize_; }
    int mode() const { return mode_; }

    // Each first writes the held spaces under the old settings. A tab size
    // below 1 is stored as 1; an unknown mode throws InvalidWhiteSpaceMode
    // and changes nothing.
    void setTabSize(int tabSize);
    void setMode(int mode);

    // Makes the buffer write on as if just built with these settings over
    // the same target: held spaces are dropped, not written.
    void restart(int mode, int tabSize, int firstLine, int firstColumn);

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    // Writes the spaces held back in mode 2; -1 when one was refused.
    int sync() override;

    // Converts, writes and counts one character; end-of-file when the target
    // refused it. Derived buffers write through it.
    int_type write(int_type c);
    // Converts, writes and counts the count characters at text, as write
    // would one by one, but through the end of the first line only when
    // oneLine is set; returns how many were written, fewer than asked when
    // the target refused one (and then neither an LF nor the end of text
    // is the last one written).
    std::streamsize writeText(const char* text, std::streamsize count, bool oneLine);

    // Whether the next character continues a quoted literal, for instance on
    // the line after a backslash-newline inside a string.
    bool insideLiteral() const { return tokenSpan_.insideLiteral(); }

private:
    // Whether c ends a run of characters that are written as they are and
    // count one column each (an LF that needs no conversion ends a run as
    // its last character).
    bool endsRun(char c) const { return runEnds_[static_cast<unsigned char>(c)]; }
    // Sets runEnds_ for the current mode.
    void setRunEnds();
    // Writes count characters that need no conversion, of which only the
    // last may be an LF; returns how many the target accepted.
    std::streamsize writePlainRun(const char* text, std::streamsize count);
    int_type writeTabsToSpaces(char c);
    int_type writeSpacesToTabs(char c);
    // Writes c unchanged and counts it when the target accepted it.
    int_type writeCounted(char c);
    // Writes the held spaces as spaces; false when one was refused, which is
    // then dropped (the others stay held).
    bool writeHeldSpaces();
    void advance(char c);
    bool atTabStop() const { return column_ % tabSize_ == 0; }

    LineBuf lineBuf_;
    int mode_;
    int tabSize_;
    int line_;
    int column_;
    // Where the text written stands: in a token, whose white space is never
    // converted, or between tokens. A continued literal is never indented.
    TokenSpanTracker tokenSpan_;
    int pendingSpaces_; // mode 2: spaces accepted and counted but not yet written
    // The characters that end a plain run in the current mode.
    bool runEnds_[256];
};

} // namespace Pellam
