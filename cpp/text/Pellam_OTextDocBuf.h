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
// (all but TAB when TABs become spaces, the space when runs of spaces become
// TABs, and LF when it leaves as CR LF) to the target in one piece each, and
// counts lines and columns as it finds the run's end, in the same pass.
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

    // Whether the next character goes on with the line before the last line
    // end: inside a string literal continued by a backslash-newline or a raw
    // string over lines, or on a line that a line splice carries on.
    bool continuesLine() const { return tokenSpan_.continuesLine(); }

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
    int_type write(int_type c) { return write(c, mode_); }
    // The same with white space converted by mode in place of the buffer's
    // own (see writeText).
    int_type write(int_type c, int mode);
    // Converts, writes and counts the count characters at text, as write
    // would one by one, but through the end of the first line only when
    // oneLine is set; returns how many were written, fewer than asked when
    // the target refused one (and then neither an LF nor the end of text
    // is the last one written).
    std::streamsize writeText(const char* text, std::streamsize count, bool oneLine)
    {
        return writeText(text, count, oneLine, mode_);
    }
    // The same with white space converted by mode in place of the buffer's
    // own (the buffer's mode stays as it is): keepWhiteSpace writes the text
    // as it stands.
    std::streamsize writeText(const char* text, std::streamsize count, bool oneLine, int mode);


private:
    // Whether writing c in mode takes more than writing it as it is.
    bool converts(char c, int mode) const;
    // Follows and counts the characters from at on that are written as they
    // are in mode, up to end or, when oneLine is set, through the first line
    // end; returns the end of that run.
    const char* followUnconverted(const char* at, const char* end, bool oneLine, int mode);
    // What following a run changes, as it stood at the run's start.
    struct RunStart
    {
        TokenSpanTracker tokenSpan;
        int line;
        int column;
    };
    // Counts again the written ones of the characters from runStart that a
    // run followed and counted from before, when the target took fewer of
    // them than all: the tracker takes those and the first refused one.
    void recount(const RunStart& before, const char* runStart, std::streamsize written, std::streamsize count);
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
};

} // namespace Pellam
